#pragma once

namespace kerbside {

/// The second ad network's manager, with the panels that lie behind its banners.
void AddSecondNetwork();

}  // namespace kerbside
