#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/native_script.h"

namespace tovik {

class Image;
class Text;

/// A dialog or an advertisement that the native layer lays over the whole game. As on a phone, game time stands still
/// beneath it. One with a running time accepts by itself when that is over.
class StandInSheet final : public Component {
 public:
  using Decision = std::function<void(NativeOutcome)>;

  /// Gets `Accept`, `Cancel` or `Fail` from the script or else from the player, who is shown the template `sheet`.
  /// `decided` is called at most once, and never under `Silence`.
  static void Decide(NativeService service, std::string_view sheet, std::string_view detailText, Decision decided);
  /// While this is true the back key belongs to the sheet.
  static bool IsShowing();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnAccept() { Finish(NativeOutcome::Accept); }
  void OnCancel() { Finish(NativeOutcome::Cancel); }
  void OnFail() { Finish(NativeOutcome::Fail); }
  void Finish(NativeOutcome outcome);

  Ref<Text> detail;
  Ref<Image> progress;
  float seconds = 0, elapsed = 0;
  bool stopsTime = true, cancelsOnBack = true;
  float timeScaleBefore = 0;
  Decision decided;
};

}  // namespace tovik
