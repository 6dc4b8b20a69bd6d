/*
 * Turns two remote documents into decisions for the menu's flow. The readers copy named members
 * into plain switches that start out false. OnBoardingChain consults them from step to step, and
 * hands a pair to KindOf when it ends.
 */
#include "game/menu/MenuSwitches.h"

#include "platform/JsonReader.h"

namespace kerbside {

// With both switches on the static kind results, because that test comes first. With both off the
// result is empty, which OnBoardingChain::Finish takes as no ad.
FlowInterAds_Class::Kind FlowInterAds_Class::KindOf(bool staticSwitch, bool ordinarySwitch) {
    if (staticSwitch) return AdsManager::InterstitialType::interstitialStatic;
    if (ordinarySwitch) return AdsManager::InterstitialType::interstitial;
    return std::nullopt;
}

void FlowInterAds_Class::ReadFrom(const JsonReader& json) {
    json.Read("HF_InterAd_OnBording_NewUser", HF_InterAd_OnBording_NewUser);
    json.Read("InterAd_OnBording_NewUser", InterAd_OnBording_NewUser);
    json.Read("HF_InterAd_OnBording_ReSession", HF_InterAd_OnBording_ReSession);
    json.Read("InterAd_OnBording_ReSession", InterAd_OnBording_ReSession);
    json.Read("HF_InterAd_GarageButton", HF_InterAd_GarageButton);
    json.Read("InterAd_GarageButton", InterAd_GarageButton);
    json.Read("HF_InterAd_Gameplayloading", HF_InterAd_Gameplayloading);
    json.Read("InterAd_Gameplayloading", InterAd_Gameplayloading);
}

// The keys are the remote members' own names, odd spellings included, so a respelled key would no
// longer match the document.
void OnbordingPanel_Class::ReadFrom(const JsonReader& json) {
    json.Read("NewUser_AgePanel", NewUser_AgePanel);
    json.Read("NewUser_SpinPanel", NewUser_SpinPanel);
    json.Read("NewUser_TimeRewardPanel", NewUser_TimeRewardPanel);
    json.Read("NewUser_DecalPanel", NewUser_DecalPanel);
    json.Read("ReSession_AgePanel", ReSession_AgePanel);
    json.Read("ReSession_DecalPanel", ReSession_DecalPanel);
    json.Read("ReSession_BusPanel", ReSession_BusPanel);
    json.Read("ReSession_AcheivementPanel", ReSession_AcheivementPanel);
}

}  // namespace kerbside
