// The game's sounds through Web Audio. Browsers allow sound only after the player touched the
// page, so the audio context starts at the first touch, click or key; sounds before it pass.
export class Sound {
  constructor() {
    this.context = null;
    this.clips = new Map();  // name -> Float32Array, then AudioBuffer
    this.rate = 48000;
    const start = () => this.unlock();
    for (const type of ["pointerdown", "touchend", "keydown"]) addEventListener(type, start, { capture: true, passive: true });
  }
  unlock() {
    if (!this.context) {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
    }
    if (this.context.state === "suspended") this.context.resume();
  }
  define(name, samples, rate) {
    this.clips.set(name, { samples: samples.slice(), buffer: null });
    this.rate = rate;
  }
  play(name) {
    const clip = this.clips.get(name);
    if (!clip || !this.context || this.context.state !== "running") return;
    if (!clip.buffer) {
      clip.buffer = this.context.createBuffer(1, clip.samples.length, this.rate);
      clip.buffer.copyToChannel(clip.samples, 0);
    }
    const source = this.context.createBufferSource();
    source.buffer = clip.buffer;
    source.connect(this.context.destination);
    source.start();
  }
  suspend() { if (this.context && this.context.state === "running") this.context.suspend(); }
  resume() { if (this.context && this.context.state === "suspended") this.context.resume(); }
}
