/*
 * Builds the offroad scenes from one table of lands and lists their levels for the menus' data. A
 * scene sets up the play rig, ambience, repair panel and manager, then defers a fill for each
 * trail on its land. The fill sets sky and fog before building the trail, and hands the trail the
 * scene's one manager. Building and listing both go by the record's land, so they agree on where a
 * trail belongs.
 */
#include "content/scenes/OffRoadScenes.h"

#include "content/kit/Skies.h"
#include "content/kit/Sounds.h"
#include "content/kit/street/DeferredContent.h"
#include "content/offroad/TrailBuilder.h"
#include "content/offroad/TrailRecord.h"
#include "content/templates/Weather.h"
#include "content/templates/play/PlayRig.h"
#include "content/templates/play/RepairPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Catalog.h"
#include "engine/core/Scenes.h"
#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/offroad/OffRoadClassicManager.h"
#include "game/passengers/Characters.h"
#include "game/scenery/StaticBatcher.h"
#include "game/shell/DevicePerformanceManager.h"

namespace kerbside {

namespace {

// The list is a pointer to a member, so one loop can fill a different vector of the level data for
// each land.
struct OffRoadScene {
    const char* name;
    Land land;
    std::vector<int> LevelData::*list;
};

// The order must follow the values of Land, since listing uses the land as an index here. A land
// beyond the end makes at() throw.
constexpr std::array offRoadScenes{
    OffRoadScene{"OffRoadGreenery", Land::forest, &LevelData::offroadForest},
    OffRoadScene{"OffRoadSnow", Land::snow, &LevelData::offroadSnow},
    OffRoadScene{"OffRoadDesert", Land::desert, &LevelData::offroadDesert},
};

// Wraps a weather template so that its object also carries a looping sound, which starts when the
// object is enabled. The lambda keeps a view of the effect's name, not a copy, so the name must
// outlive the template; the string literals passed below do.
Template WithSound(Template weather, std::string_view effect) {
    return [=](Object& object) {
        weather(object);
        auto& source = object.Add<AudioSource>();
        source.clip = sounds::Effect(effect);
        source.loop = source.playOnEnable = true;
        source.volume = 0.5f;
    };
}

// Gives the manager its storm templates, night sky and characters, and empty parents for birds,
// grass and trees. It is ready before the first level is deferred, since the fills refer to it.
OffRoadClassicManager& AddManager(Object& parent) {
    Object& object = parent.AddChild("OffRoadClassicManager");
    auto& manager = object.Add<OffRoadClassicManager>();
    manager.stormTemplate = WithSound(weather::ThunderStorm, "rain");
    manager.snowStormTemplate = WithSound(weather::SnowStorm, "wind");
    manager.sandStormTemplate = WithSound(weather::SandStorm, "wind");
    manager.nightSkybox = skies::Night();
    manager.characters = Catalog::Load<Characters>(Characters::path);
    manager.Birds = object.AddChild("Birds");
    manager.Grass = object.AddChild("Grass");
    manager.Tree = object.AddChild("Tree");
    manager.Tree->Add<StaticBatcher>();
    return manager;
}

void FillLevel(Object& level, const TrailRecord& record, OffRoadClassicManager& manager) {
    // The fog has to be whole before the camera's far plane, which is nearest on a low-end device.
    const float sight = record.sight.value_or(DevicePerformanceManager::IsLowEnd() ? 245 : 345);
    // Fog starts at a quarter of the sight: 345 gives 86.25 to 345, and 245 on a low-end device
    // gives 61.25 to 245. A sight in the record overrides both.
    skies::Apply(record.sunset ? skies::Sunset() : Biome::Of(record.land).sky, sight / 4, sight);
    BuildTrail(level, record, manager);
}

void BuildScene(const OffRoadScene& scene) {
    const PlayRig rig = BuildPlayRig();
    rig.game->ambienceSound = sounds::Effect(Biome::Of(scene.land).ambience);
    AddDamageAndRepair(rig);
    OffRoadClassicManager& manager = AddManager(*rig.root);
    for (const TrailRecord& record : TrailRecord::All()) {
        if (record.land != scene.land) continue;
        // Both captures are references, so the records and the manager must still exist when the
        // level is filled.
        DeferredContent::AddTo(*rig.levels, fmt::format("Level {}", record.number),
                               [&record, &manager](Object& level) { FillLevel(level, record, manager); });
    }
    // Has to follow the loop, because the size is taken from the levels added there.
    manager.Cinematics.resize(rig.levels->ChildCount());
}

}  // namespace

void RegisterOffRoadScenes() {
    for (const OffRoadScene& scene : offRoadScenes) Scenes::Register(scene.name, [&scene] { BuildScene(scene); });
}

void ListOffRoadLevels(LevelData& data) {
    for (const TrailRecord& record : TrailRecord::All()) {
        (data.*offRoadScenes.at(static_cast<int>(record.land)).list).push_back(record.number);
        // Keyed by the number alone, across the lands: a number used on two lands would keep the
        // later record's details.
        data.offroad[record.number] = {.picksUp = record.PicksUp(),
                                       .night = record.night,
                                       .weather = record.weather,
                                       .clears = record.clears,
                                       .wonByBoarding = record.finish == TrailRecord::Ending::pickUp,
                                       .skipAnimation = record.skipAnimation,
                                       .raisedCamera = record.raisedCamera};
    }
}

}  // namespace kerbside
