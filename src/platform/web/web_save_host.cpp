/*
 * Serves the settings panel's export and import through the browser, and words the results for the
 * player. It only reads the store; a chosen file is not handled here.
 */
#include "platform/web/web_save_host.h"

#include <optional>

#include "engine/clock.h"
#include "engine/preference_store.h"
#include "platform/web/imports.h"
#include "save/export_name.h"
#include "save/save_json.h"

namespace platform::web {

std::string WebSaveHost::export_save() {
    const std::string name = save::export_file_name(clock_.utc_now());
    std::string why;
    const std::optional<std::string> text = save::save_file_json(store_.entries(), &why);
    // Returns before the download call, so a save that cannot be written as JSON never leaves a
    // partial file.
    if (!text) return "Cannot export: " + why + ". Nothing was downloaded.";
    const std::string& json = *text;
    js_download(name.data(), static_cast<std::uint32_t>(name.size()), json.data(), static_cast<std::uint32_t>(json.size()));
    return "Downloaded " + name + ".";
}

void WebSaveHost::choose_import() { js_choose_file(); }

std::string WebSaveHost::import_hint() const { return "Import save opens a file exported from Empire."; }

std::string WebSaveHost::storage_note() const {
    // Only the sign counts: above zero is granted, zero is refused, and the initial -1 falls
    // through to not known.
    if (persistent_ > 0) return "Persistent storage: granted. The browser keeps the save.";
    if (persistent_ == 0) {
        return "Persistent storage: not granted. The browser may clear the save when space runs low; export it now and then.";
    }
    return "Persistent storage: not known.";
}

}  // namespace platform::web
