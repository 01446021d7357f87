#pragma once

#include <cstdint>

// What the page's JavaScript host gives the module (web/host/main.js, canvas.js). Positions and sizes are
// canvas pixels; colours are straight RGBA in 0..1; texts are UTF-8 bytes at (ptr, len).
#define EMPIRE_IMPORT(name) __attribute__((import_module("empire"), import_name(#name)))

extern "C" {

// The clock: milliseconds since 1970 UTC, and local time minus UTC in minutes.
EMPIRE_IMPORT(now_ms) double js_now_ms();
EMPIRE_IMPORT(utc_offset_minutes) int js_utc_offset_minutes();

// The save in IndexedDB (web/host/store.js; see WebStore::Page): a transaction, answered later
// through empire_written; a copy of the whole save into the backup store; the page's notice.
EMPIRE_IMPORT(store_write)
void js_store_write(std::uint32_t id, const char* batch, std::uint32_t len, int replace, int durable);
EMPIRE_IMPORT(store_backup)
void js_store_backup(const char* name, std::uint32_t name_len, const char* blob, std::uint32_t len);
EMPIRE_IMPORT(notice) void js_notice(const char* text, std::uint32_t len);
// The save as a file: a download of `data` named `name`; the file picker (its file comes back
// through empire_import).
EMPIRE_IMPORT(download)
void js_download(const char* name, std::uint32_t name_len, const char* data, std::uint32_t len);
EMPIRE_IMPORT(choose_file) void js_choose_file();
EMPIRE_IMPORT(log) void js_log(int level, const char* text, std::uint32_t len);
// Finish notifications (web/host/notices.js): one shown through the service worker, the count of
// those the player has not seen on the app's badge and in the title (0 clears both), and the
// browser's leave asked for (the answer comes back through empire_notices_answer).
EMPIRE_IMPORT(finish_notice) void js_finish_notice(const char* text, std::uint32_t len);
EMPIRE_IMPORT(finish_badge) void js_finish_badge(int count);
EMPIRE_IMPORT(ask_notices) void js_ask_notices();

// A sound: mono float samples at `rate` Hz, kept by the page under its clip name; then played.
EMPIRE_IMPORT(sound) void js_sound(const char* clip, std::uint32_t clip_len, const float* samples,
                                   std::uint32_t count, int rate);
EMPIRE_IMPORT(play) void js_play(const char* clip, std::uint32_t clip_len);

// The canvas.
EMPIRE_IMPORT(begin_frame) void js_begin_frame(float r, float g, float b, float a);
EMPIRE_IMPORT(fill_rect) void js_fill_rect(float x, float y, float w, float h, float r, float g, float b, float a);
EMPIRE_IMPORT(fill_rounded)
void js_fill_rounded(float x, float y, float w, float h, float radius, float r, float g, float b, float a);
EMPIRE_IMPORT(outline_rounded)
void js_outline_rounded(float x, float y, float w, float h, float radius, float width, float r, float g, float b,
                        float a);
EMPIRE_IMPORT(fill_ellipse) void js_fill_ellipse(float x, float y, float w, float h, float r, float g, float b, float a);
// `points` holds x, y pairs.
EMPIRE_IMPORT(fill_poly) void js_fill_poly(const float* points, std::uint32_t count, float r, float g, float b, float a);
// Font metrics written to out[0..2]: height, ascent, line skip.
EMPIRE_IMPORT(font_metrics) void js_font_metrics(int px, int bold, int* out);
// A line's width and height in pixels written to out[0..1].
EMPIRE_IMPORT(measure) void js_measure(const char* text, std::uint32_t len, int px, int bold, int* out);
// Text blocks are drawn once into a picture that the page keeps under the block's id, then the
// picture is drawn stretched over the canvas rect (dx, dy, dw, dh) at `alpha`: 1 when the page
// had it, 0 when the block must be sent (text_block, then each line's top-left corner in the box).
EMPIRE_IMPORT(text_cached) int js_text_cached(double id, float dx, float dy, float dw, float dh, float alpha);
EMPIRE_IMPORT(text_block) void js_text_block(double id, int w, int h, int px, int bold, float r, float g, float b);
EMPIRE_IMPORT(text_line) void js_text_line(const char* text, std::uint32_t len, int x, int y);
EMPIRE_IMPORT(clip) void js_clip(float x, float y, float w, float h);
// From the next begin_frame on, every call, the bars included, stays inside this box of canvas
// pixels whatever the clip, until a box of negative width lifts it: a changed frame is drawn
// again only where it differs.
EMPIRE_IMPORT(limit) void js_limit(int x, int y, int w, int h);
EMPIRE_IMPORT(end_frame) void js_end_frame();
}
