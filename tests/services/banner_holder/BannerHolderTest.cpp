/*
 * Measures where a banner's backdrop and its page elements land on a screen 1080 pixels high. The
 * fixture makes the holder and runs one frame before a test body starts. A test then sets the
 * cross button, asks for the backdrop with a size, a position and the label switch, runs a frame
 * so that the page catches up, and looks the elements up by name. Expected areas count from the
 * top-left corner.
 */
#include "services/banner_holder/BannerHolder.h"

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "platform/Platform.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using State = BannerHolder::CrossButtonState;
using Side = BannerHolder::CrossButtonSide;

class BannerFrame : public PlatformTest {
protected:
    BannerFrame() { RunFrames(1); }

    /// In whole pixels from the top-left corner; nothing when the page does not show the element.
    static std::optional<Rect> AreaOf(std::string_view elementId) {
        const Ref<Object> element = FindByName(elementId);
        if (!element) return std::nullopt;
        const Rect area = element->Get<UiRect>()->ScreenRect();
        // UiRect's y grows upwards, so the upper edge is 1080 minus max.y: 955 to 1080 there
        // becomes 0 to 125 here. This holds for both screen sizes used below, as each is 1080
        // high.
        return Rect{glm::round(Vec2(area.min.x, 1080 - area.max.y)), glm::round(Vec2(area.max.x, 1080 - area.min.y))};
    }

    /// On a 1920 x 1080 screen, which it reads as it is made.
    static BannerHolder& MakeHolder() {
        Screen::Resize({1920, 1080});
        return Object::Create("BannerHolder").Add<BannerHolder>();
    }

    // Initialized before the constructor body, so the fixture's first frame already includes the
    // holder.
    BannerHolder& holder = MakeHolder();
};

TEST_F(BannerFrame, ThePageFramesTheBannerAndKeepsItsCrossAndLabelOffIt) {
    // The frame reaches 25 pixels past the 640 x 100 banner on each side that is off the screen's
    // edge: Top is 640 + 2 x 25 = 690 wide and 125 high, TopLeft is 665 wide.
    const std::pair<AdPosition, Rect> frames[] = {
        {AdPosition::Top, {{615, 0}, {1305, 125}}},        {AdPosition::Bottom, {{615, 955}, {1305, 1080}}},
        {AdPosition::TopLeft, {{0, 0}, {665, 125}}},       {AdPosition::TopRight, {{1255, 0}, {1920, 125}}},
        {AdPosition::BottomLeft, {{0, 955}, {665, 1080}}}, {AdPosition::BottomRight, {{1255, 955}, {1920, 1080}}},
    };
    for (const auto& [position, frame] : frames) {
        for (const Side side : {Side::LeftRight, Side::TopBottom}) {
            SCOPED_TRACE(fmt::format("position {}, side {}", int(position), int(side)));
            holder.SetCrossButtonState(State::Visible, side);
            holder.ShowBlackBg(AdSize::Banner(), position, true);
            RunFrames(1);

            const Rect banner = AdPlacement(position).AreaFor(AdSize::Banner().InPixels());
            const Rect cross = AreaOf("AdCross").value(), label = AreaOf("AdLabel").value();
            EXPECT_EQ(AreaOf("AdFrame"), frame);
            EXPECT_TRUE(frame.Contains(label.Center()) && !label.Overlaps(banner));
            EXPECT_TRUE(Screen::SafeArea().Contains(cross.Center()) && !cross.Overlaps(frame));
            // The frame's middle x at the cross's height lies inside the frame only if the cross
            // is beside it, not above or below.
            EXPECT_EQ(frame.Contains({frame.Center().x, cross.Center().y}), side == Side::LeftRight);
        }
    }
}

TEST_F(BannerFrame, IsLaidOutForTheScreenThatTheHolderWasMadeOn) {
    // On a screen 1080 pixels high a banner is 640 x 100 pixels, however wide the screen.
    Screen::Resize({2400, 1080});
    holder.SetCrossButtonState(State::Hidden, Side::LeftRight);
    holder.ShowBlackBg(AdSize::Banner(), AdPosition::Top, true);
    RunFrames(1);
    // Centred on 1920 pixels, 615 from either edge of the screen as it is now.
    EXPECT_EQ(AreaOf("AdFrame"), (Rect{{615, 0}, {2400 - 615, 125}}));
}

TEST_F(BannerFrame, ShowsOnlyWhatIsAskedForAndASecondHolderGoesAway) {
    EXPECT_FALSE(AreaOf("AdFrame"));
    holder.SetCrossButtonState(State::Hidden, Side::LeftRight);
    holder.ShowBlackBg(AdSize::MediumRectangle(), AdPosition::TopRight, false);
    // The second leaves the first's copy of the page as it is.
    const std::filesystem::path page = Platform::DataFolder() / "BannerHolder.html";
    // The temporary stream closes with this statement, so the text is on disk before the second
    // holder is made.
    std::ofstream(page) << "kept";
    const Ref<BannerHolder> second = Object::Create("Second").Add<BannerHolder>();
    RunFrames(1);
    EXPECT_TRUE(AreaOf("AdFrame") && !AreaOf("AdCross") && !AreaOf("AdLabel"));
    EXPECT_FALSE(second);
    EXPECT_EQ(ReadFile(page), "kept");

    int closes = 0;
    holder.OnClickedClose.Connect([&] { ++closes; });
    Object::Create("Third").Add<BannerHolder>();
    holder.SetCrossButtonState(State::Visible, Side::TopBottom);
    RunFrames(1);
    FindByName("AdCross")->Get<Button>()->clicked.Raise();
    EXPECT_EQ(closes, 1);

    // Hidden first, so that a frame left over from the earlier call cannot pass for a new one.
    holder.HideBlackBg();
    holder.BannerBG = false;
    holder.ShowBlackBg(AdSize::Banner(), AdPosition::Top, true);
    RunFrames(1);
    EXPECT_FALSE(AreaOf("AdFrame"));
}

}  // namespace
}  // namespace kerbside
