#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace kerbside {

/// A question that the phone itself asks, above everything of the game's and across scene changes.
struct PlatformDialog {
    /// Names the dialog's object. Its first button is "DismissPrompt"; the others are named like "ReviewPrompt Rate".
    std::string name;
    std::string title;
    std::string message;
    /// The buttons' labels from left to right. The first declines, and the last is the suggested one.
    std::vector<std::string> choices;

    /// The dialog takes every touch until a button is tapped; it then closes and reports that choice's index.
    Object& Show(std::function<void(int choice)> answered) const;
};

}  // namespace kerbside
