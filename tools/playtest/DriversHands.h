#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace kerbside {

class Player;

/// The autopilot's fingers on the driving controls. A control that a finger cannot reach is left alone.
class DriversHands {
public:
    explicit DriversHands(Player& player) : player(player) {}
    DriversHands(const DriversHands&) = delete;
    ~DriversHands() { LetGo(); }

    /// False when the control cannot be reached.
    bool Tap(const std::string& control);
    void SetPedals(bool gas, bool brake);
    /// With the wheel or the arrows, whichever shows. Both values are steering inputs from -1 to 1.
    void Steer(float wanted, float present);
    void LetGo();

private:
    /// Where a touch lands on the control, if it can be reached.
    std::optional<Vec2> PointOn(const std::string& control);
    Ref<Object> Control(const std::string& name);
    void SetPressed(const std::string& control, bool pressed);
    void TurnWheel(Object& wheel, float wanted);

    Player& player;
    std::map<std::string, Ref<Object>> controls;
    /// By the name of the control that each is on.
    std::map<std::string, int> fingers;
    /// The finger on the wheel, in pixels from the hub.
    Vec2 grip{0};
    Vec2 hub{0};
    float askedAngle = 0;
    int framesOutOfStep = 0;
};

}  // namespace kerbside
