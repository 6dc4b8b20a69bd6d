#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace kerbside {

class Image;
class Text;

/// The panel that offers the mode's item, a bus or a curtain, for a reward video at every tenth level.
class EnableReward : public Component {
public:
    static inline Ref<EnableReward> instance;

    TexturePtr SchoolBus, DoubleDecker, VintageBus, curtains;
    Ref<Image> RewardedImage;
    Ref<Text> RewardedText;
    Ref<Object> Claim;
    /// The dismiss button, whose first child is its caption. It appears after `invokevalue` of real time.
    Ref<Object> NotNow;
    Seconds invokevalue = 4s;

    /// Whether the level being played is one of its mode's milestones, and the mode's item is still to be had.
    static bool IsDue();

    void WatchAdtoClaim();
    /// Grants and selects the item for a watched video.
    void GiveReward();
    void Close();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;

    Routine NotNowActive();
    void Leave();
};

}  // namespace kerbside
