#pragma once

#include "platform/ads/AdLayout.h"

namespace kerbside::mediation {

struct NativeRequest;

/// What the network is told to render a native ad into.
struct NativeLayout {
    /// In pixels.
    Vec2 size;
    AdPlacement placement;

    static NativeLayout For(const NativeRequest& request);
};

}  // namespace kerbside::mediation
