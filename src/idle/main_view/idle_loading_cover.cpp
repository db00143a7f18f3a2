#include <numbers>

#include "engine/ui/image.h"
#include "framework/framework.h"
#include "idle/model/idle_notices.h"

namespace tovik {
namespace {

constexpr float kTickSeconds = 0.1f, kStepPerTick = 0.05f, kLiftSeconds = 0.2f;

}  // namespace

/// Hides the site while a building loads. Nothing says how long that takes, so the bar creeps towards its end.
class IdleLoadingCover final : public Component {
 private:
  void Bind(Binder& bind) override {
    bind("node_loading", node_loading);
    bind("node_loading/fill", lod_loading);
  }

  void OnEnable() override {
    RegisterListener(IDLE_LEVEL_LOADING, this, &IdleLoadingCover::onLevelLoading);
    RegisterListener(IDLE_LEVEL_READY, this, &IdleLoadingCover::onLevelReady);
  }

  void OnDisable() override {
    RemoveListener(this);
    loadingTimer.Cancel();
  }

  void onLevelLoading() {
    node_loading->SetActive(true);
    lod_loading->SetFill(0);
    loadingTimer.Cancel();
    loadingTimer = Every(kTickSeconds, [this, total = 0.f]() mutable {
      total += kStepPerTick;
      lod_loading->SetFill(2 * std::atan(total) / std::numbers::pi_v<float>);
    });
  }

  void onLevelReady() {
    lod_loading->SetFill(1);
    loadingTimer.Cancel();
    loadingTimer = After(kLiftSeconds, [this] { node_loading->SetActive(false); });
  }

  Ref<Node> node_loading;
  Ref<Image> lod_loading;
  /// Moves the bar, or lifts the cover.
  Timer loadingTimer;
};

TOVIK_COMPONENT(IdleLoadingCover);

}  // namespace tovik
