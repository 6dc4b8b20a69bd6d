#include "playtest/Monkey.h"

#include "engine/core/Scenes.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

constexpr std::string_view quitButton = "QuitYes";

}  // namespace

void Monkey::Play(int steps) {
    for (int step = 0; step < steps; ++step) {
        Step();
        scenes.insert(Scenes::ActiveName());
    }
}

void Monkey::Step() {
    const int roll = chance.Int(0, 100);
    if (roll < 62) {
        TouchSomething(0);
    } else if (roll < 74) {
        TouchSomething(chance.Float(0.2f, 2));
    } else if (roll < 80) {
        player.Back();
    } else if (roll < 82) {
        player.SetSuspended(true);
        player.Wait(Seconds(chance.Float(0, 2)));
        player.SetSuspended(false);
    } else {
        player.Wait(Seconds(chance.Float(0, 1.5f)));
    }
}

void Monkey::TouchSomething(float seconds) {
    std::vector<ControlReach> controls = Interface::Controls();
    std::erase_if(controls, [](const ControlReach& control) {
        return control.status != ControlReach::Status::Reachable || control.name == quitButton;
    });
    if (controls.empty()) return player.Wait(0.25s);

    const int finger = player.Press(chance.Pick(controls).point);
    player.RunFrame();
    player.Wait(Seconds(seconds));
    player.Lift(finger);
    player.RunFrame();
}

}  // namespace kerbside
