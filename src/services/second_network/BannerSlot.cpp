/*
 * Both banner formats run through the same code here; a table entry picked by type supplies what
 * differs, such as the ad unit, the switch and the panel's name. A show may find the network not
 * started or nothing requested; it then hands itself on as the callback of that step and runs
 * again from the top. The ad's events come back through OnEvent, which keeps the load state and
 * shows a wanted banner once its load is done. The background panel is placed and hidden together
 * with the banner.
 */
#include "services/second_network/BannerSlot.h"

#include "engine/core/EnumName.h"
#include "engine/ui/UiRect.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/second_network/AdsManager_Bigo.h"

namespace kerbside::secondNetwork {
namespace {

using Settings = SecondNetworkSettings;

struct Pin {
    Vec2 position;
    Vec2 anchor;

    // Both anchors get the same point, so the position is an offset from that one point of the
    // parent. In the layouts below a vertical anchor of 1 goes with the top and 0 with the bottom.
    void Apply(UiRect& rect) const {
        rect.anchoredPosition = position;
        rect.anchorMin = rect.anchorMax = anchor;
    }
};

struct BackgroundLayout {
    Pin panel;
    Pin label;
};

/// By banner type and position. The small banner never lies in the middle.
const BackgroundLayout backgroundLayouts[2][3] = {
    {{{{0, 0}, {0.5f, 1}}, {{0, 0}, {0, 0}}}, {}, {{{0, 60}, {0.5f, 0}}, {{0, -10}, {0, 1}}}},
    {{{{0, 0}, {0.5f, 1}}, {{-150, 0}, {0.5f, 0}}},
     {{{150, 250}, {0, 0}}, {{-150, -10}, {0.5f, 1}}},
     {{{0, 250}, {0.5f, 0}}, {{-150, -10}, {0.5f, 1}}}},
};

// Gives an empty reference when nothing of that name lies below the parent, so callers can chain
// look-ups and test only the result.
Ref<UiRect> RectBelow(const Object& parent, std::string_view name) {
    const Ref<Object> found = parent.FindBelow(name);
    return found ? found->Get<UiRect>() : Ref<UiRect>();
}

}  // namespace

// What differs between the banner types. The unit and the switch are pointers to members, so their
// values are read from the manager at the moment of use and not copied into the table.
struct BannerSlot::Format {
    /// In the debug log.
    std::string_view name;
    std::string_view backgroundName;
    AdSize size;
    // Used until a caller names the top or the bottom. Since Remember ignores the middle, this is
    // the one way for a banner to lie there.
    Position firstPosition;
    EventName event;
    std::string Settings::*adUnit;
    bool Settings::*isOn;
    /// After this event no app-open ad greets the player's return.
    AdEvent::Kind holdsBackAppOpen;
};

// Info() reads the type, so the type must stay declared before lastPosition; members are
// initialised in the order of their declaration.
BannerSlot::BannerSlot(AdsManager_Bigo& manager, BannerType type)
    : manager(manager), type(type), lastPosition(Info().firstPosition) {}

const BannerSlot::Format& BannerSlot::Info() const {
    static constexpr Format formats[] = {
        {"Banner", "BannerBG", AdSize::Banner(), Position::Top, EventName::Ad_SmallBanner_Bigo, &Settings::BannerID,
         &Settings::isBanner, AdEvent::Kind::Clicked},
        {"MRec", "MRecBG", AdSize::MediumRectangle(), Position::Middle, EventName::Ad_LargeBanner_Bigo,
         &Settings::MRecID, &Settings::isMRec, AdEvent::Kind::Opened},
    };
    // The entries must keep the order of BannerType, as must the rows of backgroundLayouts.
    return formats[static_cast<int>(type)];
}

bool BannerSlot::IsSwitchedOn() const {
    return manager.*Info().isOn || manager.isTestMode;
}

bool BannerSlot::MayRequest() const {
    return manager.MayRequest(manager.NoBannerBelow) && IsSwitchedOn();
}

// The middle means "where it last was". After Show(Top), a Show(Middle) leaves Top in place.
void BannerSlot::Remember(Position position) {
    if (position != Position::Middle) lastPosition = position;
}

void BannerSlot::Initialize(Position position, const Action& afterInitilize) {
    if (!MayRequest()) return;
    if (!manager.IsInitilized()) return manager.InitilizeSDK([this, position] { Initialize(position); });
    // The ad object is made once and outlives a hide, so the unit in force at this moment stays
    // with it. Its callback holds this slot's address.
    if (!ad) {
        ad = SecondAdNetwork::Get().CreateBanner(manager.*Info().adUnit, Info().size,
                                                 [this](const AdEvent& event) { OnEvent(event); });
    }
    // Must be set before afterInitilize runs: Show passes itself as that action and would
    // otherwise come back here without end.
    isRequested = true;
    Remember(position);
    ad->Load();
    manager.ShowDebugLog(fmt::format("Creating {} :{}", Info().name, EnumName(lastPosition)));
    Send(ParameterValue::AdRequestSend);
    if (afterInitilize) afterInitilize();
}

void BannerSlot::Show(Position position) {
    if (!MayRequest()) return;
    const Action showAgain = [this, position] { Show(position); };
    if (!manager.IsInitilized()) return manager.InitilizeSDK(showAgain);
    if (!isRequested) return Initialize(position, showAgain);

    Remember(position);
    if (ad->IsExpired()) {
        manager.ShowDebugLog(fmt::format("{} is NULL or Expired", Info().name));
        // Only the large banner asks for a replacement here; the small one just gives up this
        // show.
        if (type == BannerType::LargeBannerType) ad->Load();
        return;
    }
    ad->Show();
    // Takes the remembered position, since the argument may be the middle.
    ad->SetPosition(lastPosition);
    ShowBackground(lastPosition);
    // Set even if the load is still under way; the Loaded event looks at it and shows the banner
    // then.
    isShowing = true;
    manager.ShowDebugLog(fmt::format("Show {} :{}", Info().name, EnumName(lastPosition)));
}

void BannerSlot::Hide(bool isFromFocus) {
    if (!IsSwitchedOn() || !ad) return;
    ad->Destroy();
    HideBackground();
    if (!isFromFocus) isShowing = false;
    manager.ShowDebugLog(fmt::format("Hide {}", Info().name));
    // Makes the next Show go through Initialize and load afresh.
    isRequested = false;
}

bool BannerSlot::IsLoaded() {
    // The middle keeps the remembered position untouched, so asking does not move the banner.
    if (!isLoaded) Initialize(Position::Middle);
    return isLoaded;
}

void BannerSlot::OnEvent(const AdEvent& event) {
    if (event.kind == Info().holdsBackAppOpen) AdsManager_AdmobMediation::Instance()->IsAppOpenCanShow = false;
    const auto log = [&](std::string_view what) {
        manager.ShowDebugLog(fmt::format("{} {}{}", Info().name, what, event.error));
    };
    switch (event.kind) {
        case AdEvent::Kind::Loaded:
            log("Loaded.");
            isLoaded = true;
            Send(ParameterValue::AdRequestSuccess);
            // A banner hidden for good during its load has isShowing cleared and stays off the
            // screen.
            if (isShowing) Show(Position::Middle);
            return;
        case AdEvent::Kind::LoadFailed:
            log("Failed to Load. error: ");
            // With the request forgotten, the next Show starts a new load instead of showing an ad
            // that never came.
            isLoaded = isRequested = false;
            return Send(ParameterValue::AdRequestFail);
        case AdEvent::Kind::Opened: return log("Show");
        case AdEvent::Kind::Clicked: return log("Click");
        case AdEvent::Kind::Closed: return log("Close");
        case AdEvent::Kind::ShowFailed: return log("Fail to Show, reason :");
        default: return;
    }
}

void BannerSlot::Send(ParameterValue value) const {
    manager.SendAnalytics(Info().event, ParameterKey::myParameter, value);
}

Ref<UiRect> BannerSlot::Background() const {
    const Ref<Object> parent = manager.Owner().FindBelow("BannerBGParent");
    return parent ? RectBelow(*parent, Info().backgroundName) : Ref<UiRect>();
}

Ref<UiRect> BannerSlot::BackgroundLabel() const {
    const Ref<UiRect> panel = Background();
    return panel ? RectBelow(panel->Owner(), "AdTxt") : Ref<UiRect>();
}

void BannerSlot::ShowBackground(Position position) {
    // The label is looked up through the panel, so finding it proves that the panel exists too.
    if (!manager.isBannerBG || !BackgroundLabel()) return;
    const BackgroundLayout& layout = backgroundLayouts[static_cast<int>(type)][static_cast<int>(position)];
    layout.panel.Apply(*Background());
    layout.label.Apply(*BackgroundLabel());
    Background()->Owner().SetActive(true);
}

void BannerSlot::HideBackground() {
    if (manager.isBannerBG && Background()) Background()->Owner().SetActive(false);
}

}  // namespace kerbside::secondNetwork
