/*
 * Builds the short-lived effects and the cut-scene overlay on the UIManager's canvas and stores
 * them in its fields. The flash, the marker and the cut-scene panel are made at once, switched
 * off, each with an Animator of its own. The flying coins are stored as a builder function
 * instead, so none exist until it is run. Animation callbacks capture widgets and components by
 * reference, so these have to live as long as the Animator that calls them.
 */
#include "content/kit/Theme.h"
#include "content/templates/play/PlayInterface.h"
#include "content/templates/play/PlayPictures.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/Cinematics.h"
#include "game/level/CoinMove.h"
#include "game/level/CrashIndicator.h"
#include "game/level/UIManager.h"

namespace kerbside::playInterface {
namespace {

constexpr float barHeight = 84;

Object& AddRedFlash(Object& canvas) {
    Image& flash = ui::AddImage(canvas, "RedFlash", Place::Fill(), playPictures::Vignette(), theme::red);
    Object& object = flash.Owner();
    // First among its siblings, so that where siblings are drawn in order the rest of the canvas
    // lies over the red.
    object.SetSiblingIndex(0);
    object.SetActive(false);
    // Keys are pairs of time and alpha: full at 0 s, down to 0.45 at 0.5 s, up again to 0.8 at 0.9
    // s and gone at 2 s, which gives two pulses.
    object.Add<Animator>()
        .AddState("flash", 2s)
        .Value({{0, 1}, {0.5f, 0.45f}, {0.9f, 0.8f}, {2, 0}}, [&flash](float alpha) { flash.color.a = alpha; });
    return object;
}

Object& AddCrashMarker(Object& canvas) {
    Object& marker = ui::AddImage(canvas, "CrashMarker", Place::Center({170, 170}), playPictures::Burst()).Owner();
    marker.SetActive(false);
    ui::AddLabel(marker, "Text", Place::Fill(), "CRASH!", theme::overlay.Sized(30).OnOneLine());
    marker.SetLocalRotation(Euler(0, 0, 8));
    auto& indicator = marker.Add<CrashIndicator>();
    // The marker springs from 0.3 to 1.15 of its size, rests at 1 from 0.25 s to 0.65 s and
    // shrinks to 0.4. The call falls on the last moment of the state, so the coins wait for the
    // burst to finish.
    marker.Add<Animator>()
        .AddState("burst", 0.8s)
        .Scale(marker, {{0, 0.3f}, {0.12f, 1.15f}, {0.25f, 1}, {0.65f, 1}, {0.8f, 0.4f}})
        .Call(0.8s, [&indicator] { indicator.TurnOnCoinsAdd(); });
    return marker;
}

// Fills an object it is handed instead of making one, which is the form coinsMove needs to hold
// it. The label's left inset of 56 clears the 52 wide coin.
void FlyingCoins(Object& object) {
    object.name = "FlyingCoins";
    object.SetActive(false);
    object.Add<UiRect>(Place::Center({140, 52}));
    theme::AddCoin(object, "Coin", Place::Left({0, 0}, {52, 52}));
    auto& move = object.Add<CoinMove>();
    move.coinCanvasGroup = object.Add<CanvasGroup>();
    move.coinsTxt = ui::AddLabel(object, "Amount", Place::Fill(56, 0, 0, 0), "",
                                 theme::overlay.Sized(40).Aligned(TextAlign::Left).OnOneLine());
}

}  // namespace

void AddEffects(UIManager& manager) {
    manager.red = AddRedFlash(manager.Owner());
    manager.crashImg = AddCrashMarker(manager.Owner());
    manager.coinsMove = FlyingCoins;
}

void AddCutScenePanel(UIManager& manager) {
    Object& panel = ui::AddGroup(manager.Owner(), "Cinematics");
    panel.SetActive(false);
    manager.cinematics = panel;
    auto& cutScene = panel.Add<Cinematics>();

    const Color black = theme::night.Shaded(0.4f);
    Object& top = ui::AddBox(panel, "TopBar", Place::TopBand(0, barHeight), black).Owner();
    Object& bottom = ui::AddBox(panel, "BottomBar", Place::BottomBand(0, barHeight), black).Owner();
    // A child of the bottom bar, so it slides in along with it.
    Button& skip = theme::AddSecondaryButton(bottom, "SkipCutscene", Place::BottomRight({24, 10}, {180, 64}), "SKIP",
                                             Icon::FastForward);
    skip.clicked.Connect(cutScene, &Cinematics::SkipCinematics);
    cutScene.SkipBtn = skip.Owner();
    Image& curtain = ui::AddBox(panel, "Fade", Place::Fill(), black.WithAlpha(0));
    const auto fade = [&curtain](float alpha) { curtain.color.a = alpha; };

    auto& animator = panel.Add<Animator>();
    // Each bar starts displaced by its own height, 84, and reaches its place in 0.4 s. The single
    // fade key puts the curtain back to clear, whatever an earlier skip left.
    animator.AddState("open", 0.4s)
        .Move(top, {{0, {0, barHeight, 0}}, {0.4f, Vec3(0)}})
        .Move(bottom, {{0, {0, -barHeight, 0}}, {0.4f, Vec3(0)}})
        .Value({{0, 0}}, fade);
    // A cut-scene with an extra animation ends the panel itself, once that has played.
    animator.AddState("skip", 1s).Value({{0, 0}, {0.45f, 1}, {0.6f, 1}, {1, 0}}, fade).Call(0.55s, [&cutScene] {
        // At 0.55 s the curtain is opaque, as its alpha is 1 from 0.45 s to 0.6 s, so the change
        // happens out of sight.
        if (!cutScene.extra) cutScene.TurnSelfOff();
    });
    animator.GoOnTrigger("FadeIn", "skip");
}

}  // namespace kerbside::playInterface
