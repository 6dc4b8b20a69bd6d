#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace kerbside {
class JsonReader;
}

namespace kerbside::UTM {

enum class UTM_Type { icon, smartBanner, native, interstitial };
enum class UTM_Video_Type { iconvideo, bannervideo, nativevideo, interstitialvideo, rewardedvideo };
/// Each stands for the picture kind and the video kind of the same number.
enum class UTM_Generic_Type { icon, banner, native };

enum class Screen_Name {
    MainMenu,
    ModeSelection,
    SubModeSelection,
    LevelSelection,
    CompletePanel,
    FailPanel,
    QuitPanel,
    PausePanel,
    SettingPanel,
    Store,
    PlayerProfile,
    LoadingScreen,
    Garage,
    DailyTask,
};

/// One creative as the service describes it. None of it can be trusted.
struct Variables {
    int id = 0;
    int priority = 0;
    std::string title;
    /// The address of the picture or video.
    std::string file;
    /// The promoted app's store identifier, or an address.
    std::string link;
    std::string type;
    /// The names of the screens where it may show.
    std::vector<std::string> screen;
    /// The seconds for which a picture stays.
    int duration = 0;

    void ReadFrom(const JsonReader& json);
};

/// The service's reply.
struct UTM_Obj_Class {
    std::vector<Variables> UTM_Data;
    int priority = 0;

    void ReadFrom(const JsonReader& json);
};

/// A creative with its picture, or with the place of its video.
struct Creative : Variables {
    TexturePtr sprite;
    std::filesystem::path videoPath;
};
using CreativePtr = std::shared_ptr<const Creative>;
using Creatives = std::vector<CreativePtr>;

/// What sets the creatives of one picture or video kind apart from the others.
struct CreativeKind {
    /// As in events and referral links. The service writes it in lower case.
    std::string_view name;
    /// For pictures, and for videos fetched on demand.
    std::string_view nameInLog;
    /// In pixels. Handing a larger picture to the graphics card would hold up the frame that first draws it.
    int longestSide = 0;
    bool isVideo = false;
    /// It belongs to no screen in particular.
    bool isFullScreen = false;

    static const CreativeKind& Of(UTM_Type type);
    static const CreativeKind& Of(UTM_Video_Type type);
    /// Null for a text that names no kind.
    static const CreativeKind* Find(std::string_view typeFromServer);

    bool operator==(const CreativeKind&) const = default;
};

/// The creatives of one kind.
struct Shelf {
    Creatives downloaded;
    /// Videos beyond the limit, each of which waits for a downloaded one to be used up.
    Creatives forOnDemandDownload;
    /// Videos that have been pressed once, and so go at the next press.
    Creatives forDeletion;
    /// The rotation of the kinds whose placements take turns.
    std::size_t sharedPosition = 0;
};

}  // namespace kerbside::UTM
