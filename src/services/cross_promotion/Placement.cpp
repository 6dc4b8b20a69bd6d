/*
 * Chooses the creative a button shows next and ties the press to its link. Both ways of taking one
 * read the kind's downloaded shelf in the handler, which must exist by then. They end in `Show`,
 * which wires the press and reports the view, or in `LinkToDefault` when nothing fits. The caller
 * keeps the position, so it decides which placements share a rotation.
 */
#include "services/cross_promotion/Placement.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "platform/intents/Intents.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/cross_promotion/Addresses.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {

void Placement::ButtonClickOpenURL(std::string_view url, std::string_view UTMname) const {
    const Ref<UTM_Handler> handler = UTM_Handler::Instance();
    if (!handler) return;
    if (const auto ads = AdsManager_AdmobMediation::Instance()) ads->IsAppOpenCanShow = false;
    if (Device::Get().system != Device::System::IPhone) {
        const auto source =
            fmt::format("{}_{}_{}", handler->GetProjectAbbreviation(), KindName(), EnumName(screenName));
        if (const std::optional<std::string> link = ReferralLink(url, source)) {
            if (Device::IsOnline()) Intents::Get().OpenUrl(*link);
            handler->ShowDebugLog("Referral : " + *link);
        }
    }
    // Reported whether or not a link was opened, so presses made offline count too.
    handler->AnalyticsSent(EventName(UTMname), {"CTR", 1});
}

CreativePtr Placement::TakeNext(const CreativeKind& kind, std::size_t& position) {
    // The position counts through the kind's whole list, so that placements on different screens that share it take
    // turns through the list. One pass without a match for this screen ends the search.
    const Creatives& shelf = UTM_Handler::Instance()->ShelfOf(kind).downloaded;
    for (std::size_t looked = 0; looked < shelf.size(); ++looked) {
        // The shelf may have shrunk since the last call: position 5 in a list of 3 wraps to 2. The
        // loop does not run on an empty shelf, so the divisor is never zero.
        position %= shelf.size();
        const CreativePtr creative = shelf[position];
        // Moves on before the screen is tested, so the next call starts behind the last creative
        // looked at, whether it was taken or passed over.
        position = (position + 1) % shelf.size();
        if (kind.isFullScreen || IsForThisScreen(*creative)) return Show(creative);
    }
    LinkToDefault();
    return nullptr;
}

CreativePtr Placement::TakeNextOfScreen(const CreativeKind& kind, std::size_t& position, std::size_t offset) {
    // A copy, because the filtering below must not remove anything from the shelf itself.
    Creatives mine = UTM_Handler::Instance()->ShelfOf(kind).downloaded;
    std::erase_if(mine, [&](const CreativePtr& creative) { return !IsForThisScreen(*creative); });
    if (mine.empty()) {
        LinkToDefault();
        return nullptr;
    }
    // With 3 matches, offset 2 and position 2 this takes index 4 % 3 = 1, and the position becomes
    // 0. The offset is not stored in the position.
    const CreativePtr creative = mine[(offset + position) % mine.size()];
    position = (position + 1) % mine.size();
    return Show(creative);
}

bool Placement::IsForThisScreen(const Creative& creative) const {
    return std::ranges::count(creative.screen, EnumName(screenName)) > 0;
}

CreativePtr Placement::Show(const CreativePtr& creative) {
    // The action shares ownership of the creative, so a press still works after the creative has
    // left its shelf.
    OnClick([this, creative] {
        ButtonClickOpenURL(creative->link, creative->title);
        OnPressed(creative);
    });
    UTM_Handler::Instance()->AnalyticsSent(EventName(creative->title));
    return creative;
}

void Placement::LinkToDefault() {
    OnClick([this] { ButtonClickOpenURL(defaultURL, "Default"); });
}

void Placement::OnClick(std::function<void()> action) {
    Event<>& clicked = Owner().Get<Button>()->clicked;
    // Without this each new creative would add another listener, and one press would open several
    // links.
    clicked = {};
    clicked.Connect(*this, std::move(action));
}

std::string Placement::EventName(std::string_view title) const {
    return fmt::format("{}_{}_{}", title, EnumName(screenName), KindName());
}

}  // namespace kerbside::UTM
