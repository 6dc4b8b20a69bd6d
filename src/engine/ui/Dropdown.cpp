/*
 * Opens the options as rows on a canvas of their own when the control is clicked, and keeps the
 * chosen index within the options. Picking a row closes the list and then sets the value, which
 * updates the caption and raises the event only on a change. Replacing the options also closes the
 * list, because its rows refer to them by index.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/UiFrame.h"
#include "engine/ui/Widgets.h"

namespace kerbside {
namespace {

constexpr int listSortOrder = 30000;
constexpr float rowHeight = 48;
constexpr float mostRows = 7.5f;
constexpr float padding = 6;

/// Under the control, or as near to that as stays on the screen.
Place ListPlace(const Object& control, int rows) {
    const Rect bounds = UiFrame::Of(control).ScreenBounds();
    // Three rows give a height of 3 * 48 + 12 = 156. Ten are cut to 7.5 rows, 372 in all, and the
    // half row hints that the list scrolls.
    const Vec2 size(bounds.Size().x / Canvas::Scale(), std::min<float>(rows, mostRows) * rowHeight + 2 * padding);
    const Vec2 corner = bounds.min / Canvas::Scale();
    return Place::BottomLeft({corner.x, std::max(corner.y - size.y - padding, padding)}, size);
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    SetValueSilently(0);
}

std::string Dropdown::ChosenOption() const {
    return options.empty() ? "" : options[value];
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) changed.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options, 7 becomes 2. With none, the upper limit is -1 and the outer maximum
    // lifts it to 0, so the index alone does not prove that an option exists.
    value = std::max(0, std::min<int>(index, std::ssize(options) - 1));
    if (caption) caption->text = ChosenOption();
}

void Dropdown::OnClick() {
    Close();
    list = ui::AddCanvas({}, Owner().name + "List", listSortOrder);
    // Made before the panel, so it lies beneath it and takes the clicks that miss the panel.
    Button& outside = ui::AddGroup(*list, "CloseList").Add<Button>();
    outside.clicked.Connect(*this, &Dropdown::Close);

    Image& panel = ui::AddPanel(*list, "Panel", ListPlace(Owner(), options.size()), ui::paper, 12);
    panel.box.shadow = 14;
    ScrollList& rows = ui::AddScrollList(panel.Owner(), "Options", Place::Fill(padding));
    rows.endPadding = 0;
    for (int index = 0; index < std::ssize(options); ++index) {
        const bool isChosen = index == value;
        Object& row = ui::AddBox(rows.content->Owner(), "Option" + std::to_string(index),
                                 Place::TopBand(index * rowHeight, rowHeight), isChosen ? ui::accent : Color::clear,
                                 {.radius = 8})
                          .Owner();
        ui::AddLabel(
            row, "Label", Place::Fill(10, 0, 10, 0), options[index],
            {.size = 22, .color = isChosen ? Color::white : ui::ink, .align = TextAlign::Left, .wraps = false});
        row.Add<Button>().clicked.Connect(*this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    // Relies on the rows being added in option order, so that the child's index equals the value.
    if (!options.empty()) rows.ScrollTo(rows.content->Owner().Child(value));
}

void Dropdown::Close() {
    // Callers do not check whether a list is open, so this must do nothing when there is none.
    if (!list) return;
    list->SetActive(false);
    list->Destroy();
    list = nullptr;
}

}  // namespace kerbside
