// The save between visits: the module's encoded save, mirrored into localStorage at each flush.
// The bytes are kept one per character, so that any text in the save comes back exactly.
const KEY = "empire.save";

export function loadSave() {
  try {
    const s = localStorage.getItem(KEY);
    if (s === null) return new Uint8Array(0);
    const bytes = new Uint8Array(s.length);
    for (let i = 0; i < s.length; i++) bytes[i] = s.charCodeAt(i) & 0xff;
    return bytes;
  } catch {
    return new Uint8Array(0);  // storage switched off: the game still plays, unsaved
  }
}

export function writeSave(bytes) {
  let s = "";
  const step = 8192;
  for (let i = 0; i < bytes.length; i += step) s += String.fromCharCode.apply(null, bytes.subarray(i, i + step));
  try {
    localStorage.setItem(KEY, s);
    return true;
  } catch (e) {
    console.error(`The game could not be saved in this browser: ${e.message}`);
    return false;
  }
}

// A save the game could not read is kept aside, never overwritten.
export function keepDamagedSave() {
  try {
    const s = localStorage.getItem(KEY);
    if (s !== null) localStorage.setItem(`${KEY}.damaged-${new Date().toISOString()}`, s);
  } catch (e) {
    console.error(`The damaged save could not be kept aside: ${e.message}`);
  }
}
