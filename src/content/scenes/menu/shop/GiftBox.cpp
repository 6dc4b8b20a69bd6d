/*
 * Builds the free-coins pop-up with a wrapped box that the player taps open, and the present
 * drawing that other panels can use too. AddGiftBox hands the rewardVideo component the box's
 * animator and the texts for the closed and opened states, then connects the box, the video button
 * and the close button to it. The animation finds the lid by its child name "Lid", so
 * AnimateOpening needs a box made by AddPresent.
 */
#include "content/scenes/menu/shop/Shop.h"
#include "engine/animation/Animator.h"
#include "game/progression/rewardVideo.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

constexpr BoxStyle wrapping{.radius = 12, .lip = 8, .sheen = 0.2f};

Object& AddWrapped(Object& parent, std::string name, const Place& place, Color color) {
    Object& part = ui::AddBox(parent, std::move(name), place, color, wrapping).Owner();
    // The anchors are fractions, so the ribbon stays centred at 18% of the width on any part. It
    // takes the wrapping's lip so that its lower edge lines up with the part's own.
    ui::AddBox(part, "Ribbon", Place::Anchors({0.41f, 0}, {0.59f, 1}), theme::yellow, {.lip = wrapping.lip});
    return part;
}

/// It jiggles until the trigger "open" throws its lid off and raises the coins.
Animator& AnimateOpening(Object& box) {
    Object& coins = AddCoinHeap(box, Place::Bottom({0, 0}, {150, 150}));
    // First among the children means drawn behind the body and lid, so the coins seem to rise from
    // inside.
    coins.SetSiblingIndex(0);
    Object& lid = box.Child("Lid");
    Animator& animator = box.Add<Animator>();
    animator.AddLoop("wait", 1.4s)
        .Scale(coins, {{0, 0}})
        .Turn(box, {{0, Vec3(0)}, {0.1f, {0, 0, 6}}, {0.25f, {0, 0, -6}}, {0.4f, Vec3(0)}, {1.4f, Vec3(0)}});
    // The single key turns the box upright at once, since the tap may come in the middle of a
    // jiggle. The coins, held at scale 0 while waiting, start at half size and grow as they rise
    // 88 units.
    animator.AddState("open", 0.5s)
        .Turn(box, {{0, Vec3(0)}})
        .Move(lid, {{0, Vec3(0)}, {0.3f, {110, 60, 0}}, {0.5f, {160, -36, 0}}})
        .Turn(lid, {{0, Vec3(0)}, {0.5f, {0, 0, -62}}})
        .Scale(coins, {{0, 0.5f}, {0.5f, 1}})
        .Move(coins, {{0, Vec3(0)}, {0.5f, {0, 88, 0}}});
    animator.GoOnTrigger("open", "open");
    return animator;
}

}  // namespace

Object& AddPresent(Object& parent, std::string name, const Place& place) {
    Object& box = ui::AddGroup(parent, std::move(name), place);
    AddWrapped(box, "Body", Place::Anchors({0.08f, 0}, {0.92f, 0.62f}), theme::red.Shaded(0.88f));
    // The lid starts at 0.56 of the height and the body ends at 0.62, so they overlap and no gap
    // shows between them.
    Object& lid = ui::AddGroup(box, "Lid", Place::Anchors({0, 0.56f}, {1, 1}));
    for (const float side : {-1, 1}) {
        // The loops are centred at 0.35 and 0.65 of the lid and overlap slightly in the middle.
        // They reach down to 0.44, where the lid's top, added after them and 0.5 high, hides their
        // lower ends.
        const Vec2 middle(0.5f + side * 0.15f, 0.66f), half(0.17f, 0.22f);
        const BoxStyle loop{.radius = BoxStyle::round, .border = 11, .borderColor = theme::yellow};
        ui::AddBox(lid, "Bow", Place::Anchors(middle - half, middle + half), theme::orange, loop)
            .Owner()
            .SetLocalRotation(Euler(0, 0, side * 28));
    }
    AddWrapped(lid, "Top", Place::Anchors({0, 0}, {1, 0.5f}), theme::red);
    return box;
}

void AddGiftBox(MenuParts& parts, Button& opener) {
    const theme::Dialog dialog = parts.AddPopUp("FreeCoins", "FREE COINS", {560, 520}, theme::orange);
    Object& panel = dialog.panel;
    parts.menu.VideoReward = dialog.root;
    theme::AddRays(panel, Place::Top({0, 40}, {330, 330}));
    Object& box = AddPresent(panel, "GiftBox", Place::Top({0, 128}, {190, 190}));

    auto& gift = box.Add<rewardVideo>();
    gift.mainParent = dialog.root;
    gift.openBox = AnimateOpening(box);
    gift.NormalTxt = ui::AddLabel(panel, "Closed", Place::BottomBand(60, 90, 30), "Tap the box to open it!",
                                  theme::heading.Sized(34))
                         .Owner();
    Object& opened = ui::AddGroup(panel, "Opened");
    opened.SetActive(false);
    gift.DoubleTxt = opened;
    // Printed from the constant itself, so a changed gift needs no new text here.
    theme::AddPriceTag(opened, "Gift", Place::BottomBand(126, 56), fmt::format("+{}", MainMenu::coinsInGiftBox))
        .style.size = 44;
    theme::AddVideoButton(opened, "DoubleGift", Place::Bottom({0, 34}, {320, 80}), "DOUBLE IT")
        .clicked.Connect(gift, &rewardVideo::WatchAD);
    dialog.close->clicked.Connect(gift, &rewardVideo::CLoseBtn);

    Button& open = box.Add<Button>();
    open.showsState = false;
    open.clicked.Connect(gift, &rewardVideo::OpenBox);
    // Connected apart from OpenBox, so it sounds on each click the button accepts, whatever
    // OpenBox does with it.
    open.clicked.Connect([] { PlaySound(&AudioClips::coins); });
    opener.clicked.Connect([&root = dialog.root] {
        PlayClick();
        root.SetActive(true);
    });
}

}  // namespace kerbside
