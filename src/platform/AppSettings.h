#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Current.h"

namespace kerbside {

/// The installation's addresses, tokens, keys and debug switches: assets/settings.json, overridden by the data folder's
/// settings.json. The platform owns them. A setting is named by its path, such as "remoteConfig.address".
/// No error ever quotes a value, since it may be a secret.
class AppSettings : public Current<AppSettings> {
public:
    /// Throws when the file, which is optional, is malformed or gives a setting the wrong type.
    explicit AppSettings(const std::filesystem::path& overrides);
    ~AppSettings();

    // A setting that neither file has reads as the fallback.
    static std::string Text(std::string_view path, std::string fallback = {});
    static bool Bool(std::string_view path, bool fallback = false);
    static int Int(std::string_view path, int fallback = 0);
    static float Float(std::string_view path, float fallback = 0);
    /// The texts of a group, by name.
    static std::map<std::string, std::string> Texts(std::string_view path);

    /// Lays a further JSON document over the settings.
    static void Override(std::string_view json);

private:
    std::unique_ptr<nlohmann::json> values;
};

}  // namespace kerbside
