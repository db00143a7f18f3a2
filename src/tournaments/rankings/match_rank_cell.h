#pragma once

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace tovik {

/// The base of a row of a tournament's rank list. It marks the player's own row, in the list and as the copy pinned
/// below it, shows ranks 1 to 3 as medals and the others as numbers, and offers the row's team on a tap.
class MatchRankCell : public ListCell {
 public:
  void Reload(RecyclingList& list, int index, Json row) override;

  /// Which ranks have a medal of their own.
  static bool HasRankIcon(int ranking);

 protected:
  void Bind(Binder& bind) override;
  /// Shows the rest of `row`.
  virtual void Fill(const RecyclingList& list, int index) = 0;

  void ShowRank(int ranking);
  /// Draws a team's badge, which may name any picture, from the fixed set.
  static void ShowBadge(Ref<Image> image, const Json& team);
  void OnClickCellEvent();

  Json row;
  /// The row's team; none for a player who has none.
  Json teamData;
  /// The name of the medal's image in the row's template.
  const char* rankIconName = "imgRank";
  /// This is the copy pinned below the list.
  bool isTableShow = false;

 private:
  Ref<Image> imgRank;
  Ref<Text> labelRank;
  Ref<Node> ranking4, bgSelf, bottomImg, leftLine, rightLine;
};

}  // namespace tovik
