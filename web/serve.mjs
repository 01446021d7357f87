// Serves the built page (build/web) for a browser on this machine or a phone on the same network.
// node web/serve.mjs [FOLDER] [PORT]; port 0 picks a free one. Prints the addresses it serves.
// A file's .br or .gz beside it (the build writes them) is sent when the browser takes that
// encoding; every answer has an ETag, and a name carrying its content's hash is kept for good.
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { open, realpath, stat } from "node:fs/promises";
import { constants as fs } from "node:fs";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".ttf": "font/ttf", ".woff2": "font/woff2", ".png": "image/png",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
};

// Far longer than any name the page has; a longer path is a probe, not a request.
const longestPath = 1024;

const inside = (folder, path) => path === folder || path.startsWith(folder + sep);

// empire.0123456789abcdef.wasm: the build names a file so only when the name changes with its content.
const hashedName = /\.[0-9a-f]{16}\.[a-z0-9]+$/;
const forGood = "public, max-age=31536000, immutable";

// The encodings the request takes of ours, best first: br before gzip where it likes both as
// much; q=0 refuses one.
function encodings(header = "") {
  const q = new Map();
  for (const part of header.toLowerCase().split(",")) {
    const [name, ...params] = part.trim().split(";").map((x) => x.trim());
    if (!name) continue;
    const given = params.find((p) => p.startsWith("q="));
    const value = given === undefined ? 1 : Number(given.slice(2));
    q.set(name, Number.isFinite(value) ? value : 0);
  }
  const weight = (name) => q.get(name) ?? q.get("*") ?? 0;
  return ["br", "gzip"].filter((name) => weight(name) > 0).sort((a, b) => weight(b) - weight(a));
}

// A strong ETag from the content, kept while the file stays the same file of the same size and
// time; the content comes along when it had to be read for it.
const tags = new Map();
async function etagOf(handle, seen) {
  const key = `${seen.dev}:${seen.ino}:${seen.size}:${seen.mtimeMs}`;
  const tag = tags.get(key);
  if (tag !== undefined) return { tag };
  const body = await handle.readFile();
  const made = `"${createHash("sha256").update(body).digest("base64url").slice(0, 27)}"`;
  if (tags.size > 4096) tags.clear();
  tags.set(key, made);
  return { tag: made, body };
}

// If-None-Match names the tag (weakly compared, as for a GET), or is "*".
function unchanged(header, tag) {
  if (!header) return false;
  return header.split(",").some((t) => {
    t = t.trim();
    return t === "*" || t.replace(/^W\//, "") === tag;
  });
}

function answer(res, status, text, headers = {}) {
  res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", ...headers }).end(text);
}

// The path the request names, decoded once and with its dot segments resolved; null when it is not
// a path a file of ours can have.
function requestedPath(url) {
  if (!url.startsWith("/") || url.length > 3 * longestPath) return null;
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://x").pathname);
  } catch {
    return null;
  }
  if (path.length > longestPath || path.includes("\0") || path.includes("\\")) return null;
  return path.endsWith("/") ? path + "index.html" : path;
}

// The file a request may be answered with: a regular file whose real path, links resolved, is in the
// real folder. Anything else (a link leading out, a folder, a FIFO, a device) is not found. The
// type is checked before opening, and the open neither blocks nor follows a link put there since.
async function openFile(root, file) {
  const realRoot = await realpath(root);
  const real = await realpath(file);
  if (!inside(realRoot, real)) return null;
  const seen = await stat(real);
  if (!seen.isFile()) return null;
  const handle = await open(real, fs.O_RDONLY | fs.O_NONBLOCK | fs.O_NOFOLLOW);
  const opened = await handle.stat();
  if (!opened.isFile() || opened.ino !== seen.ino || opened.dev !== seen.dev) {
    await handle.close();
    return null;
  }
  return handle;
}

export function serve(folder, port, host = "0.0.0.0") {
  const root = resolve(folder);
  const server = createServer(async (req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") {
      answer(res, 405, "method not allowed", { Allow: "GET, HEAD" });
      return;
    }
    const path = requestedPath(req.url);
    if (path === null) {
      answer(res, 400, "bad request");
      return;
    }
    const file = normalize(join(root, path));
    // Nothing outside the folder, whatever the request says.
    if (!inside(root, file)) {
      answer(res, 403, "forbidden");
      return;
    }
    const handles = [];
    try {
      const plain = await openFile(root, file);
      if (!plain) throw new Error("not a file of the folder");
      handles.push(plain);
      // The compressed copies beside the file: the answer varies with Accept-Encoding if there are any.
      const copies = new Map();
      for (const [name, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
        const copy = await openFile(root, file + suffix).catch(() => null);
        if (copy) handles.push(copy), copies.set(name, copy);
      }
      const encoding = encodings(req.headers["accept-encoding"]).find((name) => copies.has(name));
      const handle = encoding ? copies.get(encoding) : plain;
      const seen = await handle.stat();
      const tagged = await etagOf(handle, seen);
      const headers = {
        "Cache-Control": hashedName.test(file) ? forGood : "no-cache",
        ETag: tagged.tag,
        ...(copies.size > 0 ? { Vary: "Accept-Encoding" } : {}),
      };
      if (unchanged(req.headers["if-none-match"], tagged.tag)) {
        res.writeHead(304, headers).end();
        return;
      }
      const body = req.method === "HEAD" ? null : tagged.body ?? (await handle.readFile());
      res.writeHead(200, {
        "Content-Type": types[extname(file)] ?? "application/octet-stream",
        ...(encoding ? { "Content-Encoding": encoding } : {}),
        "Content-Length": body ? body.length : seen.size,
        ...headers,
      });
      res.end(body ?? undefined);
    } catch {
      answer(res, 404, "not found");
    } finally {
      for (const h of handles) await h.close();
    }
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => ok(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2] ?? "build/web";
  const port = Number(process.argv[3] ?? 8080);
  const server = await serve(folder, port);
  const p = server.address().port;
  console.log(`Empire is served on http://localhost:${p}`);
  for (const list of Object.values(networkInterfaces())) {
    for (const a of list ?? []) {
      if (a.family === "IPv4" && !a.internal) console.log(`  from a phone on the same network: http://${a.address}:${p}`);
    }
  }
}
