#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace kerbside {

/// A real HTTP server on a free loopback port. A path that it has not been told about is answered with 404.
class LoopbackServer {
public:
    enum class Ending { Whole, CutOff, Never };
    struct Answer {
        std::string body;
        int status = 200;
        /// Where a redirection leads.
        std::string location;
        /// Accepts the request and says nothing until the server is destroyed.
        bool hangs = false;
        /// The real time that the server takes before it answers.
        Seconds delay{};
        /// Drops the connection before the body has ended, or repeats the body for ever.
        Ending ending = Ending::Whole;
    };
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> form;
    };

    /// With `SelfSigned` it speaks HTTPS, under a certificate that names it rightly but that nobody vouches for.
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    /// Returns the path's address.
    std::string Serve(const std::string& path, Answer answer);
    std::string Url(const std::string& path = {}) const;
    /// What has been asked so far, oldest first.
    std::vector<Request> Requests() const;

    /// An address on which nothing listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1/"; }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace kerbside
