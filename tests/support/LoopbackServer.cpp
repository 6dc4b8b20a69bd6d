/*
 * Serves prepared answers over HTTP or HTTPS from threads of its own and records the requests. The
 * constructor binds a port, starts the listener and returns once the workers are waiting; a
 * request then reaches State::Handle on a worker, which looks up the path, waits as told and fills
 * in the response. One mutex guards the answers, the requests and the closing flag, which the
 * test's thread shares with the workers. The destructor raises that flag before it stops the
 * server, because a hanging handler would otherwise keep its worker from being joined.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <deque>

#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"

namespace kerbside {
namespace {

void SetBody(httplib::Response& response, const LoopbackServer::Answer& answer) {
    using Ending = LoopbackServer::Ending;
    constexpr const char* type = "application/octet-stream";
    if (answer.ending == Ending::Whole) return response.set_content(answer.body, type);
    // The provider's result says whether to go on. CutOff writes the body once and returns false,
    // so the response breaks off without its final chunk; Never returns true and is called again,
    // which repeats the body.
    response.set_chunked_content_provider(type, [answer](std::size_t, httplib::DataSink& sink) {
        return sink.write(answer.body.data(), answer.body.size()) && answer.ending == Ending::Never;
    });
}

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const TemporaryFolder folder;
    const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
    // The paths are quoted because the temporary folder's name contains spaces.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    if (std::system(command.c_str()) != 0) Fail("Cannot make a certificate with openssl");
    // The SSLServer constructor loads both files, so the folder may vanish when this function
    // returns.
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

/// The server's workers, who are all waiting for requests before the server counts as started. A process that a test
/// forks while a thread is still starting may inherit a lock that the thread held, and the address sanitizer's
/// allocator then never lets it go.
class WaitingWorkers : public httplib::TaskQueue {
public:
    explicit WaitingWorkers(std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) threads.emplace_back([this] { Work(); });
        std::unique_lock lock(mutex);
        // With 8 workers this ends when the last has raised `waiting` to 8. No task can arrive
        // before the constructor returns, so the count cannot fall in the meantime.
        changed.wait(lock, [&] { return waiting == threads.size(); });
    }

    void enqueue(std::function<void()> task) override {
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
        }
        changed.notify_all();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(mutex);
            isShuttingDown = true;
        }
        changed.notify_all();
        // A std::thread that is destroyed while still joinable ends the program.
        for (std::thread& thread : threads) thread.join();
    }

private:
    /// Takes the tasks in turn; when shutting down, the rest first.
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            ++waiting;
            // The constructor waits on the same variable as the workers, so waking just one thread
            // could wake the wrong one.
            changed.notify_all();
            changed.wait(lock, [&] { return isShuttingDown || !tasks.empty(); });
            --waiting;
            // The wait above lets a worker through with an empty queue only when shutting down.
            if (tasks.empty()) return;
            const std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            // The task runs unlocked, since it may block for as long as a request hangs while the
            // other workers need the queue.
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    std::size_t waiting = 0;
    bool isShuttingDown = false;
};

// A hanging request holds its worker until the server closes. With eight of them, a further
// request would stay in the queue.
constexpr std::size_t workerCount = 8;

}  // namespace

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method,
                            request.path,
                            {request.headers.begin(), request.headers.end()},
                            {request.params.begin(), request.params.end()}});
        // A copy, because the waits below release the mutex and Serve may replace the entry
        // meanwhile.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        if (answer.hangs) closing.wait(lock, [this] { return isClosing; });
        // Closing cuts the delay short, and after a hang this returns at once, as the flag is
        // already up.
        closing.wait_for(lock, answer.delay, [this] { return isClosing; });
        response.status = answer.status;
        SetBody(response, answer);
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread listener;
    std::atomic<bool> hasWorkers = false;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : state(std::make_unique<State>()) {
    const bool isPlain = security == Security::None;
    state->server = isPlain ? std::make_unique<httplib::Server>() : SelfSignedServer();
    state->scheme = isPlain ? "http" : "https";
    // A proxy of the machine's must not be asked for this server.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto handle = std::bind_front(&State::Handle, state.get());
    state->server->Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
    // The server calls this on the listener's thread and owns the queue it gets. The flag is set
    // after the WaitingWorkers constructor has returned, hence with every worker waiting.
    state->server->new_task_queue = [state = state.get()] {
        auto* workers = new WaitingWorkers(workerCount);
        state->hasWorkers = true;
        return workers;
    };
    // Binding here rather than on the listener's thread makes the port known to Url before the
    // constructor returns.
    state->port = state->server->bind_to_any_port("127.0.0.1");
    if (state->port < 0) Fail("Cannot listen on the loopback interface");
    state->listener = std::thread([this] { state->server->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped, and one whose workers are still starting is no
    // server to fork beside.
    while (!state->server->is_running() || !state->hasWorkers) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Raising the flag under the mutex keeps a handler from missing the wake-up between its
        // check and its sleep.
        const std::scoped_lock lock(state->mutex);
        state->isClosing = true;
    }
    state->closing.notify_all();
    state->server->stop();
    state->listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(state->mutex);
    state->answers[path] = std::move(answer);
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", state->scheme, state->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}  // namespace kerbside
