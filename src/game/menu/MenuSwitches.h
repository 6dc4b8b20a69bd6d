#pragma once

#include <optional>

#include "game/shell/AdsManager.h"

// The two remote documents that tune the menu's flow. The fields are named as the documents' members are.

namespace kerbside {

class JsonReader;

/// Where the menu shows an interstitial. A switch that begins with "HF_" asks for the static kind, and wins.
struct FlowInterAds_Class {
    /// Empty where no ad is wanted.
    using Kind = std::optional<AdsManager::InterstitialType>;

    bool HF_InterAd_OnBording_NewUser = false, InterAd_OnBording_NewUser = false;
    bool HF_InterAd_OnBording_ReSession = false, InterAd_OnBording_ReSession = false;
    bool HF_InterAd_GarageButton = false, InterAd_GarageButton = false;
    bool HF_InterAd_Gameplayloading = false, InterAd_Gameplayloading = false;

    static Kind KindOf(bool staticSwitch, bool ordinarySwitch);
    void ReadFrom(const JsonReader& json);
};

/// Which onboarding steps are shown.
struct OnbordingPanel_Class {
    bool NewUser_AgePanel = false, NewUser_SpinPanel = false;
    bool NewUser_TimeRewardPanel = false, NewUser_DecalPanel = false;
    bool ReSession_AgePanel = false, ReSession_DecalPanel = false;
    bool ReSession_BusPanel = false, ReSession_AcheivementPanel = false;

    void ReadFrom(const JsonReader& json);
};

}  // namespace kerbside
