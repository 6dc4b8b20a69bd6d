#include "content/scenes/editor/RouteGuide.h"

#include "content/scenes/editor/RoadPieces.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/level/GameManager.h"

namespace kerbside {
namespace {

constexpr float approachSpeed = 6;
/// Well short of the tightest loop, so that the stretch ahead never meets itself.
constexpr int arrowsAhead = 60, arrowsBehind = 10;
/// Further than this, in metres, from the stretch ahead, the bus has left it and is looked for on the whole road.
constexpr float strayDistance = 16;
constexpr int searchAhead = 30;

/// The first place beyond every pass through the bay but the last.
int PastEarlyPasses(const std::vector<Route::Point>& line) {
    constexpr float bayReach = 16;
    const auto isNearBay = [&](int at) { return FlatDistance(line[at].position, line.back().position) < bayReach; };
    int at = std::ssize(line) - 1;
    while (at >= 0 && isNearBay(at)) --at;
    while (at >= 0 && !isNearBay(at)) --at;
    return at + 1;
}

}  // namespace

void RouteGuide::OnCreate() {
    Route::Leg& leg = Owner().Add<Route>().legs.emplace_back();
    const std::vector<Ref<Object>> pieces = LevelGenerator::instance->GeneratedLevel->Children();
    for (const Ref<Object>& piece : pieces) {
        const Lane& lane = *piece->Get<Lane>();
        std::vector<Vec3> points = lane.line.Points();
        for (Vec3& point : points) point = piece->PointToWorld(point);
        const int from = std::ssize(leg.points);
        leg.Add(points, piece == pieces.back() ? approachSpeed : Route::cruisingSpeed);
        if (lane.arrows) stretches.push_back({from, static_cast<int>(leg.points.size()), lane.arrows});
    }
    line = leg.points;
    bayOpensAt = PastEarlyPasses(line);
}

void RouteGuide::OnUpdate() {
    const Ref<Object> bus = GameManager::instance->player;
    if (!bus) return;
    if (Locate(bus->WorldPose(), progress, progress + searchAhead) > strayDistance) {
        Locate(bus->WorldPose(), 0, std::ssize(line));
    }
    for (const auto& [from, to, arrows] : stretches) {
        arrows->SetActive(from < progress + arrowsAhead && to > progress - arrowsBehind);
    }
    UserCreativeLevel::instance->BusParkingPoint->SetActive(progress >= bayOpensAt);
}

float RouteGuide::Locate(const Pose& bus, int from, int to) {
    // In metres. At a crossing it is the heading that tells which road the bus is on.
    constexpr float wrongWay = 8, tie = 0.01f;
    const Vec3 facing = bus.rotation * axis::forward;
    float best = std::numeric_limits<float>::max();
    for (int at = from; at < std::min<int>(to, std::ssize(line) - 1); ++at) {
        const float agreement = glm::dot(facing, Normalized(line[at + 1].position - line[at].position));
        const float misfit = FlatDistance(bus.position, line[at].position) + wrongWay * (1 - agreement) / 2;
        if (misfit > best - tie) continue;
        best = misfit;
        progress = at;
    }
    return best;
}

}  // namespace kerbside
