/*
 * Input fields are the panel's working state: the random pickers write names into them, and the
 * save methods parse them and record the result in AdRevenueAnalytics. The show and load methods
 * go to the ad manager through ChosenNetwork, whereas ShowID looks up the recorded context first
 * and uses the manager's lists only as a fallback. Two remembered fields link separate calls: the
 * button field for rewarded ads and the level field that a reset clears.
 */
#include "services/ads/TestingAdRevenueAnalytics.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/Random.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/analytics/AdRevenueAnalytics.h"

namespace kerbside {
namespace {

using mediation::AdvertisementType;
using mediation::BannerType;
using mediation::InterstitialType;
using mediation::RewardedType;

// Walks up from zero and stops at the first value without a name, so the enumerators have to be
// contiguous; one that lies after a gap is not found. NotDefine is added separately.
template <class Enum>
std::vector<Enum> AllValues() {
    std::vector<Enum> values;
    for (int value = 0; !EnumName(static_cast<Enum>(value)).empty(); ++value)
        values.push_back(static_cast<Enum>(value));
    values.push_back(Enum::NotDefine);
    return values;
}

// Writes the ContextName spelling, the same one that NameIn compares with, so a picked name can be
// read back.
template <class Enum>
void PutRandomName(InputField& field) {
    const std::vector<Enum> values = AllValues<Enum>();
    field.SetValue(ContextName(Random::Shared().Pick(values)));
}

template <class Enum>
Enum NameIn(const InputField& field) {
    // Taking an unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char could hold for non-ASCII text.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Enum value : AllValues<Enum>()) {
        if (std::ranges::equal(ContextName(value), field.Value(), {}, lower, lower)) return value;
    }
    return Enum{};
}

// The whole text has to be one int: "12" and "-3" are read, while "12a", " 12", "+5", empty text
// and a number out of range give nothing.
std::optional<int> NumberIn(const InputField& field) {
    const std::string& text = field.Value();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Dereferences the manager's instance, so the manager must exist by now, whichever type is asked
// for. A type not listed here gives an empty list.
std::vector<std::string> ManagersIDs(AdType adType) {
    AdsManager_AdmobMediation& manager = *AdsManager_AdmobMediation::Instance();
    switch (adType) {
        case AdType::SmallBanner: return manager.GetAdIDsList(BannerType::SmallBannerType);
        case AdType::LargeBanner: return manager.GetAdIDsList(BannerType::LargeBannerType);
        case AdType::Interstitial: return manager.GetAdIDsList(AdvertisementType::Interstitial);
        case AdType::Rewarded: return manager.GetAdIDsList(AdvertisementType::Rewarded);
        case AdType::AppOpen: return manager.GetAdIDsList(AdvertisementType::AppOpen);
        default: return {};
    }
}

// Unlike NameIn, this match is case-sensitive and uses EnumName. An unknown name becomes
// NotDefine, for which ManagersIDs has no identifiers.
AdType ListedType(std::string_view name) {
    using enum AdType;
    for (const AdType type : {SmallBanner, LargeBanner, Interstitial, Rewarded, AppOpen}) {
        if (EnumName(type) == name) return type;
    }
    return NotDefine;
}

}  // namespace

void TestingAdRevenueAnalytics::OnCreate() {
    ClaimInstance();
}

void TestingAdRevenueAnalytics::OnStart() {
    adNetwork = AdNetwork::Admob;
    // The options stand in the order of the AdNetwork values, None at 0 and Admob at 1, because
    // NetworkDropDownChange casts the chosen index straight to the enumeration.
    adNetworkDropDown->SetOptions({std::string(EnumName(AdNetwork::None)), std::string(EnumName(adNetwork))});
    adNetworkDropDown->SetValueSilently(static_cast<int>(adNetwork));
}

void TestingAdRevenueAnalytics::GetRandomScreenName(Ref<InputField> text) {
    PutRandomName<ScreenName>(*text);
}

void TestingAdRevenueAnalytics::GetRandomButtonName(Ref<InputField> text) {
    PutRandomName<ButtonName>(*text);
    // SaveScreenName reads the button from this field later, with whatever text it holds by then.
    lastRewardedText = text;
}

void TestingAdRevenueAnalytics::GetRandomModeName(Ref<InputField> text) {
    PutRandomName<ModeName>(*text);
}

void TestingAdRevenueAnalytics::SaveScreenName(AdType adType, const InputField& text) {
    // The button counts only for rewarded ads, and only once GetRandomButtonName has supplied a
    // field; otherwise NotDefine is recorded.
    const bool hasButton = adType == AdType::Rewarded && lastRewardedText;
    AdRevenueAnalytics::SetData(adType, NameIn<ScreenName>(text),
                                hasButton ? NameIn<ButtonName>(*lastRewardedText) : ButtonName::NotDefine);
}

void TestingAdRevenueAnalytics::SaveModeName(Ref<InputField> text) {
    AdRevenueAnalytics::SetData(NameIn<ModeName>(*text));
}

void TestingAdRevenueAnalytics::ResetModeAndLevel(Ref<InputField> modeText) {
    modeText->SetValue("NotDefine");
    if (lastLevelNumberText) lastLevelNumberText->SetValue("0");
    AdRevenueAnalytics::ResetData_ModeAndLevels();
}

void TestingAdRevenueAnalytics::SaveLevelNumber(Ref<InputField> text) {
    const std::optional<int> level = NumberIn(*text);
    // Unreadable text still records level 0 below, but the field that ResetModeAndLevel clears
    // stays the last one that held a number.
    if (level) lastLevelNumberText = text;
    AdRevenueAnalytics::SetData(level.value_or(0));
}

void TestingAdRevenueAnalytics::AddLevelNumber(Ref<InputField> text) {
    // Unreadable text counts as 0, so it becomes "1". The cap comes before the addition, so
    // INT_MAX stays INT_MAX instead of overflowing.
    text->SetValue(std::to_string(std::min(NumberIn(*text).value_or(0), INT_MAX - 1) + 1));
}

void TestingAdRevenueAnalytics::SubtractLevelNumber(Ref<InputField> text) {
    // Never goes below zero: "7" becomes "6", while "0", a negative number and unreadable text all
    // become "0".
    text->SetValue(std::to_string(std::max(NumberIn(*text).value_or(0), 1) - 1));
}

Ref<AdsManager_AdmobMediation> TestingAdRevenueAnalytics::ChosenNetwork() const {
    // Gives null for None, so callers test the result before they use it.
    return adNetwork == AdNetwork::Admob ? AdsManager_AdmobMediation::Instance() : nullptr;
}

void TestingAdRevenueAnalytics::ShowSmallBanner() {
    if (const auto network = ChosenNetwork()) network->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
}

void TestingAdRevenueAnalytics::ShowLargeBanner() {
    if (const auto network = ChosenNetwork()) network->ShowBanner(BannerType::LargeBannerType, AdPosition::BottomLeft);
}

void TestingAdRevenueAnalytics::HideBanner() {
    if (const auto network = ChosenNetwork()) network->HideBanners();
}

void TestingAdRevenueAnalytics::LoadInterstitial() {
    if (const auto network = ChosenNetwork()) network->LoadInterstitial(InterstitialType::interstitial);
}

void TestingAdRevenueAnalytics::ShowInterstitial() {
    if (const auto network = ChosenNetwork()) network->ShowInterstitial(InterstitialType::interstitial, 1);
}

void TestingAdRevenueAnalytics::LoadAppOpen() {
    if (const auto network = ChosenNetwork()) network->LoadAppOpenAd();
}

void TestingAdRevenueAnalytics::ShowAppOpen() {
    if (const auto network = ChosenNetwork()) network->ShowAppOpenAd();
}

void TestingAdRevenueAnalytics::LoadRewarded() {
    if (const auto network = ChosenNetwork()) network->LoadRewardedAd(RewardedType::rewardedVideo);
}

void TestingAdRevenueAnalytics::ShowRewarded() {
    if (const auto network = ChosenNetwork()) network->ShowRewardedAd(RewardedType::rewardedVideo);
}

void TestingAdRevenueAnalytics::ShowID(std::string_view adType) {
    const AdType type = ListedType(adType);
    const auto selected = AdRevenueAnalytics::GetAdIDsList(type);
    // A context that selects an empty list does not fall back to the manager's identifiers; only
    // the absence of a selection does.
    const std::vector<std::string> IDs = selected ? *selected : ManagersIDs(type);
    UpdateOutputText(ContextName(type), true);
    // The full stop tells the two cases apart: with it, the recorded context gave the empty list;
    // without it, the manager did.
    if (IDs.empty()) UpdateOutputText(selected ? "No ID's Found." : "No ID's Found", false);
    for (const std::string& ID : IDs) UpdateOutputText(ID, false);
}

void TestingAdRevenueAnalytics::UpdateOutputText(const std::string& text, bool isClearText) {
    output->text = isClearText ? text : output->text + "\n" + text;
}

}  // namespace kerbside
