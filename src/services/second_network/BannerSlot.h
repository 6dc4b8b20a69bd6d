#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "platform/ads/SecondAdNetwork.h"
#include "services/second_network/SecondNetworkVocabulary.h"

namespace kerbside {
class AdsManager_Bigo;
class UiRect;
}  // namespace kerbside

namespace kerbside::secondNetwork {

/// One banner format of the second network, with the panel that lies behind it. The manager owns one for each format.
/// Given the middle position, its operations keep the banner where it last was.
class BannerSlot {
public:
    using Position = SecondNetworkBanner::Position;

    BannerSlot(AdsManager_Bigo& manager, BannerType type);

    /// Starts a new load each time.
    void Initialize(Position position, const Action& afterInitilize = {});
    void Show(Position position);
    /// With `isFromFocus` the banner still counts as showing, so that it comes back.
    void Hide(bool isFromFocus);
    /// Whether the banner is wanted on screen, loaded or not.
    bool IsShowing() const { return isShowing; }
    /// Starts a load when the answer is no.
    bool IsLoaded();

    void ShowBackground(Position position);
    void HideBackground();
    /// Both are empty when the scene lacks them.
    Ref<UiRect> Background() const;
    Ref<UiRect> BackgroundLabel() const;

private:
    struct Format;

    const Format& Info() const;
    bool IsSwitchedOn() const;
    bool MayRequest() const;
    void Remember(Position position);
    void OnEvent(const AdEvent& event);
    void Send(ParameterValue value) const;

    AdsManager_Bigo& manager;
    BannerType type;
    std::shared_ptr<SecondNetworkBanner> ad;
    Position lastPosition;
    /// Cleared by a hide, which destroys what was loaded.
    bool isRequested = false;
    bool isLoaded = false;
    bool isShowing = false;
};

}  // namespace kerbside::secondNetwork
