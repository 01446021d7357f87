// The page's host: loads the game module, gives it the canvas, the clock, the save, the sound
// and the page's input and lifecycle, and runs its frames. window.empire is for automation.
import { wasiImports } from "./wasi.js";
import { canvasImports } from "./canvas.js";
import { attachInput } from "./input.js";
import { followKeyboard } from "./keyboard.js";
import { attachMirror } from "./mirror.js";
import { Sound } from "./sound.js";
import { legacySave, forgetLegacySave } from "./save.js";
import { openDatabase, NewerSaveError, Store } from "./store.js";
import { holdSaveLock, waitForLock, otherTabAlive, answerOtherTabs, whenLockLost } from "./tab_lock.js";
import { saveFiles } from "./save_files.js";
import { loadModule, showGame } from "./loader.js";
import { pageNotices } from "./notices.js";

const canvas = document.getElementById("game");
const typing = document.getElementById("typing");
const params = new URLSearchParams(location.search);
// ?clock=test: window.empire.wait(seconds) runs that much game time at once, the clock with it;
// window.empire.advanceClock(seconds) moves the clock alone, as time passing while the game is away.
const testClock = params.get("clock") === "test";
// ?measure=1: each frame's cost is kept for window.empire.frameCosts() (bench/web_page.mjs).
const measure = params.get("measure") === "1";
// ?store=broken: the deliberately wrong store the crash test must catch (store.js).
const storeMode = testClock ? params.get("store") ?? "" : "";
let store = null;
const costs = [];

let exports = null;
let memory = () => exports.memory;
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const sound = new Sound();
// Frames the module drew on the canvas, and parts of frames drawn only where they changed
// (window.empire.drawn()): an unchanged frame is not drawn at all.
const drawn = { frames: 0, parts: 0 };

function putText(s) {
  const bytes = typeof s === "string" ? encoder.encode(s) : s;
  const ptr = exports.empire_buffer(bytes.length);
  new Uint8Array(memory().buffer, ptr, bytes.length).set(bytes);
  return bytes.length;
}
function answer() {
  return decoder.decode(new Uint8Array(memory().buffer, exports.empire_answer(), exports.empire_answer_length()));
}

const levels = [console.info, console.warn, console.error];
const notices = pageNotices(() => exports, (ptr, len) => decoder.decode(new Uint8Array(memory().buffer, ptr, len)));
const imports = {
  wasi_snapshot_preview1: wasiImports(() => memory()),
  empire: {
    ...canvasImports(canvas, () => memory(), drawn),
    now_ms: () => Date.now(),
    utc_offset_minutes: () => -new Date().getTimezoneOffset(),
    store_write: (id, ptr, len, replace, durable) =>
      store.write(id, new Uint8Array(memory().buffer, ptr, len).slice(), replace !== 0, durable !== 0),
    store_backup: (name, nameLen, ptr, len) =>
      store.backup(decoder.decode(new Uint8Array(memory().buffer, name, nameLen)), new Uint8Array(memory().buffer, ptr, len).slice()),
    notice: (ptr, len) => showNotice(decoder.decode(new Uint8Array(memory().buffer, ptr, len))),
    download: (name, nameLen, ptr, len) =>
      saveFiles.download(decoder.decode(new Uint8Array(memory().buffer, name, nameLen)), new Uint8Array(memory().buffer, ptr, len).slice()),
    choose_file: () => saveFiles.choose(),
    log: (level, ptr, len) => (levels[level] ?? console.log)(decoder.decode(new Uint8Array(memory().buffer, ptr, len))),
    sound: (name, nameLen, ptr, count, rate) =>
      sound.define(decoder.decode(new Uint8Array(memory().buffer, name, nameLen)), new Float32Array(memory().buffer, ptr, count), rate),
    play: (name, len) => sound.play(decoder.decode(new Uint8Array(memory().buffer, name, len))),
    ...notices.imports,
  },
};

// What the page says about the save, over the game; empty takes it away.
function showNotice(text) {
  const n = document.getElementById("notice");
  n.textContent = text;
  n.hidden = text === "";
}

// What stands in the way of a game (another tab holds the save, a newer save, a failed start):
// the message over the whole page, with what the player can do about it as its button.
function refuse(text, button = null, press = null) {
  document.getElementById("failure-text").textContent = text;
  const b = document.getElementById("failure-button");
  b.hidden = button === null;
  b.textContent = button ?? "";
  b.onclick = press;
  document.getElementById("failure").hidden = false;
  showGame();
  if (button !== null) b.focus();
  window.empire.refused = text;
}
function unrefuse() {
  document.getElementById("failure").hidden = true;
  delete window.empire.refused;
}

// The canvas covers the page in CSS pixels and holds device pixels, so the game is crisp.
let fitted = "";
function fit() {
  const dpr = window.devicePixelRatio || 1;
  const w = Math.max(1, canvas.clientWidth), h = Math.max(1, canvas.clientHeight);
  const pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
  if (canvas.width !== pw || canvas.height !== ph) {
    canvas.width = pw;
    canvas.height = ph;
  }
  fitted = `${w} ${h} ${pw} ${ph}`;
  return [w, h, pw, ph];
}

// Input runs the next frame at once, however long the still game meant to wait.
const wake = () => ((next = 0), awaken());
// One key press a frame: each key acts on what the key before it did (a panel it opened, the focus
// that followed at that frame's end), as when keys come slower than frames. Input after a second
// key within a frame waits, in its order, for the frames after.
let keyed = false;
const held = [];
function feed(send, isKey) {
  if (held.length > 0 || (isKey && keyed)) {
    held.push([send, isKey]);
  } else {
    if (isKey) keyed = true;
    send();
  }
  wake();
}
// After a frame: what waited goes in, up to the next frame's key.
function feedHeld() {
  keyed = false;
  while (held.length > 0 && !(held[0][1] && keyed)) {
    const [send, isKey] = held.shift();
    if (isKey) keyed = true;
    send();
  }
}
const game = {
  pointer: (kind, id, x, y) => feed(() => exports.empire_pointer(kind, id, x, y), false),
  wheel: (steps, x, y) => feed(() => exports.empire_wheel(steps, x, y), false),
  key: (k) => feed(() => exports.empire_key(k), true),
  text: (t) => feed(() => exports.empire_text(putText(t)), false),
  compose: (t) => feed(() => exports.empire_composition(putText(t)), false),
  visibleBottom: (y) => (exports.empire_visible_bottom(y), wake()),
  fieldAt: (x, y) => exports.empire_field_at(x, y) !== 0,
  // The hidden field has the focus exactly while a text field in the game has it (true then).
  syncTyping() {
    if (exports.empire_text_field()) {
      const [x, y, w, h] = answer().split(" ").map(Number);
      const r = canvas.getBoundingClientRect();
      Object.assign(typing.style, { left: `${r.left + x}px`, top: `${r.top + y}px`, width: `${w}px`, height: `${h}px` });
      if (document.activeElement !== typing) typing.focus({ preventScroll: true });
      return true;
    }
    if (document.activeElement === typing) typing.blur();
    return false;
  },
};

// The scene for a screen reader (mirror.js), once the game runs.
let mirror = null;
let hidden = document.hidden;
let last = 0, next = 0, frames = 0, quitted = false;
// What runs the next frame: an animation frame asked for ("frame"), the timeout of a game asleep
// until its next change, or nothing (hidden, quit).
let pending = null, beats = 0;
function awaken() {
  if (pending === "frame" || hidden || quitted || !exports) return;
  if (pending !== null) clearTimeout(pending);
  pending = "frame";
  beats++;
  requestAnimationFrame(loop);
}
// Resolved with the page's time (ms since navigation) when the first frame was drawn.
let firstFrame;
const ready = new Promise((resolve) => (firstFrame = resolve));
window.empire = { ready };

function loop(now) {
  pending = null;
  if (hidden || quitted) return;
  // rAF runs at the display's rate; the game keeps to its own, never faster.
  if (frames > 0 && now < next - 1) return awaken();
  // A stall is not one giant step; a still game's sleep of a second is stepped whole.
  const dt = frames === 0 ? 0 : Math.min(Math.max((now - last) / 1000, 0), 2);
  last = now;
  // A canvas given a new size lost its pixels; the module is told before it draws.
  const was = fitted, size = fit();
  if (fitted !== was) exports.empire_resize(...size);
  const start = performance.now();
  exports.empire_frame(dt);
  feedHeld();
  mirror?.update(game.syncTyping());
  if (measure) {
    const called = performance.now();
    // Reading a pixel back makes the browser finish drawing the frame now, so it is counted.
    canvas.getContext("2d").getImageData(0, 0, 1, 1);
    costs.push([called - start, performance.now() - start]);
  }
  if (frames++ === 0) {
    performance.measure("first frame", { start });
    window.empire.started = true;
    firstFrame(performance.now());
  }
  // While anything moves, frames on the display's beat at the game's rate (behind by more than
  // a frame, the beat starts again instead of racing to catch up); else no animation frames at
  // all until the next change due, or input.
  const wait = 1000 * exports.empire_frame_period();
  if (exports.empire_frame_beat() || held.length > 0 || keyed) {
    next = now - next > wait ? now + wait : next + wait;
    awaken();
  } else {
    next = now + wait;
    pending = setTimeout(() => {
      pending = null;
      loop(performance.now());
    }, wait);
  }
}

function lifecycle() {
  addEventListener("resize", () => exports.empire_resize(...fit()));
  // A canvas whose pixels the browser let go comes back blank: the next frame is drawn whole.
  canvas.addEventListener("contextrestored", () => exports.empire_repaint());
  document.addEventListener("visibilitychange", () => {
    // Once per change: a repeated one would send another backup for nothing.
    if (quitted || document.hidden === hidden) return;
    if (document.hidden) {
      hidden = true;
      exports.empire_lifecycle(0);  // the pause, then the flush
      sound.suspend();
      notices.hidden();
    } else {
      hidden = false;
      exports.empire_lifecycle(1);
      sound.resume();
      notices.shown();
      last = performance.now();  // the time away is not one long frame
      next = last;
      awaken();
    }
  });
  addEventListener("blur", () => !quitted && exports.empire_lifecycle(2));
  addEventListener("focus", () => !quitted && exports.empire_lifecycle(3));
  addEventListener("pagehide", () => {
    if (quitted) return;
    quitted = true;
    exports.empire_quit();
  });
  // A page kept by the browser after a quit comes back as a new start.
  addEventListener("pageshow", (e) => e.persisted && quitted && location.reload());
}

function automation() {
  const query = (what, s = "") => {
    exports.empire_query(what, putText(s));
    return JSON.parse(answer());
  };
  Object.assign(window.empire, {
    // Page coordinates (CSS pixels) where a tap reaches the object at the path.
    point(path) {
      const p = query(0, path);
      if (p.error) throw new Error(p.error);
      const r = canvas.getBoundingClientRect();
      return { x: r.left + p.x, y: r.top + p.y };
    },
    text: (path) => query(1, path),
    composing: (path) => query(6, path),
    shown: (path) => query(2, path),
    key: (name) => query(3, name),
    log: () => query(4),
    focus: () => query(5),
    // The layout audit of the screen shown: {faults, smallestText, smallestHit, summary}.
    layout: () => query(7),
    // What the live region said so far (its last few lines).
    said: () => mirror.said(),
    drawn: () => ({ ...drawn }),
    // Frames the game has run (steps, drawn or not) and the animation frames its loop asked
    // for, with the page's time.
    run: () => ({ frames, beats, at: performance.now() }),
    // The audio context's state: "none" before the first touch, then "running" or resting ("suspended").
    audio: () => sound.context?.state ?? "none",
    // A flush now; resolved when its transaction completed.
    flush: () => store.whenFlushed(exports.empire_flush()),
    saveStats: () => ({ ...store.stats }),
    notice: () => (document.getElementById("notice").hidden ? "" : document.getElementById("notice").textContent),
  });
  if (measure) {
    window.empire.frameCosts = () => costs.splice(0);
    window.empire.wasmBytes = () => memory().buffer.byteLength;
  }
  if (testClock) {
    window.empire.wait = (seconds) => exports.empire_wait(seconds);
    window.empire.advanceClock = (seconds) => exports.empire_advance_clock(seconds);
    // The frame shown, drawn again whole at once (the game does not step).
    window.empire.drawWhole = () => exports.empire_draw_whole();
    window.empire.testWrite = (n) => exports.empire_test_write(n);
    window.empire.rejectWrites = (on) => (store.rejecting = on);
    window.empire.holdWrites = (on) => store.hold(on);
  }
}

// Which save the game starts on: the store's (source 0); its backup when the store holds no
// record that reads (1: restored, the store written again from it); the old localStorage mirror
// when there is neither (2: carried over).
//
// Every record is read as what the page wrote (its key's bytes, a byte record that is one whole
// entry of that key); any other (a number, null, an object, a string, a cut record) is put aside
// and its key taken from the backup copy where it holds it (the module does, and tells the
// player), else counts as absent. The page starts whatever the store holds.
async function chooseSave(saved) {
  const readable = (b) => b instanceof Uint8Array && b.length > 0 && exports.empire_save_readable(putText(b)) === 1;
  const backup = readable(saved.backup) ? saved.backup : null;
  const good = [], damaged = [];
  for (const r of saved.records) (wholeRecord(r) ? good : damaged).push(r);
  if (damaged.length > 0) {
    console.warn(`${damaged.length} records of the save in this browser could not be read; they are kept aside`);
    await store.keepAside(damaged).catch((e) => console.warn(`They could not be kept aside: ${e?.message ?? e}`));
  }
  if (good.length > 0 || (damaged.length > 0 && !backup)) {
    return { blob: Store.join(good.map((r) => r.value)), source: 0, backup: damaged.length > 0 ? backup : null, damaged };
  }
  if (backup) return { blob: backup, source: 1 };
  const old = legacySave();
  if (readable(old)) return { blob: old, source: 2 };
  return { blob: new Uint8Array(0), source: 0 };
}
function wholeRecord({ key, value }) {
  if (!(key instanceof ArrayBuffer) || !(value instanceof Uint8Array)) return false;
  const k = new Uint8Array(key);
  return exports.empire_record_readable(k.length, putText(join(k, value)) - k.length) === 1;
}
function join(...parts) {
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}
// The keys of the records put aside, for the module: u32 length (little end first; 0xffffffff
// where the key was not the page's) and bytes, each.
function damagedKeys(damaged = []) {
  return join(...damaged.map(({ key }) => {
    const k = key instanceof ArrayBuffer ? new Uint8Array(key) : null;
    const out = new Uint8Array(4 + (k?.length ?? 0));
    new DataView(out.buffer).setUint32(0, k ? k.length : 0xffffffff, true);
    if (k) out.set(k, 4);
    return out;
  }));
}

// The save's lock and store, opened while the module compiles: what stands in the way of a game
// (another tab, a newer save) or what it starts on.
async function openSave() {
  const [locked, db] = await Promise.all([holdSaveLock(), openDatabase().catch((e) => e)]);
  // One game per save, as the desktop's lock: a second tab plays only once it has the save.
  if (!locked) await waitForTheSave();
  whenLockLost(() => (store ? store.lose() : lostTheGame()));
  try {
    if (db instanceof Error) throw db;
    store = new Store(db, {
      written: (id, ok) => exports.empire_written(id, ok ? 1 : 0),
      progress: (id, permille) => exports.empire_write_progress(id, permille),
      lost: lostTheGame,
    }, storeMode);
    store.claim().catch(() => (store.owner = null));
    stopAnswering = answerOtherTabs();
    return { saved: await store.load() };
  } catch (e) {
    if (e instanceof NewerSaveError) {
      return { refused: "The game saved in this browser comes from a newer version of Empire, which this page cannot read. Nothing was changed: open the game where it was last played, or update this page." };
    }
    throw e;
  }
}

// Another tab holds the save: it is asked whether it plays. One that answers is left to play (this
// page starts once it is closed); one that does not may be taken over. Resolved when this page
// has the save.
const ELSEWHERE = "Empire is already open in another tab or window of this browser, on the same save.";
async function waitForTheSave() {
  const { mine, takeOver } = waitForLock();
  let settled = false, asking = false;
  const ask = async () => {
    if (asking || settled) return;
    asking = true;
    refuse(`${ELSEWHERE} Checking whether it still plays\u2026`);
    const alive = await otherTabAlive();
    asking = false;
    if (settled) return;
    if (alive) {
      refuse(`${ELSEWHERE} Play on there, or close it: the game then starts here.`, "Check again", ask);
    } else {
      refuse(`${ELSEWHERE} It does not answer (a phone may have put it to sleep). You can play here instead; the other one then stops.`,
        "Play here", () => {
          refuse("Taking the game over\u2026");
          takeOver();
        });
    }
  };
  ask();
  await mine;
  settled = true;
  unrefuse();
}

// Another tab took the game over: this one stops at once and writes nothing more.
let stopAnswering = () => {};
function lostTheGame() {
  quitted = true;
  stopAnswering();
  refuse("The game went on in another tab or window of this browser, so it stopped here and this page saves nothing more. " +
    "Play on there, or reload this page to play here.", "Reload", () => location.reload());
}

async function main() {
  performance.mark("host started");
  // The module compiles while the font loads and the save is read; the first frame waits for
  // the font, so that text is measured with the font it is drawn in.
  const fonts = Promise.all([document.fonts.load('400 24px "Empire Sans"'), document.fonts.load('700 24px "Empire Sans"')]).catch(() => {});
  const opened = openSave();
  opened.catch(() => {});
  const compiled = await loadModule();
  const instance = await WebAssembly.instantiate(compiled, imports);
  performance.mark("module ready");
  await fonts;
  performance.mark("fonts ready");
  exports = instance.exports;
  exports._initialize();
  const { refused, saved } = await opened;
  performance.mark("save read");
  if (refused) {
    refuse(refused);
    return;
  }
  const { blob, source, backup, damaged } = await chooseSave(saved);
  if (blob.length === 0 && navigator.storage?.persist) navigator.storage.persist().catch(() => {});
  const [w, h, pw, ph] = fit();
  const keys = damagedKeys(damaged), copy = backup ?? new Uint8Array(0);
  putText(join(blob, copy, keys));
  exports.empire_start(blob.length, source, copy.length, keys.length, w, h, pw, ph);
  // Calm motion by default when the browser asks for it (the settings panel can still choose).
  const calm = matchMedia("(prefers-reduced-motion: reduce)");
  exports.empire_motion_default(calm.matches ? 1 : 0);
  calm.addEventListener?.("change", () => exports.empire_motion_default(calm.matches ? 1 : 0));
  performance.mark("game started");
  if (source === 2) store.whenFlushed(exports.empire_flush()).then(forgetLegacySave);
  navigator.storage?.persisted?.().then((p) => exports.empire_persistent(p ? 1 : 0), () => {});
  saveFiles.attach(async (name, size, read) => {
    const n = encoder.encode(name);
    // A file larger than an import takes is refused by its size alone, never read into the module.
    if (size > exports.empire_import_limit()) {
      exports.empire_import(putText(n), size);
      return;
    }
    const bytes = await read();
    const all = new Uint8Array(n.length + bytes.length);
    all.set(n, 0);
    all.set(bytes, n.length);
    exports.empire_import(n.length, putText(all) - n.length);
  });
  attachInput(canvas, typing, game);
  followKeyboard(canvas, typing, game);
  mirror = attachMirror(canvas, typing, {
    describe(seen) {
      const v = exports.empire_mirror(seen);
      return v === seen ? null : { version: v, scene: JSON.parse(answer()) };
    },
    press: (path) => (exports.empire_press(putText(path)), wake()),
    setValue: (path, value) => (exports.empire_set_value(putText(path), value), wake()),
  });
  lifecycle();
  automation();
  if (hidden) {
    exports.empire_lifecycle(0);
    notices.hidden();
  }
  // The first frame at once; the next ones on the display's beat.
  loop(performance.now());
  showGame();
  // Offline and installable, once the game shows; a new version waits for the next start.
  navigator.serviceWorker?.register("sw.js").catch((e) => console.warn(`No offline copy: ${e.message}`));
}

main().catch((e) => {
  refuse(`Empire could not start: ${e.message}`, "Reload", () => location.reload());
  console.error(e);
});
