#pragma once

#include "content/kit/Theme.h"
#include "game/menu/MainMenu.h"

namespace kerbside {

class Garage;
class GarageCamera;
class SpinnerHandler;

/// The pieces of the menu scene that its panel builders share. Each builder fills in what it makes.
struct MenuParts {
    /// What the back button, the small banner and the balance take from the top of every screen.
    static constexpr float topBarHeight = 100;

    MainMenu& menu;
    /// The layer of whole screens, over which the back button and the top bar stay in reach. Later ones lie on top.
    Object& screens;
    /// The layer of dialogs, which cover everything.
    Object& popUps;

    Ref<Garage> garage{};
    Ref<GarageCamera> camera{};
    /// The play panel's side buttons. The spinner's and the social panel's are connected by those panels' builders.
    Ref<Button> storeButton{}, spinnerButton{}, timedRewardsButton{};
    Ref<Button> achievementsButton{}, dailyButton{}, socialButton{};
    /// The wheel's `closedDuringOnboarding` and this button are where the onboarding goes on from those panels.
    Ref<SpinnerHandler> spinner{};
    Ref<Button> decalContinueButton{};
    /// In the settings; the social panel's builder connects them.
    Ref<Button> feedbackButton{}, privacyButton{};

    /// An opaque screen with its title beside the back button, switched off.
    Object& AddScreen(std::string name, std::string title) const;
    /// A dialog, switched off, whose close button also answers the back key. That button is not yet connected.
    theme::Dialog AddPopUp(std::string name, std::string title, Vec2 size, Color plate = theme::blue) const;
    /// The same, with a close button that simply hides it.
    theme::Dialog AddSelfClosingPopUp(std::string name, std::string title, Vec2 size, Color plate = theme::blue) const;
};

/// The title beside the back button, clear of the small banner. Its object is named "Title".
Text& AddScreenTitle(Object& screen, std::string title);
/// What is left of a screen under the top bar.
Object& AddScreenBody(Object& screen);
/// Makes an object swell and shrink for as long as it shows.
void AddPulse(Object& object, float swell = 1.06f);

// In the order in which the scene is built.
void AddDepot(MenuParts& parts);
void AddPlayPanel(MenuParts& parts);
void AddGaragePanel(MenuParts& parts);
void AddModePanel(MenuParts& parts);
void AddLevelGrid(MenuParts& parts);
void AddDailyPanel(MenuParts& parts);
void AddSettingsPanel(MenuParts& parts);
void AddQuitPanel(MenuParts& parts);
void AddTutorialPrompt(MenuParts& parts);

}  // namespace kerbside
