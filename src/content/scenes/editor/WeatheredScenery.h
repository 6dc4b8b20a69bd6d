#pragma once

#include "content/kit/street/Scenery.h"
#include "engine/core/Component.h"

namespace kerbside {

/// Scenery of a built level, which has to suit a weather that is chosen while it is on show. It is drawn when its
/// object is first switched on, and again if the weather then brings snow or night.
class WeatheredScenery : public Component {
public:
    using Draw = std::function<void(Scenery&)>;

    explicit WeatheredScenery(Draw draw) : draw(std::move(draw)) {}

    /// A seed that differs from place to place.
    static std::uint64_t SeedAt(Vec3 position);

private:
    void OnCreate() override;
    void Redraw();

    Draw draw;
    Ref<Object> drawn;
};

}  // namespace kerbside
