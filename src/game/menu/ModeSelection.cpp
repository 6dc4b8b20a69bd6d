/*
 * Decides which modes are open and makes the mode cards show it. When the panel appears, it takes
 * in the remote thresholds, opens the modes that stored progress has earned, then writes the lock
 * texts and picks a look for the open cards. A tap either enters the chosen mode or records its
 * card in modeToUnlock, from which OfferUnlockVideo names the button for analytics. Progress
 * itself lives in Preferences and is reached through ModeInfo.
 */
#include "game/menu/ModeSelection.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/editor/LevelGenerator.h"
#include "game/menu/LevelSelection.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/JsonReader.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

using Thresholds = ModeSelection::ModesUnlockDetails_Class;

/// A mode that opens once enough levels of another are completed.
struct UnlockRule {
    Modes mode;
    Modes earnedIn;
    // A pointer to a member instead of a number, so that one constant table works with whatever
    // thresholds were read last.
    int Thresholds::*threshold;
    /// How far the second line of the lock text is indented, under the mode's own rule and under the shared one.
    int ownIndent, sharedIndent;

    bool IsMet(const Thresholds& thresholds) const { return InfoOf(earnedIn).Progress() >= thresholds.*threshold; }
};

constexpr UnlockRule unlockRules[]{
    {Modes::traffic, Modes::easy, &Thresholds::TrafficMode, 13, 14},
    {Modes::hard, Modes::offroad, &Thresholds::HardMode, 16, 14},
    {Modes::userCreative, Modes::traffic, &Thresholds::CreativeMode, 12, 14},
    {Modes::randomMaps, Modes::hard, &Thresholds::RandomMode, 16, 16},
};

/// By unlock code, from 1.
constexpr std::array unlockButtons{ButtonName::UnlockMode_Hard, ButtonName::UnlockMode_OffRoad,
                                   ButtonName::UnlockMode_UserCreative, ButtonName::UnlockMode_Traffic,
                                   ButtonName::UnlockMode_Random};

enum CardState { newlyOpened, underWay, done, stateCount };

// Card order differs from enum order: userCreative is 2 in Modes but has card 3. The daily
// challenge has no card and would give 6, one past the last.
int CardOf(Modes mode) {
    return static_cast<int>(std::ranges::find(ModeSelection::cardModes, mode) - ModeSelection::cardModes.begin());
}

bool IsStored(Modes mode) {
    return Preferences::Has(InfoOf(mode).progressKey);
}

// A built mode has no levels to count, so it looks done once it is open; a numbered mode must have
// its last level completed.
CardState StateOfOpen(const ModeInfo& info) {
    return info.IsBuilt() || info.IsCompleted() ? done : underWay;
}

std::string LockText(int levels, int indent, std::string_view earnedIn) {
    return fmt::format("complete {}  levels of\r\n{}{} to unlock", levels, std::string(indent, ' '), earnedIn);
}

void Write(Object& holder, std::string text) {
    holder.GetInChildren<Text>(true)->text = std::move(text);
}

}  // namespace

void ModeSelection::ModesUnlockDetails_Class::ReadFrom(const JsonReader& json) {
    json.Read("AllModes", AllModes);
    json.Read("TrafficMode", TrafficMode);
    json.Read("HardMode", HardMode);
    json.Read("CreativeMode", CreativeMode);
    json.Read("RandomMode", RandomMode);
}

void ModeSelection::OnCreate() {
    ClaimOrEvict(instance, *this);
}

// The order matters: the thresholds come before anything that compares progress with them, and
// ModeUnlock_PopUp before the lock texts, whose wording depends on it. SetDetails runs last and
// hides the lock text of each card it finds open.
void ModeSelection::OnEnable() {
    // An unreadable document is logged and leaves the thresholds as they were, so the cards still show.
    Guarded([this] { ModesUnlockDetail = RemoteDocument<Thresholds>(RemoteKey::ModesUnlockDetails); });
    ads::EnterScreen(ScreenName::ModeSelection);
    OpenEarnedModes();
    ModeUnlock_PopUp = RemoteBool(RemoteKey::ModeUnlock_PopUp);
    ShowLockTexts();
    SetDetails();
}

bool ModeSelection::HasSharedThreshold() const {
    return ModesUnlockDetail.AllModes != Thresholds::eachModeByItself;
}

// The larger count decides, not the sum: with a threshold of 9, easy 5 and offroad 6 are not
// enough. HasSharedThreshold has to be tested too, since any progress would reach the -1 that
// switches the shared rule off.
bool ModeSelection::IsSharedRuleMet() const {
    const int furthest = std::max(InfoOf(Modes::easy).Progress(), InfoOf(Modes::offroad).Progress());
    return HasSharedThreshold() && furthest >= ModesUnlockDetail.AllModes;
}

void ModeSelection::OpenEarnedModes() const {
    for (const UnlockRule& rule : unlockRules) {
        const bool isEarned = HasSharedThreshold() ? IsSharedRuleMet() : rule.IsMet(ModesUnlockDetail);
        // A mode that already has a stored key is left alone, whatever the thresholds now say, so
        // raising one never locks a mode again.
        if (isEarned && !IsStored(rule.mode)) InfoOf(rule.mode).Open();
    }
}

void ModeSelection::ShowLockTexts() {
    for (const UnlockRule& rule : unlockRules) {
        // The text is written for open modes as well; it does no harm there, because TurnOnState
        // hides this child.
        Object& lock = Texts.at(CardOf(rule.mode))->Child(0);
        if (!ModeUnlock_PopUp) {
            Write(lock, "<size=19>Watch Ad to unlock</size>");
        } else if (HasSharedThreshold()) {
            Write(lock, LockText(ModesUnlockDetail.AllModes, rule.sharedIndent, "easy/offroad"));
        } else {
            Write(lock, LockText(ModesUnlockDetail.*rule.threshold, rule.ownIndent, EnumName(rule.earnedIn)));
        }
    }
}

void ModeSelection::SetDetails() {
    for (const Modes mode : numberedModes) {
        const ModeInfo& info = InfoOf(mode);
        // Multiplying as a float keeps the fraction until the rounding: 12 of 45 levels is 26.67,
        // shown as 27%.
        const float percent = static_cast<float>(info.Progress()) * 100 / static_cast<float>(info.Levels());
        Write(State.at(CardOf(mode))->Child(underWay), fmt::format("{}%", RoundToInt(percent)));
    }
    // Neither mode has an unlock rule, so the stored key alone picks between the newly opened look
    // and the later ones.
    for (const Modes mode : {Modes::easy, Modes::offroad}) {
        TurnOnState(CardOf(mode), IsStored(mode) ? StateOfOpen(InfoOf(mode)) : newlyOpened);
    }
    // A mode's own rule counts here even when there is a shared threshold.
    for (const UnlockRule& rule : unlockRules) {
        const ModeInfo& info = InfoOf(rule.mode);
        if (IsStored(rule.mode)) {
            TurnOnState(CardOf(rule.mode), StateOfOpen(info));
        } else if (IsSharedRuleMet() || rule.IsMet(ModesUnlockDetail)) {
            // This look lasts for one pass. Open stores the key, so the next call takes the branch
            // above, where a built mode turns from under way to done.
            TurnOnState(CardOf(rule.mode), info.IsBuilt() ? underWay : newlyOpened);
            info.Open();
        }
    }
}

// Leaves exactly one of the three looks active and swaps the lock text for the open label. Nothing
// here turns a card back to locked.
void ModeSelection::TurnOnState(int modeNo, int stateIndex) {
    Object& card = *State.at(modeNo);
    for (int state = 0; state < stateCount; ++state) card.Child(state).SetActive(state == stateIndex);
    Texts.at(modeNo)->Child(0).SetActive(false);
    Texts.at(modeNo)->Child(1).SetActive(true);
}

// The number indexes tapModes, not the cards: 4 is randomMaps here, while card 4 is traffic.
// OfferToUnlock therefore converts the mode with CardOf.
void ModeSelection::ModeClick(int num) {
    PlaySound(&AudioClips::modeSelectionBtnSound);
    const ModeInfo& info = InfoOf(tapModes.at(num));
    if (!info.IsOpen()) return OfferToUnlock(info.mode);

    MainMenu& menu = *MainMenu::instance;
    // Set before the grid is shown, because ModernLevels reads the mode through CurrentMode as
    // soon as it is enabled.
    MainMenu::mode = info.mode;
    ads::SetModeContext();
    FirebaseAnalyticsManager::SendAnalytics(info.chosenEvent);
    if (info.mode == Modes::randomMaps) LevelGenerator::newStart = true;
    if (info.IsBuilt()) return menu.StartLevel();
    menu.modesPanel->SetActive(false);
    menu.levelSelection->LevelParent->SetActive(true);
    menu.levelSelection->GetLevel();
}

void ModeSelection::OfferToUnlock(Modes mode) const {
    // Stored before either path, since the video may be offered only after the pop-up and
    // OfferUnlockVideo takes no argument.
    modeToUnlock = CardOf(mode);
    if (ModeUnlock_PopUp) {
        MainMenu::instance->UnlockModePopUp->SetActive(true);
    } else {
        MainMenu::instance->WatchVideoToUnlockMode();
    }
}

void ModeSelection::OfferUnlockVideo() {
    // Codes start at 1, so card 4, traffic, takes entry 3. Card 0, also the initial value, has no
    // button: the analytics data is then left as it was, but the video is still offered.
    if (modeToUnlock >= 1 && modeToUnlock <= std::ssize(unlockButtons)) {
        AdRevenueAnalytics::SetData(AdType::Rewarded, ScreenName::ModeSelection, unlockButtons[modeToUnlock - 1]);
    }
    ads::OfferRewardVideo(RewardCode::OneMode);
}

}  // namespace kerbside
