#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Chowk;

/// Shows the phase of a timed crossing on its lights, and sends people over each time that the traffic is stopped.
class CrossingWarden : public Component {
public:
    Ref<Chowk> crossing;
    std::vector<Ref<Object>> goLights, stopLights;
    /// Children of this object, which stands in the middle of the road and looks along it.
    std::vector<Ref<Object>> people;

private:
    void OnStart() override { Run(Alternate()); }

    Routine Alternate();
    void ShowLights(bool go);
    static Routine WalkOver(Ref<Object> person);
};

}  // namespace kerbside
