/*
 * Drives the review prompt through a running engine and platform, and counts the root objects
 * named ReviewPrompt to tell how many are showing. The tests change the device's reachability,
 * press the prompt's own dismiss button and disable the manager to cover refusal, repetition,
 * answering and abandonment.
 */
#include "services/review/InAppReviewManager.h"

#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

class InAppReviewTest : public PlatformTest {
protected:
    /// Asks for a review, and gives the number of prompts that are then showing.
    long Review() {
        InAppReviewManager::Review();
        RunFrames(5);
        return std::ranges::count_if(RootObjects(), [](Ref<Object> root) { return root->name == "ReviewPrompt"; });
    }

    InAppReviewManager& manager = Object::Create("Review").Add<InAppReviewManager>();
};

TEST_F(InAppReviewTest, ThePromptShowsOnlineOneAtATimeAndNeverAfterAnAnswer) {
    manager.isDebugLog = true;
    // The prompt has to appear with game time standing still, so nothing on its way may wait for
    // scaled time.
    Time::SetScale(0);
    Device::Get().isReachable = false;
    EXPECT_EQ(Review(), 0);

    Device::Get().isReachable = true;
    EXPECT_EQ(Review(), 1);
    EXPECT_EQ(Review(), 1);

    FindByName("DismissPrompt")->Get<Button>()->clicked.Raise();
    RunFrames(2);
    EXPECT_THAT(LogText(), HasSubstr("Request Completed."));
    EXPECT_EQ(Review(), 0);
}

TEST_F(InAppReviewTest, DisablingItAbandonsTheRequestAndAllowsANewOne) {
    InAppReviewManager::Review();
    // No frame has run since the request, so it is still pending when the manager goes off.
    manager.SetEnabled(false);
    RunFrames(5);
    EXPECT_FALSE(FindByName("ReviewPrompt"));

    manager.SetEnabled(true);
    EXPECT_EQ(Review(), 1);
}

}  // namespace
}  // namespace kerbside
