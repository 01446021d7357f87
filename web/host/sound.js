// The game's sounds through Web Audio. Browsers allow sound only after the player touched the
// page, so the audio context starts at the first touch, click or key; sounds before it pass.
// A running context renders silence without end (in Chromium about 2 % of a core between the
// page and its audio service, more than the still game itself), so it rests a moment after
// the last sound ends and wakes for the next one.
const REST_AFTER_MS = 2000;
export class Sound {
  constructor() {
    this.context = null;
    this.clips = new Map();  // name -> Float32Array, then AudioBuffer
    this.rate = 48000;
    this.hidden = false;
    this.rest = null;  // the timer that lets the context rest
    this.busyUntil = 0;  // the context's time when the last sound started ends
    const start = () => this.unlock();
    for (const type of ["pointerdown", "touchend", "keydown"]) addEventListener(type, start, { capture: true, passive: true });
  }
  unlock() {
    if (!this.context) {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
    }
    if (this.context.state === "suspended" && !this.hidden) this.context.resume();
    this.restLater();
  }
  restLater() {
    clearTimeout(this.rest);
    const left = Math.max(0, this.busyUntil - this.context.currentTime) * 1000;
    this.rest = setTimeout(() => {
      this.rest = null;
      if (this.context.state !== "running") return;
      // Still playing (the context woke late): look again when it ends.
      if (this.context.currentTime < this.busyUntil) this.restLater();
      else this.context.suspend();
    }, left + REST_AFTER_MS);
  }
  define(name, samples, rate) {
    this.clips.set(name, { samples: samples.slice(), buffer: null });
    this.rate = rate;
  }
  play(name) {
    const clip = this.clips.get(name);
    if (!clip || !this.context || this.hidden || this.context.state === "closed") return;
    // A sound started on a resting context plays as it wakes.
    if (this.context.state === "suspended") this.context.resume();
    if (!clip.buffer) {
      clip.buffer = this.context.createBuffer(1, clip.samples.length, this.rate);
      clip.buffer.copyToChannel(clip.samples, 0);
    }
    const source = this.context.createBufferSource();
    source.buffer = clip.buffer;
    source.connect(this.context.destination);
    source.start();
    this.busyUntil = Math.max(this.busyUntil, this.context.currentTime + clip.buffer.duration);
    this.restLater();
  }
  // The page hidden and shown again.
  suspend() {
    this.hidden = true;
    if (this.context && this.context.state === "running") this.context.suspend();
  }
  resume() {
    this.hidden = false;
    if (this.context && this.context.state === "suspended") {
      this.context.resume();
      this.restLater();
    }
  }
}
