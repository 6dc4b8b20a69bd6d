#pragma once

#include <utility>

#include "game/shell/Ads.h"

namespace kerbside {

/// Keeps the large banner off a notice for as long as the notice is up.
class NoVideoAvailableScript : public Component {
private:
    void OnEnable() override {
        AdsManager& bridge = *AdsManager::Instance();
        isLargeBannerShowing = bridge.IsBannerShowing(AdsManager::BannerType::LargeBannerType);
        if (isLargeBannerShowing) bridge.HideBanner(AdsManager::BannerType::LargeBannerType);
    }

    void OnDisable() override {
        if (std::exchange(isLargeBannerShowing, false)) ads::RestoreLargeBanner();
    }

    bool isLargeBannerShowing = false;
};

}  // namespace kerbside
