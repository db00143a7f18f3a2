#pragma once

#include <optional>

#include "framework/views/view_component.h"
#include "idle/packs/pack.h"

namespace tovik {

class BuildingSite;
class CameraController;
class SolidCamera;

/// The root of the idle builder's scene: it loads the building on show, and starts and stops the work on it. If a
/// building cannot be loaded, the player is taken back to the hall and told so.
class IdleMainScene final : public ViewComponent {
 public:
  static constexpr std::string_view resourceFile = "idle_scene";

  using ViewComponent::Init;
  /// Loads the two packs of the building on show and prepares the site from them; then runs `complete`.
  void Init(Callback<> complete);
  /// Asks for the two packs.
  void LoadCurrentSceneAndLevel();
  /// Starts the work on the building under construction, or shows a finished one.
  void StartIdle();
  /// Ends the work and clears the site.
  void StopIdle();

  /// Where that part of the building is seen, as a screen point; none if there is no such part.
  std::optional<Vec2> PartOnScreen(int index) const;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

  /// Neither answer comes once another building has been asked for.
  void LoadPack(std::string_view url, Pack::Kind kind, std::function<void(const Pack&)> prepare,
                std::function<void(std::string)> failed);
  void InitComplete();
  /// The building's pack has come: the site and the camera are set up from it.
  void LoadLevelSuccess(const Pack& pack, int levelId, int sceneId);
  void LoadLevelFailed(int levelId, int sceneId);
  void GiveUp();
  void OnGameFinish();

  Ref<BuildingSite> site;
  Ref<CameraController> cameraController;
  Ref<SolidCamera> mainCamera;

  friend class IdleFacade;

  Callback<> _loadCompleteCB;
  /// The wait before loading, and then the one before the bus sets out.
  Timer wait;
  /// Counts the buildings asked for.
  int showing = 0;
  bool _sceneReady = false, _levelReady = false;
  bool IsStart = false;
};

}  // namespace tovik
