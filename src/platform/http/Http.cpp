/*
 * Runs each request on a thread of its own and hands the results to callbacks on the thread that
 * calls DeliverResults. Send queues a Pending, which starts its transfer at once, and
 * DeliverResults asks each one every frame whether it is due. In real time that means the transfer
 * has finished. Under the virtual clock it is a matter of counted frames, and the frame waits for
 * the transfer if need be.
 */
#include "platform/http/Http.h"

#include <future>
#include <thread>

#include "engine/core/Clock.h"
#include "platform/Device.h"
#include "platform/http/HttpTransfer.h"

namespace kerbside {
namespace {

/// Under the virtual clock, the frames that every answer takes.
constexpr int virtualLatency = 3;

}  // namespace

struct Http::Pending {
    Pending(HttpRequest request, Callback done, std::optional<Seconds> patience)
        : done(std::move(done)), timeoutFrames(std::lround(request.timeout.count() * Clock::framesPerSecond)) {
        // Patience is measured in real time from the moment of sending, even under the virtual
        // clock.
        if (patience)
            giveUpAt = std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::milliseconds>(*patience);
        std::promise<HttpResponse> promise;
        result = promise.get_future().share();
        // Without a network the request fails at once with no thread started, but its callback
        // still waits for DeliverResults. Local files need no network.
        if (!Device::IsOnline() && !request.url.starts_with("file:")) {
            promise.set_value({.error = "No network is reachable"});
            return;
        }
        worker = std::jthread(
            [request = std::move(request), promise = std::move(promise)](const std::stop_token& stop) mutable {
                promise.set_value(RunHttpTransfer(request, stop));
            });
    }

    /// Called once a frame.
    bool HasArrived() {
        if (!Time::IsVirtual()) return result.wait_for(0s) == std::future_status::ready;
        // At the third frame this blocks until the transfer ends, so that real speed does not
        // alter the arrival frame. A time-out moves the due age to the request's own limit: 15 s
        // at 60 frames a second would be frame 900.
        if (++age == virtualLatency && !HasEndedInTime()) dueAge = timeoutFrames;
        return age >= dueAge;
    }

    /// Whether the transfer ended by itself, and not by its own time-out, before the patience ran out.
    bool HasEndedInTime() {
        if (!giveUpAt) {
            result.wait();
        } else if (result.wait_until(*giveUpAt) != std::future_status::ready) {
            // Asks the hung transfer to end, since delivering the result later still waits for the
            // worker to set it.
            worker.request_stop();
            return false;
        }
        return !result.get().isTimedOut;
    }

    Callback done;
    long timeoutFrames;
    std::optional<std::chrono::steady_clock::time_point> giveUpAt;
    long age = 0;
    long dueAge = virtualLatency;
    // Shared because the result is read twice, once to check for a time-out and once for delivery.
    std::shared_future<HttpResponse> result;
    // Declared last and so destroyed first: its destructor requests a stop and joins the thread.
    std::jthread worker;
};

Http::Http(std::optional<Seconds> patience) : patience(patience) {}

Http::~Http() = default;

void Http::Send(HttpRequest request, Callback done) {
    Get().pending.push_back(std::make_unique<Pending>(std::move(request), std::move(done), Get().patience));
}

std::shared_ptr<const Http::Call> Http::Send(HttpRequest request) {
    const auto call = std::make_shared<Call>();
    // The callback shares ownership of the call, so the caller may drop it before the answer
    // comes.
    Send(std::move(request), [call](const HttpResponse& response) { *call = {true, response}; });
    return call;
}

std::string Http::FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char letter : std::filesystem::absolute(path).string()) {
        // Other bytes are escaped one by one, so a space becomes %20. The unsigned type keeps
        // bytes above 127 valid for isalnum.
        const bool isPlain = std::isalnum(letter) || std::string_view("/._-").find(letter) != std::string_view::npos;
        url += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

void Http::DeliverResults() {
    // Set apart first, since a callback may send a request of its own.
    std::vector<std::unique_ptr<Pending>> arrived;
    for (auto& request : pending) {
        if (request->HasArrived()) arrived.push_back(std::move(request));
    }
    // Requests that were moved out left null pointers behind, and these are removed before any
    // callback runs.
    std::erase(pending, nullptr);
    for (const auto& request : arrived) Guarded([&] { request->done(request->result.get()); });
}

}  // namespace kerbside
