/*
 * Adds the fitter to a panel, first on the default device and then on an iPhone, and follows the
 * panel's anchors.
 */
#include "game/shell/SafeArea.h"

#include "engine/ui/Widgets.h"
#include "platform/Device.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using SafeAreaTest = PlatformTest;

TEST_F(SafeAreaTest, FitsItsPanelOnlyOnAnIPhone) {
    Object& panel = ui::AddGroup(ui::AddCanvas({}, "Canvas"), "Panel", Place::Anchors(Vec2(0.4f), Vec2(0.6f)));
    const UiRect& rect = *panel.Get<UiRect>();
    const auto anchors = [&] { return std::pair(rect.anchorMin, rect.anchorMax); };

    panel.Add<SafeArea>();
    EXPECT_EQ(anchors(), std::pair(Vec2(0.4f), Vec2(0.6f)));

    Device::Get().system = Device::System::IPhone;
    SafeArea& fitter = panel.Add<SafeArea>();
    EXPECT_EQ(anchors(), std::pair(Vec2(0), Vec2(1)));

    // The corners are divided by a screen of 1280 by 720: 160 / 1280 = 0.125, 45 / 720 = 0.0625
    // and 1120 / 1280 = 0.875.
    fitter.ApplySafeArea({{160, 45}, {1120, 720}});
    EXPECT_EQ(anchors(), std::pair(Vec2(0.125f, 0.0625f), Vec2(0.875f, 1)));
    fitter.Refresh();
    EXPECT_EQ(anchors(), std::pair(Vec2(0), Vec2(1)));
}

}  // namespace
}  // namespace kerbside
