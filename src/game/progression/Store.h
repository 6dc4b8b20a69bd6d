#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Text;

/// Offers coins, and every mode, for reward videos. The level scenes have one too, which only sees to the ad markers.
class Store : public Component {
public:
    static constexpr int videosForEveryMode = 3;
    /// The tag of the markers on reward-video buttons, which a remote switch can hide.
    static constexpr std::string_view adTag = "AdTag";

    static inline Ref<Store> instance;

    /// Both are empty in a level.
    Ref<Object> storePanel;
    /// The markers on the scene's reward-video buttons.
    std::vector<Ref<Object>> AdTags;
    Ref<Text> unlock_all_modes_Rewarded_text;

    void WatchVideoForCoins();
    /// The unlock-all-modes button.
    void unlock_all_modes_Rewarded();
    /// Counts a watched video towards every mode, and says whether there have been enough.
    static bool CountModesVideo();
    void ShowModesVideoCount();
    /// Opens every mode and brings the panel that is showing up to date.
    void UnlockAllModes();
    static void OpenEveryMode();
    void ShowLargeBanner();
    void ShowSmallBanner();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
