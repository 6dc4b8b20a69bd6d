/*
 * Shows the health as text and as a bar, and offers the ways to pay for a repair. Coins repair at
 * once through `VehicleHealthReset`, while `RepairVehicleWithAd` only offers the video and leaves
 * the bus as it is.
 */
#include "game/driving/VehicleHealthSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/VehicleHealth.h"
#include "game/level/UIManager.h"
#include "game/shell/Ads.h"
#include "platform/Preferences.h"

namespace kerbside {

void VehicleHealthSystem::UpdateHealthText(int health) {
    if (healthText) healthText->text = fmt::format("{}%", health);
    if (healthBar) healthBar->fillAmount = health / 100.0f;
}

void VehicleHealthSystem::ShowOrHideRestoreVehicleBtn(bool val) {
    if (restoreHealthBtn) restoreHealthBtn->SetActive(val);
}

void VehicleHealthSystem::ShowRestoreVehicleAdPanel() {
    // The same limit at which `VehicleHealth::SetController` stops the engine.
    if (playerVehicleHealth && playerVehicleHealth->currentHealth < 1) restoreHealthAdPanel->SetActive(true);
}

void VehicleHealthSystem::RepairVehicleWithCoins() {
    // A balance of exactly 500 is enough and leaves 0; with 499 nothing is taken and nothing is
    // repaired.
    if (Preferences::GetInt("cash") < repairPrice) {
        ErrorMessage->text = "Cash not available";
        return;
    }
    Preferences::AddInt("cash", -repairPrice);
    UIManager::instance->UpdateCash();
    VehicleHealthReset();
}

void VehicleHealthSystem::RepairVehicleWithAd() {
    ads::SetContext(AdType::Rewarded, ScreenName::BusRepair);
    if (!ads::OfferRewardVideo(RewardCode::BusRepair)) ErrorMessage->text = "ad not available";
}

void VehicleHealthSystem::VehicleHealthReset() {
    playerVehicleHealth->RestoreVehicle();
    restoreHealthAdPanel->SetActive(false);
    // Runs whatever is connected to the close button, as a press of it would.
    if (closeBtn) closeBtn->clicked.Raise();
}

}  // namespace kerbside
