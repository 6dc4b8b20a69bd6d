/*
 * Chooses the way to pay each time the panel opens, by the network, and handles the coin payment:
 * it checks the stored cash, deducts the price, hides the panel and then loads the challenge.
 */
#include "game/menu/Penalty.h"

#include "game/menu/DailyChallenge.h"
#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"
#include "platform/Preferences.h"

namespace kerbside {

void Penalty::OnEnable() {
    const bool isOnline = AdsManager::IsInternetConnection();
    VideoBtn->SetActive(isOnline);
    CoinsBtn->SetActive(!isOnline);
}

bool Penalty::CanPay() {
    return Preferences::GetInt("cash") >= price;
}

void Penalty::PayPenaltyCoins() {
    if (!CanPay()) return;
    MainMenu::instance->AddCash(-price);
    Owner().SetActive(false);
    DailyChallenge::instance->LoadChallenge();
}

}  // namespace kerbside
