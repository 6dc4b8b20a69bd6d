#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace kerbside {

/// Hands actions from any thread to the main thread, where a few run each frame in the order they were queued.
class MainThreadQueue : public Component {
public:
    static constexpr int maxPerFrame = 5;

    /// Any thread may call it, also before the component exists. What the action throws is dropped.
    static void Enqueue(std::function<void()> action);
    /// Creates the persistent object that runs the actions, unless it exists.
    static void Bootstrap();

private:
    void OnUpdate() override;
};

}  // namespace kerbside
