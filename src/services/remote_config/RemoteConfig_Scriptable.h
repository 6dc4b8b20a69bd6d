#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kerbside {

/// The defaults of the remote keys. The remote-configuration manager holds them, and other managers add theirs.
struct RemoteConfig_Scriptable {
    /// Every default is held as text and converted when read.
    struct DataType {
        std::string Key;
        std::string Value;
    };

    std::vector<DataType> RemoteConfig_Keys;

    /// Reads a table of keys and values. A value that is itself a document is written in place, not as quoted text.
    static RemoteConfig_Scriptable Load(std::string_view assetName);

    /// Does nothing when the key already has a default.
    void AddKey(DataType newItem);
    /// Null when the key has no default.
    const DataType* Find(std::string_view key) const;
};

}  // namespace kerbside
