#pragma once

// What every fuzz target shares. A reader of outside input may refuse it only with a `std::runtime_error`: any other
// exception, a crash, a leak, undefined behaviour or a hang is a finding.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace kerbside::fuzzing {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs a read; a refusal is an answer like any other.
template <class Read>
void Refusing(Read&& read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

/// Stops the run when a reader breaks a promise that no sanitizer sees.
inline void Expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace kerbside::fuzzing
