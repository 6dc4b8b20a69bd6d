/*
 * Seeds stored progress and remote thresholds, launches to the menu, and checks which modes are
 * open, what their cards show and which levels the grid offers. The remote values are written
 * before the launch, so that they are in place when the game starts. Inside the launch the tests
 * go from Play through Select to the cards, then read the game's state or what can be tapped.
 */
#include "game/menu/ModeSelection.h"
#include "play/MenuTest.h"

namespace kerbside {
namespace {

using enum Modes;
using ModesAndLevels = MenuTest;

// The open modes are gathered in this order and compared as a vector, so the expected lists below
// must keep to it.
constexpr std::array lockable{hard, traffic, userCreative, randomMaps};

TEST_F(ModesAndLevels, ProgressOpensModesByTheRemoteThresholds) {
    // Counts of different modes are not added up: 8 and 8 stay short of the usual 9, while a
    // single 9 opens all four. Reaching a threshold is enough, as the level0 count of 3 against a
    // TrafficMode of 3 shows. A mode's own threshold goes before AllModes, so HardMode 5 opens
    // hard at 5 although AllModes asks for 20.
    const std::tuple<const char*, Stored, std::vector<Modes>> cases[]{
        {"{}", {{"level0", 8}, {"offroadLevel", 8}}, {}},
        {"{}", {{"offroadLevel", 9}}, {hard, traffic, userCreative, randomMaps}},
        {R"({\"AllModes\": -1, \"TrafficMode\": 3})", {{"level0", 40}}, {traffic}},
        {R"({\"AllModes\": -1, \"TrafficMode\": 3, \"CreativeMode\": 0})", {{"level0", 3}}, {traffic, userCreative}},
        {R"({\"AllModes\": -1})", {{"level1", 9}}, {hard, randomMaps}},
        {R"({\"AllModes\": 20, \"HardMode\": 5})", {{"offroadLevel", 5}}, {hard}},
    };
    for (const auto& [thresholds, progress, expected] : cases) {
        SCOPED_TRACE(thresholds);
        // The launches share one folder, so the progress of the row before would otherwise still
        // be stored.
        std::filesystem::remove(folder.Path() / "preferences.db");
        SetRemoteValues(fmt::format(R"("ModesUnlockDetails": "{}")", thresholds));
        LaunchToMenu(progress, [&](Player& player) {
            TapThrough(player, {"Play", "Select"});
            std::vector<Modes> open;
            std::ranges::copy_if(lockable, std::back_inserter(open), [](Modes mode) { return InfoOf(mode).IsOpen(); });
            EXPECT_EQ(open, expected);
            // Working out what is open must leave the stored counts as they were.
            for (const auto& [key, levels] : progress) EXPECT_EQ(Preferences::GetInt(key), levels) << key;
        });
    }
}

TEST_F(ModesAndLevels, AnUnreadableThresholdDocumentIsLoggedAndTheUsualThresholdsHold) {
    // The inner document has no closing brace, while the string that holds it is well formed, so
    // only the thresholds fail to parse.
    SetRemoteValues(R"("ModesUnlockDetails": "{\"AllModes\": 3")");
    LaunchToMenu({{"offroadLevel", 9}}, [](Player& player) {
        TapThrough(player, {"Play", "Select"});
        EXPECT_TRUE(std::ranges::all_of(lockable, [](Modes mode) { return InfoOf(mode).IsOpen(); }));
        // The 3 that stands before the break must not be kept.
        EXPECT_EQ(ModeSelection::instance->ModesUnlockDetail.AllModes, 9);
        EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("ModesUnlockDetails")));
        // Launch expects an empty error log once the play is over, so the expected error has to be
        // cleared here.
        Log::Clear();
    });
}

TEST_F(ModesAndLevels, CardsShowProgressOrWhatIsNeededAndALockedOneOffersAVideo) {
    SetRemoteValues(R"("ModesUnlockDetails": "{\"AllModes\": -1, \"HardMode\": 7}")");
    const auto percent = [](int done, Modes mode) {
        return fmt::format("{}%", RoundToInt(static_cast<float>(done) * 100 / static_cast<float>(LevelsOf(mode))));
    };
    LaunchToMenu({{"level0", 1}, {"offroadLevel", 2}}, [&](Player& player) {
        TapThrough(player, {"Play", "Select"});
        EXPECT_THAT(Interface::VisibleTexts(), testing::IsSupersetOf({percent(1, easy), percent(2, offroad)}));
        EXPECT_TRUE(player.Sees("complete 7  levels of"));
        player.Tap("trafficMode");
        EXPECT_TRUE(player.CanTap("UnlockModeVideo"));
        EXPECT_EQ(ModeSelection::modeToUnlock, 4);
    });
    SetRemoteValues(R"("ModeUnlock_PopUp": "False")");
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Play", "Select"});
        EXPECT_TRUE(player.Sees("Watch Ad to unlock"));
        player.Tap("hardMode");
        EXPECT_FALSE(MainMenu::instance->UnlockModePopUp->IsActive());
    });
}

TEST_F(ModesAndLevels, TheGridOpensOnThePlayersPageWithOnlyTheModesLevels) {
    // Every hard and traffic level is done, and so the last of each is the highest open.
    const int hardLevels = LevelsOf(hard), trafficLevels = LevelsOf(traffic);
    // With 39 levels done the highest open one is 40. In offroad 15 are done and 16 is open too,
    // but the grid starts on the page that ends with 15.
    const Stored progress{
        {"level0", 39}, {"level1", hardLevels}, {"trafficLevel", trafficLevels}, {"offroadLevel", 15}};
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"easyMode", {"PreviousPage", "Level40"}},
        {"hardMode", {"PreviousPage", fmt::format("Level{}", hardLevels)}},
        {"trafficMode", {"PreviousPage", fmt::format("Level{}", trafficLevels)}},
        {"offroadMode", {"NextPage", "Level15"}},
    };
    LaunchToMenu(progress, [&](Player& player) {
        TapThrough(player, {"Play", "Select"});
        for (const auto& [card, expected] : cases) {
            TapThrough(player, {card});
            std::vector<std::string> offered;
            for (const char* arrow : {"PreviousPage", "NextPage"}) {
                if (player.CanTap(arrow)) offered.push_back(arrow);
            }
            // The search runs down from 45, so a higher level would go unnoticed. If nothing can
            // be tapped it ends at "Level0", which matches no row.
            int highest = 45;
            while (highest > 0 && !player.CanTap(fmt::format("Level{}", highest))) --highest;
            offered.push_back(fmt::format("Level{}", highest));
            EXPECT_EQ(offered, expected) << card;
            player.Tap("Back");
        }
        // Fifteen finished levels open just one more, which is on the second page.
        TapThrough(player, {"offroadMode", "NextPage"});
        EXPECT_TRUE(player.CanTap("Level16"));
        EXPECT_FALSE(player.CanTap("Level17"));
    });
}

TEST_F(ModesAndLevels, AStoredCountBelowZeroLeavesTheFirstLevelOpen) {
    LaunchToMenu({{"level0", -7}}, [](Player& player) {
        TapThrough(player, {"Play", "Select", "easyMode", "Level1"});
    });
}

}  // namespace
}  // namespace kerbside
