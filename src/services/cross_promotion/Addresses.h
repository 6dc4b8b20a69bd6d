#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Makes addresses and file names that are safe to use out of the service's texts.
namespace kerbside::UTM {

std::string LowerCased(std::string_view text);

/// Whether it is an http or https address.
bool IsWebAddress(std::string_view address);

/// The page that a creative's link leads to, marked as coming from `source`. Nothing for a link that is neither a store
/// identifier nor a web address.
std::optional<std::string> ReferralLink(std::string_view link, std::string_view source);

/// A plain file name, whatever the title holds.
std::string VideoFileName(std::string_view title, int id);

}  // namespace kerbside::UTM
