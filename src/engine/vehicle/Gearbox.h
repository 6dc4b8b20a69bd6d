#pragma once

namespace kerbside {

/// The forward gears of a `CarController`, which owns it. Speeds are shares of the vehicle's top speed.
class Gearbox {
public:
    /// The drive is slack for a moment after each change.
    bool IsShifting() const { return shiftTimeLeft > 0; }
    /// The speed at which the engine runs out of revs in this gear.
    float Reach() const;

    /// From 0, and limited to the gears that there are.
    void Select(int wanted);
    void ShiftToSuit(float speed);
    void Advance(float seconds);

private:
    int gear = 0;
    float shiftTimeLeft = 0;
};

}  // namespace kerbside
