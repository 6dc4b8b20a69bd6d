#pragma once

#include <memory>

#include "services/second_network/SecondNetworkVocabulary.h"

namespace kerbside {
class AdsManager_Bigo;
class SecondNetworkAd;
struct AdEvent;
}  // namespace kerbside

namespace kerbside::secondNetwork {

/// One full-screen format of the second network: its ad, how far its request has got, and the caller who waits for it.
/// The manager owns one for each format.
class FullScreenSlot {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen };

    RequestStatus requestStatus = RequestStatus::None;

    FullScreenSlot(AdsManager_Bigo& manager, Kind kind);

    void Initialize(const Action& afterInitilize);
    void Load();
    /// Only looks.
    bool IsReady() const;
    /// Also starts a load when the answer is no and reloading is switched on.
    bool IsLoaded();
    /// `onHandOver` runs when the ad goes to the network, a second from now, or at once when there is none to show.
    void Show(
        AfterAd actionAfterAd, const Action& onHandOver = [] {});
    /// For the game's return: makes good a close event that the network has lost.
    void CheckForLostClose();

private:
    struct Format;

    const Format& Info() const;
    bool IsSwitchedOn() const;
    bool CanShow();
    void Reload();
    void OnEvent(const AdEvent& event);
    void OnDismissed();
    void Answer(bool wasShown);
    void Send(ParameterValue value) const;

    AdsManager_Bigo& manager;
    Kind kind;
    std::shared_ptr<SecondNetworkAd> ad;
    AfterAd pendingAction;
    bool isOpen = false;
};

}  // namespace kerbside::secondNetwork
