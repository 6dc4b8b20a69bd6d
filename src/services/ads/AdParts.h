/*
 * Gathers the manager's members in one object and gives each a reference to the whole, so that any
 * of them can reach its siblings through parts.
 */
#pragma once

#include "services/ads/AdIdentifiers.h"
#include "services/ads/AdLifecycle.h"
#include "services/ads/AdRemoteSettings.h"
#include "services/ads/AdReporting.h"
#include "services/ads/AdStartUp.h"
#include "services/ads/MemoryGate.h"
#include "services/ads/RequestGate.h"
#include "services/ads/StallSupervisor.h"
#include "services/ads/banners/BannerBackground.h"
#include "services/ads/banners/BannerRecords.h"
#include "services/ads/banners/Banners.h"
#include "services/ads/banners/CustomBanners.h"
#include "services/ads/full_screen/FullScreenLoads.h"
#include "services/ads/full_screen/FullScreenRecords.h"
#include "services/ads/full_screen/FullScreenShows.h"
#include "services/ads/full_screen/LoadingAdOverlay.h"
#include "services/ads/natives/NativePage.h"
#include "services/ads/natives/NativeRecords.h"
#include "services/ads/natives/NativeShows.h"

namespace kerbside::mediation {

/// The ad manager's members, through which they also reach one another. The manager owns it.
struct AdParts {
    // The members receive this object while it is still being built. Their constructors may keep
    // the reference, but must not use a sibling declared further down.
    explicit AdParts(AdsManager_AdmobMediation& manager) : manager(manager) {}

    // Must stay ahead of the members, because the AdPart constructor binds its own manager
    // reference from this one.
    AdsManager_AdmobMediation& manager;

    AdStartUp startUp{*this};
    AdRemoteSettings remote{*this};
    AdIdentifiers identifiers{*this};
    MemoryGate memory{*this};
    StallSupervisor supervisor{*this};
    // Attempt sends the exceptions of every member here.
    AdReporting reporting{*this};
    AdLifecycle lifecycle{*this};

    BannerRecords bannerRecords{*this};
    Banners banners{*this};
    CustomBanners customBanners{*this};
    BannerBackground bannerBackground{*this};

    NativeRecords nativeRecords{*this};
    NativeShows nativeShows{*this};
    NativePage nativePage{*this};

    FullScreenRecords fullScreenRecords{*this};
    FullScreenLoads fullScreenLoads{*this};
    FullScreenShows fullScreenShows{*this};
    // Declared last, so it is built after all the others and destroyed before them.
    LoadingAdOverlay overlay{*this};
};

}  // namespace kerbside::mediation
