#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Button;
class Image;
class Text;

/// The native full-screen page. It freezes the game while it is open, and its close button works only once a bar has
/// filled. The ad manager opens it.
class NativeFullScreenAdCustom : public Component {
public:
    enum class NativeFullScreenBackFillEnum { NativeFullScreen, LargeBanner, CustomBanner };

    /// The page shows the first of these that is loaded.
    std::vector<NativeFullScreenBackFillEnum> BackFillPriority{NativeFullScreenBackFillEnum::NativeFullScreen};
    Ref<Image> Filler;
    Ref<Text> timerTxt;
    Ref<Button> closeButton;
    bool isShowRemainTimer = true;
    /// In real time.
    Seconds FillerTime = 5s;

    void ShowNativeFullAd();
    void ShowNative() { ShowNativeFullAd(); }
    void OnCloseBtn();

    void AddRemoteDefaults() const;
    /// Takes `FillerTime` from remote configuration.
    void FetchData();

private:
    void OnEnable() override { ShowNativeFullAd(); }
    void OnUpdate() override;

    void StartFilling();
    void ShowProgress(float fill);
    void OnCompleteFilling();

    Seconds currentTime = 0s;
    bool isFilling = false;
    float LastTimeScale = 1;
};

}  // namespace kerbside
