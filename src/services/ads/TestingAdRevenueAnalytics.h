#pragma once

#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "services/analytics/AdContextNames.h"

namespace kerbside {

class AdsManager_AdmobMediation;
class Dropdown;
class InputField;
class Text;

/// A developer panel that records ad contexts, shows the identifiers that they select, and asks for ads.
/// Names may be typed in any letter case; one that is unreadable stands for its enumeration's first member.
class TestingAdRevenueAnalytics : public Singleton<TestingAdRevenueAnalytics> {
public:
    enum class AdNetwork { None, Admob };

    Ref<Dropdown> adNetworkDropDown;
    Ref<Text> output;

    void NetworkDropDownChange(int value) { adNetwork = static_cast<AdNetwork>(value); }

    void GetRandomScreenName(Ref<InputField> text);
    void GetRandomButtonName(Ref<InputField> text);
    void GetRandomModeName(Ref<InputField> text);
    void SaveScreenName_SmallBanner(Ref<InputField> text) { SaveScreenName(AdType::SmallBanner, *text); }
    void SaveScreenName_LargeBanner(Ref<InputField> text) { SaveScreenName(AdType::LargeBanner, *text); }
    void SaveScreenName_Interstitial(Ref<InputField> text) { SaveScreenName(AdType::Interstitial, *text); }
    void SaveScreenName_AppOpen(Ref<InputField> text) { SaveScreenName(AdType::AppOpen, *text); }
    void SaveScreenName_Rewarded(Ref<InputField> text) { SaveScreenName(AdType::Rewarded, *text); }
    void SaveModeName(Ref<InputField> text);
    void ResetModeAndLevel(Ref<InputField> modeText);
    void SaveLevelNumber(Ref<InputField> text);
    void AddLevelNumber(Ref<InputField> text);
    void SubtractLevelNumber(Ref<InputField> text);

    // These do nothing while no network is chosen.
    void ShowSmallBanner();
    void ShowLargeBanner();
    void HideBanner();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadAppOpen();
    void ShowAppOpen();
    void LoadRewarded();
    void ShowRewarded();

    /// Lists the identifiers that the recorded context selects, or else the ad manager's own.
    void ShowID(std::string_view adType);
    void UpdateOutputText(const std::string& text, bool isClearText);

private:
    void OnCreate() override;
    void OnStart() override;

    void SaveScreenName(AdType adType, const InputField& text);
    Ref<AdsManager_AdmobMediation> ChosenNetwork() const;

    AdNetwork adNetwork = AdNetwork::None;
    Ref<InputField> lastLevelNumberText;
    Ref<InputField> lastRewardedText;
};

}  // namespace kerbside
