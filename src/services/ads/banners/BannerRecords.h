#pragma once

#include "platform/ads/AdNetwork.h"
#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// One requested banner.
struct BannerClass {
    std::string ID;
    BannerType AdType;
    bool IsLoaded = false;
    bool IsShowAfterLoad = false;
    std::unique_ptr<BannerView> Ad;
};

/// Holds every banner from its request until its load fails or the application quits.
class BannerRecords : public AdPart {
public:
    using AdPart::AdPart;

    /// False, sending nothing, when the key is faulty or already has a record. `where` is for the log.
    bool LoadBannerGeneral(const std::string& key, BannerType type, AdSize adSize, const AdPlacement& placement,
                           std::string_view where, bool isShowAfterLoad);
    /// The loaded banners of a kind. The pointers last until the frame ends.
    std::vector<BannerClass*> Loaded(BannerType type);
    /// Those of them that belong to the identifiers for the game's present context, in the order of these.
    std::vector<BannerClass*> LoadedForContext(BannerType type);
    void SafeRemoveBanner(const std::string& key) { BannerData.erase(key); }
    void SafeDisposeAllBanners() { BannerData.clear(); }

private:
    void OnEvent(const std::string& key, BannerType type, const AdEvent& event);
    void OnLoaded(BannerClass& record);

    std::map<std::string, BannerClass> BannerData;
};

}  // namespace kerbside::mediation
