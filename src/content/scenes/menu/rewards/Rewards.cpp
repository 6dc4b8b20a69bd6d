/*
 * Provides two small marks for the reward panels, each returning the object it creates so that the
 * caller can switch it.
 */
#include "content/scenes/menu/rewards/Rewards.h"

namespace kerbside {

Object& AddTick(Object& parent, std::string name, const Place& place) {
    const BoxStyle disc{.radius = BoxStyle::round, .border = 2, .borderColor = theme::white, .sheen = 0.2f};
    Object& tick = ui::AddBox(parent, std::move(name), place, theme::green, disc).Owner();
    // Anchored to fractions of the disc, the tick fills the middle 60 percent at any size.
    ui::AddIcon(tick, "Icon", Place::Anchors(Vec2(0.2f), Vec2(0.8f)), Icon::Check);
    return tick;
}

Object& AddClaimedMark(Object& parent, const Place& place) {
    Object& mark = theme::AddWell(parent, "Claimed", place).Owner();
    ui::AddLabel(mark, "Label", Place::Fill(8), IconText(Icon::Check) + " CLAIMED",
                 theme::heading.Sized(21).Colored(theme::green).OnOneLine());
    // Starts off because AddRow puts it in the same place as the claim button.
    mark.SetActive(false);
    return mark;
}

}  // namespace kerbside
