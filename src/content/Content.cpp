#include "content/Content.h"

#include "content/scenes/CityScenes.h"
#include "content/scenes/DailyScene.h"
#include "content/scenes/OffRoadScenes.h"
#include "content/scenes/StreetScenes.h"
#include "content/scenes/developer/DeveloperScenes.h"
#include "content/scenes/editor/EditorScenes.h"
#include "content/scenes/menu/MenuScene.h"
#include "content/scenes/shell/ShellScenes.h"
#include "content/scenes/tutorial/TutorialScene.h"
#include "content/templates/SoundPlayer.h"
#include "content/templates/bus/Bus.h"
#include "content/templates/people/People.h"
#include "engine/core/Catalog.h"
#include "engine/core/Scenes.h"
#include "game/level/LevelData.h"
#include "game/level/UIManager.h"
#include "game/progression/Store.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

/// Where the developer panels begin in the build order.
std::size_t firstDeveloperScene = 0;

/// Hands a new scene's store the markers on the scene's own reward-video buttons, and a level's interface the same
/// after the marker of its pause button. What outlives the scenes keeps its markers.
void ListAdMarks() {
    const Ref<Store> store = FindComponent<Store>();
    if (!store) return;
    for (const Ref<Object>& root : RootObjects()) {
        if (root->OutlivesScene()) continue;
        root->Walk([&](Object& object) {
            if (object.HasTag(Store::adTag)) store->AdTags.emplace_back(object);
        });
    }
    if (const Ref<UIManager> play = FindComponent<UIManager>()) {
        play->AdTags.insert(play->AdTags.end(), store->AdTags.begin(), store->AdTags.end());
    }
}

// The game relies on this order: the menu is at index 2, and the play scenes follow it.
void RegisterScenes() {
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("QuitScene", BuildQuitScene);
    Scenes::Register("MainMenu", BuildMenuScene);
    RegisterStreetScenes();
    RegisterCityScenes();
    RegisterOffRoadScenes();
    Scenes::Register("DailyChallenges", BuildDailyScene);
    RegisterEditorScenes();
    Scenes::Register("Tutorial", BuildTutorialScene);
    firstDeveloperScene = Scenes::Names().size();
    RegisterDeveloperScenes();
}

void RegisterAssets() {
    Catalog::Register<LevelData>(LevelData::path, MakeLevelData);
    Catalog::Register<Template>(AudioManager::templatePath, [] { return BuildSoundPlayer; });
    Catalog::Register<AudioClips>(AudioClips::path, MakeAudioClips);
    Catalog::Register<Template>("Bus", [] { return [](Object& bus) { BuildBus(bus, 0); }; });
    Catalog::Register<Characters>(Characters::path, MakeCharacters);
}

}  // namespace

void RegisterContent() {
    RegisterScenes();
    Scenes::Get().loaded.Connect(ListAdMarks);
    RegisterAssets();
}

LevelData MakeLevelData() {
    LevelData data;
    ListStreetLevels(data);
    ListCityLevels(data);
    ListOffRoadLevels(data);
    data.dailyLevels = static_cast<int>(DailyCourses().size());
    return data;
}

std::vector<std::string> ScenesThatOpenFirst() {
    std::vector<std::string> names = Scenes::Names();
    names.erase(names.begin() + 1, names.begin() + static_cast<std::ptrdiff_t>(firstDeveloperScene));
    return names;
}

}  // namespace kerbside
