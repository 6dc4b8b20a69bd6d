#pragma once

#include "engine/core/Component.h"
#include "engine/render/LiveList.h"

namespace kerbside {

/// Lights up the sky and the land every few seconds while it is enabled.
class Lightning : public Component, public LiveList<Lightning> {
public:
    /// How bright the flash is now, from 0 to 1.
    static float Brightness();

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace kerbside
