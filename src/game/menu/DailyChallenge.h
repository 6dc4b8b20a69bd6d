#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// The menu's panel of fifteen challenges, of which one more opens every day.
class DailyChallenge : public Component {
public:
    /// The chosen challenge, counted from 0.
    static inline int daily = 0;
};

}  // namespace kerbside
