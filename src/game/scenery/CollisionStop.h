#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// For an animated obstacle: a collision stops its animation and gives what struck it a push.
class CollisionStop : public Component {
public:
    /// How many steps up the tree the animator is.
    enum class parents { none, one, two };

    parents p = parents::none;
    /// Newtons, from the point of contact towards this object.
    float force = 100000;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kerbside
