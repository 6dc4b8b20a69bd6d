// The remote-configuration document as it is fetched, and the typed reads of each of its values.

#include <algorithm>
#include <string>

#include "Fuzzing.h"
#include "platform/remote_config/RemoteDocument.h"
#include "platform/remote_config/RemoteValue.h"

namespace kerbside {
namespace {

/// The words that a switch is written with, in any letter case, with blanks around them.
bool IsSwitchWord(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return false;
    std::string word(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return word == "1" || word == "0" || word == "true" || word == "false";
}

}  // namespace
}  // namespace kerbside

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    using fuzzing::Expect;
    using fuzzing::Refusing;

    RemoteConfigClient::Values values;
    Refusing([&] { values = ReadRemoteDocument(fuzzing::TextOf(data, size)); });
    // The whole input as one value, too, since a value may come from anywhere in the document.
    values.emplace("", std::string(fuzzing::TextOf(data, size)));
    for (const auto& entry : values) {
        const std::string& text = entry.second;
        for (const auto source : {RemoteValue::Source::Default, RemoteValue::Source::Remote}) {
            const RemoteValue value{text, source};
            Refusing([&] { value.AsLong(); });
            Refusing([&] { Expect(std::isfinite(value.AsDouble()), "a number that is read is finite"); });
            Refusing([&] {
                value.AsBoolean();
                Expect(IsSwitchWord(text), "only a switch's words read as a switch");
            });
        }
    }
    return 0;
}
