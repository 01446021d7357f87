// The page's icons from the game's icon (assets/empire.png, 8-bit RGBA): 192 and 512 pixels, and
// a maskable 512 whose picture sits inside the safe circle on the theme colour.
//   node web/build/icons.mjs ICON.png OUT_DIR
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { deflateSync, inflateSync } from "node:zlib";

const [source, out] = process.argv.slice(2);

function crc32(bytes) {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function decode(png) {
  let at = 8, width = 0, height = 0;
  const idat = [];
  while (at < png.length) {
    const len = png.readUInt32BE(at);
    const type = png.toString("latin1", at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + len);
    if (type === "IHDR") {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[9] !== 6 || data[12] !== 0) throw new Error("the icon must be 8-bit RGBA, not interlaced");
    } else if (type === "IDAT") {
      idat.push(data);
    }
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const px = new Uint8Array(width * height * 4);
  const stride = width * 4;
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= 4 ? px[y * stride + x - 4] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= 4 && y > 0 ? px[(y - 1) * stride + x - 4] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      px[y * stride + x] = (line[x] + pred) & 0xff;
    }
  }
  return { width, height, px };
}

function encode({ width, height, px }) {
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) raw.set(px.subarray(y * width * 4, (y + 1) * width * 4), y * (width * 4 + 1) + 1);
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, "latin1");
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", ihdr),
    chunk("IDAT", deflateSync(raw, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

// Bilinear, on colours weighted by their alpha, so the edges do not darken.
function scaled(img, size) {
  const px = new Uint8Array(size * size * 4);
  const at = (x, y, c) => img.px[(Math.min(img.height - 1, Math.max(0, y)) * img.width + Math.min(img.width - 1, Math.max(0, x))) * 4 + c];
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const sx = ((x + 0.5) * img.width) / size - 0.5, sy = ((y + 0.5) * img.height) / size - 0.5;
      const x0 = Math.floor(sx), y0 = Math.floor(sy), fx = sx - x0, fy = sy - y0;
      const w = [[x0, y0, (1 - fx) * (1 - fy)], [x0 + 1, y0, fx * (1 - fy)], [x0, y0 + 1, (1 - fx) * fy], [x0 + 1, y0 + 1, fx * fy]];
      let a = 0;
      const rgb = [0, 0, 0];
      for (const [px0, py0, k] of w) {
        const al = at(px0, py0, 3) * k;
        a += al;
        for (let c = 0; c < 3; c++) rgb[c] += at(px0, py0, c) * al;
      }
      const o = (y * size + x) * 4;
      for (let c = 0; c < 3; c++) px[o + c] = a > 0 ? Math.round(rgb[c] / a) : 0;
      px[o + 3] = Math.round(a);
    }
  }
  return { width: size, height: size, px };
}

// The picture at 70 % in the middle of a square of the theme colour: the safe circle of a
// maskable icon holds 80 %.
function maskable(img, size, [r, g, b]) {
  const inner = scaled(img, Math.round(size * 0.7));
  const px = new Uint8Array(size * size * 4);
  const off = (size - inner.width) >> 1;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const o = (y * size + x) * 4;
      let [cr, cg, cb] = [r, g, b];
      const ix = x - off, iy = y - off;
      if (ix >= 0 && iy >= 0 && ix < inner.width && iy < inner.width) {
        const i = (iy * inner.width + ix) * 4, a = inner.px[i + 3] / 255;
        cr = inner.px[i] * a + cr * (1 - a);
        cg = inner.px[i + 1] * a + cg * (1 - a);
        cb = inner.px[i + 2] * a + cb * (1 - a);
      }
      px.set([Math.round(cr), Math.round(cg), Math.round(cb), 255], o);
    }
  }
  return { width: size, height: size, px };
}

const icon = decode(readFileSync(source));
writeFileSync(join(out, "icon-192.png"), encode(scaled(icon, 192)));
writeFileSync(join(out, "icon-512.png"), encode(scaled(icon, 512)));
writeFileSync(join(out, "icon-maskable-512.png"), encode(maskable(icon, 512, [0x1c, 0x24, 0x30])));
