#pragma once

namespace kerbside {

class AdsManager;

/// Gives the bridge its panels: the frame of a native ad, the offer to remove a banner, and the two notices.
void AddAdPanels(AdsManager& bridge);

}  // namespace kerbside
