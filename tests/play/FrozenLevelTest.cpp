#include "game/level/GameManager.h"
#include "game/level/PanelManager.h"
#include "game/level/UIManager.h"
#include "platform/Device.h"
#include "play/AdPlayTest.h"
#include "play/LevelSteps.h"

namespace kerbside {
namespace {

/// A way back into the app, taken while the level waits behind one of its panels.
struct Return {
    const char* name;
    /// Members of the remote document.
    const char* remote;
    /// Answers what greeted the player's return, if anything did.
    std::string (*take)(Player&, const std::string& video);
    std::string greeting;
    /// The full-screen ads come from the second network.
    bool isSecondNetwork = false;
};

void ComeBack(Player& player) {
    player.SetSuspended(true);
    player.Wait(5s);
    player.SetSuspended(false);
}

/// Sits through whatever greets the return, an app-open ad or the native page and its wait, and says which it was.
std::string SitThroughGreeting(Player& player) {
    std::string greeting;
    for (int second = 0; second < 8; ++second) {
        for (const char* text : {"App open", "Sponsored"}) {
            if (greeting.empty() && player.Sees(text)) greeting = text;
        }
        player.CloseAd();
        player.Wait(1s);
    }
    return greeting;
}

std::string Ordinary(Player& player, const std::string&) {
    ComeBack(player);
    return SitThroughGreeting(player);
}

std::string Offline(Player& player, const std::string&) {
    player.SetOnline(false);
    ComeBack(player);
    std::string greeting = SitThroughGreeting(player);
    player.SetOnline(true);
    return greeting;
}

std::string LowOnMemory(Player& player, const std::string&) {
    Device::Get().fixedAvailableMemoryKb = 50 * 1024;
    ComeBack(player);
    std::string greeting = SitThroughGreeting(player);
    Device::Get().fixedAvailableMemoryKb = 2048 * 1024;
    return greeting;
}

/// The player leaves while a reward video is on screen, comes back and skips it.
std::string FromAVideo(Player& player, const std::string& video) {
    if (!player.WaitFor([] { return AdsManager::Instance()->IsRewardedLoaded(); })) Fail("no reward video was loaded");
    player.Tap(video);
    player.UntilControl("SkipAd");
    ComeBack(player);
    player.Tap("SkipAd");
    return SitThroughGreeting(player);
}

std::string LosingFocus(Player& player, const std::string&) {
    Engine::Get().SetFocused(false);
    player.Wait(1s);
    Engine::Get().SetFocused(true);
    return SitThroughGreeting(player);
}

constexpr const char* nativeGreeting = R"("isAppOpenOrNativeOnAppStateChange": "False")";

const Return returns[] = {
    {"AppOpenAd", "", Ordinary, "App open"},
    {"AppOpenAdOffline", "", Offline, ""},
    {"NativePage", nativeGreeting, Ordinary, "Sponsored"},
    {"NativePageOffline", nativeGreeting, Offline, ""},
    {"NativePageLowOnMemory", nativeGreeting, LowOnMemory, ""},
    {"FullScreenAd", "", FromAVideo, ""},
    {"SecondNetworksFullScreenAd", "", FromAVideo, "", true},
    {"Focus", "", LosingFocus, ""},
};

class FrozenLevel : public AdPlayTest, public testing::WithParamInterface<Return> {
protected:
    /// Takes the return and checks that the level is still frozen behind the panel, which can still be used.
    static void ExpectStaysFrozen(Player& player, const Ref<Object>& panel, const std::string& video,
                                  const std::string& control) {
        ASSERT_EQ(Time::Scale(), 0) << "frozen before the return";
        EXPECT_EQ(GetParam().take(player, video), GetParam().greeting);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(panel->IsActive());
        EXPECT_TRUE(player.CanTap(control));
    }
};

INSTANTIATE_TEST_SUITE_P(EveryReturn, FrozenLevel, testing::ValuesIn(returns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FrozenLevel, StaysFrozenBehindThePausePanelTheFailPanelAndTheCompletePanel) {
    SetRemoteValues(GetParam().remote);
    if (GetParam().isSecondNetwork) EmptyTheFirstNetwork();
    LaunchToLevel(Modes::hard, 1, [](Player& player) {
        const PanelManager& panels = *PanelManager::instance;
        player.Tap("Pause");
        CloseAdsUntil(player, "Resume");
        ExpectStaysFrozen(player, panels.PausePanel, "PauseSkip", "Resume");
        player.Tap("Resume");

        CrashUntilFailed(player);
        player.Tap("NoThanks");
        CloseAdsUntil(player, "Retry");
        ExpectStaysFrozen(player, panels.FailPanel, "FailSkip", "Retry");
        TapForLevel(player, "Retry");

        UIManager::instance->HUDPanel->SetActive(false);
        GameManager::instance->LevelComplete();
        CloseAdsUntil(player, "Next");
        ExpectStaysFrozen(player, PanelManager::instance->CompletePanel, "DoubleReward", "Next");
    });
}

}  // namespace
}  // namespace kerbside
