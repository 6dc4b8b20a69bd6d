#pragma once

/// The builders of the panels that exercise the services by hand, one scene each. A panel's buttons call the testing
/// component of its service, which logs what the service answers.
namespace kerbside {

/// Every format of the first ad network, the custom banner and native overlay, and the ad inspector.
void BuildFirstNetworkPanel();
/// The banners and full-screen ads of the second network.
void BuildSecondNetworkPanel();
/// The context that ad revenue is reported with, and the ads that report it.
void BuildAdRevenuePanel();
/// Reads of each type from the remote configuration.
void BuildRemoteConfigPanel();
/// Events of each form, sent to analytics.
void BuildAnalyticsPanel();

}  // namespace kerbside
