#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "content/templates/bus/Bus.h"
#include "engine/core/EnumName.h"
#include "engine/core/Random.h"
#include "game/garage/Garage.h"
#include "game/level/GameManager.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"
#include "playtest/Wayfinding.h"

namespace kerbside {
namespace {

constexpr int startingCoins = 1'000'000;

struct Ware {
    std::string ownedKey;
    int price;
    /// The one to have on show; the first takes every kind of item.
    int bus;
    /// Empty for a bus.
    std::string tab;
};

/// What is sold for coins. Paints come with buses too, and not every decal is in view.
std::vector<Ware> Wares() {
    using enum AccessoryType;
    std::vector<Ware> wares;
    for (int bus = 1; bus <= Garage::busesForSale; ++bus) {
        wares.push_back({Garage::OwnedKey(bus), BusRecords()[bus].price, bus});
    }
    for (const AccessoryType type : {Steering, Tyre, Horn, Curtain}) {
        for (int item = 1; item < KindOf(type).count; ++item) {
            const ItemRecord& record = ItemRecords(type)[item];
            if (record.isSellable)
                wares.push_back({KindOf(type).OwnedKey(item), record.cost, 0, fmt::format("{}Tab", EnumName(type))});
        }
    }
    return wares;
}

bool IsOwned(const Ware& ware) {
    return Preferences::GetInt(ware.ownedKey) == 1;
}

int LevelsFinished() {
    return InfoOf(Modes::easy).Progress();
}

int Deeds() {
    return LevelsFinished() + std::ranges::count_if(Wares(), IsOwned);
}

/// An easy level pays 50 coins times its number, and 50 more when no life was lost.
void ExpectCoinsToAgree() {
    int coins = startingCoins;
    for (int level = 1; level <= LevelsFinished(); ++level) coins += 50 * level + 50;
    for (const Ware& ware : Wares()) coins -= IsOwned(ware) ? ware.price : 0;
    EXPECT_EQ(Preferences::GetInt("cash"), coins);
}

/// The kernel sends the signal, so it falls between any two instructions.
void KillThisProcessIn(std::chrono::microseconds delay) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    const itimerspec due{.it_value = {.tv_nsec = std::chrono::nanoseconds(delay).count()}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &due, nullptr) != 0) {
        Fail("the timer cannot be set");
    }
}

/// The parameter is a seed. Each of the ten kills one saved game twenty times.
class Killed : public MenuTest, public testing::WithParamInterface<int> {
protected:
    enum class Moment { opening, buying, finishing };

    ~Killed() override { munmap(deedsSeen, sizeof(int)); }

    void LaunchUntilKilled() {
        constexpr std::array moments{Moment::opening, Moment::buying, Moment::buying, Moment::finishing,
                                     Moment::finishing};
        fatalMoment = chance.Pick(moments);
        // From 10 microseconds to 0.1 s, so that on any machine some kills fall inside the write.
        delay = std::chrono::microseconds(RoundToInt(std::pow(10.0f, chance.Float(1, 5))));
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Guarded([&] { PlayUntilSomethingIsWrong(); });
            std::exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        fatalMoment.reset();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the launch failed; see above";
    }

    void ExpectNothingLost() const {
        ExpectCoinsToAgree();
        EXPECT_GE(Deeds(), *deedsSeen);
        EXPECT_THAT(Log::Errors(), testing::IsEmpty());
    }

    void PlayARound(Player& player) {
        FindTheMenu(player);
        BuySomething(player);
        FinishNextLevel(player);
    }

private:
    void PlayUntilSomethingIsWrong() {
        Pass(Moment::opening);
        Player player(options);
        MainMenu::isSplashToMainMenu = false;
        for (ExpectNothingLost(); !HasFailure(); ExpectNothingLost()) PlayARound(player);
    }

    void BuySomething(Player& player) {
        std::vector<Ware> wares = Wares();
        std::erase_if(wares, IsOwned);
        if (wares.empty()) return Pass(Moment::buying);
        const Ware& ware = chance.Pick(wares);
        TapThrough(player, {"Play"});
        while (MainMenu::busNum != ware.bus) TapThrough(player, {"NextBus"});
        if (!ware.tab.empty()) TapThrough(player, {"Customize", ware.tab.c_str(), ware.ownedKey.c_str()});
        const int finger = player.Press(player.Find(ware.tab.empty() ? "Buy" : "BuyItem").value().point);
        player.RunFrame();
        player.Lift(finger);
        RunFrameOf(Moment::buying, player);
        EXPECT_TRUE(IsOwned(ware)) << ware.ownedKey;
    }

    /// Without the drive, whose gifts and fines would blur the sums.
    void FinishNextLevel(Player& player) {
        StartLevel(player, Modes::easy, LevelsFinished() + 1);
        Engine::Get().Post([] { GameManager::instance->LevelComplete(); });
        RunFrameOf(Moment::finishing, player);
    }

    void RunFrameOf(Moment moment, Player& player) {
        Pass(moment);
        player.RunFrame();
        *deedsSeen = Deeds();
    }

    void Pass(Moment moment) const {
        if (moment == fatalMoment) KillThisProcessIn(delay);
    }

    Random chance{static_cast<std::uint64_t>(GetParam())};
    /// None in a launch that is spared.
    std::optional<Moment> fatalMoment;
    std::chrono::microseconds delay{};
    /// What the player has seen happen, in memory that outlives a launch.
    int* deedsSeen =
        static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

INSTANTIATE_TEST_SUITE_P(Seed, Killed, testing::Range(0, 10), testing::PrintToStringParamName());

TEST_P(Killed, TheGameAlwaysStartsAgainAndCoinsAgreeWithWhatWasBoughtAndWon) {
    LaunchToMenu({{"cash", startingCoins}, {"FirstTutorial", 1}}, [](Player&) {});
    for (int kill = 0; kill < 20; ++kill) ASSERT_NO_FATAL_FAILURE(LaunchUntilKilled()) << "kill " << kill;
    // How far the killed launches got depends on the machine's speed; wherever they left off, play goes on from there.
    LaunchToMenu({}, [&](Player& player) {
        ExpectNothingLost();
        const int levelsFinished = LevelsFinished();
        PlayARound(player);
        ExpectNothingLost();
        EXPECT_EQ(LevelsFinished(), levelsFinished + 1);
        EXPECT_GT(Deeds(), LevelsFinished());
    });
}

}  // namespace
}  // namespace kerbside
