#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "services/analytics/AdContextNames.h"

namespace kerbside {

class BusSelection;

/// Sells the buses, which are its object's children in bus order, and holds the item tables that they draw on.
/// There is one in the menu scene.
class Garage : public Component {
public:
    /// What "TryOnceBus" holds while no bus is lent for one ride.
    static constexpr int noLoan = -1;
    /// All but the first.
    static constexpr int busesForSale = 5;

    static inline Ref<Garage> instance;

    /// In coins, by bus.
    std::vector<int> prices;
    /// What else its row says of each bus, by bus.
    struct Terms {
        /// The paint that it shows until the player chooses another.
        int deliveredPaint = 0;
        /// The paint that the player owns with it, if any.
        std::optional<int> paintIncluded;
        /// What its reward video is counted under, if anything.
        std::optional<ButtonName> videoButton;
    };
    std::vector<Terms> terms;
    /// Curtain 0 is no curtain, so curtain i is entry i - 1.
    std::vector<TexturePtr> curtains;
    /// The pictures of the on-screen steering wheel.
    std::vector<TexturePtr> steerings;
    std::vector<AudioClipPtr> hornClips;
    Ref<BusSelection> busSelection;

    /// The preference that is 1 once a bus is owned.
    static std::string OwnedKey(int bus);
    /// Whether a bus is lent for one ride. True on a first launch too, until the menu has started.
    static bool HasLoan();
    int BusCount() const { return Owner().ChildCount(); }
    /// The selected bus; the first when what is stored is out of range.
    int StoredBus() const;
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
