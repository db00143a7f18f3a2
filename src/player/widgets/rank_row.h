#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace tovik {

/// The base of a row of a rank list. A rank list may pin a copy of the player's row below itself (see
/// `TableShowSelfView`); the row marks the player's own row in the list, and the pinned copy, with grounds of their
/// own, and shows the ranks that have a medal as the medal and the others as text. A kind of row binds the nodes.
class RankRow : public ListCell {
 protected:
  /// Shows `ownGround` on the player's own row in the list, and `pinnedGround` on the copy pinned below it. Returns
  /// whether this is that copy.
  bool ShowPlace(const RecyclingList& list, bool isOwn);
  /// Shows the medal of `ranking` in `medal`, or else `text` in `rankText`. Returns whether it has a medal.
  bool ShowRankMark(int ranking, std::string_view text);

  Ref<Image> medal;
  Ref<Text> rankText;
  Ref<Node> ownGround, pinnedGround;
};

}  // namespace tovik
