// The touch controls: a pad that walks as W, A, S and D do, buttons that reload as Space held,
// pause as P and open the help as F1, and a finger on the field that aims and fires as the mouse
// does. They show where touch is used, and all of it reaches the game as its own keys and mouse.

// program(): the game's module, which takes the page's input once it has started.
function offerTouch(program) {
  const root = document.documentElement;
  const field = document.getElementById('field');
  const pad = document.getElementById('pad');
  const knob = document.getElementById('knob');

  function press(code, pressed) {
    const module = program();
    if (module && module.pageKey) module.pageKey(code, pressed);
  }
  function tap(code) {
    press(code, true);
    press(code, false);
  }
  // The finger's place on the field in the game's pixels, however the page scales the field.
  function point(kind, touch) {
    const module = program();
    if (!module || !module.pagePointer) return;
    const box = field.getBoundingClientRect();
    const inside = (value, size) => Math.min(Math.max(value, 0), size - 1);
    module.pagePointer(kind, inside((touch.clientX - box.left) * 600 / box.width, 600),
                       inside((touch.clientY - box.top) * 400 / box.height, 400));
  }

  // Shown on a device whose pointer is a finger, and after any touch; a key or the mouse hides
  // them again.
  const finger = matchMedia('(pointer: coarse)');
  const show = shown => root.classList.toggle('touch', shown);
  show(finger.matches);
  finger.addEventListener('change', () => show(finger.matches));
  addEventListener('touchstart', () => show(true), {capture: true, passive: true});
  addEventListener('keydown', () => show(false), true);
  addEventListener('pointermove', event => { if (event.pointerType === 'mouse') show(false); }, true);

  // One finger at a time on each control: the one that went down there moves and lifts. The
  // browser neither scrolls nor zooms for it, and Qt never sees the touch itself.
  function follow(element, down, moved, lifted) {
    let held = null;
    const each = handle => event => {
      event.preventDefault();
      event.stopPropagation();
      for (const touch of event.changedTouches) handle(touch);
    };
    const options = {capture: true, passive: false};
    element.addEventListener('touchstart', each(touch => {
      if (held !== null) return;
      held = touch.identifier;
      down(touch);
    }), options);
    element.addEventListener('touchmove', each(touch => {
      if (touch.identifier === held) moved(touch);
    }), options);
    for (const type of ['touchend', 'touchcancel']) {
      element.addEventListener(type, each(touch => {
        if (touch.identifier !== held) return;
        held = null;
        lifted(touch);
      }), options);
    }
  }

  follow(field, touch => { point('move', touch); point('press', touch); },
         touch => point('move', touch), touch => point('release', touch));

  // The pad: the direction from its middle to the finger, to the nearest eighth, walks as the
  // keys that give it; near the middle the player stands.
  const directions = [['KeyD'], ['KeyW', 'KeyD'], ['KeyW'], ['KeyW', 'KeyA'], ['KeyA'],
                      ['KeyS', 'KeyA'], ['KeyS'], ['KeyS', 'KeyD']];
  let walking = [];
  function walk(keys) {
    for (const key of walking) if (!keys.includes(key)) press(key, false);
    for (const key of keys) if (!walking.includes(key)) press(key, true);
    walking = keys;
  }
  function walkTowards(touch) {
    const box = pad.getBoundingClientRect();
    const radius = box.width / 2;
    const dx = touch.clientX - box.left - radius;
    const dy = touch.clientY - box.top - radius;
    const distance = Math.hypot(dx, dy);
    const reach = Math.min(distance, radius - knob.offsetWidth / 2) / (distance || 1);
    knob.style.transform = `translate(${dx * reach}px, ${dy * reach}px)`;
    walk(distance < radius * 0.2 ? []
      : directions[(Math.round(Math.atan2(-dy, dx) / (Math.PI / 4)) + 8) % 8]);
  }
  follow(pad, walkTowards, walkTowards, () => {
    knob.style.transform = '';
    walk([]);
  });

  const nothing = () => {};
  follow(document.getElementById('reload'), () => press('Space', true), nothing,
         () => press('Space', false));
  follow(document.getElementById('pause'), () => tap('KeyP'), nothing, nothing);
  follow(document.getElementById('help'), () => tap('F1'), nothing, nothing);
}
