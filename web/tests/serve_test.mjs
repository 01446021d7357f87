// The static server: the types a browser needs (a module only compiles as application/wasm),
// nothing outside its folder (not through a link either), a folder's index.html, only GET and HEAD,
// the compressed copies the browser takes, ETags, and a cache for good for names with a hash.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, symlinkSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../serve.mjs";

// A raw request, so that "../", backslashes and any method reach the server as written. It fails
// instead of waiting on a server that does not answer.
function ask(port, method, path, headers = {}) {
  return new Promise((done, fail) => {
    const socket = connect(port, "127.0.0.1");
    const chunks = [];
    const timer = setTimeout(() => {
      socket.destroy();
      fail(new Error(`no answer to ${method} ${path}`));
    }, 10000);
    socket.on("data", (d) => chunks.push(d));
    socket.on("error", (e) => (clearTimeout(timer), fail(e)));
    socket.on("end", () => {
      clearTimeout(timer);
      const text = Buffer.concat(chunks).toString("latin1");
      const split = text.indexOf("\r\n\r\n");
      const [statusLine, ...lines] = text.slice(0, split).split("\r\n");
      const headers = Object.fromEntries(lines.map((l) => [l.slice(0, l.indexOf(":")).toLowerCase(), l.slice(l.indexOf(":") + 1).trim()]));
      let body = text.slice(split + 4);
      if (headers["transfer-encoding"] === "chunked") body = unchunk(body);
      done({ status: Number(statusLine.split(" ")[1]), type: headers["content-type"], headers, body });
    });
    const more = Object.entries(headers).map(([k, v]) => `${k}: ${v}\r\n`).join("");
    socket.write(`${method} ${path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n${more}\r\n`);
  });
}

function unchunk(text) {
  let body = "";
  for (let at = 0; ;) {
    const line = text.indexOf("\r\n", at);
    const size = parseInt(text.slice(at, line), 16);
    if (!(size > 0)) return body;
    body += text.slice(line + 2, line + 2 + size);
    at = line + 2 + size + 2;
  }
}

const get = (port, path) => ask(port, "GET", path);

test("the server answers with the right types, stays in its folder and serves index.html", async () => {
  const root = mkdtempSync(join(tmpdir(), "empire-serve-"));
  const site = join(root, "site");
  mkdirSync(join(site, "fonts"), { recursive: true });
  writeFileSync(join(root, "secret.txt"), "not for the network");
  writeFileSync(join(site, "index.html"), "<!doctype html>");
  writeFileSync(join(site, "empire.wasm"), "\0asm");
  writeFileSync(join(site, "main.js"), "export {}");
  writeFileSync(join(site, "fonts", "a.ttf"), "font");
  const server = await serve(site, 0, "127.0.0.1");
  const port = server.address().port;
  try {
    const cases = [
      ["/", 200, "text/html; charset=utf-8"],
      ["/empire.wasm", 200, "application/wasm"],
      ["/main.js?x=1", 200, "text/javascript; charset=utf-8"],
      ["/fonts/a.ttf", 200, "font/ttf"],
      ["/missing.js", 404],
      ["/fonts", 404],
      ["/../secret.txt", 404],
      ["/%2e%2e/secret.txt", 404],  // read as /secret.txt inside the folder
      ["/fonts/..%2f..%2fsecret.txt", 403],
      ["/%E0%A4%A", 400],
    ];
    for (const [path, status, type] of cases) {
      const r = await get(port, path);
      assert.equal(r.status, status, path);
      if (type) assert.equal(r.type, type, path);
      assert.ok(!r.body.includes("not for the network"), path);
    }
  } finally {
    server.close();
  }
});

// A folder with links in and out of it, a FIFO, and files outside that must never be sent.
function linkedSite() {
  const root = mkdtempSync(join(tmpdir(), "empire-serve-links-"));
  const site = join(root, "site");
  const outside = join(root, "outside");
  mkdirSync(join(site, "fonts"), { recursive: true });
  mkdirSync(outside);
  writeFileSync(join(root, "secret.txt"), "not for the network");
  writeFileSync(join(outside, "secret.txt"), "not for the network");
  writeFileSync(join(site, "index.html"), "<!doctype html>");
  writeFileSync(join(site, "main.js"), "export {}");
  writeFileSync(join(site, "fonts", "a.ttf"), "font");
  symlinkSync(join(root, "secret.txt"), join(site, "out.js"));
  symlinkSync("../secret.txt", join(site, "relative-out.txt"));
  symlinkSync(outside, join(site, "out"));
  symlinkSync("main.js", join(site, "alias.js"));
  symlinkSync("fonts", join(site, "type"));
  execFileSync("mkfifo", [join(site, "pipe.wasm")]);
  symlinkSync(site, join(root, "site-link"));
  return { root, site };
}

test("the server sends only regular files whose real path is in its folder, and answers at once", async () => {
  const { root, site } = linkedSite();
  const server = await serve(site, 0, "127.0.0.1");
  const port = server.address().port;
  try {
    const cases = [
      ["/alias.js", 200, "export {}"],        // a link inside to a file inside
      ["/type/a.ttf", 200, "font"],           // through a link inside to a folder inside
      ["/out.js", 404],                       // a link to a file outside
      ["/relative-out.txt", 404],
      ["/out/secret.txt", 404],               // through a link to a folder outside
      ["/out/", 404],
      ["/pipe.wasm", 404],                    // a FIFO: not a file, and no wait for a writer
      ["/fonts/", 404],                       // a folder without index.html
      ["/%2e%2e%2fsecret.txt", 403],          // encoded dots and slash climbing out
      ["/%2E%2E/%2E%2E/secret.txt", 404],     // dot segments, resolved at the top of the folder
      ["/%252e%252e%252fsecret.txt", 404],    // decoded once only
      ["/..\\secret.txt", 404],               // a backslash is a slash in a URL: /secret.txt inside
      ["/..%5csecret.txt", 400],
      ["/%5c..%5c..%5csecret.txt", 400],
      ["/main.js%00.png", 400],
      ["/%00", 400],
      [`/${"a/".repeat(600)}main.js`, 400],
      [`/${"a".repeat(300)}`, 404],           // a name longer than the file system takes
      ["//etc/passwd", 404],
      ["http://127.0.0.1/../secret.txt", 400], // only a path, not a whole address
    ];
    for (const [path, status, body] of cases) {
      const r = await get(port, path);
      assert.equal(r.status, status, path);
      if (body !== undefined) assert.equal(r.body, body, path);
      assert.ok(!r.body.includes("not for the network"), path);
    }
  } finally {
    server.close();
  }
  // The folder itself may be a link: what counts is where it really is.
  const linked = await serve(join(root, "site-link"), 0, "127.0.0.1");
  try {
    assert.equal((await get(linked.address().port, "/alias.js")).status, 200);
    assert.equal((await get(linked.address().port, "/out.js")).status, 404);
  } finally {
    linked.close();
  }
});

test("the server answers GET and HEAD, and 405 with the methods it takes to every other", async () => {
  const { site } = linkedSite();
  const server = await serve(site, 0, "127.0.0.1");
  const port = server.address().port;
  try {
    const get = await ask(port, "GET", "/main.js");
    assert.equal(get.status, 200);
    assert.equal(get.body, "export {}");
    assert.equal(get.headers["content-length"], "9");
    assert.equal(get.headers["cache-control"], "no-cache");
    const head = await ask(port, "HEAD", "/main.js");
    assert.equal(head.status, 200);
    assert.equal(head.body, "");
    assert.equal(head.type, "text/javascript; charset=utf-8");
    assert.equal(head.headers["content-length"], "9");
    assert.equal((await ask(port, "HEAD", "/out.js")).status, 404);
    for (const method of ["PUT", "DELETE", "POST", "TRACE", "OPTIONS", "PATCH"]) {
      for (const path of ["/main.js", "/out.js", "/"]) {
        const r = await ask(port, method, path);
        assert.equal(r.status, 405, `${method} ${path}`);
        assert.equal(r.headers.allow, "GET, HEAD", `${method} ${path}`);
        assert.ok(!r.body.includes("export {}") && !r.body.includes("not for the network"), `${method} ${path}`);
      }
    }
  } finally {
    server.close();
  }
});

// A built site's shape: files with their .br and .gz, a module named by its hash, an icon without.
function compressedSite() {
  const site = mkdtempSync(join(tmpdir(), "empire-serve-packed-"));
  const files = {
    "index.html": "<!doctype html>", "main.js": "export {}", "empire.0123456789abcdef.wasm": "\0asm", "icon.png": "png",
  };
  for (const [name, body] of Object.entries(files)) {
    writeFileSync(join(site, name), body);
    if (!name.endsWith(".png")) {
      writeFileSync(join(site, `${name}.br`), `br of ${name}`);
      writeFileSync(join(site, `${name}.gz`), `gz of ${name}`);
    }
  }
  writeFileSync(join(site, "only-gz.js"), "export {}");
  writeFileSync(join(site, "only-gz.js.gz"), "gz of only-gz.js");
  return site;
}

test("the server sends the compressed copy the browser takes, with Vary, an ETag and the right cache", async () => {
  const server = await serve(compressedSite(), 0, "127.0.0.1");
  const port = server.address().port;
  try {
    const cases = [
      // path, Accept-Encoding, body sent, Content-Encoding, Vary
      ["/main.js", "gzip, deflate, br, zstd", "br of main.js", "br", true],
      ["/main.js", "gzip", "gz of main.js", "gzip", true],
      ["/main.js", "br;q=0, gzip", "gz of main.js", "gzip", true],
      ["/main.js", "br;q=0.5, gzip;q=0.8", "gz of main.js", "gzip", true],
      ["/main.js", "*", "br of main.js", "br", true],
      ["/main.js", "*;q=0, identity", "export {}", undefined, true],
      ["/main.js", "deflate", "export {}", undefined, true],
      ["/main.js", undefined, "export {}", undefined, true],
      ["/only-gz.js", "br, gzip", "gz of only-gz.js", "gzip", true],
      ["/", "br", "br of index.html", "br", true],
      ["/empire.0123456789abcdef.wasm", "gzip, br", "br of empire.0123456789abcdef.wasm", "br", true],
      ["/icon.png", "gzip, br", "png", undefined, false],
    ];
    for (const [path, accepts, body, encoding, vary] of cases) {
      const r = await ask(port, "GET", path, accepts === undefined ? {} : { "Accept-Encoding": accepts });
      const what = `${path} with ${accepts}`;
      assert.equal(r.status, 200, what);
      assert.equal(r.body, body, what);
      assert.equal(r.headers["content-encoding"], encoding, what);
      assert.equal(r.headers["content-length"], String(body.length), what);
      assert.equal(r.headers.vary, vary ? "Accept-Encoding" : undefined, what);
      assert.match(r.headers.etag ?? "", /^"[^"]+"$/, what);
      const head = await ask(port, "HEAD", path, accepts === undefined ? {} : { "Accept-Encoding": accepts });
      assert.equal(head.headers["content-encoding"], encoding, `HEAD ${what}`);
      assert.equal(head.headers["content-length"], String(body.length), `HEAD ${what}`);
    }
    const plain = await ask(port, "GET", "/main.js");
    const packed = await ask(port, "GET", "/main.js", { "Accept-Encoding": "br" });
    assert.notEqual(plain.headers.etag, packed.headers.etag, "each copy has its own ETag");
    // Hashed names are kept for good; the page, its scripts and the worker are asked again each time.
    assert.equal((await ask(port, "GET", "/empire.0123456789abcdef.wasm")).headers["cache-control"], "public, max-age=31536000, immutable");
    for (const path of ["/", "/main.js", "/icon.png"]) assert.equal((await ask(port, "GET", path)).headers["cache-control"], "no-cache", path);
  } finally {
    server.close();
  }
});

test("the server answers 304 without a body when If-None-Match names the copy it would send", async () => {
  const server = await serve(compressedSite(), 0, "127.0.0.1");
  const port = server.address().port;
  try {
    const br = { "Accept-Encoding": "br" };
    const tag = (await ask(port, "GET", "/main.js", br)).headers.etag;
    const plainTag = (await ask(port, "GET", "/main.js")).headers.etag;
    const cases = [
      [tag, br, 304],
      [`W/${tag}`, br, 304],
      [`"other", ${tag}`, br, 304],
      ["*", br, 304],
      ['"other"', br, 200],
      [tag, {}, 200],          // the plain copy is another representation
      [plainTag, {}, 304],
      [plainTag, br, 200],
    ];
    for (const [match, headers, status] of cases) {
      for (const method of ["GET", "HEAD"]) {
        const r = await ask(port, method, "/main.js", { ...headers, "If-None-Match": match });
        const what = `${method} If-None-Match: ${match} ${JSON.stringify(headers)}`;
        assert.equal(r.status, status, what);
        if (status === 304) {
          assert.equal(r.body, "", what);
          assert.ok(r.headers.etag && r.headers["cache-control"] === "no-cache" && r.headers.vary === "Accept-Encoding", what);
        }
      }
    }
  } finally {
    server.close();
  }
});
