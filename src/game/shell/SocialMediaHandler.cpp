/*
 * Connects each configured button to a link, a share, a rating page or an event, and pays a reward
 * once. A press runs the action and then starts a routine that waits, checks the preference, pays
 * and saves. That preference carries over to later launches, where InitializeButtons uses it to
 * show the entry as rewarded.
 */
#include "game/shell/SocialMediaHandler.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/intents/Intents.h"

namespace kerbside {
namespace {

void SetText(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

bool IsRewarded(const std::string& rewardKey) {
    return Preferences::GetInt(rewardKey) == 1;
}

}  // namespace

void SocialMediaHandler::InitializeButtons() {
    for (const LinkConfig& config : linkConfigs) {
        if (!config.actionButton) {
            Log::Warning("Button reference is missing in LinkConfig.");
            continue;
        }
        SetText(config.rewardInfoText, GetRewardInfo(config.rewardType, config.rewardAmount));
        SetText(config.rewardValueText, std::to_string(config.rewardAmount));
        // Entries with the same link type share this key, and so one reward. Renaming a LinkType
        // value changes the key, and rewards already paid under the old name could be paid again.
        const std::string rewardKey(EnumName(config.linkType));
        if (IsRewarded(rewardKey)) ShowAsRewarded(config);
        // The entry is passed by reference because HandleButtonClick finds it by its address; a
        // copy would not be found, and no reward would follow.
        config.actionButton->clicked.Connect(*this, &SocialMediaHandler::HandleButtonClick, std::cref(config),
                                             rewardKey);
    }
}

// Used at the start and again right after a payment. The button needs no check, since
// InitializeButtons skips entries without one.
void SocialMediaHandler::ShowAsRewarded(const LinkConfig& config) const {
    if (config.rewardValueText) config.rewardValueText->Owner().SetActive(false);
    if (config.rewardImage) config.rewardImage->texture = tickSprite;
    SetText(config.actionInfoText, "VISIT");
    SetText(config.rewardInfoText, "REWARD EARNED");
    config.actionButton->Owner().Get<Image>()->color = visitBtnClr;
}

std::string SocialMediaHandler::GetRewardInfo(RewardType rewardType, int rewardAmount) {
    if (rewardType == RewardType::None) return {};
    return fmt::format("EARN {} {}", GetFormattedRewardValue(rewardAmount), EnumName(rewardType));
}

std::string SocialMediaHandler::GetFormattedRewardValue(int rewardAmount) {
    // The division drops the rest, so 999 stays "999" and 1999 becomes "1K".
    return rewardAmount < 1000 ? std::to_string(rewardAmount) : fmt::format("{}K", rewardAmount / 1000);
}

void SocialMediaHandler::HandleButtonClick(const LinkConfig& config, const std::string& rewardKey) {
    ads::SkipNextAppOpenAd();
    switch (config.actionType) {
        case ActionType::OpenURL: OpenURL(config.url); break;
        case ActionType::Share: ShareText(config.url); break;
        case ActionType::RateUs: RateUs(config.url); break;
        case ActionType::OtherAction: InvokeAction(config); break;
        default: Log::Warning("Unsupported action type.");
    }
    if (config.rewardType == RewardType::None) return;
    // The routine outlives this call, so it finds its entry again by its place in the list.
    const auto entry = std::ranges::find(linkConfigs, &config, [](const LinkConfig& each) { return &each; });
    if (entry != linkConfigs.end()) Run(DeliverRewardAfterDelay(entry - linkConfigs.begin(), rewardKey));
}

void SocialMediaHandler::InvokeAction(const LinkConfig& config) {
    if (config.linkType == LinkType::Feedback) return OpenFeedbackPanel(config);
    Log::Warning("Action type not supported for invocation.");
}

// The key is taken by value, since a reference could outlive the caller's string during the wait.
Routine SocialMediaHandler::DeliverRewardAfterDelay(std::size_t index, std::string rewardKey) {
    co_await Wait(returnTimeoutDuration);
    // Asked after the wait, since an earlier press may have been paid during it.
    if (IsRewarded(rewardKey)) co_return;
    const LinkConfig& config = linkConfigs.at(index);
    DeliverReward(config.rewardType, config.rewardAmount);
    // Marked after the payment, so that if paying throws, the preference stays unset and a later
    // press can try again.
    Preferences::SetInt(rewardKey, 1);
    Preferences::Get().Commit();
    ShowAsRewarded(config);
}

void SocialMediaHandler::DeliverReward(RewardType rewardType, int rewardAmount) {
    switch (rewardType) {
        case RewardType::Coins: AddCoins(rewardAmount); break;
        case RewardType::Gems: AddGems(rewardAmount); break;
        case RewardType::Points: AddPoints(rewardAmount); break;
        case RewardType::Cash: AddCash(rewardAmount); break;
        default: Log::Warning("Unsupported reward type.");
    }
}

// Coins are the main menu's cash. This class's own AddCash is a different function and does
// nothing.
void SocialMediaHandler::AddCoins(int amount) {
    MainMenu::instance->AddCash(amount);
}

void SocialMediaHandler::OpenURL(const std::string& url) {
    if (url.empty()) return Log::Error("URL is null or empty.");
    if (!AdsManager::IsInternetConnection()) return;
    // Comes after both checks, so that a refused call from PrivacyPolicy or MoreGames does not use
    // up the skip.
    ads::SkipNextAppOpenAd();
    Intents::Get().OpenUrl(url);
}

void SocialMediaHandler::ShareText(const std::string& link) {
    ads::SkipNextAppOpenAd();
    Guarded([&] { Intents::Get().ShareText(link + Device::Get().applicationIdentifier); });
}

void SocialMediaHandler::RateUs(const std::string& link) {
    // An empty link is passed on as it is, so that OpenURL can reject it. With the identifier
    // added it would no longer be empty and would get past that check.
    OpenURL(link.empty() ? link : link + Device::Get().applicationIdentifier);
}

void SocialMediaHandler::PrivacyPolicy() {
    OpenURL(AppSettings::Text("links.privacyPolicy"));
}

void SocialMediaHandler::MoreGames() {
    OpenURL(AppSettings::Text("links.moreGames"));
}

}  // namespace kerbside
