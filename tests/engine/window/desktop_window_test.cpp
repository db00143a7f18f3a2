/*
 * Runs a real window against a private X server, sends it mouse and keyboard events through
 * xdotool, and compares its pixels with a drawing made off screen. Both pictures come from
 * MakeForm, once in a forked child and once in the window. The child must be forked before this
 * process opens its window, and VirtualDisplay must set DISPLAY before the window or xdotool needs
 * it. The remaining tests start the game's program itself and check the single line it writes when
 * it cannot start.
 */
#include "engine/window/desktop_window.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace tovik {
namespace {

constexpr Vec2 kWindowSize{450, 800};
constexpr const char* kForm = R"(<Canvas>
  <Panel size="680 1200"/>
  <Text text="Hello, 世界 🎉" fontSize="64" outline="#0b3f85" pos="0 500"/>
  <TextButton name="button" text="Play" pos="0 360"/>
  <TextField name="field" placeholder="Name" pos="0 240"/>
  <RecyclingList name="list" size="600 640" pos="0 -200" spacing="8">
    <Node name="content"><Card size="580 100"><Text color="#7a4416"/></Card></Node>
  </RecyclingList>
</Canvas>)";

Ref<Node> MakeForm() {
  const Ref<Node> form = Template::FromText(kForm).Instantiate();
  const Ref<RecyclingList> list = form->GetInChildren<RecyclingList>();
  list->SetFill(kNoOwner, [](Ref<Node> row, int index) { row->GetInChildren<Text>()->SetText(index); });
  list->Setup(10000);
  Loop::Step();
  return form;
}

/// An X server of the test's own, just as large as the window, whose pixels lie in a file.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    const std::string folder = DataFolder::Path(),
                      size = fmt::format("{}x{}x24", int(kWindowSize.x), int(kWindowSize.y));
    if (fork() == 0) {
      // It ends with this process and no sooner, since the window must not lose its display.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      // With -displayfd the server picks a free display number and writes it to the pipe, and
      // -fbdir keeps its screen in a file, which CountDifferences reads. -nocursor keeps the
      // pointer out of that picture.
      execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ready[1]).c_str(), "-screen", "0", size.c_str(), "-fbdir",
             folder.c_str(), "-nolisten", "tcp", "-noreset", "-nocursor", nullptr);
      _exit(1);
    }
    // If this process kept the write end open, the read below would never see the end of the pipe,
    // and a server that fails to start would hang the test. A reply of "99" and a newline gives
    // ":99"; no reply leaves ":" and throws.
    close(ready[1]);
    std::string name = ":";
    for (char digit; read(ready[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    if (name == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), true);
  }

  /// How many pixels differ visibly from `expected`.
  static int CountDifferences(const Bitmap& expected) {
    const std::string dump = DataFolder::Read("Xvfb_screen0").value();
    const std::string_view shown = std::string_view(dump).substr(dump.size() - expected.bytes.size());
    int count = 0;
    for (size_t at = 0; at < shown.size(); at += 4) {
      const auto differs = [&](int rgb) {
        // The dump stores blue first, so red, at offset 0 in `expected`, is compared with offset 2
        // here. A channel may be off by 16, while 17 counts. The cast keeps bytes above 127 from
        // turning negative.
        return std::abs(expected.bytes[at + rgb] - uint8_t(shown[at + 2 - rgb])) > 16;
      };
      count += differs(0) || differs(1) || differs(2);
    }
    return count;
  }
};

/// From another process, since one process has one renderer.
Bitmap DrawFormOffScreen() {
  const std::filesystem::path file = DataFolder::Resolve("form.png");
  const pid_t child = fork();
  if (child == 0) {
    Screen::SetWindowSize(kWindowSize);
    MakeForm();
    Renderer::Get().Capture().SavePng(file);
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return Bitmap::Decode(DataFolder::Read("form.png").value(), 1000).value();
}

TEST(DesktopWindow, TakesRealInputAndDrawsAsOffScreen) {
  const Bitmap offScreen = DrawFormOffScreen();
  const VirtualDisplay display;
  DesktopWindow window("Form", kWindowSize);
  const Ref<Node> form = MakeForm();
  // Events arrive through the X server some time after xdotool sends them, so the window is
  // advanced until the condition holds or 30 seconds pass. A failing command returns false at
  // once.
  const auto after = [&](const std::string& commands, const std::function<bool()>& condition) {
    if (std::system(("xdotool " + commands).c_str()) != 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline) window.Advance();
    return condition();
  };

  EXPECT_TRUE(after("search --name Form windowfocus", [&] { return display.CountDifferences(offScreen) < 200; }))
      << display.CountDifferences(offScreen);

  int clicks = 0;
  form->Find("button")->Get<Button>()->onClick.Add(kNoOwner, [&] { ++clicks; });
  // The pixels follow from the form: 1280 units over 800 pixels make 1.6 a pixel, so the button at
  // y 360 lies 640 - 360 = 280 units below the top, at pixel 175. The field at 240 lies at pixel
  // 250.
  EXPECT_TRUE(after("mousemove 225 175 click 1", [&] { return clicks == 1; }));

  const Ref<InputField> field = form->GetInChildren<InputField>();
  Clipboard::Set("世界");
  EXPECT_TRUE(after("mousemove 225 250 click 1 type Tovix", [&] { return field->GetText() == "Tovix"; }));
  EXPECT_TRUE(after("key BackSpace k ctrl+v", [&] { return field->GetText() == "Tovik世界"; })) << field->GetText();

  const Ref<RecyclingList> list = form->GetInChildren<RecyclingList>();
  EXPECT_TRUE(after("mousemove 225 700 mousedown 1 mousemove 225 650 mousemove 225 400 mouseup 1",
                    [&] { return !list->RowNode(0); }));
  list->ScrollToEnd();
  // Button 4 is the wheel turned up. The pointer still rests at 225 400 after the drag, inside the
  // list, and six notches move the last row, 9999, out of view.
  EXPECT_TRUE(after("click --repeat 6 --delay 1 4", [&] { return !list->RowNode(9999) && list->RowNode(9992); }));
  bool wentBack = false;
  Loop::EachFrame(Phase::Update, [&] { wentBack |= Input::WasPressed(Key::Back); });
  EXPECT_TRUE(after("key Escape", [&] { return wentBack; }));

  // At 400 pixels high there are 1280 / 400 = 3.2 units to a pixel, and the full width would be
  // 1440, so the form has stopped widening at 960, three quarters of its height.
  EXPECT_TRUE(after("search --name Form windowsize 450 400", [&] { return form->Size() == Vec2(960, 1280); }));

  bool paused = false;
  Loop::OnPause().Add(kNoOwner, [&] { paused = true; });
  Loop::OnResume().Add(kNoOwner, [&] { paused = false; });
  EXPECT_TRUE(after("search --name Form windowunmap", [&] { return paused; }));
  const int frame = Clock::Frame();
  window.Advance();
  EXPECT_EQ(Clock::Frame(), frame);
  EXPECT_TRUE(after("search --name Form windowmap", [&] { return !paused; }));

  std::raise(SIGTERM);
  EXPECT_FALSE(window.Advance());
}

TEST(DesktopWindow, TheGameRefusesBadStartsWithOneLine) {
  const std::string program = Assets::Root().parent_path() / "bin/tovik", folder = DataFolder::Path();
  const std::pair<std::string, std::string> cases[] = {{"--data-dir " + folder + "/saves", "cannot open a display"},
                                                       {"--colour", "--colour"},
                                                       {"--server nowhere", "address"}};
  for (const auto& [options, reason] : cases) {
    EXPECT_NE(std::system(
                  fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY '{}' {} 2>{}/said", program, options, folder).c_str()),
              0);
    // The pattern must match the whole output, so a second line or a missing newline fails too.
    // The bad options are refused for their own reason, though no display can be opened either.
    EXPECT_THAT(DataFolder::Read("said").value(), testing::MatchesRegex("tovik: [^\n]*" + reason + "[^\n]*\n"));
  }
}

TEST(DesktopWindow, AGameThatCannotStartAlsoSaysWhyInAMessageBox) {
  const VirtualDisplay display;
  // This process holds the folder's lock, as a game that plays on it does.
  const std::filesystem::path held = DataFolder::Resolve("held");
  std::filesystem::create_directories(held);
  // flock ties the lock to this open file, so the game's own attempt conflicts although the game
  // is a child of this process. O_CLOEXEC drops the copy it would inherit.
  const int lock = open((held / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
  const std::string program = Assets::Root().parent_path() / "bin/tovik", said = DataFolder::Resolve("said");
  const pid_t game = fork();
  if (game == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR), STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "--data-dir", held.c_str(), nullptr);
    _exit(127);
  }
  // The box waits for the player, who presses Return. Its title is in UTF-8 alone, which xdotool cannot search.
  constexpr char kPressReturn[] =
      R"(timeout 20 sh -c 'while :; do w=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"Tovik cannot start\".*/\1/p"))"
      R"(; [ -n "$w" ] && exec xdotool key --window $w Return; sleep 0.1; done' 2>/dev/null)";
  EXPECT_EQ(std::system(kPressReturn), 0);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (waitpid(game, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // If the loop has already reaped the game, this call returns -1 and leaves `status` alone; 0
  // means that it still runs after 20 seconds and must be killed.
  if (waitpid(game, &status, WNOHANG) == 0) {
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    ADD_FAILURE() << "the box did not go";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  EXPECT_THAT(ReadFile(said).value_or(""), testing::MatchesRegex("tovik: [^\n]*data folder[^\n]*\n"));
  close(lock);
}

}  // namespace
}  // namespace tovik
