#pragma once

#include "content/kit/street/Path.h"
#include "engine/core/Component.h"

namespace kerbside {

class LevelGenerator;

/// On a piece of a built road: the line that a bus follows over it, in the piece's space.
class Lane : public Component {
public:
    explicit Lane(Path line) : line(std::move(line)) {}

    const Path line;
    /// The end piece has none but those of its bay.
    Ref<Object> arrows;
};

/// The templates that a built road is laid from. The grid's columns run along Z and its rows along X.
namespace roadPieces {

/// The length of a straight, and the radius of a curve.
inline constexpr float cell = 24;

/// The place on the ground of a column and a row.
inline Vec3 GridPoint(float column, float row) {
    return {row * cell, 0, column * cell};
}

/// Gives the generator its pieces, and the place for the first.
void Supply(LevelGenerator& generator);

}  // namespace roadPieces
}  // namespace kerbside
