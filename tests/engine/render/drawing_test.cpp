/*
 * Loads small scenes from XML, captures what the renderer draws and compares a few pixels or whole
 * pictures. Colours are read as three hexadecimal digits at points counted from the middle of the
 * screen, which leaves room for rounding. Where no colour can be written down beforehand, a
 * picture or draw list that was reused is compared with one made afresh. The last tests cover the
 * screen's layout and the loading, holding and refusing of sprites.
 */
#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/solid/solid.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace tovik {
namespace {

// The loop takes a step between the change of scene and the new nodes, so work left over from the
// earlier scene is not mixed with them. Nodes from an earlier call should not be used after this.
Ref<Node> LoadScene(std::string_view xml) {
  Scene::Load("");
  Loop::Step();
  return Template::FromText(xml).Instantiate();
}

/// As "rgb" with one hexadecimal digit each, at design units from the middle of the screen.
std::string ColorAt(const Bitmap& picture, Vec2 point) {
  // Design units count upwards and the picture's rows downwards, hence the minus for y.
  const uint8_t* pixel = picture.Pixel(picture.width / 2 + int(point.x), picture.height / 2 - int(point.y));
  // Rounds to the nearest digit, as a digit d stands for 17 * d: 255 gives f, 68 gives 4, and 64
  // gives (64 + 8) / 17 = 4 as well.
  return fmt::format("{:x}{:x}{:x}", (pixel[0] + 8) / 17, (pixel[1] + 8) / 17, (pixel[2] + 8) / 17);
}

TEST(Drawing, WhatIsDrawnOnTopIsWhatIsHit) {
  // The upper piece is green and named, the lower one red and without a name. One look at the
  // middle pixel and one hit there tell whether drawing and touching agree on the order.
  Template::Define("squares", R"(<Templates>
      <Piece id="Top"><Image name="top" size="100" color="#0f0" blocks="true"/></Piece>
      <Piece id="Under"><Image size="100" color="#f00" blocks="true"/></Piece></Templates>)");
  for (const char* content : {
           R"(<Under/><Top pos="0 0 5"/>)",
           R"(<Top order="1"/><Under/>)",
           R"(<Canvas order="2"><Top/></Canvas><Under order="1"/>)",
           R"(<Top component="Canvas" order="1"/><Under/>)",
           R"(<Node layer="render_ui_group"><Top order="-9"/></Node><Under order="30000"/>)",
           R"(<Top order="0" pos="0 0 -1"/><Under order="0"/>)",
           R"(<Under/><Top/><Image size="100" color="#0f0"/>)",
           R"(<SortingGroup order="1"><Top order="-1"/><Under order="-2"/></SortingGroup><Under/>)",
           R"(<SortingGroup><Under order="9"/></SortingGroup><Top/>)",
           R"(<Top/><RectMask size="50" pos="40 0"><RectMask size="500"><Under/></RectMask></RectMask>)",
           R"(<Top/><RectMask size="100" radius="50" pos="40 40"><Under/></RectMask>)",
           R"(<Top/><HoleMask stretch="both"><Node name="hole" size="80"/></HoleMask>)",
           R"(<Top/><Under active="false"/><Under enabled="false"/><Under scale="0"/>)",
       }) {
    // The mask rows cut the red piece away from the middle. A mask of 50 at x = 40 begins at 15,
    // and a larger mask inside it does not widen it. The round one has its centre about 57 from
    // the middle, beyond its radius of 50. In the row with a third image, that image covers the
    // top piece but does not block, so the hit passes through it.
    SCOPED_TRACE(content);
    LoadScene(fmt::format("<Canvas>{}</Canvas>", content));
    EXPECT_EQ(ColorAt(Renderer::Get().Capture(), {}), "0f0");
    EXPECT_EQ(HitTest(Screen::Size() / 2)->name, "top");
  }
}

TEST(Drawing, OnlyBlockingGraphicsStopTouches) {
  LoadScene(R"(<Canvas><Blocker name="wall" size="100" alpha="0"/><Image size="300"/>
                 <Canvas takesInput="false"><Blocker size="300"/></Canvas></Canvas>)");
  // The wall stops touches even with an alpha of 0. At 60 to the right, past its half width of 50,
  // lie only an image that does not block and a canvas that takes no input.
  EXPECT_EQ(HitTest(Screen::Size() / 2)->name, "wall");
  EXPECT_FALSE(HitTest(Screen::Size() / 2 + Vec2(60, 0)));
}

TEST(Drawing, AttributesReachThePixels) {
  // Red on the left, dark blue on the right.
  Bitmap halves(20, 20);
  // The remainder gives the column and the quotient the row, so columns 0 to 9 are red and 10 to
  // 19 blue.
  for (int i = 0; i < 400; ++i) {
    std::ranges::copy(i % 20 < 10 ? std::array{255, 0, 0, 255} : std::array{0, 0, 68, 255},
                      halves.Pixel(i % 20, i / 20));
  }
  const Sprite sprite = Sprite::FromBitmap(halves);
  // Upper left, upper right, lower right and lower left, over "040".
  const std::pair<const char*, const char*> cases[] = {
      {R"(Image size="200")", "f00 004 004 f00"},
      {R"(Image size="200" flipX="true")", "004 f00 f00 004"},
      {R"(Image size="200" rot="90")", "004 004 f00 f00"},
      {R"(Image size="200" color="1 1 2")", "f00 008 008 f00"},
      {R"(Image size="200" color="1 1 1 0.5" alpha="0.5")", "430 031 031 430"},
      {R"(Image size="200" additive="true")", "f40 044 044 f40"},
      {R"(Image size="200" grey="true")", "444 000 000 444"},
      {R"(Image size="200" fill="0.5")", "f00 040 040 f00"},
      {R"(Image size="200" fill="0.5" fillMode="vertical" fillReversed="true")", "f00 004 040 040"},
      {R"(Image size="200" fill="0.25" fillMode="radial")", "040 004 040 040"},
      {R"(Image size="200" fill="0.75" fillMode="radial" fillReversed="true")", "f00 040 004 f00"},
      {R"(Image size="200 60" keepAspect="true" scale="1 3")", "040 040 040 040"},
      {R"(SpriteRenderer scale="750" cropMax="1 0.5" flipX="true")", "040 040 f00 004"},
  };
  // The four points lie 50 from the middle, inside a picture that reaches to 100. Two halves for
  // opacity multiply to a quarter: red gives 255 / 4, digit 4, and the green below keeps 68 * 3 /
  // 4 = 51, digit 3, hence "430". With the aspect kept, 200 by 60 shrinks to 60 by 60 and is
  // stretched to 180 high; its half width of 30 misses all four points.
  for (const auto& [element, expected] : cases) {
    // Child 0 is the green background that fills the canvas, so the element under test is child 1.
    const Ref<Node> subject =
        LoadScene(fmt::format(R"(<Canvas><Image stretch="both" color="#040"/><{}/></Canvas>)", element))->Child(1);
    // The element has one of the two components, and both take the same sprite.
    subject->Get<Image>() ? subject->Get<Image>()->SetSprite(sprite)
                          : subject->Get<SpriteRenderer>()->SetSprite(sprite);
    const Bitmap picture = Renderer::Get().Capture();
    EXPECT_EQ(fmt::format("{} {} {} {}", ColorAt(picture, {-50, 50}), ColorAt(picture, {50, 50}),
                          ColorAt(picture, {50, -50}), ColorAt(picture, {-50, -50})),
              expected)
        << element;
  }
}

// A column of the sprite is 10 units wide. The fill hides the left fifth, from -125 to -75, which
// is exactly the five red columns. The point at -72 lies in the first column that shows, so red
// there would mean that the part began one texel too early.
TEST(Drawing, APartOfASpriteStartsAtItsOwnTexelOnTheSoftwareDevice) {
  // The device of a machine without graphics, which takes each texel coordinate back from the page by truncation.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Five red columns, then green: a fifth of the width falls on a texel's edge that a division by the width misses.
  Bitmap columns(25, 25);
  for (int i = 0; i < 625; ++i) {
    std::ranges::copy(i % 25 < 5 ? std::array{255, 0, 0, 255} : std::array{0, 255, 0, 255},
                      columns.Pixel(i % 25, i / 25));
  }
  const Ref<Node> shown = LoadScene(R"(<Canvas><Image size="250" fill="0.8" fillReversed="true"/></Canvas>)");
  shown->GetInChildren<Image>()->SetSprite(Sprite::FromBitmap(columns));
  const Bitmap picture = Renderer::Get().Capture();
  // Just inside the part that shows, and halfway across it.
  EXPECT_EQ(ColorAt(picture, {-72, 0}), "0f0");
  EXPECT_EQ(ColorAt(picture, {25, 0}), "0f0");
}

TEST(Drawing, AListBuiltAgainHoldsOnlyItsLatestFrame) {
  // Built first from three images and then from one, so that points left over from the larger
  // frame would show in the counts.
  DrawList reused;
  LoadScene(R"(<Canvas><Image size="100"/><Image size="50"/><Image size="20"/></Canvas>)");
  reused.Build(Screen::Size(), true);
  const size_t before = reused.Points().size();
  LoadScene(R"(<Canvas><Image size="100"/></Canvas>)");
  reused.Build(Screen::Size(), true);
  DrawList fresh;
  fresh.Build(Screen::Size(), true);
  EXPECT_LT(fresh.Points().size(), before);
  EXPECT_EQ(reused.Points().size(), fresh.Points().size());
  EXPECT_EQ(reused.Indices().size(), fresh.Indices().size());
  // The last batch must end exactly at the last point, so the batches too were started anew.
  EXPECT_EQ(reused.Batches().back().firstPoint + reused.Batches().back().pointCount, reused.Points().size());
}

// The looks come at 0.25, 0.5, 0.75, 1 and 1.25 seconds. The light is seen on the left, in the
// middle and on the right, and the last two looks find the bar dark.
TEST(Drawing, TheShineCrossesFromLeftToRight) {
  LoadScene(R"(<Canvas><Image size="400 40" color="#000" shine="2" shineTime="1"/></Canvas>)");
  std::string lit;
  for (int look = 0; look < 5; ++look) {
    Loop::Run(0.25);
    const Bitmap picture = Renderer::Get().Capture();
    // Any colour but black counts as lit, since the image itself is black.
    for (const int x : {-135, 0, 135}) lit += ColorAt(picture, Vec2(x, 0)) == "000" ? '.' : '*';
    lit += ' ';
  }
  EXPECT_EQ(lit, "*.. .*. ..* ... ... ");
}

TEST(Drawing, ASolidsPictureTakesItsCamerasTintAndMask) {
  // The front of a box fills the screen; the camera looks at it straight on, from the middle of the screen.
  constexpr const char* kCamera = R"(SolidCamera pos="0 0 -10")";
  constexpr const char* kBox = R"(<Solid extent="8 8 4" base="0 -4 0" color="#080" shadow="false"/>)";
  // In the middle, then to the right.
  const std::pair<std::string, const char*> cases[] = {
      {fmt::format("<{}/>", kCamera), "080 080"},
      {fmt::format(R"(<{} color="1 1 1 0.5"/>)", kCamera), "040 040"},
      {fmt::format(R"(<{} color="1.5 1.5 1.5"/>)", kCamera), "0f0 0f0"},
      {fmt::format(R"(<RectMask size="2" pos="1.5 0"><{}/></RectMask>)", kCamera), "000 080"},
  };
  // Half opacity halves the green over black, from 8 to 4. The mask reaches from 0.5 to 2.5 world
  // units to the right, so the middle turns black while the point to the right keeps its colour.
  for (const auto& [camera, expected] : cases) {
    LoadScene(fmt::format("<Node>{}{}</Node>", camera, kBox));
    Loop::Step();
    const Bitmap picture = Renderer::Get().Capture();
    EXPECT_EQ(fmt::format("{} {}", ColorAt(picture, {}), ColorAt(picture, {150, 0})), expected) << camera;
  }
}

// One scene is kept and changed through five steps, with a picture taken at each. Then every step
// is loaded as a new scene and must give the same bytes, so nothing from an earlier position or
// colour may remain.
TEST(Drawing, SolidsThatMoveAmongOthersThatStandStillShowAsIfDrawnAfresh) {
  // Seen from above at a slant: two that stand, and one that passes through them; none is fixed.
  const auto scene = [](float x, std::string_view tallColor) {
    return fmt::format(R"(<Node><SolidCamera pos="0 6 -14" rot="20 0 0"/>
        <Solid name="tall" extent="2 5 2" base="-1.5 0 0" color="{}"/><Solid extent="4 1 4" base="1 0 1" color="#8c4"/>
        <Node name="mover" pos="{} 0 0"><Solid extent="1.5 2 1.5" color="#48f"/></Node></Node>)",
                       tallColor, x);
  };
  const std::pair<float, const char*> steps[] = {
      {-4, "#f80"}, {-2.5, "#f80"}, {-1, "#f80"}, {0.5, "#f0f"}, {2, "#f0f"}};
  const Ref<Node> root = LoadScene(scene(steps[0].first, steps[0].second));
  std::vector<Bitmap> drawn;
  for (const auto& [x, tallColor] : steps) {
    root->Find("mover")->SetPosition({x, 0, 0});
    // The colour changes at the fourth step, on a solid that stands still, so a change without
    // movement must be noticed too.
    root->Find("tall")->Components().front()->SetAttribute("color", tallColor);
    Loop::Step();
    drawn.push_back(Renderer::Get().Capture());
  }
  // The new scenes are loaded only after all pictures of the kept one are taken, because loading
  // replaces it.
  for (size_t step = 0; step < std::size(steps); ++step) {
    LoadScene(scene(steps[step].first, steps[step].second));
    Loop::Step();
    EXPECT_TRUE(Renderer::Get().Capture().bytes == drawn[step].bytes) << "at " << steps[step].first;
  }
}

TEST(Drawing, FixedSolidsShowAsIfDrawnAfreshAsTheCameraTurnsAwayFromThem) {
  // A row of boxes that no face's plane cuts, so that fixed or not they make the same pieces; at the wider turns some
  // are partly or wholly out of view, on either side, and one is behind the camera.
  std::string boxes;
  // Eleven boxes, 2 wide with gaps of 2, in colours that alternate so that neighbours can be told
  // apart.
  for (int x = -20; x <= 20; x += 4) {
    boxes += fmt::format(R"(<Solid extent="2 2 2" base="{} 0 0" color="#{}"/>)", x, x % 8 == 0 ? "c84" : "48c");
  }
  // The camera stands at z = -16, so with no turn this box is behind it.
  boxes += R"(<Solid extent="2 2 2" base="0 0 -24" color="#4c8"/>)";
  for (const float turn : {0.f, 18.f, -33.f, 47.f, -64.f}) {
    // Both kinds of scene take the same two steps, and the solids are fixed between them, so that
    // fixing is the one difference between the pictures.
    const auto draw = [&](bool fixed) {
      const Ref<Node> root =
          LoadScene(fmt::format(R"(<Node><SolidCamera pos="0 5 -16" rot="14 {} 0"/>{}</Node>)", turn, boxes));
      Loop::Step();
      if (fixed) {
        for (const Ref<Solid> solid : root->GetAllInChildren<Solid>()) solid->Fix();
      }
      Loop::Step();
      return Renderer::Get().Capture();
    };
    EXPECT_TRUE(draw(true).bytes == draw(false).bytes) << "turned " << turn;
  }
}

// A window of 1000 by 640 is too wide: the view of 960 by 1280 takes 480 of its pixels, which
// leaves (1000 - 480) / 2 = 260 on either side. One of 360 by 1000 is too tall: 1680 design units
// take 840 pixels, which leaves 80 above and below. The corner is where the view's upper left lies
// in the window.
TEST(Screen, StaysPortraitAndTheCanvasFollowsItAndTheCamera) {
  const Ref<Node> canvas = LoadScene(R"(<Canvas><Node anchor="top-right"/></Canvas>)");
  const struct {
    Vec2 window, view, corner;
  } cases[] = {{{360, 640}, {720, 1280}, {0, 0}},
               {{360, 720}, {720, 1440}, {0, 0}},
               {{1000, 640}, {960, 1280}, {260, 0}},
               {{360, 1000}, {720, 1680}, {0, 80}}};
  for (const auto& [window, view, corner] : cases) {
    Screen::SetWindowSize(window);
    EXPECT_EQ(canvas->Size(), view);
    // The window's y counts down from the top and the screen's y up from the bottom.
    EXPECT_EQ(Screen::FromWindow(corner), Vec2(0, view.y));
    EXPECT_NEAR(Distance(Camera::WorldToScreen(canvas->Child(0)->Position()), view), 0, 0.01);
  }
  EXPECT_FLOAT_EQ(Camera::View().Size().x, Camera::kDefaultWidth);

  Camera::SetHalfHeight(7);
  Camera::Main()->node->SetPosition({1, 2});
  Loop::Step();
  // The view is still 720 by 1680 from the last case, so a half height of 7 gives a half width of
  // 3. Around a camera at (1, 2) the upper right is (4, 9) and the lower left (-2, -5).
  EXPECT_NEAR(Distance(canvas->Child(0)->Position(), {4, 9}), 0, 0.001);
  EXPECT_NEAR(Distance(Camera::ScreenToWorld({}), {-2, -5}), 0, 0.001);
}

TEST(Sprite, AMissIsRecordedOnlyByLoadAndAnImageWithoutASizeTakesTheSprites) {
  EXPECT_FALSE(Sprite::TryLoad("no_such_picture"));
  EXPECT_FALSE(Sprite::Load("no_such_picture"));
  // Two lookups fail but one error is recorded, as trying for a sprite may fail quietly.
  EXPECT_EQ(Errors::Take().size(), 1u);

  const Ref<Node> root =
      LoadScene(R"(<Node><Image sprite="Skin1/SolidColor1"/><Image sprite="solidColor1" size="9"/></Node>)");
  EXPECT_EQ(root->Child(0)->Size(), Sprite::Load("solidcolor1").Size());
  // The first image has no size and follows the new sprite to 3 by 4. The second keeps the 9 that
  // it was given.
  for (const Ref<Image> image : root->GetAllInChildren<Image>()) image->SetSprite(Sprite::FromBitmap({3, 4}));
  EXPECT_EQ(root->Child(0)->Size(), Vec2(3, 4));
  EXPECT_EQ(root->Child(1)->Size(), Vec2(9, 9));
}

TEST(Sprite, OnlyThePagesOfWhichNoSpriteIsHeldAreLetGo) {
  // The number counts the pages that nobody holds, whether or not an earlier call has let them go,
  // so calling again gives the same.
  const int unheld = Sprite::UnloadUnused();
  EXPECT_GT(unheld, 1);
  {
    // The held sprite takes its page out of the count until the block ends.
    const Sprite held = Sprite::Load("solidcolor1");
    EXPECT_EQ(Sprite::UnloadUnused(), unheld - 1);
  }
  EXPECT_EQ(Sprite::UnloadUnused(), unheld);
}

TEST(Sprite, DownloadsAreRefusedWhenDamagedOrTooLarge) {
  // Writes the same file on each call and returns its content, so an earlier result is not touched
  // by the next.
  const auto png = [](int width) {
    Bitmap(width, 2).SavePng(DataFolder::Resolve("picture.png"));
    return DataFolder::Read("picture.png").value();
  };
  EXPECT_EQ(Sprite::FromBytes(png(30)).Size(), Vec2(30, 2));
  // In turn: too wide, cut short, the start of a JPEG, the start of a GIF, and nothing. A PNG's
  // signature and header chunk take 8 + 25 = 33 bytes, so the cut at 45 leaves the size readable
  // and the pixels missing.
  for (const std::string& bytes :
       {png(5000), png(30).substr(0, 45), std::string("\xff\xd8\xff\xc0"), std::string("GIF89a"), std::string()}) {
    EXPECT_FALSE(Sprite::FromBytes(bytes));
  }
}

}  // namespace
}  // namespace tovik
