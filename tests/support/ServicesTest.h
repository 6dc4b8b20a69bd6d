#pragma once

#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"
#include "support/PlatformTest.h"

namespace kerbside {

/// The remote-configuration manager and the analytics wrapper, started, but each waiting for its first use.
class ServicesTest : public PlatformTest {
protected:
    ServicesTest() { AddManagers(); }

    void AddManagers() {
        remoteConfig = Object::Create("RemoteConfig").Add<RemoteConfigManager_Firebase>();
        remoteConfig->scriptableObject = {{{"Bus_Repair", "True"}, {"BackClickAd", "12"}, {"Other", "x"}, {" ", "x"}}};
        analytics = Object::Create("Analytics").Add<FirebaseAnalyticsManager>();
        analytics->isAutoInitilized = false;
        RunFrames(1);
    }

    /// Brings both up, with this document in the data folder.
    void FetchRemoteValues(std::string_view document = "{}") {
        folder.Write("remote-config.json", document);
        remoteConfig->InitializeFirebaseRemoteConfig();
        ASSERT_TRUE(RunUntil([&] { return remoteConfig->IsRemoteValueFetched(); }));
    }

    Ref<RemoteConfigManager_Firebase> remoteConfig;
    Ref<FirebaseAnalyticsManager> analytics;
};

}  // namespace kerbside
