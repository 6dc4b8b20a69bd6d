#pragma once

#include "services/cross_promotion/Placement.h"

namespace kerbside {
class Image;
class VideoPlayer;
}  // namespace kerbside

namespace kerbside::UTM {

/// Plays the videos of one kind with the `VideoPlayer` and the `Image` on its object. Small ones follow one another in
/// silence. A full-screen one has sound, repeats its ending, and counts down before it may be closed; for that it needs
/// the child "interactableArea", holding "crossBtn" and "rewardtxtBG" with its text "rewardWaitingTxt".
class CrossPromitionVideoAD : public Placement {
public:
    /// Each is one more than the first number of the countdown.
    static constexpr int interstitialWaitingTime = 6;
    static constexpr int rewardedWaitingTime = 11;
    static constexpr Seconds videoRepeatingTime = 1.5s;

    UTM_Video_Type videoType = UTM_Video_Type::iconvideo;
    /// Set when it took the place of a `CrossPromitionGeneric`, which it gives back once every video for its screen
    /// has turned out broken, so that the pictures of its kind can show instead.
    bool standsInForGeneric = false;

    void CalculateNextUTM();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string_view KindName() const override { return Kind().name; }
    void OnPressed(const CreativePtr& pressed) override;

    const CreativeKind& Kind() const { return CreativeKind::Of(videoType); }
    void GetComponentReference();
    void InitiliztionOnEnable();
    void OnVideoPrepareCompleted();
    void OnVideoFailed(const std::string& reason);
    void ShowDefaultPicture();
    void GiveBackToGeneric();
    TexturePtr GetRenderTexture();
    Routine CalculateTimeIenum();
    Routine RepeatVideoIenum();
    Object& CrossButton() const;
    Object& RewardTxtBG() const;

    Ref<Image> rawImage;
    Ref<VideoPlayer> videoPlayer;
    TexturePtr defaultPicture;
    TexturePtr renderTexture;
    CreativePtr video;
    /// The rotation of a small placement; the full-screen kinds keep theirs from show to show.
    std::size_t videoIndex = 0;
    RoutineHandle countdown;
    RoutineHandle repeating;
};

}  // namespace kerbside::UTM
