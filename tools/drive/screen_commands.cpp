/*
 * Gives the driver its commands for looking at the screen: waiting for nodes to appear or go,
 * comparing text, printing the node tree and taking shots. Handlers take their arguments from the
 * front of `Words`, so the order of the reads has to match the usage string. A check that does not
 * hold is reported by throwing, and listings go to `driver.out`.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_helper.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

void Until(Driver& driver, Words& words) {
  // Read in a statement of its own, because C++ does not fix the order in which a call's arguments
  // are evaluated.
  const std::string name = words.Word();
  driver.Until(name, words.NumberOr(Driver::kPatience));
}

void Gone(Driver&, Words& words) {
  const std::string name = words.Word();
  if (!Loop::RunUntil([&] { return !Driver::TryFind(name); }, words.NumberOr(Driver::kPatience))) {
    throw std::runtime_error("it is still showing");
  }
}

void ExpectText(Driver&, Words& words) {
  const std::string text = Driver::TextOf(words.Word());
  // A command is a single line, so line breaks in the text are compared as a backslash and an n.
  // `Rest` comes after `Word` has taken the name, and keeps quotes as typed.
  if (ReplaceAll(text, "\n", "\\n") != words.Rest()) throw std::runtime_error(fmt::format("it says \"{}\"", text));
}

std::string Describe(const Node& node) {
  const Vec2 middle = Camera::WorldToScreen(node.ToWorld(node.LocalRect().Center()));
  std::string line = fmt::format("{} ({:.0f} {:.0f})", node.name, middle.x, middle.y);
  for (const auto& component : node.Components()) line += fmt::format(" {}", component->TypeName());
  if (const Ref<Text> text = node.Get<Text>()) line += fmt::format(" \"{}\"", ReplaceAll(text->GetText(), "\n", "\\n"));
  if (const Ref<Image> image = node.Get<Image>()) line += " " + image->GetSprite().Path();
  if (const Ref<SpriteRenderer> sprite = node.Get<SpriteRenderer>()) line += " " + sprite->GetSprite().Path();
  return line;
}

void PrintTree(std::ostream& out, const Node& node, int depth) {
  // Returning before the children are visited leaves out the whole branch under an inactive node.
  if (!node.IsActiveSelf()) return;
  // A node without a parent prints no line and leaves `depth` alone, so the children of the
  // scene's root start at the margin.
  if (node.Parent()) out << std::string(2 * static_cast<size_t>(depth++), ' ') << Describe(node) << '\n';
  for (const Node* child : node.ChildList()) PrintTree(out, *child, depth);
}

void Tree(Driver& driver, Words& words) {
  PrintTree(driver.out, words.IsEmpty() ? *Scene::Root() : *Driver::Find(words.Word()), 0);
}

void Windows(Driver& driver, Words&) {
  for (const Ref<BaseWindow> window : ViewHelper::OpenWindows()) driver.out << window->TypeName() << '\n';
}

void Help(Driver& driver, Words&) {
  for (const std::string_view usage : Driver::Usages()) driver.out << usage << '\n';
}

const bool kRegistered = Driver::Register({
    {"until NAME [SECONDS]", Until},
    {"gone NAME [SECONDS]", Gone},
    {"expect-text NAME TEXT", ExpectText},
    {"tree [NAME]", Tree},
    {"windows", Windows},
    {"show TEMPLATE", [](Driver& driver, Words& words) { driver.Show(words.Word()); }},
    {"shot FILE.png", [](Driver& driver, Words& words) { driver.Shot(words.Word()); }},
    {"help", Help},
});

}  // namespace
}  // namespace tovik
