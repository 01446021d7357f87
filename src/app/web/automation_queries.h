#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
class Log;
class PreferenceStore;
}

namespace drawing {
struct Viewport;
class Painter;
}

namespace platform::web {

// What the page's automation interface (window.empire) asks of the game, answered as JSON.
// {"x": .., "y": ..} in CSS pixels of the canvas where a tap reaches the object, or {"error": ..}.
std::string query_point(engine::World& world, const drawing::Viewport& css_view, std::string_view path);
// The object's label or text field text; null when it has neither (or there is no object).
std::string query_text(engine::World& world, std::string_view path);
// true / false, or null when there is no object at the path.
// The text the keyboard is still composing in the text field at the path; null for no field.
std::string query_composing(engine::World& world, std::string_view path);
std::string query_shown(engine::World& world, std::string_view path);
// The saved value: a number, a text, "NaN" / "Infinity" / "-Infinity", or null when absent.
std::string query_key(const engine::PreferenceStore& store, std::string_view key);
// Every log entry: [{"level": "info", "text": ".."}, ...].
std::string query_log(const engine::Log& log);
// The path of the object the keyboard's focus is shown on; null when none.
std::string query_focus(const engine::World& world);
// The layout audit of the screen as it stands (drawing/layout_audit.h): {"faults": [..],
// "smallestText": px, "smallestHit": px, "summary": ".."}.
std::string query_layout(engine::World& world, drawing::Painter& fonts, float css_width, float device_scale);

}  // namespace platform::web
