#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace kerbside {

class Button;
class Image;
class Text;

/// Each name is also the preference that is 1 once that link's reward has been paid.
enum class LinkType {
    Facebook,
    Twitter,
    Instagram,
    Youtube,
    WhatsApp,
    LinkedIn,
    TikTok,
    PrivacPolicy,
    MoreGames,
    AboutUs,
    Share,
    RateUs,
    Feedback,
};
enum class ActionType { OpenURL, Share, RateUs, OtherAction };
enum class RewardType { None, Coins, Gems, Points, Cash };

/// The buttons of the menu's social panel. Each leads out of the game, and may pay a reward for its first use.
class SocialMediaHandler : public Component {
public:
    struct LinkConfig {
        Ref<Button> actionButton{};
        LinkType linkType = LinkType::Facebook;
        ActionType actionType = ActionType::OpenURL;
        RewardType rewardType = RewardType::None;
        int rewardAmount = 0;
        // Any of these four may be left empty.
        Ref<Text> rewardInfoText{}, rewardValueText{}, actionInfoText{};
        Ref<Image> rewardImage{};
        std::string url{};
        /// Raised by the feedback entry.
        Event<> m_OnClick{};
    };

    // How an entry looks once its reward is earned.
    TexturePtr tickSprite;
    Color visitBtnClr;
    /// From the press to the reward.
    Seconds returnTimeoutDuration = 1s;
    /// Fixed once the component has started.
    std::vector<LinkConfig> linkConfigs;

    /// The reward does not depend on whether the link opens.
    void HandleButtonClick(const LinkConfig& config, const std::string& rewardKey);

    /// Does nothing while offline.
    static void OpenURL(const std::string& url);
    // These two put the application's identifier after the link.
    static void ShareText(const std::string& link);
    static void RateUs(const std::string& link);
    static void PrivacyPolicy();
    static void MoreGames();

    static std::string GetRewardInfo(RewardType rewardType, int rewardAmount);
    /// In whole thousands from 1000 on, as "2K".
    static std::string GetFormattedRewardValue(int rewardAmount);

private:
    void OnStart() override { InitializeButtons(); }
    void OnDisable() override { StopRoutines(); }

    void InitializeButtons();
    void ShowAsRewarded(const LinkConfig& config) const;
    static void InvokeAction(const LinkConfig& config);
    static void OpenFeedbackPanel(const LinkConfig& config) { config.m_OnClick.Raise(); }
    /// Pays the entry at `index` of `linkConfigs`.
    Routine DeliverRewardAfterDelay(std::size_t index, std::string rewardKey);
    static void DeliverReward(RewardType rewardType, int rewardAmount);
    static void AddCoins(int amount);
    // The game has none of these currencies.
    static void AddGems(int) {}
    static void AddPoints(int) {}
    static void AddCash(int) {}
};

}  // namespace kerbside
