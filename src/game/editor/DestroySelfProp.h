#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Removes a prop that is in the way of a road, or of the props of an earlier piece. One that belongs to no piece gives
/// way to those of every piece.
class DestroySelfProp : public Component {
public:
    /// When off, only a road removes it.
    bool yieldsToProps = true;

private:
    void OnTriggerEnter(Collider& other) override;
    bool YieldsTo(const Collider& other) const;
};

}  // namespace kerbside
