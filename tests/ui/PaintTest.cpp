/*
 * Checks the draw list that the stage makes from the scene: when it is rebuilt, where its vertices
 * lie, how they are coloured and which textures it uses. Most tests add objects under the scene
 * root, take a frame, paint, and compare vertices by index, so they depend on the order of drawing
 * and on four vertices to a letter or plain picture. The last tests call the atlas and the bitmap
 * functions without a stage.
 */
#include "engine/Tweens.h"
#include "support/TestApp.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LineRenderer.h"
#include "ui/ParticleEmitter.h"
#include "ui/Stage.h"
#include "ui/paint/Bitmaps.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
struct Painting : testing::Test
{
    // Works through the global scene root, so it needs the fixture's `app` to be running.
    static GameObject& AddObject(Vec2 size = {200, 100})
    {
        return SceneRoot().AddChild("Object").Place(Anchor::Centre, {0, 0}, size);
    }

    // Takes one frame and tells whether the stage had to draw anew.
    bool Repaints()
    {
        app.Step();
        return app.GetStage().Paint();
    }

    const DrawList& List() const { return app.GetStage().GetDrawList(); }

    Rect PaintedBounds()
    {
        Repaints();
        // Starts inside out, so that the first vertex sets both corners. With nothing drawn it
        // stays that way and matches no expected rectangle.
        Rect bounds{Vec2{1e9f}, Vec2{-1e9f}};
        for (const auto& vertex : List().vertices)
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        return {glm::round(bounds.min), glm::round(bounds.max)};
    }

    TestApp app;
};
} // namespace

TEST_F(Painting, AStillScreenIsNotDrawnAgainWhateverMovesUnseen)
{
    Label& label = AddObject().Add<Label>("still");
    GameObject& hidden = AddObject();
    hidden.Add<Label>("<wiggle>hidden</wiggle>");
    CanvasGroup& group = hidden.Add<CanvasGroup>();
    // From here on the object wiggles and turns at an alpha of 0, which must not cause a repaint.
    group.SetAlpha(0);
    TweenRotate(hidden, 360, 1).SetLoops(Tween::ENDLESS);

    EXPECT_TRUE(Repaints());
    EXPECT_FALSE(Repaints());
    label.SetText("other");
    EXPECT_TRUE(Repaints());
    app.device.screen.height = 2400;
    EXPECT_TRUE(Repaints());
    EXPECT_FALSE(Repaints());

    KillTweens(hidden);
    group.SetAlpha(1);
    EXPECT_TRUE(Repaints());
    // The second repaint in a row comes from the wiggling text alone: the tween is dead and the
    // alpha no longer changes.
    EXPECT_TRUE(Repaints());
}

TEST_F(Painting, TextAtRestLiesPixelOnPixelAtAnyScale)
{
    // An odd size, so that the interface is scaled by a fraction.
    app.device.screen = {.width = 487, .height = 865};
    GameObject& object = AddObject({400, 100});
    object.Add<Label>("crisp", TextStyle{.size = 50});
    TweenScale(object, 0.83f, 0.1f);
    // Ten frames are about 0.17 seconds, enough for the tween of 0.1 to end.
    for (int frame = 0; frame < 10; ++frame)
        Repaints();

    // Five letters of four vertices. The first and the fourth are opposite corners of the first
    // letter.
    ASSERT_EQ(List().vertices.size(), 20u);
    const auto& topLeft = List().vertices[0];
    const auto& bottomRight = List().vertices[3];
    EXPECT_EQ(topLeft.position, glm::round(topLeft.position));
    // The size on screen equals the size in the atlas, so one texel covers one pixel.
    EXPECT_EQ(bottomRight.position - topLeft.position, (bottomRight.uv - topLeft.uv) * float{Atlas::PAGE_SIDE});
}

TEST_F(Painting, ImagesKeepTheirProportionsOrBordersAndLinesReachPastTheirEnds)
{
    Image& image = AddObject().Add<Image>("Art/Items/coin");
    // The object spans 440 to 640 across and 910 to 1010 down. The square picture fits its height
    // and is centred: 100 by 100 from 490.
    EXPECT_EQ(PaintedBounds(), (Rect{{490, 910}, {590, 1010}}));
    // More than full counts as full.
    image.SetFill(4);
    EXPECT_EQ(PaintedBounds(), (Rect{{490, 910}, {590, 1010}}));
    // A quarter of 100 pixels, from the left: 490 to 515.
    image.SetFill(0.25f);
    EXPECT_EQ(PaintedBounds(), (Rect{{490, 910}, {515, 1010}}));
    // A radial quarter is the top right one, so the fill starts at the top and runs clockwise.
    image.SetFillMethod(Image::FillMethod::Radial);
    EXPECT_EQ(PaintedBounds(), (Rect{{540, 910}, {590, 960}}));
    image.SetFill(1);
    image.SetNineSlice(16, 30);
    // Cut in nine, the picture fills the object and no longer keeps its proportions.
    EXPECT_EQ(PaintedBounds(), (Rect{{440, 910}, {640, 1010}}));
    // The sixth vertex is the second of the second row in a grid of four by four, so it lies one
    // border of 30 inside the corner at 440, 910.
    EXPECT_EQ(List().vertices[5].position, Vec2(470, 940));

    image.SetEnabled(false);
    LineRenderer& line = AddObject().Add<LineRenderer>();
    line.SetEnd({0, 100});
    line.SetWidth(40);
    // The line runs up from 960 to 860. Half the width, 20, is added at the sides and past both
    // ends, and then one pixel all round.
    EXPECT_EQ(PaintedBounds(), (Rect{{520, 840}, {560, 980}}.Expanded(1)));
}

TEST_F(Painting, ALineIsACapsuleRoundItsEnds)
{
    const auto corners = [this] {
        Repaints();
        std::vector<std::pair<float, float>> points;
        for (const auto& vertex : List().vertices)
            points.emplace_back(std::round(vertex.position.x), std::round(vertex.position.y));
        // Sorted, since the two shapes need not list their corners in the same order.
        std::ranges::sort(points);
        return points;
    };
    LineRenderer& line = AddObject().Add<LineRenderer>();
    line.SetEnd({0, 100});
    line.SetWidth(40);
    const auto painted = corners();

    line.SetEnabled(false);
    // The same outline as a box: centred 50 higher, at 910, it spans 840 to 980, and a radius of
    // half its width rounds the ends fully.
    AddObject().Place(Anchor::Centre, {0, 50}, {40, 140}).Add<Image>(Box{.radius = 20});
    EXPECT_EQ(painted, corners());
}

TEST_F(Painting, APressedButtonsFaceSinksIntoItsLip)
{
    GameObject& object = AddObject();
    Image& face = object.Add<Image>(Box{.lip = 12});
    face.SetRaycastTarget(true);
    Button& button = object.Add<Button>();
    button.face = face;
    // The face is drawn last, as a grid of four rows; it keeps its height, and hides more of the lip.
    const auto faceHeight = [this] {
        // Four rows of four: the sixteenth vertex from the end is the face's first, and the last
        // is its bottom corner.
        const auto& vertices = List().vertices;
        return vertices.back().position.y - vertices[vertices.size() - 16].position.y;
    };
    const float top = PaintedBounds().min.y;
    const float height = faceHeight();

    app.Down(app.CentreOf(object));
    EXPECT_EQ(PaintedBounds().min.y, top + button.sinkDepth);
    EXPECT_EQ(faceHeight(), height);
    app.Up();
    EXPECT_EQ(PaintedBounds().min.y, top);
}

TEST_F(Painting, AGroupWithinAFadedGroupFadesFurther)
{
    GameObject& outer = AddObject();
    outer.Add<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = outer.AddChild("Inner").Place(Anchor::Centre, {0, 0}, {100, 100});
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    inner.Add<Image>(Box{});
    Repaints();

    ASSERT_FALSE(List().vertices.empty());
    // Alphas multiply: 0.5 * 0.5 * 255 is 63.75, rounded to 64.
    EXPECT_EQ(List().vertices[0].color.a, 64);
}

TEST_F(Painting, ALabelFadesItsColouredLettersWithTheRest)
{
    Label& label = AddObject().Add<Label>("<color=red>a</color>b");
    label.SetAlpha(0.5f);
    Repaints();

    // Two letters: the tags take no vertices.
    ASSERT_EQ(List().vertices.size(), 8u);
    for (const auto& vertex : List().vertices)
        EXPECT_EQ(vertex.color.a, 128);
    // Red is halved along with the alpha, so the colours in the list are already multiplied by it.
    EXPECT_EQ(List().vertices[0].color.r, 128);
    EXPECT_EQ(List().vertices[0].color.g, 0);
}

TEST_F(Painting, ADropShadowLiesUnderEveryLetter)
{
    AddObject().Add<Label>("ab", TextStyle{.size = 50, .shadowDrop = 6, .shadowColor = Color::Hex(0x000000)});
    Repaints();

    // The shadow is drawn first, six pixels lower.
    ASSERT_EQ(List().vertices.size(), 16u);
    // The first eight vertices are the shadows of both letters, the next eight the letters in the
    // same order.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(List().vertices[i].position, List().vertices[i + 8].position + Vec2(0, 6));
}

TEST_F(Painting, AnOutlineLiesHalfTheDropBelowItsLetters)
{
    const TextStyle style{.size = 50, .outline = 4, .shadowColor = Color::Hex(0x000000)};
    TextStyle dropped = style;
    dropped.shadowDrop = 6;
    AddObject().Add<Label>("a", style);
    AddObject().Add<Label>("a", dropped);
    Repaints();

    // Each label is its outline and then its letter.
    ASSERT_EQ(List().vertices.size(), 16u);
    // Vertices 0 to 3 are the first label's outline and 8 to 11 the second's, which a drop of 6
    // moves down by 3.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(List().vertices[i + 8].position, List().vertices[i].position + Vec2(0, 3));
    // The drop moves the outline and leaves the letter where it was.
    EXPECT_EQ(List().vertices[12].position, List().vertices[4].position);
}

TEST_F(Painting, APictureIsCopiedAtLeastAsWideAsItIsShownAndLessThanHalfAsWideAgain)
{
    app.resources.imageSide = 512;
    TextureCache cache(app.textures);
    for (const float shown : {512.0f, 400.0f, 300.0f, 200.0f, 100.0f, 37.0f})
    {
        const float copied = cache.GetSprite("Art/Items/coin", shown).size.x;
        EXPECT_GE(copied, shown);
        // Halving alone would not do: a width of 300 would get the copy of 512, over its limit of
        // 450.
        EXPECT_LT(copied, shown * 1.5f);
    }
}

TEST_F(Painting, AStaggeredParticleIsNotSeenBeforeItIsSent)
{
    auto& emitter = AddObject().Add<ParticleEmitter>(ParticleStyle{.sprite = "Art/Items/coin", .stagger = 1});
    app.Step();
    emitter.Emit(3);
    Repaints();

    // One particle of four vertices. All three at once would give twelve.
    EXPECT_EQ(List().vertices.size(), 4u);
}

TEST_F(Painting, AParticleFadesAwayUnlessItIsFlyingToSomething)
{
    const ParticleStyle style{.sprite = "Art/Items/coin", .lifetime = {1, 1}};
    auto& attracted = AddObject().Add<ParticleEmitter>(style);
    attracted.SetAttractor(SceneRoot().AddChild("Attractor").Place(Anchor::Centre, {300, 600}, {100, 100}));
    auto& free = AddObject().Add<ParticleEmitter>(style);
    app.Step();
    attracted.Emit(1);
    free.Emit(1);
    // Nine tenths of the lifetime of 1 second, so the free particle is almost gone while the
    // attracted one is still opaque.
    app.Run(0.9f);
    Repaints();

    ASSERT_EQ(List().vertices.size(), 8u);
    EXPECT_EQ(List().vertices[0].color.a, 255);
    EXPECT_LT(List().vertices[4].color.a, 128);
}

TEST_F(Painting, AMissingImageIsLoggedOnceAndStillSeen)
{
    GameObject& object = AddObject();
    object.Add<Image>("Art/Nothing");
    Repaints();
    // A new size makes the image paint again, which must not log the missing file a second time.
    object.SetSize({20, 20});
    Repaints();

    EXPECT_FALSE(List().indices.empty());
    EXPECT_EQ(app.Logged("'Art/Nothing' is missing"), 1);
}

TEST_F(Painting, SmallThingsShareOneDrawCallEvenAfterTheAtlasHasFilledUp)
{
    AddObject().Add<Image>(Box{.radius = 20});
    AddObject().Add<Image>("Art/Items/coin");
    Label& label = AddObject({9000, 900}).Add<Label>("abcdefghijklmnopqrstuvwxyz");
    // Thirty sizes of 26 letters are 780 different glyphs, more than the first page holds.
    for (float size = 300; size < 330; ++size)
    {
        label.SetFontSize(size);
        Repaints();
        // One batch means one texture, so box, coin and letters must all be on the same page, even
        // just after a new one was begun.
        ASSERT_EQ(List().batches.size(), 1u);
        ASSERT_TRUE(app.textures.live.contains(List().batches[0].texture));
    }
    // Shows that a second page was in fact needed. The next line shows that the old one was
    // released.
    EXPECT_GT(app.textures.lastId, 1);
    EXPECT_EQ(app.textures.live.size(), 1u);
}

TEST_F(Painting, OnlyTheLargePictureOnScreenIsHeld)
{
    app.resources.imageSide = 700;
    Image& background = AddObject({1080, 1920}).Add<Image>("Art/Backgrounds/meadow");
    Repaints();
    background.SetSprite("Art/Backgrounds/coast");

    EXPECT_TRUE(Repaints());
    // The first background's texture must be gone once the second is painted.
    EXPECT_EQ(app.textures.live, std::set{List().batches[0].texture});
}

TEST_F(Painting, LostTexturesAreMadeAnew)
{
    AddObject().Add<Label>("again");
    Repaints();
    const auto lost = List().batches.at(0).texture;

    app.GetStage().ReloadTextures();
    EXPECT_TRUE(Repaints());
    // The fake does not reuse ids, so a different id means a new texture.
    EXPECT_NE(List().batches.at(0).texture, lost);
    EXPECT_EQ(app.textures.live, std::set{List().batches.at(0).texture});
}

TEST(Atlas, EveryRegionLiesOnItsPageAndAFullPageIsFollowedByAnother)
{
    // Two to a shelf and three shelves to a page, with their borders.
    Fake::Textures textures;
    Atlas atlas(textures);
    const Platform::Bitmap large{902, 602, std::vector<std::uint8_t>(902 * 602 * 4)};
    for (int i = 0; i < 12; ++i)
    {
        const Region region = atlas.Add(large);
        EXPECT_TRUE(Rect(Vec2{0}, Vec2{1}).Contains(region.uv.max)) << i;
        // The border is one pixel on each side, and the region leaves it out: 902 by 602 becomes
        // 900 by 600.
        EXPECT_EQ(region.size, Vec2(900, 600));
    }
    // Six to a page, so twelve fill two pages exactly.
    EXPECT_EQ(atlas.PageCount(), 2);
}

TEST(Bitmaps, ADilatedDotIsADiscWithASoftEdge)
{
    const Platform::Bitmap disc = Bitmaps::Dilated({1, 1, {255, 255, 255, 255}}, 2.5f);
    // The reach of 2.5 is rounded up to 3 pixels on each side of the dot: 3 + 1 + 3.
    ASSERT_EQ(disc.width, 7);
    const auto alpha = [&](int x, int y) { return disc.pixels[(y * disc.width + x) * 4 + 3]; };
    EXPECT_EQ(alpha(1, 3), 255);
    // The dot's own half pixel and the 2.5 put the edge 3 from the centre, so the pixel there is
    // half covered. The corner, over 4 away, stays empty.
    EXPECT_NEAR(alpha(0, 3), 128, 1);
    EXPECT_EQ(alpha(0, 0), 0);
}

TEST(Bitmaps, ShrinkingAveragesSoThatAThinLineSurvives)
{
    Platform::Bitmap source{3, 1, std::vector<std::uint8_t>(12)};
    std::fill_n(source.pixels.begin() + 4, 4, 255);
    // Each new pixel covers one and a half old ones, of which half a pixel is white: 255 * 0.5 /
    // 1.5 = 85. Picking the nearest pixel could lose the line.
    EXPECT_EQ(Bitmaps::Shrunk(source, 2, 1).pixels, std::vector<std::uint8_t>(8, 85));
}
