/*
 * Builds the settings screen: four rows for sound, music, steering scheme and steering side, with
 * two links and the version below. Controls send their clicks to one Settings component, and that
 * component gets back the "on" look of each control so that it can show the current state. The
 * feedback and privacy buttons are stored in MenuParts, and AddSocialPanel completes their wiring
 * afterwards.
 */
#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/shell/Branding.h"
#include "content/scenes/shell/Dioramas.h"
#include "game/menu/SetVersionNo.h"
#include "game/menu/Settings.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

constexpr float rowHeight = 98;
constexpr float rowGap = 10;
const Place switchPlace = Place::Right({22, 2}, theme::switchSize * 1.2f);
const Place pairPlace = Place::Right({18, 2}, {330, 70});
const Place firstHalf = Place::Anchors({0, 0}, {0.5f, 1});
const Place secondHalf = Place::Anchors({0.5f, 0}, {1, 1});

// The row's position comes from the number of children already on the board, so rows have to be
// added before anything else. On an empty board they start at 24, 132, 240 and 348; the fourth
// ends at 446 of the board's 560, which leaves 114 for the links, whose tops are 98 above the
// bottom edge.
Object& AddRow(Object& board, std::string label, Icon icon) {
    const Place place = Place::TopBand(24 + board.ChildCount() * (rowHeight + rowGap), rowHeight, 24);
    Object& row = theme::AddCard(board, "Row", place).Owner();
    ui::AddIcon(row, "Icon", Place::Left({24, 2}, {46, 46}), icon, theme::gold);
    ui::AddLabel(row, "Label", Place::Left({88, 2}, {200, 50}), std::move(label),
                 theme::heading.Aligned(TextAlign::Left));
    return row;
}

// Returns the look that marks the switch as on, for the caller to store in Settings; the click
// itself goes to the given toggle.
Object& AddSwitchRow(Object& board, Settings& settings, std::string name, std::string label, Icon icon,
                     void (Settings::*toggle)()) {
    const theme::Choice choice = theme::AddSwitch(AddRow(board, std::move(label), icon), std::move(name), switchPlace);
    choice.button.clicked.Connect(settings, toggle);
    return choice.onLook;
}

/// One of two tabs, which answers only while the other is the chosen one.
Object& AddSteeringTab(Object& pair, Settings& settings, std::string name, std::string label, const Place& place) {
    const theme::Choice tab = theme::AddTab(pair, std::move(name), place, std::move(label));
    // Both tabs call the same Controller without an argument, so this check is what tells them
    // apart: with WHEEL chosen, a tap on WHEEL does nothing and a tap on ARROWS calls it. The look
    // is captured as a reference to the object itself, which outlives the local tab.
    tab.button.clicked.Connect(settings, [&settings, &onLook = tab.onLook] {
        if (!onLook.IsActive()) settings.Controller();
    });
    return tab.onLook;
}

// Needs no check like the steering tabs, since the argument names the side: 1 for left, 0 for
// right. A repeated tap passes the same value again.
Object& AddSideTab(Object& pair, Settings& settings, bool left) {
    const theme::Choice tab =
        theme::AddTab(pair, left ? "LeftHand" : "RightHand", left ? firstHalf : secondHalf, left ? "LEFT" : "RIGHT");
    tab.button.clicked.Connect(settings, &Settings::SideSelect, left ? 1 : 0);
    return tab.onLook;
}

// Connects just the click sound; the action is up to the caller. At offsets of -205 and 205 the
// 232 wide links leave 178 between them, enough for the version label of 160.
Button& AddLink(Object& board, std::string name, std::string label, Icon icon, float offset) {
    Button& button = theme::AddSecondaryButton(board, std::move(name), Place::Bottom({offset, 28}, {232, 70}),
                                               std::move(label), icon);
    button.clicked.Connect(PlayClick);
    return button;
}

}  // namespace

void AddSettingsPanel(MenuParts& parts) {
    Object& screen = parts.AddScreen("SettingsPanel", "SETTINGS");
    parts.menu.settingsPanel = screen;
    // Has to exist before the rows, whose buttons connect to it.
    Settings& settings = screen.Add<Settings>();
    AddDiorama(screen, Place::BottomRight({16, 16}, {540, 340}), Modes::offroad);

    Object& area = AddScreenBody(AddAreaBesideLargeBanner(screen));
    Object& board = theme::AddPanel(area, "Board", Place::Center({6, 10}, {690, 560})).Owner();
    settings.soundOn = AddSwitchRow(board, settings, "Sound", "SOUND", Icon::VolumeOn, &Settings::sound);
    settings.musicOn = AddSwitchRow(board, settings, "Music", "MUSIC", Icon::Music, &Settings::music);

    Object& schemes = theme::AddWell(AddRow(board, "STEERING", Icon::Wheel), "Schemes", pairPlace).Owner();
    settings.steering = AddSteeringTab(schemes, settings, "WheelSteering", "WHEEL", firstHalf);
    settings.arrows = AddSteeringTab(schemes, settings, "ArrowSteering", "ARROWS", secondHalf);
    Object& sides = theme::AddWell(AddRow(board, "STEER SIDE", Icon::Hand), "Sides", pairPlace).Owner();
    settings.leftOriented = AddSideTab(sides, settings, true);
    settings.rightOriented = AddSideTab(sides, settings, false);

    parts.feedbackButton = AddLink(board, "Feedback", "FEEDBACK", Icon::Mail, -205);
    parts.feedbackButton->clicked.Connect(settings, &Settings::Feedback_Event);
    parts.privacyButton = AddLink(board, "Privacy", "PRIVACY", Icon::Shield, 205);
    ui::AddLabel(board, "Version", Place::Bottom({0, 48}, {160, 32}), "", theme::caption).Owner().Add<SetVersionNo>();
}

}  // namespace kerbside
