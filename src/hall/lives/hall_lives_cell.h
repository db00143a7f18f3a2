#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace tovik {

/// One gifted life in a list of the inbox, with the button that collects it.
class HallLivesCell final : public ListCell {
 public:
  void Reload(RecyclingList&, int, Json entry) override;

  /// Where the life starts its flight to the top bar.
  Ref<Node> _heartTrans;

 private:
  void Bind(Binder& bind) override;
  void OnClickGetLiveBtn();

  Ref<Text> helpName, message;
};

}  // namespace tovik
