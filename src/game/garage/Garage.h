#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace kerbside {

class AudioClip;
class BusSelection;

/// Sells the buses, which are its object's children in bus order, and holds the item tables that they draw on.
/// There is one in the menu scene.
class Garage : public Component {
public:
    static inline Ref<Garage> instance;

    /// In coins, by bus.
    std::vector<int> prices;
    /// Curtain 0 is no curtain, so curtain i is entry i - 1.
    std::vector<TexturePtr> curtains;
    /// The pictures of the on-screen steering wheel.
    std::vector<TexturePtr> steerings;
    std::vector<std::shared_ptr<AudioClip>> hornClips;
    Ref<BusSelection> busSelection;

    /// The bus at `MainMenu::busNum`.
    Object& ShownBus() const;
    /// Puts the stored bus on show in place of the one that is there.
    void ShowStoredBus();

    /// Goes on to the mode panel.
    void Select();
    void Buy();
    /// Makes the shown bus the player's.
    void BusUnlock();
    /// Grants the shown bus for a watched video.
    void BusReward();
    void WatchVideo();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
