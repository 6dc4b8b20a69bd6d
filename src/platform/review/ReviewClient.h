#pragma once

#include <memory>
#include <string>

#include "engine/core/Current.h"

namespace kerbside {

/// The app store's in-app review flow. The platform owns its implementation.
class ReviewClient : public Current<ReviewClient> {
public:
    enum class ErrorCode { NoError, RequestFailed, LaunchFailed };

    /// A step of the flow, which a routine can wait for.
    struct Operation {
        bool isDone = false;
        ErrorCode error = ErrorCode::NoError;
        /// What a request returns and a launch needs.
        std::string ticket;
    };

    virtual ~ReviewClient() = default;

    virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
    /// Whether a prompt appears is the store's decision.
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& ticket) = 0;
};

}  // namespace kerbside
