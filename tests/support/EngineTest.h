#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace kerbside {

/// An engine on the virtual clock with an empty scene. A test fails if it leaves anything in the error log.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count);
    /// Real time, so it passes at time scale 0 too.
    void RunFor(Seconds time);
    /// False when the condition still does not hold after `limit`.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);
    /// The errors logged so far, which are then forgiven.
    std::vector<std::string> TakeErrors();

    Engine engine{std::make_unique<VirtualClock>(), 1};
};

}  // namespace kerbside
