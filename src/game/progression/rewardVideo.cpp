/*
 * Pays the gift box's coins and swaps the pop-up's text when the box is opened; the button is
 * disabled first, so that another press does not pay again. The video offer is handed on to Store.
 */
#include "game/progression/rewardVideo.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/menu/MainMenu.h"
#include "game/progression/Store.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

void rewardVideo::OpenBox() {
    Owner().Get<Button>()->interactable = false;
    openBox->Trigger("open");
    NormalTxt->SetActive(false);
    DoubleTxt->SetActive(true);
    MainMenu::instance->AddCash(MainMenu::coinsInGiftBox);
}

void rewardVideo::WatchAD() {
    Store::instance->WatchVideoForCoins();
}

void rewardVideo::CLoseBtn() {
    PlaySound(&AudioClips::backButtonClick);
    mainParent->SetActive(false);
}

}  // namespace kerbside
