/*
 * Scripted steps for play tests in a level: hitting a wall, crashing until the level is failed,
 * moving on to a level and clearing ads away. Crash builds on DriveIntoWall and CrashUntilFailed
 * on Crash, while TapForLevel ends in CloseAdsUntil. A wait that times out ends in Fail.
 */
#include "play/LevelSteps.h"

#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"
#include "game/level/PanelManager.h"
#include "game/level/PlayerBus.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

class Wall : public Component {
public:
    bool wasHit = false;

private:
    void OnCollisionEnter(const Collision&) override { wasHit = true; }
};

}  // namespace

void DriveIntoWall(Player& player, std::string tag) {
    Object& object = Object::Create("Wall");
    object.tag = std::move(tag);
    object.SetWorldPose(playerBus::Get().WorldPose() * Pose{{0, 2, 7.5f}});
    object.Add<BoxCollider>(Vec3(4, 4, 1));
    const Wall& wall = object.Add<Wall>();

    player.Hold("Gas");
    if (!player.WaitFor([&] { return wall.wasHit; }, 10s)) Fail("the bus never reached the wall");
    player.Release("Gas");
    player.Wait(0.3s);
    object.DestroyNow();
}

void Crash(Player& player) {
    player.Tap("Respawn");
    player.Wait(2s);
    DriveIntoWall(player);
    player.Wait(2s);
}

int CrashUntilFailed(Player& player) {
    constexpr int mostCrashes = 10;
    int crashes = 0;
    // The panel is checked before each crash, so 0 comes back if it already shows, and 10 can also
    // mean that it never came up.
    for (; crashes < mostCrashes && !PanelManager::instance->FailPanel->IsActive(); ++crashes) Crash(player);
    return crashes;
}

void TapForLevel(Player& player, const std::string& control) {
    // Turns false once the old manager is gone, which tells a reload of the same level from a tap
    // that did nothing.
    const Ref<GameManager> left = GameManager::instance;
    player.Tap(control);
    const auto hasLeft = [&] { return !player.CloseAd() && !left; };
    if (!player.WaitFor(hasLeft)) Fail("\"{}\" did not load a level", control);
    CloseAdsUntil(player, "Gas");
    player.Wait(1.5s);
}

void CloseAdsUntil(Player& player, const std::string& control) {
    // An ad may take a moment to cover the control.
    player.Wait(2s);
    if (!player.WaitFor([&] { return !player.CloseAd() && player.CanTap(control); })) {
        Fail("\"{}\" stayed out of reach", control);
    }
}

}  // namespace kerbside
