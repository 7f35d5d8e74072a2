// The field fitted to a screen too small for it: scaled down whole, at 3:2, while the game keeps
// its 600 × 400 pixels; and the place of the touch controls, under the field or over its corners.
(() => {
  const root = document.documentElement;
  const canvas = document.getElementById('qtcanvas');
  const margin = 32;  // above the field, where the screen has the room
  const controlsHeight = 160;  // the touch controls under the field

  // Qt takes the canvas's box on the screen for its screen: scaled down, that would be smaller
  // than the game's window, so Qt is given the box before the scale.
  const boxOnScreen = canvas.getBoundingClientRect.bind(canvas);
  canvas.getBoundingClientRect = () => {
    const box = boxOnScreen();
    return new DOMRect(box.x, box.y, canvas.offsetWidth, canvas.offsetHeight);
  };

  function fit() {
    const width = root.clientWidth;
    const height = root.clientHeight;
    const roomy = width >= 600 && height >= 400 + margin;
    const scale = roomy ? 1 : Math.min(1, width / 600, height / 400);
    root.classList.toggle('fitted', !roomy);
    root.style.setProperty('--field-scale', scale);
    const below = height - 400 * scale - (roomy ? margin : 0);
    root.classList.toggle('controls-over', below < controlsHeight);
  }
  fit();
  addEventListener('resize', fit);
})();
