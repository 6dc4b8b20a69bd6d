/*
 * Starts the services and checks that remote config holds a text for each game key and that
 * passing on ad data logs its event.
 */
#include "content/templates/Services.h"

#include "engine/core/Table.h"
#include "services/analytics/AdRevenueAnalytics.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using CreateServicesTest = PlatformTest;

TEST_F(CreateServicesTest, TheyComeUpByThemselvesWithADefaultForEveryGameKey) {
    CreateServices();
    const auto remoteConfig = RemoteConfigManager_Firebase::Instance();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig->IsRemoteValueFetched(); }, 2s));

    // Walks the enum by number from All_AD_Tag up to but not including Other, so a key placed
    // after Other is not checked.
    for (int key = static_cast<int>(RemoteKey::All_AD_Tag); key < static_cast<int>(RemoteKey::Other); ++key) {
        EXPECT_NE(RemoteText(static_cast<RemoteKey>(key)), "") << EnumName(static_cast<RemoteKey>(key));
    }
    EXPECT_TRUE(RemoteBool(RemoteKey::Bus_Repair));
    // This value is itself JSON text, so it has to parse as well as be present.
    EXPECT_TRUE(Table::Parse(RemoteText(RemoteKey::OnboadingPanels), "steps")["NewUser_AgePanel"].Bool());
    AdRevenueAnalytics::SetData(AdType::SmallBanner, ScreenName::Splash);
    EXPECT_THAT(AnalyticsEvents(), testing::Contains("Ad_Rev_Progression"));
}

}  // namespace
}  // namespace kerbside
