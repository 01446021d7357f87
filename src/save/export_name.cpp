/*
 * Breaks UTC ticks into calendar fields and prints them zero-padded at fixed places, so stamps of
 * four-digit years sort by time; the file name wraps that stamp.
 */
#include "save/export_name.h"

#include <cstdint>
#include <cstdio>

#include "engine/civil_date.h"

namespace save {

std::string utc_stamp(engine::Ticks utc) {
    const engine::CivilTime t = engine::civil_time(utc);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld%02d%02dT%02d%02d%02dZ", static_cast<long long>(t.year), t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

std::string export_file_name(engine::Ticks utc) { return "empire-save-" + utc_stamp(utc) + ".json"; }

}  // namespace save
