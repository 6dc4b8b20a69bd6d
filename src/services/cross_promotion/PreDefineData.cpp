/*
 * Reads from a data asset which kinds of creative the game has room for, and tests creatives
 * against that. `Load` fills the picture list and the video list through one template, `Accepts`
 * searches the list that suits the kind, and `Describe` prints both.
 */
#include "services/cross_promotion/PreDefineData.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Table.h"

namespace kerbside::UTM {
namespace {

using Spaces = std::vector<PreDefineData::Space>;

// `Type` is the enumeration that the field is read as. Either one ends as a `CreativeKind`, so
// pictures and videos share one `Space` type.
template <class Type>
Spaces ReadSpaces(const Table& list, std::string_view typeField) {
    Spaces spaces;
    for (const Table& entry : list.Items()) {
        spaces.push_back({CreativeKind::Of(entry[typeField].Enum<Type>()), {}});
        for (const Table& screen : entry.ItemsOf("screenNames")) {
            spaces.back().screenNames.emplace_back(EnumName(screen.Enum<Screen_Name>()));
        }
    }
    return spaces;
}

std::string Listed(const Spaces& spaces) {
    std::string text;
    for (const auto& [kind, screenNames] : spaces) {
        text += fmt::format(" Type ( {} )\n", kind.name);
        for (const std::string& screen : screenNames) text += fmt::format("- {}\n", screen);
        text += "\n";
    }
    return text;
}

}  // namespace

PreDefineData PreDefineData::Load(std::string_view assetName) {
    const Table table = Table::Load(assetName);
    PreDefineData data;
    data.imageAllUserData = ReadSpaces<UTM_Type>(table["imageAllUserData"], "imageType");
    data.videoAllUserData = ReadSpaces<UTM_Video_Type>(table["videoAllUserData"], "videoType");
    const Table codes = table["projectCodes"];
    for (const std::string& identifier : codes.Fields()) data.projectCodes[identifier] = codes[identifier].Text();
    return data;
}

bool PreDefineData::Accepts(const CreativeKind& kind, const std::vector<std::string>& screens) const {
    return std::ranges::any_of(kind.isVideo ? videoAllUserData : imageAllUserData, [&](const Space& space) {
        // A full-screen kind needs only a space of its kind. A small one must also share a screen
        // with it: {"A", "B"} fits a space for {"B", "C"} through "B", while an empty list of
        // screens fits none.
        return space.kind == kind &&
               (kind.isFullScreen || std::ranges::find_first_of(screens, space.screenNames) != screens.end());
    });
}

std::string PreDefineData::Describe() const {
    return fmt::format("Available UTM Spaces :\n\n___IMAGES___\n\n{}___VIDEOS___\n\n{}", Listed(imageAllUserData),
                       Listed(videoAllUserData));
}

}  // namespace kerbside::UTM
