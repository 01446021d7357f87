// The page's pointers, wheel and keys into the game, in CSS pixels of the canvas. Touch, pen and
// mouse all come as pointer events; the phone keyboard types into a hidden field that follows
// the game's focused text field.
const DOWN = 0, MOVE = 1, UP = 2, CANCEL = 3;
const BACKSPACE = 1, ENTER = 2, ESCAPE = 3;
// The other keys the game answers (exports.cpp, empire_key); a letter or digit of its own goes as
// its character code.
const KEYS = {
  Tab: 4, " ": 6, ArrowUp: 7, ArrowDown: 8, ArrowLeft: 9, ArrowRight: 10, PageUp: 11, PageDown: 12,
  "+": 13, "=": 13, "-": 14, "−": 14,
};
const SHIFT_TAB = 5;
const OWN = new Set(["h", "1", "2", "3", "4", "5"]);

export function attachInput(canvas, typing, game) {
  const at = (e) => {
    const r = canvas.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top];
  };
  const idOf = (e) => (e.pointerType === "mouse" ? -1 : e.pointerId);
  const down = new Set();

  canvas.addEventListener("pointerdown", (e) => {
    if (e.pointerType === "mouse" && e.button !== 0) return;
    e.preventDefault();
    canvas.setPointerCapture?.(e.pointerId);
    down.add(e.pointerId);
    game.pointer(DOWN, idOf(e), ...at(e));
  });
  canvas.addEventListener("pointermove", (e) => {
    if (!down.has(e.pointerId)) return;
    // Every finger's move since the last event, so that a pinch follows both fingers closely.
    const moves = e.getCoalescedEvents?.() ?? [];
    for (const m of moves.length ? moves : [e]) game.pointer(MOVE, idOf(e), ...at(m));
  });
  const lift = (kind) => (e) => {
    if (!down.delete(e.pointerId)) return;
    game.pointer(kind, idOf(e), ...at(e));
    // A tap on a text field raises the keyboard now, while the touch still counts as the
    // player's own gesture; the next frame puts the hidden field over the game's.
    if (kind === UP && game.fieldAt(...at(e))) typing.focus({ preventScroll: true });
  };
  canvas.addEventListener("pointerup", lift(UP));
  canvas.addEventListener("pointercancel", lift(CANCEL));
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  canvas.addEventListener("wheel", (e) => {
    e.preventDefault();
    // A notch up zooms in, as on the desktop; pixel-precise wheels and touchpads in fractions.
    const steps = e.deltaMode === 0 ? -e.deltaY / 100 : -e.deltaY;
    if (steps !== 0) game.wheel(steps, ...at(e));
  }, { passive: false });

  typing.addEventListener("beforeinput", (e) => {
    e.preventDefault();
    if (e.inputType === "insertText" || e.inputType === "insertReplacementText" || e.inputType === "insertFromPaste") {
      const t = e.data ?? e.dataTransfer?.getData("text/plain") ?? "";
      if (t) game.text(t);
    } else if (e.inputType === "deleteContentBackward") {
      game.key(BACKSPACE);
    } else if (e.inputType === "insertLineBreak") {
      game.key(ENTER);
    }
  });
  // Keyboards that compose (word suggestions, accents, Chinese, Japanese, Korean input) show
  // their text in the game's field as it is typed, and commit it here.
  typing.addEventListener("compositionstart", () => game.compose(""));
  typing.addEventListener("compositionupdate", (e) => game.compose(e.data ?? ""));
  typing.addEventListener("compositionend", (e) => {
    if (e.data) game.text(e.data);
    else game.compose("");
    typing.value = "";
  });
  addEventListener("keydown", (e) => {
    if (e.isComposing) return;
    if (e.key === "Enter") {
      e.preventDefault();
      game.key(ENTER);
    } else if (e.key === "Escape") {
      if (!e.repeat) game.key(ESCAPE);
    } else if (e.key === "Backspace" && document.activeElement !== typing) {
      game.key(BACKSPACE);
    } else if (!e.ctrlKey && !e.metaKey && !e.altKey) {
      // While the name field types, its letters and spaces are its own.
      const typingHere = document.activeElement === typing;
      const own = e.key.length === 1 && OWN.has(e.key.toLowerCase()) && !typingHere;
      const code = e.key === "Tab" && e.shiftKey ? SHIFT_TAB : KEYS[e.key];
      if (code === undefined && !own) return;
      if (typingHere && (e.key === " " || e.key === "ArrowLeft" || e.key === "ArrowRight" || e.key.length === 1)) return;
      e.preventDefault();
      if (e.repeat && (own || e.key === " ")) return;
      game.key(own ? e.key.toLowerCase().charCodeAt(0) : code);
    }
  });
}
