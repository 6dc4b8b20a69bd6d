#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "game/garage/AccessoryType.h"
#include "game/menu/Paint.h"
#include "services/analytics/AdContextNames.h"

// The buses and the items that can be fitted to them. Their names, shapes and numbers are in `assets/garage`.

namespace kerbside {

class Table;

inline constexpr float busWidth = 2.5f;
/// No bus is longer or taller, or reaches further than half this length from its origin.
inline constexpr float longestBus = 11;
inline constexpr float tallestBus = 4.3f;

/// What a row of `garage/buses.json` can name as its `design`; each has its file in `designs`.
enum class BusShape { cityBus, coach, schoolBus, futureBus, vintageBus, doubleDecker };

/// What the garage says about a bus.
struct BusRecord {
    std::string name;
    int price = 0;
    /// Ratings from 0 to 1.
    float power = 0, control = 0, speed = 0;
    /// The paint that it is delivered in.
    int paint = 0;
    BusShape design = BusShape::cityBus;
    /// The paint that the player owns once the bus is theirs.
    std::optional<int> comesWithPaint;
    /// The button that the reward video for the bus is counted under.
    std::optional<ButtonName> videoButton;
    bool curtains = true;
    /// A second livery, which the garage offers beside the first.
    bool specialLivery = false;
    /// The destination sign scrolls at half the usual speed, and whether or not it has lettering.
    bool slowSign = false;
};

/// What the shop says about an item.
struct ItemRecord {
    std::string name;
    int cost = 0;
    /// Sold for coins; otherwise a reward video unlocks it.
    bool isSellable = true;
};

/// Makes `bus` bus number `index`, tagged "Player", facing forward with its origin on the ground between the axles.
/// It stands still (its body kinematic, its controller off) until a level takes it. Call it inside a `Build`.
void BuildBus(Object& bus, int index);

/// The rows of `garage/buses.json`, in bus order.
const std::vector<BusRecord>& BusRecords();
/// Throws an error that names the field when a row is faulty.
std::vector<BusRecord> ReadBusRecords(const Table& list);
int BusCount();
/// The bus in its own paint, on a clear ground; 512 x 320.
TexturePtr BusPortrait(int index);
/// Where a camera gets a good look at the bus's decal, in the bus's own space.
Pose DecalViewpoint(int index);

const std::vector<ItemRecord>& ItemRecords(AccessoryType type);
/// The item's picture for the shop: square, on a clear ground.
TexturePtr ItemPicture(AccessoryType type, int index);

// The tables that the menu and the garage hold.
std::vector<Paint> PaintTable();
/// Large enough for the driving controls.
std::vector<TexturePtr> SteeringPictures();
/// For curtains 1 to 9; curtain 0 has no picture.
std::vector<TexturePtr> CurtainTextures();

}  // namespace kerbside
