/*
 * Turns a table asset into a list of text defaults and looks keys up by a linear search. AddKey
 * goes through Find, so keys stay unique and the first value wins.
 */
#include "services/remote_config/RemoteConfig_Scriptable.h"

#include <algorithm>

#include "engine/core/Table.h"

namespace kerbside {

RemoteConfig_Scriptable RemoteConfig_Scriptable::Load(std::string_view assetName) {
    const Table table = Table::Load(assetName);
    RemoteConfig_Scriptable defaults;
    for (const std::string& key : table.Fields()) {
        const std::string json = table[key].Json();
        defaults.AddKey({key, json.starts_with('{') ? json : table[key].Text()});
    }
    return defaults;
}

void RemoteConfig_Scriptable::AddKey(DataType newItem) {
    if (!Find(newItem.Key)) RemoteConfig_Keys.push_back(std::move(newItem));
}

const RemoteConfig_Scriptable::DataType* RemoteConfig_Scriptable::Find(std::string_view key) const {
    const auto found = std::ranges::find(RemoteConfig_Keys, key, &DataType::Key);
    // The pointer leads into the vector, so an AddKey that makes it grow leaves the pointer
    // dangling.
    return found == RemoteConfig_Keys.end() ? nullptr : &*found;
}

}  // namespace kerbside
