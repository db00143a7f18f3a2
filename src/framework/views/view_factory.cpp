/*
 * Keeps one registry of window classes and one of scene classes, and makes windows and loads
 * scenes from them by name. `CreateWindow` gets its window from `LoadUI`, which reuses a
 * registered one or builds a hidden one, then activates it, runs `Init` if that is still due, and
 * runs `Show`. `isLeavingScene` holds from `RunToEmptyScene` until the empty scene has loaded, and
 * turns a request that finds no canvas into an expected case. A class has to be declared before it
 * is asked for, which the macros do during static initialization.
 */
#include "framework/views/view_factory.h"

#include "engine/core/log.h"
#include "framework/facade/hooks.h"
#include "framework/facade/unity_facade.h"

namespace tovik {
namespace {

struct Resource {
  std::string_view file, skin;
};

using Resources = std::map<std::string_view, Resource>;

Resources& Windows() {
  // Made on first use, so declarations from the static initializers of different source files may
  // run in any order. It is never deleted, so it also outlasts the statics destroyed at exit.
  static auto& windows = *new Resources;
  return windows;
}

Resources& Scenes() {
  static auto& scenes = *new Resources;
  return scenes;
}

/// From the call that leaves a scene to the frame that removes it, the old scene's parts still hear late replies and
/// notices; a window that they ask for then has nowhere to show, and is not wanted.
bool isLeavingScene = false;

const Resource& Require(const Resources& resources, std::string_view className) {
  const auto found = resources.find(className);
  if (found == resources.end()) throw std::invalid_argument("no such window or scene class");
  return found->second;
}

Ref<ViewComponent> ViewOn(const Node& node, std::string_view className) {
  for (const auto& component : node.Components()) {
    // The name has to match exactly, so a component of a derived class registered under its own
    // name is passed over.
    if (component->TypeName() == className) return dynamic_cast<ViewComponent*>(component.get());
  }
  return {};
}

Ref<ViewComponent> FindIn(Ref<Node> root, std::string_view className, Search search) {
  const Ref<Node> host = root->FindIf([&](Node& node) { return !!ViewOn(node, className); }, search);
  return host ? ViewOn(*host, className) : nullptr;
}

/// The first active view of the class, else an inactive one under the scene's canvas.
Ref<ViewComponent> FindInScene(std::string_view className) {
  if (const Ref<ViewComponent> view = FindIn(Scene::Root(), className, Search::Active)) return view;
  const Ref<Node> canvas = Scene::Find("Canvas");
  return canvas ? FindIn(canvas, className, Search::All) : nullptr;
}

Ref<BaseWindow> FindOrMake(std::string_view className) {
  if (const Ref<BaseWindow> known = GetWindow(className)) return known;
  const Resource& resource = Require(Windows(), className);
  // Matters for direct calls of `LoadUI`, because `CreateWindow` turns a declared class away
  // earlier when there is no canvas.
  if (!ViewHelper::UICanvas && isLeavingScene) return {};
  if (!ViewHelper::UICanvas) throw std::logic_error("there is no canvas for windows");

  const std::string path = GetSkinLocation(resource.skin).append(resource.file);
  const Template found = Template::TryLoad(path);
  if (!found) Errors::Record("LoadUI Error!!::" + path);
  // Without a template the window still comes to be, as a bare node that gets its component below.
  const Ref<Node> root =
      found ? found.Instantiate(ViewHelper::UICanvas) : Node::Create(std::string(className), ViewHelper::UICanvas);
  if (root->Size() == Vec2()) root->Stretch();
  // A template may bring the component along with its attributes; a second one beside it would not
  // have them.
  if (!ViewOn(*root, className)) root->Add(ComponentTypes::Find(className)());
  root->SetActive(false);

  const Ref<BaseWindow> window = ViewOn(*root, className).As<BaseWindow>();
  if (window->windowType != WindowType::Float) ViewHelper::AddDict(window);
  return window;
}

}  // namespace

Ref<BaseWindow> ViewFactory::LoadUI(std::string_view className) {
  Ref<BaseWindow> window;
  Guarded(className, [&] { window = FindOrMake(className); });
  return window;
}

Ref<BaseWindow> ViewFactory::CreateWindow(std::string_view className, const Args& args) {
  // An undeclared class is let through to `LoadUI`, where `Require` throws for it, canvas or not.
  if (!ViewHelper::UICanvas && HasWindowClass(className)) {
    const std::string line = fmt::format("CreateWindow Error!!::No UICanvas {}", className);
    // While a scene is being left its late replies and notices may still ask for a window. That is expected, so it
    // goes to the log, not to the faults.
    if (isLeavingScene) {
      DevLog::Write(line);
    } else {
      Errors::Record(line);
    }
    return nullptr;
  }
  const Ref<BaseWindow> window = LoadUI(className);
  if (!window) return nullptr;
  try {
    window->SetActive(true);
    // A hidden window that is reused has had its `Init` already, so it only goes through `Show`
    // again.
    if (!window->IsInit()) window->Init(args);
    // Only a first placing, as `Show` sets the sibling index again from `zorder`.
    window->node->SetAsLastSibling();
    window->Show(args);
  } catch (const std::exception& error) {
    Errors::Record(fmt::format("CreateWindow Error!!:: {} , error :: {}", className, error.what()));
    return nullptr;
  }
  return window;
}

Ref<BaseWindow> ViewFactory::FindWindow(std::string_view className) {
  // An empty name gives none here, whereas `GetWindow` throws on it.
  return className.empty() ? nullptr : GetWindow(className);
}

void ViewFactory::LoadScene(std::string_view className, std::function<void(Ref<ViewComponent>)> onLoaded) {
  // The name is copied because the text behind the view may be gone by the time the scene has
  // loaded.
  const auto handOver = [name = std::string(className), onLoaded = std::move(onLoaded)] {
    Hooks().unloadUnusedAssets();
    if (onLoaded) onLoaded(FindInScene(name));
  };
  Guarded(className, [&] { Scene::Load(std::string(Require(Scenes(), className).file), {kNoOwner, handOver}); });
}

void ViewFactory::RunToEmptyScene(Action onLoaded) {
  Timer::CancelAllRegisteredTimers();
  tween::KillAll();
  isLeavingScene = true;
  const auto loaded = [onLoaded = std::move(onLoaded)] {
    // Lowered before `onLoaded` runs, so that a window asked for there is treated as in any
    // running scene.
    isLeavingScene = false;
    Hooks().unloadUnusedAssets();
    if (onLoaded) onLoaded();
  };
  Scene::Load("", {kNoOwner, loaded});
  // The flag is up before the canvas is forgotten here, so a late request that finds no canvas is
  // logged and not recorded as a fault.
  ViewHelper::Clear();
  Hooks().releaseResources();
}

bool ViewFactory::HasWindowClass(std::string_view className) { return Windows().contains(className); }

std::vector<std::string> ViewFactory::WindowClasses() {
  std::vector<std::string> names;
  for (const auto& [name, resource] : Windows()) names.emplace_back(name);
  return names;
}

bool ViewFactory::DeclareWindow(std::string_view className, std::string_view resourceFile,
                                std::string_view resourceSkin) {
  // A name declared twice keeps its first resource, and the second call returns false. The map
  // holds only views, so the texts must outlive it; the macros pass the class name as a literal.
  return Windows().emplace(className, Resource{resourceFile, resourceSkin}).second;
}

bool ViewFactory::DeclareScene(std::string_view className, std::string_view resourceFile) {
  return Scenes().emplace(className, Resource{resourceFile, ""}).second;
}

}  // namespace tovik
