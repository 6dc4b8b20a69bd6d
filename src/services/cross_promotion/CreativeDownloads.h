#pragma once

#include "engine/core/Routine.h"
#include "services/cross_promotion/Creative.h"

namespace kerbside::UTM {

class UTM_Handler;

/// Fetches creatives one after another and puts them on the shelves of `UTM_Handler`, which owns it.
class CreativeDownloads {
public:
    explicit CreativeDownloads(UTM_Handler& handler) : handler(handler) {}

    /// Works through a reply from that creative on, in place of any earlier reply.
    void Start(UTM_Obj_Class reply, std::size_t index);
    /// Fetches the first video of that kind that was held back, if there is one.
    void DownloadVideoOnDemand(const CreativeKind& kind);
    void Stop();

private:
    Routine WorkThrough(UTM_Obj_Class reply, std::size_t index);
    bool CanGoOn() const;
    Routine GetTexture(CreativeKind kind, Variables described);
    Routine GetVideo(CreativeKind kind, Variables described);
    Routine DownloadVideo(CreativeKind kind, CreativePtr video, std::string_view nameInLog);
    bool HasEnoughAhead(const CreativeKind& kind) const;

    void Shelve(const CreativeKind& kind, CreativePtr creative, std::string_view nameInLog);
    /// Every failure, of a picture as of a video and whatever step it came at, is logged and sent as an event, and
    /// the chain goes on with the next creative.
    void ReportFailure(const CreativeKind& kind, const Variables& creative, const std::string& error) const;

    UTM_Handler& handler;
    RoutineHandle chain;
    std::vector<RoutineHandle> onDemand;
};

}  // namespace kerbside::UTM
