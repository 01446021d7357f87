// Saves for the page's measurements, written as the page keeps them in localStorage's old
// "empire.save" (the page moves it into its store at the start).
// A save as the page keeps it (web/host/save.js), for a returning player.
export const TICKS_AT_1970 = 621355968000000000n;
export const ticks = (ms) => (BigInt(Math.round(ms)) * 10000n + TICKS_AT_1970).toString();
export function blob(entries) {
  let s = "empire-save 1\n";
  const bytes = (t) => `${new TextEncoder().encode(t).length} ${t}`;
  for (const [key, v] of entries.sort((a, b) => (a[0] < b[0] ? -1 : 1))) {
    s += typeof v === "number" ? `i ${bytes(key)} ${v}\n` : `t ${bytes(key)} ${bytes(v)}\n`;
  }
  return s;
}
export const returning = [["RemoveCreateUsername", 1], ["HasSeenMessage", 1], ["StarterPackGiven", 1], ["Username", "Bench"]];
export function busy() {
  const now = Date.now(), end = now + 3600e3;
  const out = [...returning, ["weatHaventHavested", 0], ["woodHaventHavested", 0]];
  for (const field of ["Weat", "Wood"]) out.push([`CountdownEndTime${field}`, ticks(end)], [`LastSystemTime${field}`, ticks(now)]);
  const flags = { Tenkaido: "upgradeTENKAIDObuilding", Shirotso: "upgradeShirotsobuilding", Misaki: "upgradeMisakibuilding",
    Azurong: "upgradeAzurongbuilding", Weat: "upgradeWeatbuilding", Wood: "upgradeWoodbuilding" };
  for (const [b, flag] of Object.entries(flags)) {
    out.push([flag, 1], [`CountdownEndTime${b}Building`, ticks(end)], [`LastSystemTime${b}Building`, ticks(now)]);
  }
  for (const b of ["Tenkaido", "Shirotso", "Misaki", "Azurong"]) {
    out.push([`Traing_${b}_troops`, 1], [`Training${b}Now`, 10], [`CountdownEndTime${b}Troops`, ticks(end)],
      [`LastSystemTime${b}Troops`, ticks(now)]);
  }
  return out;
}

