#pragma once

#include "platform/Device.h"
#include "platform/ads/EmbeddedAdNetwork.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "support/ServicesTest.h"

namespace kerbside {

/// The ad manager with the game's own ad units, a bare overlay and a bare native page. Nothing is preloaded, consent
/// has been given, and the network is not up until `Start`.
class AdsTest : public ServicesTest {
protected:
    using BannerType = mediation::BannerType;
    using InterstitialType = mediation::InterstitialType;
    using RewardedType = mediation::RewardedType;

    AdsTest() { AddAdManager(); }

    void AddAdManager();
    /// Fetches this remote document and waits for the network.
    void Start(std::string_view remoteDocument = "{}");
    /// The same with remote values that are documents themselves, by key.
    void StartWithDocuments(const std::map<std::string, std::string>& documents);

    static EmbeddedAdNetwork& Network() { return EmbeddedAdNetwork::Get(); }
    static void SetFreeMemory(int megabytes) { Device::Get().fixedAvailableMemoryKb = megabytes * 1024; }
    /// The first of the game's own identifiers for a format.
    std::string UnitOf(AdType type) const { return ads->adUnits[type].IDs.at(0); }
    /// Notes each answer in `answers`.
    mediation::AfterAd Answer();

    static bool CanTap(std::string_view control);
    /// Waits for the control to come within a finger's reach, and clicks it.
    void Tap(std::string_view control);
    /// What each banner and native ad covers, in whole pixels from the top-left corner: x, y, width, height.
    static std::vector<std::array<int, 4>> AdsOnScreen();
    static bool Sees(std::string_view text);
    /// The game runs, can be heard, and nothing of the ads' is in its way.
    void ExpectGameIsFree(float timeScale = 1);

    Ref<AdsManager_AdmobMediation> ads;
    std::vector<bool> answers;
    int rewards = 0;
};

}  // namespace kerbside
