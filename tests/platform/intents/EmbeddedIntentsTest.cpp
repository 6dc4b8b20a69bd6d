/*
 * Hands four addresses to EmbeddedIntents and checks, with an openUrl callback that records what
 * it is given, that just the https and mailto ones get through, in their order.
 */
#include "platform/intents/EmbeddedIntents.h"

#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"

namespace kerbside {
namespace {

TEST(EmbeddedIntentsTest, OnlyWebAndMailAddressesReachTheDesktop) {
    const TemporaryFolder folder;
    std::vector<std::string> opened;
    const auto open = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    EmbeddedIntents intents(folder.Path() / "intents.jsonl", {.openUrl = open});
    // A command that opens addresses could take --help for an option.
    for (const char* url : {"https://example.org", "file:///etc/passwd", "--help", "mailto:a@example.org"})
        intents.OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org", "mailto:a@example.org"));
}

}  // namespace
}  // namespace kerbside
