#pragma once

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

struct PlacedMesh {
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 placement{1};
};

/// How a portrait is taken. The camera stands as close as lets the whole subject fit.
struct PortraitView {
    int width = 256;
    int height = 256;
    /// The camera's own angles: yaw 180 faces the subject's front, 270 its right side; positive pitch looks down.
    float yaw = 215;
    float pitch = 15;
    float fieldOfView = 25;
    /// Above 1 the subject overflows the picture.
    float zoom = 0.95f;
};

/// A smooth-edged picture of some meshes in daylight, on a clear background, for the interface.
/// It is taken when first drawn, so one that is never shown costs nothing.
TexturePtr Portrait(std::vector<PlacedMesh> subject, const PortraitView& view = {});
/// The template is built switched off and destroyed at once, so none of its callbacks runs.
TexturePtr Portrait(Template subject, const PortraitView& view = {});

}  // namespace kerbside
