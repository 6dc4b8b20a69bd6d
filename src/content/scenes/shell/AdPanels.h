#pragma once

namespace kerbside {

class AdsManager;

/// Gives the bridge its panels: the frame of a native ad, and the offer to remove a banner with its notice that no
/// video is there.
void AddAdPanels(AdsManager& bridge);

}  // namespace kerbside
