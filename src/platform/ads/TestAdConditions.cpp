/*
 * Reads the conditions from settings keys made of the group, a dot and the field's name, with the
 * struct's own default as the fallback latency.
 */
#include "platform/ads/TestAdConditions.h"

#include "platform/AppSettings.h"

namespace kerbside {

TestAdConditions TestAdConditions::FromSettings(const std::string& group) {
    return {.latency = Seconds(AppSettings::Float(group + ".latency", TestAdConditions().latency.count())),
            .noFill = AppSettings::Bool(group + ".noFill"),
            .failedShow = AppSettings::Bool(group + ".failedShow"),
            .lostCloseEvent = AppSettings::Bool(group + ".lostCloseEvent")};
}

}  // namespace kerbside
