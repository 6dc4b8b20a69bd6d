#pragma once

#include <vector>

#include "engine/physics/PhysicsBody.h"

namespace kerbside {

class Simulation;

/// Applies one step's worth of springs, drive, brakes and grip to a body on wheels. The tyres are solved together,
/// after gravity, for the impulses that leave no slip: that is what lets a vehicle stand dead still on a slope.
class WheelSolver {
public:
    WheelSolver(const Simulation& simulation, PhysicsBody& body) : simulation(simulation), body(body) {}

    void Solve();

private:
    /// A push along one direction at one point, kept within bounds, towards a speed there.
    struct Row {
        btVector3 direction;
        /// From the centre of mass.
        btVector3 arm;
        float least;
        float most;
        float wantedSpeed = 0;
        float impulse = 0;
    };
    struct Push {
        btVector3 impulse;
        btVector3 arm;
    };

    void Stand(WheelCollider& wheel);
    /// Adds the spring and the bump stop, and returns the spring's impulse.
    float AddSuspension(const WheelCollider& wheel, const btVector3& normal, const btVector3& arm);
    void AddTyre(WheelCollider& wheel, const btVector3& normal, const btVector3& arm, float load);
    /// Whether a wall pushed on the body last step on the wheel's side of the centre of mass, ahead or behind, while
    /// the wheels are driven.
    bool IsPressedNear(const WheelCollider& wheel) const;
    void Relax(Row& row);
    float SpeedAt(const btVector3& arm, const btVector3& direction) const;
    /// Without this step's fall, which the wheels are about to cancel.
    float SpeedBeforeGravity(const btVector3& arm, const btVector3& direction) const;

    const Simulation& simulation;
    PhysicsBody& body;
    std::vector<Push> pushes;
    std::vector<Row> rows;
};

}  // namespace kerbside
