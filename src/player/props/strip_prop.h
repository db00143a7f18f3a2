#pragma once

#include "engine/ui/text.h"

namespace tovik {

/// A reward drawn as a strip, with its picture beside its count.
class StripPropBase : public Component {
 public:
  void SetProp(std::string_view text) { textCount->SetText(text); }
  void SetProp(int count) { textCount->SetText(count); }

 protected:
  void Bind(Binder& bind) override;

  Ref<Text> textCount;
};

/// The strip of coins. In the ranking of the team match, a tap explains the prize.
class StripPropCoin final : public StripPropBase {
 private:
  void Bind(Binder& bind) override;
  void OnClickCoins();
};

}  // namespace tovik
