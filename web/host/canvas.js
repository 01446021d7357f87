// The module's painter calls on the page's 2D canvas. Everything arrives in canvas pixels. The
// canvas keeps its pixels between frames: the module draws a frame only where it changed, and
// `counts` keeps how many frames it drew, and how many parts it drew of those it did not draw whole.
export function canvasImports(canvas, memory, counts) {
  const ctx = canvas.getContext("2d", { alpha: false });
  const decoder = new TextDecoder();
  const text = (ptr, len) => decoder.decode(new Uint8Array(memory().buffer, ptr, len));
  // Colour texts are made once per colour; a frame uses few.
  const colours = new Map();
  const colour = (r, g, b, a) => {
    const key = ((((r * 255 + 0.5) | 0) * 256 + ((g * 255 + 0.5) | 0)) * 256 + ((b * 255 + 0.5) | 0)) * 1024 + ((a * 1000 + 0.5) | 0);
    let c = colours.get(key);
    if (c === undefined) {
      c = `rgba(${(r * 255 + 0.5) | 0},${(g * 255 + 0.5) | 0},${(b * 255 + 0.5) | 0},${((a * 1000 + 0.5) | 0) / 1000})`;
      if (colours.size > 4096) colours.clear();
      colours.set(key, c);
    }
    return c;
  };
  const fonts = new Map();
  const font = (px, bold) => `${bold ? 700 : 400} ${px}px "Empire Sans", sans-serif`;
  const metricsOf = (px, bold) => {
    const key = px * 2 + bold;
    let m = fonts.get(key);
    if (!m) {
      ctx.font = font(px, bold);
      const t = ctx.measureText("Hg");
      const ascent = Math.ceil(t.fontBoundingBoxAscent), descent = Math.ceil(t.fontBoundingBoxDescent);
      m = { ascent, descent, height: ascent + descent, skip: ascent + descent };
      fonts.set(key, m);
    }
    return m;
  };
  const blocks = new Map();  // text block id -> { picture, used }
  let current = null, frame = 0;
  // The box a frame is kept inside (a damaged part of it), and whether begin_frame's states are open.
  let limit = null, open = false;
  const close = () => {
    if (!open) return;
    ctx.restore();
    ctx.restore();
    open = false;
  };
  const setFont = (px, bold) => {
    const f = font(px, bold);
    if (ctx.font !== f) ctx.font = f;
  };
  return {
    // A frame drawn in parts begins once for each; the outer state holds the part, the inner one
    // the clip, so that clip() stays inside the part.
    begin_frame(r, g, b, a) {
      close();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.save();
      if (limit) {
        counts.parts++;
        ctx.beginPath();
        ctx.rect(limit[0], limit[1], limit[2], limit[3]);
        ctx.clip();
      }
      ctx.fillStyle = colour(r, g, b, a);
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.save();
      open = true;
    },
    end_frame() {
      close();
      counts.frames++;
      // Pictures of texts not drawn for ten seconds or so are let go.
      if (++frame % 60 === 0) for (const [id, b] of blocks) if (frame - b.used > 600) blocks.delete(id);
    },
    fill_rect(x, y, w, h, r, g, b, a) {
      ctx.fillStyle = colour(r, g, b, a);
      ctx.fillRect(x, y, w, h);
    },
    fill_rounded(x, y, w, h, radius, r, g, b, a) {
      ctx.fillStyle = colour(r, g, b, a);
      ctx.beginPath();
      ctx.roundRect(x, y, w, h, Math.max(0, Math.min(radius, w / 2, h / 2)));
      ctx.fill();
    },
    outline_rounded(x, y, w, h, radius, width, r, g, b, a) {
      const half = width / 2;
      if (w <= width || h <= width) return;
      ctx.strokeStyle = colour(r, g, b, a);
      ctx.lineWidth = width;
      ctx.beginPath();
      ctx.roundRect(x + half, y + half, w - width, h - width, Math.max(0, Math.min(radius - half, (w - width) / 2, (h - width) / 2)));
      ctx.stroke();
    },
    fill_ellipse(x, y, w, h, r, g, b, a) {
      ctx.fillStyle = colour(r, g, b, a);
      ctx.beginPath();
      ctx.ellipse(x + w / 2, y + h / 2, Math.abs(w / 2), Math.abs(h / 2), 0, 0, 2 * Math.PI);
      ctx.fill();
    },
    fill_poly(ptr, count, r, g, b, a) {
      const xy = new Float32Array(memory().buffer, ptr, count * 2);
      ctx.fillStyle = colour(r, g, b, a);
      ctx.beginPath();
      ctx.moveTo(xy[0], xy[1]);
      for (let i = 1; i < count; i++) ctx.lineTo(xy[2 * i], xy[2 * i + 1]);
      ctx.closePath();
      ctx.fill();
    },
    font_metrics(px, bold, out) {
      const m = metricsOf(px, bold);
      new Int32Array(memory().buffer, out, 3).set([m.height, m.ascent, m.skip]);
    },
    measure(ptr, len, px, bold, out) {
      const m = metricsOf(px, bold);
      setFont(px, bold);
      const t = ctx.measureText(text(ptr, len));
      // A glyph reaching above or below the font's box makes the line taller.
      const above = Math.max(0, Math.ceil(t.actualBoundingBoxAscent) - m.ascent);
      const below = Math.max(0, Math.ceil(t.actualBoundingBoxDescent) - m.descent);
      new Int32Array(memory().buffer, out, 2).set([Math.ceil(t.width), m.height + above + below]);
    },
    // Each text block is drawn once into a picture of its own, kept while it is in use.
    text_cached(id, dx, dy, dw, dh, a) {
      const block = blocks.get(id);
      if (!block) return 0;
      block.used = frame;
      if (a <= 0 || dw <= 0 || dh <= 0) return 1;
      ctx.globalAlpha = Math.min(1, a);
      ctx.drawImage(block.picture, dx, dy, dw, dh);
      ctx.globalAlpha = 1;
      return 1;
    },
    text_block(id, w, h, px, bold, r, g, b) {
      const picture = new OffscreenCanvas(Math.max(1, w), Math.max(1, h));
      const pen = picture.getContext("2d");
      pen.font = font(px, bold);
      pen.fillStyle = colour(r, g, b, 1);
      pen.textBaseline = "alphabetic";
      current = { pen, ascent: metricsOf(px, bold).ascent };
      blocks.set(id, { picture, used: frame });
    },
    text_line(ptr, len, x, y) {
      current.pen.fillText(text(ptr, len), x, y + current.ascent);
    },
    limit(x, y, w, h) {
      limit = w < 0 ? null : [x, y, w, h];
    },
    clip(x, y, w, h) {
      ctx.restore();
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
  };
}
