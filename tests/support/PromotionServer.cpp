/*
 * Makes the loopback server answer as a promotion service, with files, a list of offers and the
 * settings that lead to them. Files come before the list, since an offer carries the address that
 * ServeFile returned.
 */
#include "support/PromotionServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kerbside {

std::string PromotionServer::ServeFile(std::string bytes) {
    // Counting up gives /files/1, /files/2 and so on, so no file replaces an earlier one.
    return Serve(fmt::format("/files/{}", ++files), {std::move(bytes)});
}

void PromotionServer::ServeList(const std::vector<Offer>& offers) {
    auto list = nlohmann::json::array();
    for (const Offer& offer : offers) {
        // The size is taken before the offer is added, so the first gets id 1.
        list.push_back({{"id", list.size() + 1},
                        {"type", offer.type},
                        {"title", offer.title},
                        {"file", offer.file},
                        {"screen", offer.screen},
                        {"link", offer.link},
                        {"duration", offer.duration}});
    }
    Serve(listPath, {nlohmann::json{{"UTM_Data", list}}.dump()});
}

std::string PromotionServer::Settings() const {
    return fmt::format(R"({{"crossPromotion": {{"address": "{}", "tokens": {{"Brimsel": "{}", "IOS": "1|other"}}}}}})",
                       Url(), token);
}

}  // namespace kerbside
