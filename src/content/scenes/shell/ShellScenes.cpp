/*
 * Puts together the first and the last scene of the game. BuildSplashScene creates the services,
 * the reminders and the AdsManager, then hands that manager its loading screen, its ad panels and
 * the splash picture. The loading screen and the panels hang under the manager's object, while the
 * splash picture is a canvas of its own. The splash and the farewell come from the same title
 * card, and the farewell adds GameQuit to it.
 */
#include "content/scenes/shell/ShellScenes.h"

#include "content/kit/Theme.h"
#include "content/scenes/shell/AdPanels.h"
#include "content/scenes/shell/Branding.h"
#include "content/scenes/shell/Dioramas.h"
#include "content/scenes/shell/WhenShown.h"
#include "content/templates/Services.h"
#include "engine/core/Table.h"
#include "engine/ui/Slider.h"
#include "game/menu/GameQuit.h"
#include "game/menu/LoadingScreenAnim.h"
#include "game/shell/ActivateRandomly.h"
#include "game/shell/AdsManager.h"
#include "game/shell/DevicePerformanceManager.h"
#include "game/shell/NotificationManager.h"
#include "game/shell/SafeArea.h"

namespace kerbside {
namespace {

/// Above every scene's own interface, and below the ads.
constexpr int loadingSortOrder = 100;

Object& AddTitleCard(std::string name, std::string caption) {
    Object& canvas = ui::AddCanvas({}, std::move(name));
    theme::AddBackground(canvas);
    AddDiorama(canvas, Place::Center({0, -84}, {820, 480}), Modes::easy);
    AddLogo(canvas, Place::Center({0, 235}, logoSize * 1.2f));
    ui::AddLabel(canvas, "Caption", Place::BottomBand(14, 34), std::move(caption), theme::body.Colored(theme::mist));
    return canvas;
}

void AddLoadingBar(Object& screen) {
    Image& fill = theme::AddProgressBar(screen, "LoadingBar", Place::BottomBand(34, 34, 60), theme::yellow);
    // The slider belongs on the track, which is the parent of the fill that it controls.
    // LoadingScreenAnim is given this slider, not the image, despite the name of its field.
    Slider& gauge = fill.Owner().Parent()->Add<Slider>();
    gauge.fill = fill;
    screen.Add<LoadingScreenAnim>().ImageFill = gauge;
    ui::AddLabel(screen, "Loading", Place::BottomLeft({66, 76}, {220, 44}), "LOADING...",
                 theme::heading.Aligned(TextAlign::Left));
}

/// Another tip each time that the screen comes up.
void AddTip(Object& screen) {
    Object& card = theme::AddPanel(screen, "TipCard", Place::BottomRight({60, 130}, {420, 166})).Owner();
    ui::AddIcon(card, "Bulb", Place::TopLeft({26, 22}, {34, 34}), Icon::Light, theme::yellow);
    ui::AddLabel(card, "Heading", Place::TopLeft({68, 20}, {300, 38}), "DRIVER'S TIP",
                 theme::heading.Sized(26).Colored(theme::gold).Aligned(TextAlign::Left));
    Text& tip = ui::AddLabel(card, "Tip", Place::Fill(28, 68, 24, 22), "", theme::body.Aligned(TextAlign::TopLeft));
    const std::vector<std::string> tips = Table::Load("tips.json")["tips"].Texts();
    // The callback owns a copy of the tips and its own counter, so they outlast this function.
    // With three tips the order is 0, 1, 2, 0. The list in tips.json must not be empty, because
    // the remainder by its size would then be undefined.
    screen.Add<WhenShown>(
        [&tip, tips, shown = std::size_t(0)]() mutable { tip.text = tips.at(shown++ % tips.size()); });
}

Object& AddLoadingScreen(Object& bridge) {
    Object& screen = ui::AddCanvas(bridge, "LoadingScreen", loadingSortOrder);
    theme::AddBackground(screen);
    // Only the pictures and the logo keep clear of the banner. The tip and the loading bar sit at
    // the bottom of the full screen.
    Object& stage = AddAreaBesideLargeBanner(screen);
    stage.Add<SafeArea>();
    Object& pictures = ui::AddGroup(stage, "Pictures", Place::Center({20, -36}, {740, 424}));
    // The three pictures get the same default place and lie on top of one another, so they are
    // meant to be seen one at a time.
    for (const Modes mode : {Modes::traffic, Modes::easy, Modes::offroad}) AddDiorama(pictures, {}, mode);
    pictures.Add<ActivateRandomly>();
    AddLogo(stage, Place::Center({20, 262}, logoSize));
    AddTip(screen);
    AddLoadingBar(screen);
    // Switched off once it is complete. Switching it on later is what runs the tip's callback.
    screen.SetActive(false);
    return screen;
}

void AddReminders() {
    NotificationManager& manager = Object::Create("NotificationManager").Add<NotificationManager>();
    manager.Owner().OutliveScene();
    const Table reminders = Table::Load("reminders.json");
    // Each message adds one title and one body, so the same index in both lists belongs to the
    // same reminder. Filling them separately could pair the wrong texts.
    const auto read = [&](std::string_view list, NotificationManager::Texts& titles,
                          NotificationManager::Texts& bodies) {
        for (const Table& message : reminders[list].Items()) {
            titles.push_back(message["title"].Text());
            bodies.push_back(message["body"].Text());
        }
    };
    read("fourHours", manager.fourhourlyTitlesArray, manager.fourhourlyBodiesArray);
    // The names differ between file and manager: the eight-hour texts go into the hourly lists,
    // and the next-day texts into the reward lists.
    read("eightHours", manager.hourlyTitlesArray, manager.hourlyBodiesArray);
    read("nextDay", manager.rewardTitlesArray, manager.rewardBodiesArray);
}

}  // namespace

void BuildSplashScene() {
    Object::Create("DevicePerformanceManager").Add<DevicePerformanceManager>();
    CreateServices();
    AddReminders();
    Object& bridge = Object::Create("AdsManager");
    AdsManager& manager = bridge.Add<AdsManager>();
    manager.LoadingScreen = AddLoadingScreen(bridge);
    AddAdPanels(manager);
    // What is left on show when the splash picture goes and, offline, no loading screen follows it.
    theme::AddBackground(ui::AddCanvas({}, "Backdrop"));
    manager.SplashScreen = AddTitleCard("SplashScreen", "Mind the kerb!");
}

void BuildQuitScene() {
    AddTitleCard("Farewell", "Thanks for driving. See you at the next stop!").Add<GameQuit>();
}

}  // namespace kerbside
