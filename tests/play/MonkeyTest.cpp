#include "play/PlayTest.h"
#include "playtest/MonkeyTrial.h"

namespace kerbside {
namespace {

/// The parameter is the seed. scripts/soak is the long form of this.
class AfterAMonkey : public PlayTest, public testing::WithParamInterface<int> {};

// Between them: online and offline, a new player and a seasoned one, and every fault of the first ad network.
INSTANTIATE_TEST_SUITE_P(Seed, AfterAMonkey, testing::Range(1, 7), testing::PrintToStringParamName());

TEST_P(AfterAMonkey, NothingWentWrongAndALevelCanStillBeFinished) {
    const MonkeyTrial trial(GetParam());
    trial.Prepare(options);
    isGreeted = true;
    Launch([&](Player& player) {
        EXPECT_THAT(trial.Run(player, 2000), testing::SizeIs(testing::Gt(2))) << "the monkey never left the menu";
    });
}

}  // namespace
}  // namespace kerbside
