// The remote-configuration document as it is fetched, and the typed reads of each of its values.

#include <limits>

#include "Fuzzing.h"
#include "platform/remote_config/RemoteDocument.h"
#include "platform/remote_config/RemoteValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    using fuzzing::Expect;
    using fuzzing::Refusing;

    RemoteConfigClient::Values values;
    Refusing([&] { values = ReadRemoteDocument(fuzzing::TextOf(data, size)); });
    // The whole input as one value, too, since a value may come from anywhere in the document.
    values.emplace("", std::string(fuzzing::TextOf(data, size)));
    for (const auto& [key, text] : values) {
        for (const auto source : {RemoteValue::Source::Default, RemoteValue::Source::Remote}) {
            const RemoteValue value{text, source};
            Refusing([&] { value.AsLong(); });
            Refusing([&] { Expect(std::isfinite(value.AsDouble()), "a number that is read is finite"); });
            Refusing([&] { value.AsBoolean(); });
        }
    }
    return 0;
}
