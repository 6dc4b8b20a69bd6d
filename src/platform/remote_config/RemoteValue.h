#pragma once

#include <cstdint>
#include <string>

namespace kerbside {

/// A configuration value, which is held as text, and where it came from.
struct RemoteValue {
    /// `Static` is the empty value of a key that nobody knows.
    enum class Source { Static, Default, Remote };

    std::string text;
    Source source = Source::Static;

    // These throw when the text spells no such value. The static value reads as 0 or false.
    std::int64_t AsLong() const;
    double AsDouble() const;
    /// "True" or "1", "False" or "0", in any letter case.
    bool AsBoolean() const;
};

}  // namespace kerbside
