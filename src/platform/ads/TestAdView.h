#pragma once

#include "platform/ads/TestAd.h"

namespace kerbside {

/// Keeps a test banner or native ad above the game, across scene changes, for as long as its owner shows it.
class TestAdView : private Entity {
public:
    /// A change takes effect at the next `Show`.
    TestAd ad;

    explicit TestAdView(TestAd ad);
    ~TestAdView() override;

    void Show(Vec2 sizeInPixels, const AdPlacement& placement);
    void Hide();
    bool IsShown() const { return static_cast<bool>(canvas); }

private:
    void FollowScreenSize();

    Ref<Object> canvas;
    // As last shown.
    AdPlacement lastPlacement = AdPosition::Top;
    Vec2 sizeInDp{0};
    Vec2 screenSize{0};
};

}  // namespace kerbside
