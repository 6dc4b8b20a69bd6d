#pragma once

#include <set>

#include "engine/core/Component.h"

namespace kerbside {

/// On a piece's road surface: lifts it a little for each earlier piece that it crosses, so that it is drawn on top.
class RoadInfo : public Component {
    void OnTriggerEnter(Collider& other) override;

    /// By identifier. Two pieces can meet with several triggers.
    std::set<int> crossed;
};

}  // namespace kerbside
