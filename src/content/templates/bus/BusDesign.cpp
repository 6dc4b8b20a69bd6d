/*
 * Finds the design for a bus number by way of the shape in its record. A design is made on first
 * use and kept for the whole run, so the references handed out stay valid.
 */
#include "content/templates/bus/BusDesign.h"

#include "content/templates/bus/Bus.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"

namespace kerbside {
namespace {

/// Made once, when a bus first takes the shape.
template <BusDesign (*make)()>
const BusDesign& Made() {
    // Each maker is a template argument of its own, so each gets its own static.
    static const BusDesign design = make();
    return design;
}

// The compiler names a shape that this switch leaves out.
const BusDesign& MadeFor(BusShape shape) {
    switch (shape) {
        case BusShape::cityBus: return Made<CityBus>();
        case BusShape::coach: return Made<Coach>();
        case BusShape::schoolBus: return Made<SchoolBus>();
        case BusShape::futureBus: return Made<FutureBus>();
        case BusShape::vintageBus: return Made<VintageBus>();
        case BusShape::doubleDecker: return Made<DoubleDecker>();
    }
    Fail("unknown bus shape {}", static_cast<int>(shape));
}

const BusDesign& DesignOf(BusShape shape) {
    const BusDesign& design = MadeFor(shape);
    // Catches a case above that is paired with the wrong maker, or a maker that sets the wrong
    // `of`.
    if (design.of != shape) Fail("the bus shape {} is given the design of {}", EnumName(shape), EnumName(design.of));
    return design;
}

}  // namespace

const BusDesign& DesignOf(int index) {
    if (index < 0 || index >= BusCount()) Fail("there is no bus {}", index);
    return DesignOf(BusRecords()[index].design);
}

}  // namespace kerbside
