#pragma once

namespace kerbside {

/// What a reward video grants once it has been watched.
enum class RewardCode {
    FreeCoins,
    SkipLevel,
    DoubleCoins,
    CustomizationItem,
    EditorItem,
    Revive,
    AllFlags,
    DailyChallengeEntry,
    AllEnds,
    AllProps,
    AllWeather,
    OneMode,
    FreeBus,
    DailyChallengeLevel,
    Spinner,
    TenLevels,
    EveryMode,
    RadioSong,
    Decal,
    BannerBackground,
    BusRepair,
};

}  // namespace kerbside
