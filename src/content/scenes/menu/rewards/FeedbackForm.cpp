/*
 * Builds the feedback pop-up: a grid of reasons, a text field and a send button, all tied to a
 * FeedbackManager on the dialog's root. It can be opened from the settings button, connected here,
 * or from the social panel through the returned object. Sending closes the form by the same path
 * as its close button.
 */
#include "content/scenes/menu/rewards/Rewards.h"
#include "game/shell/FeedbackManager.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

constexpr std::array reasons{"Great fun!", "More levels", "More buses", "Too hard", "Too many ads", "Found a bug"};
constexpr int longestDetail = 500;

// Takes the deselected colour so that fresh buttons already look unchosen. They get no more than a
// click sound here; the form reaches them through buttonParent.
Object& AddReasons(Object& panel, Color color) {
    Object& grid = ui::AddGroup(panel, "Reasons", Place::Fill(22, 96, 22, 0));
    for (const char* reason : reasons) {
        const int index = grid.ChildCount();
        theme::AddButton(grid, fmt::format("Reason{}", index), Place::Cell(index, 3, {256, 66}, {12, 10}), reason,
                         color)
            .clicked.Connect(PlayClick);
    }
    return grid;
}

/// Over the settings the form takes the large banner's room.
void OpenFromSettings(MenuParts& parts, const theme::Dialog& dialog) {
    parts.feedbackButton->clicked.Connect([&menu = parts.menu, &root = dialog.root] {
        menu.Hidebanner();
        root.SetActive(true);
    });
    dialog.close->clicked.Connect([&menu = parts.menu] {
        // The form also opens from the social panel, which does not hide the banner, so it is
        // brought back only when the settings lie underneath.
        if (menu.settingsPanel->IsActive()) menu.Showbanner();
    });
}

}  // namespace

Object& AddFeedbackForm(MenuParts& parts) {
    const theme::Dialog dialog = parts.AddSelfClosingPopUp("FeedbackForm", "FEEDBACK", {860, 520}, theme::purple);
    Object& panel = dialog.panel;
    // Clear of the small banner.
    panel.Get<UiRect>()->anchoredPosition.y = -24;
    OpenFromSettings(parts, dialog);

    FeedbackManager& form = dialog.root.Add<FeedbackManager>();
    form.selectedColor = theme::orange;
    form.deselectedColor = theme::card;
    ui::AddLabel(panel, "Question", Place::TopBand(58, 36), "How is the ride? Pick up to three.", theme::body);
    form.buttonParent = AddReasons(panel, form.deselectedColor);
    InputField& detail = ui::AddInputField(panel, "FeedbackText", Place::BottomBand(120, 142, 34),
                                           "Write to us here, and we will prepare a mail for you to send.", true);
    detail.characterLimit = longestDetail;
    form.detailInputField = detail;

    Button& submit =
        theme::AddPrimaryButton(panel, "SendFeedback", Place::Bottom({0, 28}, {280, 76}), "SEND", Icon::Send);
    // Handlers run in the order they were connected, so Submit works on the form while it is still
    // open.
    submit.clicked.Connect(form, &FeedbackManager::Submit);
    // Raising the close button's event runs all its handlers, including the one that restores the
    // banner; switching the root off directly would skip that.
    submit.clicked.Connect([close = dialog.close] { close->clicked.Raise(); });
    return dialog.root;
}

}  // namespace kerbside
