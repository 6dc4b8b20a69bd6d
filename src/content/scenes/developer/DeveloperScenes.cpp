/*
 * Pairs scene names with the functions that build the developer screens. The functions are passed
 * on without being called, so registering builds no screen and starts no services.
 */
#include "content/scenes/developer/DeveloperScenes.h"

#include "content/scenes/developer/DeveloperPanels.h"
#include "content/scenes/developer/StreetViewer.h"
#include "engine/core/Scenes.h"

namespace kerbside {

void RegisterDeveloperScenes() {
    Scenes::Register("AdsPanel", BuildFirstNetworkPanel);
    Scenes::Register("SecondNetworkPanel", BuildSecondNetworkPanel);
    Scenes::Register("AdRevenuePanel", BuildAdRevenuePanel);
    Scenes::Register("RemoteConfigPanel", BuildRemoteConfigPanel);
    Scenes::Register("AnalyticsPanel", BuildAnalyticsPanel);
    Scenes::Register("StreetViewer", BuildStreetViewer);
}

}  // namespace kerbside
