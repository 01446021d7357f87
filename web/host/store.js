// The save in IndexedDB, as the module's WebStore asks for it. One record per key in "save"
// (the key's bytes as an ArrayBuffer key, its line of the blob form as the value), so that the
// header and the records in key order are the whole save. Each write is one transaction; a flush
// is one of strict durability, reported done only when it completed. "backup" holds whole saves
// (the blob form): "save", copied at each pause and quit, and saves kept aside before an import.
// "aside" keeps what a damaged store held; "meta" the format.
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
  // written(id, ok) goes back to the module. mode "broken" is the deliberately wrong store of the
  // crash test: a transaction per key, one after the other, and a flush said done at once.
  constructor(db, written, mode = "") {
    this.db = db;
    this.written = written;
    this.mode = mode;
    this.rejecting = false;   // tests: every write fails, as with a full disk
    this.flushWaiters = new Map();
    this.stats = { flushes: 0, backups: 0, failures: 0 };  // completed ones, for tests
    this.chain = Promise.resolve();
  }

  // What the store holds: the format, the records in key order, the backup copy.
  async load() {
    const tx = this.db.transaction(["save", "backup", "meta"], "readonly");
    const [format, values, backup] = await Promise.all([
      request(tx.objectStore("meta").get("format")),
      request(tx.objectStore("save").getAll()),
      request(tx.objectStore("backup").get("save")),
    ]);
    if (typeof format === "number" && format > FORMAT) throw new NewerSaveError(`format ${format}`);
    return { records: values, backup: backup ?? null };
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
      this.written(id, ok);
      if (durable) this.flushed(id, ok);
    };
    if (this.mode === "broken") return this.writeKeyByKey(id, batch, replace, durable, answer);
    let tx;
    try {
      tx = this.db.transaction(["save", "meta"], "readwrite", { durability: durable ? "strict" : "relaxed" });
      const save = tx.objectStore("save");
      if (replace) save.clear();
      for (const [key, record] of records(batch)) save.put(record, key);
      tx.objectStore("meta").put(FORMAT, "format");
      if (this.rejecting) tx.abort();
    } catch (e) {
      console.warn(`The save could not be written: ${e.message}`);
      queueMicrotask(() => answer(false));
      return;
    }
    done(tx).then(() => answer(true), (e) => {
      console.warn(`The save could not be written: ${e?.message ?? e}`);
      answer(false);
    });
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
    try {
      const tx = this.db.transaction("backup", "readwrite", { durability: "strict" });
      tx.objectStore("backup").put(blob, name);
      done(tx).then(() => this.stats.backups++).catch((e) => console.warn(`The backup could not be written: ${e?.message ?? e}`));
    } catch (e) {
      console.warn(`The backup could not be written: ${e.message}`);
    }
  }

  // A damaged store's records, kept under the time they were found.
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

// One game per save: the lock is held as long as the page lives. False when another tab has it.
// index.html asks for it as the page starts to load.
export function holdSaveLock() {
  if (window.empireSaveLock) return window.empireSaveLock;
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request("empire-save", { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise(() => {});
    });
  });
}
