#include "services/cross_promotion/CrossPromitionGeneric.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "services/cross_promotion/Addresses.h"
#include "services/cross_promotion/CrossPromitionAD.h"
#include "services/cross_promotion/CrossPromitionVideoAD.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {
namespace {

constexpr Seconds retryInterval = 2s;

template <class Unwanted>
void Remove(Object& object) {
    if (const Ref<Unwanted> component = object.Get<Unwanted>()) component->DestroyNow();
}

}  // namespace

void CrossPromitionGeneric::OnEnable() {
    LinkToDefault();
    retrying = Run(CheckUTMAvailabilityIenum());
}

std::string_view CrossPromitionGeneric::KindName() const {
    return EnumName(type);
}

Routine CrossPromitionGeneric::CheckUTMAvailabilityIenum() {
    while (!CheckUTMAvailability()) co_await Wait(retryInterval);
}

bool CrossPromitionGeneric::CheckUTMAvailability() {
    const Conversion convert = ComponenetRequired();
    if (!convert) return false;
    Remove<CrossPromitionAD>(Owner());
    Remove<CrossPromitionVideoAD>(Owner());
    (this->*convert)();
    Destroy();
    return true;
}

// If both are there, the handler's priority flag decides: set, the video wins, otherwise the
// picture. If only one is there it is taken, and with none the null keeps the routine looking.
CrossPromitionGeneric::Conversion CrossPromitionGeneric::ComponenetRequired() const {
    const Ref<UTM_Handler> handler = UTM_Handler::Instance();
    if (!handler) return nullptr;
    // The kinds are matched by number: banner is 1, which gives bannervideo here and smartBanner
    // below.
    const bool hasVideo = IsAvailable(CreativeKind::Of(GetVideoType()));
    const bool hasPicture = IsAvailable(CreativeKind::Of(GetImageType()));
    if (hasVideo && (handler->prioritySet_video_then_static || !hasPicture))
        return &CrossPromitionGeneric::AddVideoComponents;
    return hasPicture ? &CrossPromitionGeneric::AddImageComponents : nullptr;
}

bool CrossPromitionGeneric::IsAvailable(const CreativeKind& kind) const {
    // Both sides are lower-cased, so a creative that lists "mainmenu" counts for MainMenu.
    const std::string screen = LowerCased(EnumName(screenName));
    return std::ranges::any_of(UTM_Handler::Instance()->ShelfOf(kind).downloaded, [&](const CreativePtr& creative) {
        return std::ranges::count(creative->screen, screen, LowerCased) > 0;
    });
}

void CrossPromitionGeneric::AddVideoComponents() {
    // The player has to be on the object before the successor is enabled, because its OnEnable
    // gives up without one.
    Owner().GetOrAdd<VideoPlayer>();
    Build([this] {
        auto& successor = AddSuccessor<CrossPromitionVideoAD>();
        successor.videoType = GetVideoType();
        // Lets the video placement turn back into a generic one when a failure leaves it without a
        // video.
        successor.standsInForGeneric = true;
    });
}

void CrossPromitionGeneric::AddImageComponents() {
    Remove<VideoPlayer>(Owner());
    Build([this] { AddSuccessor<CrossPromitionAD>().type = GetImageType(); });
}

template <class Successor>
Successor& CrossPromitionGeneric::AddSuccessor() {
    Owner().GetOrAdd<Image>();
    auto& successor = Owner().Add<Successor>();
    successor.screenName = screenName;
    successor.defaultURL = defaultURL;
    return successor;
}

}  // namespace kerbside::UTM
