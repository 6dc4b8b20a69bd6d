#pragma once

namespace kerbside {

/// A free flight over the easy and hard levels, one at a time, for looking at a street without driving it.
void BuildStreetViewer();

}  // namespace kerbside
