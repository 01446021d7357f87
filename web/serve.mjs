// Serves the built page (build/web) for a browser on this machine or a phone on the same network.
// node web/serve.mjs [FOLDER] [PORT]; port 0 picks a free one. Prints the addresses it serves.
import { createServer } from "node:http";
import { open, realpath, stat } from "node:fs/promises";
import { constants as fs } from "node:fs";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".ttf": "font/ttf", ".png": "image/png",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
};

// Far longer than any name the page has; a longer path is a probe, not a request.
const longestPath = 1024;

const inside = (folder, path) => path === folder || path.startsWith(folder + sep);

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
    let handle = null;
    try {
      handle = await openFile(root, file);
      if (!handle) throw new Error("not a file of the folder");
      const body = req.method === "HEAD" ? null : await handle.readFile();
      const size = body ? body.length : (await handle.stat()).size;
      res.writeHead(200, {
        "Content-Type": types[extname(file)] ?? "application/octet-stream", "Content-Length": size, "Cache-Control": "no-cache",
      });
      res.end(body ?? undefined);
    } catch {
      answer(res, 404, "not found");
    } finally {
      await handle?.close();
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
