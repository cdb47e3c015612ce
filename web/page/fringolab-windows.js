// The colour chart, the intensity profile and the measurement lab's readings
// of Fringolab's web page, which the page fetches when one is first asked
// for. It hands in what they need of it: the module, the model, the texts in
// the window's language, how it writes a caption with its marked letter
// and finds that letter, and how a user's action goes to the model (it
// returns why the model refused it, or "").
'use strict';

window.fringolabWindows = ({
  core, model: currentModel, texts: currentTexts, setCaption, accessKeyOf, download, act,
}) => {
  // Each window closes with its button or Escape, moves where its title is
  // dragged, and comes back where it was.
  function setUpToolWindow(dialog) {
    dialog.querySelector('.close').addEventListener('click', () => dialog.close());
    dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      dialog.close();
    });
    const header = dialog.querySelector('header');
    header.addEventListener('pointerdown', (event) => {
      if (event.target.closest('button')) return;
      header.setPointerCapture(event.pointerId);
      const box = dialog.getBoundingClientRect();
      const grip = { x: event.clientX - box.left, y: event.clientY - box.top };
      const drag = (move) => {
        dialog.style.left = move.clientX - grip.x + 'px';
        dialog.style.top = move.clientY - grip.y + 'px';
        dialog.style.margin = '0';
      };
      header.addEventListener('pointermove', drag);
      header.addEventListener('pointerup', () => header.removeEventListener('pointermove', drag), { once: true });
    });
  }

  // A plot's tick label, as the window's language writes numbers.
  function axisNumber(value) {
    return String(Number(value.toPrecision(6))).replace('.', currentTexts().decimalSeparator);
  }

  function raise(dialog) {
    if (!dialog.open) dialog.show();
    dialog.focus();
  }

  // The chart as the desktop lays it out: order numbers above the strips, the
  // reflected strip above the transmitted one, the gap axis below.
  const chart = {
    margin: 40, orderBand: 28, stripHeight: 48, stripWidth: 750, markedGap: null, built: false, realisticContrast: null,
  };

  function textColourChart() {
    const texts = currentTexts().colourChart;
    const dialog = document.getElementById('colour-chart');
    dialog.querySelector('h2').textContent = texts.title;
    dialog.querySelector('.introduction').textContent = texts.introduction;
    setCaption(dialog.querySelector('.wavelength-label'), texts.wavelength);
    dialog.querySelector('.wavelength-unit').textContent = texts.wavelengthUnit;
    if (chart.markedGap === null) document.getElementById('chart-reading').textContent = texts.prompt;
  }

  function buildColourChart() {
    const texts = currentTexts().colourChart;
    const dialog = document.getElementById('colour-chart');
    setUpToolWindow(dialog);
    textColourChart();
    const wavelength = document.getElementById('chart-wavelength');
    wavelength.min = texts.lowestWavelength;
    wavelength.max = texts.highestWavelength;
    wavelength.value = texts.firstWavelength;
    wavelength.addEventListener('input', drawColourChart);
    const canvas = document.getElementById('chart-strips');
    const mark = (event) => {
      const box = canvas.getBoundingClientRect();
      const x = (event.clientX - box.left) * canvas.width / box.width;
      const share = (Math.floor(x) - chart.margin + 0.5) / chart.stripWidth;
      chart.markedGap = Math.min(Math.max(share, 0), 1) * texts.largestGap;
      drawColourChart();
    };
    canvas.addEventListener('pointerdown', (event) => {
      canvas.setPointerCapture(event.pointerId);
      mark(event);
    });
    canvas.addEventListener('pointermove', (event) => { if (event.buttons) mark(event); });
    chart.strips = document.createElement('canvas');
    chart.strips.width = chart.stripWidth;
    chart.strips.height = 2;
    chart.built = true;
  }

  // The strips' colours come from the full spectrum, one column per pixel,
  // again whenever View > Realistic contrast changes.
  function computeChartStrips() {
    const realistic = currentModel().realisticContrast();
    if (chart.realisticContrast === realistic) return false;
    chart.realisticContrast = realistic;
    const pixels = core.colourChartStrips(chart.stripWidth, realistic);
    chart.strips.getContext('2d').putImageData(
      new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length).slice(), chart.stripWidth, 2), 0, 0);
    return true;
  }

  function refreshColourChart() {
    if (chart.built && computeChartStrips()) drawColourChart();
  }

  function chartWavelength() {
    const texts = currentTexts().colourChart;
    const value = Math.round(Number(document.getElementById('chart-wavelength').value));
    return Number.isFinite(value) ? Math.min(Math.max(value, texts.lowestWavelength), texts.highestWavelength)
                                  : texts.firstWavelength;
  }

  function drawColourChart() {
    const texts = currentTexts().colourChart;
    const canvas = document.getElementById('chart-strips');
    const context = canvas.getContext('2d');
    const { margin, orderBand, stripHeight, stripWidth } = chart;
    const xOfGap = (gap) => margin + Math.round(gap / texts.largestGap * stripWidth);
    context.fillStyle = '#f0f0f0';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.imageSmoothingEnabled = false;
    context.drawImage(chart.strips, 0, 0, stripWidth, 1, margin, orderBand, stripWidth, stripHeight);
    context.drawImage(chart.strips, 0, 1, stripWidth, 1, margin, orderBand + stripHeight, stripWidth, stripHeight);

    context.fillStyle = context.strokeStyle = '#000';
    context.font = '12px "Liberation Sans", Arial, sans-serif';
    context.lineWidth = 1;
    context.textBaseline = 'middle';
    context.textAlign = 'right';
    context.fillText(texts.reflected, margin - 4, orderBand + stripHeight / 2);
    context.fillText(texts.transmitted, margin - 4, orderBand + 1.5 * stripHeight);
    const line = (x0, y0, x1, y1) => {
      context.beginPath();
      context.moveTo(x0 + 0.5, y0 + 0.5);
      context.lineTo(x1 + 0.5, y1 + 0.5);
      context.stroke();
    };
    const axisY = orderBand + 2 * stripHeight;
    line(margin, axisY, margin + stripWidth - 1, axisY);
    context.textAlign = 'center';
    context.textBaseline = 'top';
    for (const tick of texts.ticks) {
      const x = xOfGap(tick.gap);
      line(x, axisY, x, axisY + (tick.labelled ? 6 : 3));
      if (tick.labelled) context.fillText(String(tick.gap), x, axisY + 8);
    }
    context.textAlign = 'right';
    context.fillText(texts.gapAxis, margin + stripWidth, axisY + 26);
    context.textAlign = 'center';
    context.textBaseline = 'bottom';
    core.colourChartOrders(chartWavelength()).forEach((gap, order) => {
      const x = xOfGap(gap);
      line(x, orderBand - 5, x, orderBand - 1);
      context.fillText(String(order), x, orderBand - 6);
    });

    if (chart.markedGap !== null) {
      const x = xOfGap(chart.markedGap);
      context.fillStyle = '#000';
      context.fillRect(x - 1, orderBand, 3, 2 * stripHeight);
      context.fillStyle = '#fff';
      context.fillRect(x, orderBand, 1, 2 * stripHeight);
      document.getElementById('chart-reading').textContent = currentModel().colourChartReading(chart.markedGap, chartWavelength());
    }
  }

  function openColourChart() {
    if (!chart.built) buildColourChart();
    computeChartStrips();
    drawColourChart();
    raise(document.getElementById('colour-chart'));
  }

  // The profile follows every change of the controls while it is open.
  let profileBuilt = false;
  let profile = null;

  function buildIntensityProfile() {
    const texts = currentTexts().intensityProfile;
    const dialog = document.getElementById('intensity-profile');
    setUpToolWindow(dialog);
    const unit = document.getElementById('profile-unit');
    unit.add(new Option());
    unit.add(new Option());
    unit.addEventListener('change', drawIntensityProfile);
    document.getElementById('profile-airy').addEventListener('change', drawIntensityProfile);
    const copy = document.getElementById('profile-copy');
    const exportButton = document.getElementById('profile-export');
    copy.addEventListener('click', () => copyText(currentModel().profileTabSeparated(),
                                                  document.getElementById('profile-message')));
    exportButton.addEventListener('click', () => downloadCsv(currentModel().profileCsv(), texts.csvFileName));
    textIntensityProfile();
    profileBuilt = true;
  }

  function textIntensityProfile() {
    const texts = currentTexts().intensityProfile;
    const dialog = document.getElementById('intensity-profile');
    dialog.querySelector('h2').textContent = texts.title;
    setCaption(dialog.querySelector('.unit-label'), texts.axisIn);
    setCaption(dialog.querySelector('.airy-label'), texts.multipleReflections);
    const unit = document.getElementById('profile-unit');
    unit.options[0].text = texts.millimetres;
    unit.options[1].text = texts.pixels;
    setCaption(document.getElementById('profile-copy'), texts.copy);
    setCaption(document.getElementById('profile-export'), texts.exportCsv);
  }

  function refreshIntensityProfile() {
    const model = currentModel();
    if (!model || !document.getElementById('intensity-profile').open) return;
    profile = JSON.parse(model.intensityProfile());
    drawIntensityProfile();
  }

  // A plot's white ground and the frame of its area, in black and the page's
  // text font for what is drawn next.
  function clearPlot(context, canvas, plot) {
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.font = '12px "Liberation Sans", Arial, sans-serif';
    context.strokeStyle = context.fillStyle = '#000';
    context.lineWidth = 1;
    context.strokeRect(plot.left + 0.5, plot.top + 0.5, plot.right - plot.left, plot.bottom - plot.top);
  }

  // The plot: the picture and the theory against the distance along the line.
  function drawIntensityProfile() {
    const texts = currentTexts().intensityProfile;
    const unit = document.getElementById('profile-unit');
    const hasScale = profile.millimetresPerPixel > 0;
    // The soap film has no scale of its own: pixels only.
    unit.disabled = !hasScale;
    if (!hasScale) unit.selectedIndex = 1;
    const millimetres = unit.selectedIndex === 0 && hasScale;
    const scale = millimetres ? profile.millimetresPerPixel : 1;
    const airy = document.getElementById('profile-airy').checked;
    document.getElementById('profile-line').textContent = profile.line;

    const canvas = document.getElementById('profile-plot');
    const context = canvas.getContext('2d');
    const plot = { left: 56, top: 36, right: canvas.width - 64, bottom: canvas.height - 48 };
    const samples = profile.samples;
    const length = (samples.length ? samples[samples.length - 1][0] + 1 : 1) * scale;
    const xOf = (position) => plot.left + position / length * (plot.right - plot.left);
    const [intensityTop, airyBottom, airyTop] = [texts.intensityAxisTop, ...profile.multipleReflectionsAxis];
    const yOf = (intensity) => plot.bottom - intensity / intensityTop * (plot.bottom - plot.top);
    // The multiple reflections at their real scale: on an axis of their own
    // at the stretched contrast, on the intensity axis at the realistic one.
    const airyYOf = (value) => plot.bottom - (value - airyBottom) / (airyTop - airyBottom) * (plot.bottom - plot.top);
    clearPlot(context, canvas, plot);
    context.textAlign = 'right';
    context.textBaseline = 'middle';
    const verticalTicks = (bottom, top, y, edge, side) => {
      const step = core.axisTickStep(top - bottom);
      for (let tick = Math.ceil(bottom / step - 1e-9); tick * step <= top + step / 1000; ++tick) {
        const value = tick * step;
        const at = Math.round(y(value)) + 0.5;
        context.beginPath();
        context.moveTo(edge, at);
        context.lineTo(edge + 4 * side, at);
        context.stroke();
        context.fillText(axisNumber(value), edge + 6 * side, at);
      }
    };
    verticalTicks(0, intensityTop, yOf, plot.left, -1);
    const airyAxis = airy && !profile.realisticContrast;
    if (airyAxis) {
      context.textAlign = 'left';
      verticalTicks(airyBottom, airyTop, airyYOf, plot.right, 1);
    }
    context.textAlign = 'center';
    context.textBaseline = 'top';
    const step = core.axisTickStep(length);
    for (let position = 0; position <= length + step / 1000; position += step) {
      const x = Math.round(xOf(position)) + 0.5;
      context.beginPath();
      context.moveTo(x, plot.bottom);
      context.lineTo(x, plot.bottom + 4);
      context.stroke();
      context.fillText(axisNumber(position), x, plot.bottom + 6);
    }
    context.fillText(millimetres ? profile.millimetresAxis : profile.pixelsAxis, (plot.left + plot.right) / 2,
                     plot.bottom + 24);
    context.save();
    context.translate(14, (plot.top + plot.bottom) / 2);
    context.rotate(-Math.PI / 2);
    context.fillText(profile.intensityAxis, 0, 0);
    context.restore();
    if (airyAxis) {
      context.save();
      context.translate(canvas.width - 10, (plot.top + plot.bottom) / 2);
      context.rotate(Math.PI / 2);
      context.fillText(texts.multipleReflectionsAxis, 0, 0);
      context.restore();
    }

    const series = [
      { name: texts.picture, colour: '#1f5fbf', field: 1 },
      { name: texts.twoBeam, colour: '#d06010', field: 2 },
    ];
    if (airy) series.push({ name: profile.multipleReflections, colour: '#208040', field: 3, y: airyYOf });
    context.save();
    context.beginPath();
    context.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    context.clip();
    context.lineWidth = 1.5;
    for (const { colour, field, y: yOfSeries = yOf } of series) {
      context.strokeStyle = colour;
      context.beginPath();
      samples.forEach((sample, index) => {
        const x = xOf(sample[0] * scale);
        const y = yOfSeries(sample[field]);
        if (index === 0) context.moveTo(x, y);
        else context.lineTo(x, y);
      });
      context.stroke();
    }
    context.restore();
    context.textAlign = 'left';
    context.textBaseline = 'middle';
    let legendX = plot.left;
    for (const { name, colour } of series) {
      context.fillStyle = colour;
      context.fillRect(legendX, 14, 18, 3);
      context.fillStyle = '#000';
      context.fillText(name, legendX + 22, 16);
      legendX += 30 + context.measureText(name).width;
    }
  }

  function openIntensityProfile() {
    if (!profileBuilt) buildIntensityProfile();
    const dialog = document.getElementById('intensity-profile');
    raise(dialog);
    refreshIntensityProfile();
  }

  // The measurement lab's readings: the model's readings in a table whose
  // cells the user edits, the result of their fit, a plot of them with the
  // fitted line, and the ways to take them away. Every change goes to the
  // model as a user event; the window then shows what the model holds.
  const readings = { built: false, shown: null, selectedRow: -1, fringe: 1 };
  const readingsElement = (name) => document.getElementById('readings-' + name);

  // A caption with its marked letter, which Alt takes to the element while
  // the focus is in the window.
  function setAccessKey(element, caption) {
    setCaption(element, caption);
    const key = accessKeyOf(caption);
    element.dataset.accessKey = key;
    if (key) element.setAttribute('aria-keyshortcuts', 'Alt+' + key.toUpperCase());
  }

  function textReadings() {
    const texts = currentTexts().readings;
    document.getElementById('readings').querySelector('h2').textContent = texts.title;
    setCaption(readingsElement('find-wavelength').nextElementSibling, texts.wavelength);
    setCaption(readingsElement('find-radius').nextElementSibling, texts.radius);
    // "Find:" takes its key to the chosen answer, as a label to its buddy.
    setAccessKey(readingsElement('find-label'), texts.find);
    setAccessKey(readingsElement('add'), texts.addReading);
    setAccessKey(readingsElement('delete'), texts.deleteReading);
    setAccessKey(readingsElement('copy'), texts.copy);
    setAccessKey(readingsElement('export'), texts.exportCsv);
  }

  function buildReadings() {
    const texts = currentTexts().readings;
    const dialog = document.getElementById('readings');
    setUpToolWindow(dialog);
    textReadings();
    const wavelength = readingsElement('find-wavelength');
    const radius = readingsElement('find-radius');
    // Chosen by the pointer or by the arrow keys.
    for (const [input, findRadius] of [[wavelength, false], [radius, true]]) {
      input.addEventListener('change', () => {
        if (JSON.parse(readings.shown).findRadius !== findRadius) tryReadingsEvent(() => currentModel().findRadius(findRadius));
      });
    }
    readingsElement('add').addEventListener('click', addReading);
    readingsElement('delete').addEventListener('click', () => {
      if (readings.selectedRow >= 0) tryReadingsEvent(() => currentModel().deleteReading(readings.selectedRow));
    });
    readingsElement('copy').addEventListener('click', copyReadings);
    readingsElement('export').addEventListener('click', exportReadings);
    readingsElement('fringe').addEventListener('change', takeFringeNumber);

    const rows = readingsElement('table').tBodies[0];
    rows.addEventListener('focusin', (event) => selectReading(event.target.closest('tr').sectionRowIndex));
    rows.addEventListener('change', (event) => commitReading(event.target.closest('tr')));
    rows.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      commitReading(event.target.closest('tr'));
    });

    dialog.addEventListener('keydown', (event) => {
      // Alt with a marked letter acts in this window; the main window's keys
      // stay with the main window, as they would on the desktop.
      event.stopPropagation();
      if (!event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1) return;
      const target = [...dialog.querySelectorAll('[data-access-key]')].find((element) =>
        element.dataset.accessKey === event.key.toLowerCase() && element.checkVisibility() && !element.disabled);
      if (!target) return;
      event.preventDefault();
      if (target === readingsElement('find-label')) {
        (radius.checked ? radius : wavelength).focus();
      } else {
        target.focus();
        target.click();
      }
    });
    readings.built = true;
  }

  // Does the action, or says why the model refused it and shows the
  // model's readings again, as they still are.
  function tryReadingsEvent(action) {
    const why = act(action);
    readingsElement('message').textContent = why;
    if (why) showReadings(true);
  }

  // The number box holds a whole number in its range, as a spin box does:
  // anything else gives way to the last one it held.
  function takeFringeNumber() {
    const fringe = readingsElement('fringe');
    const value = fringe.valueAsNumber;
    if (Number.isInteger(value) && value >= Number(fringe.min) && value <= Number(fringe.max)) readings.fringe = value;
    fringe.value = readings.fringe;
    return readings.fringe;
  }

  // The next reading is most likely of the next fringe.
  function addReading() {
    tryReadingsEvent(() => currentModel().addReading(takeFringeNumber()));
    const fringe = readingsElement('fringe');
    readings.fringe = Math.min(readings.fringe + 1, Number(fringe.max));
    fringe.value = readings.fringe;
  }

  // A row's cells go to the model as the user typed them, once either
  // changed.
  function commitReading(row) {
    const [fringe, length] = row.querySelectorAll('input');
    if (fringe.value === fringe.dataset.model && length.value === length.dataset.model) return;
    tryReadingsEvent(() => currentModel().editReading(row.sectionRowIndex, fringe.value, length.value));
  }

  function selectReading(index) {
    readings.selectedRow = index;
    [...readingsElement('table').tBodies[0].rows].forEach((row, at) => row.classList.toggle('selected', at === index));
  }

  // Tab-separated text to the clipboard; why not, in the window's message line.
  function copyText(text, message) {
    if (!text) return;
    message.textContent = '';
    const copied = navigator.clipboard?.writeText
      ? navigator.clipboard.writeText(text)
      : Promise.reject(new Error(currentTexts().page.noClipboard));
    copied.catch((error) => { message.textContent = error.message; });
  }

  // The bytes are the module's, valid until its next call: copied first.
  function downloadCsv(bytes, fileName) {
    download(bytes.slice(), fileName, 'text/csv;charset=utf-8');
  }

  function copyReadings() {
    copyText(currentModel().readingsTabSeparated(), readingsElement('message'));
  }

  function exportReadings() {
    downloadCsv(currentModel().readingsCsv(), currentTexts().readings.csvFileName);
  }

  // After every event while the window is open: the model's readings of the
  // page shown. A cell is rewritten only where the model's reading changed,
  // so that one being typed into stays as typed; `again` rewrites them all.
  function refreshReadings() {
    const model = currentModel();
    if (!model || !document.getElementById('readings').open) return;
    showReadings(false);
  }

  function showReadings(again) {
    const json = currentModel().readings();
    if (json === readings.shown && !again) return;
    readings.shown = json;
    const view = JSON.parse(json);
    const usable = view.measurement !== null;
    readingsElement('scale').textContent = view.scale;
    readingsElement('pointer').textContent = view.pointer;
    readingsElement('find').hidden = !view.findShown;
    readingsElement('find-wavelength').checked = !view.findRadius;
    readingsElement('find-radius').checked = view.findRadius;
    for (const name of ['add', 'fringe', 'delete']) readingsElement(name).disabled = !usable;
    readingsElement('fringe-heading').textContent = view.fringeHeading;
    readingsElement('length-heading').textContent = view.lengthHeading;

    const rows = readingsElement('table').tBodies[0];
    while (rows.rows.length > view.readings.length) rows.deleteRow(-1);
    while (rows.rows.length < view.readings.length) {
      const row = rows.insertRow();
      for (const heading of ['fringe-heading', 'length-heading']) {
        const input = document.createElement('input');
        input.type = 'text';
        input.spellcheck = false;
        input.setAttribute('aria-labelledby', 'readings-' + heading);
        row.insertCell().append(input);
      }
    }
    view.readings.forEach(([fringe, length], index) => {
      const inputs = rows.rows[index].querySelectorAll('input');
      [String(fringe), length].forEach((text, column) => {
        const input = inputs[column];
        if (again || input.dataset.model !== text) input.value = text;
        input.dataset.model = text;
        input.disabled = !usable;
      });
    });
    selectReading(Math.min(readings.selectedRow, view.readings.length - 1));

    readingsElement('result').textContent = view.outcome;
    readingsElement('slope').textContent = view.slope;
    drawReadingsPlot(view);
  }

  // The readings against m, and the fitted line from the lowest m to the
  // highest.
  function drawReadingsPlot(view) {
    const canvas = readingsElement('plot');
    const context = canvas.getContext('2d');
    const plot = { left: 56, top: 14, right: canvas.width - 14, bottom: canvas.height - 44 };
    const [lowestFringe, highestFringe] = view.fringeAxis;
    const [bottom, top] = view.valueAxis;
    const xOf = (fringe) => plot.left + (fringe - lowestFringe) / (highestFringe - lowestFringe) * (plot.right - plot.left);
    const yOf = (value) => plot.bottom - (value - bottom) / (top - bottom) * (plot.bottom - plot.top);
    clearPlot(context, canvas, plot);
    const ticks = (low, high, draw, wholeOnly = false) => {
      const step = wholeOnly ? Math.ceil(core.axisTickStep(high - low)) : core.axisTickStep(high - low);
      for (let tick = Math.ceil(low / step - 1e-9); tick * step <= high + step / 1000; ++tick)
        draw(tick * step, axisNumber(tick * step));
    };
    context.textAlign = 'right';
    context.textBaseline = 'middle';
    ticks(bottom, top, (value, label) => {
      const at = Math.round(yOf(value)) + 0.5;
      context.beginPath();
      context.moveTo(plot.left - 4, at);
      context.lineTo(plot.left, at);
      context.stroke();
      context.fillText(label, plot.left - 6, at);
    });
    context.textAlign = 'center';
    context.textBaseline = 'top';
    ticks(lowestFringe, highestFringe, (fringe, label) => {
      const at = Math.round(xOf(fringe)) + 0.5;
      context.beginPath();
      context.moveTo(at, plot.bottom);
      context.lineTo(at, plot.bottom + 4);
      context.stroke();
      context.fillText(label, at, plot.bottom + 6);
    }, true); // fringes have whole numbers
    context.fillText(view.fringeHeading, (plot.left + plot.right) / 2, plot.bottom + 24);
    context.save();
    context.translate(12, (plot.top + plot.bottom) / 2);
    context.rotate(-Math.PI / 2);
    context.fillText(view.plottedHeading, 0, 0);
    context.restore();

    context.save();
    context.beginPath();
    context.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    context.clip();
    if (view.line.length === 2) {
      context.strokeStyle = '#d06010';
      context.lineWidth = 1.5;
      context.beginPath();
      context.moveTo(xOf(view.line[0][0]), yOf(view.line[0][1]));
      context.lineTo(xOf(view.line[1][0]), yOf(view.line[1][1]));
      context.stroke();
    }
    context.fillStyle = '#1f5fbf';
    for (const [fringe, value] of view.points) {
      context.beginPath();
      context.arc(xOf(fringe), yOf(value), 4, 0, 2 * Math.PI);
      context.fill();
    }
    context.restore();
  }

  function openReadings() {
    if (!readings.built) buildReadings();
    const dialog = document.getElementById('readings');
    raise(dialog);
    showReadings(true);
  }

  // The windows built so far take the texts of the window's new language.
  function localise() {
    if (chart.built) {
      textColourChart();
      drawColourChart();
    }
    if (profileBuilt) textIntensityProfile();
    if (readings.built) textReadings();
    refreshIntensityProfile();
    refreshReadings();
  }

  return {
    openColourChart, openIntensityProfile, openReadings, refreshIntensityProfile, refreshColourChart, refreshReadings,
    localise,
  };
};
