#include "content/templates/bus/BusDesign.h"

#include "content/templates/bus/Bus.h"
#include "engine/core/Log.h"

namespace kerbside {

const BusDesign& DesignOf(int index) {
    // In the order of `BusShape`.
    static const std::array designs{CityBus(), Coach(), SchoolBus(), FutureBus(), VintageBus(), DoubleDecker()};
    if (index < 0 || index >= BusCount()) Fail("there is no bus {}", index);
    return designs.at(static_cast<std::size_t>(BusRecords()[index].design));
}

}  // namespace kerbside
