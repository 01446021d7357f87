// The save in IndexedDB, as the module's WebStore asks for it. One record per key in "save"
// (the key's bytes as an ArrayBuffer key, its line of the blob form as the value), so that the
// header and the records in key order are the whole save. Each write is one transaction; a flush
// is one of strict durability, reported done only when it completed. "backup" holds whole saves
// (the blob form): "save", copied at each pause and quit, and saves kept aside before an import.
// "aside" keeps what a damaged store held; "meta" the format and the tab that plays on the save
// ("owner"): every write checks it in its own transaction, so that a tab whose game went on in
// another (tab_lock.js) cannot write over it, whatever it runs first when it wakes.
const NAME = "empire";
const VERSION = 1;
const FORMAT = 1;
export const HEADER = new TextEncoder().encode("empire-save 1\n");

export class NewerSaveError extends Error {}

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}
function done(tx) {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = tx.onerror = () => reject(tx.error ?? new Error("the transaction was aborted"));
  });
}

// Once per page: index.html starts it while the page loads, the host takes the same one.
let opening = null;
export function openDatabase() {
  opening ??= openNow();
  return opening;
}

async function openNow() {
  const open = indexedDB.open(NAME, VERSION);
  open.onupgradeneeded = () => {
    const db = open.result;
    for (const name of ["save", "backup", "aside", "meta"]) {
      if (!db.objectStoreNames.contains(name)) db.createObjectStore(name);
    }
  };
  try {
    return await request(open);
  } catch (e) {
    // A database of a later version: a newer Empire's save, never to be touched.
    if (e?.name === "VersionError") throw new NewerSaveError(e.message);
    throw e;
  }
}

// The batch the module sends: for each key, u32 length, bytes, u32 length, record.
function* records(batch) {
  const view = new DataView(batch.buffer, batch.byteOffset, batch.byteLength);
  for (let at = 0; at < batch.length;) {
    const kn = view.getUint32(at, true);
    const key = batch.slice(at + 4, at + 4 + kn);
    at += 4 + kn;
    const rn = view.getUint32(at, true);
    const record = batch.slice(at + 4, at + 4 + rn);
    at += 4 + rn;
    yield [key.buffer, record];
  }
}

export class Store {
  // written(id, ok) goes back to the module, and progress(id, permille) while a replacing write
  // (an import) puts its records; lost() once another tab took the save over. mode "broken" is
  // the deliberately wrong store of the crash test: a transaction per key, one after the other,
  // and a flush said done at once.
  constructor(db, { written, progress = () => {}, lost = () => {} }, mode = "") {
    this.db = db;
    this.written = written;
    this.progress = progress;
    this.lost = lost;
    this.mode = mode;
    this.owner = crypto.randomUUID?.() ?? `${Date.now()}-${Math.random()}`;
    this.gone = false;        // the save went on in another tab: nothing more is written here
    this.rejecting = false;   // tests: every write fails, as with a full disk
    this.holding = null;      // tests: the module's answers kept back (a slow commit)
    this.flushWaiters = new Map();
    // Completed ones, for tests; `strict`: flushes whose transaction the browser ran as strict.
    this.stats = { flushes: 0, strict: 0, backups: 0, failures: 0 };
    this.chain = Promise.resolve();
  }

  // What the store holds: the format, its records with their keys in key order, the backup copy.
  async load() {
    const tx = this.db.transaction(["save", "backup", "meta"], "readonly");
    const save = tx.objectStore("save");
    const [format, keys, values, backup] = await Promise.all([
      request(tx.objectStore("meta").get("format")),
      request(save.getAllKeys()),
      request(save.getAll()),
      request(tx.objectStore("backup").get("save")),
    ]);
    if (typeof format === "number" && format > FORMAT) throw new NewerSaveError(`format ${format}`);
    return { records: keys.map((key, i) => ({ key, value: values[i] })), backup: backup ?? null };
  }

  // This tab plays on the save from now on; earlier writes of another tab stop at the check.
  claim() {
    const tx = this.db.transaction("meta", "readwrite");
    tx.objectStore("meta").put(this.owner, "owner");
    return done(tx);
  }
  // In a transaction over "meta" and what it writes, before its first request: the transaction
  // is undone when another tab owns the save now.
  guard(tx) {
    request(tx.objectStore("meta").get("owner")).then((owner) => {
      // owner null here: this tab could not claim the save (a full disk), and the lock alone
      // keeps other tabs off.
      if (this.owner === null || owner === undefined || owner === this.owner) return;
      tx.abort();
      this.lose();
    }, () => {});
  }
  lose() {
    if (this.gone) return;
    this.gone = true;
    this.lost();
  }

  // The records joined into the blob form.
  static join(records) {
    if (records.length === 0) return new Uint8Array(0);
    let n = HEADER.length;
    for (const r of records) n += r.length;
    const out = new Uint8Array(n);
    out.set(HEADER, 0);
    let at = HEADER.length;
    for (const r of records) {
      out.set(r, at);
      at += r.length;
    }
    return out;
  }

  write(id, batch, replace, durable) {
    const answer = (ok) => {
      if (ok && durable) this.stats.flushes++;
      if (!ok) this.stats.failures++;
      const tell = () => {
        this.written(id, ok);
        if (durable) this.flushed(id, ok);
      };
      if (this.holding) this.holding.push(tell);
      else tell();
    };
    if (this.gone) return;
    if (this.mode === "broken") return this.writeKeyByKey(id, batch, replace, durable, answer);
    let tx;
    try {
      tx = this.db.transaction(["save", "meta"], "readwrite", { durability: durable ? "strict" : "relaxed" });
      this.guard(tx);
      const save = tx.objectStore("save");
      if (replace) save.clear();
      const all = [...records(batch)];
      // A replacing write is an import or a whole rewrite: its progress, at each hundredth.
      const step = replace ? Math.max(1, Math.ceil(all.length / 100)) : 0;
      all.forEach(([key, record], i) => {
        const put = save.put(record, key);
        if (step && ((i + 1) % step === 0 || i + 1 === all.length)) {
          put.onsuccess = () => this.progress(id, Math.floor((1000 * (i + 1)) / all.length));
        }
      });
      tx.objectStore("meta").put(FORMAT, "format");
      if (this.rejecting) tx.abort();
    } catch (e) {
      console.warn(`The save could not be written: ${e.message}`);
      queueMicrotask(() => answer(false));
      return;
    }
    done(tx).then(() => {
      if (durable && tx.durability === "strict") this.stats.strict++;
      answer(true);
    }, (e) => {
      if (this.gone) return;
      console.warn(`The save could not be written: ${e?.message ?? e}`);
      answer(false);
    });
  }

  // Tests: while on, the module hears of completed writes only when it is switched off again.
  hold(on) {
    const held = this.holding;
    this.holding = on ? held ?? [] : null;
    if (!on && held) for (const tell of held) tell();
  }

  writeKeyByKey(id, batch, replace, durable, answer) {
    const all = [...records(batch)];
    this.chain = this.chain.then(async () => {
      if (replace) {
        const tx = this.db.transaction("save", "readwrite", { durability: "relaxed" });
        tx.objectStore("save").clear();
        await done(tx);
      }
      for (const [key, record] of all) {
        const tx = this.db.transaction("save", "readwrite", { durability: "relaxed" });
        tx.objectStore("save").put(record, key);
        await done(tx);
      }
      if (!durable) answer(true);
    }).catch(() => answer(false));
    if (durable) queueMicrotask(() => answer(true));
  }

  // A whole save into the backup store under `name`.
  backup(name, blob) {
    if (this.gone) return;
    try {
      const tx = this.db.transaction(["backup", "meta"], "readwrite", { durability: "strict" });
      this.guard(tx);
      tx.objectStore("backup").put(blob, name);
      done(tx).then(() => this.stats.backups++).catch((e) => this.gone || console.warn(`The backup could not be written: ${e?.message ?? e}`));
    } catch (e) {
      console.warn(`The backup could not be written: ${e.message}`);
    }
  }

  // Records of the store that were damaged ({ key, value } as found), kept under the time they
  // were found.
  async keepAside(records) {
    const tx = this.db.transaction("aside", "readwrite");
    tx.objectStore("aside").put(records, `damaged-${new Date().toISOString()}`);
    await done(tx);
  }

  // Resolved when the durable write `id` completed (true) or failed (false).
  whenFlushed(id) {
    return new Promise((resolve) => this.flushWaiters.set(id, resolve));
  }
  flushed(id, ok) {
    // A flush that failed is sent again by the module under a new id; a waiter keeps waiting for
    // the next one that completes.
    if (!ok) return;
    for (const [waiting, resolve] of this.flushWaiters) {
      if (waiting <= id) {
        this.flushWaiters.delete(waiting);
        resolve(true);
      }
    }
  }
}

