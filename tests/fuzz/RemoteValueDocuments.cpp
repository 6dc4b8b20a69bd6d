// The JSON documents that the game reads out of remote values: the menu's switches, the levels of the full-screen
// natives, and the lists of ad units with the contexts in which they apply.

#include "Fuzzing.h"
#include "game/level/NativeFSLevels.h"
#include "game/menu/MenuSwitches.h"
#include "platform/JsonReader.h"
#include "services/analytics/AdvertisementID.h"

namespace kerbside {
namespace {

void UseFlow(const FlowInterAds_Class& flow) {
    FlowInterAds_Class::KindOf(flow.HF_InterAd_GarageButton, flow.InterAd_GarageButton);
    FlowInterAds_Class::KindOf(flow.HF_InterAd_Gameplayloading, flow.InterAd_Gameplayloading);
}

void UseAdUnits(const AdvertisementID& document) {
    const ReceivedData context{.screenName = {"MainMenu"}, .levelNumber = {3}, .sessionCount = {"value_1"}};
    for (const ReceivedData& entry : document.ReceiveData) {
        entry.Describe();
        entry.Accepts(context);
    }
}

}  // namespace
}  // namespace kerbside

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    using fuzzing::Refusing;
    const std::string_view text = fuzzing::TextOf(data, size);

    Refusing([&] { UseFlow(FromJson<FlowInterAds_Class>(text)); });
    Refusing([&] { FromJson<OnbordingPanel_Class>(text); });
    Refusing([&] { FromJson<NativeFSLevels>(text); });
    Refusing([&] { UseAdUnits(FromJson<AdvertisementID>(text)); });
    // A list given whole, which is how the ad manager reads one first.
    Refusing([&] {
        ReceivedData list;
        JsonReader::Parse(text).Read("ReceiveData", list);
        list.Describe();
    });
    return 0;
}
