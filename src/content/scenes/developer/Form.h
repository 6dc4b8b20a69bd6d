#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Widgets.h"

namespace kerbside::developer {

/// Lays out a developer panel: a titled card of captioned rows, each filled from the left. It is needed only while the
/// scene is built. A control's name is its row's caption and its label, without spaces: "SmallBannerShow".
class Form {
public:
    /// Side by side, this many cards fit between the banners at the top and the bottom of the screen.
    static constexpr int columns = 3;

    Form(Object& screen, int column, std::string title);

    Form& Row(std::string caption);
    Form& Action(const std::string& label, std::function<void()> action);
    /// Calls a member of the panel, with `bound` as its arguments.
    template <class Panel, class... Parameters>
    Form& Action(const std::string& label, Panel& panel, void (Panel::*member)(Parameters...),
                 std::type_identity_t<Parameters>... bound) {
        return Action(label, [&panel, member, bound...] { (panel.*member)(bound...); });
    }
    /// For each entry, a row of two actions that call the panel's members: a caption, and a member for each label.
    template <class Panel>
    Form& Pairs(Panel& panel, const std::string& firstLabel, const std::string& secondLabel,
                std::initializer_list<std::tuple<const char*, void (Panel::*)(), void (Panel::*)()>> rows) {
        for (const auto& [caption, first, second] : rows) {
            Row(caption).Action(firstLabel, panel, first).Action(secondLabel, panel, second);
        }
        return *this;
    }
    InputField& Field(std::string value);
    Dropdown& Choice(std::vector<std::string> options = {});
    /// Takes the rest of the card, and keeps its newest lines in view.
    Text& Output();
    /// An output that follows the debug log.
    void LogView();

private:
    Place Next(float width);
    std::string NameOf(const std::string& label) const;

    Object& card;
    std::string rowCaption;
    Vec2 cursor;
};

/// Starts the services, and gives the canvas for the cards.
Object& AddDeveloperScreen(std::string title);
/// Turns a manager's debug log on, and follows it in the first card.
void AddDebugLog(Object& screen, bool& isDebugLog);

}  // namespace kerbside::developer
