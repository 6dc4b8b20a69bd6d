#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Brings on a stormy sky, and a fog that slowly closes in.
class SlowFog : public Component {
private:
    void OnStart() override;
    void OnDisable() override { StopRoutines(); }

    Routine CloseIn();
};

}  // namespace kerbside
