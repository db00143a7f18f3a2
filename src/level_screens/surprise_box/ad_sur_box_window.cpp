#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "level_screens/bottom_bar/game_bottom_view.h"

namespace tovik {

/// Says that the box opens when the level is won.
class ADSurprisedBoxWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ad_surprisebox_pupop";

 private:
  void OnShow(const Args&) override { BIClientLog::REWARD_NOAD_BUTTON_CLICK(TypeName(), "onshow"); }
  void OnClose() override { BIClientLog::REWARD_NOAD_BUTTON_CLICK(TypeName(), "close_btn"); }
};

TOVIK_WINDOW(ADSurprisedBoxWindow);

/// The surprise box that drops onto the bottom bar and waits there. Play goes on around it.
class ADSurBoxWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/effects/UIeffect_luckybox_shake";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("box", box);
    bind("shake", shake);
    bind("aniTime", aniTime);
    bind("OnSurperisedBoxBtn", &ADSurBoxWindow::OnSurperisedBoxBtn);
  }
  void OnShow(const Args&) override;
  void OnShowFinish() override { node->SetAsFirstSibling(); }
  void OnSurperisedBoxBtn() { PopupWindow<ADSurprisedBoxWindow>(); }

  Ref<Node> box;
  Ref<Animator> shake;
  float aniTime = 1.2f;
};

TOVIK_WINDOW(ADSurBoxWindow);

void ADSurBoxWindow::OnShow(const Args&) {
  GameSetting::PlayEffect("Surprisebox_show");
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(TypeName(), "onshow");
  const Ref<GameBottomView> bar = Scene::FindComponent<GameBottomView>();
  if (!bar) return;
  // In the bar's own terms, which a running shake does not change.
  const Vec3 end = bar->endTrans->LocalPosition();
  tween::Sequence()
      .Append(tween::LocalMoveY(box, end.y, aniTime).SetEase(Ease::InBack))
      .Join(tween::LocalMoveX(box, end.x, aniTime).SetEase(Ease::InQuart))
      .Insert(0, tween::Scale(box, 2.f, aniTime / 2))
      .Insert(aniTime / 2, tween::Scale(box, 1.f, aniTime / 2))
      .OnComplete(this, [this] { shake->Play("luckybox_shake"); });
}

}  // namespace tovik
