/*
 * Feeds device descriptions to DevicePerformanceManager and checks the tier it picks and the
 * render quality it sets. A further test fixes the tier by hand and watches what EnableMode and
 * DeviceSpecManager do with the scenery. The last one runs without a platform, to see how a
 * failure travels.
 */
#include "engine/render/RenderSettings.h"
#include "game/shell/DevicePerformanceManager.h"
#include "game/shell/DeviceSpecManager.h"
#include "game/shell/EnableMode.h"
#include "platform/Device.h"
#include "support/EngineTest.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using Tier = DevicePerformanceManager::PerformanceLevel;
using enum DevicePerformanceManager::PerformanceLevel;

class PerformanceTier : public PlatformTest {
protected:
    // Adding the component runs the detection at once. The answer is read from the static tier,
    // which the next call replaces.
    static Tier Detect() {
        Object::Create("Tier").Add<DevicePerformanceManager>();
        return DevicePerformanceManager::Tier();
    }
};

TEST_F(PerformanceTier, FollowsMemoryCoresAndFrequencyAndSetsTheQuality) {
    // Neighbouring rows straddle a limit. With 4097 MB and 6 cores, 2199 MHz gives MidEnd and 2200
    // HighEnd; with 8 cores the step lies between 1999 and 2000. At 2048 MB even 8 cores at 3000
    // MHz stay LowEnd.
    const std::tuple<int, int, int, Tier> phones[]{
        {2048, 8, 3000, LowEnd},  {8192, 2, 3000, LowEnd}, {8192, 8, 1199, LowEnd},  {3000, 4, 2399, LowEnd},
        {3000, 3, 2400, LowEnd},  {2049, 4, 2400, MidEnd}, {4096, 8, 2400, MidEnd},  {4097, 6, 2199, MidEnd},
        {4097, 6, 2200, HighEnd}, {4097, 5, 3000, MidEnd}, {4097, 8, 2000, HighEnd}, {4097, 8, 1999, MidEnd},
    };
    for (const auto& [memory, cores, frequency, tier] : phones) {
        SCOPED_TRACE(fmt::format("{} MB, {} cores, {} MHz", memory, cores, frequency));
        Device::Get().memoryMb = memory;
        Device::Get().processorCount = cores;
        Device::Get().processorFrequencyMhz = frequency;
        EXPECT_EQ(Detect(), tier);
        // The tier's number is also the quality level, so reordering the enum changes the quality.
        EXPECT_EQ(RenderSettings::Get().QualityLevel(), static_cast<int>(tier));
    }
}

TEST_F(PerformanceTier, FollowsTheSystemVersionOnAnIPhone) {
    Device::Get().system = Device::System::IPhone;
    // The order matters: "iOS" must follow the LowEnd case, whose quality 0 is still expected
    // after the loop although the tier is MidEnd.
    const std::pair<const char*, Tier> systems[]{
        {"iOS 12.1", HighEnd}, {"iPadOS 12.1", MidEnd}, {"iOS 11.4", MidEnd},
        {"iOS 8", MidEnd},     {"iOS 7.1", LowEnd},     {"iOS", MidEnd},
    };
    for (const auto& [system, tier] : systems) {
        Device::Get().operatingSystem = system;
        EXPECT_EQ(Detect(), tier) << system;
    }
    EXPECT_EQ(RenderSettings::Get().QualityLevel(), 0) << "a description without a version leaves the quality alone";
}

TEST_F(PerformanceTier, WeakPhonesGetTheCheapSceneryAndOthersTheCostlyAfterADelay) {
    for (const Tier tier : {LowEnd, MidEnd}) {
        Ref<Object> cheap, costly;
        // Elsewhere here Add detects at once; inside Build the fields can still be set before the
        // manager acts on them.
        Build([&] {
            cheap = Object::Create("Cheap");
            cheap->Add<EnableMode>();
            costly = Object::Create("Costly");
            costly->SetActive(false);
            Object::Create("Switch").Add<DeviceSpecManager>().objsToTurnOn = {costly};
            DevicePerformanceManager& manager = Object::Create("Tier").Add<DevicePerformanceManager>();
            manager.ManualTesting = true;
            manager.CurrentPerformanceLevel = tier;
        });
        RunFor(0.4s);
        EXPECT_EQ(cheap->IsActive(), tier == LowEnd);
        EXPECT_FALSE(costly->IsActive());
        // The costly scenery comes on between 0.4 and 0.6 seconds.
        RunFor(0.2s);
        EXPECT_EQ(costly->IsActive(), tier != LowEnd);
    }
}

/// With no device to ask, every detection fails.
class PerformanceTierOfNoDevice : public EngineTest {};

TEST_F(PerformanceTierOfNoDevice, AFailedDetectionIsLoggedAndPassedOn) {
    DevicePerformanceManager& manager = Object::Create("Tier").Add<DevicePerformanceManager>();
    // Once where it failed, and once more by the engine, which the failure reached.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::StartsWith("DevicePerformanceManager: "));
    EXPECT_EQ(errors[0].substr(errors[0].find(' ') + 1), errors[1]);

    EXPECT_THROW(manager.ApplyIOSSettings(), std::exception);
    // Called directly, the method throws to the test and not into the engine, so the error is
    // logged once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(errors[0]));
}

}  // namespace
}  // namespace kerbside
