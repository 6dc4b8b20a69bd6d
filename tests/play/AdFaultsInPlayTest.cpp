/*
 * Strikes the game with one fault at one stage of an ad's life, then checks that play goes on and
 * that the coins match the reward earned. Every case runs the same script, in which StrikeAt marks
 * the stages and acts just where the stage is that of the case's fault. The script asks for a
 * rewarded video in the menu, then for the ad of a completed level, then for the one behind the
 * Next button, with Recover in between.
 */
#include "game/level/GameManager.h"
#include "platform/Device.h"
#include "play/AdPlayTest.h"

namespace kerbside {
namespace {

// Keep these in order of time: the test compares stages with < to tell whether a video could still
// fail to come.
enum class Stage { BeforeLoading, BeforeAsking, Announced, OnScreen, JustClosed };

struct Fault {
    const char* name;
    Stage stage;
    // A plain function pointer carries no state, so a fault that needs a value takes it as a
    // template argument, as SetOnBothNetworks does.
    void (*strike)(Player&);
};

// The condition is a pointer to a member of TestAdConditions. Type is that member's own type, so
// that a plain 20 in the table converts to whatever the latency is kept in.
template <auto condition, auto value>
void SetOnBothNetworks(Player&) {
    using Type = std::remove_reference_t<decltype(TestAdConditions().*condition)>;
    EmbeddedAdNetwork::Get().conditions.*condition = EmbeddedSecondNetwork::Get().conditions.*condition = Type(value);
}

void GoOffline(Player& player) {
    player.SetOnline(false);
}

void RunOutOfMemory(Player&) {
    // This is 50 MB, against the 2 GB that Recover sets.
    Device::Get().fixedAvailableMemoryKb = 50 * 1024;
}

void LeaveAndReturn(Player& player) {
    player.SetSuspended(true);
    player.Wait(5s);
    player.SetSuspended(false);
}

void LoseFocus(Player& player) {
    Engine::Get().SetFocused(false);
    player.Wait(0.1s);
    Engine::Get().SetFocused(true);
}

const Fault faults[] = {
    {"NoFill", Stage::BeforeLoading, SetOnBothNetworks<&TestAdConditions::noFill, true>},
    {"SlowLoad", Stage::BeforeLoading, SetOnBothNetworks<&TestAdConditions::latency, 20>},
    {"FailedShow", Stage::BeforeAsking, SetOnBothNetworks<&TestAdConditions::failedShow, true>},
    {"LostClose", Stage::BeforeAsking, SetOnBothNetworks<&TestAdConditions::lostCloseEvent, true>},
    {"OfflineBeforeAsking", Stage::BeforeAsking, GoOffline},
    {"OfflineOnScreen", Stage::OnScreen, GoOffline},
    {"LowMemoryBeforeAsking", Stage::BeforeAsking, RunOutOfMemory},
    {"LowMemoryAnnounced", Stage::Announced, RunOutOfMemory},
    {"SuspendAnnounced", Stage::Announced, LeaveAndReturn},
    {"SuspendOnScreen", Stage::OnScreen, LeaveAndReturn},
    {"SuspendJustClosed", Stage::JustClosed, LeaveAndReturn},
    {"FocusAnnounced", Stage::Announced, LoseFocus},
    {"FocusJustClosed", Stage::JustClosed, LoseFocus},
};

/// The second parameter leaves the ads to the second network.
class AdFaultsInPlay : public AdPlayTest, public testing::WithParamInterface<std::tuple<Fault, bool>> {
protected:
    static void StrikeAt(Stage stage, Player& player) {
        if (const Fault& fault = std::get<Fault>(GetParam()); fault.stage == stage) fault.strike(player);
    }

    /// Asks for an ad and sees it through, and any that greets the player's return. Says whether it earned a reward.
    static bool SitThrough(Player& player, const std::function<void()>& ask) {
        StrikeAt(Stage::BeforeAsking, player);
        ask();
        StrikeAt(Stage::Announced, player);
        bool earnedReward = false;
        // Without an ad within 3 s the faults of the stages OnScreen and JustClosed do not strike,
        // and no reward is reported.
        if (player.WaitFor([&] { return player.CanTap("CloseAd") || player.CanTap("SkipAd"); }, 3s)) {
            StrikeAt(Stage::OnScreen, player);
            player.UntilControl("CloseAd");
            // The label has to be read before the tap that takes the ad away.
            earnedReward = player.Sees("Reward earned");
            player.Tap("CloseAd");
            // The engine is suspended under an ad, so the next strike waits until the game runs
            // again.
            player.WaitFor([] { return !Engine::Get().IsSuspended(); });
            StrikeAt(Stage::JustClosed, player);
        }
        // An ad may come up late, so closing is tried once a second for six seconds.
        for (int second = 0; second < 6; ++second) {
            player.CloseAd();
            player.Wait(1s);
        }
        return earnedReward;
    }

    /// So that the next ad meets the fault at the same stage.
    static void Recover(Player& player) {
        // Connection and memory are put back, but not the conditions set by SetOnBothNetworks,
        // which stay in force for the later ads of the run.
        player.SetOnline(true);
        Device::Get().fixedAvailableMemoryKb = 2048 * 1024;
        player.Wait(1s);
    }
};

// Thirteen faults times two networks make 26 cases, with names such as NoFill_First.
INSTANTIATE_TEST_SUITE_P(Each, AdFaultsInPlay, testing::Combine(testing::ValuesIn(faults), testing::Bool()),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<Fault>(info.param).name,
                                                std::get<bool>(info.param) ? "Second" : "First");
                         });

TEST_P(AdFaultsInPlay, TheGameGoesOnAndGrantsExactlyWhatWasEarned) {
    if (std::get<bool>(GetParam())) EmptyTheFirstNetwork();
    Launch([](Player& player) {
        StrikeAt(Stage::BeforeLoading, player);
        Reach(player, "Play");
        player.Wait(preloadTime);
        // An ad that is already up is closed first, so that the cash is read and the button tapped
        // in a free menu.
        player.CloseAd();

        const int cash = Preferences::GetInt("cash");
        const bool earnedReward = SitThrough(player, [&] { player.Tap("+400 COINS"); });
        // A fault that strikes once the video is announced must not cost the reward:
        // OfflineOnScreen has to earn it, while OfflineBeforeAsking may go without.
        EXPECT_TRUE(earnedReward || std::get<Fault>(GetParam()).stage < Stage::Announced) << "the video was promised";
        // The ad's own label decides what is due: coinsForVideo if it said that the reward was
        // earned, otherwise not one coin.
        EXPECT_EQ(Preferences::GetInt("cash"), cash + (earnedReward ? MainMenu::coinsForVideo : 0));
        ExpectGameIsFree(player, "Play", 1);

        Recover(player);
        StartLevel(player, Modes::easy, 1);
        SitThrough(player, [] { GameManager::instance->LevelComplete(); });
        ExpectGameIsFree(player, "Next", 0);

        // After a review prompt the way on waits for the interstitial's answer.
        Recover(player);
        GameManager::instance->isAdShiftedToNextButton = true;
        SitThrough(player, [&] { player.Tap("Next"); });
        EXPECT_TRUE(player.Sees("LEVEL: 2"));
        ExpectGameIsFree(player, "Gas", 1);
    });
}

}  // namespace
}  // namespace kerbside
