#pragma once

#include <optional>
#include <vector>

#include "playtest/DriversHands.h"
#include "playtest/LineFollower.h"

namespace kerbside {

struct DriveReport {
    enum class Result { complete, failed, timeout };

    Result result = Result::timeout;
    /// The collisions that the game penalised.
    int hits = 0;
    float seconds = 0;
};

/// Drives the level that is being played along its `Route`, by touching the controls and by nothing else.
class Autopilot {
public:
    static constexpr Seconds longestDrive = 600s;

    explicit Autopilot(Player& player) : player(player), hands(player) {}

    /// Takes over wherever the bus is, and drives until the complete or the fail panel shows or the time is up.
    DriveReport Drive(Seconds limit = longestDrive);

private:
    static bool CanDrive();
    static std::optional<DriveReport::Result> Outcome();

    void WaitThroughInterruption();
    void DriveOn(CarController& bus);
    /// False while the scene has no route.
    bool KeepTrack(const CarController& bus);
    void Locate(const CarController& bus);
    void FollowLeg(CarController& bus);
    void BackOut(CarController& bus);
    /// Stops first if it has to change gear. True once that gear is engaged.
    bool EngageGear(const CarController& bus, bool reverse);
    void HoldSpeed(const CarController& bus, float wanted);
    float SpeedInTraffic(const CarController& bus);
    std::optional<float> DistanceToTraffic(const CarController& bus) const;
    /// True on one frame in several, for what is too slow to do on all.
    static bool IsTimeToGlance();

    Player& player;
    DriversHands hands;
    Ref<Route> route;
    std::vector<LineFollower> legs;
    std::size_t leg = 0;
    std::optional<float> trafficAhead;
    // Seconds.
    float stuckFor = 0;
    float queuingFor = 0;
    float backingOutFor = 0;
};

}  // namespace kerbside
