/*
 * Leads the editor's screen from the first tab to the drive. PanelSelect swaps panels and shuts
 * the tab just left, while the road buttons follow what RoadGrid permits after each piece. An
 * active tutorial object marks a first visit: one button is then left open at a time, with the
 * hand upon it. Play finally switches the editor off and the objects of the drive on.
 */
#include "game/editor/UserCreativeLevel.h"

#include <array>

#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/UserCreativeCustomization.h"
#include "game/level/GlobalManager.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr const char* visitedKey = "UserCreativeFirstTime";

/// What a first visit builds: the first button to tap on each tab, and the road's pieces.
constexpr std::array guidedButtons{1, 1, 2, 0};
// Indexed by LevelLimit - 1, so the first entry follows the start. From cell 1, 1 the end of the
// road moves to 2, 1, then 3, 2, then 3, 3 and then 4, 4.
constexpr std::array guidedRoad{0, 1, 0, 2};

}  // namespace

void UserCreativeLevel::OnCreate() {
    ClaimOrEvict(instance, *this);
    Offer(RoadGrid::firstOffer);
    // The bus outlives scenes, and would stand in the way wherever it was left.
    GlobalManager::Instance()->Player()->SetActive(false);
}

void UserCreativeLevel::OnStart() {
    AdsManager::AudioListenerSetting();
    AudioManager& audio = *AudioManager::Instance();
    audio.StopLoop2(false);
    if (Preferences::GetInt("music") == 1) {
        // A restart from the pause panel leaves the music muted.
        GlobalManager::Instance()->mainMixer.SetVolume(musicGroup, AudioMixer::full);
        audio.PlayLoop(userCreativeSound);
    }
    // In other modes the tutorial, tabs and banners are left alone.
    if (MainMenu::mode != Modes::userCreative) return;
    tutorial->SetActive(Preferences::GetInt(visitedKey) == 0);
    PanelSelect(endsTab);
    ads::HideBanners();
}

// With index 1, children 1, 4, 6 and 7 of ItemButtons show: the look of the chosen tab and the
// buttons of the other three.
void UserCreativeLevel::PanelSelect(int index) {
    for (int tab = 0; tab < tabCount; ++tab) {
        ItemButtons->Child(tab).SetActive(tab == index);
        ItemButtons->Child(tabCount + tab).SetActive(tab != index);
    }
    // Shuts the way back: index 2 disables child 5, the button of the props tab.
    if (index > endsTab) ItemButtons->Child(tabCount + index - 1).Get<Button>()->interactable = false;
    // Nothing is focused on the new tab yet; ShowOffer brings the button back for an owned item.
    UserCreativeCustomization::instance->selectBtn->SetActive(false);

    // Must keep the order of Tab.
    const Object& buttons = *std::array{StartingsPanel, PropsPanel, WeatherPanel, RoadsPanel}.at(index);
    if (CurrentPanel) CurrentPanel->SetActive(false);
    CurrentPanel = buttons.Parent();
    CurrentPanel->SetActive(true);

    if (!tutorial->IsActive()) return;
    // Works on CurrentPanel, so it has to follow the swap above.
    SetOnlyOneInteractable(guidedButtons[index]);
    PointAt(buttons.Child(guidedButtons[index]));
    // PointAt has just shown the hand; it is hidden again and returns after a quarter of a second.
    // HideHand also cancels a pending return, so it must come before the new one is scheduled.
    HideHand();
    Schedule(*this, &UserCreativeLevel::SetActiveHand, 0.25s);
}

// This only locks. The button at the index must already be open, or none is left to tap.
void UserCreativeLevel::SetOnlyOneInteractable(int index) {
    const Object& buttons = CurrentPanel->Child(0);
    for (int other = 0; other < buttons.ChildCount(); ++other) {
        if (other != index) buttons.Child(other).Get<Button>()->interactable = false;
    }
}

void UserCreativeLevel::RoadPatchAvailable(int index) {
    RoadGrid& grid = LevelGenerator::instance->grid;
    // The grid moves first, since Offered judges from the new end. Lay fails on a piece that does
    // not fit.
    grid.Lay(index);
    Offer(grid.Offered());
}

void UserCreativeLevel::Offer(RoadGrid::Buttons buttons) {
    for (int button = 0; button < RoadGrid::buttonCount; ++button) {
        RoadsPanel->Child(button).Get<Button>()->interactable = buttons[button];
    }
}

void UserCreativeLevel::PointAt(Object& control) {
    if (!tutorial->IsActive()) return;
    Hand->SetParent(control, false);
    Hand->SetActive(true);
}

void UserCreativeLevel::GuideToNextPiece() {
    if (!tutorial->IsActive()) return;
    const LevelGenerator& generator = *LevelGenerator::instance;
    if (generator.CreateBtn->IsActive()) {
        // An empty set locks all the road buttons, leaving the create button as the way on.
        Offer({});
        return PointAt(*generator.CreateBtn);
    }
    // Needs the start to be confirmed: a LevelLimit of 0 would give an index of -1.
    const int next = guidedRoad.at(generator.LevelLimit - 1);
    SetOnlyOneInteractable(next);
    PointAt(RoadsPanel->Child(next));
}

void UserCreativeLevel::HideHand() {
    CancelScheduled(*this, &UserCreativeLevel::SetActiveHand);
    Hand->SetActive(false);
}

void UserCreativeLevel::Play() {
    // Stored only here, so a first visit that is reset or left early shows the tutorial again.
    if (tutorial->IsActive()) Preferences::SetInt(visitedKey, 1);
    LevelGenerateCamera->SetActive(false);
    MainCamera->SetActive(true);
    GameManager->SetActive(true);

    UIManager& ui = *UIManager::instance;
    ui.UpdateCash();
    // Skipped only for a random map whose intro has yet to play.
    if (MainMenu::mode == Modes::userCreative || !LevelGenerator::newStart) {
        ui.Delaycamactive();
        ui.HUDPanel->SetActive(true);
    }
    LevelManager->SetActive(true);
    CreativeLevelManager->SetActive(true);
    Owner().SetActive(false);
}

void UserCreativeLevel::Reset() {
    // The grid and the pieces live with the scene, so loading it again clears them.
    AdsManager::Instance()->LoadScenee(Scenes::ActiveName());
}

}  // namespace kerbside
