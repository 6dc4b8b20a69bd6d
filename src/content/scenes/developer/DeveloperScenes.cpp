#include "content/scenes/developer/DeveloperScenes.h"

#include "content/kit/Theme.h"
#include "content/scenes/developer/Form.h"
#include "content/scenes/developer/StreetViewer.h"
#include "engine/core/Scenes.h"
#include "platform/ads/TestAd.h"
#include "services/ads/TestingAdRevenueAnalytics.h"
#include "services/ads/TestingAdmobMediation.h"
#include "services/ads/banners/CustomBanner.h"
#include "services/ads/natives/CustomNativeOverlay.h"
#include "services/analytics/Test_FirebaseAnalytics.h"
#include "services/remote_config/RemoteConfig_Testing.h"
#include "services/second_network/Testing_Bigo.h"

namespace kerbside {
namespace {

using developer::AddDeveloperScreen;
using developer::Form;

template <class Enum>
std::vector<std::string> NamesFrom(Enum first, Enum last) {
    std::vector<std::string> names;
    const int step = first < last ? 1 : -1;
    for (int value = static_cast<int>(first); value != static_cast<int>(last) + step; value += step) {
        names.emplace_back(EnumName(static_cast<Enum>(value)));
    }
    return names;
}

void AddNativeRows(Form& form, Object& screen, TestingAdmobMediation& panel) {
    using Panel = TestingAdmobMediation;
    using mediation::NativeAdPosition;
    using mediation::NativePreDefineSize;
    Object& anchor = ui::AddGroup(screen, "NativeAnchor");
    panel.nativeAnchor = anchor.Add<CustomNativeOverlay>();
    anchor.SetActive(false);

    form.Row("Native")
        .Action("Load", panel, &Panel::LoadNative, anchor.Get<UiRect>())
        .Action("Ready?", panel, &Panel::IsNativeLoaded)
        .Action("Page", panel, &Panel::ShowNativeFullScreen);
    form.Row("Overlay")
        .Action("Show", panel, &Panel::ShowNative)
        .Action("Hide", panel, &Panel::HideNative)
        .Action("Destroy", panel, &Panel::HideNativeAndDestroy);
    form.Row("Anchor").Action("On", anchor, &Object::SetActive, true).Action("Off", anchor, &Object::SetActive, false);
    const auto sizes = NamesFrom(NativePreDefineSize::_100_Percent, NativePreDefineSize::_10_Percent);
    form.Row("Position")
        .Choice(NamesFrom(NativeAdPosition::Top, NativeAdPosition::FullScreen))
        .changed.Connect(panel, &Panel::NativeCustomAdPosition);
    form.Row("Width").Choice(sizes).changed.Connect(panel, &Panel::NativeCustomAdWidth);
    form.Row("Height").Choice(sizes).changed.Connect(panel, &Panel::NativeCustomAdHight);
}

/// Asks for a standard banner over a frame, to try the manager's refusal: only the custom banner goes into one.
void AddFramedBannerRows(Form& form, Object& screen, TestingAdmobMediation& panel) {
    using Panel = TestingAdmobMediation;
    using Operation = void (Panel::*)(Ref<UiRect>);
    static constexpr Operation shows[] = {&Panel::ShowSmallBanner, &Panel::ShowLargeBanner, &Panel::ShowAdaptiveBanner,
                                          &Panel::ShowSmartBanner};
    static constexpr Operation hides[] = {&Panel::HideSmallBanner, &Panel::HideLargeBanner, &Panel::HideAdaptiveBanner,
                                          &Panel::HideSmartBanner};

    Object& frame = ui::AddBox(screen, "BannerFrame", Place::Top({0, 2}, {440, 72}), theme::card).Owner();
    frame.SetActive(false);
    const Dropdown& kind = form.Row("Framed kind").Choice({"Small", "Large", "Adaptive", "Smart"});
    form.Row("Framed").Action("Show", [&] { (panel.*shows[kind.Value()])(frame.Get<UiRect>()); }).Action("Hide", [&] {
        (panel.*hides[kind.Value()])(frame.Get<UiRect>());
    });
}

/// An overlay may cover the whole panel, so the way to hide it lies above the ads.
void AddNativeEscape(TestingAdmobMediation& panel) {
    Object& canvas = ui::AddCanvas({}, "AboveAds", TestAd::bannerSortOrder + 1);
    Button& button = theme::AddDangerButton(canvas, "ClearAds", Place::TopRight({14, 8}, {190, 54}), "CLEAR ADS");
    button.clicked.Connect(panel, [&panel] {
        panel.HideNativeAndDestroy();
        panel.HideSmallBanner();
    });
}

void BuildFirstNetworkPanel() {
    using Panel = TestingAdmobMediation;
    using Operation = void (Panel::*)();
    Object& screen = AddDeveloperScreen("First network");
    Panel& panel = screen.Add<Panel>();
    panel.adsManager = AdsManager_AdmobMediation::Instance();
    panel.adsManager->isDebugLog = true;
    Form(screen, 0, "Debug log").LogView();

    Form inlineAds(screen, 1, "Banners and natives");
    const std::tuple<const char*, Operation, Operation> banners[] = {
        {"Small", &Panel::ShowSmallBanner, &Panel::HideSmallBanner},
        {"Large", &Panel::ShowLargeBanner, &Panel::HideLargeBanner},
        {"Adaptive", &Panel::ShowAdaptiveBanner, &Panel::HideAdaptiveBanner},
        {"Smart", &Panel::ShowSmartBanner, &Panel::HideSmartBanner},
    };
    for (const auto& [name, show, hide] : banners) {
        inlineAds.Row(name).Action("Show", panel, show).Action("Hide", panel, hide);
    }
    AddNativeRows(inlineAds, screen, panel);

    Form fullScreen(screen, 2, "Full-screen ads and tools");
    const std::tuple<const char*, Operation, Operation> formats[] = {
        {"Interstitial", &Panel::LoadInterstitial, &Panel::ShowInterstitial},
        {"Static", &Panel::LoadInterstitialStatic, &Panel::ShowInterstitialStatic},
        {"Rewarded", &Panel::LoadRewarded, &Panel::ShowRewarded},
        {"Rewarded interstitial", &Panel::LoadRewardedInterstitial, &Panel::ShowRewardedInterstitial},
        {"App open", &Panel::LoadAppOpenAd, &Panel::ShowAppOpenAd},
    };
    for (const auto& [name, load, show] : formats) {
        fullScreen.Row(name).Action("Load", panel, load).Action("Show", panel, show);
    }

    Image& frame = ui::AddBox(screen, "CustomFrame", Place::Bottom({0, 4}, {440, 72}), theme::card);
    Object& custom = frame.Owner();
    custom.Add<CustomBanner>();
    custom.SetActive(false);
    fullScreen.Row("Custom banner")
        .Action("Show", custom, &Object::SetActive, true)
        .Action("Hide", custom, &Object::SetActive, false)
        .Action("Colour", panel, &Panel::ChangeColor, frame);
    AddFramedBannerRows(fullScreen, screen, panel);
    fullScreen.Row("Tools")
        .Action("Inspect", panel, &Panel::ShowAdInspector)
        .Action("Mark log", panel, &Panel::DebugSomething, "----------");
    AddNativeEscape(panel);
}

void BuildSecondNetworkPanel() {
    using Panel = Testing_Bigo;
    Object& screen = AddDeveloperScreen("Second network");
    Panel& panel = screen.Add<Panel>();
    AdsManager_Bigo::Instance()->isDebugLog = true;
    Form(screen, 0, "Debug log").LogView();

    Form banners(screen, 1, "Banners");
    banners.Row("Banner").Action("Show", panel, &Panel::ShowBanner).Action("Hide", panel, &Panel::HideBanner);
    banners.Row("Rectangle").Action("Show", panel, &Panel::ShowMRec).Action("Hide", panel, &Panel::HideMRec);

    Form form(screen, 2, "Full-screen ads");
    form.Row("Interstitial")
        .Action("Load", panel, &Panel::LoadInterstitial)
        .Action("Show", panel, &Panel::ShowInterstitial);
    form.Row("Rewarded")
        .Action("Load", panel, &Panel::LoadRewardedVideo)
        .Action("Show", panel, &Panel::ShowRewardedVideo);
    form.Row("App open").Action("Load", panel, &Panel::LoadAppOpen).Action("Show", panel, &Panel::ShowAppOpen);
}

void AddContextRows(Form& form, TestingAdRevenueAnalytics& panel) {
    using Panel = TestingAdRevenueAnalytics;
    InputField& screen = form.Row("Screen").Field("Pause");
    form.Action("Random", panel, &Panel::GetRandomScreenName, screen);
    InputField& button = form.Row("Button").Field("NotDefine");
    form.Action("Random", panel, &Panel::GetRandomButtonName, button);
    form.Row("Save for")
        .Action("Small", panel, &Panel::SaveScreenName_SmallBanner, screen)
        .Action("Large", panel, &Panel::SaveScreenName_LargeBanner, screen)
        .Action("App open", panel, &Panel::SaveScreenName_AppOpen, screen);
    form.Row("")
        .Action("Interstitial", panel, &Panel::SaveScreenName_Interstitial, screen)
        .Action("Rewarded", panel, &Panel::SaveScreenName_Rewarded, screen);
    InputField& mode = form.Row("Mode").Field("Easy");
    form.Action("Random", panel, &Panel::GetRandomModeName, mode);
    InputField& level = form.Row("Level").Field("0");
    form.Row("Step level")
        .Action("Down", panel, &Panel::SubtractLevelNumber, level)
        .Action("Up", panel, &Panel::AddLevelNumber, level);
    form.Row("Save")
        .Action("Mode", panel, &Panel::SaveModeName, mode)
        .Action("Level", panel, &Panel::SaveLevelNumber, level)
        .Action("Reset", panel, &Panel::ResetModeAndLevel, mode);
}

void BuildAdRevenuePanel() {
    using Panel = TestingAdRevenueAnalytics;
    Object& screen = AddDeveloperScreen("Ad revenue");
    Panel& panel = screen.Add<Panel>();
    panel.output = Form(screen, 0, "Identifiers").Output();
    panel.output->style.align = TextAlign::TopLeft;
    Form context(screen, 1, "Context");
    AddContextRows(context, panel);

    Form form(screen, 2, "Ads");
    panel.adNetworkDropDown = form.Row("Network").Choice();
    panel.adNetworkDropDown->changed.Connect(panel, &Panel::NetworkDropDownChange);
    const auto addFormat = [&](const char* caption, const char* adType) -> Form& {
        return form.Row(caption).Action("IDs", panel, &Panel::ShowID, adType);
    };
    addFormat("Small banner", "SmallBanner")
        .Action("Show", panel, &Panel::ShowSmallBanner)
        .Action("Hide", panel, &Panel::HideBanner);
    addFormat("Large banner", "LargeBanner")
        .Action("Show", panel, &Panel::ShowLargeBanner)
        .Action("Hide", panel, &Panel::HideBanner);
    addFormat("Interstitial", "Interstitial")
        .Action("Load", panel, &Panel::LoadInterstitial)
        .Action("Show", panel, &Panel::ShowInterstitial);
    addFormat("Rewarded", "Rewarded")
        .Action("Load", panel, &Panel::LoadRewarded)
        .Action("Show", panel, &Panel::ShowRewarded);
    addFormat("App open", "AppOpen")
        .Action("Load", panel, &Panel::LoadAppOpen)
        .Action("Show", panel, &Panel::ShowAppOpen);
}

void BuildRemoteConfigPanel() {
    using Panel = RemoteConfig_Testing;
    Object& screen = AddDeveloperScreen("Remote configuration");
    Panel& panel = screen.Add<Panel>();
    panel.infoTxt = Form(screen, 0, "Answers").Output();
    panel.infoTxt->readsTags = false;

    Form typed(screen, 1, "Typed reads");
    Form others(screen, 2, "Other reads");
    const auto addRead = [&](Form& form, const char* caption, const char* key, void (Panel::*read)()) -> InputField& {
        InputField& field = form.Row(caption).Field(key);
        form.Action("Read", panel, read);
        return field;
    };
    panel.inputString = addRead(typed, "Text", "FlowInterAds", &Panel::Get_RemoteConfig_String);
    panel.inputBoolean = addRead(typed, "Switch", "Bus_Repair", &Panel::Get_RemoteConfig_Boolean);
    panel.inputLong = addRead(typed, "Integer", "BackClickAd", &Panel::Get_RemoteConfig_Long);
    panel.inputDouble = addRead(typed, "Decimal", "BackClickAd", &Panel::Get_RemoteConfig_Double);
    panel.inputStringAll = addRead(others, "Raw text", "AppOpen", &Panel::Get_RemoteConfig_StringAll);
    panel.inputHasvalue = addRead(others, "Has value", "AppOpen", &Panel::Check_Has_Values);
    panel.dropdown = others.Row("Known key").Choice();
    others.Action("Read", panel, &Panel::CheckDropDownValue);
}

void BuildAnalyticsPanel() {
    using Panel = Test_FirebaseAnalytics;
    Object& screen = AddDeveloperScreen("Analytics");
    Panel& panel = screen.Add<Panel>();
    FirebaseAnalyticsManager::Instance()->isDebugLog = true;
    Form(screen, 0, "Debug log").LogView();

    Form form(screen, 1, "Send an event");
    const std::pair<const char*, void (Panel::*)(int)> forms[] = {{"Name only", &Panel::LevelSend},
                                                                  {"Parameter", &Panel::LevelWithParameter},
                                                                  {"Dictionary", &Panel::LevelWithDictionary}};
    for (const auto& [caption, send] : forms) {
        form.Row(caption);
        for (const int level : {1, 2, 3}) form.Action(fmt::format("Level {}", level), panel, send, level);
    }
}

}  // namespace

void RegisterDeveloperScenes() {
    Scenes::Register("AdsPanel", BuildFirstNetworkPanel);
    Scenes::Register("SecondNetworkPanel", BuildSecondNetworkPanel);
    Scenes::Register("AdRevenuePanel", BuildAdRevenuePanel);
    Scenes::Register("RemoteConfigPanel", BuildRemoteConfigPanel);
    Scenes::Register("AnalyticsPanel", BuildAnalyticsPanel);
    Scenes::Register("StreetViewer", BuildStreetViewer);
}

}  // namespace kerbside
