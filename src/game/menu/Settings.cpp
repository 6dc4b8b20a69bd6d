/*
 * Keeps the stored settings and the panel's looks in step. A button handler passes its new value
 * to Change, which stores it and then redraws every look; the sound and music handlers apply the
 * audio effects only after that, because they read the stored values back.
 */
#include "game/menu/Settings.h"

#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

bool IsOn(std::string_view setting) {
    return Preferences::GetInt(setting) == 1;
}

}  // namespace

void Settings::LoadSide() {
    isLeft = Preferences::GetInt("isLeft", 1) == 1;
}

void Settings::OnStart() {
    LoadSide();
    ShowSettings();
}

void Settings::OnEnable() {
    MainMenu::instance->ShowFrontPage(false);
}

void Settings::OnDisable() {
    // The menu may already be gone when the scene is taken down, so it is checked here though not
    // on enabling.
    if (MainMenu::instance) MainMenu::instance->ShowFrontPage(true);
}

void Settings::ShowSettings() {
    soundOn->SetActive(IsOn("sound"));
    musicOn->SetActive(IsOn("music"));
    steering->SetActive(IsOn("isSteering"));
    arrows->SetActive(Preferences::GetInt("isSteering") == 0);
    leftOriented->SetActive(isLeft);
    rightOriented->SetActive(!isLeft);
}

void Settings::Change(std::string_view setting, bool on) {
    PlayClick();
    Preferences::SetInt(setting, on ? 1 : 0);
    ShowSettings();
}

void Settings::sound() {
    Change("sound", !IsOn("sound"));
    if (IsOn("sound") && Preferences::GetInt("music") == 0) AudioManager::Instance()->StopLoop(true);
    AdsManager::AudioListenerSetting();
}

void Settings::music() {
    Change("music", !IsOn("music"));
    MainMenu::instance->ApplyMusicSetting();
    AdsManager::AudioListenerSetting();
}

void Settings::Controller() {
    Change("isSteering", Preferences::GetInt("isSteering") == 0);
}

void Settings::SideSelect(int Left) {
    // Set before Change, whose redraw takes the side from this field and not from the store.
    isLeft = Left != 0;
    Change("isLeft", isLeft);
}

void Settings::Feedback_Event() {
    ads::EnterScreen(ScreenName::Feedback);
}

}  // namespace kerbside
