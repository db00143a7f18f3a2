/*
 * Checks text by the pixels it leaves on the screen, by the sizes and caret places it reports, and
 * by painting layouts straight into bitmaps. MakeText puts one text on a fresh canvas, and Ink
 * captures the frame and measures what was drawn. The last two tests bypass the scene and use
 * TextLayout alone, where painted bytes can be compared exactly, across threads too.
 */
#include "engine/ui/text.h"

#include <array>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/text_layout.h"

namespace tovik {
namespace {

Ref<Text> MakeText(std::string_view attributes, std::string_view content) {
  Scene::Load("");
  Loop::Step();
  const Ref<Text> text =
      Template::FromText(fmt::format("<Canvas><Text {}/></Canvas>", attributes)).Instantiate()->GetInChildren<Text>();
  // Set here and not in the XML, so that angle brackets and broken bytes reach the text without
  // passing the XML parser.
  text->SetText(content);
  return text;
}

/// The box around all that is not black, from the middle of the screen.
Rect Ink() {
  const Bitmap picture = Renderer::Get().Capture();
  // Starts inside out, so the first bright pixel replaces both corners. If there is none, min
  // stays greater than max, which callers can test for.
  Rect ink{{1e6, 1e6}, {-1e6, -1e6}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Only the red channel is read, and faint edges below 64 are ignored, so a text with little
      // red would count as invisible.
      if (picture.Pixel(x, y)[0] < 64) continue;
      // Rows of the picture run downwards, while the returned box has y pointing up.
      const Vec2 point(x - picture.width / 2, picture.height / 2 - y);
      ink = {{std::min(ink.min.x, point.x), std::min(ink.min.y, point.y)},
             {std::max(ink.max.x, point.x), std::max(ink.max.y, point.y)}};
    }
  }
  return ink;
}

TEST(Text, NeverSpillsItsBox) {
  const std::string cases[] = {"A sentence that is much too long for one line of this box", std::string(80, 'W'),
                               "点击两个或更多相同颜色的方块来消除它们 🎉🎉", "bad \xff\xc3 bytes \xe4\xb8",
                               "1\n2\n3\n4\n5"};
  for (const std::string& content : cases) {
    MakeText(R"(size="200 70" fontSize="48")", content);
    const Rect ink = Ink();
    // Half the box is 100 by 35; 2 more pixels allow for soft edges.
    EXPECT_TRUE(Rect({-102, -37}, {102, 37}).Contains(ink.min) && Rect({-102, -37}, {102, 37}).Contains(ink.max))
        << content;
    // Without a lower bound, text shrunk to nothing would pass.
    EXPECT_TRUE(ink.Size().x > 140 || ink.Size().y > 50) << "shrunk too far: " << content;
  }
}

TEST(Text, IsAlignedInItsBox) {
  const Ref<Text> text = MakeText(R"(size="400 200" fontSize="40")", "HH");
  EXPECT_LT(Ink().Center().Length(), 2);
  text->SetAttribute("align", "top-right");
  EXPECT_NEAR(Ink().max.x, 197, 3);
  // The box ends at 100, but a line keeps some space above its capitals.
  EXPECT_NEAR(Ink().max.y, 90, 3);
}

TEST(Text, OutOfSightIsPaintedOnceItComesIntoView) {
  const Ref<Text> text = MakeText(R"(size="400 200" fontSize="40")", "HH");
  text->node->SetLocalPosition({0, 3000, 0});
  // The box is still inside out, so no pixel was found.
  EXPECT_GT(Ink().min.x, Ink().max.x) << "nothing is seen";
  text->node->SetLocalPosition({0, 0, 0});
  EXPECT_LT(Ink().Center().Length(), 2);
}

TEST(Text, FitsItsPreferredSizeWithoutShrinkingAtAnyWindowSize) {
  const Ref<Text> text = MakeText(R"(size="300 0" fontSize="30")", "Three lines of words at this width, more or less");
  const float height = text->PreferredHeight();
  // The words wrap to three lines, each about 37 high at font size 30.
  EXPECT_NEAR(height, 3 * 37, 3);
  text->node->SetHeight(height);
  EXPECT_EQ(text->FittedFontSize(), 30);

  Screen::SetWindowSize({270, 480});
  Renderer::Get().Capture();
  // Exactly the preferred width, at another window scale: rounding there must not make the text
  // seem too wide and shrink it.
  text->node->SetSize({text->PreferredWidth(), 37});
  EXPECT_EQ(text->FittedFontSize(), 30);
}

TEST(Text, DigitsAreLettersAndNotEmoji) {
  // Unicode gives digits the Emoji property, so picking a font by that alone would set them in
  // wide emoji glyphs, no narrower than an O.
  EXPECT_LT(MakeText("", "0000")->PreferredWidth(), MakeText("", "OOOO")->PreferredWidth());
}

TEST(Text, ObeysTagsOnlyWhenAskedTo) {
  const float plain = MakeText("", "big")->PreferredWidth();
  // Twice the plain width, since the default font size is 30.
  EXPECT_NEAR(MakeText(R"(markup="true")", "<size=60>big</size>")->PreferredWidth(), 2 * plain, 1);
  // Unmarked, the tags are printed as well: 19 characters against 3.
  EXPECT_GT(MakeText("", "<size=60>big</size>")->PreferredWidth(), 4 * plain);
}

TEST(Text, CaretAndPointAgree) {
  const Ref<Text> text = MakeText(R"(size="300 100" align="top-left")", "a中\nb");
  // Indices are byte offsets. The Chinese character fills bytes 1 to 3, so 2 and 3 are no caret
  // places; 4 is the newline and 6 the end.
  for (const size_t index : {0, 1, 4, 5, 6}) EXPECT_EQ(text->IndexAt(text->CaretRect(index).Center()), index);
  EXPECT_EQ(text->CaretRect(0).max, Vec2(-150, 50));
}

TEST(Text, IsPaintedInItsOwnColourWithStraightAlpha) {
  const Color color = Color::Hex(0xffd84a);
  const auto channels = [](Color c) {
    return std::array{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
  };
  const TextLayout layout("Wide WW 中文", {.fontSize = 60}, {});
  const Bitmap bitmap = layout.Paint(1, color).bitmap;
  int solid = 0, clear = 0, between = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const uint8_t* pixel = bitmap.Pixel(x, y);
      const int alpha = pixel[3];
      (alpha == 255 ? solid : alpha == 0 ? clear : between)++;
      // Taking the alpha back out of a rounded pixel loses up to one step of it.
      const int tolerance = alpha == 0 ? 0 : 255 / alpha + 1;
      for (int i = 0; i < 3; ++i) {
        ASSERT_LE(std::abs(pixel[i] - channels(color)[i]), tolerance) << "at " << x << ", " << y << " alpha " << alpha;
      }
    }
  }
  // Makes sure the loop met solid, clear and soft pixels in number, so that it cannot pass on a
  // blank bitmap.
  EXPECT_GT(solid, 500);
  EXPECT_GT(clear, 500);
  EXPECT_GT(between, 100);
}

TEST(Text, IsPaintedAlikeOnEveryThread) {
  const TextStyle outlined{.fontSize = 36, .outline = Color::Black()};
  const TextStyle tagged{.fontSize = 28, .markup = true, .outline = Color::Hex(0x6b2d00), .shadow = 4};
  const struct {
    std::string text;
    TextStyle style;
    Vec2 box;
  } cases[] = {{"Journey's Bundle", outlined, {150, 40}},
               {"<size=20>9.99</size>USD and <b>a long line that wraps</b>", tagged, {160, 0}},
               {"点击 🎉 ok", {.wrap = false}, {0, 0}},
               {"1\n2\n3", outlined, {0, 0}},
               {"<color=#3fa34d>green</color> and <i>underlined</i>", {.underline = true, .markup = true}, {0, 0}},
               {"您的游戏时长已达上限，请合理安排游戏时间。",
                {.fontSize = 27, .weight = 700, .outline = Color::Black()},
                {200, 0}}};
  for (const auto& [text, style, box] : cases) {
    const TextLayout layout(text, style, box);
    for (const float scale : {0.5f, 1.f, 1.7f}) {
      const TextLayout::Painting here = layout.Paint(scale, Color::Hex(0xffd84a));
      const int height = here.bitmap.height;
      // Whole, and in strips one above the other as the workers share a large one out.
      Bitmap there, strips(here.bitmap.width, height);
      // The painter is made on this thread and only its calls run on the other. The join comes
      // before the comparisons, so the locals captured by reference outlive their use and are
      // fully written.
      std::thread([&, paint = layout.Painter(scale, Color::Hex(0xffd84a))] {
        there = paint(0, height);
        for (const auto [top, bottom] :
             {std::pair(0, height / 3), {height / 3, height / 3 + 5}, {height / 3 + 5, height}}) {
          // Each strip is pasted at its own top row. For a height of 60 they are 0 to 20, 20 to 25
          // and 25 to 60, and a glyph cut by an edge must join without a seam.
          strips.Paste(paint(top, bottom), 0, top);
        }
      }).join();
      const TextLayout::Frame frame = layout.FrameOfPainting(scale);
      // The frame is worked out without painting, so it has to agree with the real bitmap in size
      // and area.
      EXPECT_EQ(std::tie(frame.width, frame.height), std::tie(here.bitmap.width, here.bitmap.height)) << text;
      EXPECT_EQ(frame.area, here.area) << text;
      EXPECT_TRUE(there.bytes == here.bitmap.bytes) << text << " at " << scale;
      EXPECT_TRUE(strips.bytes == here.bitmap.bytes) << text << " in strips at " << scale;
    }
  }
}

}  // namespace
}  // namespace tovik
