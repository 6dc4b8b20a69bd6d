#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// For an object that is shown only once.
class DestroyOnDisable : public Component {
private:
    void OnDisable() override { Owner().Destroy(); }
};

}  // namespace kerbside
