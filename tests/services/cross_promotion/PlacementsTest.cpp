/*
 * Puts placements on screen objects and checks what they show, what a press opens and which events
 * they raise. A test first fetches creatives into the handler, clears the download events with
 * TakeEvents, and then adds placements, which choose a creative as soon as they are added. Presses
 * are read back from the log of opened addresses. The generic placement decides between video and
 * picture, and gives way to the picture placement when its video cannot be played.
 */
#include "engine/ui/Widgets.h"
#include "engine/video/VideoPlayer.h"
#include "services/cross_promotion/CrossPromitionAD.h"
#include "services/cross_promotion/CrossPromitionGeneric.h"
#include "services/cross_promotion/CrossPromotionTest.h"

namespace kerbside::UTM {
namespace {

using namespace media;
using namespace testing;

class Placements : public CrossPromotionTest {
protected:
    /// On the menu, showing `ownPicture`.
    template <class Kind>
    Object& Add(const std::function<void(Kind&)>& setUp = [](Kind&) {}) {
        // Image and Button come before the placement that works with them. The setup runs inside
        // the callback, so a field such as iconIndex already counts when the placement makes its
        // first choice.
        return Instantiate([&](Object& object) {
            object.Add<Image>().texture = ownPicture;
            object.Add<Button>();
            Kind& placement = object.Add<Kind>();
            placement.defaultURL = "https://example.org/all?by=us";
            setUp(placement);
        });
    }
    static TexturePtr Shown(const Object& placement) { return placement.Get<Image>()->texture; }
    /// The address that a press opens, if any.
    std::string Press(const Object& placement) {
        // The log only grows, so a press that opens nothing leaves the count unchanged and gives
        // empty text. More than one new line is a failure.
        const std::size_t before = LinesOf("intents.jsonl").size();
        placement.Get<Button>()->clicked.Raise();
        const Texts lines = LinesOf("intents.jsonl");
        EXPECT_LE(lines.size(), before + 1);
        return lines.size() == before ? "" : Table::Parse(lines.back(), "intent")["url"].Text();
    }

    const TexturePtr ownPicture = Texture::From(Picture(4, 4));
};

TEST_F(Placements, TwoIconsShowDifferentCreativesOfTheirScreenAndRotateInRealTime) {
    Fetch({{"icon", "Red!", picture},
           {"icon", "Elsewhere", picture, {"Store"}},
           {"icon", "Green", server.ServeFile(Png(green))},
           {"icon", "Blue", server.ServeFile(Png(blue))}});
    TakeEvents();
    // With game time stopped, only a rotation that counts real time can pass.
    Time::SetScale(0);
    const Object& first = Add<CrossPromitionAD>();
    const Object& second = Add<CrossPromitionAD>([](auto& placement) { placement.iconIndex = 1; });
    // The exclamation mark is dropped from the event's name. The second icon starts one further on
    // among the menu's creatives, and the Store one is passed over.
    EXPECT_THAT(TakeEvents(), ElementsAre("Red_MainMenu_icon", "Green_MainMenu_icon"));
    for (const auto& [left, right] : {std::pair(red, green), {green, blue}, {blue, red}, {red, green}}) {
        EXPECT_TRUE(Shows(Shown(first), left) && Shows(Shown(second), right));
        // Long enough for one change and too short for two. After blue the rotation starts over at
        // red.
        RunFor(2.1s);
    }
}

TEST_F(Placements, NativesOnTwoScreensTakeTurnsThroughTheWholeList) {
    Fetch({{"native", "A", picture},
           {"native", "B", picture, {"Store"}},
           {"native", "C", picture},
           {"native", "D", picture, {"Store"}}});
    TakeEvents();
    auto& menu = *Add<CrossPromitionAD>([](auto& added) { added.type = UTM_Type::native; }).Get<CrossPromitionAD>();
    auto& store = *Add<CrossPromitionAD>([](auto& added) {
                       added.type = UTM_Type::native;
                       added.screenName = Screen_Name::Store;
                   }).Get<CrossPromitionAD>();
    menu.CalculateNextUTM();
    store.CalculateNextUTM();
    menu.CalculateNextUTM();
    // Each placement raises an event when added and at each call. The menu goes A, C and back to
    // A, skipping the Store's creatives, and the store goes B, D.
    EXPECT_THAT(TakeEvents(), ElementsAre("A_MainMenu_native", "B_Store_native", "C_MainMenu_native", "D_Store_native",
                                          "A_MainMenu_native"));
}

TEST_F(Placements, WithCreativesOnlyForOtherScreensTheyKeepTheirPictureAndOpenTheDefault) {
    Fetch({{"icon", "Icon", picture, {"Store"}}, {"native", "Native", picture, {"Store"}}});
    TakeEvents();
    for (const auto& [type, name] : {std::pair(UTM_Type::icon, "icon"), {UTM_Type::native, "native"}}) {
        const Object& placement = Add<CrossPromitionAD>([type](auto& added) { added.type = type; });
        RunFor(4s);
        // Compares the texture pointers, so the original picture itself must still be there after
        // four seconds.
        EXPECT_EQ(Shown(placement), ownPicture);
        // The default address already has a query, so the referrer is joined with "&". Showing the
        // fallback raises no event; only the press does.
        EXPECT_EQ(Press(placement),
                  fmt::format("https://example.org/all?by=us&referrer=utm_source%3DKerbside_{}_MainMenu", name));
        EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("Default_MainMenu_{} CTR=1", name)));
    }
}

TEST_F(Placements, OpenOnlyStoreIdentifiersAndWebAddressesButReportEveryPress) {
    const std::string referrer = "&referrer=utm_source%3DKerbside_icon_MainMenu";
    const std::pair<std::string, std::string> cases[]{
        {"Com.Brimsel.Sky Race", "https://example.org/store/details?id=com.brimsel.skyrace" + referrer},
        {"http://example.org/Game?a=1&referrer=utm_source%3Dold&b=2", "http://example.org/Game?a=1" + referrer},
        {"file:///etc/passwd", ""},
        {"mailto:someone@example.org", ""},
        {"javascript:alert(1)//https://", ""},
        {"https://example.org/\nsecond", ""},
        {"", ""},
    };
    std::vector<PromotionServer::Offer> offers;
    for (const auto& [link, opened] : cases) offers.push_back({"icon", "Game", picture, {"MainMenu"}, link});
    Fetch(offers);
    const Object& placement = Add<CrossPromitionAD>();
    for (const auto& [link, opened] : cases) {
        EXPECT_EQ(Press(placement), opened) << link;
        EXPECT_EQ(TakeEvents().back(), "Game_MainMenu_icon CTR=1");
        // Moves on to the next offer, which keeps the placement in step with the loop. After the
        // last case it is back at the first, whose link can be opened, so the empty result below
        // is due to being offline.
        placement.Get<CrossPromitionAD>()->CalculateNextUTM();
    }
    Device::Get().isReachable = false;
    EXPECT_EQ(Press(placement), "");
    EXPECT_EQ(TakeEvents().back(), "Game_MainMenu_icon CTR=1");
}

TEST_F(Placements, ACreativeWithoutADurationDoesNotFloodTheAnalytics) {
    Fetch({{.type = "icon", .title = "Flash", .file = picture, .duration = 0}});
    TakeEvents();
    Add<CrossPromitionAD>();
    RunFor(4s);
    // Taken literally, a duration of zero would show the creative anew, with an event, in every
    // frame. Two events in four seconds show that a longer interval is used.
    EXPECT_THAT(TakeEvents(), SizeIs(2));
}

TEST_F(Placements, AGenericOneWaitsForACreativeAndThenPrefersVideoUnlessToldOtherwise) {
    const Object& waiting = Add<CrossPromitionGeneric>();
    EXPECT_THAT(Press(waiting), StartsWith("https://example.org/all"));
    Fetch({{"icon", "Still", picture}, {"iconvideo", "Moving", video}});
    // The generic component removes itself from the object once it has made its choice, and the
    // press then opens the creative's own link.
    EXPECT_FALSE(waiting.Get<CrossPromitionGeneric>());
    EXPECT_THAT(Press(waiting), HasSubstr("com.brimsel.puzzle"));

    const Object& moving = Add<CrossPromitionGeneric>();
    // Changed after the first placement has decided, so it affects only the second.
    handler.prioritySet_video_then_static = false;
    const Object& still = Add<CrossPromitionGeneric>();
    RunFor(0.5s);
    EXPECT_TRUE(Shows(Shown(moving), blue));
    EXPECT_TRUE(moving.Get<VideoPlayer>()->muted);
    EXPECT_TRUE(Shows(Shown(still), red));
}

TEST_F(Placements, SmallVideosFollowOneAnotherPastFilesThatAreNoVideo) {
    Fetch({{"iconvideo", "Blue", video},
           {"iconvideo", "Broken", picture, {"MainMenu", "Store"}},
           {"iconvideo", "Green", server.ServeFile(Mp4({green}))}});
    Object& placement = Add<CrossPromitionGeneric>();
    // The broken file between blue and green is skipped, and the list starts over after green.
    for (const Color color : {blue, green, blue}) {
        EXPECT_TRUE(RunUntil([&] { return Shows(Shown(placement), color); }, 2s));
    }
    placement.SetActive(false);
    placement.SetActive(true);
    // Switching the object off and on continues with the next video instead of repeating blue.
    EXPECT_TRUE(RunUntil([&] { return Shows(Shown(placement), green); }, 2s));

    Fetch({{"iconvideo", "Broken", picture, {"Store"}}});
    const Object& inStore = Add<CrossPromitionGeneric>([](auto& added) { added.screenName = Screen_Name::Store; });
    RunFor(1s);
    // Giving up on the video must leave the image switched on, or the placement would vanish
    // instead of showing its own picture.
    EXPECT_TRUE(inStore.Get<Image>()->IsEnabled());
    EXPECT_EQ(Shown(inStore), ownPicture);
    EXPECT_THAT(Press(inStore), StartsWith("https://example.org/all"));
}

TEST_F(Placements, AGenericOneWhoseOnlyVideoIsBrokenFallsBackToItsPictures) {
    Fetch({{"iconvideo", "Broken", picture, {"Store"}}, {"icon", "Still", picture, {"Store"}}});
    const Object& inStore = Add<CrossPromitionGeneric>([](auto& added) { added.screenName = Screen_Name::Store; });
    EXPECT_TRUE(RunUntil([&] { return Shows(Shown(inStore), red); }, 3s));
    // The switch replaces components: the video player is gone and a picture placement has taken
    // over.
    EXPECT_TRUE(inStore.Get<CrossPromitionAD>() && !inStore.Get<VideoPlayer>());
    EXPECT_THAT(Press(inStore), HasSubstr("com.brimsel.puzzle"));
}

}  // namespace
}  // namespace kerbside::UTM
