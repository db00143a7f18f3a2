#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

constexpr std::array kPastimes = {"wave", "idle2", "dance", "idle2"};

}  // namespace

/// Keeps the fox in front of his house busy: between spells of standing about, he does something else once.
class HomeMascot final : public Component {
 private:
  void Bind(Binder& bind) override { bind.Own(figure); }

  void OnCreate() override {
    figure->onComplete.Add(this, [this](std::string_view clip) {
      const bool isBored = clip == "idle" && CosmeticRandom().Int(2) == 0;
      figure->Play(isBored ? CosmeticRandom().Pick(kPastimes) : "idle");
    });
  }

  Ref<Animator> figure;
};

TOVIK_COMPONENT(HomeMascot);

}  // namespace tovik
