// Writes the service worker (sw.js) into the built site: the app shell it caches is every file of
// the site, and its version is a hash of their contents, so that a changed site is a new worker.
//   node web/build/worker.mjs SITE TEMPLATE
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";

const [site, template] = process.argv.slice(2);
const shell = /\.(html|js|css|wasm|ttf|png|webmanifest)$/;
const files = [];
const walk = (dir) => {
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) {
      if (name === "fonts") walk(path);
    } else if (shell.test(name) && name !== "sw.js") {
      files.push(relative(site, path));
    }
  }
};
walk(site);
const hash = createHash("sha256");
for (const f of files) hash.update(f).update(readFileSync(join(site, f)));
const version = hash.digest("hex").slice(0, 16);
const body = readFileSync(template, "utf8")
  .replace("__VERSION__", version)
  .replace("__FILES__", JSON.stringify(["./", ...files]));
writeFileSync(join(site, "sw.js"), body);
