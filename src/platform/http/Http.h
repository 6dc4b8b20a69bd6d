#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Time.h"

namespace kerbside {

struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    Fields headers;
    /// With any fields the request is a form post.
    Fields form;
    /// When set the body goes to this file, which appears only once it is complete.
    std::filesystem::path saveTo;
    /// Lets the address be a file's. Never set it for an address that came from a server.
    bool allowLocalFile = false;
    Seconds timeout = 15s;
    std::size_t maxBytes = 8 << 20;
};

struct HttpResponse {
    /// 0 for a local file, and when no server answered.
    int status = 0;
    std::string body;
    /// Why the request failed. A status outside 200 to 299 is a failure too.
    std::string error;
    /// The answer did not end within the request's time-out.
    bool isTimedOut = false;

    bool IsOk() const { return error.empty(); }
};

/// Runs requests in the background and hands over their results at the start of a frame. The platform owns it.
/// Under the virtual clock a result arrives a fixed number of frames after its request, so that runs repeat: an answer
/// in the third frame, a time-out once the request's time-out has passed on that clock.
class Http : public Current<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A request that a routine can wait for.
    struct Call {
        bool isDone = false;
        HttpResponse response;
    };

    /// `patience` is the real time after which, under the virtual clock, a server that has not answered counts as hung;
    /// without it the request's own time-out decides.
    explicit Http(std::optional<Seconds> patience);
    /// Abandons the requests that are still running.
    ~Http();

    static void Send(HttpRequest request, Callback done);
    static std::shared_ptr<const Call> Send(HttpRequest request);
    static std::string FileUrl(const std::filesystem::path& path);

    /// The platform's call at the start of each frame.
    void DeliverResults();

private:
    struct Pending;
    std::optional<Seconds> patience;
    std::vector<std::unique_ptr<Pending>> pending;
};

}  // namespace kerbside
