/*
 * Plays the prize wheel in the menu: what each prize pays and stores, when a spin is free, and how
 * the wheel slows down. Spin works out the prize from the angle at which the wheel stands, so the
 * announcement, the coins and the stored items are compared with what the player sees under the
 * pointer. The daily tests move options.now before a launch and rely on the date that an earlier
 * launch stored.
 */
#include <set>

#include "engine/core/Calendar.h"
#include "game/garage/BusProperties.h"
#include "game/garage/Garage.h"
#include "game/progression/SpinnerHandler.h"
#include "play/MenuTest.h"

namespace kerbside {
namespace {

using Prize = SpinnerHandler::Prize;
using TheWheel = MenuTest;

/// Spins, and waits for the prize. Returns the segment that has come to rest under the pointer.
Prize Spin(Player& player) {
    player.Tap("Spin");
    // Back is pressed while the wheel turns; if it closed the wheel, the prize panel would not
    // appear and the wait below would fail.
    player.Back();
    const SpinnerHandler& wheel = *SpinnerHandler::instance;
    EXPECT_TRUE(player.WaitFor([&] { return wheel.TempPanel->IsActiveInTree(); })) << "a spin cannot be left";
    player.Wait(2s);
    // The wheel's own up vector gives its angle, from -180 to 180 degrees. Rounding to whole steps
    // absorbs small errors, and zero or negative steps are moved up by one full turn, so the
    // result runs from 1 to segments: no turn at all gives segments, and -1 gives segments - 1.
    const Vec3 up = wheel.Owner().LocalRotation() * axis::up;
    const int steps = std::lround(glm::degrees(std::atan2(-up.x, up.y)) / SpinnerHandler::stepDegrees);
    return static_cast<Prize>(steps > 0 ? steps : steps + SpinnerHandler::segments);
}

TEST_F(TheWheel, PaysWhatItStopsAtAndAVideoGivesAnotherSpin) {
    struct Outcome {
        int coins;
        std::string text;
        Stored stored{};
    };
    const std::map<Prize, Outcome> outcomes{
        {Prize::FewCoins, {50, "50 coins"}},
        {Prize::Nothing, {0, "Better luck"}},
        {Prize::Jackpot, {2000, "2000 coins!"}},
        {Prize::Decal, {0, "Sticker Unlocked", {{"Personalize0", 1}, {"BusPersonalize0", 0}}}},
        {Prize::Paint, {0, "Paint Unlocked", {{"Paint5", 1}, {"BusPaint0", 5}}}},
        {Prize::SteeringWheel, {0, "Steering Unlocked", {{"Steering7", 1}, {"Steering", 7}}}},
    };
    LaunchToMenu({}, [&](Player& player) {
        player.Tap("Spinner");
        std::set<Prize> seen;
        bool hasRepeatedItem = false;
        // Prizes come in no fixed order, so it spins until all six outcomes and one repeated item
        // have been seen, with 60 spins as the limit.
        for (int spin = 0; spin < 60 && (seen.size() < outcomes.size() || !hasRepeatedItem); ++spin) {
            const int cash = Preferences::GetInt("cash");
            const Prize prize = Spin(player);
            const Outcome& outcome = outcomes.at(prize);
            // The insertion stands first so that it runs for every prize, coins included. Only a
            // prize that stores something can be a repeated item; coins are paid again each time.
            const bool isRepeatedItem = !seen.insert(prize).second && !outcome.stored.empty();
            hasRepeatedItem |= isRepeatedItem;
            EXPECT_TRUE(player.Sees(isRepeatedItem ? "Already Availed" : outcome.text)) << outcome.text;
            EXPECT_EQ(Preferences::GetInt("cash"), cash + outcome.coins);
            // The default of -1 tells a missing key from a stored 0, which BusPersonalize0
            // expects.
            for (const auto& [key, value] : outcome.stored) EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;

            player.UntilControl("SpinnerClose");
            EXPECT_FALSE(player.CanTap("Spin"));
            player.WatchVideo("SpinVideo");
        }
        EXPECT_EQ(seen.size(), outcomes.size());
        EXPECT_TRUE(Garage::instance->ShownBus().Get<BusProperties>()->personalize->Child(0).IsActive());
        player.Back();
        EXPECT_TRUE(player.CanTap("Play"));
    });
}

TEST_F(TheWheel, IsFreeAgainADayAfterTheLastReset) {
    const DateTime start = options.now;
    // Each free visit starts a new day. The one at 30h moves the next free spin to 54h, so 53h is
    // still shut although two days from the start were over at 48h.
    const std::pair<std::chrono::hours, bool> visits[]{
        {0h, true}, {23h, false}, {30h, true}, {53h, false}, {55h, true}};
    for (const auto& [later, isFree] : visits) {
        options.now = start + later;
        LaunchToMenu({}, [&](Player& player) {
            player.Tap("Spinner");
            EXPECT_EQ(player.CanTap("Spin"), isFree) << later.count();
            EXPECT_EQ(player.CanTap("SpinVideo"), !isFree);
            if (isFree) Spin(player);
            // The last digit of the minutes is left out. A spin just taken leaves nearly 24 hours,
            // and a visit 23 hours after one leaves just under an hour.
            EXPECT_TRUE(player.Sees(isFree ? "23 : 5" : "0 : 5")) << later.count();
        });
    }
}

TEST_F(TheWheel, StartsItsDayAfreshFromAnUnreadableDate) {
    Launch([this](Player& player) {
        // The bad date has to be stored before the menu is reached, since it is on the way there
        // that it gets replaced.
        Preferences::SetString("OldSpin", "yesterday");
        Reach(player, "Play");
        const auto stored = DecodeDateTime(Preferences::GetString("OldSpin"));
        ASSERT_TRUE(stored);
        EXPECT_GE(*stored, options.now);
    });
}

TEST(WheelSteps, SlowDownInTwoStages) {
    // Of 21 steps, the 10th still has the short wait, the 11th and 18th the middle one and the
    // 19th the longest, so both sides of each change are covered.
    const std::pair<int, Seconds> waits[]{{10, 0.1s}, {11, 0.15s}, {18, 0.15s}, {19, 0.17s}};
    for (const auto& [step, wait] : waits) EXPECT_EQ(SpinnerHandler::StepInterval(step, 21), wait) << step;
}

}  // namespace
}  // namespace kerbside
