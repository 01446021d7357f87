// The scene mirrored beside the canvas for a screen reader: each control the game shows is an
// element of its role (a button, a slider, a dialog for a panel, a list for the leaderboard and
// the inventory) named by its own text and laid over its box, so that touch exploration finds it
// where it is drawn. The elements are unseen (opacity 0) but in the accessibility tree, and let
// the pointer through to the canvas; a press on one (a screen reader's click) presses the game's.
// A polite live region says what the game shows for a moment. The module describes the scene
// only when it changed (exports.cpp, empire_mirror): a still game costs one call a frame.
const SAID_KEPT = 6;
// What holds other parts of the mirror.
const CONTAINERS = new Set(["dialog", "list", "listitem"]);

export function attachMirror(canvas, typing, { describe, press, setValue }) {
  canvas.setAttribute("aria-hidden", "true");
  const root = document.createElement("main");
  root.id = "mirror";
  root.setAttribute("aria-label", "Empire");
  Object.assign(root.style, { position: "fixed", left: "0", top: "0", width: "0", height: "0", pointerEvents: "none" });
  const said = document.createElement("div");
  said.id = "said";
  said.setAttribute("aria-live", "polite");
  // Seen by no one, heard by a screen reader: the usual clip of a one-pixel box.
  Object.assign(said.style, { position: "absolute", width: "1px", height: "1px", overflow: "hidden",
    clip: "rect(0 0 0 0)", clipPath: "inset(50%)", whiteSpace: "nowrap" });
  const controls = document.createElement("div");
  root.append(controls, said);
  canvas.after(root);
  // Inside the page's one landmark, as all its content; fixed, so it stays where it is put.
  root.append(typing);

  let version = 0;
  let focusPath = null;
  const elements = new Map();  // role and path -> element

  function make(item) {
    let el;
    if (item.role === "button") {
      el = document.createElement("button");
      el.type = "button";
      el.addEventListener("click", () => press(el.dataset.path));
    } else if (item.role === "slider") {
      el = document.createElement("input");
      el.type = "range";
      el.addEventListener("input", () => setValue(el.dataset.path, Number(el.value)));
    } else if (item.role === "textbox") {
      el = document.createElement("div");
      el.setAttribute("role", "textbox");
      el.tabIndex = -1;
      // Pressed, it takes the typing: the hidden field at once, while this counts as the
      // player's gesture (a phone raises its keyboard only then).
      el.addEventListener("click", () => {
        press(el.dataset.path);
        typing.removeAttribute("aria-hidden");
        typing.removeAttribute("tabindex");
        typing.focus({ preventScroll: true });
      });
    } else if (item.role === "list") {
      el = document.createElement("ul");
      Object.assign(el.style, { listStyle: "none", margin: "0", padding: "0" });
    } else if (item.role === "listitem") {
      el = document.createElement("li");
    } else if (item.role === "line") {
      el = document.createElement("p");
    } else if (item.role === "dialog") {
      el = document.createElement("div");
      el.setAttribute("role", "dialog");
    } else {
      // A text that scrolls, read whole here; pressed, the game's scrolls to its end as read.
      el = document.createElement("div");
      el.setAttribute("role", "group");
      el.tabIndex = -1;  // the keyboard's focus on it is followed there
      el.addEventListener("click", () => press(el.dataset.path));
    }
    el.dataset.path = item.id;
    el.dataset.role = item.role;
    Object.assign(el.style, { margin: "0", padding: "0", border: "0", opacity: "0", overflow: "hidden" });
    return el;
  }

  function fill(el, item, origin) {
    const { role } = item;
    if (role === "dialog" || role === "list" || role === "group" || role === "slider" || role === "textbox" || role === "text") {
      if (el.getAttribute("aria-label") !== item.name) el.setAttribute("aria-label", item.name);
    }
    if ((role === "button" || role === "line") && el.textContent !== item.name) el.textContent = item.name;
    if (role === "button" && el.hasAttribute("aria-disabled") !== Boolean(item.disabled)) {
      // Still found and read, so it is known to be there: only not to be pressed yet.
      if (item.disabled) el.setAttribute("aria-disabled", "true");
      else el.removeAttribute("aria-disabled");
    }
    if (role === "listitem" || role === "dialog") {
      // Its own text first (a dialog's without the title that names it), then its parts.
      let own = item.role === "listitem" ? item.name : item.text;
      if (role === "dialog" && own.startsWith(item.name)) own = own.slice(item.name.length).trim();
      if (!el.firstChild?.dataset?.own) {
        const span = document.createElement("span");
        span.dataset.own = "1";
        el.prepend(span);
      }
      if (el.firstChild.textContent !== own) el.firstChild.textContent = own;
    }
    if (role === "text" && el.textContent !== item.text) el.textContent = item.text;
    if (role === "textbox" && el.textContent !== item.value) el.textContent = item.value;
    if (role === "slider") {
      for (const k of ["min", "max", "step"]) if (el[k] !== String(item[k])) el[k] = String(item[k]);
      if (Number(el.value) !== item.value) el.value = String(item.value);
    }
    // Dialogs and lists hold their parts and have no box of their own; the rest sit on theirs.
    if (role === "dialog" || role === "list") return;
    Object.assign(el.style, { position: "absolute", left: `${item.x - origin.x}px`, top: `${item.y - origin.y}px`,
      width: `${item.w}px`, height: `${item.h}px` });
  }

  function show(items) {
    const seen = new Set();
    const placed = [];  // per item: its element and where its children's boxes start
    const order = new Map([[controls, []]]);
    for (const item of items) {
      const key = `${item.role} ${item.id}`;
      // The field that holds the typing is the hidden typing field itself, laid over it.
      if (item.role === "textbox" && item.typing) {
        placed.push(null);
        continue;
      }
      let el = elements.get(key);
      if (!el) elements.set(key, (el = make(item)));
      seen.add(key);
      const parent = item.in >= 0 && placed[item.in] ? placed[item.in] : { el: controls, origin: { x: 0, y: 0 } };
      fill(el, item, parent.origin);
      const positioned = item.role !== "dialog" && item.role !== "list";
      placed.push({ el, origin: positioned ? { x: item.x, y: item.y } : parent.origin });
      if (!order.has(parent.el)) order.set(parent.el, []);
      order.get(parent.el).push(el);
      if (CONTAINERS.has(item.role) && !order.has(el)) order.set(el, []);
    }
    for (const [key, el] of elements) {
      if (!seen.has(key)) {
        el.remove();
        elements.delete(key);
      }
    }
    // Each container in the reading order, moving only what is out of place (a moved element
    // would lose a screen reader's place in it).
    for (const [parent, kids] of order) {
      const start = parent.firstChild?.dataset?.own ? 1 : 0;
      kids.forEach((el, i) => {
        const at = parent.childNodes[start + i];
        if (at !== el) parent.insertBefore(el, at ?? null);
      });
      while (parent.childNodes.length > start + kids.length) parent.lastChild.remove();
    }
  }

  function say(texts) {
    for (const t of texts) {
      const p = document.createElement("p");
      p.textContent = t;
      said.append(p);
    }
    while (said.childElementCount > SAID_KEPT) said.firstElementChild.remove();
  }

  // The keyboard's focus, followed by the page's: a screen reader says what the keys reached.
  function follow(path) {
    focusPath = path;
    if (path === null || document.activeElement === typing) return;
    const el = elements.get(`button ${path}`) ?? elements.get(`slider ${path}`) ?? elements.get(`text ${path}`);
    if (el && document.activeElement !== el) el.focus({ preventScroll: true });
  }

  let typingShown = null;
  return {
    // After each frame; `fieldFocused`: a text field of the game holds the typing.
    update(fieldFocused) {
      // The hidden typing field is in the accessibility tree only while it types.
      if (fieldFocused !== typingShown) {
        typingShown = fieldFocused;
        if (fieldFocused) {
          typing.removeAttribute("aria-hidden");
          typing.removeAttribute("tabindex");
        } else {
          typing.setAttribute("aria-hidden", "true");
          typing.tabIndex = -1;
        }
      }
      const answer = describe(version);
      if (answer === null) return;
      version = answer.version;
      const r = canvas.getBoundingClientRect();
      Object.assign(root.style, { left: `${r.left}px`, top: `${r.top}px` });
      show(answer.scene.items);
      say(answer.scene.said);
      if (answer.scene.focus !== focusPath) follow(answer.scene.focus);
    },
    said: () => [...said.children].map((p) => p.textContent),
  };
}
