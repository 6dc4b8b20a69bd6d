/*
 * Downloads the creatives of a reply and puts them on the handler's shelves. WorkThrough takes the
 * entries in order and waits for GetTexture or GetVideo to finish before it looks at the next one.
 * Full-screen videos beyond the limit are set aside, and DownloadVideoOnDemand later sends them
 * through the same DownloadVideo, outside the chain. Shelve records a success and ReportFailure a
 * failed request or an unusable answer.
 */
#include "services/cross_promotion/CreativeDownloads.h"

#include "engine/core/Background.h"
#include "engine/render/Shrinking.h"
#include "services/cross_promotion/Addresses.h"
#include "services/cross_promotion/Requests.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {
namespace {

using DebugType = UTM_Handler::DebugType;

constexpr Seconds retryDelay = 1s;
constexpr Seconds videoTimeout = 2min;
constexpr std::size_t largestVideoBytes = 64 << 20;
constexpr const char* notWebAddress = "The address is not an http or https address";

// The words and event names in which pictures and videos differ, so that Shelve and ReportFailure
// can serve both.
struct Medium {
    std::string_view name;
    std::string_view sendEvent;
    std::string_view successEvent;
    std::string_view errorEvent;
};
constexpr Medium pictures{"Picture", "UTM_TextureRequest_Send", "UTM_TextureRequest_Successful",
                          "UTM_TextureRequest_Error"};
constexpr Medium videos{"Video", "UTM_VideoRequest_Send", "UTM_VideoRequest_Successful", "UTM_VideoRequest_Error"};

const Medium& MediumOf(const CreativeKind& kind) {
    return kind.isVideo ? videos : pictures;
}

/// On a thread of its own.
std::optional<Picture> DecodeToFit(const std::string& bytes, int longestSide) {
    std::optional<Picture> picture = Picture::Decode(bytes);
    // Comes before the test, so that it also runs when decoding has failed.
    Picture::ReleaseWorkerThread();
    if (!picture) return std::nullopt;
    return ShrunkToFit(std::move(*picture), longestSide);
}

}  // namespace

void CreativeDownloads::Start(UTM_Obj_Class reply, std::size_t index) {
    // The old chain ends first, so that two replies never fill the shelves side by side. Downloads
    // on demand are left running.
    chain.Stop();
    chain = handler.Run(WorkThrough(std::move(reply), index));
}

void CreativeDownloads::DownloadVideoOnDemand(const CreativeKind& kind) {
    Creatives& waiting = handler.ShelfOf(kind).forOnDemandDownload;
    if (waiting.empty()) return;
    // The pointer is copied before the erase, which would leave a reference to the front dangling
    // or naming the next video.
    const CreativePtr video = waiting.front();
    waiting.erase(waiting.begin());
    // The handle is kept so that Stop can reach this download; it stays in the list until then,
    // even if the download has ended.
    onDemand.push_back(handler.Run(DownloadVideo(kind, video, kind.nameInLog)));
}

void CreativeDownloads::Stop() {
    chain.Stop();
    for (const RoutineHandle& download : std::exchange(onDemand, {})) download.Stop();
}

// The conditions are tested again before each entry, as the connection or the memory may go during
// a long list. An index at or past the end does nothing.
Routine CreativeDownloads::WorkThrough(UTM_Obj_Class reply, std::size_t index) {
    for (; index < reply.UTM_Data.size() && CanGoOn(); ++index) {
        const Variables& described = reply.UTM_Data[index];
        const CreativeKind* kind = CreativeKind::Find(described.type);
        if (!kind) co_return handler.ShowDebugLog(fmt::format("UTM Type {} not defined", described.type));
        if (handler.scriptableObject.Accepts(*kind, described.screen)) {
            Routine download = kind->isVideo ? GetVideo(*kind, described) : GetTexture(*kind, described);
            co_await std::move(download);
        }
        // Even skipping a creative reads the memory report, so a long list is spread over frames.
        co_await NextFrame();
    }
}

bool CreativeDownloads::CanGoOn() const {
    if (handler.IsNoInternet()) {
        handler.ShowDebugLog("Internet Not Available.", DebugType::LogError);
        return false;
    }
    if (handler.IsLowMemory()) {
        handler.ShowDebugLog(fmt::format("Available Memory Less Then {}MB", handler.memoryThreshold),
                             DebugType::LogError);
        return false;
    }
    return true;
}

// The routines take the kind and the description by value, because they run on after the call
// returns, and a reference could dangle across a co_await. The name for the log may stay a view,
// since it points to a literal in the tables.
Routine CreativeDownloads::GetTexture(CreativeKind kind, Variables described) {
    handler.AnalyticsSent(pictures.sendEvent);
    if (!IsWebAddress(described.file)) co_return ReportFailure(kind, described, notWebAddress);
    const HttpRequest request{.url = described.file};
    const auto answer = std::make_shared<HttpResponse>();
    co_await SendWithRetries(request, retryDelay, "", answer);
    HttpResponse& response = *answer;
    if (!response.IsOk()) co_return ReportFailure(kind, described, response.error);

    // Decoding and shrinking run on a thread of their own, so they do not hold up a frame. The
    // body is moved there and must not be read afterwards. If the routine is destroyed meanwhile,
    // the future's destructor waits for the thread.
    auto decoding = std::async(std::launch::async, DecodeToFit, std::move(response.body), kind.longestSide);
    // Waiting here first lets get() return at once instead of blocking the frame.
    co_await WaitForResult(decoding);
    std::optional<Picture> picture = decoding.get();
    if (!picture) co_return ReportFailure(kind, described, "The answer is no picture");
    Shelve(kind, std::make_shared<Creative>(Creative{described, Texture::From(std::move(*picture)), {}}),
           kind.nameInLog);
}

Routine CreativeDownloads::GetVideo(CreativeKind kind, Variables described) {
    if (handler.IsLowROM()) co_return;
    const auto path = handler.GetInternalStoragePath() / "UTM_Videos" / VideoFileName(described.title, described.id);
    // A folder that cannot be made shows as a download that cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Built before the limit is tested, so a video that is held back already carries its path and
    // can be fetched later from this pointer alone.
    const CreativePtr video = std::make_shared<Creative>(Creative{described, nullptr, path});
    if (HasEnoughAhead(kind)) co_return handler.ShelfOf(kind).forOnDemandDownload.push_back(video);
    co_await DownloadVideo(kind, video, kind.name);
}

Routine CreativeDownloads::DownloadVideo(CreativeKind kind, CreativePtr video, std::string_view nameInLog) {
    handler.AnalyticsSent(videos.sendEvent);
    if (!IsWebAddress(video->file)) co_return ReportFailure(kind, *video, notWebAddress);
    // The answer goes straight to the video's file, within two minutes and 64 << 20 = 67108864
    // bytes. Unlike a picture's request, it is not sent through SendWithRetries.
    const HttpRequest request{
        .url = video->file, .saveTo = video->videoPath, .timeout = videoTimeout, .maxBytes = largestVideoBytes};
    const auto answer = std::make_shared<HttpResponse>();
    co_await Send(request, answer);
    const HttpResponse& response = *answer;
    if (!response.IsOk()) co_return ReportFailure(kind, *video, response.error);
    Shelve(kind, video, nameInLog);
}

// With a limit of 2, the first two full-screen videos are fetched and the third is held back.
// Other kinds are never held back, whatever limit was picked above the test. The shelf grows while
// the chain runs, so the answer can change from one entry to the next.
bool CreativeDownloads::HasEnoughAhead(const CreativeKind& kind) const {
    // Compared by value, because GetVideo passes its own copy and not the table's entry.
    const bool isRewarded = kind == CreativeKind::Of(UTM_Video_Type::rewardedvideo);
    const int limit = isRewarded ? handler.maxRewardedVideoLimit : handler.maxInterstitialVideoLimit;
    return kind.isFullScreen && std::ssize(handler.ShelfOf(kind).downloaded) >= limit;
}

void CreativeDownloads::Shelve(const CreativeKind& kind, CreativePtr creative, std::string_view nameInLog) {
    Creatives& list = handler.ShelfOf(kind).downloaded;
    list.push_back(std::move(creative));
    // Counted after the push, so the first one on the shelf is logged as 1.
    handler.ShowDebugLog(fmt::format("{} {} Downloaded", list.size(), nameInLog));
    handler.AnalyticsSent(MediumOf(kind).successEvent);
}

void CreativeDownloads::ReportFailure(const CreativeKind& kind, const Variables& creative,
                                      const std::string& error) const {
    const Medium& medium = MediumOf(kind);
    handler.ShowDebugLog(fmt::format("{} '{}' Failed to Download. Error : {}", medium.name, creative.title, error),
                         DebugType::LogError);
    handler.AnalyticsSent(medium.errorEvent, {"error", error});
}

}  // namespace kerbside::UTM
