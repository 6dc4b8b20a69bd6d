#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/Application.h"
#include "engine/core/Clock.h"
#include "engine/ui/Interface.h"

namespace kerbside {

struct PlayerOptions {
    enum class Tier { low, mid, high };

    ApplicationOptions game;
    DateTime now = VirtualClock::defaultStart;
    /// The kind of phone to pose as, so that a run does not depend on the machine.
    Tier tier = Tier::high;
};

/// A scripted person playing the real game on the virtual clock. Whatever cannot be done throws, saying why.
/// A control is named by its object's name or by its label.
class Player {
public:
    static constexpr Seconds patience = 60s;

    explicit Player(const PlayerOptions& options);

    // Time
    void RunFrame();
    void Wait(Seconds realTime);
    /// False when the condition still does not hold after `limit`.
    bool WaitFor(const std::function<bool()>& condition, Seconds limit = patience);
    // While the game is still booting, these dismiss any system prompt and close the app-open ad on the way.
    void UntilScene(const std::string& name);
    void UntilText(const std::string& text);
    void UntilControl(const std::string& control);

    // Eyes
    /// Whether a visible text contains this.
    bool Sees(std::string_view text) const;
    /// The control, if a finger can reach it now.
    std::optional<ControlReach> Find(std::string_view control) const;
    bool CanTap(std::string_view control) const { return Find(control).has_value(); }
    bool HasQuit() const { return game.IsQuitting(); }
    Picture Look() { return game.Capture(); }

    // Hands. A tap runs the frames that it takes; the others show in the next frame.
    void Tap(const std::string& control);
    void Hold(const std::string& control);
    void Release(const std::string& control);
    bool IsHolding(const std::string& control) const { return heldControls.contains(control); }
    void ReleaseAll();
    /// Puts down a new finger, and returns its number.
    int Press(Vec2 pixels);
    void Move(int finger, Vec2 pixels);
    void Lift(int finger);
    /// Taps the close button of a full-screen ad or dismisses a system prompt; false when none is on offer.
    bool CloseAd();
    /// Taps a control once a reward video is ready, watches the video to its end, and returns when the game has
    /// settled. With `toTheEnd` off, leaves the video at once instead.
    void WatchVideo(const std::string& control, bool toTheEnd = true);

    // The phone
    void Type(std::string_view text);
    void Back();
    void SetSuspended(bool suspended);
    void SetOnline(bool online);

private:
    bool WaitPastBootAds(const std::function<bool()>& condition);
    Vec2 PointOn(const std::string& control) const;

    Application game;
    std::map<std::string, int> heldControls;
    int lastFinger = 0;
};

}  // namespace kerbside
