#pragma once

#include <string>

#include "engine/core/Current.h"

namespace kerbside {

/// The phone's other applications, to which the game hands links, mail and text. The platform owns its implementation.
class Intents : public Current<Intents> {
public:
    virtual ~Intents() = default;

    /// A web address, or a "mailto:" address for the mail application.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShareText(const std::string& text) = 0;
};

}  // namespace kerbside
