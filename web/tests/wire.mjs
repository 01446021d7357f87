// What a visit moves over the network, seen from both ends: every answer the server gives (its
// path, status, encoding and the bytes written on the socket, headers included: the browser's own
// fetch of the worker and the worker's fetches with them) and, through CDP, every response the
// page received with its encoding and the bytes the browser counted for it.
export function serverLog(server) {
  const log = [];
  server.on("request", (req, res) => {
    const socket = req.socket, before = socket.bytesWritten;
    // The server gives its headers to writeHead; they are read there.
    let encoding = "";
    const writeHead = res.writeHead;
    res.writeHead = function (status, ...rest) {
      const headers = rest.find((h) => h && typeof h === "object") ?? {};
      encoding = Object.entries(headers).find(([k]) => k.toLowerCase() === "content-encoding")?.[1] ?? "";
      return writeHead.call(this, status, ...rest);
    };
    res.on("finish", () => log.push({
      path: new URL(req.url, "http://x").pathname, status: res.statusCode, encoding,
      accepts: req.headers["accept-encoding"] ?? "", bytes: socket.bytesWritten - before,
    }));
  });
  return log;
}

export async function pageLog(cdp) {
  const byId = new Map();
  cdp.on("Network.responseReceived", ({ requestId, response }) => {
    const headers = Object.fromEntries(Object.entries(response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    byId.set(requestId, {
      path: new URL(response.url).pathname, status: response.status, encoding: headers["content-encoding"] ?? "",
      network: !response.fromDiskCache && !response.fromServiceWorker && !response.fromPrefetchCache, bytes: 0,
    });
  });
  cdp.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
    const r = byId.get(requestId);
    if (r) r.bytes = encodedDataLength;
  });
  await cdp.send("Network.enable");
  return () => [...byId.values()];
}

// The slow phone network: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip, CPU 4x slower.
export async function slowPhone(cdp) {
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: 150, downloadThroughput: (1.6 * 1024 * 1024) / 8, uploadThroughput: (750 * 1024) / 8,
  });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
}
