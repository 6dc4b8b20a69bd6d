#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Readies the fail panel each time that it is shown.
class LevelFailPanel : public Component {
public:
    Ref<Object> BG;
    Ref<Object> SkipBtn;

private:
    void OnEnable() override;
};

}  // namespace kerbside
