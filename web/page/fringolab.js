//# allFunctionsCalledOnLoad
// (The line above lets the browser compile all of this script at once, rather
// than each function when first called: nearly all of it runs to build the
// page. The build writes the script into index.html.)
//
// Fringolab's web page: builds one element for each control of the main
// window model, forwards every user action into the model, and afterwards
// copies the model's state back into the elements and carries out its
// requests (clipboard, about box, errors, closing). The model decides
// everything; nothing here knows what a control is for.
'use strict';

(function () {
  const filesFolder = '/files'; // where the module reads and writes files

  let core = null;        // the compiled module
  let model = null;       // its WebWindow
  let controls = [];      // fixed descriptions, parents first
  const elementOf = new Map();   // control name -> its outer element
  const containerOf = new Map(); // control name -> where its children go
  const pageContainers = new Map(); // notebook name -> page elements
  const timers = new Map();      // timer name -> interval id
  let lastState = null;
  let scale = 1;

  // The module, which the page's head began to load and compile, and the
  // script that binds it, loaded beside it.
  async function loadCore() {
    const module = await window.fringolabModule;
    await scriptLoaded(document.getElementById('core-script'));
    return new Promise((resolve, reject) => {
      const instantiateWasm = (imports, receive) => {
        WebAssembly.instantiate(module, imports).then((instance) => receive(instance)).catch(reject);
        return {};
      };
      createFringolabCore({ instantiateWasm }).then(resolve, reject);
    });
  }

  function scriptLoaded(script) {
    if (typeof createFringolabCore === 'function') return Promise.resolve();
    return new Promise((loaded, failed) => {
      script.addEventListener('load', loaded);
      script.addEventListener('error', () => failed(new Error('cannot load ' + script.src)));
    });
  }

  // "&Save" shows "Save" with the S underlined.
  function setCaption(element, caption) {
    if (element.dataset.caption === caption) return;
    element.dataset.caption = caption;
    const plain = (text) => text.replace(/&(.)/g, '$1');
    const at = caption.search(/&[^&]/);
    if (at < 0) {
      element.textContent = plain(caption);
      return;
    }
    const accel = document.createElement('span');
    accel.className = 'accel';
    accel.textContent = caption[at + 1];
    element.replaceChildren(plain(caption.slice(0, at)), accel, plain(caption.slice(at + 2)));
  }

  function accessKeyOf(caption) {
    const match = /&([^&])/.exec(caption);
    return match ? match[1].toLowerCase() : '';
  }

  function cssFont(font) {
    if (!font) return '';
    // Arial comes from its metric twin where the system lacks it.
    return `${font.bold ? 'bold ' : ''}${font.height}px "${font.family}", "Liberation Sans", Arial, sans-serif`;
  }

  // ---- Building ----

  function build(appearance) {
    document.title = appearance.caption;
    const windowElement = document.getElementById('window');
    windowElement.setAttribute('aria-label', appearance.caption);
    const client = document.getElementById('client');
    client.style.width = appearance.clientWidth + 'px';
    client.style.height = appearance.clientHeight + 'px';
    client.style.background = appearance.colour;
    client.style.font = cssFont(appearance.font);
    client.addEventListener('pointermove', (event) => {
      if (event.target !== client) return;
      const at = pointIn(client, event);
      pointerMoved('form', at.x, at.y, false);
    });
    // Where the input focus goes; the model hears of the user's entering a
    // control that way.
    client.addEventListener('focusin', (event) => {
      const element = event.target.closest('[data-control]');
      if (element) act(element.dataset.control, () => model.focus(element.dataset.control));
    });

    for (const control of controls) {
      if (!control.hasPlace) continue;
      const element = createControl(control);
      element.classList.add('control', control.kind);
      element.dataset.control = control.name;
      if (control.colour) element.style.background = control.colour;
      if (control.font) element.style.font = cssFont(control.font);
      parentElementOf(control, client).appendChild(element);
      elementOf.set(control.name, element);
      if (!containerOf.has(control.name)) containerOf.set(control.name, element);
    }
    buildMenuBar();
    buildTimers();
  }

  function parentElementOf(control, client) {
    if (!control.parent) return client;
    if (pageContainers.has(control.parent)) return pageContainers.get(control.parent)[control.page];
    return containerOf.get(control.parent);
  }

  function createControl(control) {
    switch (control.kind) {
      case 'groupbox': return createGroupBox(control);
      case 'panel': return createPanel(control);
      case 'notebook': return createNotebook(control);
      case 'label': return createLabel(control);
      case 'button': return createButton(control);
      case 'speedbutton': return createSpeedButton(control);
      case 'checkbox': return createCheck(control, 'checkbox');
      case 'radiobutton': return createCheck(control, 'radio');
      case 'combobox': return createComboBox(control);
      case 'scrollbar': return createScrollBar(control);
      case 'memo': return createMemo(control);
      case 'picture': return createPicture(control);
    }
    throw new Error('no element for ' + control.kind);
  }

  function createGroupBox(control) {
    const box = document.createElement('div');
    box.setAttribute('role', 'group');
    const caption = document.createElement('span');
    caption.className = 'caption';
    box.appendChild(caption);
    box.captionElement = caption;
    box.id = 'group-' + control.name;
    caption.id = 'caption-' + control.name;
    box.setAttribute('aria-labelledby', caption.id);
    return box;
  }

  function createPanel(control) {
    const panel = document.createElement('div');
    panel.classList.add(control.bevelOuter);
    panel.style.borderWidth = control.bevelWidth + 'px';
    if (control.bevelInner !== 'none') {
      const inner = document.createElement('div');
      inner.className = 'panel-inner panel ' + control.bevelInner;
      inner.style.borderWidth = control.bevelWidth + 'px';
      panel.appendChild(inner);
    }
    // The children are placed from the panel's outer corner.
    const content = document.createElement('div');
    content.style.position = 'absolute';
    content.style.left = content.style.top = -control.bevelWidth + 'px';
    panel.appendChild(content);
    containerOf.set(control.name, content);
    return panel;
  }

  function createNotebook(control) {
    const notebook = document.createElement('div');
    const tabs = document.createElement('div');
    tabs.className = 'tabs';
    tabs.setAttribute('role', 'tablist');
    if (control.tabFont) tabs.style.font = cssFont(control.tabFont);
    notebook.appendChild(tabs);
    notebook.tabs = tabs;
    const pages = [];
    pageContainers.set(control.name, pages);
    for (let index = 0; index < control.pageCount; ++index) {
      const tab = document.createElement('button');
      tab.type = 'button';
      tab.setAttribute('role', 'tab');
      tab.dataset.page = index;
      tab.addEventListener('click', () => act(control.name, () => model.selectPage(control.name, index)));
      tab.addEventListener('keydown', (event) => {
        const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
        if (!step) return;
        event.preventDefault();
        const next = (index + step + control.pageCount) % control.pageCount;
        act(control.name, () => model.selectPage(control.name, next));
        notebook.tabs.children[lastState[control.name].pageIndex].focus();
      });
      tabs.appendChild(tab);
      const page = document.createElement('div');
      page.className = 'page';
      page.setAttribute('role', 'tabpanel');
      notebook.appendChild(page);
      pages.push(page);
    }
    return notebook;
  }

  function createLabel(control) {
    const label = document.createElement('div');
    if (control.centred) label.classList.add('centred');
    label.autoSize = control.autoSize;
    return label;
  }

  function createButton(control) {
    const button = document.createElement('button');
    button.type = 'button';
    button.addEventListener('click', () => act(control.name, () => model.click(control.name)));
    return button;
  }

  // The exit button shows an arrow that goes back.
  function createSpeedButton(control) {
    const button = createButton(control);
    button.innerHTML =
      '<svg width="45" height="54" viewBox="0 0 45 54" aria-hidden="true">' +
      '<path d="M30 50V22C30 8 12 8 12 22V30" fill="none" stroke="#c05000" stroke-width="10" stroke-linejoin="round"/>' +
      '<path d="M30 50V22C30 8 12 8 12 22V30" fill="none" stroke="#ff8c00" stroke-width="7" stroke-linejoin="round"/>' +
      '<path d="M2 30H22L12 44Z" fill="#ff8c00" stroke="#c05000" stroke-width="1.5"/></svg>';
    return button;
  }

  function createCheck(control, type) {
    const label = document.createElement('label');
    label.classList.add('check');
    const input = document.createElement('input');
    input.type = type;
    if (type === 'radio') input.name = 'radio-' + control.parent + '-' + control.page;
    const caption = document.createElement('span');
    label.append(input, caption);
    label.input = input;
    label.captionElement = caption;
    // The browser has toggled the box before the click arrives; the refresh
    // then shows what the model made of it.
    input.addEventListener('click', () => {
      if (type === 'radio' && lastState[control.name].checked) return;
      act(control.name, () => model.click(control.name));
    });
    return label;
  }

  function createComboBox(control) {
    const select = document.createElement('select');
    control.items.forEach((item) => select.add(new Option(item)));
    select.addEventListener('change', () => act(control.name, () => model.choose(control.name, select.selectedIndex)));
    return select;
  }

  function createScrollBar(control) {
    const bar = document.createElement('input');
    bar.type = 'range';
    bar.min = control.minimum;
    bar.max = control.maximum;
    bar.step = control.arrowStep;
    bar.addEventListener('input', () => act(control.name, () => model.scroll(control.name, Number(bar.value))));
    bar.addEventListener('keydown', (event) => {
      // Ctrl or Shift with an arrow moves the slider by a whole unit of the
      // value its label shows.
      const direction = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1 }[event.key];
      if (direction && (event.ctrlKey || event.shiftKey)) {
        event.preventDefault();
        act(control.name, () => model.stepWholeUnit(control.name, direction));
        return;
      }
      const step = { PageUp: -control.pageStep, PageDown: control.pageStep }[event.key];
      if (!step) return;
      event.preventDefault();
      act(control.name, () => model.scroll(control.name, lastState[control.name].position + step));
    });
    return bar;
  }

  function createMemo(control) {
    const memo = document.createElement('textarea');
    memo.spellcheck = false;
    // The text wraps at the width the model wraps it.
    memo.wrapWidth = control.wrapWidth;
    memo.addEventListener('input', () => act(control.name, () => model.edit(control.name, memo.value)));
    return memo;
  }

  function createPicture(control) {
    const canvas = document.createElement('canvas');
    canvas.id = control.name;
    canvas.setAttribute('role', 'img');
    const hasMenu = control.popupMenu || control.presentable;
    canvas.addEventListener('pointermove', (event) => {
      const at = pointIn(canvas, event);
      pointerMoved(control.name, at.x, at.y, canvas.hasPointerCapture(event.pointerId));
    });
    canvas.addEventListener('pointerdown', (event) => {
      touchedLast = event.pointerType === 'touch';
      // The picture keeps the pointer until it is released, as a window's
      // control keeps the mouse while a button is down: the moves and the
      // release reach it even outside, in its own coordinates.
      canvas.setPointerCapture(event.pointerId);
      // A finger or a pen comes down where the pointer never moved to; the
      // model hears it arrive there first, as the desktop reports a touch.
      const at = pointIn(canvas, event);
      if (!isLastPointer(control.name, at)) pointerMoved(control.name, at.x, at.y, true);
    });
    canvas.addEventListener('pointerup', (event) => {
      const at = pointIn(canvas, event);
      act(control.name, () => model.pointerUp(control.name, at.x, at.y, true));
      if (event.button === 2 && hasMenu) openPopup(control, event.clientX, event.clientY);
    });
    canvas.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      if (!hasMenu || popupOpenedRecently()) return;
      if (touchedLast) {
        // A finger held on the picture.
        openPopup(control, event.clientX, event.clientY);
      } else if (event.button !== 2 && event.detail === 0) {
        // From the keyboard (menu key, Shift+F10) the menu opens on the picture.
        const box = canvas.getBoundingClientRect();
        openPopup(control, box.left + 8, box.top + 8);
      }
    });
    if (control.popupMenu) canvas.tabIndex = 0;
    return canvas;
  }

  // Where the model last heard the pointer: a picture or the form, and a pixel.
  let lastPointer = null;
  let touchedLast = false; // whether a finger came down last, rather than a mouse or a pen
  const isLastPointer = (name, at) =>
    lastPointer && lastPointer.name === name && lastPointer.x === at.x && lastPointer.y === at.y;

  // Captured: a button went down on the picture and is still held.
  function pointerMoved(name, x, y, captured) {
    lastPointer = { name, x, y };
    act(name, () => model.pointerMove(name, x, y, captured));
  }

  // Pixel coordinates in the element's own size, whatever the page's scale.
  function pointIn(element, event) {
    const box = element.getBoundingClientRect();
    const width = element.offsetWidth || 1;
    const height = element.offsetHeight || 1;
    return {
      x: Math.floor((event.clientX - box.left) * width / box.width),
      y: Math.floor((event.clientY - box.top) * height / box.height),
    };
  }

  // ---- Menus ----

  function childrenOf(name) {
    return controls.filter((control) => control.parent === name && control.kind === 'menuitem');
  }

  function buildMenuBar() {
    const bar = document.getElementById('menubar');
    for (const menu of controls.filter((control) => control.kind === 'mainmenu')) {
      for (const entry of childrenOf(menu.name)) {
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.control = entry.name;
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        button.addEventListener('click', () => toggleDropDown(button, entry.name));
        button.addEventListener('keydown', (event) => {
          if (event.key === 'ArrowDown') {
            event.preventDefault();
            toggleDropDown(button, entry.name);
          }
        });
        bar.appendChild(button);
        elementOf.set(entry.name, button);
      }
    }
  }

  let openMenu = null; // { element, opener, closing }
  let popupOpenedAt = 0;

  function popupOpenedRecently() {
    return performance.now() - popupOpenedAt < 500;
  }

  // A menu of the model's entries under `name`, if any, and then the page's
  // own commands of that menu: the zoom and Present Picture in the View menu,
  // Present on a picture's pop-up menu.
  function menuElement(name, className, ownCommands = []) {
    const menu = document.createElement('div');
    menu.className = className;
    menu.setAttribute('role', 'menu');
    for (const item of name ? childrenOf(name) : []) {
      if (item.separator) {
        menu.appendChild(document.createElement('hr'));
        continue;
      }
      const state = lastState[item.name];
      if (!state.visible) continue;
      const entry = menuEntry(state.caption, item.shortcut, !state.enabled, () => act(item.name, () => model.click(item.name)));
      entry.setAttribute('role', item.checkable ? 'menuitemcheckbox' : 'menuitem');
      if (item.checkable) {
        entry.setAttribute('aria-checked', String(state.checked));
        entry.classList.toggle('checked', state.checked);
      }
      entry.dataset.control = item.name;
      menu.appendChild(entry);
    }
    for (const command of ownCommands) {
      if (command === 'separator') {
        menu.appendChild(document.createElement('hr'));
        continue;
      }
      const { name: commandName, caption, shortcut } = viewCommand(command);
      const entry = menuEntry(caption, shortcut, !canChoose(commandName), () => runViewCommand(commandName));
      entry.setAttribute('role', 'menuitem');
      entry.dataset.viewCommand = commandName;
      menu.appendChild(entry);
    }
    menu.addEventListener('keydown', (event) => menuKey(menu, event));
    return menu;
  }

  // An entry with its caption, its marked letter underlined, and its key.
  function menuEntry(caption, shortcut, disabled, chosen) {
    const entry = document.createElement('button');
    entry.type = 'button';
    entry.dataset.caption = caption;
    const label = document.createElement('span');
    setCaption(label, caption);
    entry.append(label);
    if (shortcut) {
      const keys = document.createElement('span');
      keys.className = 'shortcut';
      keys.textContent = shortcut;
      keys.setAttribute('aria-hidden', 'true');
      entry.append(keys);
      entry.setAttribute('aria-keyshortcuts', shortcut.replace('Ctrl', 'Control').replace(/\+\+$/, '+Plus'));
    }
    entry.disabled = disabled;
    entry.addEventListener('click', () => {
      closeMenu();
      chosen();
    });
    return entry;
  }

  function menuKey(menu, event) {
    const entries = [...menu.querySelectorAll('button:not(:disabled)')];
    const at = entries.indexOf(document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : -1;
      entries[(at + step + entries.length) % entries.length]?.focus();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      closeMenu(true);
    } else if (event.key.length === 1 && !event.altKey && !event.ctrlKey) {
      const entry = entries.find((button) => accessKeyOf(button.dataset.caption) === event.key.toLowerCase());
      if (entry) {
        event.preventDefault();
        entry.click();
      }
    }
  }

  function toggleDropDown(button, name) {
    if (openMenu && openMenu.opener === button) {
      closeMenu();
      return;
    }
    closeMenu();
    const menu = menuElement(name, 'menu', name === windowTexts.view.menu ? viewMenuCommands : []);
    const windowElement = document.getElementById('window');
    menu.style.left = button.offsetLeft + 'px';
    menu.style.top = button.offsetTop + button.offsetHeight + 'px';
    windowElement.appendChild(menu);
    button.setAttribute('aria-expanded', 'true');
    openMenu = { element: menu, opener: button };
    menu.querySelector('button:not(:disabled)')?.focus({ preventScroll: true });
  }

  // A picture's pop-up menu: the model's, if it has one, and Present for
  // the pictures that can be shown alone.
  let menuPicture = null;
  function openPopup(picture, x, y) {
    closeMenu();
    menuPicture = picture.name;
    const present = picture.presentable ? [...(picture.popupMenu ? ['separator'] : []), presentClicked] : [];
    const popup = document.getElementById('popup');
    const menu = menuElement(picture.popupMenu, 'menu popup', present);
    menu.id = 'popup';
    menu.style.left = x + 'px';
    menu.style.top = y + 'px';
    popup.replaceWith(menu);
    openMenu = { element: menu, opener: document.activeElement };
    popupOpenedAt = performance.now();
    menu.querySelector('button:not(:disabled)')?.focus({ preventScroll: true });
  }

  function closeMenu(returnFocus = false) {
    if (!openMenu) return;
    const { element, opener } = openMenu;
    openMenu = null;
    if (element.id === 'popup') {
      const empty = document.createElement('div');
      empty.id = 'popup';
      empty.hidden = true;
      element.replaceWith(empty);
    } else {
      element.remove();
    }
    if (opener && opener.getAttribute) opener.setAttribute('aria-expanded', 'false');
    if (returnFocus && opener && opener.focus) opener.focus();
  }

  document.addEventListener('pointerdown', (event) => {
    if (openMenu && !openMenu.element.contains(event.target) && event.target !== openMenu.opener) closeMenu();
  });

  // Alt with the underlined letter of a caption acts on that control, as the
  // window's mnemonics do: opens a menu, clicks a button, toggles a box,
  // selects a page. Only controls the user can see and use take part.
  function setMnemonic(element, caption) {
    const key = accessKeyOf(caption);
    element.dataset.mnemonic = key;
    if (key) element.setAttribute('aria-keyshortcuts', 'Alt+' + key.toUpperCase());
    else element.removeAttribute('aria-keyshortcuts');
  }

  document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1 || !model) return;
    const key = event.key.toLowerCase();
    const target = [...document.querySelectorAll('[data-mnemonic]')].find((element) =>
      element.dataset.mnemonic === key && !element.disabled && element.checkVisibility());
    if (!target) return;
    event.preventDefault();
    if (target.parentElement.id === 'menubar') {
      toggleDropDown(target, target.dataset.control);
    } else {
      target.focus();
      target.click();
    }
  });

  // ---- Timers ----

  function buildTimers() {
    for (const control of controls.filter((c) => c.kind === 'timer')) timers.set(control.name, null);
    // A hidden tab gets no ticks; the animation goes on where it stopped.
    document.addEventListener('visibilitychange', refreshTimers);
  }

  function refreshTimers() {
    for (const control of controls.filter((c) => c.kind === 'timer')) {
      const running = timers.get(control.name);
      const wanted = model && lastState[control.name].enabled && document.visibilityState === 'visible';
      if (wanted && running === null) {
        timers.set(control.name, setInterval(() => act(control.name, () => model.tick(control.name)), control.interval));
      } else if (!wanted && running !== null) {
        clearInterval(running);
        timers.set(control.name, null);
      }
    }
  }

  // ---- After every event ----

  // Every user action goes through here, named by the control it happened on;
  // it gives back what the model answered.
  let lastActedOn = null;
  function act(name, action) {
    if (!model) return undefined;
    lastActedOn = name;
    const answer = action();
    afterEvent();
    return answer;
  }

  function afterEvent() {
    if (!model) return;
    refresh(JSON.parse(model.stateChanges()));
    carryOutRequests();
    refreshToolWindows();
    refreshPredictedFringes();
    refreshPresentation();
  }

  // Only the controls whose state changed are touched; once the model runs,
  // every picture that shows is asked for its pixels, which the model hands
  // over only when they changed.
  function refresh(changes) {
    lastState = { ...lastState, ...changes };
    for (const control of controls) {
      const element = elementOf.get(control.name);
      if (!element) continue;
      const state = lastState[control.name];
      if (control.kind === 'picture' && model) refreshPicture(control, element, state);
      if (!(control.name in changes)) continue;
      if (control.kind === 'menuitem') {
        setCaption(element, state.caption);
        setMnemonic(element, state.caption);
        element.hidden = !state.visible;
        element.disabled = !state.enabled;
        continue;
      }
      refreshContent(control, element, state);
      refreshPlace(control, element, state);
      refreshAccessibleTexts(control, element, state);
    }
    refreshTimers();
  }

  // View > Predicted fringes: theory's dark fringes on a canvas of their own
  // over the top view, which the pointer passes through; the picture itself
  // never changes.
  let fringeMarks = null;
  function refreshPredictedFringes() {
    if (!model) return;
    const json = model.predictedFringes();
    if (json === fringeMarks?.json) return;
    const marks = JSON.parse(json);
    const picture = elementOf.get(marks?.picture ?? fringeMarks?.picture);
    if (!picture) return;
    if (!fringeMarks) {
      const overlay = document.createElement('canvas');
      overlay.className = 'fringe-marks';
      overlay.setAttribute('aria-hidden', 'true');
      picture.after(overlay);
      fringeMarks = { overlay, picture: picture.id };
    }
    fringeMarks.json = json;
    const { overlay } = fringeMarks;
    for (const side of ['left', 'top', 'width', 'height']) overlay.style[side] = picture.style[side];
    overlay.width = picture.width;
    overlay.height = picture.height;
    const context = overlay.getContext('2d');
    context.clearRect(0, 0, overlay.width, overlay.height);
    if (!marks) return;
    context.strokeStyle = marks.colour;
    context.lineWidth = 1;
    for (const x of marks.columns) {
      context.beginPath();
      context.moveTo(Math.round(x) + 0.5, marks.top);
      context.lineTo(Math.round(x) + 0.5, marks.bottom);
      context.stroke();
    }
    const [centreX, centreY] = marks.centre;
    for (const radius of marks.radii) {
      context.beginPath();
      context.arc(centreX + 0.5, centreY + 0.5, radius, 0, 2 * Math.PI);
      context.stroke();
    }
  }

  function refreshPlace(control, element, state) {
    const style = element.style;
    style.left = state.left + 'px';
    style.top = state.top + 'px';
    if (!element.autoSize) style.width = state.width + 'px';
    style.height = state.height + 'px';
    element.dataset.shown = state.visible ? '1' : '0';
    const input = element.input || element;
    if ('disabled' in input) input.disabled = !state.usable;
    element.classList.toggle('disabled', !state.usable);
  }

  // What a screen reader says of the control and the tip under the pointer,
  // as the model gives them; a label names itself. A change the model
  // announces is read out wherever the focus is.
  const announced = new Map(); // control name -> the text last read out
  function refreshAccessibleTexts(control, element, state) {
    if (state.announced && state.showing && announced.get(control.name) !== state.accessibleName) {
      announced.set(control.name, state.accessibleName);
      document.getElementById('announcer').textContent = state.accessibleName;
    }
    if (control.kind === 'label' || control.kind === 'panel') return;
    const target = element.input || element;
    // Nothing on the screen stands for what controls above cover whole, nor
    // for a picture without a name (a clean copy under the picture).
    const unseen = state.coveredWhole || (control.kind === 'picture' && !state.accessibleName);
    setOrRemove(element, 'aria-hidden', unseen ? 'true' : '');
    setOrRemove(target, 'aria-label', state.accessibleName);
    setOrRemove(target, 'aria-description', state.accessibleDescription);
    setOrRemove(target, 'aria-valuetext', state.accessibleValue);
    setOrRemove(element, 'title', state.toolTip);
  }

  function setOrRemove(element, attribute, value) {
    if (!value) element.removeAttribute(attribute);
    else if (element.getAttribute(attribute) !== value) element.setAttribute(attribute, value);
  }

  function refreshContent(control, element, state) {
    switch (control.kind) {
      case 'groupbox':
        setCaption(element.captionElement, state.caption);
        break;
      case 'notebook':
        refreshNotebook(control, element, state);
        break;
      case 'label':
        setCaption(element, state.caption);
        break;
      case 'button':
        setCaption(element, state.caption);
        setMnemonic(element, state.caption);
        break;
      case 'checkbox':
      case 'radiobutton':
        setCaption(element.captionElement, state.caption);
        element.input.checked = state.checked;
        setMnemonic(element.input, state.caption);
        break;
      case 'combobox':
        state.items.forEach((item, index) => { element.options[index].text = item; });
        element.selectedIndex = state.itemIndex;
        break;
      case 'scrollbar':
        if (Number(element.value) !== state.position) element.value = state.position;
        break;
      case 'memo':
        // Only a change by the model is copied: rewriting the text being
        // typed would move the caret.
        if (element.value !== state.text) element.value = state.text;
        break;
    }
  }

  function refreshNotebook(control, element, state) {
    [...element.tabs.children].forEach((tab, index) => {
      setCaption(tab, state.pages[index]);
      const selected = index === state.pageIndex;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      setMnemonic(tab, state.pages[index]);
      tab.disabled = !state.usable;
    });
    pageContainers.get(control.name).forEach((page, index) => { page.hidden = index !== state.pageIndex; });
  }

  // Hidden pictures change often (the soap film drains behind the other
  // pages) and are brought up to date when they show again.
  function refreshPicture(control, canvas, state) {
    if (!state.showing) return;
    const picture = model.picture(control.name);
    if (picture && !showsAlready(control.name, picture)) paintPicture(canvas, picture);
  }

  // The start-up pictures' pixels, until the model's own have come: a canvas
  // that shows those already is not painted again.
  const startPictures = new Map();
  function showsAlready(name, picture) {
    const shown = startPictures.get(name);
    if (!shown) return false;
    startPictures.delete(name);
    const { pixels } = picture;
    const drawn = new Uint32Array(pixels.buffer, pixels.byteOffset, pixels.length / 4);
    if (drawn.length !== shown.length) return false;
    for (let i = 0; i < drawn.length; ++i) if (drawn[i] !== shown[i]) return false;
    return true;
  }

  function paintPicture(canvas, picture) {
    if (canvas.width !== picture.width) canvas.width = picture.width;
    if (canvas.height !== picture.height) canvas.height = picture.height;
    // Kept in memory rather than on the graphics card: the pixels are
    // replaced whole after every render.
    canvas.getContext('2d', { willReadFrequently: true }).putImageData(imageOf(picture), 0, 0);
  }

  // The picture's pixels where the module holds them, read once by the canvas.
  function imageOf(picture) {
    const { width, height, pixels } = picture;
    return new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length), width, height);
  }

  // One handler for each kind of request the model makes; the page checks at
  // start that it has them all.
  const requestHandlers = {
    copyToClipboard: (request) => copyToClipboard(request.picture),
    showAbout: () => showMessage(appearance.aboutTitle, appearance.aboutText, appearance.aboutHeading),
    closeWindow: () => end(),
    endProgram: () => end(),
    showError: (request) => showMessage(document.title, [request.text]),
    showNote: (request) => showMessage(document.title, [request.text]),
    openPhysicsGuide: (request) => openPhysicsGuide(request.experiment),
    showColourChart: () => withToolWindows((windows) => windows.openColourChart()),
    showIntensityProfile: () => withToolWindows((windows) => windows.openIntensityProfile()),
    showReadings: () => withToolWindows((windows) => windows.openReadings()),
    copyLink: (request) => copyLink(request.fragment),
    askForLink: () => {
      const link = window.prompt(windowTexts.linkDialog.label);
      if (link) act(lastActedOn, () => model.openLink(link.trim()));
    },
    askForText: async (request) => {
      const clicked = lastActedOn;
      let text = null;
      if (request.choices.length) {
        const index = await askChoice({ ...request, confirm: windowTexts.page.ok });
        if (index !== null) text = request.choices[index];
      } else {
        text = window.prompt(request.prompt);
      }
      if (text !== null && model) act(clicked, () => model.answerText(request.question, text));
    },
    rememberLanguage: (request) => {
      try {
        localStorage.setItem(languageKey, request.code);
      } catch {
        // A page from a folder, or private browsing, may keep nothing.
      }
      speakModelsLanguage();
    },
  };

  function checkRequestHandlers(kinds) {
    const missing = kinds.filter((kind) => !(kind in requestHandlers));
    if (missing.length) throw new Error('the page does not carry out ' + missing.join(', '));
  }

  function carryOutRequests() {
    const asked = model.takeRequests();
    if (!asked) return;
    for (const request of asked.requests) {
      requestHandlers[request.kind](request);
      if (!model) return; // the window has ended
    }
    if (asked.dialogAsked?.kind === 'save') askSaveFile(lastActedOn, asked.dialogAsked);
    else if (asked.dialogAsked?.kind === 'open') askOpenFile(lastActedOn);
  }

  // ---- The other windows: colour chart, intensity profile, readings, physics guide ----

  // The colour chart, the intensity profile and the readings come from a
  // script of their own, fetched when one is first asked for, so that the
  // page starts with no more than the main window needs.
  let toolWindows = null;   // the script's functions, once it has run
  let loadingWindows = null;
  function withToolWindows(use) {
    if (!loadingWindows) {
      loadingWindows = new Promise((loaded, failed) => {
        const script = document.createElement('script');
        script.src = 'fringolab-windows.js';
        // The windows' own actions belong to no control of the main window.
        script.onload = () => loaded(window.fringolabWindows({
          core, model: () => model, texts: () => windowTexts, setCaption, accessKeyOf, download,
          act: (action) => act(null, action) ?? '',
        }));
        script.onerror = () => failed(new Error('cannot load ' + script.src));
        document.head.append(script);
      }).then((windows) => (toolWindows = windows));
    }
    loadingWindows.then(use).catch((error) => showMessage(document.title, [error.message]));
  }

  function refreshToolWindows() {
    toolWindows?.refreshIntensityProfile();
    toolWindows?.refreshColourChart();
    toolWindows?.refreshReadings();
  }

  // The guide's pages open in a window of their own, the same one each time.
  function openPhysicsGuide(experiment) {
    const guide = window.open('guide/' + model.physicsGuidePage(experiment), 'fringolab-physics-guide');
    guide?.focus();
  }

  // ---- Clipboard, dialogs, files ----

  // The page's own address with the experiment's fragment: opened, it shows
  // that experiment.
  function copyLink(fragment) {
    const link = location.href.split('#')[0] + fragment;
    const copied = navigator.clipboard?.writeText
      ? navigator.clipboard.writeText(link)
      : Promise.reject(new Error(windowTexts.page.noClipboard));
    copied.catch((error) => showMessage(document.title, [windowTexts.page.cannotCopyLink + error.message]));
  }

  function pictureCanvas(picture) {
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    canvas.getContext('2d').putImageData(imageOf(picture), 0, 0);
    return canvas;
  }

  function copyToClipboard(picture) {
    const canvas = pictureCanvas(picture);
    const png = new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    const copied = navigator.clipboard && window.ClipboardItem
      ? navigator.clipboard.write([new ClipboardItem({ 'image/png': png })])
      : Promise.reject(new Error(windowTexts.page.noPictureClipboard));
    copied.catch((error) => showMessage(document.title, [windowTexts.page.cannotCopyPicture + error.message]));
  }

  const messageQueue = [];
  function showMessage(title, paragraphs, heading) {
    messageQueue.push({ title, paragraphs, heading });
    const dialog = document.getElementById('message');
    if (!dialog.open) showNextMessage();
  }

  function showNextMessage() {
    const next = messageQueue.shift();
    if (!next) return;
    const dialog = document.getElementById('message');
    document.getElementById('message-title').textContent = next.heading || next.title;
    const text = document.getElementById('message-text');
    text.textContent = '';
    for (const paragraph of next.paragraphs) {
      const p = document.createElement('p');
      p.textContent = paragraph;
      p.style.whiteSpace = 'pre-line';
      text.appendChild(p);
    }
    dialog.setAttribute('aria-label', next.title);
    dialog.showModal();
  }
  document.getElementById('message').addEventListener('close', showNextMessage);

  // The model asked for a file while handling a click: ask the user in the
  // browser's own dialog, then play the click again with the answer. A file
  // name from the browser never holds a slash; one that did would still stay
  // inside the files folder.
  const inFilesFolder = (name) => filesFolder + '/' + name.replaceAll('/', '_');

  async function askSaveFile(clicked, dialog) {
    let fileType = 0;
    if (dialog.fileTypes.length > 1) {
      fileType = await askFileType(dialog);
      if (fileType === null) return; // cancelled
    }
    let handle = null;
    let fileName = dialog.suggestedName || 'experiment.txt';
    if (window.showSaveFilePicker) {
      try {
        handle = await window.showSaveFilePicker({ suggestedName: fileName });
      } catch (error) {
        if (error.name === 'AbortError') return; // cancelled
        throw error;
      }
      fileName = handle.name.replaceAll('/', '_');
    }
    const path = inFilesFolder(fileName);
    model.answerDialog(fileName, fileType);
    act(clicked, () => model.click(clicked));
    if (!core.FS.analyzePath(path).exists) return;
    let bytes = core.FS.readFile(path);
    core.FS.unlink(path);
    // A dialog with file types saves a picture.
    if (dialog.fileTypes.length) bytes = await compressedPng(bytes);
    try {
      if (handle) {
        const writable = await handle.createWritable();
        await writable.write(bytes);
        await writable.close();
      } else {
        download(bytes, fileName);
      }
    } catch (error) {
      showMessage(document.title, [model.cannotWriteMessage(fileName, error.message)]);
    }
  }

  // The module writes its pictures uncompressed; the browser's own PNG
  // encoder makes them a fraction of the size, with the same pixels.
  async function compressedPng(bytes) {
    try {
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      canvas.getContext('2d').drawImage(image, 0, 0);
      const png = await new Promise((done) => canvas.toBlob(done, 'image/png'));
      return png ? new Uint8Array(await png.arrayBuffer()) : bytes;
    } catch {
      return bytes; // as the module wrote it
    }
  }

  // One of a list, in a dialog of the page's own: the index chosen, or null
  // when cancelled.
  function askChoice({ title, prompt, choices, chosen = 0, confirm }) {
    const element = document.getElementById('choice');
    document.getElementById('choice-title').textContent = title;
    document.getElementById('choice-prompt').textContent = prompt;
    document.getElementById('choice-confirm').textContent = confirm;
    const list = document.getElementById('choice-list');
    list.replaceChildren(...choices.map((choice, index) => new Option(choice, index)));
    list.selectedIndex = chosen;
    element.returnValue = '';
    element.showModal();
    return new Promise((answered) => element.addEventListener(
      'close', () => answered(element.returnValue === 'chosen' ? list.selectedIndex : null), { once: true }));
  }

  // The browser's save dialog cannot offer the model's file types (the
  // picture's sizes), so the page asks for the type first.
  function askFileType(dialog) {
    return askChoice({ title: dialog.title, prompt: windowTexts.page.fileType, choices: dialog.fileTypes,
                       confirm: windowTexts.page.save });
  }

  function askOpenFile(clicked) {
    const input = document.createElement('input');
    input.type = 'file';
    input.addEventListener('change', async () => {
      const file = input.files[0];
      if (!file || !model) return;
      const fileName = file.name.replaceAll('/', '_');
      const path = inFilesFolder(fileName);
      core.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      model.answerDialog(fileName, 0);
      act(clicked, () => model.click(clicked));
      core.FS.unlink(path);
    });
    input.click();
  }

  // The page cannot write files: a file it saves is a download.
  function download(bytes, fileName, type = 'application/octet-stream') {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // Closing the window: the animation stops, the model goes, and the page
  // says so and offers a fresh start.
  function end() {
    closeMenu();
    for (const [name, id] of timers) {
      if (id !== null) clearInterval(id);
      timers.set(name, null);
    }
    model.delete();
    model = null;
    document.getElementById('window').hidden = true;
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  }
  document.getElementById('restart').addEventListener('click', () => location.reload());

  // The program's scale rule, from a tiny module of its own that the build
  // wrote into the page, ready before anything is shown.
  const scaleRule = new WebAssembly.Instance(new WebAssembly.Module(
    Uint8Array.from(atob(document.getElementById('window-scale-module').textContent), (c) => c.charCodeAt(0)))).exports;

  // ---- Zoom and presentation ----

  // The window grows in whole steps as far as it fits the browser's window,
  // or to the factor the user zoomed to; the browser itself takes the
  // desktop's scale. Where even its own size is too wide, as on a phone held
  // upright, it shrinks to fit across until the user zooms.
  let chosenZoom = 0; // 0 until the user zooms
  const windowSize = () => {
    const windowElement = document.getElementById('window');
    return [windowElement.offsetWidth, windowElement.offsetHeight];
  };
  const availableSize = () => [document.documentElement.clientWidth, window.innerHeight];

  function fitWindow() {
    const windowElement = document.getElementById('window');
    const stage = document.getElementById('stage');
    const [width, height] = windowSize();
    // Twice at most: the page's scroll bar may come or go with the new size.
    for (let pass = 0; pass < 2; ++pass) {
      const available = availableSize();
      scale = scaleRule.pageScale(width, height, ...available, chosenZoom);
      windowElement.style.transform = scale !== 1 ? `scale(${scale})` : '';
      stage.style.width = width * scale + 'px';
      stage.style.height = height * scale + 'px';
      if (availableSize()[0] === available[0]) break;
    }
  }
  window.addEventListener('resize', fitWindow);

  // The whole factor the window is shown at; 0 below its own size.
  const zoomFactor = () => (scale >= 1 ? scale : 0);
  const largestZoomFactor = () => scaleRule.largestFittingScale(...windowSize(), 0, 0, ...availableSize());

  // The page's own commands, by their names to the outside.
  const zoomCommands = ['ZoomIn', 'ZoomOut', 'ActualSize'];
  const presentPicture = 'PresentPicture';
  const presentClicked = 'PresentClicked';
  const viewMenuCommands = [...zoomCommands, 'separator', presentPicture];
  const viewCommand = (name) => windowTexts.view.commands.find((command) => command.name === name);
  const canChoose = (name) => core.canChooseViewCommand(name, zoomFactor(), largestZoomFactor());

  function runViewCommand(name) {
    if (!model || !canChoose(name)) return;
    if (name === presentPicture) {
      if (presented) leavePresentation();
      else present(model.pictureToPresent(lastPointer?.name ?? ''));
    } else if (name === presentClicked) {
      present(menuPicture);
    } else {
      chosenZoom = core.factorAfterViewCommand(name, zoomFactor(), largestZoomFactor());
      fitWindow();
    }
  }

  // One picture alone on the whole screen, enlarged by the program's rule
  // (whole screen pixels per picture pixel, or fitted where a whole factor
  // would leave much of the screen empty), with sharp pixels; it follows the
  // controls, which the keys still work behind it. A click, Escape or the
  // key that showed it leaves.
  let presented = null;
  function present(name) {
    presented = name;
    const overlay = document.getElementById('presentation');
    overlay.hidden = false;
    overlay.setAttribute('aria-label', lastState[name].accessibleName);
    refreshPresentation();
    overlay.requestFullscreen?.().then(refreshPresentation).catch(() => {}); // refused: it covers the page
  }

  function refreshPresentation() {
    if (!presented) return;
    const source = elementOf.get(presented);
    const canvas = document.getElementById('presented');
    if (canvas.width !== source.width) canvas.width = source.width;
    if (canvas.height !== source.height) canvas.height = source.height;
    canvas.getContext('2d').drawImage(source, 0, 0);
    // In the screen's own pixels, and in the middle on whole ones.
    const overlay = document.getElementById('presentation');
    const ratio = window.devicePixelRatio;
    const screen = [Math.floor(overlay.clientWidth * ratio), Math.floor(overlay.clientHeight * ratio)];
    const scale = scaleRule.presentationScale(canvas.width, canvas.height, ...screen);
    const width = Math.round(canvas.width * scale);
    const height = Math.round(canvas.height * scale);
    Object.assign(canvas.style, {
      width: width / ratio + 'px',
      height: height / ratio + 'px',
      left: Math.floor((screen[0] - width) / 2) / ratio + 'px',
      top: Math.floor((screen[1] - height) / 2) / ratio + 'px',
    });
  }

  function leavePresentation() {
    if (!presented) return;
    presented = null;
    document.getElementById('presentation').hidden = true;
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  }
  document.getElementById('presentation').addEventListener('click', leavePresentation);
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement) leavePresentation();
    else refreshPresentation();
  });
  window.addEventListener('resize', refreshPresentation);

  // ---- Keys of menu entries and of the page's commands ----

  // "Ctrl++" is Ctrl with the plus key; Shift counts only where it does not
  // make the character itself.
  function parseShortcut(text) {
    const shortcut = { ctrl: false, shift: false, alt: false };
    let rest = text;
    for (let match; (match = /^(Ctrl|Shift|Alt)\+(.+)$/.exec(rest)); rest = match[2]) shortcut[match[1].toLowerCase()] = true;
    shortcut.key = rest.toLowerCase();
    return shortcut;
  }

  function pressed(shortcut, event) {
    if ((event.ctrlKey || event.metaKey) !== shortcut.ctrl || event.altKey !== shortcut.alt) return false;
    if (/^[a-z0-9]|^f\d/.test(shortcut.key) && event.shiftKey !== shortcut.shift) return false;
    return event.key.toLowerCase() === shortcut.key;
  }

  // Each key with what it does: the page's commands, then the model's menu
  // entries, which a text box keeps for itself (Ctrl+C copies its text).
  const keyBindings = [];
  function bindKeys() {
    const view = windowTexts.view;
    for (const command of view.commands) {
      if (command.shortcut && command.name !== presentClicked)
        keyBindings.push({ shortcut: parseShortcut(command.shortcut), run: () => runViewCommand(command.name) });
    }
    keyBindings.push({ shortcut: parseShortcut(view.zoomInSecondShortcut), run: () => runViewCommand('ZoomIn') });
    for (const item of controls.filter((control) => control.kind === 'menuitem' && control.shortcut)) {
      keyBindings.push({
        shortcut: parseShortcut(item.shortcut),
        inText: false,
        run: () => {
          const state = lastState[item.name];
          if (state.visible && state.enabled) act(item.name, () => model.click(item.name));
        },
      });
    }
  }

  document.addEventListener('keydown', (event) => {
    if (!model) return;
    if (presented && event.key === 'Escape') {
      event.preventDefault();
      leavePresentation();
      return;
    }
    const binding = keyBindings.find(({ shortcut }) => pressed(shortcut, event));
    if (!binding || (binding.inText === false && event.target.matches('textarea, input[type="number"]'))) return;
    event.preventDefault();
    binding.run();
  });

  let appearance = null;
  let windowTexts = null;

  // What the build wrote into the page with the program's own code: the
  // window as the model describes it after start-up, and the pictures that
  // show then, as the model draws them.
  const written = (id) => JSON.parse(document.getElementById(id).textContent);

  // The start-up pictures in their canvases. Each comes as rows of runs of
  // equal pixels [count, pixel, count, pixel, ...], or 0 for a row the same
  // as the one above; a pixel is red, green, blue and alpha from the lowest
  // byte up, as the page's little-endian memory holds a canvas's pixels.
  function paintStartPictures() {
    for (const [name, { width, height, rows }] of Object.entries(written('start-pictures'))) {
      const pixels = new Uint32Array(width * height);
      rows.forEach((runs, y) => {
        let x = y * width;
        if (runs === 0) {
          pixels.copyWithin(x, x - width, x);
          return;
        }
        for (let i = 0; i < runs.length; i += 2) {
          pixels.fill(runs[i + 1], x, x + runs[i]);
          x += runs[i];
        }
      });
      paintPicture(elementOf.get(name), { width, height, pixels: new Uint8Array(pixels.buffer) });
      startPictures.set(name, pixels);
    }
  }

  // Resolves after the next frame is on screen, which the browser paints after
  // its animation callbacks, and marks when.
  function nextFrame(mark) {
    return new Promise((painted) => requestAnimationFrame(() => setTimeout(() => {
      performance.mark(mark);
      painted();
    })));
  }

  // The window is built, laid out and shown with the start-up pictures from
  // what the build wrote, while the module loads; it takes input once the
  // model runs, which draws the pictures itself and has the last word on
  // every control. The stages of start-up are marked for the benchmark.
  // The language the page is asked for (?lang=de), the one last chosen in
  // it, then the browser's; the model takes the first it speaks.
  const languageKey = 'fringolab-language';
  function preferredLanguages() {
    let stored = null;
    try {
      stored = localStorage.getItem(languageKey);
    } catch {
      // Nothing kept.
    }
    return [new URLSearchParams(location.search).get('lang'), stored, ...navigator.languages].filter(Boolean);
  }

  // The page's own buttons and messages, in the model's words.
  function setPageTexts() {
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = windowTexts.page[element.dataset.text];
  }

  // The page's own texts, the About box's and the other windows' in the
  // model's language.
  function speakModelsLanguage() {
    windowTexts = JSON.parse(model.texts());
    appearance = JSON.parse(model.appearance());
    document.documentElement.lang = model.languageCode();
    setPageTexts();
    toolWindows?.localise();
  }

  // The language the window shows before the module comes: the first one
  // asked for that the build wrote texts for. The model, once it runs,
  // chooses again and has the last word.
  function startLanguage(shipped) {
    for (const code of preferredLanguages()) {
      const primary = code.toLowerCase().split(/[-_]/)[0];
      if (primary === 'en' || primary in shipped) return primary;
    }
    return 'en';
  }

  // The start-up state with the texts of the language shown first.
  function inLanguage(state, captions = {}) {
    const shown = { ...state };
    for (const [name, texts] of Object.entries(captions)) shown[name] = { ...shown[name], ...texts };
    return shown;
  }

  async function start() {
    const description = written('window-description');
    const firstLanguage = startLanguage(description.startTexts);
    const shownFirst = description.startTexts[firstLanguage];
    appearance = description.appearance;
    windowTexts = { ...description.texts, page: shownFirst?.page ?? description.texts.page };
    document.documentElement.lang = firstLanguage;
    setPageTexts();
    controls = description.controls;
    build(appearance);
    bindKeys();
    refresh(inLanguage(description.state, shownFirst?.captions));
    paintStartPictures();
    const windowElement = document.getElementById('window');
    windowElement.classList.add('starting');
    // The browser's own shortcuts still work.
    const holdKeys = (event) => {
      if (event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      event.stopImmediatePropagation();
    };
    window.addEventListener('keydown', holdKeys, true);
    windowElement.hidden = false;
    fitWindow();
    performance.mark('fringolab-first-pictures');
    window.fringolab.shown = nextFrame('fringolab-first-frame');
    // The model's first work waits for the frame that shows the window.
    [core] = await Promise.all([loadCore(), window.fringolab.shown]);
    performance.mark('fringolab-module');
    checkRequestHandlers(core.WebWindow.requestKinds());
    model = new core.WebWindow();
    model.setLanguage(preferredLanguages().join(','));
    speakModelsLanguage();
    model.start();
    // An address that ends in an experiment's fragment opens it.
    if (location.hash.length > 1) model.openLink(location.hash);
    window.addEventListener('hashchange', () => {
      if (location.hash.length > 1) act('form', () => model.openLink(location.hash));
    });
    performance.mark('fringolab-model-started');
    afterEvent();
    window.removeEventListener('keydown', holdKeys, true);
    windowElement.classList.remove('starting');
    window.fringolab.live = nextFrame('fringolab-live-frame');
    window.fringolab.ready = true;
    // Served, the page can be installed and opened offline; browsers refuse
    // both to a page opened from a folder.
    if (location.protocol === 'http:' || location.protocol === 'https:') {
      const manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'manifest.webmanifest';
      document.head.append(manifest);
      window.fringolab.offline = navigator.serviceWorker?.register('service-worker.js');
    }
  }

  // For tests, benchmarks and the console.
  window.fringolab = {
    ready: false,
    state: () => lastState,
    model: () => model,
    carriesOut: () => Object.keys(requestHandlers),
    requestKinds: () => core.WebWindow.requestKinds(),
  };
  start().catch((error) => {
    document.body.textContent = (windowTexts?.page.cannotStart ?? '') + error.message;
  });
})();
