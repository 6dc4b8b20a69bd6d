#pragma once

#include <map>

#include "services/cross_promotion/Creative.h"

namespace kerbside::UTM {

/// Which kinds of creative the game has room for, and on which screens. `UTM_Handler` owns it.
struct PreDefineData {
    struct Space {
        CreativeKind kind;
        std::vector<std::string> screenNames;
    };

    std::vector<Space> imageAllUserData;
    std::vector<Space> videoAllUserData;
    /// The short codes of the publisher's apps, by store identifier.
    std::map<std::string, std::string> projectCodes;

    static PreDefineData Load(std::string_view assetName);

    bool Accepts(const CreativeKind& kind, const std::vector<std::string>& screens) const;
    /// For the debug log.
    std::string Describe() const;
};

}  // namespace kerbside::UTM
