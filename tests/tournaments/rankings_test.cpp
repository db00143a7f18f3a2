/*
 * Checks how the ranking lists and their prizes look, and which prizes of a claim's reply are
 * accepted. The lists and tiles are built straight on the test canvas from templates and
 * handwritten JSON, without a server. After a list is set up or a tile is shown, the loop runs for
 * a moment before the nodes are read. The last test needs no nodes, since it works on the reply
 * alone.
 */
#include "engine/ui/image.h"
#include "framework/constants/reward_codes.h"
#include "player/props/prop_control.h"
#include "player/widgets/table_show_self_view.h"
#include "tests/support/window_test.h"
#include "tournaments/rankings/match_claim.h"
#include "tournaments/rankings/prize_tile.h"

namespace tovik {
namespace {

class Rankings : public WindowTest {
 protected:
  static std::string Label(Ref<Node> row, std::string_view name) {
    return row->FindDeep(name, Search::All)->Get<Text>()->GetText();
  }
  // A part under a hidden parent counts as hidden too. The name must exist in the row, because the
  // found node is used without a check.
  static bool Shows(Ref<Node> row, std::string_view name) { return row->FindDeep(name)->IsActiveInHierarchy(); }

  // Builds a list 560 wide and 500 high whose rows come from the named template, so the same steps
  // serve the personal, master and team rows.
  Ref<TableShowSelfView> List(std::string_view row) {
    const std::string xml = fmt::format(R"(<PinnedList row="{}" size="560 500" spacing="4"/>)", row);
    return Template::FromText(xml).Instantiate(canvas)->Get<TableShowSelfView>();
  }
};

TEST_F(Rankings, EachPrizeHasATileThatFitsItsPlace) {
  // Times are cut to one unit: 86,400 seconds read 01d, 5,400 seconds (an hour and a half) are
  // rounded down to 01h, but 90 seconds are rounded up to 02m. The text "-" is this table's own
  // mark for a prize that gets no tile.
  const struct {
    int id, count, seconds;
    std::string text;
  } cases[] = {{1, 150, 0, "150"}, {1, 800, 0, "800"}, {3, 2, 0, "x2"}, {10, 1, 86'400, "01d"}, {11, 1, 5'400, "01h"},
               {12, 1, 90, "02m"}, {13, 1, 0, ""},     {2, 3, 0, "+3"}, {9'999, 1, 0, "-"}};
  // One place serves all the cases, so the check for a single child also proves that a new tile
  // replaces the one before it.
  const Ref<Node> place = Node::Create("place", canvas);
  place->SetSize({96, 80});
  for (const auto& [id, count, seconds, text] : cases) {
    const bool shown =
        PrizeTile::Show(place, {.propId = id, .count = count, .seconds = seconds}, PrizeTile::Place::Row);
    Loop::Run(1);
    ASSERT_EQ(shown, text != "-") << id;
    EXPECT_EQ(place->IsActiveSelf(), shown);
    if (!shown) continue;
    ASSERT_EQ(place->Children().size(), 1u);
    const Ref<Node> tile = place->Children()[0];
    // An amount of coins with a strip of its own is drawn from it; any other is written on the plain strip.
    if (id == 1) EXPECT_EQ(tile->name, count == 800 ? "stripPropCoin800" : "stripPropCoin");
    const auto timed = tile->Get<PropControl>();
    // For a timed tile of 192 by 100 the fit would be min(96 / 192, 80 / 100) = 0.5, which is
    // halved to 0.25. The other tiles stay at height 0 instead of -15.
    const bool isTimed = id >= 10 && id <= 16;
    EXPECT_EQ(isTimed ? timed->timeText->GetText() : Label(tile, id == 2 ? "labelCount" : "textCount"), text) << id;
    // A timed booster's tile is half the size that would fill its row's place, and lowered under its time.
    if (isTimed) EXPECT_FLOAT_EQ(tile->Scale().x, std::min(96 / tile->Size().x, 80 / tile->Size().y) / 2) << id;
    EXPECT_EQ(tile->LocalPosition().y, isTimed ? -15 : 0);
  }
}

TEST_F(Rankings, RowsShowTheRankTheTeamAndThePrize) {
  const auto list = List("personal_match_row");
  const Json rows = Json::Parse(R"json([
    {"ranking": 3, "star": 40, "user_info": {"name": "Ada"}, "team_info": {"badge": "Crown(clone)"},
     "prize_list": [{"id": 1, "num": 500}]},
    {"ranking": 4, "star": 31, "user_info": {"name": "<b>Bo</b>"}},
    {"ranking": 0, "star": 2, "user_info": {"name": "Cy"}, "prize_list": [{"id": 9, "num": 1}]}])json");
  // The second argument is the player's own row, counted from zero: 1 is the row with ranking 4,
  // the one that must show bgSelf.
  list->Setup(rows, 1);
  Loop::Run(1);
  const Ref<Node> third = list->RowNode(0), fourth = list->RowNode(1), none = list->RowNode(2);
  // Rank 3 is shown by a picture and rank 4 by a number. The name goes into roleName when the row
  // has a team, and into personalname when it has none.
  EXPECT_TRUE(Shows(third, "imgRank"));
  EXPECT_FALSE(Shows(third, "labelRank") || Shows(third, "ranking4") || Shows(third, "personalname"));
  EXPECT_EQ(Label(third, "roleName"), "Ada");
  EXPECT_TRUE(third->FindDeep("teamIcon")->Get<Image>()->GetSprite().Path().ends_with("crown"));
  EXPECT_TRUE(Shows(third, "rewardNode"));

  EXPECT_TRUE(Shows(fourth, "labelRank") && Shows(fourth, "ranking4") && Shows(fourth, "bgSelf"));
  EXPECT_EQ(Label(fourth, "labelRank"), "4");
  EXPECT_EQ(Label(fourth, "personalname"), "<b>Bo</b>");
  EXPECT_FALSE(Shows(fourth, "name") || Shows(fourth, "teamIcon") || Shows(fourth, "rewardNode"));
  EXPECT_FALSE(Shows(third, "bgSelf"));

  // Ranking 0 means no rank and is written as a dash. The prize with id 9 leaves the reward node
  // hidden, just as the missing list of the row above does.
  EXPECT_EQ(Label(none, "labelRank"), "-");
  EXPECT_FALSE(Shows(none, "imgRank") || Shows(none, "rewardNode"));

  // The master row takes a badge's name as the server gives it, so a copy's name is no badge of the set.
  const auto masters = List("master_match_row");
  // The list has one row, so the own index 2 matches none of them.
  masters->Setup(Json::Parse(R"json([{"ranking": 1, "cups": "7", "user_info": {"name": "Ada"},
                                       "team_info": {"badge": "Crown(clone)"}}])json"),
                 2);
  Loop::Run(1);
  EXPECT_TRUE(masters->RowNode(0)->FindDeep("teamIcon")->Get<Image>()->GetSprite().Path().ends_with("social"));
}

TEST_F(Rankings, ThePinnedCopyHasItsOwnLookAndTeamRowsCountTheirPlace) {
  const auto list = List("team_match_member_row");
  const Json rows = Json::Array();
  for (int i = 0; i < 30; ++i) rows.Add(Json::Object({{"user_info", Json::Object({{"name", "M"}})}}));
  // Only this row carries figures of its own. It shows 9 and 12, while its neighbour without them
  // falls back to its index plus one, 5, and to 0 stars.
  rows[3].Set("ranking", 9).Set("star", 12);
  // Set before Setup, so that the divider is known when the rows are filled.
  list->sharedData = Json::Object({{"divider", 20}});
  list->Setup(rows, 25);
  Loop::Run(1);
  EXPECT_TRUE(Shows(list->RowNode(1), "ranking1"));
  EXPECT_FALSE(Shows(list->RowNode(1), "labelRank"));
  EXPECT_EQ(Label(list->RowNode(3), "labelRank"), "9");
  EXPECT_EQ(Label(list->RowNode(3), "starCount"), "12");
  EXPECT_EQ(Label(list->RowNode(4), "labelRank"), "5");
  EXPECT_EQ(Label(list->RowNode(4), "starCount"), "0");

  const Ref<Node> pinned = list->SelfCell();
  ASSERT_TRUE(pinned && pinned->IsActiveSelf());
  // The own row has index 25 and no ranking, and lies beyond the divider at 20. It therefore shows
  // 25, not the 26 that index plus one would give.
  EXPECT_EQ(Label(pinned, "labelRank"), "25");
  EXPECT_TRUE(Shows(pinned, "bottomImg"));
  EXPECT_FALSE(Shows(pinned, "bgSelf"));
}

TEST_F(Rankings, OnlyPrizesThatCanBeHandedOverAreGranted) {
  // Of the six items two survive, the first and the last. The negative amount, the 100,000 pieces
  // of id 3, the id 77 and the bare number 4 are dropped, and the -5 is not taken off the 200
  // coins.
  const Json reply = Json::Parse(R"({"type": "master", "prize_list": [{"id": 1, "num": 200}, {"id": 1, "num": -5},
    {"id": 3, "num": 100000}, {"id": 77, "num": 1}, 4, {"id": 18, "num": 1, "imgId": 6}]})");
  EXPECT_TRUE(MatchClaim::IsGranted(reply, "master"));
  EXPECT_FALSE(MatchClaim::IsGranted(reply, "league"));
  EXPECT_EQ(MatchClaim::CoinsIn(reply), 200);
  const std::vector<PropInfo> prizes = MatchClaim::PrizesIn(reply.Find("prize_list"), KvConst::PROP_FROM::MASTER_MATCH);
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(prizes[1].imgId, 6);
  // A reply with a code other than zero is a refusal, even if its type and prizes are right.
  reply.Set("code", 1);
  EXPECT_FALSE(MatchClaim::IsGranted(reply, "master"));
}

}  // namespace
}  // namespace tovik
