#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// A part of the home page that belongs to features. Its attribute `templates` names theirs, in order.
class FeaturePlaces final : public Component {
 public:
  /// Adds a child, under the template's name, for each template that exists.
  void Fill();

 private:
  void Bind(Binder& bind) override;

  std::string templates;
};

}  // namespace tovik
