#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AdContextNames.h"

namespace kerbside {

class JsonReader;

/// Ad-unit identifiers and the game contexts in which they apply. A criterion without values accepts every context.
struct ReceivedData {
    /// In priority order.
    std::vector<std::string> IDs;
    std::vector<std::string> screenName;
    std::vector<std::string> buttonName;
    std::vector<std::string> modeName;
    std::vector<int> levelNumber;
    std::vector<std::string> sceneName;
    std::vector<std::string> sessionCount;
    std::vector<std::string> userRetention;

    void ReadFrom(const JsonReader& json);
    bool Accepts(const ReceivedData& context) const;
    /// For the debug log.
    std::string Describe() const;
};

/// One remote document of context entries, for one ad type.
struct AdvertisementID {
    AdType adType = AdType::NotDefine;
    std::vector<ReceivedData> ReceiveData;

    void ReadFrom(const JsonReader& json);
};

}  // namespace kerbside
