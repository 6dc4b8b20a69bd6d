#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

enum class Lane { left, right };

/// A closed loop that traffic drives round. Its children are the points, in order.
class WaypointManager : public Component {
public:
    std::vector<Ref<Object>> wayPoints;
    Lane lane = Lane::right;

private:
    void OnCreate() override { wayPoints = Owner().Children(); }
};

}  // namespace kerbside
