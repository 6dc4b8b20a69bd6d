// The shared reader of JSON from outside: `JsonReader` filling records, and the `Table` places beneath it.

#include "Fuzzing.h"
#include "engine/core/Table.h"
#include "platform/JsonReader.h"

namespace kerbside {
namespace {

using fuzzing::Expect;
using fuzzing::Refusing;

// One field for each simple kind of value that is read, plus a list. The field names matter:
// `Walk` asks for "whole", "number" and "flag" by the same names.
struct Leaf {
    bool flag = false;
    int whole = 0;
    float number = 0;
    std::string text;
    std::vector<int> wholes;

    void ReadFrom(const JsonReader& json) {
        json.Read("flag", flag);
        json.Read("whole", whole);
        json.Read("number", number);
        json.Read("text", text);
        json.Read("wholes", wholes);
    }
};

// Covers the nested shapes: a record within a record, a list of records, a list of lists and a
// list of texts.
struct Record {
    Leaf leaf;
    std::vector<Leaf> leaves;
    std::vector<std::vector<float>> grid;
    std::vector<std::string> texts;

    void ReadFrom(const JsonReader& json) {
        json.Read("leaf", leaf);
        json.Read("leaves", leaves);
        json.Read("grid", grid);
        json.Read("texts", texts);
    }
};

// A number such as 1e39 is valid JSON but too large for a float, where it could turn into
// infinity. The reader must refuse it instead of storing that.
void ExpectFinite(const Leaf& leaf) {
    Expect(std::isfinite(leaf.number), "a number that is read is finite");
}

/// Asks a place for everything that it might hold, as the asset tables do.
void Walk(const Table& place, int depth) {
    // Each read has its own `Refusing`, because a place of one kind refuses most of the others,
    // and one refusal must not skip the reads after it.
    Refusing([&] { Expect(std::isfinite(place.Float()), "a number that is read is finite"); });
    Refusing([&] { Expect(std::isfinite(place.Float(-1, 1)), "a number that is read is finite"); });
    Refusing([&] { place.Int(); });
    Refusing([&] { place.Int(-5, 5); });
    Refusing([&] { place.Bool(); });
    Refusing([&] { place.Text(); });
    Refusing([&] { place.Colour(); });
    Refusing([&] { place.Vector2(); });
    Refusing([&] { place.Vector3(); });
    Refusing([&] { place.Ints(); });
    Refusing([&] { place.Texts(); });
    Refusing([&] { place.IntOr("whole", 1); });
    Refusing([&] { place.FloatOr("number", 1); });
    Refusing([&] { place.BoolOr("flag", true); });
    Refusing([&] { place.ItemsOf("leaves"); });
    Refusing([&] { place["missing"]; });
    // Outside `Refusing`, so this call may not refuse a place of any kind: an exception here ends
    // the run as a finding.
    place.Json();
    // Bounds the recursion. A start at 3 visits the root and three levels beneath it.
    if (depth == 0) return;
    // A place that is no object may refuse to list its fields, which leaves the items below still
    // to be tried.
    Refusing([&] {
        for (const std::string& field : place.Fields()) Walk(place[field], depth - 1);
    });
    Refusing([&] {
        for (const Table& item : place.Items()) Walk(item, depth - 1);
    });
}

}  // namespace
}  // namespace kerbside

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    const std::string_view text = fuzzing::TextOf(data, size);
    fuzzing::Refusing([&] {
        // A refused document throws here, so the checks below see only records that were read to
        // the end.
        const auto record = FromJson<Record>(text);
        ExpectFinite(record.leaf);
        for (const Leaf& leaf : record.leaves) ExpectFinite(leaf);
        for (const auto& row : record.grid) {
            for (const float number : row) Expect(std::isfinite(number), "a number that is read is finite");
        }
    });
    // Only documents within the reader's limits go to the table, as the reader sends them.
    if (JsonReader::IsWithinLimits(text)) fuzzing::Refusing([&] { Walk(Table::Parse(text, "fuzz"), 3); });
    return 0;
}
