#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "framework/bus/args.h"

namespace tovik {

class Text;

enum class IdleCurrency { Coin, Diamond };

/// A handful of the builder's coins or diamonds that fly to a counter and credit their amount as they land; the last
/// one saves. A flight that a scene switch or the end of the game cuts short credits the rest at once, so whatever was
/// spent for it is never lost.
class IdleFlyCoin final : public Component {
 public:
  /// Above all windows. It serves for one flight, and then destroys itself.
  static Ref<IdleFlyCoin> Create();
  /// Answers NOTICE_IDLE_FLY_COIN, whose body is the start, the amount and perhaps a `Callback<>`.
  static void Answer(const Args& request, Ref<Node> target);

  /// Points are in the world.
  void FlyTo(Vec3 target, Vec3 start, int64_t coins, Callback<> onLanded = {});
  /// By way of `middle`, to a button that bounces.
  void FlyInCurve(Ref<Node> target, Vec3 middle, Vec3 start, IdleCurrency kind, int64_t amount);

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override { Settle(); }
  void OnQuit() override { Settle(); }

  void Load(Vec3 start, IdleCurrency kind, int64_t amount);
  void SetType(IdleCurrency kind);
  /// The beginning of a coin's sequence: it waits for its turn and appears.
  Tween Launch(int index);
  void PlayLabelAni(Vec3 position);
  void Land(int index);
  void Credit(int64_t amount);
  void Settle();

  std::vector<Ref<Animator>> ani_coins;
  Ref<Text> number;
  Sprite spr_coin, spr_diamond;

  IdleCurrency currency = IdleCurrency::Coin;
  int64_t share = 0;
  /// None before the start, and once all is credited and saved.
  std::optional<int64_t> unpaid;
  Ref<Node> bouncer;
  Callback<> onFinish;
  Tween labelAni;
};

}  // namespace tovik
