#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

/// A testers' panel that shows the builder's configuration, sets its coins and works out its rewards. Nothing in the
/// game opens it; it works wherever a template places it.
class IdleDebugView final : public ViewComponent {
 private:
  static IdleDataModel& Model() { return IdleDataModel::Instance(); }

  void Bind(Binder& bind) override {
    bind("input_level", _input_level);
    bind("input_parts", _input_parts);
    bind("input_speed", _input_speed);
    bind("input_worker", _input_worker);
    bind("input_benifit", _input_benifit);
    bind("input_coin", _input_coin);
    bind("input_offline", _input_offline);
    bind("text_debug", _text_debug);
    bind("OnShowConfigClick", &IdleDebugView::OnShowConfigClick);
    bind("OnSetCoin", &IdleDebugView::OnSetCoin);
    bind("OnCalOffline", &IdleDebugView::OnCalOffline);
    bind("OnCalPassLevel", &IdleDebugView::OnCalPassLevel);
    bind("OnCalLevelup", &IdleDebugView::OnCalLevelup);
    bind("OnSetDebugClick", &IdleDebugView::OnSetDebugClick);
    bind("OnClearClick", &IdleDebugView::OnClearClick);
    bind("OnCloseClick", &IdleDebugView::OnCloseClick);
  }

  void OnFirstFrame() override { UpdateView(); }

  void UpdateView() {
    _input_level->SetText(std::to_string(Model().Level));
    _input_parts->SetText(std::to_string(Model().PartsUsed));
    _input_speed->SetText(std::to_string(Model().LvSpeed));
    _input_worker->SetText(std::to_string(Model().LvWorker));
    _input_benifit->SetText(std::to_string(Model().LvBenifit));
    _input_coin->SetText(std::to_string(Model().Coin));
    _input_offline->SetText("0");
  }

  void OnShowConfigClick() {
    std::string text = "\nLocal Config:\n" + Model().localConfigJson.Dump();
    if (Model().remoteConfigJson) text += "\nRemote Config:\n" + Model().remoteConfigJson.Dump();
    _text_debug->SetText(text);
  }

  void OnSetCoin() {
    const int coins = Read(_input_coin);
    if (coins == 0) return;
    Model().AddCoin(-Model().Coin);
    Model().AddCoin(coins);
    _text_debug->SetText(fmt::format("Coin Change To : {}", coins));
  }

  void OnCalOffline() {
    const int seconds = Read(_input_offline);
    if (seconds == 0) return;
    const int64_t coins = Model().GetOffSceneBenifitValue(Levels(), static_cast<float>(seconds));
    ShowResult(fmt::format("Time:{}\nOfflineCoins:{}", seconds, coins));
  }

  void OnCalPassLevel() { ShowResult(fmt::format("PassLevelCoins:{}", Model().GetPassLevelBenifitValue(Levels()))); }
  void OnCalLevelup() { ShowResult(fmt::format("LevelUpCoins:{}", Model().GetLeveUpChestBenifitValue(Levels()))); }
  /// The builder keeps its own progress; these hand the inputs over and change nothing.
  void OnSetDebugClick() {
    Model().SetDebugData(Read(_input_level), Read(_input_parts), Read(_input_speed), Read(_input_worker),
                         Read(_input_benifit));
  }
  void OnClearClick() { Model().ClearData(); }
  /// Whoever places the panel also takes it away; its close control does nothing.
  void OnCloseClick() {}

  /// 0 for anything but a 32-bit number.
  static int Read(Ref<InputField> field) {
    const int64_t value = ToInteger(field->GetText()).value_or(0);
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
  }

  /// Those of the inputs, or the player's own where an input holds no level.
  IdleUpgrades Levels() const {
    const auto pick = [](Ref<InputField> field, int own) { return Read(field) > 0 ? Read(field) : own; };
    return {pick(_input_speed, Model().LvSpeed), pick(_input_worker, Model().LvWorker),
            pick(_input_benifit, Model().LvBenifit)};
  }

  void ShowResult(std::string_view result) {
    const auto [speed, worker, benefit] = Levels();
    _text_debug->SetText(fmt::format("Speed:{}\nWorker:{}\nBenifit:{}\n{}", speed, worker, benefit, result));
  }

  Ref<InputField> _input_level, _input_parts, _input_speed, _input_worker, _input_benifit, _input_coin, _input_offline;
  Ref<Text> _text_debug;
};

TOVIK_COMPONENT(IdleDebugView);

}  // namespace tovik
