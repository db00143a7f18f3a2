#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "player/words/word.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using IdleSiteTest = HallTest;

/// The first building, as the server might give it: a name that leaves the folder, the surroundings in place of a
/// building, or surroundings that do not exist.
std::string FirstBuilding(std::string_view bundleurl, int scene) {
  return fmt::format(R"({{"idle_levelconfig": {{"groups": [{{"levels": [{{"levelid": 1, "partCount": 211,
      "stagePerPart": 2, "scene": {}, "bundleurl": "{}"}}]}}]}}}})",
                     scene, bundleurl);
}

TEST_F(IdleSiteTest, APackThatCannotBeHadLeadsBackToTheHallWithAToast) {
  Start(27);
  const std::pair<std::string, int> buildings[] = {
      {"..\\\\cottage.pack", 1},
      {"meadow.pack", 1},
      {"cottage.pack", 9},
  };
  for (const auto& [bundleurl, scene] : buildings) {
    IdleDataModel::Instance().SetConfig(Json::Parse(FirstBuilding(bundleurl, scene)), true);
    Run("tap build_btn\nuntil HallHomeView 30\ngone GameLoadingScene\nuntil HallTipWindow 5");
    EXPECT_EQ(TextOf("HallTipWindow"), Word::GetWord("Idle_load_failed")) << bundleurl;
    EXPECT_FALSE(IsShowing("IdleMainView"));
    DismissPopups();
  }
}

}  // namespace
}  // namespace tovik
