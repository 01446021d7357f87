// Writes the site (build/web) from the host's files, the module and the cut fonts:
//   node web/build/site.mjs SITE WEB_SOURCE MODULE FONTS GLYPHS
// - the module and the fonts under names that carry their content's hash (empire.<hash>.wasm,
//   fonts/DejaVuSans.<hash>.woff2), so that a server may let browsers keep them for good; the
//   page's files name them so;
// - page.css inlined into index.html, so the first frame needs nothing but the HTML;
// - the service worker, whose version is the hash of everything and which knows each file's hash;
// - a .br and a .gz beside every file that compresses (not the WOFF2 fonts: brotli inside already).
// Files written by an earlier run and not by this one are removed.
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [site, source, module, fonts, glyphs] = process.argv.slice(2);
const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");
const hashedName = (name, bytes) => {
  const ext = extname(name);
  return `${name.slice(0, -ext.length)}.${sha256(bytes).slice(0, 16)}${ext}`;
};

const written = new Map();  // path in the site -> bytes
const put = (name, bytes) => written.set(name, Buffer.from(bytes));

// The module and the fonts, renamed; `names` maps the name the host's files use to the hashed one.
const names = new Map();
const wasm = readFileSync(module);
names.set("empire.wasm", hashedName("empire.wasm", wasm));
put(names.get("empire.wasm"), wasm);
for (const f of readdirSync(fonts).filter((f) => f.endsWith(".woff2")).sort()) {
  const bytes = readFileSync(join(fonts, f));
  names.set(`fonts/${f}`, hashedName(`fonts/${f}`, bytes));
  put(names.get(`fonts/${f}`), bytes);
}
const rename = (text) => {
  for (const [plain, hashed] of names) text = text.replaceAll(`"${plain}"`, `"${hashed}"`);
  return text.replaceAll("__MODULE_BYTES__", String(wasm.length)).replaceAll("__GLYPHS__", glyphs);
};

// The host's files; index.html takes page.css in.
const host = join(source, "host");
const css = rename(readFileSync(join(host, "page.css"), "utf8"));
for (const f of readdirSync(host).sort()) {
  if (f === "page.css") continue;
  if (f === "index.html") {
    const html = rename(readFileSync(join(host, f), "utf8"));
    const link = '<link rel="stylesheet" href="page.css">';
    if (!html.includes(link)) throw new Error(`index.html has no ${link} to inline`);
    put(f, html.replace(link, () => `<style>\n${css}</style>`));
  } else if (/\.(js|webmanifest)$/.test(f)) {
    put(f, rename(readFileSync(join(host, f), "utf8")));
  } else {
    put(f, readFileSync(join(host, f)));
  }
}
// The icons the build made beside them.
for (const f of readdirSync(site).filter((f) => /^icon(-[a-z0-9-]+)?\.png$/.test(f)).sort()) put(f, readFileSync(join(site, f)));

// The service worker: every file above (but the unhashed module the linker wrote) with the hash
// of its content, the page's address standing for index.html.
const shell = [...written.keys()].sort().map((f) => ({ url: f === "index.html" ? "./" : f, sha256: sha256(written.get(f)) }));
const version = sha256(JSON.stringify(shell)).slice(0, 16);
const worker = readFileSync(join(source, "worker", "sw.js"), "utf8")
  .replace("__VERSION__", version)
  .replace("__FILES__", JSON.stringify(shell));
put("sw.js", rename(worker));

// Compressed copies, where they are smaller.
const compressible = /\.(html|js|css|wasm|webmanifest|json|svg)$/;
for (const [f, bytes] of [...written]) {
  if (!compressible.test(f)) continue;
  const br = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gz = gzipSync(bytes, { level: 9 });
  if (br.length < bytes.length) put(`${f}.br`, br);
  if (gz.length < bytes.length) put(`${f}.gz`, gz);
}

// Write what changed, then remove what an earlier run wrote and this one did not.
for (const [f, bytes] of written) {
  const path = join(site, f);
  mkdirSync(dirname(path), { recursive: true });
  if (!existsSync(path) || !readFileSync(path).equals(bytes)) writeFileSync(path, bytes);
}
const list = join(site, "site-files.txt");
const before = existsSync(list) ? readFileSync(list, "utf8").split("\n").filter(Boolean) : [];
// Earlier builds copied these without a list.
const older = ["page.css", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"];
for (const f of [...before, ...older]) if (!written.has(f)) rmSync(join(site, f), { force: true });
writeFileSync(list, [...written.keys()].sort().join("\n") + "\n");
console.log(`site: ${written.size} files in ${basename(site)}/ (module ${names.get("empire.wasm")})`);
