/*
 * Plays by weighted chance: a step draws one habit from a table, and the habits that touch the
 * screen then draw a control. All the draws come from one seeded generator, so adding, dropping or
 * reordering a draw changes everything that a seed does afterwards. Game time passes only in the
 * frames that a habit asks of the player.
 */
#include "playtest/Monkey.h"

#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "playtest/Autopilot.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

constexpr std::string_view quitButton = "QuitYes";
/// How long it waits when there is nothing to touch.
constexpr Seconds glance = 0.5s;

/// One of the items, each as likely as its weight says.
const auto& PickByWeight(Random& chance, const auto& items, auto weightOf) {
    float total = 0;
    for (const auto& item : items) total += std::invoke(weightOf, item);
    // Weights 1 and 3 give a roll from 0 to 4; a roll of 1.5 falls to 0.5 and then to -2.5, which
    // picks the second item.
    float roll = chance.Float(0, total);
    for (const auto& item : items) {
        roll -= std::invoke(weightOf, item);
        if (roll < 0) return item;
    }
    // Rounding can leave the roll at zero or just above after the last item. The items must not be
    // empty.
    return *std::rbegin(items);
}

}  // namespace

void Monkey::Play(int steps) {
    for (int step = 0; step < steps; ++step) {
        Step();
        scenes.insert(Scenes::ActiveName());
    }
}

void Monkey::Step() {
    struct Habit {
        float weight;
        void (Monkey::*act)();
    };
    // The weights are relative and need not add up to 100: they come to 99.3, so a drive is about
    // one step in 331.
    static constexpr Habit habits[]{
        {72, &Monkey::Tap}, {5, &Monkey::Hold},    {6, &Monkey::TapTwoAtOnce}, {3, &Monkey::Drag},
        {4, &Monkey::Back}, {1, &Monkey::Suspend}, {8, &Monkey::Wait},         {0.3f, &Monkey::Drive},
    };
    (this->*PickByWeight(chance, habits, &Habit::weight).act)();
}

void Monkey::Touch(float seconds) {
    const auto control = ChooseControl();
    if (!control) return player.Wait(glance);
    const int finger = player.Press(control->point);
    // A tap passes zero seconds, and this frame still lets the game see the finger down before it
    // lifts.
    player.RunFrame();
    player.Wait(Seconds(seconds));
    player.Lift(finger);
    player.RunFrame();
}

void Monkey::TapTwoAtOnce() {
    const auto first = ChooseControl(), second = ChooseControl();
    // No frame runs between the two draws, so if the first found a control, the second did too,
    // perhaps the same one.
    if (!first) return player.Wait(glance);
    const std::array fingers{player.Press(first->point), player.Press(second->point)};
    player.RunFrame();
    for (const int finger : fingers) player.Lift(finger);
    player.RunFrame();
}

void Monkey::Drag() {
    constexpr int frames = 4;
    const auto control = ChooseControl();
    if (!control) return player.Wait(glance);
    const Vec2 target = Screen::Size() * Vec2{chance.Float(0, 1), chance.Float(0, 1)};
    const int finger = player.Press(control->point);
    for (int frame = 1; frame <= frames; ++frame) {
        player.RunFrame();
        player.Move(finger, glm::mix(control->point, target, float(frame) / frames));
    }
    player.Lift(finger);
    player.RunFrame();
}

void Monkey::Back() {
    player.Back();
}

void Monkey::Suspend() {
    player.SetSuspended(true);
    Wait();
    player.SetSuspended(false);
}

void Monkey::Wait() {
    player.Wait(Seconds(chance.Float(0, 1)));
}

void Monkey::Drive() {
    if (!player.CanTap("Pause")) return Wait();
    Autopilot(player).Drive(Seconds(chance.Float(5, 60)));
    player.RunFrame();
}

std::optional<ControlReach> Monkey::ChooseControl() {
    std::vector<ControlReach> controls = Interface::Controls();
    // A confirmed quit would make the next frame throw, so that button is left out along with
    // whatever is out of reach.
    std::erase_if(controls, [](const ControlReach& control) {
        return control.status != ControlReach::Status::Reachable || control.name == quitButton;
    });
    if (controls.empty()) return std::nullopt;
    // An untouched control weighs 1, one touched three times 0.5, and one touched eight times a
    // third.
    const ControlReach& chosen = PickByWeight(
        chance, controls, [&](const ControlReach& control) { return 1 / std::sqrt(1.0f + touches[control.name]); });
    ++touches[chosen.name];
    return chosen;
}

}  // namespace kerbside
