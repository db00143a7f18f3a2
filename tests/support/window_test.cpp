/*
 * Gives window tests a canvas and catches requests before they reach a network. Nodes are looked
 * up in the open windows first and then in the scene, and taps go through the real input.
 */
#include "tests/support/window_test.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/facade/hooks.h"
#include "player/words/word.h"

namespace tovik {

WindowTest::WindowTest()
    : canvas(Template::FromText(R"(<Canvas name="Canvas" layer="render_ui_group"/>)").Instantiate()) {
  ViewHelper::UICanvas = canvas;
  // As the start-up does before any window can open.
  Word::Init();
  Hooks().request = [this](std::string_view key, const Json& params, Callback<const Json&> reply) {
    // The parameters are cloned, so later changes by the sender do not alter the record.
    requests.push_back({std::string(key), params.Clone(), std::move(reply)});
  };
}

Ref<Node> WindowTest::Find(std::string_view path) {
  const std::vector<Ref<BaseWindow>> windows = ViewHelper::OpenWindows();
  // From front to back, so a name that two windows share means the one on top.
  for (const Ref<BaseWindow> window : std::views::reverse(windows)) {
    if (const Ref<Node> found = window->node->FindDeep(path, Search::Active)) return found;
  }
  if (const Ref<Node> found = Scene::Find(path)) return found;
  throw std::runtime_error(fmt::format("no \"{}\" is showing", path));
}

void WindowTest::Tap(std::string_view path) {
  // New nodes are laid out at the end of their first frame.
  Loop::Step();
  Input::Tap(Camera::WorldToScreen(Find(path)->WorldRect().Center()));
  // Gives the touch up to a second to run its course, so that the caller sees its effect.
  Loop::RunUntil(Input::IsIdle, 1);
}

std::string WindowTest::TextOf(std::string_view path) { return Find(path)->GetInChildren<Text>()->GetText(); }

}  // namespace tovik
