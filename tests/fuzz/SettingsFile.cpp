// The data folder's settings file, laid over the installation's settings, and the reads of every setting.

#include <nlohmann/json.hpp>

#include "Fuzzing.h"
#include "engine/core/Assets.h"
#include "platform/AppSettings.h"

namespace kerbside {
namespace {

/// Every path in a document, such as "remoteConfig.address".
void CollectPaths(const nlohmann::json& group, const std::string& prefix, std::vector<std::string>& paths) {
    if (!group.is_object()) return;
    for (const auto& [name, value] : group.items()) {
        paths.push_back(prefix + name);
        CollectPaths(value, prefix + name + ".", paths);
    }
}

std::vector<std::string> InstalledPaths() {
    std::vector<std::string> paths;
    CollectPaths(nlohmann::json::parse(ReadFile(AssetPath("settings.json"))), "", paths);
    return paths;
}

}  // namespace
}  // namespace kerbside

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    static const std::vector<std::string> paths = InstalledPaths();
    // No override file, so that only the fuzzer's document is laid over the installation's.
    const AppSettings settings("");
    fuzzing::Refusing([&] { AppSettings::Override(fuzzing::TextOf(data, size)); });
    for (const std::string& path : paths) {
        AppSettings::Text(path);
        AppSettings::Bool(path);
        AppSettings::Int(path);
        fuzzing::Expect(std::isfinite(AppSettings::Float(path)), "a number that is read is finite");
        AppSettings::Texts(path);
    }
    return 0;
}
