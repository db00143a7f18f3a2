/*
 * Plays the idle building site inside a running game and checks packs, build progress, workers,
 * vehicles and the camera. Two tests stay outside the site and watch how failed loading is
 * reported; the others enter it first, fetch live components from the scene and drive them by
 * notices, direct calls or pointer input. Nothing moves between checks unless the loop is run, so
 * each expectation follows a wait for a state, a span of time or single frames.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/solid/solid.h"
#include "framework/framework.h"
#include "idle/actors/bus_auto.h"
#include "idle/actors/truck_auto.h"
#include "idle/actors/worker_auto.h"
#include "idle/camera/camera_controller.h"
#include "idle/model/idle_data_model.h"
#include "idle/model/idle_notices.h"
#include "idle/packs/asset_loader.h"
#include "idle/packs/pack.h"
#include "idle/site/building_site.h"
#include "player/words/word.h"
#include "tests/support/hall_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

class IdleSiteTest : public HallTest {
 protected:
  // Returns only after the loading scene has gone, so that OnSite can be called straight
  // afterwards.
  void EnterSite() {
    Start(27);
    Run("tap build_btn\nuntil IdleMainView\ngone GameLoadingScene");
  }

  // Throws instead of returning an empty reference, which ends the test at the lookup and not at a
  // later use of it.
  template <class T>
  static Ref<T> OnSite() {
    const Ref<T> found = Scene::FindComponent<T>(Search::All);
    if (!found) throw std::runtime_error("nothing of that kind on the site");
    return found;
  }

  /// The vehicle's heading about the vertical axis once it has gone through that state and come back to wait.
  template <class Vehicle>
  static float HeadingWhenBackFrom(Ref<Vehicle> vehicle, std::string_view state, double seconds) {
    // The order of the two waits matters: a vehicle that has not set out yet is already idle and
    // would meet the second at once. Each wait has the full time limit to itself.
    EXPECT_TRUE(Loop::RunUntil([&] { return vehicle->CurrentState() == state; }, seconds)) << state;
    EXPECT_TRUE(Loop::RunUntil([&] { return vehicle->CurrentState() == "idle"; }, seconds));
    return vehicle->node->Rotation().y;
  }
};

/// The first building, as the server might give it: a name that leaves the folder, the surroundings in place of a
/// building, or surroundings that do not exist.
std::string FirstBuilding(std::string_view bundleurl, int scene) {
  // The url goes into the JSON text as it is, so a caller must escape it for JSON; doubled braces
  // come out as single ones.
  return fmt::format(R"({{"idle_levelconfig": {{"groups": [{{"levels": [{{"levelid": 1, "partCount": 211,
      "stagePerPart": 2, "scene": {}, "bundleurl": "{}"}}]}}]}}}})",
                     scene, bundleurl);
}

TEST_F(IdleSiteTest, APackThatCannotBeHadLeadsBackToTheHallWithAToast) {
  Start(27);
  // Four backslashes here are two in the string and one after the JSON is parsed, which gives
  // ..\cottage.pack.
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

TEST_F(IdleSiteTest, AFailedPackSaysWhyAndAPictureHangsFromItsCorner) {
  Start(10);
  const Ref<Node> owner = Node::Create("loader");
  const std::pair<std::string, std::string> packs[] = {
      {"cottage.pack", "other kind"},
      {Server().config.origin + "/files/nothing.pack", "404"},
      {"..\\cottage.pack", "no plain file"},
  };
  for (const auto& [url, reason] : packs) {
    // A fresh value for each pack, so an earlier reason cannot satisfy the wait. The success
    // callback is empty, so a pack that loads after all shows up as a timeout.
    std::optional<std::string> why;
    AssetLoader::Instance().LoadAssetBundle(
        url, Pack::Kind::Surroundings, owner, [](const Pack&) {}, [&](std::string text) { why = std::move(text); });
    ASSERT_TRUE(Loop::RunUntil([&] { return why.has_value(); }, 5)) << url;
    EXPECT_THAT(*why, testing::HasSubstr(reason)) << url;
  }

  Sprite picture;
  AssetLoader::Instance().LoadImage(IdleDataModel::Instance().GetLevelConfig(1)->imgurl, owner,
                                    [&](Sprite loaded) { picture = loaded; });
  ASSERT_TRUE(Loop::RunUntil([&] { return bool(picture); }, 5));
  EXPECT_EQ(picture.Pivot(), Vec2(0, 0));
  owner->Destroy();
}

TEST_F(IdleSiteTest, TheLastGroupOfABuildingIsBuiltFirst) {
  EnterSite();
  const Pack cottage = Pack::Parse(Assets::Read("packs/cottage.pack").value());
  // With a single group, front and back would be the same and the order would go unproved.
  ASSERT_GE(cottage.groups.size(), 2u);
  const Ref<BuildingSite> site = OnSite<BuildingSite>();
  EXPECT_EQ(site->GetPartAt(0)->Parent()->name, cottage.groups.back().name);
  EXPECT_EQ(site->GetPartAt(IdleDataModel::Instance().PartsCount - 1)->Parent()->name, cottage.groups.front().name);
}

TEST_F(IdleSiteTest, FinishedPartsAreDrawnMergedAndAGrowingPartDeepensFromItsOwnScale) {
  EnterSite();
  const Ref<BuildingSite> site = OnSite<BuildingSite>();
  // With 211 parts this is 105: indices 0 to 104 are finished, and index 105 is the one that grows
  // below.
  const int parts = IdleDataModel::Instance().PartsCount, finished = parts / 2;
  ASSERT_GT(finished, 1);
  SendNotification(IDLE_SET_PROGRESS, finished);
  // A part hangs from its group, and the merged node is looked for under the node that holds the
  // groups.
  const Ref<Node> merged = site->GetPartAt(0)->Parent()->Parent()->Find("merged0");
  ASSERT_TRUE(merged);
  const std::vector<Ref<Node>> pieces = merged->Children();
  ASSERT_EQ(std::ssize(pieces), finished);
  for (int index = 0; index < finished; ++index) {
    EXPECT_FALSE(site->GetPartAt(index)->IsActiveSelf()) << index;
    EXPECT_TRUE(pieces[index]->Get<Solid>()) << index;
  }
  // Set again, the merged parts stay as they are and nothing is drawn twice.
  SendNotification(IDLE_SET_PROGRESS, finished);
  const std::vector<Ref<Node>> beside = merged->Parent()->Children();
  EXPECT_EQ(std::ranges::count_if(beside, [](Ref<Node> child) { return child->name.starts_with("merged"); }), 1);

  const Ref<Node> growing = site->GetPartAt(finished);
  // A different width and height show whether growth overwrites them; half of the part's own depth
  // of 1 gives the expected 0.5.
  growing->SetScale({2, 3, 1});
  SendNotification(IDLE_PUT_PART, finished, 0.5f);
  Loop::Run(0.3);
  EXPECT_TRUE(growing->IsActiveSelf());
  EXPECT_EQ(growing->Scale(), Vec3(2, 3, 0.5f)) << "only the depth grows, from the part's own";

  for (int i = 0; i < 20; ++i) {
    const Vec3 anywhere = site->GetBuildPoint();
    EXPECT_EQ(site->GetBuildPoint(anywhere), anywhere) << "a build point is the nearest to itself";
  }
}

TEST_F(IdleSiteTest, EveryWorkerIsSeenJustWhereItWalks) {
  EnterSite();
  std::vector<Ref<WorkerAuto>> workers;
  ASSERT_TRUE(Loop::RunUntil(
      [&] {
        // The condition runs again and again, so the list is emptied first or the same worker
        // would be counted twice.
        workers.clear();
        Scene::Root()->FindIf([&](Node& node) {
          if (const Ref<WorkerAuto> worker = node.Get<WorkerAuto>()) workers.push_back(worker);
          // Never reports a match, so the search goes on past each worker found.
          return false;
        });
        return workers.size() >= 2;
      },
      20));
  Loop::Run(3);
  for (const Ref<WorkerAuto>& worker : workers) {
    EXPECT_LT(Distance(worker->node->Find("figure")->Position(), worker->node->Position()), 1e-4f) << worker->Id;
  }
}

TEST_F(IdleSiteTest, TheTruckComesOnlyWhenCalledWhileItWaitsAndBothVehiclesLeaveFacingTheCamerasWay) {
  EnterSite();
  const Ref<BusAuto> bus = OnSite<BusAuto>();
  EXPECT_EQ(HeadingWhenBackFrom(bus, "unload", 20), 0) << "the bus";

  const Ref<TruckAuto> truck = OnSite<TruckAuto>();
  bool spare = false;
  // The flag stays set once a brick index past the pile has arrived. Its address is also the key
  // by which the listener is removed, before the flag goes out of scope.
  RegisterListener(IDLE_CHUNK_ARRIVE, &spare, [&](int index) { spare = spare || index >= Pack::kBricksInPile; });
  SendNotification(IDLE_CREATE_CHUNK);
  ASSERT_TRUE(Loop::RunUntil([&] { return truck->CurrentState() == "unload"; }, 10));
  // A place beyond the load, or before it, is no brick of it.
  truck->FlyBrickTo(Pack::kBricksInPile, {});
  truck->FlyBrickTo(-1, {});
  ASSERT_TRUE(Loop::RunUntil([&] { return truck->CurrentState() == "run"; }, 10));
  // Given while the truck is driving off. Had the order been kept, the truck would set out again
  // within the extra second below.
  truck->Transport(Pack::kBricksInPile);
  EXPECT_EQ(HeadingWhenBackFrom(truck, "run", 10), 0) << "the truck";
  Loop::Run(1);
  EXPECT_EQ(truck->CurrentState(), "idle") << "an order on the way out is not taken";
  EXPECT_FALSE(spare);
  RemoveListener(&spare);
}

TEST_F(IdleSiteTest, TheViewTurnsWithADragCoastsAfterAFlickAndKeepsWithinItsLimits) {
  EnterSite();
  const Ref<CameraController> camera = OnSite<CameraController>();
  const Ref<Node> root = Driver::Find("site/cameraRoot");
  // Otherwise the view would turn by itself and spoil the measured angles.
  camera->autoRotation = false;
  const float width = Screen::Width();
  const Vec2 ground{width / 2, Screen::Height() / 2};
  ASSERT_FALSE(Input::IsOverInterface(ground));
  const auto heading = [&] { return -camera->GetEulerAngleYFromCenter(); };
  // Moves by each step in turn, one frame apiece, and leaves the pointer down so that the caller
  // chooses where to let go. A step of 0 is a frame held still.
  const auto drag = [&](Vec2 from, std::initializer_list<float> steps) {
    Input::PointerDown(from);
    Loop::Step();
    float x = from.x;
    for (float step : steps) {
      Input::PointerMove({x += step, from.y});
      Loop::Step();
    }
  };

  // Half the screen's width, held still before letting go: 30 degrees and no coasting.
  float before = heading();
  drag(ground - Vec2{width / 4, 0}, {width / 4, width / 4, 0});
  Input::PointerUp(ground + Vec2{width / 4, 0});
  Loop::Run(0.5);
  EXPECT_NEAR(heading() - before, 30, 0.01);

  // Let go while moving 2 degrees a frame: the view coasts 2, 1.94, 1.8818... and comes to rest.
  drag(ground, {width / 30});
  // Half a width turns 30 degrees, so the further width / 30 up to the release is worth 2.
  before = heading();
  Input::PointerUp(ground + Vec2{width / 15, 0});
  // Each frame keeps 0.97 of the last turn: 2 * 0.97 = 1.94, and 1.94 * 0.97 = 1.8818.
  for (float expected : {2.f, 1.94f, 1.8818f}) {
    Loop::Step();
    EXPECT_NEAR(heading() - before, expected, 0.001);
    before = heading();
  }
  Loop::Run(3);
  before = heading();
  Loop::Run(0.2);
  EXPECT_FLOAT_EQ(heading(), before);

  // A drag that begins on a button turns nothing.
  const std::optional<Vec2> button = Driver::PointToTap(Driver::Find("btn_speedup"));
  ASSERT_TRUE(button);
  before = heading();
  // On open ground a quarter of the width would turn the view by 15 degrees.
  drag(*button, {0, width / 4});
  EXPECT_FLOAT_EQ(heading(), before);
  Input::PointerUp(*button + Vec2{width / 4, 0});
  Loop::Step();

  // Beyond a limit the heading is set back to it: 70 to 60 on the left, 290 to 300 on the right.
  camera->SetLimitation(60, 60);
  for (const auto [from, to] : {std::pair{70.f, 60.f}, {290.f, 300.f}, {30.f, 30.f}}) {
    root->SetRotation({0, from, 0});
    Loop::Step();
    // Adding 360 before the remainder brings a heading of -60 to 300 and leaves 60 at 60.
    EXPECT_NEAR(std::fmod(heading() + 360, 360.f), to, 0.01) << from;
  }
}

}  // namespace
}  // namespace tovik
