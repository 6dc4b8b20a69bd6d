#pragma once

#include <string>

namespace kerbside {

/// The text as one value of an address or a form: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncoded(const std::string& text);

}  // namespace kerbside
