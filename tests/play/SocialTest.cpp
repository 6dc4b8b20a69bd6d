/*
 * Presses the social links and the feedback form in the menu, then compares what the game handed
 * over with what is expected. The presses happen inside LaunchToMenu, and the recorded intents and
 * analytics are read after it returns. Coins stay in Preferences from one launch of a test to the
 * next, so a second launch can show that a link does not pay twice.
 */
#include "game/shell/SocialMediaHandler.h"
#include "play/MenuTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

class SocialTest : public MenuTest {
protected:
    /// The addresses opened and the texts shared.
    std::vector<std::string> HandedOver() const {
        std::vector<std::string> all;
        for (const Table& intent : Records("intents.jsonl"))
            all.push_back(intent[intent.Has("url") ? "url" : "text"].Text());
        return all;
    }
};

TEST_F(SocialTest, ALinkPaysOnceHoweverOftenItIsPressedAndEvenOffline) {
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Social", "RateUsLink", "RateUsLink"});
        EXPECT_EQ(Preferences::GetInt("cash"), 0);
        player.Wait(1.5s);
        EXPECT_EQ(Preferences::GetInt("cash"), 250);

        // Offline the links still pay, 350 between them, but only the shared text is handed over:
        // it is the third store page in the list below.
        player.SetOnline(false);
        TapThrough(player, {"YoutubeLink", "ShareLink", "PrivacyLink"});
        player.Wait(1.5s);
        EXPECT_EQ(Preferences::GetInt("cash"), 600);
    });
    const std::string storePage = "https://example.org/store/details?id=com.kerbside.game";
    EXPECT_THAT(HandedOver(), ElementsAre(storePage, storePage, storePage));

    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Social", "YoutubeLink"});
        EXPECT_TRUE(player.Sees("REWARD EARNED"));
        player.Wait(1.5s);
        EXPECT_EQ(Preferences::GetInt("cash"), 600);
    });
    EXPECT_EQ(HandedOver().back(), "https://example.org/social/youtube");
}

TEST_F(SocialTest, RewardsAreAnnouncedInWholeThousands) {
    EXPECT_EQ(SocialMediaHandler::GetRewardInfo(RewardType::Coins, 999), "EARN 999 Coins");
    // Thousands are cut off, not rounded: 2999 gives 2K.
    EXPECT_EQ(SocialMediaHandler::GetRewardInfo(RewardType::Gems, 2999), "EARN 2K Gems");
    EXPECT_EQ(SocialMediaHandler::GetRewardInfo(RewardType::None, 5), "");
}

TEST_F(SocialTest, FeedbackSendsThreeReasonsAtMostAndAMailThatNoTextCanCutShort) {
    LaunchToMenu({}, [](Player& player) {
        // Three reasons fill the form, so "More levels" is refused; the second press on "More
        // buses" takes it back and makes room for "Found a bug".
        TapThrough(player, {"Settings", "Feedback", "Too hard", "More buses", "Great fun!", "More levels", "More buses",
                            "Found a bug", "FeedbackText"});
        player.Type("Why? A&bcc=é 100%");
        player.Tap("SendFeedback");
        TapThrough(player, {"Back", "Social", "FeedbackLink", "More levels", "SendFeedback"});
    });
    // Only the first sending makes a mail, as the second has no typed text. Percent codes keep ?,
    // & and = from ending the body early.
    EXPECT_THAT(HandedOver(), ElementsAre("mailto:feedback@example.org?subject=Feedback%20of%20Kerbside"
                                          "&body=Why%3F%20A%26bcc%3D%C3%A9%20100%25%0A%0A"
                                          "Selected%20options%3A%20Toohard%2C%20Greatfun%2C%20Foundabug"));
    std::vector<std::string> reasons;
    for (const Table& event : Records("analytics.jsonl")) {
        // A lone reason is logged as a plain string, several as an array.
        if (event["name"].Text() == "Feedback") reasons.push_back(event["params"]["myParameter"].Json());
    }
    EXPECT_THAT(reasons, ElementsAre(R"(["Toohard","Greatfun","Foundabug"])", R"("Morelevels")"));
}

}  // namespace
}  // namespace kerbside
