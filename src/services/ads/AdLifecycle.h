#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// Freezes and silences the game while the application is suspended, and decides what greets the player's return.
class AdLifecycle : public AdPart {
public:
    using AdPart::AdPart;

    void OnPause();
    void OnResume();
    void OnFocus(bool focused);
    void OnQuit();

    static void AddRemoteDefaults();
    void UpdateRemote_OnAppStateChange();

private:
    void LeaveOverlay();
    void RestoreTimeScale();
    /// After an ordinary return: offers an app-open ad or the native page.
    void OnAppStateChanged();
    void OfferAppOpenAd();

    /// The time scale is zero on this class's account.
    bool isFreezing = false;
    bool lastAudioListenerState = false;
    /// Whether a return is greeted at all.
    bool isAppOpen_OnAppStateChange = true;
    /// True for an app-open ad, false for the native page.
    bool isAppOpenOrNative_OnAppStateChange = true;
};

}  // namespace kerbside::mediation
