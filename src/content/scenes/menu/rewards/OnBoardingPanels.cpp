/*
 * Builds the two full screens of the first run, the age step and the loan of a bus, and wires them
 * to an OnBoardingChain that decides what comes next. AddStep makes the frame they share and
 * leaves it switched off; each step then fills the board and connects its button to the chain. The
 * chain also listens to the spinner and to the decal panel's continue button, so those have to be
 * built before AddOnBoarding runs.
 */
#include "content/scenes/menu/rewards/Rewards.h"
#include "content/scenes/shell/Branding.h"
#include "content/scenes/shell/Dioramas.h"
#include "content/scenes/shell/WhenShown.h"
#include "content/templates/bus/Bus.h"
#include "game/menu/AgePanel.h"
#include "game/menu/OnBoardingChain.h"
#include "game/progression/SpinnerHandler.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

constexpr int longestName = 20;
// Together with digitsOnly this caps the age at 999; any tighter range has to be checked
// elsewhere.
constexpr int longestAge = 3;

/// A whole screen that leaves its top right to an ad, with a board whose button, which answers the back key too,
/// leads on.
struct Step {
    // References to objects in the menu's tree, so a Step can be dropped once its wiring is done.
    Object& screen;
    Object& board;
    Button& onward;
};

// The name is a prefix for two objects: "Age" gives "AgePanel" and "AgeContinue".
Step AddStep(MenuParts& parts, const std::string& name, std::string title, std::string buttonLabel, Modes scenery) {
    Object& screen = theme::AddBackground(parts.popUps, name + "Panel").Owner();
    screen.SetActive(false);
    // An ad hides the logo whole.
    AddLogo(screen, Place::TopRight({26, 150}, logoSize * 0.77f));
    AddDiorama(screen, Place::BottomRight({16, 40}, {520, 340}), scenery);
    Object& area = AddAreaBesideLargeBanner(screen);
    Object& board = theme::AddPanel(area, "Board", Place::Center({6, 0}, {690, 630})).Owner();
    ui::AddLabel(board, "Title", Place::TopBand(26, 58, 30), std::move(title), theme::title);

    Button& onward =
        theme::AddPrimaryButton(board, name + "Continue", Place::Bottom({0, 36}, {340, 88}), std::move(buttonLabel));
    // Connected first, so the click sounds before the handlers that the caller adds.
    onward.clicked.Connect(PlayClick);
    parts.menu.backKeyButtons.push_back(onward);
    return {screen, board, onward};
}

// Places the caption at the given top and the field 30 below it. With tops of 74 and 182 the
// fields cover 104 to 168 and 212 to 276, inside the licence's height of 304.
InputField& AddField(Object& licence, std::string name, std::string caption, std::string hint, float top, float width) {
    ui::AddLabel(licence, "Caption", Place::TopLeft({232, top}, {200, 28}), std::move(caption),
                 theme::caption.Aligned(TextAlign::Left));
    return ui::AddInputField(licence, std::move(name), Place::TopLeft({228, top + 30}, {width, 64}), std::move(hint));
}

void AddLicence(Object& board, AgePanel& panel) {
    Object& licence = theme::AddCard(board, "Licence", Place::TopBand(140, 304, 34)).Owner();
    Object& band =
        ui::AddBox(licence, "Band", Place::TopBand(12, 46, 12), theme::yellow, {.radius = 12, .sheen = 0.2f}).Owner();
    ui::AddLabel(band, "Heading", Place::Fill(), IconText(Icon::Bus) + "  BUS DRIVER'S LICENCE",
                 {.size = 25, .weight = FontWeight::Black, .color = theme::night});
    Object& photo = theme::AddWell(licence, "Photo", Place::TopLeft({24, 78}, {180, 198})).Owner();
    ui::AddIcon(photo, "Driver", Place::Center(Vec2(124)), Icon::User, theme::blue);

    panel.Name = AddField(licence, "NameField", "NAME", "Your name", 74, 370);
    panel.Name->characterLimit = longestName;
    panel.Age = AddField(licence, "AgeField", "AGE", "Your age", 182, 180);
    panel.Age->characterLimit = longestAge;
    panel.Age->digitsOnly = true;
}

// Puts AgePanel on the screen itself, gives it the licence's fields and the continue button, and
// then passes it to the chain.
void AddAgeStep(MenuParts& parts, OnBoardingChain& chain) {
    const Step step = AddStep(parts, "Age", "WELCOME ABOARD!", "CONTINUE", Modes::easy);
    const TextStyle note = theme::body.Colored(theme::mist);
    ui::AddLabel(step.board, "Note", Place::TopBand(86, 36), "Who is behind the wheel today?", note);
    AgePanel& panel = step.screen.Add<AgePanel>();
    AddLicence(step.board, panel);
    // A child of the button, so it moves and hides with it. The negative offset lifts it above the
    // button's top edge, and its height of 34 leaves 14 free.
    ui::AddLabel(step.onward.Owner(), "Countdown", Place::Top({0, -48}, {640, 34}), "", note.Sized(22));
    panel.GetAge_Onbording_ContinueBtn = step.onward;
    step.onward.clicked.Connect(chain, &OnBoardingChain::AfterAgeGetFunctionlity);
    chain.GetAge_Onbording = panel;
}

void AddLoanStep(MenuParts& parts, OnBoardingChain& chain) {
    const Step step = AddStep(parts, "TryOnce", "FREE TEST DRIVE!", "TRY IT", Modes::traffic);
    ui::AddImage(step.board, "Glow", Place::Top({0, 50}, {640, 400}), theme::GlowPicture(), theme::blue);
    ui::AddImage(step.board, "Rays", Place::Top({0, 60}, Vec2(380)), theme::RaysPicture(),
                 theme::white.WithAlpha(0.3f));
    // Starts without a picture, since the bus on loan is not known while the menu is being built.
    chain.TryOnceImage = ui::AddImage(step.board, "Bus", Place::Top({0, 84}, {512, 320}), nullptr);
    // Added in order of bus number, so the entry at index 3 is the portrait of bus 3.
    for (int bus = 0; bus < BusCount(); ++bus) chain.TryOnceBus.push_back(BusPortrait(bus));

    Text& name = ui::AddLabel(step.board, "BusName", Place::BottomBand(178, 48), "", theme::amount.Sized(36));
    // Reads busNum each time the screen is shown. Filling in the name during building would freeze
    // it at whatever bus was set then.
    step.screen.Add<WhenShown>([&name] { name.text = BusRecords().at(MainMenu::busNum).name; });
    ui::AddLabel(step.board, "Note", Place::BottomBand(140, 36), "It is yours for one ride, on the house.",
                 theme::body.Colored(theme::mist));
    // The panel leaves before the next step comes up in its place.
    step.onward.clicked.Connect(step.screen, &Object::SetActive, false);
    step.onward.clicked.Connect(chain, &OnBoardingChain::AchievementPanel_ReSessionPanel);
    chain.TryOncePanel = step.screen;
}

}  // namespace

void AddOnBoarding(MenuParts& parts) {
    // Sits on the menu's own object, not on a step's screen, so switching a step off leaves it on.
    OnBoardingChain& chain = parts.menu.Owner().Add<OnBoardingChain>();
    chain.menu = parts.menu;
    parts.menu.onBoardingChain = chain;
    AddAgeStep(parts, chain);
    AddLoanStep(parts, chain);
    parts.spinner->closedDuringOnboarding.Connect(chain, &OnBoardingChain::OnBording_TimeRewarded);
    parts.decalContinueButton->clicked.Connect(chain, &OnBoardingChain::DecalPanelClose);
}

}  // namespace kerbside
