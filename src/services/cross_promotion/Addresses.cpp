/*
 * Turns the service's texts into lower-case keys, referral links and video file names, without
 * keeping any state. ReferralLink passes its finished text through IsWebAddress, the same test
 * that downloads apply to a creative's file address.
 */
#include "services/cross_promotion/Addresses.h"

#include <algorithm>

#include "platform/AppSettings.h"

namespace kerbside::UTM {
namespace {

constexpr std::string_view referrerMark = "&referrer=utm_source";
/// In bytes; it leaves room for the rest of the name within what file systems allow.
constexpr std::size_t longestTitle = 200;

bool IsControl(unsigned char letter) {
    return std::iscntrl(letter);
}

bool ContinuesCharacter(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

bool IsWebAddress(std::string_view address) {
    const std::string lower = LowerCased(address);
    return (lower.starts_with("http://") || lower.starts_with("https://")) && std::ranges::none_of(lower, IsControl);
}

std::optional<std::string> ReferralLink(std::string_view link, std::string_view source) {
    const std::string lower = LowerCased(link);
    const std::string page =
        lower.starts_with("com.") ? AppSettings::Text("links.storePage") + lower : std::string(link);
    std::string referral = fmt::format("{}{}%3D{}", page.substr(0, page.find(referrerMark)), referrerMark, source);
    std::erase(referral, ' ');
    if (!IsWebAddress(referral)) return std::nullopt;
    return referral;
}

std::string VideoFileName(std::string_view title, int id) {
    // The cut must not split a UTF-8 character. If bytes 199 and 200 of a 201-byte title form one
    // character, the length steps back from 200 to 199.
    std::size_t length = std::min(title.size(), longestTitle);
    while (length > 0 && length < title.size() && ContinuesCharacter(title[length])) --length;
    std::string name(title.substr(0, length));
    const auto isUnsafe = [](char letter) { return letter == '/' || letter == '\\' || IsControl(letter); };
    std::ranges::replace_if(name, isUnsafe, '_');
    return fmt::format("{}_ID({})_.MP4", name, id);
}

}  // namespace kerbside::UTM
