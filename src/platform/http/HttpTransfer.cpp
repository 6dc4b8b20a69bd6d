/*
 * Carries one request from set-up to finished response and turns a failure into the response's
 * error text. RunHttpTransfer makes a Sink for the body, then a Transfer that points at it; while
 * Run drives libcurl on the calling thread, libcurl hands each chunk to Sink::Receive. Errors
 * travel as exceptions up to RunHttpTransfer, which catches them there. A download gets its real
 * name only after the transfer, the status and the closing of the file have all succeeded.
 */
#include "platform/http/HttpTransfer.h"

#include <curl/curl.h>

#include <atomic>
#include <fstream>

#include "platform/http/PercentEncoding.h"

namespace kerbside {
namespace {

// A long, because curl_easy_setopt is variadic and reads its numeric options as long; an int here
// would be read wrongly.
constexpr long maxRedirects = 5;
/// How long the transfer may sleep before it looks for a request to stop.
constexpr int pollIntervalMs = 20;

// Makes a C release function part of the deleter's type, so that a unique_ptr needs no function
// pointer beside its handle.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Where the body goes: into memory, or into a file beside its destination.
class Sink {
public:
    // Keeps only a reference, so the request must outlive the sink. If the file cannot be opened,
    // the stream stays failed, and Check reports it even when no body arrives.
    explicit Sink(const HttpRequest& request) : request(request) {
        static std::atomic<int> downloads = 0;
        if (request.saveTo.empty()) return;
        // The counter keeps two downloads to one destination apart, on whatever threads they run:
        // the third download, to "a.bin", writes "a.bin.3.part". Being in the same folder, it can
        // be renamed into place without copying.
        partialPath = fmt::format("{}.{}.part", request.saveTo.string(), ++downloads);
        file.open(partialPath, std::ios::binary);
    }
    // Clears up after a download that did not reach its end. After a successful Finish the partial
    // name no longer exists, and for a body in memory the path is empty, so nothing is removed.
    ~Sink() {
        std::error_code ignored;
        std::filesystem::remove(partialPath, ignored);
    }

    // The callback's shape is libcurl's, which always passes 1 as the second argument. Returning
    // fewer bytes than were offered makes libcurl abort the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* sink) {
        return static_cast<Sink*>(sink)->Write({data, size}) ? size : 0;
    }

    /// Throws when the sink itself ended the transfer.
    void Check() const {
        if (received > request.maxBytes) Fail("The answer is larger than {} bytes", request.maxBytes);
        if (file.fail()) FailToWrite();
    }

    std::string TakeBody() { return std::move(body); }

    /// Puts a download in its place.
    void Finish() {
        if (partialPath.empty()) return;
        // Closing flushes what is still buffered, which can fail as well, so the check must come
        // between closing and renaming.
        file.close();
        Check();
        std::error_code error;
        std::filesystem::rename(partialPath, request.saveTo, error);
        if (error) FailToWrite();
    }

private:
    /// Errors are sent to the analytics service, which has no business knowing the player's folders.
    void FailToWrite() const { Fail("Cannot write {}", request.saveTo.filename().string()); }

    bool Write(std::string_view data) {
        received += data.size();
        // The count includes the chunk at hand, which is dropped if it goes over. With a limit of
        // 1000, chunks of 600 and 500 make 1100: the second is refused, and Check finds the same
        // count later.
        if (received > request.maxBytes) return false;
        if (partialPath.empty()) {
            body += data;
        } else {
            file << data;
        }
        return !file.fail();
    }

    const HttpRequest& request;
    std::size_t received = 0;
    std::string body;
    std::filesystem::path partialPath;
    std::ofstream file;
};

// Owns the libcurl handles for one request. The sink and the request's callback data must outlive
// it, since libcurl keeps only the pointer it is given.
class Transfer {
public:
    Transfer(const HttpRequest& request, Sink& sink) {
        if (!easy || !multi) Fail("Cannot start a transfer");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, request.allowLocalFile ? "http,https,file" : "http,https");
        // A request that began on https may not be redirected to plain http, and no redirect may
        // lead to a local file, even where the first address may.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, maxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Zero would mean no limit to libcurl, so a timeout that rounds to 0 ms becomes 1 ms.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeout.count() * 1000)));
        // Without this, libcurl may use signals to time out name look-ups, which does not suit a
        // program with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Sink::Receive);
        Set(CURLOPT_WRITEDATA, &sink);
        SetHeaders(request.headers);
        if (!request.form.empty()) SetForm(request.form);
        curl_multi_add_handle(multi.get(), easy.get());
    }
    // The easy handle must leave the multi handle before either is cleaned up, and members are
    // destroyed only after this body.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    // Each turn does what work is ready, then sleeps until a socket stirs or the poll interval
    // ends, so a stop request is noticed soon even on a silent connection.
    CURLcode Run(const std::stop_token& stop) {
        int running = 1;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi.get(), nullptr, 0, pollIntervalMs, nullptr);
        }
        int left = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &left);
        // A transfer that was stopped before it ended has left no message, and so counts as timed
        // out.
        return outcome ? outcome->data.result : CURLE_OPERATION_TIMEDOUT;
    }

    // Gives 0 when no HTTP answer came, as for a local file.
    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

private:
    void Set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(easy.get(), option, value)) Fail("{}", curl_easy_strerror(code));
    }

    void SetHeaders(const HttpRequest::Fields& fields) {
        for (const auto& [name, value] : fields) {
            // The library's own notation for an empty value; a bare colon would drop the header.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) Fail("A request header holds a line break");
            // Appending returns the head of the list, so the old head is released first; otherwise
            // reset would free a list still in use.
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetForm(const HttpRequest::Fields& fields) {
        std::string form;
        for (const auto& [name, value] : fields) {
            form += (form.empty() ? "" : "&") + PercentEncoded(name) + "=" + PercentEncoded(value);
        }
        // The copying option is needed because `form` ends with this method. It also makes the
        // request a POST. Fields a = "x y" and b = "1&2" are sent as "a=x%20y&b=1%262".
        Set(CURLOPT_COPYPOSTFIELDS, form.c_str());
    }

    // Declared first and so destroyed last: libcurl does not copy the header list, which must
    // outlive the easy handle.
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
};

}  // namespace

HttpResponse RunHttpTransfer(const HttpRequest& request, const std::stop_token& stop) {
    // A static is initialised once, even when several threads make their first request together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    HttpResponse response;
    try {
        Sink sink(request);
        // Made after the sink, so that it is destroyed before the sink it points at.
        Transfer transfer(request, sink);
        const CURLcode outcome = transfer.Run(stop);
        response.status = transfer.Status();
        // Comes before the outcome is examined, because libcurl would report a refused chunk only
        // as a general write error.
        sink.Check();
        response.isTimedOut = outcome == CURLE_OPERATION_TIMEDOUT;
        if (outcome != CURLE_OK) Fail("{}", curl_easy_strerror(outcome));
        // Taken before the status is judged, so that an answer such as 404 keeps its body beside
        // the error.
        response.body = sink.TakeBody();
        if (response.status != 0 && response.status / 100 != 2) Fail("The server answered {}", response.status);
        sink.Finish();
    } catch (const std::exception& error) {
        response.error = error.what();
    }
    return response;
}

}  // namespace kerbside
