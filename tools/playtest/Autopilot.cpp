/*
 * Plays a level frame by frame: it finds the bus's place on the legs of the route, works out a
 * speed and a steering input, and has `DriversHands` touch the controls. Frames on which the bus
 * cannot be driven go to letting go and clearing interruptions instead. Driving has two states
 * that share `leg`: following it, and backing out in the opposite gear while `backingOutFor` is
 * above zero. Slow checks, such as the look for traffic, run on one frame in ten.
 */
#include "playtest/Autopilot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/CarController.h"
#include "game/Layers.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/level/Collide.h"
#include "game/level/PanelManager.h"
#include "game/level/Tutorials.h"
#include "game/level/UIManager.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

/// Metres a second.
constexpr float standstill = 0.25f;
/// Further from the line than this, in metres, the bus has been moved and must be found anew.
constexpr float lostDistance = 8;
/// From the middle of the longest bus to just beyond its front.
constexpr float frontReach = 6.2f;

// Seconds.
constexpr float stuckAfter = 2.5f;
constexpr float backingOutTime = 3;
/// Longer than any red light. What still stands in the way then is not going to move.
constexpr float longestQueue = 40;

}  // namespace

// The result stays `timeout` when the player quits, too. A level that is already over returns
// without running a frame.
DriveReport Autopilot::Drive(Seconds limit) {
    DriveReport report;
    player.ReleaseAll();
    const float start = Time::RealNow();
    bool couldBeHit = Collide::canHit;
    for (; report.seconds < limit.count() && !player.HasQuit(); report.seconds = Time::RealNow() - start) {
        // A panel does not end the drive while the engine is suspended. `CanDrive` is false then,
        // so the loop goes on trying to close an ad.
        if (const auto outcome = Outcome(); outcome && !Engine::Get().IsSuspended()) {
            report.result = *outcome;
            break;
        }
        if (CanDrive()) {
            DriveOn(*Vehicle_MobileButtons::carController);
        } else {
            WaitThroughInterruption();
        }
        player.RunFrame();
        // A hit is the frame on which `canHit` falls from true to false, so it counts once however
        // long that stays false.
        report.hits += couldBeHit && !Collide::canHit;
        couldBeHit = Collide::canHit;
    }
    hands.LetGo();
    return report;
}

std::optional<DriveReport::Result> Autopilot::Outcome() {
    const Ref<PanelManager> panels = PanelManager::instance;
    if (panels && panels->CompletePanel->IsActiveInTree()) return DriveReport::Result::complete;
    if (panels && panels->FailPanel->IsActiveInTree()) return DriveReport::Result::failed;
    if (Tutorials::IsPlaying() && FindComponent<Tutorials>()->tutorialComplete->IsActive()) {
        return DriveReport::Result::complete;
    }
    return std::nullopt;
}

bool Autopilot::CanDrive() {
    return Vehicle_MobileButtons::carController && UIManager::instance &&
           UIManager::instance->HUDPanel->IsActiveInTree() && !Engine::Get().IsSuspended();
}

bool Autopilot::IsTimeToGlance() {
    constexpr int framesBetweenGlances = 10;
    return Time::FrameCount() % framesBetweenGlances == 0;
}

void Autopilot::WaitThroughInterruption() {
    hands.LetGo();
    stuckFor = 0;
    if (IsTimeToGlance() && !player.CloseAd()) hands.Tap("SkipCutscene");
}

void Autopilot::DriveOn(CarController& bus) {
    if (hands.Tap("StartEngine") || hands.Tap("SeatBelt") || !KeepTrack(bus)) return;
    if (backingOutFor > 0) return BackOut(bus);
    FollowLeg(bus);
}

bool Autopilot::KeepTrack(const CarController& bus) {
    if (!route || !route->Owner().IsActiveInTree()) {
        route = FindComponent<Route>();
        if (!route) return false;
        legs.clear();
        for (const Route::Leg& next : route->legs) legs.emplace_back(next, &next == &route->legs.back());
        // Needed at once after a rebuild, since `leg` may still be an index into the old legs.
        Locate(bus);
    }
    // `Track` has to run on each driven frame to carry the progress along. Only the search that
    // may follow it waits for a glance.
    if (legs.at(leg).Track(bus.Owner().Position()) > lostDistance && IsTimeToGlance()) Locate(bus);

    constexpr float nearEnough = 0.3f;
    if (leg + 1 < legs.size() && legs[leg].DistanceLeft() < nearEnough) ++leg;
    return true;
}

void Autopilot::Locate(const CarController& bus) {
    // Where two legs share the road, the gear tells which is being driven.
    constexpr float wrongGear = 2;
    float best = std::numeric_limits<float>::max();
    for (std::size_t candidate = legs.size(); candidate-- > 0;) {
        const bool isInGear = legs[candidate].IsReverse() == (bus.direction < 0);
        const float misfit = legs[candidate].Locate(bus.Owner().WorldPose()) + (isInGear ? 0 : wrongGear);
        // Ties go to the earlier leg, because the search runs from the last one down and an equal
        // misfit replaces the best. A leg that is 0.5 off in the wrong gear scores 2.5 and loses
        // to one that is 1.5 off in the right gear.
        if (misfit > best) continue;
        best = misfit;
        leg = candidate;
    }
    // The search has moved the progress of the legs still to come as well, and they are to be
    // driven from their start.
    for (std::size_t later = leg + 1; later < legs.size(); ++later) legs[later].Rewind();
}

void Autopilot::FollowLeg(CarController& bus) {
    const LineFollower& line = legs[leg];
    if (!EngageGear(bus, line.IsReverse())) return;
    const float speed = std::min(line.Speed(), SpeedInTraffic(bus));
    hands.Steer(line.Steering(bus), bus.steerInput);
    HoldSpeed(bus, speed);

    // Waiting behind traffic is not being stuck: the wanted speed falls to zero there, which
    // leaves this false.
    const bool isHeldUp = speed > standstill && std::abs(bus.ForwardVelocity()) < standstill;
    stuckFor = isHeldUp ? stuckFor + Time::Delta() : 0;
    if (isHeldUp && IsTimeToGlance()) player.CloseAd();
    if (stuckFor > stuckAfter && bus.gasInput > 0) {
        stuckFor = 0;
        backingOutFor = backingOutTime;
    }
}

void Autopilot::BackOut(CarController& bus) {
    constexpr float speed = 2.5f, degreesAtFullLock = 15;
    const LineFollower& line = legs[leg];
    if (!EngageGear(bus, !line.IsReverse())) return;
    const float turn = std::clamp(line.HeadingError(bus.Owner().WorldPose()) / degreesAtFullLock, -1.0f, 1.0f);
    // Backwards, the same wheel angle turns the body the other way, hence the direction as a
    // factor. An error of 7.5 degrees gives half lock.
    hands.Steer(turn * static_cast<float>(bus.direction), bus.steerInput);
    HoldSpeed(bus, speed);
    // Counts only once the gear is engaged, so stopping and shifting do not use up the time.
    backingOutFor -= Time::Delta();
}

bool Autopilot::EngageGear(const CarController& bus, bool reverse) {
    if ((bus.direction < 0) == reverse) return true;
    HoldSpeed(bus, 0);
    if (std::abs(bus.ForwardVelocity()) < standstill) hands.Tap("Gear");
    return false;
}

void Autopilot::HoldSpeed(const CarController& bus, float wanted) {
    constexpr float coastingBand = 0.5f;
    const float speed = bus.ForwardVelocity() * static_cast<float>(bus.direction);
    const bool isStopping = wanted <= standstill;
    // With 5 wanted it gives gas below 5, coasts up to 5.5 and brakes above that, so the pedals do
    // not alternate around one speed.
    hands.SetPedals(!isStopping && speed < wanted, isStopping || speed > wanted + coastingBand);
}

float Autopilot::SpeedInTraffic(const CarController& bus) {
    constexpr float gapKept = 3, braking = 2;
    if (IsTimeToGlance()) trafficAhead = DistanceToTraffic(bus);
    if (!trafficAhead) {
        queuingFor = 0;
        return std::numeric_limits<float>::max();
    }
    const bool isStanding = std::abs(bus.ForwardVelocity()) < standstill;
    if (isStanding) queuingFor += Time::Delta();
    // A queue that moves up is worth waiting in.
    if (!isStanding && queuingFor <= longestQueue) queuingFor = 0;
    // Past the longest queue, moving no longer resets `queuingFor`, so the bus keeps pushing on
    // slowly until a glance finds nothing ahead.
    if (queuingFor > longestQueue) return Route::manoeuvringSpeed;
    // The speed from which the bus can still stop 3 m short. With traffic 11 m off it is the root
    // of 2 * 2 * 8, about 5.7, and from 3 m down it is 0.
    return std::sqrt(2 * braking * std::max(*trafficAhead - gapKept, 0.0f));
}

std::optional<float> Autopilot::DistanceToTraffic(const CarController& bus) const {
    constexpr float sight = 48, step = 6, halfWidth = 1.1f;
    const Vec3 eyeLevel = axis::up * 0.8f;
    // Looks along the line in stretches of 6 m, so that the view bends with the road, with three
    // parallel rays to cover the width. A hit 2 m into the third stretch gives 14 m.
    for (float distance = 0; distance < sight; distance += step) {
        const Vec3 from = legs[leg].PointAhead(frontReach + distance) + eyeLevel;
        const Vec3 along = legs[leg].PointAhead(frontReach + distance + step) + eyeLevel - from;
        const Vec3 right = Normalized({along.z, 0, -along.x});
        for (const float side : {0.0f, -halfWidth, halfWidth}) {
            const auto hit = PhysicsWorld::Get().RayCast(from + right * side, Normalized(along), glm::length(along),
                                                         MaskOf(layers::traffic));
            if (hit && hit->collider->AttachedBody() != bus.body) return distance + hit->distance;
        }
    }
    return std::nullopt;
}

}  // namespace kerbside
