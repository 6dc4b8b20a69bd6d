#pragma once

// Plain scenery for tests of things that move.

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace kerbside {

inline Object& AddBlock(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
    Object& block = Object::Create(std::move(name));
    block.SetPosition(position);
    block.Add<BoxCollider>(size);
    return block;
}

/// Its top is at height 0.
inline Object& AddGround() {
    return AddBlock("ground", {0, -0.5f, 0}, {4000, 1, 4000});
}

/// A square of two-metre cells that is level up to the origin and from there rises by `grade` along Z.
inline MeshPtr Ramp(float grade, int size) {
    const std::uint32_t cells = size / 2;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vec2 at = Vec2(column, row) * 2.0f - Vec2(cells);
            const std::uint32_t near = row * (cells + 1) + column;
            const std::uint32_t far = near + cells + 1;
            vertices.push_back({.position = {at.x, std::max(at.y, 0.0f) * grade, at.y}});
            if (row < cells && column < cells)
                indices.insert(indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace kerbside
