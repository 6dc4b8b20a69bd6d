/*
 * Builds the menu screen that hands out prizes for time spent driving, and fills in the
 * TimeRewards component that runs it. AddTimedRewardsPanel puts the component on the screen, then
 * passes it to helpers that make the gauge, a card per prize and the progress track, and that
 * store in it references to the parts they create. The card and track helpers append to lists, so
 * entry n of each list belongs to prize n as long as slots are added in order. A press on a claim
 * button reaches TimeRewards::RewardClaim with the prize's minutes.
 */
#include "content/scenes/menu/rewards/Rewards.h"
#include "content/scenes/menu/shop/Shop.h"
#include "content/scenes/shell/WhenShown.h"
#include "content/templates/bus/Bus.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumName.h"
#include "game/progression/TimeRewards.h"

namespace kerbside {
namespace {

using Prize = TimeRewards::Prize;

constexpr int slots = TimeRewards::prizes.size();
constexpr int columns = 4;
const Vec2 cardSize{212, 238};
const Vec2 cardGap{12, 12};

// The value has two meanings: without an item it is an amount, so 500 reads "500 Coins"; with an
// item it is an index into that type's records, and at() rejects one out of range.
std::string NameOf(const Prize& prize) {
    if (!prize.item) return fmt::format("{} Coins", prize.value);
    return fmt::format("{} {}", ItemRecords(*prize.item).at(prize.value).name, EnumName(*prize.item));
}

/// Rays that spread and fade behind a picture that jumps, all within the time before the claimed mark.
void AddCelebration(Object& picture, Image& rays) {
    Animator& animator = picture.Add<Animator>();
    // The scale starts and ends at 1 and the rays' alpha at 0, so a run that reaches 2.8 seconds
    // leaves the card as it was built.
    animator.AddState("celebrate", 2.8s)
        .Scale(picture, {{0, 1}, {0.25f, 1.45f}, {0.6f, 1.15f}, {1.1f, 1.35f}, {1.6f, 1.15f}, {2.1f, 1.3f}, {2.8f, 1}})
        .Turn(rays.Owner(), {{0, Vec3(0)}, {2.8f, {0, 0, -120}}}, Ease::Linear)
        .Value({{0, 0}, {0.3f, 1}, {2.2f, 1}, {2.8f, 0}},
               [&rays](float alpha) { rays.color = theme::gold.WithAlpha(alpha); });
    // Starts disabled, so that building the card does not set off the jump.
    animator.SetEnabled(false);
}

Object& AddPrizePicture(Object& card, const Prize& prize) {
    Object& holder = ui::AddGroup(card, "Prize", Place::Top({0, 30}, Vec2(112)));
    ui::AddImage(holder, "Glow", Place::Fill(-34), theme::GlowPicture(), theme::blue.WithAlpha(0.8f));
    Image& rays = ui::AddImage(holder, "Rays", Place::Fill(-60), theme::RaysPicture(), Color::clear);
    Object& picture = prize.item
                          ? ui::AddImage(holder, "Item", Place::Fill(), ItemPicture(*prize.item, prize.value)).Owner()
                          : AddCoinHeap(holder, Place::Center(Vec2(112)));
    AddCelebration(picture, rays);
    // Puts back what a celebration that was cut short has left.
    holder.Add<WhenShown>([&picture, &rays] {
        picture.SetLocalScale(Vec3(1));
        rays.color = Color::clear;
    });
    // The caller gets the holder with its glow and rays; the animator sits one level down, on the
    // picture.
    return holder;
}

void AddPrizeCard(Object& grid, TimeRewards& rewards, int slot) {
    const Prize& prize = TimeRewards::prizes.at(slot);
    Object& card = theme::AddCard(grid, "PrizeCard", Place::Cell(slot, columns, cardSize, cardGap)).Owner();
    rewards.rewards.push_back(AddPrizePicture(card, prize));
    ui::AddLabel(card, "Minutes", Place::TopLeft({14, 8}, {110, 28}), fmt::format("{} MIN", prize.Minutes()),
                 theme::amount.Sized(21).Aligned(TextAlign::Left));
    rewards.rewardsAmount.push_back(
        ui::AddLabel(card, "Amount", Place::BottomBand(68, 28, 10), NameOf(prize), theme::heading.Sized(21).OnOneLine())
            .Owner());

    // The button and the mark each cover the lock whole.
    const Place footer = Place::Bottom({0, 14}, {cardSize.x - 24, 52});
    // Lock, mark and button share one footer and are added in this order, so a later one is drawn
    // over an earlier one. Adding the lock last would hide the other two.
    Object& lock = theme::AddWell(card, "Locked", footer).Owner();
    ui::AddIcon(lock, "Icon", Place::Center(Vec2(26)), Icon::Lock, theme::grey);
    rewards.claimed.push_back(AddClaimedMark(card, footer));
    Button& claim = theme::AddPrimaryButton(card, fmt::format("Claim{}Minutes", prize.Minutes()), footer, "CLAIM");
    // The prize is identified by its minutes and not by its slot, so two prizes with equal minutes
    // would send the same claim.
    claim.clicked.Connect(rewards, &TimeRewards::RewardClaim, static_cast<float>(prize.Minutes()));
    claim.clicked.Connect([&lock] { lock.SetActive(false); });
    claim.Owner().SetActive(false);
    rewards.claimBtn.push_back(claim.Owner());
}

void AddTrack(Object& board, TimeRewards& rewards) {
    Object& track = ui::AddGroup(board, "Track", Place::BottomRight({50, 30}, {856, 24}));
    rewards.horizontalTimePlayedFill = theme::AddProgressBar(track, "Bar", Place::Fill());
    for (int slot = 0; slot < slots; ++slot) {
        // Stops are spaced by slot, not by minutes: with eight prizes the first is at 1/8 of the
        // bar and the last at its very end. The 1.0f keeps the division from being done in
        // integers, which would put all but the last stop at 0.
        const Place place = Place::At({(slot + 1.0f) / slots, 0.5f}, Vec2(0), Vec2(42));
        Object& stop = theme::AddPill(track, "Stop", place, theme::card).Owner();
        ui::AddLabel(stop, "Minutes", Place::Fill(), std::to_string(TimeRewards::prizes.at(slot).Minutes()),
                     theme::heading.Sized(20));
        Object& tick = AddTick(stop, "Tick", Place::Fill());
        tick.SetActive(false);
        rewards.rewardToggles.push_back(tick);
    }
}

void AddGauge(Object& side, TimeRewards& rewards) {
    ui::AddLabel(side, "Heading", Place::TopBand(18, 40), "TIME DRIVEN", theme::heading);
    Object& dial = theme::AddPill(side, "Dial", Place::Top({0, 74}, Vec2(216)), theme::night).Owner();
    Image& ring = ui::AddBox(dial, "Ring", Place::Fill(6), theme::yellow, {.radius = BoxStyle::round});
    // The radial fill shows as a band because the face, added later, covers the middle. In the
    // 216-unit dial the ring is 204 across and the face 164, which leaves 20 units visible all
    // round.
    ring.fill = Image::Fill::Radial;
    rewards.radialTimePlayedFill = ring;
    Object& face = theme::AddPill(dial, "Face", Place::Fill(26), theme::navy).Owner();
    ui::AddIcon(face, "Clock", Place::Center({0, 34}, Vec2(46)), Icon::Clock, theme::gold);
    rewards.currentTime =
        ui::AddLabel(face, "Time", Place::Center({0, -22}, {136, 50}), "", theme::title.Sized(36).OnOneLine());
    ui::AddLabel(side, "Note", Place::TopBand(310, 124, 22), "Every minute on the road brings the next prize closer.",
                 theme::body.Colored(theme::mist));
}

}  // namespace

void AddTimedRewardsPanel(MenuParts& parts) {
    Object& screen = parts.AddScreen("TimedRewardsPanel", "REWARDS");
    parts.menu.timedRewardsPanel = screen;
    // A new player has no top bar yet.
    AddBalanceCopy(screen, Place::TopRight({92, 25}, theme::chipSize), parts.menu);
    TimeRewards& rewards = screen.Add<TimeRewards>();
    Object& board = theme::AddPanel(AddScreenBody(screen), "Board", Place::Center({0, 6}, {1228, 596})).Owner();

    Object& side = theme::AddWell(board, "Summary", Place::Left({20, 3}, {282, 550})).Owner();
    AddGauge(side, rewards);
    theme::AddSecondaryButton(side, "RewardsContinue", Place::Bottom({0, 18}, {246, 76}), "CONTINUE")
        .clicked.Connect(parts.menu, &MainMenu::Back);

    // The left inset of 310 clears the summary well, which ends at 20 + 282 = 302. That leaves 918
    // of the board's 1228 units, enough for four cards with gaps on both edges: 4 * (212 + 12) +
    // 12 = 908.
    Object& grid = ui::AddGroup(board, "Prizes", Place::Fill(310, 8, 0, 0));
    for (int slot = 0; slot < slots; ++slot) AddPrizeCard(grid, rewards, slot);
    AddTrack(board, rewards);
}

}  // namespace kerbside
