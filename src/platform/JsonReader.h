#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Table.h"

namespace kerbside {

/// Fills a record from a JSON object that came from outside, field by field. A field that is missing or null keeps the
/// record's value; one of the wrong type throws. A record names its fields in a member:
///
///     void ReadFrom(const JsonReader& json) { json.Read("levels", levels); }
///
/// A field is a bool, int, float, string, another record, or a vector of these.
class JsonReader {
public:
    /// Throws when the text is malformed, is not an object, or is unreasonably long or deeply nested. The error begins
    /// with the document's name.
    static JsonReader Parse(std::string_view text, std::string name = "document");
    /// False for a text that is too long or too deeply nested to be worth parsing.
    static bool IsWithinLimits(std::string_view text);

    template <class T>
    void Read(std::string_view field, T& value) const {
        if (Gives(field)) Fill(object[field], value);
    }

private:
    explicit JsonReader(Table object);
    bool Gives(std::string_view field) const;

    static void Fill(const Table& source, bool& value) { value = source.Bool(); }
    static void Fill(const Table& source, int& value) { value = source.Int(); }
    static void Fill(const Table& source, float& value) { value = source.Float(); }
    static void Fill(const Table& source, std::string& value) { value = source.Text(); }
    template <class T>
    static void Fill(const Table& source, std::vector<T>& values) {
        values.clear();
        for (const Table& item : source.Items()) {
            T value{};
            Fill(item, value);
            values.push_back(std::move(value));
        }
    }
    template <class Record>
    static void Fill(const Table& source, Record& record) {
        record.ReadFrom(JsonReader(source));
    }

    Table object;
};

/// Throws as `JsonReader` does.
template <class Record>
Record FromJson(std::string_view text, std::string name = "document") {
    Record record{};
    record.ReadFrom(JsonReader::Parse(text, std::move(name)));
    return record;
}

}  // namespace kerbside
