#pragma once

#include "engine/core/Component.h"
#include "services/cross_promotion/Creative.h"

namespace kerbside::UTM {

/// Base of the components that make a button show the publisher's creatives and open their store pages. It takes over
/// the listeners of the `Button` on its object. Without a `UTM_Handler` a placement stays as it was built.
class Placement : public Component {
public:
    Screen_Name screenName = Screen_Name::MainMenu;
    /// What a press opens while there is no creative.
    std::string defaultURL;

    /// Opens the link with a note of where the player came from, and reports the press.
    void ButtonClickOpenURL(std::string_view url, std::string_view UTMname) const;

protected:
    /// The next creative of that kind for this screen, which is reported as seen and which the button now opens. Null,
    /// and the button opens the default, when there is none. The position is a place in the kind's whole list, and a
    /// full-screen kind takes whatever is there.
    CreativePtr TakeNext(const CreativeKind& kind, std::size_t& position);
    /// The same, but the position, moved on by `offset`, counts among the creatives for this screen alone.
    CreativePtr TakeNextOfScreen(const CreativeKind& kind, std::size_t& position, std::size_t offset);
    void LinkToDefault();

private:
    virtual std::string_view KindName() const = 0;
    virtual void OnPressed(const CreativePtr&) {}

    bool IsForThisScreen(const Creative& creative) const;
    CreativePtr Show(const CreativePtr& creative);

    void OnClick(std::function<void()> action);
    std::string EventName(std::string_view title) const;
};

}  // namespace kerbside::UTM
