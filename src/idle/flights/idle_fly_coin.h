#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "framework/bus/args.h"

namespace tovik {

class Image;
class Text;

/// A handful of the builder's coins or diamonds that fly to a counter and credit their amount as they land; the last
/// one saves. A flight that a scene switch or the end of the game cuts short credits the rest at once, so whatever was
/// spent for it is never lost.
class IdleFlyCoin final : public Component {
 public:
  /// Above all windows. It serves for one flight, and then destroys itself.
  static Ref<IdleFlyCoin> Create();
  /// Answers NOTICE_IDLE_FLY_COIN: coins fly from `start` to `target`.
  static void Answer(Ref<Node> target, Vec3 start, int64_t coins, Callback<> onLanded);

  /// Points are in the world; the start is taken at depth 0. Credits idle coins.
  void FlyTo(Vec3 target, Vec3 start, int64_t coins, Callback<> onLanded = {});
  /// By way of `middle`, to a button that bounces. A `kind` of "diamond" credits idle diamonds, any other idle coins.
  void FlyInCurve(Ref<Node> target, Vec3 middle, Vec3 start, std::string_view kind, int64_t amount,
                  Callback<> onLanded = {});
  /// "diamond" shows diamonds, anything else coins.
  void SetType(std::string_view kind);
  /// The amount's pop-up at `position`.
  void PlayLabelAni(Ref<Text> label, Vec3 position);
  void DestroySelf();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override { Settle(); }
  void OnQuit() override { Settle(); }

  void Load(Vec3 start, std::string_view kind, int64_t amount);
  /// The beginning of a coin's sequence: it waits for its turn and appears.
  Tween Launch(int index);
  void Land(int index);
  void Credit(int64_t amount);
  void Settle();

  std::vector<Ref<Animator>> ani_coins;
  Ref<Text> number;
  Sprite spr_coin, spr_diamond;
  int _uieffect_idle_coin_hash = 0;
  std::vector<Ref<Image>> icons;
  Vec2 coin_size, diamond_size;
  /// Where each coin sits before its flight.
  std::vector<Vec3> homes;

  bool diamonds = false;
  int64_t share = 0;
  /// None before the start, and once all is credited and saved.
  std::optional<int64_t> unpaid;
  Ref<Node> bouncer;
  Callback<> onFinish;
  Tween labelAni;
};

}  // namespace tovik
