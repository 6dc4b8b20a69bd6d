/*
 * Builds interface objects on a canvas and checks where they land and what the resulting draw list
 * holds. Draw asks for a newly built list on each call, so a change to an object shows in the next
 * call without running a frame. DrawnArea sums the triangles of that list, counting any overlap
 * twice.
 */
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Interface.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

class LayoutTest : public EngineTest {
protected:
    static const DrawList& Draw() { return Interface::Get().BuildDrawList(); }

    /// Of all the triangles together, in square pixels.
    static float DrawnArea() {
        const DrawList& list = Draw();
        float area = 0;
        for (std::size_t index = 0; index < list.indices.size(); index += 3) {
            const auto at = [&](int corner) { return list.corners[list.indices[index + corner]].position; };
            // The determinant of two edges is twice the triangle's area, and its sign depends on
            // the winding, which must not matter here.
            area += std::abs(glm::determinant(glm::mat2(at(1) - at(0), at(2) - at(0)))) / 2;
        }
        return area;
    }

    Object& canvas = ui::AddCanvas({}, "Canvas");
};

TEST_F(LayoutTest, ACornerWidgetKeepsToItsCornerAndTheReferenceLayoutFitsEveryScreen) {
    const Ref<UiRect> corner = ui::AddGroup(canvas, "Corner", Place::TopRight({20, 10}, {100, 50})).Get<UiRect>();
    const Ref<UiRect> page = ui::AddGroup(canvas, "Page", Place::Center({1280, 720})).Get<UiRect>();
    const struct {
        Vec2 screen;
        Rect corner;
        Rect page;
    } cases[] = {
        {{1280, 720}, {{1160, 660}, {1260, 710}}, {{0, 0}, {1280, 720}}},
        {{2400, 1080}, {{2220, 990}, {2370, 1065}}, {{240, 0}, {2160, 1080}}},
        {{640, 480}, {{580, 450}, {630, 475}}, {{0, 60}, {640, 420}}},
    };
    // The scale is the smaller of width / 1280 and height / 720. For 2400 x 1080 that is 1.5: the
    // corner's margin of 20 becomes 30, so its right edge is at 2370, and the page is 1920 wide,
    // centred from 240 to 2160.
    for (const auto& expected : cases) {
        Screen::Resize(expected.screen);
        EXPECT_EQ(corner->ScreenRect(), expected.corner) << expected.screen.x;
        EXPECT_EQ(page->ScreenRect(), expected.page) << expected.screen.x;
    }
}

TEST_F(LayoutTest, MovingTurningAndScalingAnObjectCarriesItsChildrenAboutThePivot) {
    const Place atLeftEnd{
        .anchorMin = Vec2(0), .anchorMax = Vec2(0), .pivot{0, 0.5f}, .anchoredPosition{100, 110}, .sizeDelta{200, 20}};
    Object& arm = ui::AddGroup(canvas, "Arm", atLeftEnd);
    Image& tip = ui::AddPanel(arm, "Tip", Place::Right({0, 0}, {20, 20}), Color::white);
    arm.SetLocalPosition({50, 0, 0});
    arm.SetLocalRotation(Euler(0, 0, 90));
    arm.SetLocalScale(Vec3(2));
    const Ref<UiRect> rect = tip.Owner().Get<UiRect>();
    // The local position adds to the anchored one, so the arm's pivot is at (150, 110). The tip's
    // centre lies 190 along the arm, which doubles to 380 and points upwards, giving y = 490.
    EXPECT_LT(glm::distance(rect->ScreenPosition(), Vec2(150, 490)), 0.01f);

    rect->SetScreenPosition({700, 300});
    // The tip is 40 pixels square after scaling, so it ends 20 from its centre.
    EXPECT_EQ(Interface::ObjectAt({718, 318}), Ref(tip.Owner()));
    EXPECT_FALSE(Interface::ObjectAt({722, 300}));
}

TEST_F(LayoutTest, AFilledImageShowsThatPartOfItself) {
    Image& image = ui::AddImage(canvas, "Bar", Place::Center({100, 100}), Texture::From(Picture(4, 4, Color::white)));
    for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image.fill = fill;
            image.fillAmount = amount;
            // The radial fill is cut from the whole square, not from a circle: an eighth covers
            // 1250 of the 10000 square pixels, as with the straight fills.
            EXPECT_NEAR(DrawnArea(), 10000 * amount, 1) << static_cast<int>(fill);
        }
    }
}

TEST_F(LayoutTest, OnlyAnOpaqueFullScreenImageHidesWhatIsBeneath) {
    ui::AddLabel(canvas, "Beneath", Place::Fill(), "beneath");
    Image& cover = ui::AddBox(canvas, "Cover", Place::Fill(), Color::black);
    EXPECT_TRUE(Draw().coversScreen);
    EXPECT_EQ(Draw().batches.size(), 1u);
    EXPECT_TRUE(Interface::VisibleTexts().empty());

    cover.Owner().Add<CanvasGroup>().alpha = 0.5f;
    EXPECT_FALSE(Draw().coversScreen);
    // The cover was added last, so it owns the last corner. Half of 255 rounds up to 128.
    EXPECT_EQ(Draw().corners.back().color.a, 128);
    EXPECT_EQ(Interface::VisibleTexts().size(), 1u);
}

TEST_F(LayoutTest, AMeshEffectRecoloursItsOwnGraphicOnly) {
    struct Redden : MeshEffect {
        void ModifyMesh(std::span<DrawList::Corner> corners) override {
            for (DrawList::Corner& corner : corners) corner.color = {255, 0, 0};
        }
    };
    Object& box = ui::AddBox(canvas, "Box", Place::Fill(10), Color::white).Owner();
    box.Add<Redden>();
    ui::AddBox(box, "Child", Place::Fill(10), Color::white);
    // A parent is drawn before its children, so the first corner belongs to the box and the last
    // to the child.
    EXPECT_EQ(Draw().corners.front().color, Color32(255, 0, 0));
    EXPECT_EQ(Draw().corners.back().color, Color32(Color::white));
}

}  // namespace
}  // namespace kerbside
