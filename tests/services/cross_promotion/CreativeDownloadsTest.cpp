/*
 * Follows creatives from the served list to the handler's lists and the video folder. A test
 * serves offers, lets the client ask once and run for ten seconds, then compares the titles kept,
 * the files written and the analytics events in order. Downloads go on after the request component
 * is disabled again, which the tests on long lists rely on. Free memory and the storage threshold
 * are set by hand to steer what gets downloaded.
 */
#include "engine/core/Assets.h"
#include "platform/http/Http.h"
#include "services/cross_promotion/CrossPromotionTest.h"

namespace kerbside::UTM {
namespace {

using namespace testing;
using Ending = LoopbackServer::Ending;

class CreativeDownloadsTest : public CrossPromotionTest {
protected:
    Texts VideoFiles() const {
        Texts names;
        // The iterator throws if the folder does not exist, so even a test that expects no files
        // needs the folder. Its order is unspecified, hence checks by count where there are
        // several files.
        for (const auto& file : std::filesystem::directory_iterator(folder / "UTM_Videos")) {
            names.push_back(file.path().filename());
        }
        return names;
    }
};

TEST_F(CreativeDownloadsTest, TakesWhatTheGameHasRoomForUpToAnUnknownType) {
    // One matching screen is enough, and case counts: "Wanted" gets in through Store, while
    // "mainmenu" does not match MainMenu. The unknown type banner ends the list, so the icon after
    // it is never requested.
    Fetch({{"icon", "Wanted", picture, {"Garage", "Store"}},
           {"icon", "Other screen", picture, {"Garage", "mainmenu"}},
           {"smartbanner", "Other kind", picture},
           {"interstitial", "Anywhere", picture, {}},
           {"iconvideo", "Sky Race", video},
           {"banner", "Unknown", picture},
           {"icon", "Too late", picture}});
    EXPECT_THAT(Titles(UTM_Type::icon), ElementsAre("Wanted"));
    EXPECT_THAT(Titles(UTM_Type::interstitial), ElementsAre("Anywhere"));
    // The number is the offer's place in the list, counted from one: Sky Race is the fifth.
    EXPECT_THAT(VideoFiles(), ElementsAre("Sky Race_ID(5)_.MP4"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("UTM_ServerRequest_Send", "UTM_TextureRequest_Send", "UTM_ServerRequest_Successful",
                            "UTM_TextureRequest_Successful", "UTM_TextureRequest_Send", "UTM_TextureRequest_Successful",
                            "UTM_VideoRequest_Send", "UTM_VideoRequest_Successful"));
}

TEST_F(CreativeDownloadsTest, HoldsBackTheFourthInterstitialVideoUntilOneIsUsedUp) {
    constexpr auto type = UTM_Video_Type::interstitialvideo;
    std::vector<PromotionServer::Offer> offers;
    for (const char* title : {"A", "B", "C", "D", "E"}) offers.push_back({"interstitialvideo", title, video});
    Fetch(offers);
    EXPECT_THAT(VideoFiles(), SizeIs(3));

    const CreativePtr pressed = handler.GetList(type).at(1);
    handler.VideoClicked(pressed, type);
    // One press leaves the list as it is. The second takes B out, which makes room for D, while E
    // still waits.
    EXPECT_THAT(Titles(type), ElementsAre("A", "B", "C"));
    handler.VideoClicked(pressed, type);
    RunFor(1s);
    EXPECT_THAT(Titles(type), ElementsAre("A", "C", "D"));
}

TEST_F(CreativeDownloadsTest, LowStorageSkipsVideosAndLowMemoryEndsALongList) {
    // No amount of free storage can exceed this threshold; the fixture's -1 lets videos through.
    handler.ROMThreshold = std::numeric_limits<std::int64_t>::max();
    Fetch({{"iconvideo", "Video", video}, {"icon", "Picture", picture}});
    EXPECT_THAT(Titles(UTM_Video_Type::iconvideo), IsEmpty());
    EXPECT_THAT(Titles(UTM_Type::icon), ElementsAre("Picture"));

    Fetch(std::vector<PromotionServer::Offer>(3000, {"native", "Many", picture}));
    // Lowered while the list is still downloading, so the count must stop somewhere between the
    // bounds. Raising it again below must add nothing: the list has ended and is not merely
    // paused.
    Device::Get().fixedAvailableMemoryKb = 400 * 1024;
    RunFor(1s);
    const std::size_t downloaded = handler.GetList(UTM_Type::native).size();
    EXPECT_THAT(downloaded, AllOf(Gt(10), Lt(3000)));
    Device::Get().fixedAvailableMemoryKb = 2000 * 1024;
    RunFor(1s);
    EXPECT_THAT(handler.GetList(UTM_Type::native), SizeIs(downloaded));
}

TEST_F(CreativeDownloadsTest, ThousandsOfUnwantedCreativesAreSpreadOverFrames) {
    std::vector<PromotionServer::Offer> offers(3000, {"smartbanner", "Unwanted", picture});
    offers.push_back({"icon", "Last", picture});
    Fetch(offers);
    // Skipping costs frames too: ten seconds do not get through 3000 unwanted offers, and the
    // wanted icon arrives only later.
    EXPECT_THAT(Titles(UTM_Type::icon), IsEmpty());
    EXPECT_TRUE(RunUntil([&] { return !Titles(UTM_Type::icon).empty(); }));
}

TEST_F(CreativeDownloadsTest, AHostileFileIsReportedAndTheNextCreativeStillComes) {
    const std::string png = media::Png(media::red);
    folder.Write("secret.png", png);
    const std::string localFile = Http::FileUrl(folder / "secret.png");
    // Several of these carry or point to a valid PNG, so only the status, the broken transfer or
    // the kind of address can be the reason for the failure.
    const Texts unobtainable{
        server.RefusingUrl(),
        server.Url("/missing"),
        server.Serve("/forbidden", {png, 401}),
        server.Serve("/cut", {.body = png, .ending = Ending::CutOff}),
        server.Serve("/endless", {.body = std::string(1 << 20, 'x'), .ending = Ending::Never}),
        server.Serve("/detour", {.status = 302, .location = localFile}),
        localFile,
        picture.substr(picture.find("127")),
        "",
    };
    const auto expectFailure = [&](const char* type, const std::string& file, const std::string& event) {
        Fetch({{type, "Bad", file}, {"native", "Good", picture}});
        const Texts events = TakeEvents();
        // Exactly one error for the bad file, and the good picture comes last. The endless answer
        // must therefore be given up within the ten seconds of a fetch.
        EXPECT_THAT(events, Contains(StartsWith(event)).Times(1)) << file;
        EXPECT_EQ(events.back(), "UTM_TextureRequest_Successful") << file;
    };
    for (const std::string& file : unobtainable) {
        expectFailure("icon", file, "UTM_TextureRequest_Error error=");
        expectFailure("iconvideo", file, "UTM_VideoRequest_Error error=");
    }
    // Here the bytes are at fault and not the transfer: no picture at all, nothing, and the first
    // half of a PNG.
    for (const std::string& bytes : {std::string("<html>"), std::string(), png.substr(0, png.size() / 2)}) {
        expectFailure("icon", server.ServeFile(bytes), "UTM_TextureRequest_Error error=");
    }
    EXPECT_THAT(Titles(UTM_Type::icon), IsEmpty());
    EXPECT_THAT(Titles(UTM_Video_Type::iconvideo), IsEmpty());
    // Covers the whole run, as the folder outlives each fetch: the cut and endless videos leave no
    // partial file.
    EXPECT_THAT(VideoFiles(), IsEmpty());
}

TEST_F(CreativeDownloadsTest, AHugePictureIsShrunkBeforeAnyFrameDrawsIt) {
    Picture(4095, 100, media::green).SavePng(folder / "huge.png");
    Fetch({{"icon", "Huge", server.ServeFile(ReadFile(folder / "huge.png"))}});
    const TexturePtr sprite = handler.GetList(UTM_Type::icon).at(0)->sprite;
    // The width comes down to 512 and the height in proportion: 100 x 512 / 4095 = 12.5, which
    // becomes 13.
    EXPECT_EQ(std::pair(sprite->Width(), sprite->Height()), std::pair(512, 13));
    EXPECT_EQ(sprite->Pixels().pixels.back(), Color32(media::green));
}

TEST_F(CreativeDownloadsTest, NoTitleLeadsOutOfTheVideoFolder) {
    const TemporaryFolder outside;
    // Covers relative, absolute and backslash paths, a zero byte kept by the explicit length 9,
    // and empty text. In the last title the two UTF-8 bytes of é are the 200th and 201st, so a cut
    // after 200 bytes would split it.
    const Texts titles{"../up",
                       "../../" + (outside.Path().filename() / "relative").string(),
                       outside / "absolute",
                       "..\\back",
                       std::string("cut\0short", 9),
                       "..",
                       "",
                       std::string(199, 'x') + "é" + std::string(5000, 'x')};
    std::vector<PromotionServer::Offer> offers;
    for (const std::string& title : titles) offers.push_back({"iconvideo", title, video});
    Fetch(offers);
    // One file for each title means that no two of them ended up under the same name.
    EXPECT_THAT(VideoFiles(), AllOf(SizeIs(titles.size()), Each(EndsWith(")_.MP4"))));
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

TEST_F(CreativeDownloadsTest, AVideoIsWrittenWholeOrNotAtAll) {
    folder.Write("UTM_Videos", "a file in the folder's place");
    Fetch({{"iconvideo", "Race", video}});
    EXPECT_EQ(TakeEvents().back(), "UTM_VideoRequest_Error error=Cannot write Race_ID(1)_.MP4");
    EXPECT_THAT(Titles(UTM_Video_Type::iconvideo), IsEmpty());

    std::filesystem::remove(folder / "UTM_Videos");
    Fetch({{"iconvideo", "Race", server.ServeFile("whole")}});
    // The same title and place in the list give the same file name, so this broken download aims
    // at the file already there and must leave it intact.
    Fetch({{"iconvideo", "Race", server.Serve("/cut", {.body = "half", .ending = Ending::CutOff})}});
    EXPECT_EQ(ReadFile(folder / "UTM_Videos/Race_ID(1)_.MP4"), "whole");
}

}  // namespace
}  // namespace kerbside::UTM
