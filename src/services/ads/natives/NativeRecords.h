#pragma once

#include "platform/ads/AdNetwork.h"
#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// One requested native ad.
struct NativeOverlayClass {
    std::string ID;
    bool IsLoaded = false;
    bool IsShowing = false;
    /// It has been clicked.
    bool IsCTR = false;
    int NumberOfImpression = 0;
    std::unique_ptr<NativeOverlayAd> Ad;
};

constexpr NativeAdName NativeKind(bool isFullScreenNative) {
    return isFullScreenNative ? NativeAdName::NativeOverlayFullScreen : NativeAdName::NativeOverlay;
}

/// Loads and holds the native ads of both kinds, and replaces those that are worn out.
class NativeRecords : public AdPart {
public:
    /// What the next requests are sent with.
    NativeAdOptions nativeAdOptions;

    using AdPart::AdPart;

    void Load(NativeAdName kind, std::string specificID = {});
    bool IsLoaded(NativeAdName kind, bool loadIfNotLoaded, const std::string& specificID = {});
    /// The loaded ads of both kinds. The pointers last until the frame ends.
    std::vector<NativeOverlayClass*> Loaded();
    /// Whether any of them belongs to one of the identifiers.
    bool HasLoaded(const std::vector<std::string>& ids);

    /// Replaces an ad that has just been hidden, if by the kind's remote rules it was clicked or seen often enough.
    void ReloadIfWorn(const NativeOverlayClass& record, NativeAdName kind);
    void DestroyNativeOverlay(const std::string& key, bool isReload);
    /// The record stays a moment longer, and until it goes its key is not requested again.
    void SafeRemoveNative(const std::string& key);
    void SafeDisposeAllNatives() { NativeData.clear(); }

    static void AddRemoteDefaults();
    void UpdateRemote_NativeData();

private:
    struct ReloadRule {
        bool onClick = false;
        bool onImpressions = false;
        int impressionCount = 3;
    };

    bool PassesLoadGates(NativeAdName kind, const std::string& specificID);
    void LoadNativeGeneral(const std::string& key, NativeAdName kind);
    void OnEvent(const std::string& key, NativeAdName kind, const AdEvent& event);
    void OnLoaded(NativeOverlayClass& record);

    std::map<std::string, NativeOverlayClass> NativeData;
    std::map<NativeAdName, ReloadRule> reloadRules;
};

}  // namespace kerbside::mediation
