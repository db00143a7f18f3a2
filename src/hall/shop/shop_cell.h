#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tovik {

class CountDownTimer;
class Text;

/// One product of the shop. What it grants and costs comes from the catalogue.
class ShopCell final : public Component {
 public:
  void ShowProduct();
  /// For an offer that ends; a cell without a countdown ignores it.
  void SetEndTime(int64_t millisec);

  std::string productId;
  Ref<Text> shopCost;

 private:
  void Bind(Binder& bind) override;
  void ShowGoods();

  Ref<Text> discountCost, title, coins, livesTime, boosterCount;
  Ref<CountDownTimer> countDown;
};

}  // namespace tovik
