/*
 * Passes each notice text, badge count and permission request straight to the page's JavaScript
 * and keeps no state.
 */
#include "platform/web/page_notices.h"

#include "platform/web/imports.h"

namespace platform::web {

void PageNotices::show(const std::string& text) { js_finish_notice(text.data(), static_cast<std::uint32_t>(text.size())); }

void PageNotices::badge(int count) { js_finish_badge(count); }

void PageNotices::ask() { js_ask_notices(); }

}  // namespace platform::web
