#include <sys/mman.h>

#include "content/templates/bus/Bus.h"
#include "engine/core/EnumName.h"
#include "engine/core/Random.h"
#include "game/garage/Garage.h"
#include "game/level/GameManager.h"
#include "platform/Preferences.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"
#include "playtest/Wayfinding.h"
#include "support/Killing.h"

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

int ItemsOwned() {
    return static_cast<int>(std::ranges::count_if(Wares(), IsOwned));
}

/// An easy level pays 50 coins times its number, and 50 more when no life was lost.
void ExpectCoinsToAgree() {
    int coins = startingCoins;
    for (int level = 1; level <= LevelsFinished(); ++level) coins += 50 * level + 50;
    for (const Ware& ware : Wares()) coins -= IsOwned(ware) ? ware.price : 0;
    EXPECT_EQ(Preferences::GetInt("cash"), coins);
}

/// One line a preference, with its type, in the order of the keys.
std::string Text(const Preferences::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { text += fmt::format("{} {} {}\n", key, value.index(), held); }, value);
    }
    return text;
}

/// What the launches leave for the test, in memory that outlives them.
struct Legacy {
    /// What the last commit stored.
    std::array<char, 64 * 1024> saved{};
    /// The levels finished, as of the last commit in a killed launch.
    int levelsSaved = 0;
    /// The levels saved before the latest kill in the level after them.
    int levelsThatStayFinished = 0;
    int killsInsideACommit = 0;
    int killsInTheLevelAfterAFinishedOne = 0;

    void Remember(const Preferences::Values& values) {
        const std::string text = Text(values);
        if (text.size() >= saved.size()) Fail("the saved game has outgrown the test's {} bytes", saved.size());
        text.copy(saved.data(), text.size());
        saved[text.size()] = '\0';
    }
};

/// The parameter is a seed. Each of the ten kills one saved game twenty times, at points that the game reports:
/// inside or just after the commit of a chosen frame, or in the level after one that this launch finished.
class Killed : public MenuTest, public testing::WithParamInterface<int> {
protected:
    enum class Moment { opening, buying, finishing, inTheNextLevel };

    struct Kill {
        Moment moment;
        /// Counted from 0 in the launch; one after the first comes after a finished level.
        int round = 0;
        SavePoint point;
        /// How long the next level is played first, in frames.
        int frames = 0;
    };

    ~Killed() override { munmap(legacy, sizeof(Legacy)); }

    /// So many of each moment, in an order of the seed's.
    std::vector<Kill> Plan() {
        constexpr std::array moments{Moment::opening, Moment::buying, Moment::finishing, Moment::inTheNextLevel};
        std::vector<Kill> kills;
        for (int kill = 0; kill < 20; ++kill) {
            const Moment moment = moments[kill % moments.size()];
            // The boot's commits make a write or two each, a purchase up to 14 and a finished level 6.
            kills.push_back({.moment = moment,
                             .round = moment == Moment::inTheNextLevel ? 1
                                      : moment == Moment::opening      ? 0
                                                                       : chance.Int(0, 2),
                             .point = moment == Moment::opening ? SavePoint{chance.Int(1, 4), chance.Int(1, 4)}
                                                                : SavePoint{1, chance.Int(1, 17)},
                             .frames = chance.Int(0, 120)});
        }
        for (int kill = int(kills.size()) - 1; kill > 0; --kill) std::swap(kills[kill], kills[chance.Int(0, kill + 1)]);
        return kills;
    }

    void LaunchUntilKilled(const Kill& fatal) {
        kill = fatal;
        RunUntilKilled([&] { PlayUntilKilled(); });
        kill.reset();
    }

    /// Opens the saved game as the next launch will, without the rest of the game.
    void ExpectTheLastCommitToBeWhole() const {
        const Preferences saved(folder / "preferences.db");
        EXPECT_EQ(Text(Preferences::All()), legacy->saved.data()) << "the saved game differs from its last commit";
        EXPECT_THAT(Log::Errors(), testing::IsEmpty());
    }

    void RememberTheSavedGame() const {
        const Preferences saved(folder / "preferences.db");
        legacy->Remember(Preferences::All());
    }

    /// What a relaunch finds in the game.
    void ExpectNothingLost() const {
        ExpectCoinsToAgree();
        EXPECT_GE(LevelsFinished(), legacy->levelsThatStayFinished);
        EXPECT_THAT(Log::Errors(), testing::IsEmpty());
    }

    void PlayARound(Player& player) {
        FindTheMenu(player);
        BuySomething(player);
        FinishNextLevel(player);
    }

    Legacy* legacy =
        new (mmap(nullptr, sizeof(Legacy), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Legacy;

private:
    void PlayUntilKilled() {
        Player player(options);
        MainMenu::isSplashToMainMenu = false;
        // Before any kill, so that a kill just after a commit finds it remembered.
        Preferences::Get().committed.Connect([this] {
            legacy->Remember(Preferences::All());
            legacy->levelsSaved = LevelsFinished();
        });
        ExpectNothingLost();
        levelsAtLaunch = LevelsFinished();
        round = 0;
        Arm(Moment::opening);
        for (; round <= kill->round; ++round) {
            PlayARound(player);
            ExpectNothingLost();
            if (HasFailure()) return;
        }
    }

    void BuySomething(Player& player) {
        std::vector<Ware> wares = Wares();
        std::erase_if(wares, IsOwned);
        if (wares.empty()) {
            Arm(Moment::buying);
            return;
        }
        const Ware& ware = chance.Pick(wares);
        TapThrough(player, {"Play"});
        while (MainMenu::busNum != ware.bus) TapThrough(player, {"NextBus"});
        if (!ware.tab.empty()) TapThrough(player, {"Customize", ware.tab.c_str(), ware.ownedKey.c_str()});
        const int finger = player.Press(player.Find(ware.tab.empty() ? "Buy" : "BuyItem").value().point);
        player.RunFrame();
        player.Lift(finger);
        Arm(Moment::buying);
        player.RunFrame();
        EXPECT_TRUE(IsOwned(ware)) << ware.ownedKey;
    }

    /// Without the drive, whose gifts and fines would blur the sums.
    void FinishNextLevel(Player& player) {
        StartLevel(player, Modes::easy, LevelsFinished() + 1);
        if (IsTheMoment(Moment::inTheNextLevel)) {
            for (int frame = 0; frame < kill->frames; ++frame) player.RunFrame();
            EXPECT_GT(legacy->levelsSaved, levelsAtLaunch) << "no level was saved before this one";
            ++legacy->killsInTheLevelAfterAFinishedOne;
            legacy->levelsThatStayFinished = legacy->levelsSaved;
            Die();
        }
        Engine::Get().Post([] { GameManager::instance->LevelComplete(); });
        Arm(Moment::finishing);
        player.RunFrame();
    }

    bool IsTheMoment(Moment moment) const { return kill && kill->moment == moment && kill->round == round; }

    void Arm(Moment moment) {
        if (!IsTheMoment(moment)) return;
        KillAt(kill->point, [this](bool isInsideACommit) { legacy->killsInsideACommit += isInsideACommit; });
    }

    Random chance{static_cast<std::uint64_t>(GetParam())};
    /// None in a launch that is spared.
    std::optional<Kill> kill;
    int levelsAtLaunch = 0;
    int round = 0;
};

INSTANTIATE_TEST_SUITE_P(Seed, Killed, testing::Range(0, 10), testing::PrintToStringParamName());

TEST_P(Killed, TheGameAlwaysStartsAgainAndCoinsAgreeWithWhatWasBoughtAndWon) {
    LaunchToMenu({{"cash", startingCoins}, {"FirstTutorial", 1}}, [](Player&) {});
    RememberTheSavedGame();
    const std::vector<Kill> plan = Plan();
    for (const Kill& fatal : plan) {
        ASSERT_NO_FATAL_FAILURE(LaunchUntilKilled(fatal)) << "kill " << &fatal - plan.data();
        ExpectTheLastCommitToBeWhole();
        if (HasFailure()) return;
    }
    EXPECT_GT(legacy->killsInsideACommit, 0);
    EXPECT_GT(legacy->killsInTheLevelAfterAFinishedOne, 0);

    // Each launch that was killed past its first round had finished a level and bought something.
    const auto pastTheFirstRound = std::ranges::count_if(plan, [](const Kill& fatal) { return fatal.round > 0; });
    LaunchToMenu({}, [&](Player& player) {
        ExpectNothingLost();
        const int levelsFinished = LevelsFinished();
        EXPECT_GE(levelsFinished, pastTheFirstRound);
        EXPECT_GE(ItemsOwned(), pastTheFirstRound);
        PlayARound(player);
        ExpectNothingLost();
        EXPECT_EQ(LevelsFinished(), levelsFinished + 1);
    });
}

}  // namespace
}  // namespace kerbside
