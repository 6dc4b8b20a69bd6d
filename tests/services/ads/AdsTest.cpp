/*
 * Builds the ad manager for the tests and lets them use it as a player would. `AddAdManager`
 * prepares the device, the consent answer and the bare screens; `Start` then delivers the remote
 * values and waits for the network. Controls are found by name through the interface and ads
 * through the test network's root objects, while answers and rewards collect in the fixture for
 * tests to compare.
 */
#include "services/ads/AdsTest.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"
#include "platform/Preferences.h"
#include "platform/ads/EmbeddedConsent.h"
#include "services/ads/AdGeometry.h"
#include "services/ads/MainThreadQueue.h"
#include "services/ads/natives/CustomNativeOverlay.h"
#include "services/ads/natives/NativeFullScreenAdCustom.h"
#include "services/analytics/AdRevenueAnalytics.h"

namespace kerbside {
namespace {

void AddOverlay(Object& root) {
    Object& overlay = ui::AddPanel(root, "loadingAdBG", {}, ui::ink).Owner();
    ui::AddLabel(overlay, "Text", {}, {});
    overlay.SetActive(false);
}

void AddPage(Object& root) {
    Object& page = ui::AddGroup(root, "NativeFullScreen");
    auto& anchor = ui::AddGroup(page, "Content", Place::Fill(0, 100, 0, 0)).Add<CustomNativeOverlay>();
    anchor.nativeType = mediation::NativeCustomType::SetAsThisRectObject;
    anchor.isFullScreenNative = true;
    auto& script = page.Add<NativeFullScreenAdCustom>();
    script.Filler = ui::AddBox(page, "Filler", {}, ui::accent);
    // Bears the name that the tests tap to close an ad.
    script.closeButton = ui::AddButton(page, "CloseAd", Place::TopRight({0, 0}, {200, 80}), {});
    script.timerTxt = script.closeButton->Owner().GetInChildren<Text>();
    script.closeButton->clicked.Connect(script, &NativeFullScreenAdCustom::OnCloseBtn);
    page.SetActive(false);
}

// Passes over controls of that name that are out of reach, in case another can be used. Empty when
// there is none.
Ref<Object> Reachable(std::string_view name) {
    for (const ControlReach& control : Interface::Controls()) {
        if (control.name == name && control.status == ControlReach::Status::Reachable) return control.object;
    }
    return {};
}

}  // namespace

// Also called a second time by `ThreadedAdsTest`, on its rebuilt engine.
void AdsTest::AddAdManager() {
    SetFreeMemory(2000);
    Preferences::SetInt(EmbeddedConsent::answerKey, 1);
    Build([&] {
        MainThreadQueue::Bootstrap();
        Object::Create("AdRevenueAnalytics").Add<AdRevenueAnalytics>();
        Object& root = ui::AddCanvas({}, "AdManager");
        ads = root.Add<AdsManager_AdmobMediation>();
        ads->LoadSettings("ads.json");
        // With no rectangle to fit, this entry loads nothing.
        ads->adLoadPriority = {mediation::AdLoadPriority::CustomBanner};
        ads->isDebugLog = true;
        AddOverlay(root);
        AddPage(root);
    });
    AdsManager_AdmobMediation::rewardEarned.Connect(*ads, [this] { ++rewards; });
}

void AdsTest::Start(std::string_view remoteDocument) {
    FetchRemoteValues(remoteDocument);
    ASSERT_TRUE(RunUntil([&] { return ads->initilizeStatus == mediation::InitilizeStatus::Initilized; }));
}

// Each document travels as a string inside the outer one, with its quotes escaped by `dump`.
// Faulty text such as "{not json" therefore leaves the outer document valid and fails only when it
// is parsed itself.
void AdsTest::StartWithDocuments(const std::map<std::string, std::string>& documents) {
    Start(nlohmann::json(documents).dump());
}

// The callback refers to the fixture, so it must not be called after the test has ended.
mediation::AfterAd AdsTest::Answer() {
    return [this](bool outcome) { answers.push_back(outcome); };
}

bool AdsTest::CanTap(std::string_view control) {
    return static_cast<bool>(Reachable(control));
}

void AdsTest::Tap(std::string_view control) {
    ASSERT_TRUE(RunUntil([&] { return CanTap(control); })) << control;
    // No frame runs between the wait and this second lookup, so it finds the control again. The
    // click is raised directly, without a pointer event.
    Reachable(control)->Get<Button>()->clicked.Raise();
}

std::vector<std::array<int, 4>> AdsTest::AdsOnScreen() {
    std::vector<std::array<int, 4>> areas;
    for (const Ref<Object>& root : RootObjects()) {
        // Hidden ads are left out, and so is any object under another name.
        if (!root->IsActive() || (root->name != "TestAd Banner" && root->name != "TestAd Native")) continue;
        const Rect area = mediation::RectTransformToScreenSpace(*root->Child("Ad").Get<UiRect>());
        areas.push_back(
            {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x), RoundToInt(area.Size().y)});
    }
    return areas;
}

bool AdsTest::Sees(std::string_view text) {
    return std::ranges::any_of(Interface::VisibleTexts(),
                               [&](const auto& shown) { return shown.find(text) != shown.npos; });
}

void AdsTest::ExpectGameIsFree(float timeScale) {
    EXPECT_FALSE(engine.IsSuspended());
    // An ad may be asked to leave a certain time scale behind, so the caller says which one to
    // expect.
    EXPECT_EQ(Time::Scale(), timeScale);
    EXPECT_FALSE(Audio::IsListenerPaused());
    EXPECT_FALSE(ads->LoadingAdBG()->IsActive());
    EXPECT_FALSE(ads->NativeFullScreen()->IsActive());
    EXPECT_FALSE(ads->IsAdmobShowingFullScreenAd);
    EXPECT_TRUE(ads->IsAppOpenCanShow);
}

}  // namespace kerbside
