#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class TrafficMove;

/// The trigger in front of a traffic car, which stops it at signals and behind other cars and the bus.
class TrafficDetector : public Component {
public:
    /// By which a signal knows it.
    static constexpr const char* detectorTag = "TrafficDetector";

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StopBehind(const Object& blocker);

    Ref<TrafficMove> traffic;
};

}  // namespace kerbside
