/*
 * Turns a script's wishes into input for the running game, and reads back what the interface
 * shows. Nothing in the game advances unless a frame is run, so a wait is a loop that runs frames
 * and tests a condition between them. A control's name is resolved to a screen point at the moment
 * of the press; from then on the finger is known by its number and stays down until it is lifted.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/shell/AdsManager.h"
#include "platform/Device.h"

namespace kerbside {
namespace {

/// What the embedded ads and system prompts call the button that gets rid of them.
constexpr std::array dismissButtons{"CloseAd", "DismissPrompt"};

void PoseAs(PlayerOptions::Tier tier) {
    // Indexed by the tier, so the order must follow the enum.
    constexpr std::array memoryMb{2048, 4096, 8192};
    Device& device = Device::Get();
    device.memoryMb = memoryMb[static_cast<std::size_t>(tier)];
    // Half of the memory, in kilobytes: 2048 MB gives 1,048,576.
    device.fixedAvailableMemoryKb = device.memoryMb * 1024 / 2;
    device.processorCount = 8;
    device.processorFrequencyMhz = 2400;
}

int FramesIn(Seconds time) {
    // A time well under one frame rounds to no frames, so a wait that short runs none.
    return RoundToInt(time.count() * Clock::framesPerSecond);
}

/// Names come before labels, and of several the one that is nearest to being reachable.
std::optional<ControlReach> BestMatch(const std::vector<ControlReach>& controls, std::string_view wanted) {
    // Tuples compare from the left, so a match of either kind beats no match, then reach decides,
    // and a name beats a label only at equal reach. A reachable control labelled "Play" wins over
    // a covered one named "Play".
    const auto rank = [&](const ControlReach& control) {
        return std::tuple(control.name == wanted || control.label == wanted,
                          control.status == ControlReach::Status::Reachable,
                          control.status != ControlReach::Status::Hidden, control.name == wanted);
    };
    const auto best = std::ranges::max_element(controls, {}, rank);
    // The maximum exists even if nothing matches, so the match is checked again here.
    return best != controls.end() && std::get<0>(rank(*best)) ? std::optional(*best) : std::nullopt;
}

}  // namespace

Player::Player(const PlayerOptions& options) : game(std::make_unique<VirtualClock>(options.now), options.game) {
    PoseAs(options.tier);
    // No clock holds the frames back, so they would pile up in the driver.
    if (options.game.hasWindow) Engine::Get().drawing.Connect([] { Renderer::Get().Finish(); });
}

void Player::RunFrame() {
    if (HasQuit()) Fail("the game has quit");
    game.RunFrame();
}

void Player::Wait(Seconds realTime) {
    WaitFor([] { return false; }, realTime);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and a limit of zero still tests it. Quitting ends the wait early without
// throwing; the next RunFrame throws instead.
bool Player::WaitFor(const std::function<bool()>& condition, Seconds limit) {
    for (int left = FramesIn(limit); left > 0 && !HasQuit(); --left) {
        if (condition()) return true;
        RunFrame();
    }
    return condition();
}

bool Player::WaitPastBootAds(const std::function<bool()>& condition) {
    // Closing an ad taps, which runs two frames within the condition. Those do not count against
    // the limit, so a wait on the splash scene can outlast it.
    return WaitFor([&] {
        if (!condition() && Scenes::ActiveName() == "Splash") CloseAd();
        return condition();
    });
}

void Player::UntilScene(const std::string& name) {
    if (!WaitPastBootAds([&] { return Scenes::ActiveName() == name; })) {
        Fail("the scene is still \"{}\", not \"{}\"", Scenes::ActiveName(), name);
    }
}

void Player::UntilText(const std::string& text) {
    if (!WaitPastBootAds([&] { return Sees(text); })) Fail("no visible text contains \"{}\"", text);
}

void Player::UntilControl(const std::string& control) {
    // Called for its error: with the control out of reach, it throws the reason, and the point
    // goes unused.
    if (!WaitPastBootAds([&] { return CanTap(control); })) PointOn(control);
}

bool Player::Sees(std::string_view text) const {
    return std::ranges::any_of(Interface::VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::optional<ControlReach> Player::Find(std::string_view control) const {
    const auto match = BestMatch(Interface::Controls(), control);
    // Reach ranks right after matching, so if the best match is out of reach, every other match is
    // too.
    return match && match->status == ControlReach::Status::Reachable ? match : std::nullopt;
}

Vec2 Player::PointOn(const std::string& control) const {
    if (const auto reachable = Find(control)) return reachable->point;
    const auto match = BestMatch(Interface::Controls(true), control);
    if (!match) Fail("there is no control \"{}\"", control);
    if (match->status == ControlReach::Status::Covered) Fail("\"{}\" is covered by {}", control, match->cover->Path());
    // Fail must not return: the function has no value to give here, and the lines above use the
    // match as if it were present.
    Fail("\"{}\" is {}", control, match->status == ControlReach::Status::Disabled ? "disabled" : "hidden");
}

void Player::Tap(const std::string& control) {
    const int finger = Press(PointOn(control));
    // The press and the lift fall in separate frames, so the game sees the finger down before it
    // sees it go.
    RunFrame();
    Lift(finger);
    RunFrame();
}

void Player::Hold(const std::string& control) {
    // An ad or a spell in the background may have cancelled the earlier touch.
    if (IsHolding(control)) Release(control);
    // An existing entry would make emplace keep the old number and lose the new finger's, hence
    // the release first.
    heldControls.emplace(control, Press(PointOn(control)));
}

void Player::Release(const std::string& control) {
    const auto held = heldControls.extract(control);
    if (!held) Fail("\"{}\" is not held", control);
    Lift(held.mapped());
}

void Player::ReleaseAll() {
    // The map is emptied before the first lift, so no control still counts as held if a lift
    // throws.
    for (const auto& [control, finger] : std::exchange(heldControls, {})) Lift(finger);
}

int Player::Press(Vec2 pixels) {
    if (Engine::Get().IsInBackground()) Fail("the game is suspended");
    Input::Get().FingerDown(++lastFinger, pixels);
    return lastFinger;
}

void Player::Move(int finger, Vec2 pixels) {
    Input::Get().FingerMoved(finger, pixels);
}

void Player::Lift(int finger) {
    Input::Get().FingerUp(finger);
}

bool Player::CloseAd() {
    for (const ControlReach& control : Interface::Controls()) {
        if (control.status != ControlReach::Status::Reachable) continue;
        if (std::ranges::find(dismissButtons, control.name) == dismissButtons.end()) continue;
        // The tap runs frames that can change the screen, and the list dates from before them, so
        // the search ends here.
        Tap(control.name);
        return true;
    }
    return false;
}

void Player::WatchVideo(const std::string& control, bool toTheEnd) {
    constexpr Seconds settlingTime = 1s;
    if (!WaitFor([] { return AdsManager::Instance()->IsRewardedLoaded(); })) Fail("no reward video was loaded");
    Tap(control);
    // Waits for the skip button in both cases, so the video is on screen before the way out is
    // sought. The waits each have their own time limit.
    UntilControl("SkipAd");
    const std::string wayOut = toTheEnd ? "CloseAd" : "SkipAd";
    UntilControl(wayOut);
    Tap(wayOut);
    Wait(settlingTime);
}

void Player::Type(std::string_view text) {
    Input::Get().Type(text);
    RunFrame();
}

void Player::Back() {
    if (Engine::Get().IsInBackground()) Fail("the game is suspended");
    Input::Get().SetKey(Key::Back, true);
    RunFrame();
    Input::Get().SetKey(Key::Back, false);
    RunFrame();
}

void Player::SetSuspended(bool suspended) {
    // The map of held controls keeps its entries here, so IsHolding still answers true after a
    // suspension until the control is released.
    if (suspended) Input::Get().ReleaseAll();
    Engine::Get().SetSuspended(suspended);
}

void Player::SetOnline(bool online) {
    Device::Get().isReachable = online;
}

}  // namespace kerbside
