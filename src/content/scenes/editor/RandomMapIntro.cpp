/*
 * Builds the three-second intro that is shown before a random map. A single animation clip drives
 * everything: the reels that flick and stop in turn, the progress bar, the fade and the final call
 * that ends the intro. The reels read their results from the LevelGenerator while the clip plays.
 * The canvas is returned inactive, so the caller has to switch it on.
 */
#include "content/kit/Theme.h"
#include "content/scenes/editor/EditorInterface.h"
#include "content/scenes/editor/EditorPictures.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/editor/DestroySelf.h"

namespace kerbside::editorInterface {
namespace {

constexpr Seconds length = 3s;
/// In seconds from the start. Once the reels have stopped, the intro fades from the waiting bus.
constexpr float firstStop = 1.1f, betweenStops = 0.45f, fadeStart = 2.6f;

/// A card that flicks through the items of a type, and comes to rest on the generator's choice.
void AddReel(Object& parent, AnimationClip& clip, UserCreativeCustomization::AccessoryType type, const char* title,
             int LevelGenerator::*choice) {
    constexpr float flicksPerSecond = 12;
    // The type's number sets both the card's column and its turn to stop: number 2 stops at 1.1 +
    // 2 * 0.45 = 2 seconds.
    const int reel = static_cast<int>(type);
    const float stop = firstStop + reel * betweenStops;
    Object& card = theme::AddCard(parent, "Reel", Place::Row(reel, 3, {224, 270}, 28).Moved({0, -10})).Owner();
    const Place frame = Place::Top({0, 12}, {200, 200});
    ui::AddBox(card, "Backdrop", frame, editorPictures::backdrop, {.radius = 14, .sheen = 0.5f});
    Image& picture = ui::AddImage(card, "Picture", frame, editorPictures::Item(type, 0));
    picture.box.radius = 14;
    ui::AddLabel(card, "Title", Place::BottomBand(8, 44), title, theme::heading.Sized(26));

    // The picture is captured by reference because the clip changes it; the rest is copied, since
    // the function runs long after AddReel has returned.
    clip.Scale(card, {{stop, 1}, {stop + 0.1f, 1.1f}, {stop + 0.25f, 1}}).Drive([=, &picture](float seconds) {
        const int passing = static_cast<int>(seconds * flicksPerSecond) % UserCreativeCustomization::freeItems;
        // The choice is looked up only from the stop onwards, so it may be made after the intro is
        // built, but the generator must exist by then.
        picture.texture = editorPictures::Item(type, seconds < stop ? passing : (*LevelGenerator::instance).*choice);
    });
}

}  // namespace

Object& AddRandomMapIntro() {
    using enum UserCreativeCustomization::AccessoryType;
    Object& intro = ui::AddCanvas({}, "RandomMapIntro", 1);
    intro.SetActive(false);
    Object& screen = theme::AddBackground(intro).Owner();
    auto& fade = screen.Add<CanvasGroup>();
    auto& ending = intro.Add<DestroySelf>();
    ending.AutoGen = screen;

    ui::AddLabel(screen, "Title", Place::Center({0, 200}, {800, 70}), IconText(Icon::Shuffle) + "  RANDOM MAP",
                 theme::title.Sized(54));
    ui::AddLabel(screen, "Notice", Place::Center({0, -196}, {800, 40}), "Building a route just for you...",
                 theme::body.Colored(theme::mist));
    Image& bar = theme::AddProgressBar(screen, "Progress", Place::Center({0, -244}, {520, 24}));

    AnimationClip& clip = intro.Add<Animator>().AddState("intro", length);
    AddReel(screen, clip, Ends, "ENDS", &LevelGenerator::StartandEnd);
    AddReel(screen, clip, Props, "PROPS", &LevelGenerator::PropIndex);
    AddReel(screen, clip, Weather, "WEATHER", &LevelGenerator::weather);
    // The bar is full at 2.6 seconds, just as the fade begins, which leaves 0.4 seconds for the
    // screen to vanish before the closing call.
    clip.Value({{0, 0}, {fadeStart, 1}}, [&bar](float share) { bar.fillAmount = share; })
        .Value({{fadeStart, 1}, {length.count(), 0}}, [&fade](float alpha) { fade.alpha = alpha; })
        .Call(length, [&ending] { ending.Suicide(); });
    return intro;
}

}  // namespace kerbside::editorInterface
