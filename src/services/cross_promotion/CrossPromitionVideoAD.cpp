/*
 * Plays the videos of one kind in an Image, as a small placement or in full screen.
 * CalculateNextUTM opens a video, and the player answers with an event: prepared shows it and
 * starts RepeatVideoIenum, failed drops it. When a video ends, a small placement opens the next
 * one, while full screen repeats the last seconds. In full screen a countdown also keeps the close
 * button locked.
 */
#include "services/cross_promotion/CrossPromitionVideoAD.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "services/cross_promotion/CrossPromitionGeneric.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {
namespace {

constexpr Seconds endCheckInterval = 0.3s;
constexpr Seconds repeatCheckInterval = 1.2s;

}  // namespace

void CrossPromitionVideoAD::OnEnable() {
    GetComponentReference();
    if (!videoPlayer || !UTM_Handler::Instance()) return;
    InitiliztionOnEnable();
    CalculateNextUTM();
}

void CrossPromitionVideoAD::OnDisable() {
    // Both routines end before the player is closed; RepeatVideoIenum would otherwise take the
    // silent player for a finished video and open the next.
    countdown.Stop();
    repeating.Stop();
    if (!videoPlayer) return;
    videoPlayer->prepared.Disconnect(*this);
    videoPlayer->failed.Disconnect(*this);
    videoPlayer->Close();
    videoPlayer->target = renderTexture = nullptr;
    // The last frame of the video would otherwise stay in view, and be taken for the picture of its own at the next
    // enable.
    if (rawImage && video) ShowDefaultPicture();
}

void CrossPromitionVideoAD::GetComponentReference() {
    rawImage = Owner().Get<Image>();
    videoPlayer = Owner().Get<VideoPlayer>();
}

void CrossPromitionVideoAD::InitiliztionOnEnable() {
    // Remembered so that it can return when there is no video. OnDisable puts it back after a
    // video, so that this line finds it again at the next enable.
    defaultPicture = rawImage->texture;
    if (defaultPicture) rawImage->SetEnabled(false);
    videoIndex = 0;
    videoPlayer->loops = false;
    videoPlayer->muted = !Kind().isFullScreen;
    videoPlayer->prepared.Connect(*this, &CrossPromitionVideoAD::OnVideoPrepareCompleted);
    videoPlayer->failed.Connect(*this, &CrossPromitionVideoAD::OnVideoFailed);
    if (!Kind().isFullScreen) return;
    RewardTxtBG().SetActive(false);
    CrossButton().SetActive(false);
    // The cross is freed in two steps: it appears when the video is prepared, and can be pressed
    // when the countdown ends.
    CrossButton().Get<Button>()->interactable = false;
}

void CrossPromitionVideoAD::CalculateNextUTM() {
    // The full-screen rotation lives on the shelf and so carries on from one enable to the next,
    // whereas videoIndex starts again at 0.
    video =
        TakeNext(Kind(), Kind().isFullScreen ? UTM_Handler::Instance()->ShelfOf(Kind()).sharedPosition : videoIndex);
    if (video) {
        videoPlayer->Open(video->videoPath);
    } else {
        ShowDefaultPicture();
    }
}

void CrossPromitionVideoAD::OnVideoPrepareCompleted() {
    if (Kind().isFullScreen) {
        CrossButton().SetActive(true);
        RewardTxtBG().SetActive(true);
        countdown.Stop();
        countdown = Run(CalculateTimeIenum());
    }
    rawImage->SetEnabled(true);
    // The player draws into the same texture that the image shows, so no frame has to be copied
    // here.
    rawImage->texture = videoPlayer->target = GetRenderTexture();
    // Each prepared video starts a new watch, so the old one is stopped first; two would both
    // react to the same end.
    repeating.Stop();
    repeating = Run(RepeatVideoIenum());
}

void CrossPromitionVideoAD::OnVideoFailed(const std::string& reason) {
    const Ref<UTM_Handler> handler = UTM_Handler::Instance();
    handler->ShowDebugLog(reason, UTM_Handler::DebugType::LogError);
    if (Kind().isFullScreen) return handler->VideoFailed(video, videoType);
    // The next video moves up into the place of the one that is dropped.
    const Creatives& shelf = handler->ShelfOf(Kind()).downloaded;
    // Must be worked out before VideoFailed, while the video is still on the shelf. With A, B and
    // C there, a failing B gives 1, which is where C stands once B is gone.
    videoIndex = static_cast<std::size_t>(std::ranges::find(shelf, video) - shelf.begin());
    handler->VideoFailed(video, videoType);
    CalculateNextUTM();
    if (!video && standsInForGeneric) GiveBackToGeneric();
}

void CrossPromitionVideoAD::GiveBackToGeneric() {
    Destroy();
    Build([this] {
        auto& generic = Owner().Add<CrossPromitionGeneric>();
        // The way back from the cast in CrossPromitionGeneric: bannervideo is 1 and becomes
        // banner. It holds for the first three video kinds, and only those are created with
        // standsInForGeneric set.
        generic.type = static_cast<UTM_Generic_Type>(videoType);
        generic.screenName = screenName;
        generic.defaultURL = defaultURL;
    });
}

void CrossPromitionVideoAD::OnPressed(const CreativePtr& pressed) {
    UTM_Handler::Instance()->VideoClicked(pressed, videoType);
}

void CrossPromitionVideoAD::ShowDefaultPicture() {
    rawImage->texture = defaultPicture;
    // Without a default picture the image is left enabled or disabled as it was.
    if (defaultPicture) rawImage->SetEnabled(true);
}

// Made at first use and kept for the following videos until OnDisable drops it. It is black until
// the player draws into it.
TexturePtr CrossPromitionVideoAD::GetRenderTexture() {
    if (!renderTexture) {
        renderTexture =
            Texture::From(Kind().isFullScreen ? Picture(1280, 720, Color::black) : Picture(256, 256, Color::black));
        renderTexture->mipmaps = false;
    }
    return renderTexture;
}

// No routine runs while the application is suspended, so the countdown stands still then.
Routine CrossPromitionVideoAD::CalculateTimeIenum() {
    const bool isRewarded = videoType == UTM_Video_Type::rewardedvideo;
    const std::string_view waitingTxt = isRewarded ? "Reward after" : "Skip after";
    // A waiting time of 6 shows 5, 4, 3, 2 and 1 for a second each, so the button is freed after 5
    // seconds. With 1 or less the loop is skipped and the button is freed at once.
    for (int left = (isRewarded ? rewardedWaitingTime : interstitialWaitingTime) - 1; left > 0; --left) {
        RewardTxtBG().Child("rewardWaitingTxt").Get<Text>()->text = fmt::format("{} {}s", waitingTxt, left);
        // Real time is needed, because CreativeScreen sets the time scale to 0 while a full-screen
        // creative is open.
        co_await WaitReal(1s);
    }
    RewardTxtBG().SetActive(false);
    CrossButton().Get<Button>()->interactable = true;
}

Routine CrossPromitionVideoAD::RepeatVideoIenum() {
    for (Seconds interval = endCheckInterval;;) {
        co_await WaitReal(interval);
        if (videoPlayer->IsPlaying()) continue;
        // Ends this routine; the next video starts a new one when it is prepared.
        if (!Kind().isFullScreen) co_return CalculateNextUTM();
        // With a length of 30 seconds and a repeating time of 5, play resumes at 25, again and
        // again until the placement is disabled. The longer interval from then on leaves the seek
        // time to take effect before the player is asked again.
        videoPlayer->Seek(videoPlayer->Length() - videoRepeatingTime);
        videoPlayer->Play();
        interval = repeatCheckInterval;
    }
}

Object& CrossPromitionVideoAD::CrossButton() const {
    return Owner().Child("interactableArea").Child("crossBtn");
}

Object& CrossPromitionVideoAD::RewardTxtBG() const {
    return Owner().Child("interactableArea").Child("rewardtxtBG");
}

}  // namespace kerbside::UTM
