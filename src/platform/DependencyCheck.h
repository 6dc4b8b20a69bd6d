#pragma once

#include <functional>

#include "engine/core/Current.h"

namespace kerbside {

/// Asks whether the phone has what the analytics and remote-configuration clients need. The platform owns it.
class DependencyCheck : public Current<DependencyCheck> {
public:
    enum class Status { Available, UnavailableDisabled, UnavailableMissing };

    /// What the embedded check finds.
    Status status = Status::Available;

    /// Answers on the main thread, in the next frame.
    void Run(std::function<void(Status)> done) const;
};

}  // namespace kerbside
