/*
 * Runs the menu once on each performance tier and checks what its depot shows. The low tier gets
 * shut doors and a still flag, while the others get parked coaches and a flag that waves.
 */
#include "engine/animation/Animator.h"
#include "engine/core/EnumName.h"
#include "play/MenuTest.h"

namespace kerbside {
namespace {

using Tier = PlayerOptions::Tier;

class DepotOnEachTier : public MenuTest, public testing::WithParamInterface<Tier> {};

TEST_P(DepotOnEachTier, HasCoachesAndAWavingFlagWhereThePhoneCanAffordThemAndShutDoorsWhereItCannot) {
    options.tier = GetParam();
    const bool isLowEnd = GetParam() == Tier::low;
    LaunchToMenu({}, [&](Player& player) {
        player.Wait(1s);
        const Object& depot = *FindByName("Environment");
        EXPECT_EQ(depot.Child("ParkedCoaches").IsActive(), !isLowEnd);
        EXPECT_EQ(depot.Child("ShutDoors").IsActive(), isLowEnd);

        const Object& flag = depot.Child("Flag");
        const Object& strip = flag.Child("Cloth").Child(0);
        // A copy, so it keeps the old rotation while the strip moves on. Comparing it 0.3s later
        // shows real movement, not just an animator that is switched on.
        const Quat before = strip.LocalRotation();
        player.Wait(0.3s);
        EXPECT_EQ(flag.Get<Animator>()->IsEnabled(), !isLowEnd);
        EXPECT_EQ(strip.LocalRotation() != before, !isLowEnd) << "the flag waves";
    });
}

// Names each run after its tier, so a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Every, DepotOnEachTier, testing::Values(Tier::low, Tier::mid, Tier::high),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace kerbside
