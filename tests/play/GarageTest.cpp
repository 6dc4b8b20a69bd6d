/*
 * Plays through the garage of the main menu by tapping its buttons and checks what follows: the
 * bus on show, the stored preferences, the analytics events and the camera. A launch starts from
 * the preferences that a test hands to LaunchToMenu, and the steps run in its callback while the
 * game is up. Buses are numbered from 0 in sibling order, so taps on NextBus, preference keys and
 * BusesOnShow can be compared directly.
 */
#include "content/templates/bus/Bus.h"
#include "engine/core/Screen.h"
#include "game/garage/Garage.h"
#include "play/MenuTest.h"
#include "services/analytics/AdRevenueAnalytics.h"

namespace kerbside {
namespace {

using InTheGarage = MenuTest;

// Gathers the sibling index of every active child, so comparing the result with a vector of one
// number also proves that no second bus is left visible.
std::vector<int> BusesOnShow() {
    std::vector<int> shown;
    for (const Ref<Object>& bus : Garage::instance->Owner().Children()) {
        if (bus->IsActive()) shown.push_back(bus->SiblingIndex());
    }
    return shown;
}

TEST_F(InTheGarage, ABusCostsExactlyItsPriceAndBringsItsPaint) {
    LaunchToMenu({}, [](Player& player) {
        const int price = Garage::instance->prices.at(2);
        MainMenu::instance->UpdateCash(price);
        TapThrough(player, {"Play", "NextBus", "NextBus"});
        EXPECT_FALSE(player.CanTap("Select"));
        player.Tap("Buy");
        EXPECT_TRUE(player.CanTap("Select"));
        const Stored expected{{"cash", 0},        {"cashSpent", price}, {"Bus", 2},   {"Bus2", 1},
                              {"BusesBought", 1}, {"UnlockedBuses", 1}, {"Paint5", 1}};
        // Read with -1 as the default, so a missing key cannot pass for the 0 expected of the
        // cash.
        for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
    });
    // The event counts buses from one: bus 2 is reported as bus3.
    EXPECT_THAT(EventNames(), testing::Contains("bus3"));
}

// Whatever the rows of `garage/buses.json` say: the video that wins a bus is counted under the button that its row
// names, and the bus brings the paint that its row names and no other.
TEST_F(InTheGarage, ABusWonByVideoIsCountedUnderItsOwnButtonAndBringsTheNamedPaint) {
    LaunchToMenu({}, [](Player& player) {
        // Paint 0 is owned from the start. The set grows from bus to bus, since paints won earlier
        // must still be owned when later buses are checked.
        std::set<int> paints{0};
        player.Tap("Play");
        for (int bus = 1; bus < BusCount(); ++bus) {
            SCOPED_TRACE(bus);
            const BusRecord& row = BusRecords()[bus];
            TapThrough(player, {"NextBus"});
            player.WatchVideo("BusVideo");
            EXPECT_EQ(Preferences::GetInt(Garage::OwnedKey(bus)), 1);
            if (row.videoButton) {
                EXPECT_EQ(EnumName(AdRevenueAnalytics::GetButtonName(AdType::Rewarded)), EnumName(*row.videoButton));
            }
            if (row.comesWithPaint) paints.insert(*row.comesWithPaint);
            for (int paint = 0; paint < KindOf(AccessoryType::Paint).count; ++paint) {
                EXPECT_EQ(Preferences::GetInt(KindOf(AccessoryType::Paint).OwnedKey(paint)), paints.contains(paint))
                    << "paint " << paint;
            }
        }
    });
}

TEST_F(InTheGarage, OneCoinShortBuysNothing) {
    LaunchToMenu({}, [](Player& player) {
        const int coins = Garage::instance->prices.at(1) - 1;
        MainMenu::instance->UpdateCash(coins);
        TapThrough(player, {"Play", "NextBus", "Buy"});
        EXPECT_EQ(Preferences::GetInt("cash"), coins);
        // Asks whether the key exists at all, as a refused purchase must not even store a 0.
        EXPECT_FALSE(Preferences::Has("Bus1"));
    });
}

TEST_F(InTheGarage, BrowsingWrapsAndLeavingPutsTheLastOwnedBusBack) {
    const int last = BusCount() - 1;
    // Index of the first row with a special livery. If there is none, find gives the end, the
    // index becomes the number of rows, and the assertion below stops the test.
    const auto special =
        static_cast<int>(std::ranges::find(BusRecords(), true, &BusRecord::specialLivery) - BusRecords().begin());
    ASSERT_LT(special, last) << "no bus with two liveries before the last";
    LaunchToMenu({{Garage::OwnedKey(last), 1}}, [last, special](Player& player) {
        TapThrough(player, {"Play", "PreviousBus", "NextBus"});
        EXPECT_EQ(BusesOnShow(), std::vector{0});
        // Back past the last bus, which is owned, to the one with two liveries.
        for (int bus = last; bus >= special; --bus) TapThrough(player, {"PreviousBus"});
        // The loop tapped last - special + 1 times: with last 7 and special 5, three taps wrap
        // from 0 to 7, then reach 6 and 5.
        TapThrough(player, {"SpecialLook"});
        EXPECT_EQ(BusesOnShow(), std::vector{special});
        EXPECT_FALSE(player.CanTap("Customize"));
        player.Tap("Back");
        EXPECT_EQ(BusesOnShow(), std::vector{last});
    });
}

TEST_F(InTheGarage, ALoanIsEndedAtTheNextLaunchAndABadStoredBusIsTheFirst) {
    // The first case is a loan of bus 4, which gives way to the owned PreviousBus. 9 and -1 are no
    // valid buses, so both fall back to 0.
    const std::pair<Stored, int> cases[]{
        {{{"TryOnceBus", 4}, {"Bus", 4}, {"PreviousBus", 1}, {"Bus1", 1}}, 1},
        {{{"Bus", 9}}, 0},
        {{{"Bus", -1}}, 0},
    };
    for (const auto& [stored, bus] : cases) {
        LaunchToMenu(stored, [bus](Player&) {
            EXPECT_EQ(BusesOnShow(), std::vector{bus});
            EXPECT_EQ(Preferences::GetInt("Bus"), bus);
            EXPECT_EQ(Preferences::GetInt("TryOnceBus"), Garage::noLoan);
        });
    }
}

TEST_F(InTheGarage, ADragCirclesTheBusButNeverGoesUndergroundAndTheCameraGlidesHome) {
    LaunchToMenu({}, [](Player& player) {
        const Object& camera = *MainMenu::instance->camera;
        const Vec3 home = camera.Position();
        player.Tap("Play");
        const int finger = player.Press(Screen::Size() / 2.0f);
        // Thirty steps of 10 on both axes end 300 from the middle, with a frame run after each so
        // that the game sees a drag and not one jump.
        for (int step = 1; step <= 30; ++step) {
            player.Move(finger, Screen::Size() / 2.0f + Vec2(10 * step));
            player.RunFrame();
        }
        player.Lift(finger);
        player.Wait(3s);
        EXPECT_GT(glm::distance(camera.Position(), home), 10);
        EXPECT_GT(camera.Position().y, 0.5f);
        player.Tap("Back");
        player.Wait(3s);
        EXPECT_LT(glm::distance(camera.Position(), home), 0.01f);
    });
}

}  // namespace
}  // namespace kerbside
