// One game per save, as the desktop's lock: the page holds the Web Lock "empire-save" as long as it
// plays. A page that finds it held asks the tab holding it (BroadcastChannel "empire-save"); a tab
// that answers is playing, one that does not within two seconds is frozen (a phone browser
// freezes tabs in the background) or stuck, and the player may take the game over here: the lock
// is stolen, and the frozen tab, once it wakes, finds it lost and stops. Whichever way the lock
// comes free (the other tab closed), the waiting page takes it and plays.
const NAME = "empire-save";
export const ASK_MS = 2000;

let first = null;
let channel = null;
let onLost = () => {};

// Asks for the lock, to be held until the page goes: { got } resolves true when it was given
// (false: not available, with ifAvailable), and onLost runs if another tab steals it later.
function ask(options) {
  let given;
  const got = new Promise((resolve) => (given = resolve));
  navigator.locks.request(NAME, options, (lock) => {
    given(lock !== null);
    return lock === null ? undefined : new Promise(() => {});
  }).catch((e) => {
    // Stolen while held, or a wait given up (the lock was stolen here instead).
    if (e?.name === "AbortError" && !options.signal?.aborted) onLost();
    given(false);
  });
  return got;
}

// True when this page has the lock. index.html asks at once as the page starts to load; the host
// takes the same answer.
export function holdSaveLock() {
  if (!navigator.locks) return Promise.resolve(true);
  first ??= ask({ ifAvailable: true });
  return first;
}

// Called once another tab took the save over from this one.
export function whenLockLost(lost) {
  onLost = lost;
}

// A playing tab answers the others' question, until the function it returns is called. The
// answer goes from a timer: a frozen page still hears messages, but runs no timers.
export function answerOtherTabs() {
  channel ??= new BroadcastChannel(NAME);
  channel.onmessage = (e) => e.data === "ask" && setTimeout(() => channel.onmessage && channel.postMessage("alive"), 0);
  return () => (channel.onmessage = null);
}

// Whether a tab holding the lock answers within ASK_MS.
export function otherTabAlive() {
  const c = new BroadcastChannel(NAME);
  return new Promise((resolve) => {
    const end = setTimeout(() => {
      c.close();
      resolve(false);
    }, ASK_MS);
    c.onmessage = (e) => {
      if (e.data !== "alive") return;
      clearTimeout(end);
      c.close();
      resolve(true);
    };
    c.postMessage("ask");
  });
}

// For a page that did not get the lock: waits for it, and takeOver() steals it. The promise
// resolves when this page has it, either way.
export function waitForLock() {
  const giveUp = new AbortController();
  let takeOver;
  const mine = new Promise((resolve) => {
    ask({ signal: giveUp.signal }).then((got) => got && resolve());
    takeOver = () => {
      giveUp.abort();
      ask({ steal: true }).then(resolve);
    };
  });
  return { mine, takeOver };
}
