#pragma once

#include "engine/render/StaticBatch.h"

namespace kerbside {

/// Has everything below its object drawn as a static batch.
class StaticBatcher : public Component {
private:
    void OnStart() override { CombineStatic(Owner()); }
};

}  // namespace kerbside
