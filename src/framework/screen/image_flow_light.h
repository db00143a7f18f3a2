#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/render/drawable.h"
#include "engine/scene/routine.h"

namespace tovik {

/// The named values that draw a flow light. Our shine reads them; any other look could read the same names.
struct FlowLightMaterial {
  /// The look that reads the values; only `kFlowLight` draws a shine here.
  static constexpr std::string_view kFlowLight = "flow_light";
  std::string shader;
  std::map<std::string, std::variant<float, Color>, std::less<>> properties;

  void SetColor(std::string_view name, Color value) { properties.insert_or_assign(std::string(name), value); }
  void SetFloat(std::string_view name, float value) { properties.insert_or_assign(std::string(name), value); }
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  /// The sweep that the values describe.
  Shine ToShine() const;
};

/// Runs a highlight across the picture on its node for `endMoveTime` seconds, or until it is first disabled.
class ImageFlowLight final : public Component {
 public:
  const FlowLightMaterial* Material() const { return usesMaterial ? &imageMat : nullptr; }
  float MoveTime() const { return moveTime; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void StartLight();
  Routine Light();
  void SetProperties();
  void ClearMaterial();

  /// Where the sprite lies in the picture that the light is drawn over. Our shine is drawn in the sprite's own
  /// picture, so the whole of it.
  float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
  /// The look that the material is made for.
  std::string shader{FlowLightMaterial::kFlowLight};
  Color color{1, 0.92f, 0.016f, 1};
  float power = 0.55f;
  float speed = 5;
  float largeWidth = 0.003f;
  float littleWidth = 0.0003f;
  /// Half the highlight's width, as a fraction of the picture's; 0 to 0.5.
  float length = 0.1f;
  /// 0 to 1.
  float skewRadio = 0.2f;
  float moveTime = 0;
  float endMoveTime = 100000;
  Ref<Drawable> maskableGraphic;
  Ref<Drawable> image;
  FlowLightMaterial imageMat;
  bool usesMaterial = false;
  RoutineHandle light;
};

}  // namespace tovik
