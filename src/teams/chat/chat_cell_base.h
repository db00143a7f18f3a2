#pragma once

#include "engine/ui/recycling_list.h"

namespace tovik {

/// The base of a chat's rows, each of which shows one message record and is as high as its node. Animations whose
/// target is the node end when the row is reused.
class ChatCellBase : public ListCell {
 public:
  void Reload(RecyclingList& list, int index, Json entry) final;
  void OnRecycled() final;

  void PopIn();
  bool Shows(const Json& message) const { return data.IsSame(message); }

 protected:
  virtual void SetInformation() = 0;

  /// Shared with the chat's list.
  Json data;
};

}  // namespace tovik
