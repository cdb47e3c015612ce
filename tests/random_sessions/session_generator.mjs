// Random but valid user sessions: what a user could do with the main window,
// step by step, each step as the scene driver's events and as the gesture that
// does the same in the web page. The generator keeps as much of the window's
// state as decides what a user can reach next (the page shown, the light, the
// save box, the soap film's timer, the sliders' positions), so that every
// event it writes is one the driver accepts.
//
// A session depends on nothing but its seed and its index.

// mulberry32: small, fast, and the same on every machine.
export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    fraction: next,
    below: (count) => Math.floor(next() * count),
    between: (low, high) => low + Math.floor(next() * (high - low + 1)),
    chance: (probability) => next() < probability,
    pick: (items) => items[Math.floor(next() * items.length)],
  };
}

// Sessions of one run get seeds of their own, spread apart from neighbouring
// indices and seeds.
export function sessionSeed(seed, index) {
  let mixed = (Math.imul(seed >>> 0, 0x9e3779b1) + Math.imul(index + 1, 0x85ebca6b)) >>> 0;
  mixed = Math.imul(mixed ^ (mixed >>> 16), 0x7feb352d) >>> 0;
  return (mixed ^ (mixed >>> 15)) >>> 0;
}

// The window's geometry that decides which points of a picture a pointer can
// reach: the pictures and what can lie over them, in the window's client
// coordinates (see src/window/main_window_layout.cpp).
const pictures = {
  csim: { left: 10, top: 26, width: 555, height: 133 },
  basecolorim: { left: 10, top: 194, width: 555, height: 133 },
  soapbdim: { left: 10, top: 26, width: 557, height: 301 },
  crossim: { left: 472, top: 26, width: 95, height: 301 },
};
const saveBox = { left: 168, top: 88, width: 257, height: 193 };

// Points of the window that no control ever covers.
const bareBackground = [[3, 100], [3, 340], [440, 340], [570, 480], [300, 486]];

// The gestures that take the pointer to a control, a tab, a menu or a
// slider's thumb.
const pointerLeavesWindow = new Set(['tab', 'click', 'menu', 'save', 'open', 'copy', 'thumb', 'savePicture']);

const sliders = {
  wlsb: { minimum: 0, maximum: 1536, pageStep: 64 },
  thicknesssb: { minimum: 0, maximum: 3000, pageStep: 100 },
  radiussb: { minimum: 10, maximum: 200, pageStep: 20 },
};

const spacerMaterials = ['User defined', 'Material X', 'Material Y'];
const lensShapes = ['Parabola', 'Circle', 'Cone'];
// The last entry repeats the one before it; the page can choose an entry only
// by its text, so sessions leave it out.
const fileContents = ['Show All', 'Hide Thickness', 'Hide Wavelength'];

const commentWords = [
  'wedge', 'rings', 'soap', 'film', 'fringes', 'dark', 'bright', 'green', 'lamp', 'spacer', 'lens', 'class',
  '4b', 'trial', '2', '"x"', '(again)', 'T=50', 'λ', 'µm', 'Ölfilm', 'Dicke', 'ändern', 'café', '½', '–',
  'measured-twice', 'very-long-comment-word-that-wraps', '€5', 'Straße', 'Ω', '中文', '😀',
];

// The number the wavelength label shows for a slider position: 330 nm at
// position 128, 3.84 positions a nanometre, cut toward zero. Exact in whole
// numbers, as the label's own extended arithmetic gives it.
function shownValue(name, position) {
  return name === 'wlsb' ? Math.floor((330 * 96 + 25 * (position - 128)) / 96) : position;
}

// Where Ctrl or Shift with an arrow takes a slider: the first position that
// shows the next whole unit.
function positionOfNextWholeUnit(name, position, direction) {
  const { minimum, maximum } = sliders[name];
  const target = shownValue(name, position) + direction;
  if (direction > 0) {
    while (position < maximum && shownValue(name, position) < target) ++position;
  } else {
    while (position > minimum && shownValue(name, position - 1) >= target) --position;
  }
  return position;
}

// Where each key takes a slider, as the page's range element and its own
// page keys move it.
const sliderKeys = {
  ArrowRight: (position) => position + 1,
  ArrowUp: (position) => position + 1,
  ArrowLeft: (position) => position - 1,
  PageDown: (position, { pageStep }) => position + pageStep,
  PageUp: (position, { pageStep }) => position - pageStep,
  Home: (position, { minimum }) => minimum,
  End: (position, { maximum }) => maximum,
};

function positionAfterKey(name, key, position) {
  const slider = sliders[name];
  return Math.min(Math.max(sliderKeys[key](position, slider), slider.minimum), slider.maximum);
}

function startState() {
  return {
    page: 0,
    positions: { wlsb: 600, thicknesssb: 500, radiussb: 40 },
    material: 0,
    lens: 0,
    whiteLight: false,
    blackAndWhite: false,
    measuring: false,
    viewChecks: { SpectralColours1: false, RealisticContrast1: false, PredictedFringes1: false },
    transmitted: false,
    crossSection: false,
    drainStep: 100,
    draining: true,
    pauseShown: true,
    saveBoxOpen: false,
    fileContents: 0,
  };
}

class SessionBuilder {
  constructor(random) {
    this.random = random;
    // Whether the user drags sliders' thumbs, which lands them anywhere.
    // The page's tests cannot place a thumb on a chosen position, so only
    // the drivers play such sessions.
    this.dragsThumbs = random.chance(0.5);
    this.window = startState();
    this.steps = [];
    this.saved = []; // { name, experiment, thickness, wavelength, lens, curvature }
    this.savedPictures = [];
    // Where the pointer rests on a picture or the window's background, if it
    // does: moving it to where it is already reports nothing.
    this.pointer = null;
  }

  get eventCount() {
    return this.steps.reduce((count, step) => count + step.events.length, 0);
  }

  add(events, gesture) {
    this.steps.push({ events, gesture });
    if (pointerLeavesWindow.has(gesture.kind)) this.pointer = null;
  }

  // ---- What a user can reach now ----

  panelUsable() {
    return !this.window.saveBoxOpen;
  }

  usableSliders() {
    const w = this.window;
    if (!this.panelUsable()) return [];
    const usable = [];
    if (!w.whiteLight) usable.push('wlsb');
    if (w.page === 0 && w.material === 0) usable.push('thicknesssb');
    if (w.page === 1) usable.push('radiussb');
    return usable;
  }

  shownPictures() {
    const w = this.window;
    if (w.page !== 2) return ['csim', 'basecolorim'];
    return w.crossSection ? ['soapbdim', 'crossim'] : ['soapbdim'];
  }

  isCovered(picture, x, y) {
    const inside = (box, name) =>
      pictures[name].left + x >= box.left && pictures[name].left + x < box.left + box.width &&
      pictures[name].top + y >= box.top && pictures[name].top + y < box.top + box.height;
    if (this.window.saveBoxOpen && inside(saveBox, picture)) return true;
    return picture === 'soapbdim' && this.window.crossSection && inside(pictures.crossim, picture);
  }

  // An uncovered point of the picture other than where the pointer is,
  // found by trying.
  pointOn(picture) {
    const { width, height } = pictures[picture];
    for (;;) {
      const x = this.random.below(width);
      const y = this.random.below(height);
      if (!this.isCovered(picture, x, y) && !this.isPointerAt(picture, x, y)) return [x, y];
    }
  }

  isPointerAt(picture, x, y) {
    return this.pointer?.picture === picture && this.pointer.x === x && this.pointer.y === y;
  }

  // ---- The user's actions, each with what it does to the window ----

  switchPage() {
    const page = this.random.pick([0, 1, 2].filter((index) => index !== this.window.page));
    this.window.page = page;
    this.add([`tab ${page}`], { kind: 'tab', page });
  }

  moveSlider() {
    const name = this.random.pick(this.usableSliders());
    const from = this.window.positions[name];
    if (this.dragsThumbs && this.random.chance(0.3)) {
      // Anywhere but where it is.
      const { minimum, maximum } = sliders[name];
      const drawn = this.random.between(minimum, maximum - 1);
      const to = drawn < from ? drawn : drawn + 1;
      this.window.positions[name] = to;
      this.add([`scroll ${name} ${to}`], { kind: 'thumb' });
      return;
    }
    const wholeUnits = [1, -1].filter((direction) => positionOfNextWholeUnit(name, from, direction) !== from);
    if (wholeUnits.length && this.random.chance(0.35)) {
      const direction = this.random.pick(wholeUnits);
      const to = positionOfNextWholeUnit(name, from, direction);
      this.window.positions[name] = to;
      this.add([`step ${name} ${direction > 0 ? '+1' : '-1'}`], {
        kind: 'key', control: name, key: direction > 0 ? 'ArrowRight' : 'ArrowLeft',
        modifier: this.random.pick(['Control', 'Shift']), position: to,
      });
      return;
    }
    // A key pressed a few times; one that would leave the slider where it
    // is makes no event.
    const keys = Object.keys(sliderKeys).filter((key) => positionAfterKey(name, key, from) !== from);
    const key = this.random.pick(keys);
    for (let presses = this.random.between(1, 4); presses > 0; --presses) {
      const to = positionAfterKey(name, key, this.window.positions[name]);
      if (to === this.window.positions[name]) break;
      this.window.positions[name] = to;
      this.add([`scroll ${name} ${to}`], { kind: 'key', control: name, key, position: to });
    }
  }

  chooseSpacerMaterial() {
    const w = this.window;
    const material = this.random.pick([0, 1, 2].filter((index) => index !== w.material));
    w.material = material;
    // The materials come with a wavelength of their own; the user's spacer
    // starts again at 500 µm.
    w.positions.wlsb = 250 * material + 200;
    if (material === 0) w.positions.thicknesssb = 500;
    this.add([`select objectcb ${material}`], { kind: 'select', control: 'objectcb', item: spacerMaterials[material] });
  }

  chooseLensShape() {
    const lens = this.random.pick([0, 1, 2].filter((index) => index !== this.window.lens));
    this.window.lens = lens;
    this.add([`select curvecb ${lens}`], { kind: 'select', control: 'curvecb', item: lensShapes[lens] });
  }

  toggleWhiteLight() {
    const w = this.window;
    w.whiteLight = !w.whiteLight;
    w.blackAndWhite = false;
    this.add(['click wcb'], { kind: 'click', control: 'wcb' });
  }

  toggleBlackAndWhite() {
    this.window.blackAndWhite = !this.window.blackAndWhite;
    this.add(['click bwcb'], { kind: 'click', control: 'bwcb' });
  }

  toggleMeasuring() {
    this.window.measuring = !this.window.measuring;
    this.add(['click measurecb'], { kind: 'click', control: 'measurecb' });
  }

  toggleViewItem() {
    const item = this.random.pick(Object.keys(this.window.viewChecks));
    this.window.viewChecks[item] = !this.window.viewChecks[item];
    this.add([`click ${item}`], { kind: 'menu', menu: 'View1', item });
  }

  reset() {
    this.window = startState();
    this.add(['click Reset1'], { kind: 'menu', menu: 'View1', item: 'Reset1' });
  }

  workSoapFilm() {
    const w = this.window;
    const choices = ['dip', 'side', 'cross'];
    if (w.pauseShown) choices.push('pause', 'pause');
    switch (this.random.pick(choices)) {
      case 'dip':
        Object.assign(w, { drainStep: 100, draining: true, pauseShown: true });
        this.add(['click dipbt'], { kind: 'click', control: 'dipbt' });
        break;
      case 'pause':
        w.draining = !w.draining;
        this.add(['click Stopbt'], { kind: 'click', control: 'Stopbt' });
        break;
      case 'side': {
        w.transmitted = !w.transmitted;
        const radio = w.transmitted ? 'refractrb' : 'reflectrb';
        this.add([`click ${radio}`], { kind: 'click', control: radio });
        break;
      }
      case 'cross':
        w.crossSection = !w.crossSection;
        this.add(['click Crosscb'], { kind: 'click', control: 'Crosscb' });
        break;
    }
  }

  tick() {
    const w = this.window;
    const count = this.random.chance(0.2) ? this.random.between(40, 110) : this.random.between(1, 15);
    if (w.draining) {
      w.drainStep = Math.max(1, w.drainStep - count);
      if (w.drainStep === 1) Object.assign(w, { draining: false, pauseShown: false });
    }
    this.add([`tick ${count}`], { kind: 'tick', count });
  }

  // The pointer over a picture: resting, clicking, or pressing and dragging.
  usePointer() {
    const picture = this.random.pick(this.shownPictures());
    const [x, y] = this.pointOn(picture);
    this.pointer = { picture, x, y };
    switch (this.random.pick(['move', 'click', 'click', 'drag'])) {
      case 'move':
        this.add([`move ${picture} ${x} ${y}`], { kind: 'move', picture, x, y });
        break;
      case 'click':
        this.add([`move ${picture} ${x} ${y}`, `release ${picture} ${x} ${y}`], { kind: 'tap', picture, x, y });
        break;
      case 'drag': {
        const [toX, toY] = this.pointOn(picture);
        this.pointer = { picture, x: toX, y: toY };
        this.add([`move ${picture} ${x} ${y}`, `move ${picture} ${toX} ${toY}`, `release ${picture} ${toX} ${toY}`],
                 { kind: 'drag', picture, x, y, toX, toY });
        break;
      }
    }
  }

  // A right click on a picture and Copy on its pop-up menu.
  copyPicture() {
    const picture = this.random.pick(this.shownPictures().filter((name) => name !== 'crossim'));
    const [x, y] = this.pointOn(picture);
    this.add([`move ${picture} ${x} ${y}`, `release ${picture} ${x} ${y}`, 'click Copy1'], { kind: 'copy', picture, x, y });
  }

  // File > Save Picture…: the picture last under the pointer, at one of the
  // sizes the dialog offers, or the dialog cancelled.
  savePicture() {
    if (this.random.chance(0.15)) {
      this.add(['canceldialog', 'click SavePicture1'], { kind: 'savePicture', file: null });
      return;
    }
    const factor = this.random.pick([1, 1, 2, 2, 3, 4]);
    const name = `picture-${this.savedPictures.length + 1}.png`;
    this.savedPictures.push(name);
    this.add([`savepicture ${factor} {scratch}/${name}`, 'click SavePicture1'], { kind: 'savePicture', file: name, factor });
  }

  leavePictures() {
    const [x, y] = this.random.pick(bareBackground.filter(([x, y]) => !this.isPointerAt('form', x, y)));
    this.pointer = { picture: 'form', x, y };
    this.add([`move form ${x} ${y}`], { kind: 'move', picture: 'form', x, y });
  }

  openSaveBox() {
    this.window.saveBoxOpen = true;
    this.add(['click SaveExperiment1'], { kind: 'menu', menu: 'File1', item: 'SaveExperiment1' });
  }

  comment() {
    const words = Array.from({ length: this.random.between(1, 9) }, () => this.random.pick(commentWords));
    let text = words.join(' ');
    if (this.random.chance(0.3)) text += '\\n' + this.random.pick(commentWords);
    return text;
  }

  useSaveBox() {
    const w = this.window;
    switch (this.random.pick(['type', 'type', 'type', 'contents', 'again', 'save', 'save', 'save', 'cancel', 'refuse'])) {
      case 'type': {
        const text = this.comment();
        this.add(['focus Memo1'], { kind: 'focus', control: 'Memo1' });
        this.add([`type Memo1 ${text}`], { kind: 'type', control: 'Memo1', text });
        break;
      }
      case 'contents': {
        const index = this.random.pick([0, 1, 2].filter((entry) => entry !== w.fileContents));
        w.fileContents = index;
        this.add([`select Showcb ${index}`], { kind: 'select', control: 'Showcb', item: fileContents[index] });
        break;
      }
      case 'again':
        this.add(['click SaveExperiment1'], { kind: 'menu', menu: 'File1', item: 'SaveExperiment1' });
        break;
      case 'save': {
        const name = `saved-${this.saved.length + 1}.txt`;
        this.saved.push({
          name, experiment: w.page, thickness: w.positions.thicknesssb, wavelength: w.positions.wlsb,
          lens: w.lens, curvature: w.positions.radiussb,
        });
        w.saveBoxOpen = false;
        this.add([`savefile {scratch}/${name}`, 'click Savebt'], { kind: 'save', file: name });
        break;
      }
      case 'cancel':
        w.saveBoxOpen = false;
        this.add(['click Cancelbt'], { kind: 'click', control: 'Cancelbt' });
        break;
      case 'refuse':
        // The user cancels the file dialog: the box stays open.
        this.add(['canceldialog', 'click Savebt'], { kind: 'save', file: null });
        break;
    }
  }

  // Opening a file saved earlier in the session sets its experiment's
  // controls as the user would, and closes the save box.
  openSavedFile() {
    const w = this.window;
    if (this.random.chance(0.15)) {
      this.add(['canceldialog', 'click OpenExperiment1'], { kind: 'open', file: null });
      return;
    }
    const file = this.random.pick(this.saved);
    w.saveBoxOpen = false;
    if (file.experiment !== 0) {
      w.lens = file.lens;
      w.positions.radiussb = file.curvature;
    }
    w.page = file.experiment;
    if (file.experiment === 0) {
      w.material = 0;
      w.positions.thicknesssb = file.thickness;
    }
    w.positions.wlsb = file.wavelength;
    this.add([`openfile {scratch}/${file.name}`, 'click OpenExperiment1'], { kind: 'open', file: file.name });
  }

  // What the driver reports of the other windows as they stand: the
  // intensity profile, the readings window and rows of the colour chart. The
  // page shows them in windows of its own, which their own tests hold
  // against the driver; its gesture does nothing.
  report() {
    const first = this.random.between(0, 500);
    const event = this.random.pick([
      'profile', 'readings', `chart ${first} ${first + this.random.between(10, 1500)} ${this.random.between(2, 80)}`,
    ]);
    this.add([event], { kind: 'report' });
  }

  // View > Language: every text the window shows changes, and nothing it
  // draws, stores or reports. The page's own tests hold its language; it
  // reports its captions in the language, so it leaves these sessions alone.
  chooseLanguage() {
    const code = this.random.pick(['de', 'fr', 'es', 'it', 'nl', 'pt', 'en', 'en-XA']);
    this.add([`language ${code}`], { kind: 'language', code });
  }

  // What the window must show once the session has played, as the driver's
  // state names it: a check that the generator kept up with the program.
  expectedState() {
    const w = this.window;
    const flag = (value) => (value ? '1' : '0');
    return {
      'typenb.page': String(w.page),
      'wlsb.position': String(w.positions.wlsb),
      'thicknesssb.position': String(w.positions.thicknesssb),
      'radiussb.position': String(w.positions.radiussb),
      'objectcb.itemindex': String(w.material),
      'curvecb.itemindex': String(w.lens),
      'wcb.checked': flag(w.whiteLight),
      'bwcb.checked': flag(w.blackAndWhite),
      'measurecb.checked': flag(w.measuring),
      'refractrb.checked': flag(w.transmitted),
      'Crosscb.checked': flag(w.crossSection),
      'Soaptr.tag': String(w.drainStep),
      'Soaptr.enabled': flag(w.draining),
      'Stopbt.visible': flag(w.pauseShown),
      'Savegb.visible': flag(w.saveBoxOpen),
      'Showcb.itemindex': String(w.fileContents),
      ...Object.fromEntries(Object.entries(w.viewChecks).map(([item, checked]) => [`${item}.checked`, flag(checked)])),
    };
  }

  // Each action with how often it comes, where the user can take it.
  actions() {
    const w = this.window;
    const panel = this.panelUsable();
    return [
      [4, panel, () => this.switchPage()],
      [7, this.usableSliders().length > 0, () => this.moveSlider()],
      [2, panel && w.page === 0, () => this.chooseSpacerMaterial()],
      [3, panel && w.page === 1, () => this.chooseLensShape()],
      [2, panel, () => this.toggleWhiteLight()],
      [2, !w.whiteLight, () => this.toggleBlackAndWhite()],
      [2, true, () => this.toggleMeasuring()],
      [3, true, () => this.toggleViewItem()],
      [0.5, true, () => this.reset()],
      [6, panel && w.page === 2, () => this.workSoapFilm()],
      [3, true, () => this.tick()],
      [5, true, () => this.usePointer()],
      [1, true, () => this.copyPicture()],
      [0.5, true, () => this.savePicture()],
      [1, true, () => this.leavePictures()],
      [1, true, () => this.report()],
      [0.3, true, () => this.chooseLanguage()],
      [2, !w.saveBoxOpen, () => this.openSaveBox()],
      [9, w.saveBoxOpen, () => this.useSaveBox()],
      [3, this.saved.length > 0, () => this.openSavedFile()],
    ].filter(([, possible]) => possible);
  }

  takeAction() {
    const possible = this.actions();
    let draw = this.random.fraction() * possible.reduce((sum, [weight]) => sum + weight, 0);
    for (const [weight, , act] of possible) {
      draw -= weight;
      if (draw < 0) return act();
    }
    return possible.at(-1)[2]();
  }
}

// One session: its steps, the driver's events of all of them, whether the
// page can play it (it drags no thumb and chooses no language), the
// experiment files and pictures it saves (named relative to the scratch folder
// that {scratch} stands for) and the state the window must end in.
export function generateSession(seed, index, { minimumEvents = 10, maximumEvents = 40 } = {}) {
  const random = randomSource(sessionSeed(seed, index));
  const builder = new SessionBuilder(random);
  const length = random.between(minimumEvents, maximumEvents);
  while (builder.eventCount < length) builder.takeAction();
  return {
    seed,
    index,
    steps: builder.steps,
    events: builder.steps.flatMap((step) => step.events),
    pageCanPlay: builder.steps.every((step) => step.gesture.kind !== 'thumb' && step.gesture.kind !== 'language'),
    savedFiles: [...builder.saved.map((file) => file.name), ...builder.savedPictures],
    expectedState: builder.expectedState(),
  };
}
