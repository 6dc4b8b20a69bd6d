/*
 * Keeps one test ad on a canvas of its own and draws it anew when the screen's size changes.
 */
#include "platform/ads/TestAdView.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Widgets.h"

namespace kerbside {

TestAdView::TestAdView(TestAd ad) : ad(std::move(ad)) {
    Engine::Get().frameBegan.Connect(*this, [this] { FollowScreenSize(); });
}

TestAdView::~TestAdView() {
    Hide();
}

void TestAdView::Show(Vec2 sizeInPixels, const AdPlacement& placement) {
    Hide();
    lastPlacement = placement;
    // Kept independent of pixel density, so that the ad can be sized again for another screen.
    sizeInDp = sizeInPixels / PixelsPerDp();
    screenSize = Screen::Size();

    canvas = ui::AddCanvas({}, "TestAd " + ad.format, TestAd::bannerSortOrder);
    canvas->OutliveScene();
    const Rect pixels = placement.AreaFor(sizeInPixels);
    // The placement works in pixels, but the canvas has its own units, hence the division by its
    // scale.
    const Vec2 size = pixels.Size() / Canvas::Scale();
    ad.Draw(ui::AddGroup(*canvas, "Ad", Place::TopLeft(pixels.min / Canvas::Scale(), size)), size);
}

void TestAdView::Hide() {
    if (!canvas) return;
    canvas->SetActive(false);
    std::exchange(canvas, {})->Destroy();
}

void TestAdView::FollowScreenSize() {
    if (!IsShown() || Screen::Size() == screenSize) return;
    AdPlacement placement = lastPlacement;
    // A custom corner keeps its relative position: {540, 960} on a 1080 by 1920 screen becomes
    // {960, 540} after a turn.
    if (placement.corner) *placement.corner *= Screen::Size() / screenSize;
    Show(sizeInDp * PixelsPerDp(), placement);
}

}  // namespace kerbside
