/*
 * Makes the game's shared materials, each from a few traits on its first request, and keeps it in
 * a function-local static. Later calls return the same pointer, so a change made through it would
 * show wherever that material is used; `Copy` makes a separate one to change.
 */
#include "content/kit/Materials.h"

namespace kerbside::materials {
namespace {

using Blend = Material::Blend;

// The defaults are those of `Lit`, so the other materials name only what differs from it.
struct Traits {
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool doubleSided = false;
    bool decal = false;
};

MaterialPtr Make(Traits traits) {
    auto material = std::make_shared<Material>();
    material->blend = traits.blend;
    material->lit = traits.lit;
    material->doubleSided = traits.doubleSided;
    material->decal = traits.decal;
    return material;
}

}  // namespace

const MaterialPtr& Lit() {
    static const MaterialPtr material = Make({});
    return material;
}

const MaterialPtr& TwoSided() {
    static const MaterialPtr material = Make({.doubleSided = true});
    return material;
}

const MaterialPtr& Unlit() {
    static const MaterialPtr material = Make({.lit = false});
    return material;
}

const MaterialPtr& Glass() {
    static const MaterialPtr material = Make({.blend = Blend::Transparent});
    return material;
}

const MaterialPtr& Ghost() {
    static const MaterialPtr material =
        Make({.blend = Blend::Transparent, .lit = false, .doubleSided = true, .decal = true});
    return material;
}

const MaterialPtr& Glow() {
    static const MaterialPtr material =
        Make({.blend = Blend::Additive, .lit = false, .doubleSided = true, .decal = true});
    return material;
}

const MaterialPtr& Decal() {
    static const MaterialPtr material = Make({.decal = true});
    return material;
}

MaterialPtr Copy(const MaterialPtr& original, TexturePtr texture) {
    auto copy = std::make_shared<Material>(*original);
    // Without a texture the copy keeps the original's own, which the two then share.
    if (texture) copy->texture = std::move(texture);
    return copy;
}

}  // namespace kerbside::materials
