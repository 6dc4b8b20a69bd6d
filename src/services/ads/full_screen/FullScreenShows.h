#pragma once

#include "services/ads/AdPart.h"
#include "services/ads/full_screen/ShowRequest.h"

namespace kerbside::mediation {

struct AdvertisementGeneric;

/// Takes a full-screen ad from the caller's request to the caller's answer, which it gives at most once.
class FullScreenShows : public AdPart {
public:
    using AdPart::AdPart;

    void ShowInterstitial(AdvertisementType type, float afterAdTimeScale, ShowRequest request);
    void ShowRewardedAd(AdvertisementType type, ShowRequest request);
    void ShowAppOpenAd(ShowRequest request);
    void GetReward(bool AdCompleted);

    // What the network says about an ad that was handed to it.
    void OnRewarded();
    void OnClosed(AdvertisementType type);
    void OnShowFailed(AdvertisementType type);

    /// An ad has been handed over and has neither closed nor failed.
    bool IsAwaitingClose() const { return !lastAdStatus.adID.empty(); }
    /// For a return to the app: ends the show by itself if no close event has come shortly after.
    void WatchForLostClose();

private:
    struct LastAdStatus {
        std::string adID;
        AdvertisementType adType = AdvertisementType::RewardedInterstitial;
    };

    /// Whether there is an ad. The request loses its specific identifier when that has none.
    bool ChooseAd(AdvertisementType type, ShowRequest& request);
    void Begin(AdvertisementType type, const ShowRequest& request);
    void HandOver(AdvertisementType type, const ShowRequest& request);
    AdvertisementGeneric* FindToShow(AdvertisementType type, const std::string& specificID);
    AfterAd TakeAction(AdvertisementType type);
    /// Clears away what the show put up, unless a later show has taken over.
    void TidyUp(int showNumber);
    /// Notes the ad that is about to be handed over, and who waits for its end.
    void SetLastAdStatus(const std::string& id, AdvertisementType type, AfterAd adCloseAction);
    Routine CheckAndCallAdStatus();
    void ResetAdStatus() { lastAdStatus = {}; }

    /// By each family's main kind.
    std::map<AdvertisementType, AfterAd> pendingActions;
    LastAdStatus lastAdStatus;
    RoutineHandle recovery;
};

}  // namespace kerbside::mediation
