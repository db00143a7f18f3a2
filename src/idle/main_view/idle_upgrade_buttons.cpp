#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "player/words/word.h"

namespace tovik {

/// The three upgrades, with their levels and prices. One that cannot be had is grey and takes no press.
class IdleUpgradeButtons final : public Component {
 private:
  struct Card {
    void Bind(Binder& bind, const std::string& name) {
      bind(name, button);
      bind(name + "/text_lv", text_lv);
      bind(name + "/price", text_cost);
      bind(name + "/currency", currency);
    }

    void Show(int level, int maxLevel, int64_t cost, const std::string& levelFormat,
              const std::string& maxLevelText) const {
      const bool isMax = level >= maxLevel;
      text_lv->SetText(Word::Format(levelFormat, level));
      text_cost->SetText(isMax ? maxLevelText : IdleDataModel::ConvertNumber(cost));
      currency->SetActive(!isMax);
      button->SetInteractable(!isMax && Model().Coin >= cost);
    }

    Ref<Button> button;
    Ref<Text> text_lv, text_cost;
    Ref<Node> currency;
  };

  static IdleDataModel& Model() { return IdleDataModel::Instance(); }

  void Bind(Binder& bind) override {
    speed.Bind(bind, "btn_speedup");
    worker.Bind(bind, "btn_workerup");
    benefit.Bind(bind, "btn_benifitup");
    bind("UpgradeSpeed", &IdleUpgradeButtons::UpgradeSpeed);
    bind("UpgradeWorker", &IdleUpgradeButtons::UpgradeWorker);
    bind("UpgradeBenifit", &IdleUpgradeButtons::UpgradeBenifit);
  }

  void OnCreate() override {
    _wordLevelPrefix = "Bu_lv2";
    _wordMaxLevel = Word::GetWord("Bu_max_level");
    for (const char* notice : {IDLE_GAME_START, IDLE_COIN_CHANGE}) {
      RegisterListener(notice, this, &IdleUpgradeButtons::UpdateBtnState);
    }
    RegisterListener(IDLE_SPEED_CHANGE, this, &IdleUpgradeButtons::onSpeedChange);
    RegisterListener(IDLE_WORKER_CHANGE, this, &IdleUpgradeButtons::onWorkerChange);
    RegisterListener(IDLE_BENIFIT_CHANGE, this, &IdleUpgradeButtons::onBenifitChange);
  }

  // Each shows the new level and price, and whether the coins still reach every price.
  void onSpeedChange() { UpdateBtnState(); }
  void onWorkerChange() { UpdateBtnState(); }
  void onBenifitChange() { UpdateBtnState(); }

  void UpdateBtnState() {
    const IdleDataModel& model = Model();
    speed.Show(model.LvSpeed, model.Config.MaxSpeedLevel, model.GetSpeedUpgradeCost(), _wordLevelPrefix, _wordMaxLevel);
    worker.Show(model.LvWorker, model.Config.MaxWorkerLevel, model.GetWorkerUpgradeCost(), _wordLevelPrefix,
                _wordMaxLevel);
    benefit.Show(model.LvBenifit, model.Config.MaxBenifitLevel, model.GetBenifitUpgradeCost(), _wordLevelPrefix,
                 _wordMaxLevel);
  }

  // The server may have lowered a maximum since its button was last looked at.
  void UpgradeSpeed() {
    if (Model().LvSpeed < Model().Config.MaxSpeedLevel) Model().UpgradeSpeed();
  }
  void UpgradeWorker() {
    if (Model().LvWorker < Model().Config.MaxWorkerLevel) Model().UpgradeWorker();
  }
  void UpgradeBenifit() {
    if (Model().LvBenifit < Model().Config.MaxBenifitLevel) Model().UpgradeBenifit();
  }

  Card speed, worker, benefit;
  /// The word whose one placeholder takes the level, and the price of an upgrade at its top.
  std::string _wordLevelPrefix, _wordMaxLevel;
};

TOVIK_COMPONENT(IdleUpgradeButtons);

}  // namespace tovik
