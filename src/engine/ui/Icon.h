#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace kerbside {

/// The symbols of the icon font, by their code points.
enum class Icon : char32_t {
    Play = 0xf04b,
    Pause = 0xf04c,
    Next = 0xf051,
    Previous = 0xf048,
    FastForward = 0xf04e,
    Home = 0xf015,
    Restart = 0xf01e,
    Undo = 0xf0e2,
    Refresh = 0xf021,
    Shuffle = 0xf074,
    Close = 0xf00d,
    Check = 0xf00c,
    CheckCircle = 0xf058,
    Plus = 0xf067,
    Settings = 0xf013,
    Power = 0xf011,
    Info = 0xf129,
    Warning = 0xf071,
    Lock = 0xf023,
    Eraser = 0xf12d,

    ArrowLeft = 0xf060,
    ArrowRight = 0xf061,
    ChevronLeft = 0xf053,
    ChevronRight = 0xf054,
    ChevronUp = 0xf077,
    ChevronDown = 0xf078,
    CaretLeft = 0xf0d9,
    LeftRight = 0xf07e,

    Bus = 0xf207,
    Car = 0xf1b9,
    Road = 0xf018,
    Compass = 0xf14e,
    Flag = 0xf024,
    FinishFlag = 0xf11e,
    Speedometer = 0xf0e4,
    Wheel = 0xf1cd,
    Horn = 0xf0a1,
    Light = 0xf0eb,
    Wrench = 0xf0ad,
    Bolt = 0xf0e7,
    Fire = 0xf06d,
    Video = 0xf03d,
    PlayCircle = 0xf144,
    Television = 0xf26c,
    Gamepad = 0xf11b,
    User = 0xf007,
    Users = 0xf0c0,
    Paw = 0xf1b0,

    Music = 0xf001,
    VolumeOn = 0xf028,
    Headphones = 0xf025,
    Wifi = 0xf1eb,

    Star = 0xf005,
    Heart = 0xf004,
    HeartOutline = 0xf08a,
    Trophy = 0xf091,
    Gift = 0xf06b,
    Diamond = 0xf219,
    Coins = 0xf1c0,
    Cart = 0xf07a,
    Shield = 0xf132,
    Rocket = 0xf135,
    Magic = 0xf0d0,
    Spinner = 0xf200,
    Calendar = 0xf073,
    CalendarCheck = 0xf274,
    Clock = 0xf017,
    Hourglass = 0xf252,
    Graduation = 0xf19d,
    Puzzle = 0xf12e,

    Brush = 0xf1fc,
    Drop = 0xf043,
    Curtain = 0xf0db,
    Circle = 0xf111,
    Dot = 0xf192,
    Moon = 0xf186,
    Cloud = 0xf0c2,
    Snowflake = 0xf2dc,
    Tree = 0xf1bb,
    Leaf = 0xf06c,

    Share = 0xf1e0,
    Mail = 0xf0e0,
    Send = 0xf1d8,
    Comments = 0xf086,
    Frown = 0xf119,
    Hand = 0xf25a,
    Facebook = 0xf09a,
    Instagram = 0xf16d,
    YouTube = 0xf16a,
    Twitter = 0xf099,
    LinkedIn = 0xf0e1,
    WhatsApp = 0xf232,
};

/// The icon as a character, for use inside a text.
std::string IconText(Icon icon);
/// The icon in white on a clear square, for where a picture is needed. The same icon gives the same texture.
TexturePtr IconTexture(Icon icon);

}  // namespace kerbside
