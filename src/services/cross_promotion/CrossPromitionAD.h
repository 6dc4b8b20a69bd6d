#pragma once

#include "services/cross_promotion/Placement.h"

namespace kerbside::UTM {

/// Shows the pictures of one kind in turn, in the `Image` on its object, each for its own duration of real time.
class CrossPromitionAD : public Placement {
public:
    UTM_Type type = UTM_Type::icon;
    /// Lets several icon placements on one screen show different icons.
    std::size_t iconIndex = 0;
    /// Between looks for a creative, and for a creative that states no duration.
    Seconds defaultTime = 3s;

    void CalculateNextUTM();

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    std::string_view KindName() const override { return CreativeKind::Of(type).name; }

    std::size_t& Position();

    std::size_t iconShowingIndex = 0;
    Seconds calculatingTime = 0s;
};

}  // namespace kerbside::UTM
