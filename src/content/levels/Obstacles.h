#pragma once

#include "content/levels/Features.h"

namespace kerbside {

/// The features that make a street an obstacle course: tyre walls, containers and machines that move.
const std::vector<Feature>& Obstacles();

}  // namespace kerbside
