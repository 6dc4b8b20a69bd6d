/*
 * Turns a parameter's value into text, whichever type it holds.
 */
#include "platform/analytics/AnalyticsClient.h"

namespace kerbside {

std::string AnalyticsParameter::ValueAsText() const {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace kerbside
