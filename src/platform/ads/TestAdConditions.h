#pragma once

#include <string>

#include "engine/core/Time.h"

namespace kerbside {

/// How well an embedded ad network behaves. Any of it may be changed while the game runs.
struct TestAdConditions {
    /// How long initialisation and each load take.
    Seconds latency = 0.3s;
    bool noFill = false;
    bool failedShow = false;
    /// A full-screen ad closes without telling anyone.
    bool lostCloseEvent = false;

    /// From the fields of the same names in a group of the application's settings.
    static TestAdConditions FromSettings(const std::string& group);
};

}  // namespace kerbside
