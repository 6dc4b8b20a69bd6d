#pragma once

#include "support/LoopbackServer.h"

namespace kerbside {

/// The publisher's cross-promotion service on the loopback interface.
class PromotionServer : public LoopbackServer {
public:
    static constexpr const char* token = "7|a0123456789b0123456789c0123456789d012345";
    static constexpr const char* listPath = "/api/getAds";

    /// Its id is its place in the list, counted from 1.
    struct Offer {
        std::string type;
        std::string title;
        /// The file's address.
        std::string file;
        std::vector<std::string> screen{"MainMenu"};
        std::string link = "com.Brimsel.Puzzle";
        int duration = 2;
    };

    /// Returns the file's address.
    std::string ServeFile(std::string bytes);
    void ServeList(const std::vector<Offer>& offers);
    /// The settings document that leads the game here.
    std::string Settings() const;

private:
    int files = 0;
};

}  // namespace kerbside
