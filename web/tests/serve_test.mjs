// The static server: the types a browser needs (a module only compiles as application/wasm),
// nothing outside its folder, a folder's index.html.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, mkdirSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../serve.mjs";

// A raw request, so that "../" reaches the server as written.
function get(port, path) {
  return new Promise((done, fail) => {
    const req = request({ host: "127.0.0.1", port, path, method: "GET" }, (res) => {
      let body = "";
      res.on("data", (d) => (body += d));
      res.on("end", () => done({ status: res.statusCode, type: res.headers["content-type"], body }));
    });
    req.on("error", fail);
    req.end();
  });
}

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
