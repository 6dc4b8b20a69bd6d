#pragma once

#include <array>

#include "content/templates/bus/BusDesign.h"
#include "content/templates/bus/Finishes.h"

namespace kerbside {

enum class Lamp { Head, Brake, Reverse, Indicator };

/// The outside of one bus while it is being modelled: a builder for each of its renderers, and the fittings that the
/// designs have in common. Fittings are given for the right-hand side and appear on both.
class Coachwork {
public:
    /// One step out from the skin. Things that overlap lie a whole number of these apart.
    static constexpr float layer = 0.008f;

    const BusDesign& design;
    const Hull hull;

    MeshBuilder body, glass, curtains, decals, signs, plates;
    /// Strips of light that are always on.
    MeshBuilder neon;
    /// What each kind of `Lamp` adds when it is lit. Only the right-hand indicator is modelled.
    std::array<MeshBuilder, 4> glows;
    /// The door leaves that slide backwards, and those that slide forwards.
    std::array<MeshBuilder, 2> doorLeaves, doorGlass;

    /// Models the whole outside.
    explicit Coachwork(const BusDesign& design);

    /// A patch on both sides.
    void Pair(Hull::Area area, Surface surface, int layers = 1);
    /// A moulding along both sides that leaves the doors free.
    void Rail(Span length, Span height, Surface surface);
    /// A flat shape on the upright part of both sides; corners are (z, y), clockwise as seen from the right.
    void SideShape(const std::vector<Vec2>& corners, Surface surface);
    /// Dark, with bars across.
    void Grille(const Hull& on, Hull::Area area, int bars, Surface barSurface);
    /// Around the front and the rear, reaching `width` round the body.
    void FrontBumper(float width, Span height, Surface surface);
    void RearBumper(float width, Span height, Surface surface);

    void StripLamp(Lamp kind, Hull::Area area);
    void RoundLamp(Lamp kind, Vec3 center, Vec3 facing, float radius);
    void RoundLamp(Lamp kind, float girth, float y, float radius);
    /// Brake lamp, indicator and reversing lamp, from `top` down.
    void TailLamps(float offset, float top, float radius);

    /// A destination sign in a black frame.
    void Sign(Hull::Area area);
    void Plate(Vec3 center, Vec3 facing);
    /// Mirrors at `head` on arms from a place on the skin.
    void Mirrors(float girth, float y, Vec3 head, Surface shell);
    void RoofHatch(float z);
    /// An air-conditioning pod with fans.
    void RoofPod(Span length, float height, Surface surface);
    /// A bonnet with a wing over each front wheel. Returns its skin.
    Hull Bonnet(HullShape shape, Surface top, Surface wings);

private:
    void Lens(Lamp kind, Vec3 center, Vec3 facing, float size,
              const std::function<void(MeshBuilder&, Surface, float lift)>& draw);
};

/// Adds the panels, windows, doors, curtains and wheel arches.
void ModelShell(Coachwork& work);

}  // namespace kerbside
