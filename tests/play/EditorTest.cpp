/*
 * Builds levels in the editor's wizard, drives them and checks what is offered, sold, stored and
 * reported on the way. Choose picks the ends, the props and the weather by index, Lay adds road
 * pieces, and Create turns them into a level that Autopilot can drive. That order is fixed, since
 * a step's controls appear once the one before is done. After a drive or a reset the tests wait
 * for Ends0, the sign that the wizard is back at its first step, before they build again.
 */
#include "content/kit/Skies.h"
#include "content/scenes/editor/Arena.h"
#include "content/scenes/editor/RoadPieces.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Lightning.h"
#include "engine/render/RenderSettings.h"
#include "game/editor/CreativeLevelsManager.h"
#include "game/editor/PatchProperties.h"
#include "game/editor/PropGenerator.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "play/BuiltLevelTest.h"
#include "play/LevelSteps.h"
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

using Editor = BuiltLevelTest;
using Result = DriveReport::Result;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Indices of the road buttons in the order they are laid: Road0 twice, Road1, then Road2, after
// which the level can be created.
const std::vector shortRoad{0, 0, 1, 2};

/// The wizard's controls that can be tapped, apart from those that leave it or start over.
std::vector<std::string> Choices(const Player& player) {
    // The names are listed in a fixed order and then filtered, so ElementsAre can compare the
    // result. Names that have no control fall out with those that cannot be tapped.
    std::vector<std::string> names{"Select", "Create"};
    for (const char* kind : {"Ends", "Props", "Weather", "Road", "Tab"}) {
        for (int index = 0; index < 10; ++index) names.push_back(fmt::format("{}{}", kind, index));
    }
    std::erase_if(names, [&](const std::string& name) { return !player.CanTap(name); });
    return names;
}

TEST_F(Editor, LeadsAFirstVisitByTheHandAndOnlyTheFirst) {
    Launch([](Player& player) {
        StartLevel(player, Modes::userCreative, 1);
        for (const std::string step : {"Ends1", "Select", "Props1", "Select", "Weather2", "Select", "Road0", "Road1",
                                       "Road0", "Road2", "Create"}) {
            player.Wait(0.3s);
            // The hand is a child of the control it points at, so its parent's name tells which
            // step it asks for.
            const Object& hand = *UserCreativeLevel::instance->Hand;
            EXPECT_TRUE(hand.IsActiveInTree());
            EXPECT_EQ(hand.Parent()->name, step);
            // The item just chosen stays on offer beside the select button.
            EXPECT_EQ(Choices(player).size(), step == "Select" ? 2 : 1) << step;
            player.Tap(step);
        }
        player.UntilControl("StartEngine");
        EXPECT_EQ(Autopilot(player).Drive().result, Result::complete);
    });
    // On the second launch the hand is gone and ten choices are open at once, where the guided
    // visit left one.
    Launch([](Player& player) {
        StartLevel(player, Modes::userCreative, 1);
        player.Wait(0.5s);
        EXPECT_FALSE(UserCreativeLevel::instance->Hand->IsActiveInTree());
        EXPECT_EQ(Choices(player).size(), 10);
    });
    // The editor was entered in both launches, but the event may be logged for the first visit
    // alone.
    EXPECT_THAT(EventNames(), Contains("enter_usercreative").Times(1));
}

TEST_F(Editor, ALevelIsBuiltFailedRetriedWonAndBuiltAnew) {
    Launch([](Player& player) {
        OpenEditor(player);
        Choose(player, 2, 1, 3);
        // What is offered depends on the piece laid last. Create is absent from both lists, so the
        // road cannot be finished before the fourth piece.
        EXPECT_THAT(Choices(player), ElementsAre("Road0", "Road1"));
        Lay(player, {0, 0, 1});
        EXPECT_THAT(Choices(player), ElementsAre("Road0", "Road2", "Road3"));
        Lay(player, {2});
        Create(player);
        // This reference turns empty if the generator is destroyed, which shows later whether the
        // retry rebuilt the road.
        const Ref<LevelGenerator> first = LevelGenerator::instance;
        const Vec3 start = UserCreativeLevel::instance->BusSpawnPoint->Position();

        // Five crashes use up the lives. The retry must bring all of them back.
        EXPECT_EQ(CrashUntilFailed(player), 5);
        player.UntilControl("NoThanks");
        player.Tap("NoThanks");
        CloseAdsUntil(player, "Retry");
        EXPECT_FALSE(player.CanTap("FailSkip"));
        player.Tap("Retry");
        // The bus is put down 2 m above the spawn point and checked right after the tap, before it
        // has dropped by more than 0.1 m.
        EXPECT_NEAR(glm::distance(playerBus::Get().Position(), start + axis::up * 2.0f), 0, 0.1f);
        EXPECT_TRUE(std::ranges::all_of(UIManager::instance->Life, [](const auto& life) { return life->IsActive(); }));

        const DriveReport report = Autopilot(player).Drive();
        EXPECT_EQ(report.result, Result::complete);
        EXPECT_EQ(report.hits, 0);
        EXPECT_TRUE(first) << "a retry keeps the road";

        CloseAdsUntil(player, "Next");
        player.Tap("Next");
        player.UntilControl("Ends0");
        // Going on to the next level must leave no piece of the old road behind.
        EXPECT_EQ(PieceCount(), 0);
        Choose(player);
        Lay(player, {1, 0, 2, 3});
        Create(player);
        EXPECT_FALSE(GameManager::instance->IsRain);
        EXPECT_EQ(Autopilot(player).Drive().result, Result::complete);
        // Two levels were built and won, and the failed try between them adds nothing to either
        // counter.
        EXPECT_EQ(Preferences::GetInt("CreateTwoLevels"), 2);
        EXPECT_EQ(Preferences::GetInt("UserCreatedLevel"), 2);
    });
    // Other events are logged as well, so the names are looked for among them and not compared as
    // a whole list.
    EXPECT_THAT(EventNames(), IsSupersetOf({"generate_usercreative", "level_fail_userCreative",
                                            "Fail_Restart_userCreative", "createnew_usercreative"}));
}

TEST_F(Editor, EndsTheRoadByItselfAtTheLimit) {
    Launch([](Player& player) {
        OpenEditor(player);
        Choose(player);
        // These four pieces lead into the circle. The loop then lays 30 more, for pieces 4 to 33,
        // repeating Road2, Road3, Road1 and Road4.
        Lay(player, {0, 1, 0, 0});
        // Round and round one circle, so that every lap crosses all those before it.
        for (int piece = 4; piece < 34; ++piece) Lay(player, {std::array{2, 3, 1, 4}[piece % 4]});
        // After 34 pieces the player can still choose to create. The 35th ends the road, and the
        // level starts without a tap on Create.
        EXPECT_TRUE(player.CanTap("Create"));
        Lay(player, {0});
        EXPECT_THAT(Choices(player), testing::IsEmpty());
        player.UntilControl("StartEngine");
        // 35 pieces were laid. One more stands from the moment the ends are chosen, and the end
        // piece makes 37.
        EXPECT_EQ(PieceCount(), 37);
    });
}

TEST_F(Editor, ALaterRoadLiesOnTopClearsItsWayAndDoesNotEndTheDriveEarly) {
    Launch([](Player& player) {
        OpenEditor(player);
        Choose(player, 1, 1);
        // Along the top, round a loop, and back up across the first stretch with the end piece.
        Lay(player, {0, 0, 0, 0, 1, 0, 3, 0, 2});
        Create(player);

        // The children stand in the order they were laid: the start piece is 0, the nine chosen
        // ones follow, and the end piece is last.
        const std::vector<Ref<Object>> pieces = Generator().GeneratedLevel->Children();
        for (int piece = 0; piece < 9; ++piece) EXPECT_EQ(pieces[piece]->Child("Surface").Position().y, 0) << piece;
        // The end piece crosses the first stretch, so its surface has to lie at least 15 mm above
        // the road there.
        EXPECT_GE(pieces.back()->Child("Surface").Position().y, 0.015f);
        const auto showsArrows = [&](int piece) { return pieces[piece]->Get<Lane>()->arrows->IsActive(); };
        EXPECT_TRUE(showsArrows(1) && !showsArrows(9)) << "only the stretch ahead has arrows";
        const auto& patches = Generator().propGenerator->EnvironmentProps;
        for (const Ref<PatchProperties>& patch : patches) {
            // The two flags must be opposites: a patch shows its props exactly when no road
            // occupies it.
            EXPECT_NE(patch->Owner().Child(0).IsActive(), patch->IsPatchOccupied);
        }

        const DriveReport report = Autopilot(player).Drive();
        EXPECT_EQ(report.result, Result::complete);
        EXPECT_EQ(report.hits, 0);
        // The bus passes under the end piece early on. A finish that counted there would end the
        // drive well before 30 s.
        EXPECT_GT(report.seconds, 30);
        EXPECT_FALSE(showsArrows(1));
    });
}

TEST_F(Editor, SellsItemsForCoins) {
    Launch([](Player& player) {
        // Exactly the price of Ends4, so buying it leaves 0.
        Preferences::SetInt("cash", 500);
        OpenEditor(player);
        player.Tap("Ends6");
        EXPECT_EQ(Generator().StartandEnd, 6) << "an item is shown before it is bought";
        // An item that is shown but not owned cannot be selected, and this one offers neither way
        // to buy it.
        EXPECT_FALSE(player.CanTap("BuyWithCoins") || player.CanTap("BuyWithVideo") || player.CanTap("Select"));
        player.Tap("Ends4");
        // Showing another item replaces the piece on view and does not add a second one.
        EXPECT_EQ(PieceCount(), 1);
        player.Tap("BuyWithCoins");
        EXPECT_EQ(Preferences::GetInt("cash"), 0);
        EXPECT_FALSE(player.CanTap("BuyWithCoins") || player.CanTap("UnlockAllEnds"));

        Choose(player, 4);
        Lay(player, shortRoad);
        Create(player);
        EXPECT_FALSE(player.Sees("500")) << "the drive shows the coins that are left";
    });
    // A new launch shows that the purchase was stored.
    Launch([](Player& player) {
        OpenEditor(player);
        player.Tap("Ends4");
        EXPECT_TRUE(player.CanTap("Select"));
    });
}

TEST_F(Editor, SellsItemsAndWholeTabsForVideos) {
    Launch([](Player& player) {
        OpenEditor(player);
        for (const std::string type : {"Ends", "Props", "Weather"}) {
            player.Tap(type + "5");
            // This video is not watched to its end, so it earns nothing and the item stays locked.
            player.WatchVideo("BuyWithVideo", false);
            EXPECT_FALSE(player.CanTap("Select"));
            player.WatchVideo("BuyWithVideo");
            EXPECT_EQ(Preferences::GetInt(type + "5"), 1);
            EXPECT_TRUE(player.CanTap("Select"));

            player.Tap(type + "9");
            player.WatchVideo("UnlockAll" + type);
            // Items 4 to 9 are the ones for sale. Number 5 was already bought on its own and has
            // to stay owned.
            for (int index = 4; index < 10; ++index) EXPECT_EQ(Preferences::GetInt(type + std::to_string(index)), 1);
            EXPECT_FALSE(player.CanTap("UnlockAll" + type) || player.Sees("800"));
            // Select moves the wizard on to the next kind, whose items the next pass needs on
            // screen.
            player.Tap("Select");
        }
        EXPECT_EQ(Generator().weather, 9);
        EXPECT_EQ(MainMenu::endsCount + MainMenu::propsCount + MainMenu::weatherCount, 30);
    });
    // One reward for each of the three kinds: the videos broken off and those for whole tabs do
    // not count as item rewards.
    EXPECT_THAT(EventNames(), Contains("user_creative_item_reward").Times(3));
    EXPECT_THAT(EventNames(),
                IsSupersetOf({"unlock_all_ends_reward", "unlock_all_props_reward", "unlock_all_weather_reward"}));
}

TEST_F(Editor, GivesNothingForAVideoThatCannotBeShown) {
    // The remote values turn off both sorts of rewarded ad and the settings leave the second
    // network without any, so no source remains. Both must be in place before Launch.
    SetRemoteValues(R"("isRewardedLoad": "False", "isRewardedInterstitialLoad": "False")");
    folder.Write("settings.json", R"({"secondNetwork": {"noFill": true}})");
    Launch([](Player& player) {
        OpenEditor(player);
        player.Tap("Ends5");
        for (const char* offer : {"BuyWithVideo", "UnlockAllEnds"}) {
            player.Tap(offer);
            player.Wait(1s);
            EXPECT_FALSE(player.Sees("Test Ad")) << offer;
        }
        // The offer stays up, so the player can try again later.
        EXPECT_TRUE(player.CanTap("BuyWithVideo"));
        EXPECT_FALSE(player.CanTap("Select"));
        for (int index = 4; index < 10; ++index) EXPECT_EQ(Preferences::GetInt(fmt::format("Ends{}", index)), 0);
    });
}

TEST_F(Editor, CanBeResetStartedOverAndLeftWhichEndsALoan) {
    Launch([](Player& player) {
        OpenEditor(player);
        Choose(player);
        Lay(player, shortRoad);
        player.Tap("Reset");
        player.UntilControl("Ends0");
        EXPECT_EQ(PieceCount(), 0);

        // Showing an end puts one piece down, which tells whether the answers below kept or
        // cleared the work.
        player.Tap("Ends1");
        player.Tap("StartOver");
        player.Tap("StartOverNo");
        EXPECT_EQ(PieceCount(), 1);
        player.Tap("StartOver");
        player.Tap("StartOverYes");
        player.UntilControl("Ends0");
        EXPECT_EQ(PieceCount(), 0);

        // Sets up a loan: the bus now driven is on trial, and bus 2, which is owned, is the one to
        // go back to.
        Preferences::SetInt("TryOnceBus", MainMenu::busNum);
        Preferences::SetInt("PreviousBus", 2);
        Preferences::SetInt("Bus2", 1);
        player.Tap("EditorHome");
        player.UntilScene("MainMenu");
        // Going home restores bus 2, and -1 marks that no earlier bus is waiting any more.
        EXPECT_EQ(Preferences::GetInt("Bus"), 2);
        EXPECT_EQ(Preferences::GetInt("PreviousBus"), -1);
    });
}

TEST_F(Editor, BringsOnEachWeatherInsideItsWalls) {
    struct Expected {
        SkyPtr sky;
        std::string_view effects;
    };
    Launch([](Player& player) {
        const SkyPtr day = skies::Day(), night = skies::Night(), stormy = skies::Stormy();
        // The position in this table is the index of the weather item, so the order of the rows
        // matters.
        const Expected weathers[]{{day, ""},
                                  {night, ""},
                                  {stormy, "snow"},
                                  {stormy, "rain"},
                                  {night, "snow"},
                                  {night, "rain"},
                                  {stormy, "snow fog"},
                                  {stormy, "rain fog"},
                                  {day, "rain thunder"},
                                  {night, "rain thunder"}};
        // The loop picks items up to index 9, and those from 4 on would otherwise have to be
        // bought first.
        OwnEveryItem();
        OpenEditor(player);
        for (int index = 0; const auto& [sky, effects] : weathers) {
            SCOPED_TRACE(index);
            // One index serves for all three kinds, so each of the ten ends and props is built
            // once too.
            Choose(player, index, index, index);
            Lay(player, shortRoad);
            Create(player);
            const GameManager& game = *GameManager::instance;
            CreativeLevelsManager& manager = *CreativeLevelsManager::instance;
            // The effects are joined in a fixed order, the later words with a leading space, to
            // match the table: item 6 gives "snow fog". Fog counts when it closes in nearer than
            // 100.
            EXPECT_EQ(fmt::format("{}{}{}{}", game.Snow ? "snow" : "", game.Rain ? "rain" : "",
                                  RenderSettings::Get().fog.end < 100 ? " fog" : "",
                                  Lightning::AllLive().empty() ? "" : " thunder"),
                      effects);
            EXPECT_EQ(RenderSettings::Get().sky, sky);
            EXPECT_EQ(manager.CityWallsNight->IsActive(), sky == night);
            EXPECT_EQ(manager.CityWallsDay->IsActive(), sky != night);

            const Rect inside = arena::Inside();
            // Two opposite corners, each moved 2 m inwards, are enough to reach all four walls.
            // From the lower corner the rays run left and back, from the upper one right and
            // forward. A ray of 3 m must hit, so a wall stands no more than 1 m beyond the edge.
            for (const auto& [corner, outwards] : {std::pair{inside.min + 2.0f, -1.0f}, {inside.max - 2.0f, 1.0f}}) {
                for (const Vec3 way : {axis::right, axis::forward}) {
                    EXPECT_TRUE(PhysicsWorld::Get().RayCast({corner.x, 2, corner.y}, way * outwards, 3));
                }
            }
            // Clears the level without a drive. The next pass can choose only once the first step
            // is back.
            manager.Yes();
            player.UntilControl("Ends0");
            ++index;
        }
    });
}

}  // namespace
}  // namespace kerbside
