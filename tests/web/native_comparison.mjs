// The page against the native program: after the same user events, the
// page's pictures must be the driver's pixel for pixel, its model must hold
// the driver's state of every control, and its elements must show it.
import assert from 'node:assert/strict';
import { nativeScene } from './native_scene.mjs';
import { assertSamePicture, shownPictures } from './page_session.mjs';

// What the page's elements show, in the driver's terms: each control's
// caption, whether it is visible and enabled itself, and its value.
function shownFacts() {
  const facts = {};
  const flag = (value) => (value ? '1' : '0');
  const captionOf = (element) => element.textContent;
  for (const element of document.querySelectorAll('#client [data-control]')) {
    const name = element.dataset.control;
    const kind = [...element.classList].find((c) => c !== 'control');
    facts[name + '.visible'] = flag(element.dataset.shown !== '0');
    const input = element.input || element;
    switch (kind) {
      case 'checkbox':
      case 'radiobutton':
        facts[name + '.caption'] = captionOf(element.captionElement);
        facts[name + '.checked'] = flag(input.checked);
        break;
      case 'button':
      case 'label':
        facts[name + '.caption'] = captionOf(element);
        break;
      case 'groupbox':
        facts[name + '.caption'] = captionOf(element.captionElement);
        break;
      case 'combobox':
        facts[name + '.itemindex'] = String(element.selectedIndex);
        break;
      case 'scrollbar':
        facts[name + '.position'] = element.value;
        break;
      case 'notebook':
        facts[name + '.page'] = String([...element.tabs.children].findIndex((tab) => tab.getAttribute('aria-selected') === 'true'));
        break;
    }
  }
  return facts;
}

// The state of the page's model, as it hands each control's state to the
// page, in the driver's terms.
function modelFacts() {
  const { controls } = JSON.parse(document.getElementById('window-description').textContent);
  const state = window.fringolab.state();
  const flag = (value) => (value ? '1' : '0');
  const captioned = ['groupbox', 'panel', 'label', 'button', 'speedbutton', 'checkbox', 'radiobutton', 'menuitem'];
  const facts = {};
  for (const control of controls) {
    const own = state[control.name];
    const key = (property) => control.name + '.' + property;
    facts[key('tag')] = String(own.tag);
    if (captioned.includes(control.kind)) facts[key('caption')] = own.caption;
    if (control.hasPlace || control.kind === 'menuitem') facts[key('visible')] = flag(own.visible);
    if (control.hasPlace || control.kind === 'menuitem' || control.kind === 'timer') facts[key('enabled')] = flag(own.enabled);
    if (control.kind === 'timer') facts[key('interval')] = String(control.interval);
    if ('checked' in own) facts[key('checked')] = flag(own.checked);
    if ('itemIndex' in own) facts[key('itemindex')] = String(own.itemIndex);
    if ('position' in own) facts[key('position')] = String(own.position);
    if ('pageIndex' in own) facts[key('page')] = String(own.pageIndex);
  }
  return facts;
}

// Plays the events on the native driver (with nativeScene's options) and
// gives its output.
export async function assertSameAsNative(page, events, options) {
  const native = nativeScene(events, options);
  const pictures = await shownPictures(page);
  assert.ok(Object.keys(pictures).length >= 1, 'no picture shows');
  // Soapim lies under soapbdim and is never drawn on; the driver leaves it out.
  for (const [name, picture] of Object.entries(pictures))
    if (native.pictures[name]) assertSamePicture(name, picture, native.pictures[name]);

  // The page's model holds the driver's state of every control...
  const controlFacts = Object.fromEntries(Object.entries(native.state).filter(([key]) => key.includes('.') &&
                                                                         !key.startsWith('renders.')));
  assert.deepEqual(await page.evaluate(modelFacts), controlFacts);
  // ...and its elements show it, captions with their marked letters underlined.
  const plain = (caption) => caption.replace(/&(.)/g, '$1');
  for (const [key, shown] of Object.entries(await page.evaluate(shownFacts))) {
    const expectedShown = key.endsWith('.caption') ? plain(native.state[key]) : native.state[key];
    assert.equal(shown, expectedShown, key);
  }
  assert.deepEqual(page.errors, []);
  return native;
}
