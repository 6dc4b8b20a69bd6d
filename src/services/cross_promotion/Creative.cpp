/*
 * Reads the service's reply into plain structs and holds the fixed tables that say how each kind
 * is treated. Code reaches a table entry by enumeration number, a reply by its type text. Both
 * ways hand out entries of static lifetime, so the pointers and references stay valid.
 */
#include "services/cross_promotion/Creative.h"

#include <algorithm>
#include <span>

#include "platform/JsonReader.h"
#include "services/cross_promotion/Addresses.h"

namespace kerbside::UTM {
namespace {

// Both in the order of their enumerations.
constexpr std::array<CreativeKind, 4> pictureKinds{{
    {.name = "icon", .nameInLog = "Icon", .longestSide = 512},
    {.name = "smartBanner", .nameInLog = "Banner", .longestSide = 1024},
    {.name = "native", .nameInLog = "Native", .longestSide = 1024},
    {.name = "interstitial", .nameInLog = "Interstitial", .longestSide = 1920, .isFullScreen = true},
}};
// CreativeDownloads holds back full-screen videos only, so the first three need no nameInLog. The
// longest side stays 0 because it is read for pictures alone.
constexpr std::array<CreativeKind, 5> videoKinds{{
    {.name = "iconvideo", .isVideo = true},
    {.name = "bannervideo", .isVideo = true},
    {.name = "nativevideo", .isVideo = true},
    {.name = "interstitialvideo", .nameInLog = "InterstitialVideo", .isVideo = true, .isFullScreen = true},
    {.name = "rewardedvideo", .nameInLog = "RewardedVideo", .isVideo = true, .isFullScreen = true},
}};

// Only the table's name is lower-cased here, so the argument must already be: "smartbanner" finds
// an entry, "smartBanner" finds none.
const CreativeKind* FindAmong(std::span<const CreativeKind> kinds, std::string_view typeFromServer) {
    const auto found = std::ranges::find(kinds, typeFromServer, [](auto& kind) { return LowerCased(kind.name); });
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace

void Variables::ReadFrom(const JsonReader& json) {
    json.Read("id", id);
    json.Read("priority", priority);
    json.Read("title", title);
    json.Read("file", file);
    json.Read("link", link);
    json.Read("type", type);
    json.Read("screen", screen);
    json.Read("duration", duration);
}

void UTM_Obj_Class::ReadFrom(const JsonReader& json) {
    json.Read("UTM_Data", UTM_Data);
    json.Read("priority", priority);
}

// The enumerator's number is the index, so native, 2, gives the third entry. A number outside the
// table makes at() throw.
const CreativeKind& CreativeKind::Of(UTM_Type type) {
    return pictureKinds.at(static_cast<std::size_t>(type));
}

const CreativeKind& CreativeKind::Of(UTM_Video_Type type) {
    return videoKinds.at(static_cast<std::size_t>(type));
}

const CreativeKind* CreativeKind::Find(std::string_view typeFromServer) {
    const CreativeKind* picture = FindAmong(pictureKinds, typeFromServer);
    return picture ? picture : FindAmong(videoKinds, typeFromServer);
}

}  // namespace kerbside::UTM
