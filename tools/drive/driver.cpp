/*
 * Runs scripts line by line against the game, and offers the same lookups and touches to C++
 * callers. RunLine finds a command in a table that other sources fill during static
 * initialisation. For a tap, a name is resolved to a node, the node to a screen point that a hit
 * test confirms, and the point goes to Input as a touch. Taps and drags step the game until the
 * input is idle, so the next command finds them handled.
 */
#include "tools/drive/driver.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"
#include "framework/views/view_helper.h"
#include "tools/drive/staging.h"

namespace tovik {
namespace {

// How many seconds a tap by name waits for its target to be reachable and still.
constexpr double kTapPatience = 3;

struct Registration {
  // Only a view, so the text must live as long as the table, as a string literal does.
  std::string_view usage;
  Driver::Command command;
};

std::map<std::string, Registration>& Commands() {
  // Built at the first call, because registrations run during static initialisation, in no fixed
  // order between source files. It is never deleted, so it stays usable until the process ends.
  static auto& commands = *new std::map<std::string, Registration>;
  return commands;
}

// A node answers to its own name and to the type name of any live component.
bool IsCalled(const Node& node, std::string_view name) {
  return node.name == name || std::ranges::any_of(node.Components(), [&](const auto& component) {
           return !component->IsDestroyed() && component->TypeName() == name;
         });
}

std::vector<Ref<Node>> FindUnder(const std::vector<Ref<Node>>& scopes, std::string_view name) {
  std::optional<int64_t> index;
  // "Row[2]" means the third match. The index counts from 0 over the matches of all scopes
  // together.
  if (const size_t open = name.find('['); open != name.npos && name.ends_with(']')) {
    index = ToInteger(name.substr(open + 1, name.size() - open - 2));
    name = name.substr(0, open);
  }
  std::vector<Ref<Node>> found;
  for (const Ref<Node> scope : scopes) {
    const auto collect = [&](Node& node) {
      if (&node != &*scope && !node.IsDoomed() && IsCalled(node, name)) found.push_back(&node);
      // Returning false keeps the search going, so it visits every active node instead of stopping
      // at the first match.
      return false;
    };
    scope->FindIf(collect, Search::Active);
  }
  if (!index) return found;
  // An index past the end finds nothing rather than failing here.
  return *index >= 0 && *index < std::ssize(found) ? std::vector{found[*index]} : std::vector<Ref<Node>>();
}

Vec2 PointOf(const Node& node, Vec2 fractions) {
  return Camera::WorldToScreen(node.ToWorld(node.LocalRect().min + node.Size().Scaled(fractions)));
}

}  // namespace

bool Driver::Register(std::initializer_list<std::pair<std::string_view, Command>> usagesAndCommands) {
  // The first word of the usage is the key: "cell COLUMN ROW" is found under "cell". A later
  // registration of the same name replaces the earlier one.
  for (const auto& [usage, command] : usagesAndCommands) Commands()[Words(usage).Word()] = {usage, command};
  return true;
}

std::vector<std::string_view> Driver::Usages() {
  std::vector<std::string_view> usages;
  for (const auto& [name, registration] : Commands()) usages.push_back(registration.usage);
  return usages;
}

void Driver::Run(std::string_view script) {
  for (const std::string_view line : Split(script, "\n")) {
    if (!line.starts_with('#')) RunLine(line);
  }
}

void Driver::RunLine(std::string_view line) {
  Words words(line);
  const auto found = Commands().find(words.Word());
  if (found == Commands().end()) throw std::runtime_error(fmt::format("{}: unknown command; try \"help\"", line));
  // std::invalid_argument is itself a std::exception, so its handler must come first. It stands
  // for wrong arguments, and only then is the usage added to the message.
  try {
    found->second.command(*this, words);
    // Can be checked only after the command has taken its words, so "board 3" prints the board and
    // then fails.
    if (!words.IsEmpty()) throw std::invalid_argument("too many arguments");
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{}: {} (usage: {})", line, error.what(), found->second.usage));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
  }
}

Ref<Node> Driver::TryFind(std::string_view name) {
  std::vector<Ref<Node>> matches{Scene::Root()};
  // Each segment narrows the search to nodes below the matches so far, at any depth:
  // "Dialog/Button" finds a Button anywhere inside a Dialog.
  for (const std::string_view segment : Split(name, "/")) matches = FindUnder(matches, segment);
  if (matches.empty()) return {};
  const auto reachable =
      matches.size() > 1 ? std::ranges::find_if(matches, [](Ref<Node> match) { return PointToTap(match).has_value(); })
                         : matches.end();
  // Among several matches the first that can be tapped wins, or else the last one. A single match
  // is returned without any hit test.
  return reachable != matches.end() ? *reachable : matches.back();
}

Ref<Node> Driver::Find(std::string_view name) {
  if (const Ref<Node> node = TryFind(name)) return node;
  throw std::runtime_error(fmt::format("no {} is showing", name));
}

std::string Driver::TextOf(std::string_view name) {
  if (const Ref<Text> text = Find(name)->GetInChildren<Text>(Search::Active)) return text->GetText();
  throw std::runtime_error(fmt::format("{} shows no text", name));
}

std::optional<Vec2> Driver::PointToTap(Ref<Node> target) {
  // The rim is for a backdrop that shows around a dialog, and for a row that is half scrolled away.
  static constexpr Vec2 kSpots[] = {{0.5, 0.5}, {0.5, 0.1}, {0.5, 0.9}, {0.1, 0.5}, {0.9, 0.5}, {0.02, 0.02}};
  // A picture or label stands for the nearest thing above it that catches input.
  Ref<Node> catcher = target;
  // Climbs until the active nodes from `catcher` down include a graphic that blocks input, or
  // until there is no parent left.
  while (catcher->Parent() &&
         !catcher->FindIf([](Node& node) { return node.Get<Graphic>() && node.Get<Graphic>()->BlocksInput(); },
                          Search::Active)) {
    catcher = catcher->Parent();
  }
  // The first round accepts only a hit on the catcher itself. The second also takes a hit on
  // something inside the target, such as a button that fills a row.
  for (const bool exactly : {true, false}) {
    for (const Vec2 spot : kSpots) {
      const Vec2 point = PointOf(*target, spot);
      const Ref<Node> hit = HitTest(point);
      if (exactly ? hit == catcher : hit && hit->IsInside(target)) return point;
    }
  }
  return std::nullopt;
}

Ref<Node> Driver::Until(std::string_view name, double seconds) {
  // The result can be ignored: after a timeout, Find throws with the name.
  Loop::RunUntil([&] { return static_cast<bool>(TryFind(name)); }, seconds);
  return Find(name);
}

void Driver::Tap(std::string_view name) {
  std::optional<Vec2> point;
  // It must also be at rest, or the release might miss it.
  const auto isReady = [&] {
    const Ref<Node> target = TryFind(name);
    // Stores this frame's point and hands back the last one. Moving from 100 to 100.4 counts as at
    // rest, from 100 to 130 does not, and the first look never does, having nothing to compare
    // with.
    const std::optional<Vec2> before = std::exchange(point, target ? PointToTap(target) : std::nullopt);
    return point && before && (*point - *before).Length() < 1;
  };
  Loop::RunUntil(isReady, kTapPatience);
  // A target that still moves when the patience runs out is tapped where it was last seen. Only
  // one without a reachable point fails.
  if (point) return Tap(*point);
  const Ref<Node> cover = HitTest(PointOf(*Find(name), {0.5, 0.5}));
  throw std::runtime_error(cover ? fmt::format("{} is covered by {}", name, cover->Path())
                                 : fmt::format("{} is out of sight or takes no taps", name));
}

void Driver::Tap(Vec2 screenPoint) {
  Input::Tap(screenPoint);
  Settle();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Input::PointerDown(from);
  Settle();
  // At least one frame, so that a duration of 0 still moves the pointer and divides by no zero
  // below.
  const long frames = std::max(1L, std::lround(seconds / Clock::kStep));
  for (long frame = 1; frame <= frames; ++frame) {
    // Counting from 1 puts the last move exactly on `to`: four frames go to 1/4, 2/4, 3/4 and 1.
    Input::PointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
    Loop::Step();
  }
  Input::PointerUp(to);
  Settle();
}

// Waits for the input alone. Falling items and animations may still run afterwards.
void Driver::Settle() {
  while (!Input::IsIdle()) Loop::Step();
}

void Driver::EnsureCanvas() {
  if (ViewHelper::UICanvas) return;
  ViewHelper::UICanvas = Node::Create("Canvas");
  ViewHelper::UICanvas->Add<Canvas>();
}

Ref<Node> Driver::Show(std::string_view templatePath) {
  const Template source = Template::TryLoad(templatePath);
  if (!source) throw std::runtime_error("no such template");
  // Destroyed only once the new template has loaded, so a wrong path leaves the old one showing.
  if (shown) shown->Destroy();
  EnsureCanvas();
  shown = source.Instantiate(ViewHelper::UICanvas);
  SpreadIfWindow(shown);
  if (BelongsInWorld(shown)) shown->SetParent({});
  // Comes after the parent is final, and the step then runs one frame with the node active before
  // it is returned.
  shown->SetActive(true);
  Loop::Step();
  return shown;
}

void Driver::Shot(const std::string& file) { Renderer::Get().Capture().SavePng(file); }

}  // namespace tovik
