/*
 * Renders small scenes offscreen and compares single pixels or frame counts with values worked out
 * by hand. The fixture looks from the origin along Z; Show hangs a mesh under the shared scenery
 * object, Overlay appends an interface quad, and PixelAt projects a world point and captures anew.
 * LastFrame describes the latest capture, so it is read after one. Quality is a shared setting,
 * and the tests that change it end at the highest level.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Portrait.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatch.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

constexpr int side = 64;
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    const Color seen = arg.ToColor();
    *result_listener << fmt::format("which is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return glm::length(Vec4(seen.r - color.r, seen.g - color.g, seen.b - color.b, seen.a - color.a)) < 0.05f;
}

/// A square that faces a camera looking along Z.
MeshPtr Square(Color color, float width = 2, Tint tint = Tint::Main) {
    std::vector<Vertex> vertices;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The uv origin is the top left corner: uv (0, 0) gives x = -0.5 and y = 0.5 before
        // scaling. The normal points back at the camera.
        vertices.push_back({Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * width, -axis::forward, uv, color, tint});
    }
    return std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::Resize(Vec2(side));
        // On a square screen this shows x and y from -4 to 4 at depth 4. So (2, 2, 4) falls three
        // quarters across and up, which is pixel (48, 16) with rows counted from the top.
        camera.fieldOfView = 90;
        camera.background = Color::black;
        unlit->lit = false;
    }

    MeshRenderer& Show(MeshPtr mesh, Vec3 position, MaterialPtr material = nullptr) {
        return scenery.AddChild("Square", position).Add<MeshRenderer>(mesh, material ? material : unlit);
    }

    Color32 PixelAt(Vec3 point) {
        const Vec3 place = camera.WorldToViewport(point);
        return renderer.Capture(overlay).At(place.x * side, (1 - place.y) * side);
    }

    void Overlay(Rect area, Rect clip, TexturePtr texture, Color color = Color::white) {
        const auto first = static_cast<std::uint32_t>(overlay.corners.size());
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            overlay.corners.push_back({area.min + area.Size() * Vec2(uv.x, 1 - uv.y), uv, color});
        }
        // Must come before the indices are added, because the batch records the current index
        // count as its start and claims the next six.
        overlay.batches.push_back({texture, clip, static_cast<std::uint32_t>(overlay.indices.size()), 6});
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) overlay.indices.push_back(first + corner);
    }

    const Rect wholeScreen{Vec2(0), Vec2(side)};
    Window window{"Test", Vec2(side), Window::Mode::Offscreen};
    Renderer renderer;
    Camera& camera = Object::Create("Camera").Add<Camera>();
    Object& scenery = Object::Create("Scenery");
    MaterialPtr unlit = std::make_shared<Material>();
    DrawList overlay;
};

TEST_F(RendererTest, MeshesShowWhereTheCameraSaysAtEveryQuality) {
    Show(Square(red), {2, 2, 4});
    // Twice as wide at twice the distance, this covers the same pixels as the red square. Added
    // later, it would win if the order of drawing decided instead of depth.
    Show(Square(blue, 4), {4, 4, 8});
    Show(Square(green), {-2, 2, 4}).Owner().SetLocalScale({-1, 1, 1});
    Show(Square(green), {2, -2, 4}).Owner().SetLocalRotation(Euler(0, 180, 0));

    for (int quality = 0; quality <= RenderSettings::highestQuality; ++quality) {
        RenderSettings::Get().SetQualityLevel(quality);
        EXPECT_THAT(renderer.Capture({}).At(48, 16), Shows(red)) << "right is right and up is up";
        EXPECT_THAT(PixelAt({2, 2, 4}), Shows(red)) << "the nearer hides the farther";
        EXPECT_THAT(PixelAt({-2, 2, 4}), Shows(green)) << "a mirrored mesh keeps its front";
        EXPECT_THAT(PixelAt({2, -2, 4}), Shows(Color::black)) << "a back is not drawn";
    }
}

TEST_F(RendererTest, ChangesToColoursMeshesAndTexturesShowAtOnce) {
    const MeshPtr mesh = Square(Color::white, 2, Tint::Outer);
    Show(mesh, {0, 0, 4});
    unlit->SetColor("_Color", green);
    // The mesh is tinted Outer, so this magenta applies and not the green of _Color. Multiplied
    // with the red and later the blue texture it leaves them unchanged, where green would give
    // black.
    unlit->SetColor("_ColOut", {1, 0, 1});
    unlit->texture = Texture::From(Picture(1, 1, red));
    EXPECT_THAT(PixelAt({0, 0, 4}), Shows(red));

    unlit->texture->Edit([](Picture& picture) { picture = Picture(2, 2, blue); });
    std::vector<Vec3> moved = mesh->Positions();
    for (Vec3& position : moved) position.x += 2;
    mesh->SetPositions(moved);
    EXPECT_THAT(PixelAt({0, 0, 4}), Shows(Color::black));
    EXPECT_THAT(PixelAt({2, 0, 4}), Shows(blue));
}

TEST_F(RendererTest, PanesBlendFromTheFarthestAndFogHidesTheDistance) {
    unlit->blend = Material::Blend::Transparent;
    Show(Square(red.WithAlpha(0.5f)), {0, 0, 4});
    // Added after the nearer red, yet it must blend first: green over black gives (0, 0.5, 0),
    // then red gives (0.5, 0.25, 0). The other order would give (0.25, 0.5, 0).
    Show(Square(green.WithAlpha(0.5f)), {0, 0, 5});
    EXPECT_THAT(PixelAt({0, 0, 4}), Shows(Color{0.5f, 0.25f, 0}));

    const auto solid = std::make_shared<Material>();
    solid->lit = false;
    Show(Square(red), {-2, -2, 4}, solid);
    // At depth 4 the fog is (4 + 4) / (12 + 4) = 0.5. The straight distance of about 4.9 would
    // give 0.56 and miss the tolerance, so depth is what counts.
    RenderSettings::Get().fog = {.on = true, .color = blue, .start = -4, .end = 12};
    EXPECT_THAT(PixelAt({-2, -2, 4}), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, TheLowestQualitySeesOnlyAsFarAsTheSceneAllowsIt) {
    const auto solid = std::make_shared<Material>();
    solid->lit = false;
    Show(Square(red), {0, 0, 4}, solid);
    RenderSettings& settings = RenderSettings::Get();
    settings.fog = {.on = true, .color = blue, .start = -4, .end = 12, .lowestQualityEnd = 6};
    EXPECT_THAT(PixelAt({0, 0, 4}), Shows(Color{0.5f, 0, 0.5f}));

    settings.SetQualityLevel(0);
    // The whole range shrinks with its end: 6 / 12 halves the start to -2 as well, so the fog is
    // (4 + 2) / (6 + 2) = 0.75.
    EXPECT_THAT(PixelAt({0, 0, 4}), Shows(Color{0.25f, 0, 0.75f}));
    settings.fog.lowestQualityEnd = 20;
    EXPECT_THAT(PixelAt({0, 0, 4}), Shows(Color{0.5f, 0, 0.5f}));
    settings.SetQualityLevel(RenderSettings::highestQuality);
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawn) {
    RenderSettings::Get().fog = {.on = true, .start = 10, .end = 50};
    camera.cullingMask = ~MaskOf(3);
    // Its centre lies outside the view, which ends at x = 4, but its left edge at 3.5 is inside,
    // so this is the one mesh counted.
    Show(Square(red), {4.5f, 0, 4});
    for (const Vec3 unseen : {Vec3(0, 0, -4), Vec3(12, 0, 4), Vec3(0, 0, 60)}) Show(Square(red, 8), unseen);
    Show(Square(red), {0, 0, 4}).Owner().layer = 3;
    Show(Square(red), {0, 0, 4}).SetEnabled(false);

    renderer.Capture({});
    EXPECT_EQ(renderer.LastFrame().meshes, 1);
}

TEST_F(RendererTest, TheSunCastsShadowsAndLampsShineOnlyAtNight) {
    // sunDirection points towards the sun. The light travels along (-1, 0, 1), so the square at
    // (3, 0, 5) shades the wall around (0, 0, 8), while (-4, 0, 8) stays sunlit.
    const auto sky = RenderSettings::Get().sky = std::make_shared<Sky>(Sky{.sunDirection = {1, 0, -1}});
    const auto lit = std::make_shared<Material>();
    Show(Square(Color::Hex(0x808080), 20), {0, 0, 8}, lit);
    MeshRenderer& blind = Show(Square(red, 3), {3, 0, 5}, lit);
    const int sunny = PixelAt({-4, 0, 8}).g;
    EXPECT_LT(PixelAt({0, 0, 8}).g, sunny - 20);
    blind.castsShadows = false;
    EXPECT_NEAR(PixelAt({0, 0, 8}).g, sunny, 2);

    // The cone reaches 15 degrees to either side of its axis. Seen from the camera, (-4, 0, 8) is
    // about 27 degrees off and stays outside.
    camera.Owner().Add<Light>().spotAngle = 30;
    EXPECT_NEAR(PixelAt({0, 0, 8}).g, sunny, 2);
    sky->night = 1;
    EXPECT_GT(PixelAt({0, 0, 8}).g, sunny + 40);
    EXPECT_NEAR(PixelAt({-4, 0, 8}).g, sunny, 2);

    // A surface that two lamps reach takes the light of both.
    scenery.AddChild("Lamp", {-4, 0, 0}).Add<Light>().spotAngle = 30;
    EXPECT_GT(PixelAt({-4, 0, 8}).g, sunny + 40);
    EXPECT_GT(PixelAt({0, 0, 8}).g, sunny + 40);
}

TEST_F(RendererTest, AStaticBatchIsOneMeshAndStillFollowsItsMembers) {
    MeshRenderer& hidden = Show(Square(red, 1), {1, 2, 4});
    MeshRenderer& moved = Show(Square(green, 1), {3, 2, 4});
    MeshRenderer& destroyed = Show(Square(red, 1), {1, -2, 4});
    Show(Square(blue, 1), {3, -2, 4}).Owner().SetLocalScale({-1, 1, 1});
    CombineStatic(scenery);
    EXPECT_THAT(PixelAt({1, 2, 4}), Shows(red));
    EXPECT_EQ(renderer.LastFrame().meshes, 1);

    // No frame runs between these changes and the next capture, so the batch must follow them at
    // once. After DestroyNow the reference must not be used.
    hidden.Owner().SetActive(false);
    moved.Owner().SetLocalPosition({-2, 0, 4});
    destroyed.Owner().DestroyNow();
    for (const Vec3 vacated : {Vec3(1, 2, 4), Vec3(3, 2, 4), Vec3(1, -2, 4)}) {
        EXPECT_THAT(PixelAt(vacated), Shows(Color::black));
    }
    EXPECT_THAT(PixelAt({-2, 0, 4}), Shows(green));
    EXPECT_THAT(PixelAt({3, -2, 4}), Shows(blue));

    hidden.Owner().SetActive(true);
    EXPECT_THAT(PixelAt({1, 2, 4}), Shows(red));
}

TEST_F(RendererTest, GraphicsMemoryIsFreedWithItsOriginals) {
    unlit->texture = Texture::From(Picture(1, 1, red));
    Show(Square(red), {0, 0, 4});
    renderer.Capture({});
    EXPECT_EQ(renderer.LastFrame().resources, 2);

    scenery.Destroy();
    RunFrames(1);
    // The material holds the texture, and this pointer keeps the material alive after the
    // renderers are gone, so the count cannot reach 0 before it is dropped.
    unlit = nullptr;
    renderer.Capture({});
    EXPECT_EQ(renderer.LastFrame().resources, 0);
}

TEST_F(RendererTest, TheInterfaceShowsASecondCameraUprightAndKeepsToItsClip) {
    Show(Square(red), {2, 2, -4}).Owner().SetLocalRotation(Euler(0, 180, 0));
    // Facing -Z, this camera has world -X on its right, so the square at x = 2 appears in the left
    // half, at (16, 16) once the target is stretched over the screen.
    Camera& mirror = scenery.AddChild("Mirror", Vec3(0), Euler(0, 180, 0)).Add<Camera>();
    mirror.fieldOfView = 90;
    mirror.background = green;
    mirror.target = Texture::Target(32, 32);
    Overlay(wholeScreen, wholeScreen, mirror.target);
    // The clip counts from the bottom and leaves picture rows 56 to 63: row 60 is half blue over
    // green, while row 48 stays green.
    Overlay(wholeScreen, {{0, 0}, {side, 8}}, nullptr, blue.WithAlpha(0.5f));

    const Picture picture = renderer.Capture(overlay);
    EXPECT_THAT(picture.At(16, 16), Shows(red));
    EXPECT_THAT(picture.At(16, 48), Shows(green));
    EXPECT_THAT(picture.At(16, 60), Shows(Color{0, 0.5f, 0.5f}));
}

TEST_F(RendererTest, APortraitFramesItsSubjectWithoutWakingIt) {
    struct Loud : Component {
        void OnCreate() override { ADD_FAILURE() << "the subject was woken"; }
    };
    const TexturePtr portrait = Portrait(
        [&](Object& object) {
            Random::Shared().Int(0, 6);
            object.Add<Loud>();
            object.AddChild("Top", {50, 1, 0}).Add<MeshRenderer>(Square(red), unlit);
            object.AddChild("Bottom", {50, -1, 0}).Add<MeshRenderer>(Square(green), unlit);
            // Inactive, so it must neither be drawn nor widen the frame. At 9 wide and nearer the
            // camera it would hide both squares.
            Object& spare = object.AddChild("Spare", {50, 0, -1});
            spare.Add<MeshRenderer>(Square(blue, 9), unlit);
            spare.SetActive(false);
        },
        {.width = side, .height = side, .yaw = 0, .pitch = 0});
    Overlay(wholeScreen, wholeScreen, portrait);
    // A copy, taken before the capture. If the capture advanced the shared generator, the two
    // would give different numbers in the last check.
    Random chanceBefore = Random::Shared();
    const std::size_t rootsBefore = RootObjects().size();

    const Picture picture = renderer.Capture(overlay);
    EXPECT_THAT(picture.At(32, 4), Shows(red));
    EXPECT_THAT(picture.At(32, 59), Shows(green));
    EXPECT_EQ(portrait->Pixels().At(4, 32).a, 0);
    EXPECT_EQ(RootObjects().size(), rootsBefore);
    EXPECT_EQ(Random::Shared().Float(0, 1), chanceBefore.Float(0, 1));
}

}  // namespace
}  // namespace kerbside
