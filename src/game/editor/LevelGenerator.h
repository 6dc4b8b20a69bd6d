#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/editor/RoadGrid.h"
#include "game/level/PlayOrder.h"

namespace kerbside {

class PropGenerator;

/// Builds a level out of road pieces laid end to end: at the player's taps in the editor, or by itself, through the
/// same buttons, for a random map. It lives with its scene, so every visit begins a new road.
class LevelGenerator : public Component {
public:
    /// The order of `RoadPatches`: the curves entered along a row by button, then those entered along a column.
    enum class RoadType { Straight, RD, UL, DR, LU, RU, DL, UR, LD };
    static constexpr int roadTypeCount = static_cast<int>(RoadType::LD) + 1;

    static inline Ref<LevelGenerator> instance;
    /// A random map was chosen in the menu, and its intro has yet to play.
    static inline bool newStart = false;

    Ref<Object> StartingPosition;
    /// The parent of the pieces, in the order in which they are driven.
    Ref<Object> GeneratedLevel;
    Ref<Object> CreateBtn, ResetBtn;
    /// The intro of a random map.
    Ref<Object> StartingAnim;
    Ref<PropGenerator> propGenerator;
    /// In pairs. An end piece, like a straight, runs forwards from its origin; a curve's template turns itself.
    std::vector<Template> Startings, Endings;
    std::array<Template, roadTypeCount> RoadPatches;
    int MinLevelLimit = 4, MaxLevelLimit = 35;

    // The choices made so far
    int StartandEnd = 0;
    int PropIndex = 0;
    /// See `CreativeWeather::Of`.
    int weather = 0;
    Event<> weatherChosen;

    RoadGrid grid;
    /// The pieces so far, counting the start once it is confirmed.
    int LevelLimit = 0;
    /// The latest piece.
    Ref<Object> currentObject;

    /// Takes the place of an earlier start piece.
    void GenerateStart(int index);
    /// Lays the piece of a road button.
    void GenerateRoadPatch(int index);
    void Weather(int index);
    /// Ends the road, and after a moment dresses the level and starts the drive.
    void Done();
    void AutoGenerate();

private:
    int Order() const override { return playOrder::generator; }
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { CancelScheduled(*this, &LevelGenerator::GenerateProps); }

    /// Without a rotation the piece keeps its template's.
    Object& Place(const Template& pattern, Vec3 position, std::optional<Quat> rotation);
    void LayRoadPatch(int button);
    Quat Heading() const;
    void GenerateProps();

    /// Where the next piece goes.
    Ref<Object> SpawnLocation;
    int roadIdentifier = 0;
};

}  // namespace kerbside
