#include "content/templates/bus/BusDesign.h"

#include "content/templates/bus/Bus.h"
#include "engine/core/Log.h"

namespace kerbside {

const BusDesign& DesignOf(int index) {
    static const std::array<BusDesign, busCount> designs{CityBus(),   Coach(),      SchoolBus(),
                                                         FutureBus(), VintageBus(), DoubleDecker()};
    if (index < 0 || index >= busCount) Fail("there is no bus {}", index);
    return designs[index];
}

}  // namespace kerbside
