// A player's hands on the page: taps, drags and pinches with real touch events on a phone,
// the mouse on a desktop, at the points that window.empire.point() gives.
export class Player {
  constructor(page, device) {
    this.page = page;
    this.touch = device === "phone";
    this.cdp = null;
  }
  async session() {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    return this.cdp;
  }
  point(path) { return this.page.evaluate((p) => window.empire.point(p), path); }
  query(what, arg) { return this.page.evaluate(([w, a]) => window.empire[w](a), [what, arg]); }
  key(name) { return this.query("key", name); }
  text(path) { return this.query("text", path); }
  shown(path) { return this.query("shown", path); }
  log() { return this.page.evaluate(() => window.empire.log()); }
  // Game time at once (the page was opened with ?clock=test), then a drawn frame.
  async wait(seconds) {
    await this.page.evaluate((s) => window.empire.wait(s), seconds);
    await this.frames(2);
  }
  frames(n) {
    return this.page.evaluate((count) => new Promise((done) => {
      let left = count;
      const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
  }
  async tap(path) {
    await this.tapAt(await this.point(path));
  }
  async tapAt({ x, y }) {
    if (this.touch) {
      await this.page.touchscreen.tap(x, y);
    } else {
      await this.page.mouse.click(x, y);
    }
    await this.frames(2);
  }
  // A finger (or the held mouse) from the object's point by dx, dy CSS pixels (y down), in steps.
  async drag(path, dx, dy, steps = 10) {
    const { x, y } = await this.point(path);
    if (this.touch) {
      await this.fingers([{ x, y }], steps, [{ x: x + dx, y: y + dy }]);
    } else {
      await this.page.mouse.move(x, y);
      await this.page.mouse.down();
      await this.page.mouse.move(x + dx, y + dy, { steps });
      await this.page.mouse.up();
    }
    await this.frames(2);
  }
  // Two fingers around (x, y) from `from` to `to` CSS pixels apart.
  async pinch(x, y, from, to, steps = 10) {
    const at = (d) => [{ x: x - d / 2, y }, { x: x + d / 2, y }];
    await this.fingers(at(from), steps, at(to));
    await this.frames(2);
  }
  // Real touch input through the browser's own pipeline: down at `start`, `steps` moves to `end`.
  async fingers(start, steps, end) {
    const cdp = await this.session();
    const points = (list) => list.map((p, i) => ({ x: p.x, y: p.y, id: i, radiusX: 4, radiusY: 4, force: 1 }));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(start) });
    for (let s = 1; s <= steps; s++) {
      const between = start.map((p, i) => ({ x: p.x + ((end[i].x - p.x) * s) / steps, y: p.y + ((end[i].y - p.y) * s) / steps }));
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points(between) });
      await this.frames(1);
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  // The page hidden or shown as the browser does it when the player leaves the tab or the phone
  // sleeps (headless Chromium keeps every page visible, so the test says it instead).
  setHidden(hidden) {
    return this.page.evaluate((h) => {
      for (const [name, value] of [["hidden", h], ["visibilityState", h ? "hidden" : "visible"]]) {
        Object.defineProperty(document, name, { configurable: true, get: () => value });
      }
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }
  // Waits until `check()` (run in the test) holds; fails with what was last seen.
  async until(what, check, timeout = 5000) {
    const end = Date.now() + timeout;
    let seen;
    for (;;) {
      seen = await check();
      if (seen === true) return;
      if (Date.now() > end) throw new Error(`${what}: not so after ${timeout} ms (last seen: ${JSON.stringify(seen)})`);
      await this.frames(1);
    }
  }
  async expectKey(key, value) {
    await this.until(`key ${key} = ${JSON.stringify(value)}`, async () => {
      const v = await this.key(key);
      return v === value || v;
    });
  }
  async expectShown(path, yes) {
    await this.until(`${path} shown ${yes}`, async () => {
      const is = await this.shown(path);
      return is === yes || (is === null ? "no such object" : `shown ${is}`);
    });
  }
  async expectText(path, text) {
    await this.until(`${path} says ${JSON.stringify(text)}`, async () => {
      const t = await this.text(path);
      return t === text || t;
    });
  }
}
