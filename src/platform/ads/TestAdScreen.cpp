/*
 * Puts a full-screen test ad over the covered game and runs it from the start of each frame. Open
 * draws the ad, adds its buttons and connects Advance. A button or the back key leads to Close,
 * which only tells the listener and starts a short timer. Advance then removes the canvas and
 * uncovers the game when that timer has run out.
 */
#include "platform/ads/TestAdScreen.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

namespace kerbside {
namespace {

/// As on a phone, the game comes back a moment after the ad has said that it closed.
constexpr Seconds leavingTime = 0.04s;
constexpr Color glass = Color::black.WithAlpha(0.45f);
constexpr BoxStyle pill{.radius = BoxStyle::round};
constexpr TextStyle lettering{.size = 24, .weight = FontWeight::Bold};

}  // namespace

void TestAdScreen::Open(const TestAd& ad, Listeners listeners) {
    if (IsOpen()) Fail("a full-screen ad is opened over another");
    Object& canvas = ui::AddCanvas({}, "TestAd " + ad.format, TestAd::fullScreenSortOrder);
    canvas.OutliveScene();
    ad.DrawFullScreen(canvas);

    TestAdScreen& screen = canvas.Add<TestAdScreen>();
    current = screen;
    screen.listeners = std::move(listeners);
    // Must come before the countdown, which hides this button until the reward is earned.
    screen.AddCloseButton();
    if (screen.listeners.rewarded) screen.AddCountdown();
    Engine::Get().frameBegan.Connect(screen, &TestAdScreen::Advance);
    Engine::Get().SetCovered(true);
}

void TestAdScreen::AddCloseButton() {
    closeButton = ui::AddBox(Owner(), "CloseAd", Place::TopRight({28, 22}, {72, 72}), Color::white, pill).Owner();
    ui::AddIcon(*closeButton, "Icon", Place::Fill(20), Icon::Close, ui::ink);
    closeButton->Add<Button>().clicked.Connect(*this, &TestAdScreen::Close);
}

void TestAdScreen::AddCountdown() {
    closeButton->SetActive(false);
    skipButton = ui::AddBox(Owner(), "SkipAd", Place::BottomRight({28, 36}, {250, 64}), glass, pill).Owner();
    ui::AddLabel(*skipButton, "Label", Place::Fill(8), "Skip, no reward", lettering);
    skipButton->Add<Button>().clicked.Connect(*this, &TestAdScreen::Close);

    Object& plate = ui::AddBox(Owner(), "Countdown", Place::TopRight({116, 30}, {240, 56}), glass, pill).Owner();
    countdownLabel = ui::AddLabel(plate, "Label", Place::Fill(8), {}, lettering);
    progress = ui::AddBox(Owner(), "Progress", Place::BottomBand(0, 10), Color::Hex(0xffd23f));
    CountDown();
}

void TestAdScreen::Advance() {
    const Seconds step(Time::RealDelta());
    // Once closing has begun nothing else runs, so a skipped ad cannot still earn its reward. At
    // 60 frames a second the wait ends on the third step, at 50 ms.
    if (sinceClose) {
        if ((*sinceClose += step) < leavingTime) return;
        current = nullptr;
        Owner().SetActive(false);
        Owner().Destroy();
        Engine::Get().SetCovered(false);
    } else if (listeners.rewarded && !Engine::Get().IsInBackground()) {
        // Time spent in the background does not count towards the reward. While the reward is
        // pending the back key has no effect.
        watched += step;
        CountDown();
    } else if (closeButton->IsActive() && Input::WasKeyPressed(Key::Back)) {
        Close();
    }
}

void TestAdScreen::CountDown() {
    progress->fillAmount = Clamp01(watched / rewardCountdown);
    if (watched < rewardCountdown) {
        // Rounding up keeps the text from reaching 0 before the reward: 4.8 s left reads as 5, and
        // 0.1 s as 1.
        countdownLabel->text = fmt::format("Reward in {:.0f} s", std::ceil((rewardCountdown - watched).count()));
        return;
    }
    countdownLabel->text = "Reward earned";
    skipButton->SetActive(false);
    closeButton->SetActive(true);
    // The listener is emptied before it is called, so the reward is given once and Advance moves
    // on to watching the back key.
    std::exchange(listeners.rewarded, {})();
}

void TestAdScreen::Close() {
    // A second tap during the leaving time must not report the closing again.
    if (sinceClose) return;
    sinceClose = 0s;
    closeButton->SetActive(false);
    if (skipButton) skipButton->SetActive(false);
    if (listeners.closed) listeners.closed();
}

}  // namespace kerbside
