/*
 * Records each request in the file first and then offers it to the desktop, so the record is made
 * even when there is no handler or the handler declines.
 */
#include "platform/intents/EmbeddedIntents.h"

#include <nlohmann/json.hpp>

namespace kerbside {
namespace {

bool IsWebOrMail(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

void EmbeddedIntents::OpenUrl(const std::string& url) {
    file.Append({{"action", "view"}, {"url", url}});
    if (!desktop.openUrl) return;
    // The kind of address is tested first, so a "file:" address gets the warning without reaching
    // the handler.
    if (!IsWebOrMail(url) || !desktop.openUrl(url)) Log::Warning("The desktop cannot open {}", url);
}

void EmbeddedIntents::ShareText(const std::string& text) {
    file.Append({{"action", "send"}, {"type", "text/plain"}, {"text", text}});
    if (desktop.shareText && !desktop.shareText(text)) Log::Warning("The desktop did not take the shared text");
}

}  // namespace kerbside
