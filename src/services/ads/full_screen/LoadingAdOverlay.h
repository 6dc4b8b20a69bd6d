#pragma once

#include "services/ads/AdPart.h"
#include "services/ads/full_screen/ShowRequest.h"

namespace kerbside::mediation {

/// Works the panel that announces a full-screen ad and then stands behind it: the manager's child "loadingAdBG". While
/// it is up, the banner or native ad that was on screen is hidden.
class LoadingAdOverlay : public AdPart {
public:
    using AdPart::AdPart;

    // A missing one is logged as an error, and what would have been done to it is left out.
    Ref<Object> LoadingAdBG();
    Ref<Object> LoadingAdsText();
    bool IsUp() const { return panel && panel->IsActive(); }
    /// Counts the times it was raised, so that a late step of one show can tell that another has begun.
    int ShowNumber() const { return showNumber; }

    /// Raises the overlay for one of the manager's own ads, and after the request's wait runs `show` over the backdrop.
    void Announce(const ShowRequest& request, Action show);
    void ShowLoadingAdBG(bool showAdBreak, Seconds loadingAdBGTimer);
    void SaveLoadingAdBGState();
    void HideLoadingAdBG();
    void AfterLoadingBGBannerToShow();
    /// Both of the above.
    void Dismiss();

    bool IsHoldingBanner() const { return held == Held::Banner; }
    void ForgetBanner();

private:
    /// What the overlay hid and will bring back.
    enum class Held { Nothing, Banner, Native };

    void ResetLoadingAdBGState();
    void SaveLastBannerStatus();
    void LoadLastBannerStatus();
    void LoadingAdsTextUpdate(std::string updateText);
    Routine AutomaticDisableLoadingBG(bool showAdBreak, Seconds timeDuaration);

    Ref<Object> panel;
    Ref<Object> label;
    /// The colour in which it announces the next ad. It is taken from the panel each time that the panel becomes a
    /// plain backdrop. Colour components are clamped as they are drawn, so this first one is an opaque black.
    Color lastLoadingAdBGColor{0, 0, 0, 230};
    Held held = Held::Nothing;
    RoutineHandle countdown;
    int showNumber = 0;
};

}  // namespace kerbside::mediation
