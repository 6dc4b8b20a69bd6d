#pragma once

#include "platform/review/ReviewClient.h"

namespace kerbside {

/// A store that shows its rating prompt as a simple dialog, until the player has answered it once.
class EmbeddedReview : public ReviewClient {
public:
    std::shared_ptr<const Operation> RequestReviewFlow() override;
    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& ticket) override;
};

}  // namespace kerbside
