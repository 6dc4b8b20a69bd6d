/*
 * Walks through the menu and the levels at three screen sizes and checks that no reachable control
 * lies under the banner. Each test brings up a screen and calls Expect with the place where the
 * banner belongs. Expect first compares the banner with that place, then hides it, measures every
 * reachable control against the area it covered, and shows it again for the next screen.
 */
#include "engine/core/Screen.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiRect.h"
#include "game/level/GameManager.h"
#include "play/AdPlayTest.h"
#include "play/LevelSteps.h"

namespace kerbside {
namespace {

enum class Banner { SmallInTheMiddle, SmallAtTheRight, Large };

/// The parameter is the screen's size.
class BannerPlaces : public AdPlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size is set in the constructor, before a test launches the game.
    BannerPlaces() { options.game.size = Vec2(GetParam().first, GetParam().second); }

    static Rect PlaceOf(Banner banner) {
        const Vec2 screen = Screen::Size();
        const Vec2 size = (banner == Banner::Large ? AdSize::MediumRectangle() : AdSize::Banner()).InPixels();
        // Dividing the free width by 2 centres the banner, and dividing by 1 puts it flush right.
        // With a screen 1280 wide and a banner 320 wide, that gives 480 or 960.
        const Vec2 corner((screen.x - size.x) / (banner == Banner::SmallInTheMiddle ? 2 : 1), screen.y - size.y);
        return {corner, corner + size};
    }

    /// Lists and drag surfaces run under a banner without losing anything to it.
    static bool IsSurface(const Object& control, const Rect& area) {
        // Anything taller than nine tenths of the screen counts as a drag surface: more than 648
        // at a height of 720.
        return control.Get<ScrollList>() || area.Size().y > Screen::Size().y * 0.9f;
    }

    static void Expect(Player& player, Banner banner, std::string_view screen) {
        SCOPED_TRACE(screen);
        // Gives the screen and its banner time to settle before they are measured.
        player.Wait(1.5s);
        const Ref<Object> ad = FindByName("TestAd Banner");
        // A missing banner ends this check alone, and the walk goes on to the next screen.
        ASSERT_TRUE(ad);
        const Rect covered = ad->Child("Ad").Get<UiRect>()->ScreenRect();
        // One corner is enough to tell the three places apart, and less than a pixel of difference
        // is put down to rounding.
        EXPECT_LT(glm::distance(covered.min, PlaceOf(banner).min), 1);

        // A control that the banner covers might not be reported as reachable, and the loop would
        // then skip the very ones it looks for.
        ad->SetActive(false);
        for (const ControlReach& control : Interface::Controls()) {
            const Ref<UiRect> rect = control.object->Get<UiRect>();
            if (control.status != ControlReach::Status::Reachable || !rect) continue;
            const Rect area = rect->ScreenRect();
            // A side of the overlap is negative when the two areas are apart on that axis. An
            // overlap of 40 by -5 passes, while 40 by 3 fails because both sides reach a pixel.
            const Vec2 overlap = glm::min(area.max, covered.max) - glm::max(area.min, covered.min);
            EXPECT_TRUE(IsSurface(*control.object, area) || std::min(overlap.x, overlap.y) < 1)
                << control.object->Path() << " lies under the banner";
        }
        ad->SetActive(true);
    }
};

INSTANTIATE_TEST_SUITE_P(Screen, BannerPlaces,
                         testing::Values(std::pair(1280, 720), std::pair(1600, 720), std::pair(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_P(BannerPlaces, NoControlOfTheMenuLiesUnderABanner) {
    using enum Banner;
    LaunchToMenu({}, [](Player& player) {
        player.Wait(preloadTime);
        Expect(player, SmallInTheMiddle, "Play");
        // Opens a screen and stays there, while peek returns afterwards. The visits therefore
        // carry the walk forward, and each peek must start from the screen that holds its control.
        const auto visit = [&](const char* control, Banner banner) {
            TapThrough(player, {control});
            Expect(player, banner, control);
        };
        const auto peek = [&](const char* control, Banner banner) {
            visit(control, banner);
            player.Back();
            player.Wait(1.5s);
        };
        for (const char* control : {"Settings", "Exit"}) peek(control, Large);
        for (const char* control : {"Store", "Spinner", "TimedRewards", "DailyChallenge", "Achievements", "Social"}) {
            peek(control, SmallInTheMiddle);
        }
        visit("Play", SmallInTheMiddle);
        peek("Customize", SmallInTheMiddle);
        visit("Select", SmallInTheMiddle);
        peek("hardMode", SmallInTheMiddle);
        visit("easyMode", SmallInTheMiddle);
    });
}

TEST_P(BannerPlaces, NoControlOfALevelLiesUnderABanner) {
    using enum Banner;
    LaunchToLevel(Modes::hard, 1, [](Player& player) {
        player.Tap("Radio");
        Expect(player, SmallAtTheRight, "driving");
        player.Tap("Pause");
        Expect(player, Large, "paused");
        player.Tap("Resume");
        CrashUntilFailed(player);
        Expect(player, SmallAtTheRight, "extra chance");
        player.WatchVideo("ExtraChance");
        // The second crash comes after the one revival by video. The extra chance is offered
        // again, but this time with the large banner instead of the small one.
        CrashUntilFailed(player);
        CloseAdsUntil(player, "NoThanks");
        Expect(player, Large, "second extra chance");
        player.Tap("NoThanks");
        CloseAdsUntil(player, "Retry");
        Expect(player, Large, "failed");
        TapForLevel(player, "Retry");
        // Retry has started the level afresh, so it can now be completed to reach the last screen.
        GameManager::instance->LevelComplete();
        CloseAdsUntil(player, "Next");
        Expect(player, Large, "complete");
    });
}

TEST_P(BannerPlaces, NoControlOfTheOtherModesLiesUnderTheBanner) {
    // Each mode is launched on its own, and just its driving screen is checked.
    for (const Modes mode : {Modes::offroad, Modes::dailyChallenge, Modes::randomMaps}) {
        LaunchToLevel(mode, 1, [&](Player& player) { Expect(player, Banner::SmallAtTheRight, EnumName(mode)); });
    }
}

}  // namespace
}  // namespace kerbside
