#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

/// A testers' panel that shows the builder's configuration, sets its coins and works out its rewards. Only the testers'
/// console opens it.
class IdleDebugView final : public ViewComponent {
 private:
  static IdleDataModel& Model() { return IdleDataModel::Instance(); }

  void Bind(Binder& bind) override {
    bind("input_level", input_level);
    bind("input_parts", input_parts);
    bind("input_speed", input_speed);
    bind("input_worker", input_worker);
    bind("input_benifit", input_benifit);
    bind("input_coin", input_coin);
    bind("input_offline", input_offline);
    bind("text_debug", text_debug);
    bind("OnShowConfigClick", &IdleDebugView::OnShowConfigClick);
    bind("OnSetCoin", &IdleDebugView::OnSetCoin);
    bind("OnCalOffline", &IdleDebugView::OnCalOffline);
    bind("OnCalPassLevel", &IdleDebugView::OnCalPassLevel);
    bind("OnCalLevelup", &IdleDebugView::OnCalLevelup);
    bind("OnCloseClick", &IdleDebugView::OnCloseClick);
  }

  void OnFirstFrame() override { UpdateView(); }

  void UpdateView() {
    input_level->SetText(std::to_string(Model().Level));
    input_parts->SetText(std::to_string(Model().PartsUsed));
    input_speed->SetText(std::to_string(Model().LvSpeed));
    input_worker->SetText(std::to_string(Model().LvWorker));
    input_benifit->SetText(std::to_string(Model().LvBenifit));
    input_coin->SetText(std::to_string(Model().Coin));
    input_offline->SetText("0");
  }

  void OnShowConfigClick() {
    std::string text = "\nLocal Config:\n" + Model().localConfigJson.Dump();
    if (Model().remoteConfigJson) text += "\nRemote Config:\n" + Model().remoteConfigJson.Dump();
    text_debug->SetText(text);
  }

  void OnSetCoin() {
    const int coins = Read(input_coin);
    if (coins == 0) return;
    Model().AddCoin(-Model().Coin);
    Model().AddCoin(coins);
    text_debug->SetText(fmt::format("Coin Change To : {}", coins));
  }

  void OnCalOffline() {
    const int seconds = Read(input_offline);
    if (seconds == 0) return;
    const int64_t coins = Model().GetOffSceneBenifitValue(Levels(), static_cast<float>(seconds));
    ShowResult(fmt::format("Time:{}\nOfflineCoins:{}", seconds, coins));
  }

  void OnCalPassLevel() { ShowResult(fmt::format("PassLevelCoins:{}", Model().GetPassLevelBenifitValue(Levels()))); }
  void OnCalLevelup() { ShowResult(fmt::format("LevelUpCoins:{}", Model().GetLeveUpChestBenifitValue(Levels()))); }
  void OnCloseClick() { node->Destroy(); }

  /// 0 for anything but a 32-bit number.
  static int Read(Ref<InputField> field) {
    const int64_t value = ToInteger(field->GetText()).value_or(0);
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
  }

  /// Those of the inputs, or the player's own where an input holds no level.
  IdleUpgrades Levels() const {
    const auto pick = [](Ref<InputField> field, int own) { return Read(field) > 0 ? Read(field) : own; };
    return {pick(input_speed, Model().LvSpeed), pick(input_worker, Model().LvWorker),
            pick(input_benifit, Model().LvBenifit)};
  }

  void ShowResult(std::string_view result) {
    const auto [speed, worker, benefit] = Levels();
    text_debug->SetText(fmt::format("Speed:{}\nWorker:{}\nBenifit:{}\n{}", speed, worker, benefit, result));
  }

  Ref<InputField> input_level, input_parts, input_speed, input_worker, input_benifit, input_coin, input_offline;
  Ref<Text> text_debug;
};

TOVIK_COMPONENT(IdleDebugView);

}  // namespace tovik
