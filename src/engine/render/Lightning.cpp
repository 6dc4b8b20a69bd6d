#include "engine/render/Lightning.h"

#include "engine/core/Random.h"

namespace kerbside {
namespace {

/// Seconds. One flash comes at some moment of each period.
constexpr float period = 7;
constexpr float flashLength = 0.5f;

}  // namespace

float Lightning::Brightness() {
    if (AllLive().empty()) return 0;
    const float round = std::floor(Time::Now() / period);
    const float start = round * period + Random(static_cast<std::uint64_t>(round)).Float(0, period - flashLength);
    const float progress = (Time::Now() - start) / flashLength;
    if (progress < 0 || progress > 1) return 0;
    // A stroke and its fainter return.
    return (1 - progress) * std::abs(std::cos(progress * 1.5f * pi));
}

}  // namespace kerbside
