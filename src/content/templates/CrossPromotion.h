#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Place.h"
#include "services/cross_promotion/Creative.h"

namespace kerbside {

/// The template of the cross-promotion client, with its two full-screen screens.
void BuildCrossPromotion(Object& root);

// Framed places for the publisher's other games, which show a picture of our own until a creative has come. Their
// buttons are named "Promotion". assets/cross-promotion.json must accept that kind on that screen.
inline const Vec2 promotionIconSize{124, 124};
inline const Vec2 promotionBannerSize{372, 84};
Object& AddPromotionIcon(Object& parent, const Place& place, UTM::Screen_Name screen);
Object& AddPromotionBanner(Object& parent, const Place& place, UTM::Screen_Name screen);

}  // namespace kerbside
