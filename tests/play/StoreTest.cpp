/*
 * Watches reward videos and opens the gift box in the store, then compares the stored coins, the
 * opened modes and the logged events. Each test acts inside LaunchToMenu and reads the event log
 * afterwards. Progress kept in Preferences carries over between launches, which is how the videos
 * for all modes are counted across two of them. Values given to LaunchToMenu set the progress that
 * a launch begins with.
 */
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using namespace testing;
using InTheStore = MenuTest;

TEST_F(InTheStore, AVideoPaysWhereverCoinsAreOffered) {
    LaunchToMenu({}, [](Player& player) {
        player.WatchVideo("MenuCoinsVideo");
        TapThrough(player, {"Play"});
        player.WatchVideo("GarageCoinsVideo");
        // Buying the next bus without enough coins leads to the store, where the third video is
        // offered.
        TapThrough(player, {"NextBus", "Buy"});
        player.WatchVideo("StoreCoinsVideo");
        EXPECT_EQ(Preferences::GetInt("cash"), 1200);
        EXPECT_TRUE(player.Sees("1200"));
    });
    // The three videos share two event names: two of them report the main one, and one reports the
    // store's.
    EXPECT_THAT(EventNames(), Contains("free_coins_main_reward").Times(2));
    EXPECT_THAT(EventNames(), Contains("free_coins_store_reward").Times(1));
}

TEST_F(InTheStore, TheGiftBoxOpensOnceInEachMenuAndAVideoDoublesIt) {
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Store", "Gift", "GiftBox"});
        EXPECT_FALSE(player.CanTap("GiftBox"));
        player.WatchVideo("DoubleGift");
        // The box holds 150 coins and the video adds the same again. The 450 further down is this
        // 300 plus one new box that is not doubled.
        EXPECT_EQ(Preferences::GetInt("cash"), 300);
        EXPECT_TRUE(player.CanTap("StoreCoinsVideo"));
        player.Tap("Gift");
        EXPECT_FALSE(player.CanTap("GiftBox")) << "the pop-up comes back with its box open";

        // A menu exists before the loading too, so waiting for just any instance could end at
        // once, with the old menu and its open box. Keeping the first one lets the wait tell them
        // apart.
        const Ref<MainMenu> firstMenu = MainMenu::instance;
        AdsManager::Instance()->LoadScenee("MainMenu");
        ASSERT_TRUE(player.WaitFor([&] { return MainMenu::instance && MainMenu::instance != firstMenu; }));
        TapThrough(player, {"Store", "Gift", "GiftBox"});
        EXPECT_EQ(Preferences::GetInt("cash"), 450) << "a menu built anew has a new box";
    });
}

TEST_F(InTheStore, ThreeVideosOpenEveryModeAndKeepProgress) {
    LaunchToMenu({{"trafficLevel", 4}}, [](Player& player) {
        player.Tap("Store");
        for (int video = 0; video < 2; ++video) player.WatchVideo("AllModesVideo");
        EXPECT_TRUE(player.Sees("Unlock All Modes Using Rewarded (2/3)"));
        EXPECT_FALSE(InfoOf(Modes::hard).IsOpen());
    });
    // The third video is watched in a new launch and from another way into the store, so the count
    // of two must have been stored.
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Play", "Select", "MoreCoins"});
        player.WatchVideo("AllModesVideo");
        // Traffic keeps its level 4 instead of going back to the start, while the modes that were
        // shut get their first value. Reading with -1 shows that level1 was really written as 0.
        const Stored expected{{"level1", 0}, {"trafficLevel", 4}, {"UserCreativeLevel", 1}, {"RandomLevels", 1}};
        for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
        EXPECT_TRUE(player.Sees("ALL OPEN"));
        player.Back();
        EXPECT_FALSE(player.Sees("to unlock")) << "the cards beneath the store are up to date";
    });
    EXPECT_THAT(EventNames(), IsSupersetOf({"store_unlockmode", "rewarded_ad_watched"}));
}

TEST_F(InTheStore, LaterVideosForEveryModeOpenOnlyWhatIsStillShutInTheMenuOrOutOfIt) {
    // The count already stands at three, and level 12 would be lost if opening the modes wrote
    // over progress.
    const Stored progress{{"unlock_all_modes_Rewarded", 3}, {"level1", 12}};
    for (const bool isInALevel : {true, false}) {
        LaunchToMenu(progress, [isInALevel](Player& player) {
            if (isInALevel) StartLevel(player, Modes::easy, 1);
            // The reward is set and paid directly, because a level has no store button to press.
            // It must therefore work without the menu's objects.
            MainMenu::rewardCheck = RewardCode::EveryMode;
            AdsManager::GetReward();
            const Stored expected{{"level1", 12}, {"trafficLevel", 0}, {"UserCreativeLevel", 1}, {"RandomLevels", 1}};
            for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
            EXPECT_EQ(Preferences::GetInt("unlock_all_modes_Rewarded"), 4);
            // The label belongs to the store, which can be opened only from the menu.
            if (isInALevel) return;
            player.Tap("Store");
            EXPECT_FALSE(player.Sees("(4/3)")) << "the label is written only on the way to three";
        });
    }
    EXPECT_THAT(EventNames(), Contains("rewarded_ad_watched").Times(2));
}

TEST_F(InTheStore, ARemoteSwitchHidesTheAdMarkers) {
    for (const bool isOn : {true, false}) {
        // The switch is set before the launch, and formatting the bool gives the text true or
        // false.
        SetRemoteValues(fmt::format(R"("All_AD_Tag": "{}")", isOn));
        LaunchToMenu({}, [isOn](Player& player) {
            player.Tap("Store");
            EXPECT_EQ(FindByName("StoreCoinsVideo")->Child("AdBadge").IsActive(), isOn);
        });
    }
}

}  // namespace
}  // namespace kerbside
