#pragma once

#include "engine/core/Event.h"

namespace kerbside {

/// Raised when the operating system warns that memory is running out.
inline Event<> lowMemoryWarning;

}  // namespace kerbside
