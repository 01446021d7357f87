// A phone's keyboard shrinks the visual viewport, not the page: while the hidden typing field has
// the focus, the game hears where the part of the canvas that is seen ends, and raises what must
// stay in view (the name field and Start) above the keyboard.
export function followKeyboard(canvas, typing, game) {
  const vv = window.visualViewport;
  if (!vv) return;
  let told = null;
  const tell = () => {
    let bottom = -1;
    if (document.activeElement === typing) {
      const r = canvas.getBoundingClientRect();
      const seen = vv.offsetTop + vv.height - r.top;
      if (seen < r.height - 1) bottom = Math.max(0, seen);
    }
    if (bottom !== told) game.visibleBottom((told = bottom));
  };
  vv.addEventListener("resize", tell);
  vv.addEventListener("scroll", tell);
  typing.addEventListener("focus", tell);
  typing.addEventListener("blur", tell);
}
