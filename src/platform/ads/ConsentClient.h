#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Current.h"

namespace kerbside {

/// Asks the player whether ads may be personalised. The platform owns its implementation.
class ConsentClient : public Current<ConsentClient> {
public:
    /// Called later, on any thread. The error is empty when the step succeeded.
    using Completion = std::function<void(const std::string& error)>;
    enum class DebugGeography { Disabled, EEA };

    struct Parameters {
        bool isUnderAgeOfConsent = false;
        /// Where the test devices count as being.
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    virtual ~ConsentClient() = default;

    virtual void UpdateInformation(const Parameters& parameters, Completion done) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual bool IsConsentRequired() const = 0;
    virtual void LoadForm(Completion done) = 0;
    virtual void ShowForm(Completion dismissed) = 0;
};

}  // namespace kerbside
