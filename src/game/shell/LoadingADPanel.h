#pragma once

#include "game/shell/Ads.h"

namespace kerbside {

/// A short notice that a full-screen ad is about to open. It clears the banners, and closes by itself.
class LoadingADPanel : public Component {
private:
    void OnEnable() override {
        ads::HideBanners();
        Run(CloseLater());
    }

    void OnDisable() override { StopRoutines(); }

    Routine CloseLater() {
        co_await WaitReal(3s);
        Owner().SetActive(false);
    }
};

}  // namespace kerbside
