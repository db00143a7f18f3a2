/*
 * Tests the asset baker from outside, by running the built program through the shell and reading
 * the files it leaves. Each test writes source files into a temporary folder, runs the bake there
 * and then checks the sprite index, the pixels, the samples or the error text. Run gives an empty
 * string on success, so one comparison both checks the result and shows the log when it fails.
 * Source has to come before Run, because writing a file is what creates the folder that the
 * command changes into.
 */
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Sheet(std::string_view body) {
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg'>\n{}</svg>", body);
}

/// Runs the real program on a folder of its own.
class Bake : public testing::Test {
 protected:
  // Tests in one process share the same folder name, so each has to clear it for the next.
  ~Bake() override { fs::remove_all(folder); }

  void Source(std::string_view path, std::string_view text) {
    WriteFile(folder / "sources" / path, text, Durability::Cached);
  }
  // A missing file reads as empty text, so a check on its content fails as an ordinary
  // expectation.
  std::string Output(std::string_view path) const { return ReadFile(output / path).value_or(""); }

  /// What the program printed, if it failed.
  std::string Run() const {
    const std::string command = fmt::format("cd '{}' && '{}' build sources output --cache cache 2>log", folder.string(),
                                            (Assets::Root().parent_path() / "bin/tovik-bake").string());
    // Only the error stream goes to the log, so that is all a failure can show.
    return std::system(command.c_str()) == 0 ? "" : "failed: " + *ReadFile(folder / "log");
  }

  /// The fields after the path in the sprite's line of the index.
  std::vector<std::string> Entry(std::string_view sprite) const {
    const std::string index = Output("art/sprites.tsv");
    for (const std::string_view line : Split(index, "\n")) {
      const auto fields = Split(line, "\t");
      if (fields.front() == sprite) return {fields.begin() + 1, fields.end()};
    }
    // Throwing fails the test at once, where an empty result would let Pixel index past its end.
    throw std::runtime_error(fmt::format("no sprite {}", sprite));
  }

  /// 0xRRGGBBAA at an offset from the sprite's corner on its page.
  uint32_t Pixel(std::string_view sprite, int x, int y) const {
    // Entry holds the page name, then the sprite's x and y on it. Negative offsets are allowed and
    // reach the border around the sprite.
    const std::vector<std::string> entry = Entry(sprite);
    SDL_Surface* page = IMG_Load((output / "art" / entry[0]).c_str());
    const uint32_t pixel =
        static_cast<uint32_t*>(page->pixels)[(std::stoi(entry[2]) + y) * page->pitch / 4 + std::stoi(entry[1]) + x];
    SDL_FreeSurface(page);
    // The page is read as four bytes a pixel in the order red, green, blue, alpha, and the swap
    // makes red the highest byte on any host.
    return SDL_SwapBE32(pixel);
  }

  /// The left channel.
  std::vector<int> Samples(std::string_view path) const {
    constexpr size_t kHeaderBytes = 44;
    const std::string wav = Output(path);
    std::vector<int> samples;
    // Each frame is two 16-bit samples, so a step of 4 bytes skips the right channel.
    for (size_t at = kHeaderBytes; at < wav.size(); at += 4) {
      int16_t sample;
      std::memcpy(&sample, &wav[at], sizeof sample);
      samples.push_back(sample);
    }
    return samples;
  }

  // The process id keeps test programs running at once apart. This field must stay above output,
  // which is initialised from it.
  const fs::path folder = fs::temp_directory_path() / fmt::format("tovik-bake-test-{}", getpid());
  const fs::path output = folder / "output";
};

TEST_F(Bake, SheetsBecomeIndexedAtlasPages) {
  Source("art/_shared.svg", Sheet(R"(<defs><rect id='half' width='10' height='20'/></defs>
    <metadata><table id='paint'><row name='Red' main='#f00'/><row name='Blue' main='#00f'/></table></metadata>)"));
  // The first sprite is made once for each row of the paint table, with {name} and {main} filled
  // in from the row.
  Source("art/Kit/plates.svg", Sheet(R"svg(
    <svg id='plate{name}' data-each='paint' width='20' height='20' data-slice='1 2 3 4' data-pivot='0.5 0'>
      <linearGradient id='face'><stop stop-color='{main}'/></linearGradient><use href='#half' fill='url(#face)'/>
    </svg>
    <svg id='pair' data-alias='twin, /common/both' width='20' height='20' data-scale='1'>
      <use href='#plateRed' width='10' height='10'/><use href='#plateBlue' x='10' opacity='0.5'/>
    </svg>
    <svg id='sky' width='720' height='1280' data-scale='1'/>)svg"));
  ASSERT_EQ(Run(), "");

  // Names come out in lower case. The 20 units become 30 pixels where no data-scale is set, and
  // the slice and pivot follow the unscaled size.
  EXPECT_THAT(Entry("kit/platered"),
              ElementsAre("kit-0.png", "2", "2", "30", "30", "20", "20", "1", "2", "3", "4", "0.5", "0"));
  EXPECT_EQ(Entry("kit/twin"), Entry("kit/pair"));
  EXPECT_EQ(Entry("common/both"), Entry("kit/pair"));
  EXPECT_EQ(Entry("kit/sky")[0], "kit-1.png");

  EXPECT_EQ(Pixel("kit/plateblue", -2, -2), 0x0000FFFF) << "the edge is repeated";
  // The rect is 10 units wide, so it ends at pixel 15, and pixel 16 is clear but still holds red.
  EXPECT_EQ(Pixel("kit/platered", 16, 5), 0xFF000000) << "colour bleeds into clear pixels";
  EXPECT_EQ(Pixel("kit/pair", 2, 2), 0xFF0000FF);
  EXPECT_EQ(Pixel("kit/pair", 2, 18) & 0xFF, 0) << "a used sprite takes the size given";
  // Half-opaque blue keeps its full FF with alpha 80; premultiplied it would read 80 in both.
  EXPECT_EQ(Pixel("kit/pair", 15, 15), 0x0000FF80) << "alpha is straight, and each variant has its own gradient";
}

TEST_F(Bake, OnlyWhatChangedIsMadeAgainAndStaleFilesGo) {
  Source("art/_shared.svg", Sheet("<defs><rect id='box' width='4' height='4' fill='#f00'/></defs>"));
  Source("art/a/a.svg", Sheet("<svg id='user' width='4' height='4'><use href='#box'/></svg>"));
  Source("art/b/b.svg", Sheet("<svg id='bystander' width='4' height='4'/>"));
  Source("templates/Hall/Old.xml", "<Window/>");
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Output("templates/hall/old.xml"), "<Window/>");
  // Setting the time back an hour makes a rewrite show however coarse the file clock is.
  const auto longAgo = fs::last_write_time(output / "art/b-0.png") - std::chrono::hours(1);
  fs::last_write_time(output / "art/b-0.png", longAgo);

  // Only sheet a uses the box, so its page must change while that of b keeps its old time.
  Source("art/_shared.svg", Sheet("<defs><rect id='box' width='4' height='4' fill='#00ff00'/></defs>"));
  fs::remove(folder / "sources/templates/Hall/Old.xml");
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Pixel("a/user", 1, 1), 0x00FF00FF);
  EXPECT_TRUE(fs::last_write_time(output / "art/b-0.png") == longAgo);
  EXPECT_FALSE(fs::exists(output / "templates/hall/old.xml"));

  // No source has changed here, so the missing output alone must cause the page to be made again.
  fs::remove(output / "art/a-0.png");
  ASSERT_EQ(Run(), "");
  EXPECT_TRUE(fs::exists(output / "art/a-0.png"));
}

// Both files give "ok" the same text, which is accepted; the fault test covers a differing one.
TEST_F(Bake, WordFilesAreMerged) {
  Source("words/hall.json", R"({"ok": "OK", "play": "Play"})");
  Source("words/shop.json", R"({"ok": "OK", "buy": "买"})");
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Json::Parse(Output("configs/word.json")).Dump(), R"({"buy":"买","ok":"OK","play":"Play"})");
}

TEST_F(Bake, SoundsAreLevelledAndLoopsHaveNoSeam) {
  Source("sounds/test.sound", R"(
    sound Faint
      tone A4 for=0.5 gain=-30
    sound loud
      tone A4 for=0.5 gain=10
    sound music/hum loop=1 room=0
      flute step=0.7 at=0.5 C4)");
  ASSERT_EQ(Run(), "");
  const int peak = std::ranges::max(Samples("sounds/faint.wav"));
  EXPECT_GT(peak, 3000);
  // The gains lie 40 apart, yet both peaks must land within 2 of each other.
  EXPECT_NEAR(std::ranges::max(Samples("sounds/loud.wav")), peak, 2);

  const std::vector<int> loop = Samples("sounds/music/hum.wav");
  ASSERT_EQ(loop.size(), 44100);
  // The note starts at 0.5 and lasts 0.7, so it passes the loop's end at 1 and its tail must be
  // mixed into the start.
  EXPECT_GT(std::ranges::max(std::span(loop).first(500)), 1000) << "the note sounds on into the next round";
  // A large jump between the last and first samples would be heard as a click on each round.
  EXPECT_NEAR(loop.front(), loop.back(), 500);
}

TEST_F(Bake, AFaultFailsWithItsFileAndLineUntilItIsMended) {
  // These two valid files stay throughout, so that twice.svg and other.json have something to
  // clash with. "Star" clashes with "star" because names are lowered.
  Source("art/a/first.svg", Sheet("<svg id='star' width='4' height='4'/>"));
  Source("words/first.json", R"({"ok": "OK"})");
  const std::pair<std::string, std::string> faultsOnLineTwo[] = {
      {"art/a/unclosed.svg", Sheet("<svg><g></svg>")},
      {"art/a/twice.svg", Sheet("<svg id='Star' width='4' height='4'/>")},
      {"art/a/sizeless.svg", Sheet("<svg id='x' width='4'/>")},
      {"art/a/dangling.svg", Sheet("<svg id='x' width='4' height='4'><use href='#nothing'/></svg>")},
      {"art/a/tableless.svg", Sheet("<svg id='x' width='4' height='4' data-each='nothing'/>")},
      {"templates/twice.xml", "<Window>\n<Text name='a' name='b'/></Window>"},
      {"configs/comma.json", "{\n\"a\": 1,}"},
      {"words/other.json", "{\n\"ok\": \"Fine\"}"},
      {"words/nested.json", "{\n\"a\": {}}"},
      {"sounds/note.sound", "sound a\nharp C4 H4"},
      {"sounds/bars.sound", "sound a\nharp C4 D4 | E4 |"},
      {"sounds/setting.sound", "sound a\ntone 440 length=1"},
      {"sounds/silent.sound", "sound a\nharp . ."},
      {"sounds/clipping.sound", "\nsound a level=6 room=0\ntone 20 for=1"}};
  for (const auto& [path, text] : faultsOnLineTwo) {
    Source(path, text);
    EXPECT_THAT(Run(), HasSubstr(path + ":2: error: "));
    // The second run has unchanged sources and must fail again, so a failure may not be remembered
    // as done.
    EXPECT_NE(Run(), "") << path;
    // Removing the file leaves the next fault as the only one, and lets the last run succeed.
    fs::remove(folder / "sources" / path);
  }
  EXPECT_EQ(Run(), "");
}

// Since a bake deletes stale files from its output, a folder holding something else must be
// refused and its contents left as they were.
TEST_F(Bake, RefusesAnOutputFolderThatIsNotItsOwn) {
  Source("words/a.json", "{}");
  WriteFile(output / "letter.txt", "Dear Tovik", Durability::Cached);
  EXPECT_THAT(Run(), HasSubstr("not baked"));
  EXPECT_EQ(Output("letter.txt"), "Dear Tovik");
}

}  // namespace
}  // namespace tovik
