/*
 * Small videos are made in memory, written to a temporary folder and opened by a player, whose
 * target texture, sound source and failure signal are then checked. The fixture's tests step the
 * engine's frames themselves and expect results after a set time. The last test builds its own
 * engine on the system clock, so it has to poll until a picture arrives.
 */
#include "engine/video/VideoPlayer.h"

#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/video/VideoFile.h"
#include "media/MediaFiles.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace kerbside {
namespace {

using namespace media;

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() { player.target = Texture::From(Picture(50, 30)); }

    // Each call overwrites the same path before opening it, so a test can open several videos in
    // turn with one player.
    void Open(const std::string& bytes) {
        folder.Write("video.mp4", bytes);
        player.Open(folder / "video.mp4");
        RunFrames(1);
    }
    // The player's object may have no audio source, which counts as silence.
    bool IsHeard() const {
        const Ref<AudioSource> speaker = player.Owner().Get<AudioSource>();
        return speaker && speaker->IsPlaying();
    }

    TemporaryFolder folder;
    VideoPlayer& player = Object::Create("Video").Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PlaysInRealTimeToItsEndAndAgainFromWhereItIsSent) {
    // With game time stopped, the video must still advance, so playback cannot depend on the time
    // scale.
    Time::SetScale(0);
    Open(Mp4({red, green, blue}));
    EXPECT_NEAR(player.Length().count(), 3, 0.06f);
    for (const Color color : {red, green, blue}) {
        // Looks at the middle of each one-second picture, at 0.5, 1.5 and 2.5 seconds, away from
        // the changes of colour.
        RunFor(0.5s);
        EXPECT_TRUE(Shows(player.target, color));
        RunFor(0.5s);
    }
    RunFor(0.1s);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Shows(player.target, blue));

    player.Seek(1.5s);
    player.Play();
    RunFrames(2);
    EXPECT_TRUE(Shows(player.target, green));
    player.loops = true;
    // From 1.5 seconds, two more seconds reach 3.5, which wraps round the three-second video to
    // 0.5, where it is red.
    RunFor(2s);
    EXPECT_TRUE(Shows(player.target, red));
}

TEST_F(VideoPlayerTest, SoundsItsTrackUnlessMutedOrSuspended) {
    Open(Mp4({red, red}, 500));
    ASSERT_TRUE(IsHeard());
    const AudioClipPtr clip = player.Owner().Get<AudioSource>()->clip;
    const std::vector<float> samples = clip->Samples();
    // One second of sound taken from 0.5 to 1.5 seconds, clear of the track's start and end.
    const auto second = std::span(samples).subspan(clip->SampleRate() / 2, clip->SampleRate());
    int rises = 0;
    // A wave crosses from negative to non-negative once a cycle, so the rises in one second equal
    // its frequency.
    for (std::size_t index = 1; index < second.size(); ++index) rises += second[index - 1] < 0 && second[index] >= 0;
    EXPECT_NEAR(rises, 500, 2);
    EXPECT_NEAR(std::ranges::max(second), 0.5f, 0.1f);

    engine.SetSuspended(true);
    // Longer than the two-second video: had it run on while suspended, it would have ended and
    // nothing would be heard afterwards.
    RunFor(5s);
    EXPECT_FALSE(IsHeard());
    engine.SetSuspended(false);
    RunFrames(1);
    EXPECT_TRUE(IsHeard());

    Open(Mp4({red}, 0));
    EXPECT_TRUE(player.IsPlaying() && !IsHeard());
    // Set before opening, so the new video has to start silent.
    player.muted = true;
    Open(Mp4({red}));
    EXPECT_TRUE(player.IsPlaying() && !IsHeard());
}

TEST_F(VideoPlayerTest, RefusesWhatIsNoPlainVideoFile) {
    const std::string video = Mp4({red});
    // A playable video for the two playlists below to point at: a reader that followed them would
    // succeed, and no failure would be counted.
    folder.Write("other.mp4", video);
    int failures = 0;
    player.failed.Connect([&](const std::string&) { ++failures; });
    const std::string otherUrl = "file://" + (folder / "other.mp4").string();
    for (const std::string& bytes : {std::string(), Png(red), video.substr(0, video.size() / 2),
                                     std::string("ffconcat version 1.0\nfile other.mp4\n"),
                                     "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1,\n" +
                                         otherUrl + "\n#EXT-X-ENDLIST\n"}) {
        Open(bytes);
        // The count is reset for the next input, and exactly one failure is expected for each.
        EXPECT_EQ(std::exchange(failures, 0), 1) << bytes.substr(0, 8);
    }
}

TEST_F(VideoPlayerTest, DamagedVideosEndOrAreRefused) {
    const std::string video = Mp4({red, green});
    // Steps through the file in about sixty places, overwriting 24 bytes of a fresh copy at each.
    for (std::size_t start = 40; start < video.size(); start += video.size() / 60) {
        Open(std::string(video).replace(start, 24, 24, '\xee'));
        // Starting 0.2 seconds before the end lets a video that still plays finish within the one
        // second allowed.
        player.Seek(player.Length() - 0.2s);
        EXPECT_TRUE(RunUntil([&] { return !player.IsPlaying(); }, 1s)) << start;
    }
}

TEST_F(VideoPlayerTest, DecodingGivesUpWhenAskedToStop) {
    folder.Write("video.mp4", Mp4({red}));
    std::stop_source stop;
    VideoFile file(folder / "video.mp4", stop.get_token());
    // Shows that the file decodes, so the later refusal comes from the stop request.
    EXPECT_TRUE(file.PictureAt(0.2s, 8, 8));
    stop.request_stop();
    EXPECT_FALSE(file.PictureAt(0.8s, 8, 8));
}

TEST(VideoOnTheWallClockTest, PicturesArriveFromTheWorkerAndClosingLeavesIt) {
    // Declared before the engine, so it is destroyed after it and the video's folder outlasts the
    // player.
    const TemporaryFolder folder;
    folder.Write("video.mp4", Mp4({green}));
    Engine engine(std::make_unique<SystemClock>(), 1);
    auto& player = Object::Create("Video").Add<VideoPlayer>();
    player.target = Texture::From(Picture(64, 64));
    player.loops = true;
    // No such file is written. The next call replaces it at once, and its failure must not disturb
    // the video that follows.
    player.Open(folder / "abandoned.mp4");
    player.Open(folder / "video.mp4");
    // The number of frames is bounded, so a picture that never arrives fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 3000 && !Shows(player.target, green); ++frame) engine.RunFrame();
    EXPECT_TRUE(Shows(player.target, green));
    engine.RunFrame();
    player.Close();
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace kerbside
