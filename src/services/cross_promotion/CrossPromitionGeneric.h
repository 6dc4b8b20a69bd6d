#pragma once

#include "services/cross_promotion/Placement.h"

namespace kerbside::UTM {

/// Opens the default address until there is a creative for its screen, and then gives way to a video or a picture
/// placement on the same object.
class CrossPromitionGeneric : public Placement {
public:
    UTM_Generic_Type type = UTM_Generic_Type::icon;

    /// True when it has given way.
    bool CheckUTMAvailability();

private:
    void OnEnable() override;
    void OnDisable() override { retrying.Stop(); }
    std::string_view KindName() const override;

    using Conversion = void (CrossPromitionGeneric::*)();

    Routine CheckUTMAvailabilityIenum();
    /// Null while there is no creative for this screen.
    Conversion ComponenetRequired() const;
    bool IsAvailable(const CreativeKind& kind) const;
    UTM_Type GetImageType() const { return static_cast<UTM_Type>(type); }
    UTM_Video_Type GetVideoType() const { return static_cast<UTM_Video_Type>(type); }
    void AddVideoComponents();
    void AddImageComponents();
    template <class Successor>
    Successor& AddSuccessor();

    RoutineHandle retrying;
};

}  // namespace kerbside::UTM
