// The cross-promotion service's reply, and what is made of each creative in it: its kind, whether the game has room
// for it, its referral link and its video's file name.

#include <algorithm>
#include <optional>

#include "Fuzzing.h"
#include "platform/AppSettings.h"
#include "platform/JsonReader.h"
#include "services/cross_promotion/Addresses.h"
#include "services/cross_promotion/PreDefineData.h"

namespace kerbside::UTM {
namespace {

using fuzzing::Expect;

/// The longest name that a title of any length gives.
constexpr std::size_t longestFileName = 200 + std::string_view("_ID(-2147483648)_.MP4").size();

void Use(const Variables& creative, const PreDefineData& spaces) {
    if (const CreativeKind* kind = CreativeKind::Find(creative.type)) spaces.Accepts(*kind, creative.screen);
    IsWebAddress(creative.file);
    if (const std::optional<std::string> link = ReferralLink(creative.link, "Kerbside_icon_MainMenu")) {
        Expect(IsWebAddress(*link), "a referral link is a web address");
    }
    const std::string name = VideoFileName(creative.title, creative.id);
    Expect(name.size() <= longestFileName, "a video's file name is short");
    Expect(name.find_first_of("/\\") == std::string::npos, "a video's file name names no folder");
    Expect(std::ranges::none_of(name, [](unsigned char letter) { return std::iscntrl(letter); }),
           "a video's file name is printable");
}

}  // namespace
}  // namespace kerbside::UTM

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    static const AppSettings settings("");
    static const UTM::PreDefineData spaces = UTM::PreDefineData::Load("cross-promotion.json");
    fuzzing::Refusing([&] {
        for (const UTM::Variables& creative : FromJson<UTM::UTM_Obj_Class>(fuzzing::TextOf(data, size)).UTM_Data) {
            UTM::Use(creative, spaces);
        }
    });
    return 0;
}
