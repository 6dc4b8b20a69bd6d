#pragma once

#include <string>

#include "engine/core/EnumName.h"
#include "game/menu/MainMenu.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {

/// Sends the analytics event whose name is `prefix` followed by the name of the mode being played.
inline void SendModeEvent(std::string prefix) {
    FirebaseAnalyticsManager::SendAnalytics(prefix.append(EnumName(MainMenu::mode)));
}

}  // namespace kerbside
