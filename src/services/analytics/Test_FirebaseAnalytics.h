#pragma once

#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {

/// The buttons of a developer panel, which send one event of each form.
class Test_FirebaseAnalytics : public Component {
public:
    void LevelSend(int level) { FirebaseAnalyticsManager::SendAnalytics(fmt::format("OnlyLevel_{}", level)); }

    void LevelWithParameter(int level) {
        FirebaseAnalyticsManager::SendAnalytics("LevelWithParam", "LevelNumber", std::to_string(level));
    }

    void LevelWithDictionary(int level) {
        const FirebaseAnalyticsManager::Dictionary data{
            {"LevelDictionary", level}, {"Mode", "NewMode"}, {"Health", 80}};
        FirebaseAnalyticsManager::SendAnalytics("LevelDictionary", data);
    }
};

}  // namespace kerbside
