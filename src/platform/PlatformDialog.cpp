/*
 * Builds a modal card from the engine's widgets: a canvas that survives scene changes, a dark
 * scrim over the game, and a card with two texts and a row of buttons. Each button closes the
 * dialog and passes its index to the callback. Nothing else here closes it, so at least one choice
 * is needed.
 */
#include "platform/PlatformDialog.h"

#include "engine/ui/Widgets.h"

namespace kerbside {
namespace {

/// Above the game's canvases and the ads'.
constexpr int sortOrder = 30000;
constexpr float margin = 36;
constexpr float buttonGap = 16;
const Vec2 cardSize{620, 310};
constexpr Color quietButton = Color::Hex(0x7d8aa5);

void AddTexts(Object& card, const PlatformDialog& dialog) {
    ui::AddLabel(card, "Title", Place::TopBand(28, 52, margin), dialog.title,
                 {.size = 34, .weight = FontWeight::Bold, .color = ui::ink});
    ui::AddLabel(card, "Message", Place::Fill(margin, 86, margin, 116), dialog.message,
                 {.size = 25, .weight = FontWeight::Regular, .color = ui::ink});
}

}  // namespace

Object& PlatformDialog::Show(std::function<void(int)> answered) const {
    Object& dialog = ui::AddCanvas({}, name, sortOrder);
    dialog.OutliveScene();
    ui::AddPanel(dialog, "Scrim", {}, Color::black.WithAlpha(0.6f), 0);
    Object& card = ui::AddPanel(dialog, "Card", Place::Center(cardSize), ui::paper, 28).Owner();
    AddTexts(card, *this);

    Object& row = ui::AddGroup(card, "Choices", Place::BottomBand(32, 68));
    const int count = static_cast<int>(choices.size());
    // The buttons and the gaps between them fill the card inside its margins. Two choices give
    // (620 - 72 + 16) / 2 - 16 = 266 each, and 266 + 16 + 266 = 548 = 620 - 72.
    const Vec2 size{(cardSize.x - 2 * margin + buttonGap) / count - buttonGap, 68};
    for (int index = 0; index < count; ++index) {
        const std::string buttonName = index == 0 ? "DismissPrompt" : name + " " + choices[index];
        Button& button = ui::AddButton(row, buttonName, Place::Row(index, count, size, buttonGap), choices[index],
                                       index == count - 1 ? ui::accent : quietButton);
        // Copies the callback and index but not `this`, so the `PlatformDialog` may be gone by the
        // time of the tap.
        button.clicked.Connect([&dialog, answered, index] {
            // A second finger may have chosen in the same frame.
            if (!dialog.IsActive()) return;
            // This is what the check above sees on a second tap.
            dialog.SetActive(false);
            dialog.Destroy();
            answered(index);
        });
    }
    return dialog;
}

}  // namespace kerbside
