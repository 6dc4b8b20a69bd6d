/*
 * Escapes text through libcurl, whose buffer must go back through curl_free; a failed escape gives
 * an empty text.
 */
#include "platform/http/PercentEncoding.h"

#include <curl/curl.h>

#include <memory>

namespace kerbside {

std::string PercentEncoded(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace kerbside
