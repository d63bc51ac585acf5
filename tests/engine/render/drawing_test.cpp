/*
 * Draws small scenes and checks the colours that reach the screen, along with counts of draw calls
 * and uploads. A test places nodes on a black canvas, takes a shot with Shoot and reads it back
 * with Seen in canvas coordinates, which have their origin in the centre and y upwards. Seen looks
 * at the last shot, so a change to the scene shows only after another Shoot. World objects appear
 * in front of the canvas, through a camera that the test adds.
 */
#include <fstream>

#include "engine/core/display.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/model.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/shine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "support/engine_test.h"

namespace render {
namespace {

constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kRed{1, 0, 0}, kBlue{0, 0, 1};

MATCHER_P2(IsNear, color, tolerance, "") {
    const Vec3 error = glm::abs(arg - Vec3(color.r, color.g, color.b));
    *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b;
    // The worst channel decides, so an error in one cannot be averaged away by the others.
    return std::max({error.r, error.g, error.b}) <= tolerance;
}

auto Is(Color color) {
    // 0.02 allows about 5 steps out of 255 in a channel.
    return IsNear(color, 0.02f);
}

/// A black canvas behind the world.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        canvas.Add<ui::Canvas>(-1);
        canvas.Add<Shape>(kBlack);
    }

    Object& Node(Vec2 position, Vec2 size, Object* parent = nullptr) {
        Object& node = (parent ? *parent : canvas).AddChild();
        node.Place(At::Centre, position, size);
        return node;
    }

    /// A white disc in the left half of a picture twice as wide as high.
    Sprite Disc(const std::string& name = "disc") {
        const std::filesystem::path file = folder.Path() / (name + ".svg");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is read.
        std::ofstream(file) << R"(<svg viewBox="0 0 20 10"><circle cx="5" cy="5" r="5" fill="#fff"/></svg>)";
        return Sprite::FromFile(file);
    }

    Camera& AddCamera(Vec3 position) {
        Object& object = Object::Create();
        object.SetLocalPosition(position);
        return object.Add<Camera>();
    }

    void Shoot() { shot = Screen::Capture(); }

    /// The colour at a canvas point in the last shot.
    Vec3 Seen(Vec2 point) const {
        // Rows of the shot run downwards, hence the flipped y. At 720 x 1280 with one pixel to a
        // unit, the point (0, 300) reads pixel (360, 340).
        const glm::ivec2 pixel = Vec2(shot.size) / 2.f + point * Vec2(1, -1) * Display::PixelsPerUnit();
        return Vec3(shot.At(pixel.x, pixel.y)) / 255.f;
    }

    Object& canvas = Object::Create();
    Bitmap shot;
};

TEST_F(DrawingTest, ShapesKeepTheirEdgesAtAnyWindowSize) {
    Node({0, 300}, {200, 200}).Add<Shape>(kRed, Shape::kRound).border = 20;
    Node({0, 0}, {400, 200}).Add<Shape>(kRed, 40.f).bottomColor = kBlue;
    Node({0, -300}, {2000, 100}).Add<Shape>(kWhite);

    for (const glm::ivec2 window : {glm::ivec2(720, 1280), {1000, 640}, {1440, 3200}}) {
        Display::Resize(window);
        Shoot();
        // The size of one pixel in canvas units, used to look half a pixel to either side of an
        // edge.
        const float pixel = 1 / Display::PixelsPerUnit();
        // The ring's outer radius is 100 and its border 20, so 90 from the centre is red and the
        // centre itself is hollow.
        EXPECT_THAT(Seen({0, 390}), Is(kRed));
        EXPECT_THAT(Seen({0, 300}), Is(kBlack));
        EXPECT_THAT(Seen({200 - pixel / 2, 0}), Is(kRed.MixedWith(kBlue, 0.5f)));
        EXPECT_THAT(Seen({200 + pixel / 2, 0}), Is(kBlack));
        // The corner's circle has its centre at (160, 60) and a radius of 40. This point is 49.5
        // away from it, so the rounding cuts it off.
        EXPECT_THAT(Seen({195, 95}), Is(kBlack));
        EXPECT_THAT(Seen({355, -300}), Is(kWhite));
        if (window.x > window.y) {
            EXPECT_THAT(Seen({365, -300}), IsNear(kBlack, 0.2f)) << "the margin";
        }
    }
}

TEST_F(DrawingTest, MasksCutAndGroupsFadeAndGrey) {
    Object& window = Node({0, 0}, {100, 100});
    window.Add<ui::Mask>();
    window.Add<ui::Group>().opacity = 0.5f;
    Node({0, 0}, {400, 400}, &window).Add<Shape>(kRed, 30.f);
    Object& greyed = Node({0, 300}, {200, 100});
    greyed.Add<ui::Group>().grey = 1;
    greyed.Add<Picture>(Disc(), kRed);
    Shoot();

    // The child is far larger than the mask, so the cut at 50 comes from the mask and not from the
    // child's own edge or rounded corners. Half opacity over black gives the darker red.
    EXPECT_THAT(Seen({49.5f, 49.5f}), Is(kRed.Darker(0.5f)));
    EXPECT_THAT(Seen({50.5f, 0}), Is(kBlack));
    // The left half of the 200 x 100 node holds the disc, centred at x = -50. Its red tint must
    // end up as a neutral grey.
    EXPECT_THAT(Seen({-50, 300}), Is(kWhite.Darker(0.7f)));
}

TEST_F(DrawingTest, PicturesKeepTheirProportionsAndHaveNoDarkFringe) {
    // The 2:1 picture keeps its shape inside the tall node and covers 200 x 100, with the disc
    // between x = -100 and 0. A fill of 0.25 shows x from -100 to -50.
    Node({0, 0}, {200, 400}).Add<Picture>(Disc()).fill = 0.25f;
    Shoot();
    EXPECT_THAT(Seen({-60, 40}), Is(kWhite));
    // Stretched to the node's height, the disc would cover this point.
    EXPECT_THAT(Seen({-60, 55}), Is(kBlack));
    EXPECT_THAT(Seen({-45, 0}), Is(kBlack)) << "beyond the fill";

    canvas.Get<Shape>()->SetColor(kWhite);
    Shoot();
    // White on white must leave no trace, even at the disc's half-transparent edge, where dark
    // colour in the transparent texels would show.
    EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Pixel pixel) { return pixel.r >= 253; }));
}

TEST_F(DrawingTest, AGlyphIsRasterisedOnceAndHangsFromItsCorner) {
    struct Glyph : Visual {
        void Draw(Painter& painter) const override {
            // A texel is 21 units wide here. The corner (1, 2) puts the top left at 100 + 21 = 121
            // and 100 + 42 = 142, so the one lit texel has its centre at (131.5, 131.5) and the
            // one below it at (131.5, 110.5).
            painter.PaintGlyph(7, {100, 100}, 21, kRed, [this] {
                ++rasterised;
                return Coverage{.size = {2, 2}, .corner = {1, 2}, .texels = {255, 0, 0, 0}};
            });
        }
        mutable int rasterised = 0;
    };
    const Glyph& glyph = canvas.Add<Glyph>();
    host->Draw();
    Shoot();
    EXPECT_THAT(Seen({131.5f, 131.5f}), Is(kRed));
    EXPECT_THAT(Seen({131.5f, 110.5f}), Is(kBlack));
    // The glyph was drawn twice, by Draw and by Shoot, but its callback ran once.
    EXPECT_EQ(glyph.rasterised, 1);
}

TEST_F(DrawingTest, ADamagedPictureIsLoggedOnceAndLeftOut) {
    std::ofstream(folder.Path() / "flag.png") << "not a picture";
    Node({0, 0}, {100, 100}).Add<Picture>(Sprite::FromFile(folder.Path() / "flag.png"));
    host->Draw();
    Shoot();
    EXPECT_THAT(Seen({0, 0}), Is(kBlack));
    // Two frames tried to draw the picture, and one error was logged.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DrawingTest, AGrowingPictureIsRasterisedInFewSteps) {
    Object& node = Node({0, 0}, {200, 100}).Add<Picture>(Disc()).GetObject();
    int uploads = 0;
    for (float scale = 0.5f; scale < 1; scale += 0.02f) {
        node.SetScale(scale);
        host->Draw();
        // Summed over about 25 sizes, so rasterising at each new size would far exceed the limit.
        uploads += Screen::LastCounts().uploads;
    }
    EXPECT_LE(uploads, 3);
}

TEST_F(DrawingTest, AFrameThatOverflowsTheAtlasIsStillWhole) {
    constexpr int kCount = 12;
    const auto place = [](int i) { return Vec2(0, 550 - 100 * i); };
    for (int i = 0; i < kCount; ++i) {
        Object& window = Node(place(i), {100, 80});
        window.Add<ui::Mask>();
        // The disc is 600 across, and the shift of 300 brings its centre onto the window, which it
        // therefore fills. Each window has a picture file of its own, so the twelve large pictures
        // compete for room.
        Node({300, 0}, {1200, 600}, &window).Add<Picture>(Disc(std::to_string(i)), i % 2 ? kRed : kBlue);
    }
    Shoot();
    // Guards the test itself: with few draw calls the pictures would all have fitted, and the
    // checks below would prove nothing.
    ASSERT_GT(Screen::LastCounts().drawCalls, 4) << "the atlas never filled";
    for (int i = 0; i < kCount; ++i) EXPECT_THAT(Seen(place(i)), Is(i % 2 ? kRed : kBlue)) << i;
}

TEST_F(DrawingTest, ManyLargeShapesStayWithinTheBudgetOfDrawCallsAndInOrder) {
    // Squares shrink from 700 to 405 and lie on top of each other, so a wrong order would show in
    // the middle. The last one, i = 59, is red.
    for (int i = 0; i < 60; ++i) Node({0, 0}, Vec2(700 - 5 * i)).Add<Shape>(i % 2 ? kRed : kBlue, 20.f);
    Shoot();
    EXPECT_LE(Screen::LastCounts().drawCalls, 30);
    EXPECT_THAT(Seen({0, 0}), Is(kRed));
}

TEST_F(DrawingTest, AShineSweepsOnceWithinItsPictureWhileGameTimeStands) {
    Object& node = Node({0, 0}, {200, 100});
    node.Add<Picture>(Disc(), kBlue);
    Shine& shine = node.Add<Shine>();
    Time::SetScale(0);
    shine.Play();
    Seconds(shine.seconds / 2);
    Shoot();
    // Halfway through, the band is near x = 0. It brightens the disc just left of there but must
    // not light the empty part of the picture just right of it.
    EXPECT_GT(Seen({-5, 0}).r, 0.4f);
    EXPECT_THAT(Seen({5, 0}), Is(kBlack));
    EXPECT_THAT(Seen({-80, 0}), Is(kBlue));
    Seconds(shine.seconds);
    EXPECT_FALSE(shine.IsPlaying());
}

TEST_F(DrawingTest, AShotIsSavedAtAMultipleOfTheResolution) {
    Display::Resize({90, 160});
    Screen::Save(folder.Path() / "shot.png", 4);
    EXPECT_EQ(Bitmap::Load(folder.Path() / "shot.png", 1000).size, glm::ivec2(360, 640));
    EXPECT_THROW(host->SaveShot(folder.Path() / "nowhere" / "shot.png"), std::runtime_error);
}

TEST_F(DrawingTest, NearModelsCoverFarOnesAndHideWhatIsOnTheirBacks) {
    const Camera& camera = AddCamera({0, 0, -10});
    Object& near = Object::Create();
    near.SetLocalPosition({1, 1, 0});
    Model& model = near.Add<Model>(Vec3(1), 0.1f, kRed);
    Node({0, 0}, Vec2(0.2f), &near).Add<Shape>(kWhite).GetObject().SetLocalPosition({0, 0, -0.5f});
    Object& far = Object::Create();
    far.SetLocalPosition({1, 1, 3});
    far.Add<Model>(Vec3(4, 4, 1), 0.1f, kBlue);
    // A point on the near face of the red cube, x units from the middle. The face ends at 0.5, so
    // 0.6 looks past it to the blue model.
    const auto onFace = [&](float x) { return Seen(camera.ToCanvas({1 + x, 1, -0.5f})); };

    Shoot();
    EXPECT_THAT(onFace(0), Is(kWhite));
    EXPECT_THAT(onFace(0.3f), IsNear(kRed, 0.1f));
    EXPECT_THAT(onFace(0.6f), IsNear(kBlue, 0.1f));

    // Half a turn takes the white shape to the far side, where the cube itself must hide it.
    near.SetLocalRotation({0, 180, 0});
    model.outline = {.enabled = true, .width = 5};
    Shoot();
    EXPECT_THAT(Seen(camera.ToCanvas({1, 1, 0.5f})), IsNear(kRed, 0.1f));
    EXPECT_THAT(onFace(0.47f), Is(kWhite));
}

TEST_F(DrawingTest, ARayThroughAPointsPictureMeetsThePoint) {
    Camera& camera = AddCamera({1, 5, -12});
    camera.GetObject().SetLocalRotation({10, 0, 0});
    camera.centre = {0, 80};
    const Vec3 point(-2, 1, 0.5f);
    const Ray ray = camera.RayThrough(camera.ToCanvas(point));
    // Walking the point's own distance along the ray comes back to the point, which also requires
    // a direction of length 1.
    EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(point, ray.origin), point), 1e-3f);
    EXPECT_LT(camera.Forward().y, 0);
}

TEST_F(DrawingTest, ParticlesFollowTheirClockAndPlayAgainWhenActivated) {
    Object& effect = Node({0, 0}, {0, 0});
    const Burst burst{
        .life = {1}, .direction = {0}, .speed = {200}, .gravity = 400, .size = {20}, .fadeFrom = 1};
    int finishes = 0;
    effect.Add<Particles>(std::vector{burst}).finished.Add(effect, [&] {
        ++finishes;
        effect.SetActive(false);
    });

    for (const int round : {1, 2}) {
        effect.SetActive(true);
        Seconds(0.5);
        Time::SetScale(0);
        Seconds(2);
        Shoot();
        // After 0.5 s the particle has gone 200 * 0.5 = 100 sideways and fallen 400 * 0.25 / 2 =
        // 50. The two seconds at time scale 0 add nothing.
        EXPECT_THAT(Seen({100, -50}), Is(kWhite));
        Time::SetScale(1);
        Seconds(1);
        // The listener switches the effect off, and the second round shows that activating it
        // starts the burst afresh.
        EXPECT_EQ(finishes, round);
    }
}

}  // namespace
}  // namespace render
