/*
 * Appends JSON objects to a log and reads the files back as lines.
 */
#include "platform/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using JsonLinesFileTest = PlatformTest;
using testing::ElementsAre;

TEST_F(JsonLinesFileTest, RollsOverBetweenLinesAndKeepsOneOlderFile) {
    // Each line takes 8 bytes with its line end. Two fit into 20 and a third does not, so 1 and 2
    // are dropped when 5 arrives.
    JsonLinesFile file(folder / "log.jsonl", 20);
    for (int number = 1; number <= 5; ++number) file.Append({{"n", number}});

    EXPECT_THAT(LinesOf("log.jsonl.1"), ElementsAre(R"({"n":3})", R"({"n":4})"));
    EXPECT_THAT(LinesOf("log.jsonl"), ElementsAre(R"({"n":5})"));
}

TEST_F(JsonLinesFileTest, AnyTextMakesOneValidLine) {
    JsonLinesFile(folder / "log.jsonl").Append({{"text", "a\n\xff"}});
    // The line break is escaped, and the invalid byte becomes U+FFFD.
    EXPECT_THAT(LinesOf("log.jsonl"), ElementsAre("{\"text\":\"a\\n\xef\xbf\xbd\"}"));
}

}  // namespace
}  // namespace kerbside
