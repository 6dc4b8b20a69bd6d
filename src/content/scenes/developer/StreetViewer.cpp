/*
 * Shows one street of the easy or hard table at a time, with a camera that flies freely over it.
 * The arrow buttons change a global index and load this same scene again, so the builder runs
 * afresh and picks the street at the new index. PLAY leaves for the splash scene instead.
 */
#include "content/scenes/developer/StreetViewer.h"

#include "content/kit/Skies.h"
#include "content/kit/Theme.h"
#include "content/levels/LevelBuilder.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/camera/CameraMove.h"
#include "game/level/LoadLevel.h"
#include "game/level/LoadScene.h"
#include "game/passengers/CharacterMove.h"

namespace kerbside {
namespace {

struct Street {
    std::string title;
    LevelRecord record;
};

/// Its place in `Streets()`. It lasts from one load of the scene to the next.
int shownStreet = 0;

const std::vector<Street>& Streets() {
    // The tables are read on the first call and kept from then on, so an index stays good across
    // scene loads. Numbering starts again for each table: EASY 1, EASY 2, then HARD 1.
    static const std::vector<Street> streets = [] {
        std::vector<Street> all;
        for (const auto& [mode, table] : {std::pair("EASY", "levels/easy.json"), {"HARD", "levels/hard.json"}}) {
            int number = 0;
            for (LevelRecord& record : LevelRecord::LoadAll(table)) {
                all.push_back({fmt::format("{} {}", mode, ++number), std::move(record)});
            }
        }
        return all;
    }();
    return streets;
}

void AddStreet(const LevelRecord& record) {
    const auto [night, snow] = record.conditions;
    // The first match wins: a snowy night gets the night sky, and a snowy sunset gets the sunset
    // one.
    skies::Apply(night ? skies::Night() : record.sunset ? skies::Sunset() : snow ? skies::Snowy() : skies::Day());
    Object& level = Object::Create("Level");
    BuildStreetLevel(level, record);
    // The people at the stops would call for a bus.
    for (const Ref<CharacterMove>& walker : level.GetAllInChildren<CharacterMove>()) walker->SetEnabled(false);

    Object& camera = Object::Create("FreeCamera");
    // The offset is relative to the start of the course: 20 above it and 24 behind, tilted 22
    // degrees downwards.
    camera.SetWorldPose(record.course.path.At(0) * Pose{{0, 20, -24}, Euler(22, 0, 0)});
    camera.Add<Camera>().cullingMask = ~MaskOf(layers::miniMap);
    camera.Add<CameraMove>();
}

void AddStepButton(Object& bar, std::string name, const Place& place, Icon icon, int step) {
    theme::AddRoundButton(bar, std::move(name), place, icon).clicked.Connect([&bar, step] {
        const int count = static_cast<int>(Streets().size());
        // Adding the count before taking the remainder keeps a backward step from going negative.
        // With 40 streets, stepping back from 0 gives (0 - 1 + 40) % 40 = 39, and stepping on from
        // 39 gives 0.
        shownStreet = (shownStreet + step + count) % count;
        // Reusing the loader keeps a second click from adding another one to the bar.
        bar.GetOrAdd<LoadLevel>().levelName = "StreetViewer";
    });
}

void AddControls(const std::string& title) {
    Object& canvas = ui::AddCanvas({}, "Viewer");
    Object& bar = theme::AddPill(canvas, "Street", Place::Top({0, 16}, {340, 72})).Owner();
    ui::AddLabel(bar, "Title", Place::Fill(), title, theme::heading);
    AddStepButton(bar, "PreviousStreet", Place::Left({8, 0}, {56, 58}), Icon::ArrowLeft, -1);
    AddStepButton(bar, "NextStreet", Place::Right({8, 0}, {56, 58}), Icon::ArrowRight, 1);
    ui::AddLabel(canvas, "Help", Place::BottomBand(24, 32), "Fly with the arrow keys or WASD. Drag to look around.",
                 theme::overlay.Sized(22));

    theme::AddPrimaryButton(canvas, "StartGame", Place::BottomRight({20, 16}, {200, 72}), "PLAY", Icon::Play)
        .clicked.Connect([&canvas] {
            // The splash scene brings a bridge of its own, which boots the game.
            if (const auto bridge = AdsManager::Instance()) bridge->Owner().Destroy();
            canvas.GetOrAdd<LoadScene>().sceneName = "Splash";
        });
}

}  // namespace

void BuildStreetViewer() {
    // Only the bridge's scene loader is wanted, not its boot.
    if (!AdsManager::Instance()) Object::Create("AdsManager").Add<AdsManager>().SetEnabled(false);
    const Street& street = Streets().at(shownStreet);
    AddStreet(street.record);
    AddControls(street.title);
}

}  // namespace kerbside
