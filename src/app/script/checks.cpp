/*
 * Tests one expectation of a script against the running world, the preference store or the log.
 * Each check returns whether it held, what was expected and what was found, worded for a message.
 * A missing object or an unreadable expected value is a failed check rather than an exception, so
 * the caller handles all outcomes alike. The functions keep no state between calls; for the log,
 * the caller passes the index where this run's entries begin.
 */
#include "app/script/checks.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "save/float_text.h"
#include "save/text_bytes.h"
#include "engine/screen_point.h"
#include "app/tree_text.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace app::script {

namespace {

const char* yes_no(bool b) { return b ? "yes" : "no"; }

// A failed check whose "found" part carries the reason there was nothing to compare.
Check missing(const std::string& expected, const std::string& why) { return {false, expected, why}; }

// The entries of this run with exactly a text, and a few that contain it, for messages.
struct LogMatches {
    long exact = 0;
    std::size_t total = 0;  // entries of this run
    std::string near;       // up to five entries containing the text, one a line
};

// Entries before `from` are skipped. An exact match is counted but never listed in `near`, and a
// sixth near match is left out to keep the message short.
LogMatches match_log(const engine::Log& log, std::size_t from, const std::string& text) {
    const auto& entries = log.entries();
    LogMatches m;
    int near_count = 0;
    for (std::size_t i = from; i < entries.size(); ++i) {
        if (entries[i].text == text) {
            ++m.exact;
        } else if (entries[i].text.find(text) != std::string::npos && near_count < 5) {
            m.near += "\n            " + save::quote_bytes(entries[i].text);
            ++near_count;
        }
    }
    // Sizes are unsigned, so a plain subtraction would wrap to a huge number if `from` lay past
    // the end. With 12 entries and `from` 9 the total is 3.
    m.total = entries.size() > from ? entries.size() - from : 0;
    return m;
}

// The tolerance form: the key must hold a float within c.tolerance of VALUE (a NaN never is).
Check check_float_near(const engine::StoredValue* v, const Command& c) {
    const std::optional<float> want = save::parse_float_text(c.text);
    const std::string expected = "float within " + save::shortest_float_text(static_cast<float>(c.tolerance)) + " of " +
                                 (want ? save::shortest_float_text(*want) : c.text);
    const auto* have = v == nullptr ? nullptr : std::get_if<float>(v);
    // Nothing is converted: a key holding an integer fails here even if the number is the same.
    if (have == nullptr || !want) return {false, expected, describe_value(v)};
    // The limit itself passes: 1.5 against 1.25 is off by 0.25, which holds for a tolerance of
    // 0.25. A NaN on either side makes the comparison false.
    const double off = std::abs(static_cast<double>(*have) - static_cast<double>(*want));
    return {off <= c.tolerance, expected, describe_value(v)};
}

}  // namespace

// A null pointer stands for a key that is not in the store. Floats show their bits too, because
// values such as two different NaNs can read the same as text.
std::string describe_value(const engine::StoredValue* v) {
    if (v == nullptr) return "absent";
    if (const auto* i = std::get_if<std::int32_t>(v)) return "integer " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(v)) {
        return "float " + save::shortest_float_text(*f) + " (" + save::float_bits_text(*f) + ")";
    }
    return "text " + save::quote_bytes(std::get<std::string>(*v));
}

Check check_text(engine::World& world, const std::string& path, const std::string& text) {
    const std::string expected = save::quote_bytes(text);
    std::string why;
    engine::GameObject* o = engine::object_at(world, path, &why);
    if (o == nullptr) return missing(expected, why);
    const std::string* found = nullptr;
    // A label takes precedence: a text field is looked at only on an object without one.
    if (const auto* l = o->get<engine::Label>()) {
        found = &l->text();
    } else if (const auto* f = o->get<engine::TextField>()) {
        found = &f->text();
    } else {
        return missing(expected, path + " has no label or text field");
    }
    return {*found == text, expected, save::quote_bytes(*found)};
}

Check check_shown(engine::World& world, const std::string& path, bool yes) {
    std::string why;
    engine::GameObject* o = engine::object_at(world, path, &why);
    if (o == nullptr) return missing(yes_no(yes), why);
    const bool is = engine::seen(*o);
    std::string found = yes_no(is);
    if (!is) {
        // An object that is active all the way up but still not seen must be faded out. Otherwise
        // its own flag decides the wording, so one that is hidden under a hidden parent is
        // reported as "(hidden)".
        found += o->active_in_hierarchy() ? " (shown, but faded out: group alpha 0)"
                                          : (o->active_self() ? " (a parent is hidden)" : " (hidden)");
    }
    return {is == yes, yes_no(yes), found};
}

Check check_enabled(engine::World& world, const std::string& path, bool yes) {
    std::string why;
    engine::GameObject* o = engine::object_at(world, path, &why);
    if (o == nullptr) return missing(yes_no(yes), why);
    bool is = false;
    // The order decides which part speaks for the object: one with both a button and a collider is
    // judged by the button alone.
    if (const auto* b = o->get<engine::Button>()) {
        is = b->clickable();
    } else if (o->get<engine::Slider>() != nullptr || o->get<engine::TextField>() != nullptr) {
        const engine::Component* c = o->get<engine::Slider>();
        if (c == nullptr) c = o->get<engine::TextField>();
        is = c->active_and_enabled() && engine::groups_interactable(*o);
    } else if (const auto* col = o->get<engine::Collider>()) {
        is = col->active_and_enabled();
    } else {
        return missing(yes_no(yes), path + " has no button, slider, text field or collider");
    }
    return {is == yes, yes_no(yes), yes_no(is)};
}

// The stored type decides how an unquoted value is read: 5 matches an integer 5, a float 5 or the
// text "5". A quoted "5" matches text only. Absence and tolerance are settled first, as they do
// not depend on this.
Check check_key(const engine::PreferenceStore& store, const Command& c) {
    const engine::StoredValue* v = store.find(c.target);
    const std::string found = describe_value(v);
    if (c.absent) return {v == nullptr, "absent", found};
    if (c.tolerant) return check_float_near(v, c);
    if (c.value_quoted || (v != nullptr && std::holds_alternative<std::string>(*v))) {
        const std::string expected = "text " + save::quote_bytes(c.text);
        // Stays null for a missing key or another type, so a quoted value then fails instead of
        // being converted.
        const auto* s = v == nullptr ? nullptr : std::get_if<std::string>(v);
        return {s != nullptr && *s == c.text, expected, found};
    }
    if (v == nullptr) return {false, c.text, found};
    if (const auto* i = std::get_if<std::int32_t>(v)) {
        std::int32_t want = 0;
        const char* first = c.text.data();
        const char* last = first + c.text.size();
        // from_chars takes no leading plus, so "+7" is read from the 7. "+-7" keeps its plus and
        // is refused below, where skipping it would have let -7 through.
        if (last - first > 1 && *first == '+' && first[1] != '-') ++first;
        auto [end, ec] = std::from_chars(first, last, want);
        // Requires the whole text to be used: "12x" stops early and 2147483648 is out of range,
        // and both are reported as the script's mistake.
        if (ec != std::errc() || end != last) return {false, c.text + " (not a 32-bit integer)", found};
        return {want == *i, "integer " + std::to_string(want), found};
    }
    // Only a float can be left here, since the text and integer cases have returned.
    const float have = std::get<float>(*v);
    std::optional<float> want = save::parse_float_text(c.text);
    if (!want) return {false, c.text + " (not a float)", found};
    const bool any_nan = c.text == "NaN";
    // The text NaN accepts any NaN. Everything else must match bit for bit, so 0 does not match a
    // stored -0.
    const bool same = any_nan ? std::isnan(have)
                              : std::bit_cast<std::uint32_t>(*want) == std::bit_cast<std::uint32_t>(have);
    const engine::StoredValue wanted{*want};
    return {same, any_nan ? std::string("float NaN (any NaN)") : describe_value(&wanted), found};
}

Check check_log(const engine::Log& log, std::size_t from, const std::string& text) {
    const std::string expected = "an entry " + save::quote_bytes(text);
    const LogMatches m = match_log(log, from, text);
    if (m.exact > 0) return {true, expected, save::quote_bytes(text)};
    std::string found = "no such entry among the " + std::to_string(m.total) + " of this run";
    if (!m.near.empty()) {
        found += "; entries containing it:" + m.near;
    } else if (m.total > 0) {
        found += "; the last: " + save::quote_bytes(log.entries().back().text);
    }
    return {false, expected, found};
}

// The count must be exact, so 0 asserts that the text was not logged in this run. Entries that
// merely contain the text do not count; they are listed only when the check fails.
Check check_log_count(const engine::Log& log, std::size_t from, const std::string& text, long times) {
    const LogMatches m = match_log(log, from, text);
    const auto entries = [](long n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); };
    std::string found = entries(m.exact) + " among the " + std::to_string(m.total) + " of this run";
    if (m.exact != times && !m.near.empty()) found += "; entries containing it:" + m.near;
    return {m.exact == times, entries(times) + " " + save::quote_bytes(text), found};
}

Check check_focus(engine::World& world, const std::string& path) {
    const engine::KeyFocus& focus = world.input().focus();
    // The focused object is asked for its path only while focus is shown. A script can therefore
    // expect "none" to assert that there is no visible focus.
    const std::string found = focus.shown() ? focus.focused()->path() : "none";
    return {found == path, path, found};
}

}  // namespace app::script
