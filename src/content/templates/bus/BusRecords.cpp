#include <fmt/format.h>

#include <map>

#include "content/templates/bus/Bus.h"
#include "engine/core/Table.h"

namespace kerbside {
namespace {

constexpr int highestPrice = 1'000'000;

std::vector<Table> Exactly(int count, const Table& list) {
    std::vector<Table> entries = list.Items();
    if (std::ssize(entries) != count) list.Reject(fmt::format("expected {} entries", count));
    return entries;
}

std::vector<Table> ItemEntries(AccessoryType type) {
    static const Table items = Table::Load("garage/items.json");
    return Exactly(KindOf(type).count, items[EnumName(type)]);
}

std::vector<BusRecord> LoadBuses() {
    std::vector<BusRecord> buses;
    const Table list = Table::Load("garage/buses.json")["buses"];
    if (list.Items().empty()) list.Reject("expected at least one bus");
    for (const Table& entry : list.Items()) {
        buses.push_back({.name = entry["name"].Text(),
                         .price = entry["price"].Int(0, highestPrice),
                         .power = entry["power"].Float(0, 1),
                         .control = entry["control"].Float(0, 1),
                         .speed = entry["speed"].Float(0, 1),
                         .paint = entry["paint"].Int(0, KindOf(AccessoryType::Paint).count - 1),
                         .design = entry["design"].Enum<BusShape>()});
    }
    return buses;
}

std::map<AccessoryType, std::vector<ItemRecord>> LoadItems() {
    std::map<AccessoryType, std::vector<ItemRecord>> items;
    for (const AccessoryKind& kind : accessoryKinds) {
        for (const Table& entry : ItemEntries(kind.type)) {
            items[kind.type].push_back(
                {entry["name"].Text(), entry["cost"].Int(0, highestPrice), !entry.BoolOr("video", false)});
        }
    }
    return items;
}

}  // namespace

const std::vector<BusRecord>& BusRecords() {
    static const std::vector<BusRecord> buses = LoadBuses();
    return buses;
}

int BusCount() {
    return static_cast<int>(BusRecords().size());
}

const std::vector<ItemRecord>& ItemRecords(AccessoryType type) {
    static const auto items = LoadItems();
    return items.at(type);
}

std::vector<Paint> PaintTable() {
    std::vector<Paint> paints;
    for (const Table& entry : ItemEntries(AccessoryType::Paint)) {
        const std::vector<Table> colors = Exactly(3, entry["colors"]);
        paints.push_back({colors[0].Colour(), colors[1].Colour(), colors[2].Colour()});
    }
    return paints;
}

}  // namespace kerbside
