#pragma once

#include <functional>

#include "platform/JsonLinesFile.h"
#include "platform/intents/Intents.h"

namespace kerbside {

/// Where links and shared text go on a desktop. Each says whether it was taken; either may be left empty.
struct DesktopHandlers {
    std::function<bool(const std::string&)> openUrl{}, shareText{};
};

/// Writes each request to a file, as `{"action": "view", "url": …}` or `{"action": "send", "type": …, "text": …}`,
/// and passes it on to the desktop if there is one.
class EmbeddedIntents : public Intents {
public:
    EmbeddedIntents(std::filesystem::path path, DesktopHandlers desktop)
        : file(std::move(path)), desktop(std::move(desktop)) {}

    /// Only web and mail addresses reach the desktop, since an address may come from a server.
    void OpenUrl(const std::string& url) override;
    void ShareText(const std::string& text) override;

private:
    JsonLinesFile file;
    DesktopHandlers desktop;
};

}  // namespace kerbside
