/*
 * Answers questions about the running game as JSON text, for a caller that names objects by path
 * and saved values by key. Object queries resolve the path first and then read a component or
 * state from what they found. Something absent is answered with null, except in query_point, which
 * returns an error text. Strings from the game go through dump(), so quoting and invalid bytes are
 * handled in one place.
 */
#include "app/web/automation_queries.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "drawing/layout_audit.h"

#include "drawing/viewport.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/screen_point.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace platform::web {

namespace {

using Json = nlohmann::json;

// Texts are arbitrary bytes; the answer stays valid JSON whatever they hold.
std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string query_point(engine::World& world, const drawing::Viewport& css_view, std::string_view path) {
    std::string why;
    engine::GameObject* o = engine::object_at(world, path, &why);
    std::optional<engine::Vec2> at;
    // Runs only when the object was found, so why keeps the lookup's reason on a miss and
    // otherwise tells why there is no place to touch.
    if (o != nullptr) at = engine::screen_point(world, *o, &why);
    if (!at) return dump(Json{{"error", why}});
    const engine::Vec2 css = css_view.to_pixels(*at);
    return dump(Json{{"x", css.x}, {"y", css.y}});
}

std::string query_text(engine::World& world, std::string_view path) {
    engine::GameObject* o = engine::object_at(world, path, nullptr);
    if (o == nullptr) return "null";
    // A label wins over a text field on the same object. A label that reads null comes back in
    // quotes, distinct from the bare null for no text.
    if (const auto* l = o->get<engine::Label>()) return dump(Json(l->text()));
    if (const auto* f = o->get<engine::TextField>()) return dump(Json(f->text()));
    return "null";
}

std::string query_composing(engine::World& world, std::string_view path) {
    engine::GameObject* o = engine::object_at(world, path, nullptr);
    const auto* f = o != nullptr ? o->get<engine::TextField>() : nullptr;
    return f != nullptr ? dump(Json(f->composition())) : "null";
}

std::string query_shown(engine::World& world, std::string_view path) {
    engine::GameObject* o = engine::object_at(world, path, nullptr);
    if (o == nullptr) return "null";
    return engine::seen(*o) ? "true" : "false";
}

std::string query_key(const engine::PreferenceStore& store, std::string_view key) {
    const engine::StoredValue* v = store.find(key);
    if (v == nullptr) return "null";
    if (const auto* i = std::get_if<std::int32_t>(v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(v)) {
        // JSON has no such numbers and the library would write them as null, which here means that
        // the key is absent.
        if (std::isnan(*f)) return "\"NaN\"";
        if (std::isinf(*f)) return *f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        // The float widens to double first, so a stored 0.1f prints as 0.10000000149011612.
        return dump(Json(*f));
    }
    return dump(Json(std::get<std::string>(*v)));
}

std::string query_log(const engine::Log& log) {
    // Starting from an array makes an empty log give [] instead of null.
    Json out = Json::array();
    for (const engine::LogEntry& e : log.entries()) out.push_back({{"level", engine::to_string(e.level)}, {"text", e.text}});
    return dump(out);
}

std::string query_focus(const engine::World& world) {
    const engine::KeyFocus& f = world.input().focus();
    // focused() is dereferenced only after shown() says there is a focus to report.
    return f.shown() ? dump(Json(f.focused()->path())) : "null";
}

std::string query_layout(engine::World& world, drawing::Painter& fonts, float css_width, float device_scale) {
    const drawing::LayoutFindings found = drawing::audit_layout(world, fonts, css_width, device_scale);
    return dump({{"faults", found.faults},
                 {"smallestText", found.smallest_text},
                 {"smallestHit", found.smallest_hit},
                 {"summary", found.summary()}});
}

}  // namespace platform::web
