/*
 * Defines the interface through which the game reports events and user properties, with parameters
 * that carry typed values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Time.h"

namespace kerbside {

struct AnalyticsParameter {
    std::string name;
    // The type is part of the value: an implementation can tell the integer 3 from the double 3.0,
    // whereas ValueAsText drops the distinction between text and number.
    std::variant<std::string, std::int64_t, double> value;

    std::string ValueAsText() const;
};

/// The analytics service. The platform owns its implementation.
class AnalyticsClient : public Current<AnalyticsClient> {
public:
    static constexpr const char* signUpMethodProperty = "sign_up_method";

    virtual ~AnalyticsClient() = default;

    /// Until collection is enabled, events are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeout(Seconds timeout) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace kerbside
