#pragma once

#include "game/shell/Ads.h"

namespace kerbside {

/// Brings the large banner back when its panel closes.
class ShowAdOnClose : public Component {
private:
    void OnDisable() override { ads::RestoreLargeBanner(); }
};

}  // namespace kerbside
