/*
 * Gives views their shared services: a click sound, layout fix-ups, a waiting spinner, and
 * templates and pictures loaded by name from a skin's folder. `OnSetUp` gathers the fix-ups that
 * `Init` applies later, and destruction drops the listeners. The spinner is made on first use and
 * after that only shown and hidden.
 */
#include "framework/views/view_component.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control_feedback.h"
#include "engine/ui/toggle.h"
#include "framework/facade/unity_facade.h"
#include "framework/screen/set_adaptation.h"
#include "framework/sound/game_setting.h"

namespace tovik {
namespace {

constexpr std::string_view kWaitOverlay = "prefabs/hall_prefabs/WaitNetwork";

void PlayClickInViews(Ref<Node> control) {
  if (control->GetInParents<ViewComponent>()) GameSetting::PlayEffect("ui_click");
}

// Adds one handler for the whole program during static initialization, so no view hooks up its own
// controls. The comma expression only serves to give the constant a value.
[[maybe_unused]] const bool kControlsClick = (OnAnyControlUsed().Add(kNoOwner, PlayClickInViews), true);

}  // namespace

TOVIK_COMPONENT(ViewComponent);

void ViewComponent::Init(const Args&) {
  for (const Ref<SetAdaptation>& adaptation : _setAdaptations) {
    if (adaptation) adaptation->ApplyOnInit();
  }
}

void ViewComponent::OnSetUp() {
  for (const Ref<SetAdaptation> adaptation : node->GetAllInChildren<SetAdaptation>()) {
    // Taken only when this view is the nearest one above the fix-up, so that an outer view does
    // not apply those of an inner one as well.
    if (adaptation->node->GetInParents<ViewComponent>() == Ref(this)) _setAdaptations.push_back(adaptation);
  }
  // Handlers added in code have to come after this step, for instance in `Init`, or they are lost.
  for (const Ref<Button> button : node->GetAllInChildren<Button>()) button->onClick.Clear();
  for (const Ref<Toggle> toggle : node->GetAllInChildren<Toggle>()) toggle->onValueChanged.Clear();
}

void ViewComponent::RemoveAllLister() { RemoveListener(this); }

void ViewComponent::LiftCanvas(Ref<Node> target, std::optional<int> order) {
  if (order) return target->GetOrAdd<Canvas>()->SetSortingOrder(order);
  // A target without a canvas needs no change, so none is added to it just to be reset.
  if (const Ref<Canvas> lifted = target->Get<Canvas>()) lifted->SetSortingOrder({});
}

void ViewComponent::OnDestroy() {
  isReleased = true;
  RemoveListener(this);
}

void ViewComponent::ShowLoading(bool maskFlag, std::optional<Vec3> position) {
  if (IsDestroyed()) return;
  if (!loadingObject) {
    loadingObject = LoadPrefab("", kWaitOverlay, {}, node);
    if (!loadingObject) return;
    loadingObject->Get<ViewComponent>()->SetAttribute("masked", maskFlag ? "true" : "false");
  }
  loadingObject->SetActive(true);
  if (position) {
    loadingObject->SetPosition(*position);
  } else {
    loadingObject->SetLocalPosition({});
  }
}

void ViewComponent::HideLoading() {
  if (loadingObject) loadingObject->SetActive(false);
}

Ref<Node> ViewComponent::LoadPrefab(std::string_view skinKind, std::string_view prefabName, Vec3 position,
                                    Ref<Node> parent, int index) {
  const std::string path = GetSkinLocation(skinKind).append(prefabName);
  const Template prefab = Template::TryLoad(path);
  if (!prefab) {
    Errors::Record("Your PrefabName is Error!!" + path);
    return {};
  }
  const Ref<Node> copy = prefab.Instantiate(parent);
  // `kFirstSibling`, which is -1, becomes 0, while the default `kLastSibling` passes unchanged.
  // Without a parent no order is set.
  if (parent) copy->SetSiblingIndex(std::max(index, 0));
  copy->SetLocalPosition(position);
  return copy;
}

Sprite ViewComponent::LoadSprite(std::string_view skinKind, std::string_view spriteName) {
  return Sprite::Load(GetSkinLocation(skinKind).append(spriteName));
}

}  // namespace tovik
