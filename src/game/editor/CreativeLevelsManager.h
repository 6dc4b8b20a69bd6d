#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace kerbside {

/// Switched on when a built level is driven. It brings on the chosen weather, and has the ways on from such a level,
/// which cannot be loaded a second time.
class CreativeLevelsManager : public Component {
public:
    static inline Ref<CreativeLevelsManager> instance;

    Ref<Object> Thunder;
    SkyPtr NightSky;
    Fog thickFog;
    Ref<Object> CityWallsDay, CityWallsNight;

    /// After a fail: back to the start of the same road.
    void Retry();
    /// After a win: a new road.
    void PlayAgain();
    /// Confirms starting over.
    void Yes();
    /// Leaves for the menu, also from the editor.
    void menuStart();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
