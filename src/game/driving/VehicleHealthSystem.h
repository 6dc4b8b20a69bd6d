#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Button;
class Image;
class Text;
class VehicleHealth;

/// Shows the bus's health in an offroad scene, and sells repairs for coins or a reward video.
class VehicleHealthSystem : public Component {
public:
    static constexpr int repairPrice = 500;

    static inline Ref<VehicleHealthSystem> instance;

    /// Registers itself when it is enabled.
    Ref<VehicleHealth> playerVehicleHealth;
    Ref<Text> healthText, ErrorMessage;
    Ref<Image> healthBar;
    Ref<Object> restoreHealthBtn;
    Ref<Object> restoreHealthAdPanel;
    Ref<Button> closeBtn;

    /// In per cent.
    void UpdateHealthText(int health);
    void ShowOrHideRestoreVehicleBtn(bool val);
    /// Only for a bus that can no longer be driven.
    void ShowRestoreVehicleAdPanel();
    void RepairVehicleWithCoins();
    void RepairVehicleWithAd();
    /// Repairs the bus for nothing and closes the panel.
    void VehicleHealthReset();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace kerbside
