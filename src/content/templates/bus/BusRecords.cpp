/*
 * Reads the garage's tables of buses and items into records, and rejects a faulty entry where it
 * is read. Buses, items and the raw item table are each loaded on first use and kept in a static,
 * so later calls return the same data. Paints are the exception: their colours are read from the
 * kept table into a new vector at each call.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content/templates/bus/Bus.h"
#include "engine/core/Table.h"

namespace kerbside {
namespace {

constexpr int highestPrice = 1'000'000;

// Holds a list to the length the code expects, so that an index valid for the kind is also valid
// for its records.
std::vector<Table> Exactly(int count, const Table& list) {
    std::vector<Table> entries = list.Items();
    if (std::ssize(entries) != count) list.Reject(fmt::format("expected {} entries", count));
    return entries;
}

std::vector<Table> ItemEntries(AccessoryType type) {
    static const Table items = Table::Load("garage/items.json");
    return Exactly(KindOf(type).count, items[EnumName(type)]);
}

}  // namespace

std::vector<BusRecord> ReadBusRecords(const Table& list) {
    std::vector<BusRecord> buses;
    if (list.Items().empty()) list.Reject("expected at least one bus");
    // Paints are numbered from 0, so with 12 of them the highest number a bus may name is 11.
    const int lastPaint = KindOf(AccessoryType::Paint).count - 1;
    for (const Table& entry : list.Items()) {
        // The bus joins the list before its checks are done, and the checks below count on that.
        // The reference is good only until the next `emplace_back`, which may move the records.
        BusRecord& bus = buses.emplace_back(BusRecord{.name = entry["name"].Text(),
                                                      .price = entry["price"].Int(0, highestPrice),
                                                      .power = entry["power"].Float(0, 1),
                                                      .control = entry["control"].Float(0, 1),
                                                      .speed = entry["speed"].Float(0, 1),
                                                      .paint = entry["paint"].Int(0, lastPaint),
                                                      .design = entry["design"].Enum<BusShape>()});
        // Every player has the first bus from the start, so nothing comes with buying it.
        for (const char* field : {"comesWithPaint", "videoButton"}) {
            // A size of 1 means that the entry just added is the first.
            if (buses.size() == 1 && entry.Has(field)) entry[field].Reject("the first bus is never bought");
        }
        bus.curtains = entry.BoolOr("curtains", true);
        bus.specialLivery = entry.BoolOr("specialLivery", false);
        bus.slowSign = entry.BoolOr("slowSign", false);
        if (bus.specialLivery && bus.slowSign) entry["slowSign"].Reject("a special livery has a sign of its own");
        if (entry.Has("comesWithPaint")) bus.comesWithPaint = entry["comesWithPaint"].Int(0, lastPaint);
        if (entry.Has("videoButton")) {
            const Table button = entry["videoButton"];
            bus.videoButton = button.Enum<ButtonName>();
            // The list already holds this bus, so it always matches itself and the count is 1 when
            // the button is free. A count of 2 means an earlier bus has it. Buses without a button
            // hold an empty optional and do not match.
            const auto same = [&](const BusRecord& other) { return other.videoButton == bus.videoButton; };
            if (std::ranges::count_if(buses, same) > 1) button.Reject("another bus counts its video under it");
        }
    }
    return buses;
}

namespace {

std::map<AccessoryType, std::vector<ItemRecord>> LoadItems() {
    std::map<AccessoryType, std::vector<ItemRecord>> items;
    for (const AccessoryKind& kind : accessoryKinds) {
        for (const Table& entry : ItemEntries(kind.type)) {
            // The table marks the items unlocked by video, while the record says which are sold,
            // hence the negation. An entry without "video" is sold for coins.
            items[kind.type].push_back(
                {entry["name"].Text(), entry["cost"].Int(0, highestPrice), !entry.BoolOr("video", false)});
        }
    }
    return items;
}

}  // namespace

const std::vector<BusRecord>& BusRecords() {
    static const std::vector<BusRecord> buses = ReadBusRecords(Table::Load("garage/buses.json")["buses"]);
    return buses;
}

int BusCount() {
    return static_cast<int>(BusRecords().size());
}

const std::vector<ItemRecord>& ItemRecords(AccessoryType type) {
    static const auto items = LoadItems();
    // `at` throws for a type that has no entries, where `[]` could not be used on a constant map.
    return items.at(type);
}

std::vector<Paint> PaintTable() {
    std::vector<Paint> paints;
    for (const Table& entry : ItemEntries(AccessoryType::Paint)) {
        // Each paint must list exactly three colours, so the indices below are within range.
        const std::vector<Table> colors = Exactly(3, entry["colors"]);
        paints.push_back({colors[0].Colour(), colors[1].Colour(), colors[2].Colour()});
    }
    return paints;
}

}  // namespace kerbside
