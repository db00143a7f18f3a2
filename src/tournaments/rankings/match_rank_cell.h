#pragma once

#include "engine/ui/image.h"
#include "player/widgets/rank_row.h"

namespace tovik {

/// The base of a row of a tournament's rank list. Beside what every rank row shows, it draws the lines between rows
/// and a ground behind the number of a rank without a medal, and offers the row's team on a tap.
class MatchRankCell : public RankRow {
 public:
  void Reload(RecyclingList& list, int index, Json row) override;

 protected:
  void Bind(Binder& bind) override;
  /// Shows the rest of `row`.
  virtual void Fill(const RecyclingList& list, int index) = 0;

  void ShowRank(int ranking);
  /// How a row takes its badge's name: as the server gives it, or without any "(clone)" in it.
  enum class BadgeName { AsGiven, WithoutClone };
  /// Draws a team's badge, which may name any picture, from the fixed set.
  static void ShowBadge(Ref<Image> image, const Json& team, BadgeName name = BadgeName::AsGiven);
  void OnClickCellEvent();

  Json row;
  /// The row's team; none for a player who has none.
  Json teamData;
  /// The name of the medal's image in the row's template.
  const char* rankIconName = "imgRank";

 private:
  Ref<Node> ranking4, leftLine, rightLine;
};

}  // namespace tovik
