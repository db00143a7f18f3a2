/*
 * Answers a native request from the script at once or, under `Ask`, through a sheet that waits for
 * the player. The sheet's buttons, the back key and the running time all end in `Finish`, which
 * destroys the sheet and passes the outcome on.
 */
#include "platform/stand_in_sheet.h"

#include <utility>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tovik {
namespace {

int sheetsShowing = 0;

}  // namespace

TOVIK_COMPONENT(StandInSheet);

void StandInSheet::Decide(NativeService service, std::string_view sheet, std::string_view detailText,
                          Decision decided) {
  const NativeOutcome scripted = NativeScript::Get(service);
  if (scripted == NativeOutcome::Silence) return;
  if (scripted != NativeOutcome::Ask) return decided(scripted);

  const Ref<StandInSheet> shown = Instantiate<StandInSheet>(sheet);
  // A template that can't be shown still gives the caller an answer.
  if (!shown) return decided(NativeOutcome::Fail);
  Scene::KeepAcrossScenes(shown->node);
  if (!detailText.empty()) shown->detail->SetText(detailText);
  shown->decided = std::move(decided);
}

bool StandInSheet::IsShowing() { return sheetsShowing > 0; }

void StandInSheet::Bind(Binder& bind) {
  bind.Optional("detail", detail);
  bind.Optional("progress", progress);
  bind("seconds", seconds);
  bind("stopsTime", stopsTime);
  bind("cancelsOnBack", cancelsOnBack);
  bind("OnAccept", &StandInSheet::OnAccept);
  bind("OnCancel", &StandInSheet::OnCancel);
  bind("OnFail", &StandInSheet::OnFail);
}

void StandInSheet::OnCreate() {
  ++sheetsShowing;
  if (!stopsTime) return;
  // A sheet opened while time already stands still records 0 here, and `OnDestroy` then restores
  // nothing.
  timeScaleBefore = Clock::TimeScale();
  Clock::SetTimeScale(0);
}

void StandInSheet::OnUpdate() {
  if (cancelsOnBack && Input::WasPressed(Key::Back)) return OnCancel();
  if (seconds <= 0) return;
  // Real time, because game time may be stopped by this very sheet.
  elapsed += Clock::RealDelta();
  progress->SetFill(elapsed / seconds);
  if (elapsed >= seconds) OnAccept();
}

void StandInSheet::OnDestroy() {
  --sheetsShowing;
  // A speed that the game has chosen meanwhile stands.
  if (Clock::TimeScale() == 0 && timeScaleBefore > 0) Clock::SetTimeScale(timeScaleBefore);
}

void StandInSheet::Finish(NativeOutcome outcome) {
  node->Destroy();
  // Emptying `decided` before the call keeps a second `Finish` from answering twice.
  if (const Decision tell = std::exchange(decided, nullptr)) tell(outcome);
}

}  // namespace tovik
