// The save as earlier versions of the page kept it: the module's blob form in localStorage, one
// byte per character. Read once, carried over into IndexedDB, then taken away.
const KEY = "empire.save";

export function legacySave() {
  try {
    const s = localStorage.getItem(KEY);
    if (s === null) return null;
    const bytes = new Uint8Array(s.length);
    for (let i = 0; i < s.length; i++) bytes[i] = s.charCodeAt(i) & 0xff;
    return bytes;
  } catch {
    return null;  // storage switched off
  }
}

export function forgetLegacySave() {
  try {
    localStorage.removeItem(KEY);
  } catch {}
}
