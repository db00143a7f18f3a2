/*
 * Checks the framework's helpers one group at a time, from singletons and models to durations, ad
 * rewards, sound settings, the cipher, easing and the choice of skin. Tests put state where a
 * helper looks for it, such as a model through AddModel, a setting through Store or a time through
 * Clock, then call the helper and compare. Expected mistakes are read back with Errors::Take.
 * Where time must pass, Loop::Run or Clock::Skip moves it on.
 */
#include "engine/audio/audio.h"
#include "engine/storage/store.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/store_keys.h"
#include "framework/facade/singleton.h"
#include "framework/framework.h"
#include "framework/helpers/aes.h"
#include "framework/helpers/auto_ease.h"
#include "framework/text/filter_sensitive_words.h"
#include "framework/text/input_regex.h"
#include "shell/setup/skin_location.h"

namespace tovik {
namespace {

using namespace GlobalFunc;
using testing::ElementsAre;

// Registering a name that is already in use replaces its model, so a test can bring its own data
// without clearing an older one.
void AddModel(std::string_view name, std::string_view json) {
  auto model = std::make_unique<BaseModel>(name);
  model->Parse(Json::Parse(json));
  ModelManager::Register(std::move(model));
}

class Solo final : public MonoSingleton<Solo> {};
TOVIK_COMPONENT(Solo);

TEST(SingletonTest, AComponentIsFoundOrMadeOnceAndNoneAfterTheQuit) {
  const Ref<Solo> made = Solo::Instance();
  EXPECT_EQ(made->node->name, "(singleton) tovik::Solo");
  EXPECT_EQ(Solo::Instance(), made);
  made->node->Destroy();
  Loop::Step();

  const Ref<Node> first = Node::Create("first"), second = Node::Create("second");
  first->Add<Solo>();
  second->Add<Solo>();
  // The node made by the first call is gone, so Instance finds the Solo already in the scene
  // instead of making another; the second one only earns a warning.
  EXPECT_EQ(Solo::Instance(), first->Get<Solo>());
  // Warnings meant for developers are recorded only in a developer's build.
  const auto warned = [](std::string text) { return kDebugBuild ? std::vector{text} : std::vector<std::string>(); };
  EXPECT_EQ(Errors::Take(), warned("[Singleton] Solo should never be more than 1 in scene!"));

  Loop::Quit();
  first->Destroy();
  EXPECT_FALSE(Solo::Instance());
  EXPECT_EQ(
      Errors::Take(),
      warned("[Singleton] tovik::Solo already destroyed on application quit. Won't create again - returning null."));
}

TEST(SingletonTest, APlainInstanceIsMadeOnceAndOnlyItsMakingIsLogged) {
  struct Made {
    int value = 7;
  };
  struct Quiet {};
  DevLog::Clear();
  Made& first = Singleton<Made>::Instance();
  first.value = 8;
  EXPECT_EQ(&Singleton<Made>::Instance(), &first);
  EXPECT_EQ(&SingletonBase<Quiet>::Instance(), &SingletonBase<Quiet>::Instance());
  EXPECT_THAT(DevLog::Lines(), ElementsAre(testing::EndsWith("Made：创建了单例对象")));
}

TEST(ModelsTest, AMissingModelReadsAsEmptyAndAReplacedOneStopsListening) {
  struct Counter : BaseModel {
    explicit Counter(int& count) : BaseModel("counter") {
      Listen("ping", [&count] { ++count; });
    }
  };
  EXPECT_EQ(GetModelData("counter").GetInt("a", "b"), 0);
  EXPECT_EQ(GetModel("counter"), nullptr);

  int old = 0, current = 0;
  ModelManager::Register(std::make_unique<Counter>(old));
  ModelManager::Register(std::make_unique<Counter>(current));
  SendNotification("ping");
  EXPECT_EQ(std::pair(old, current), std::pair(0, 1));

  struct Other : BaseModel {
    Other() : BaseModel("other") {}
  };
  EXPECT_EQ(GetModel<Counter>("counter"), GetModel("counter"));
  EXPECT_EQ(GetModel<Other>("other"), nullptr);
  // A name nobody registered gives nullptr, but a model of another class under a known name
  // throws, so a null check does not cover a wrong type.
  EXPECT_THROW(GetModel<Other>("counter"), std::bad_cast);
}

TEST(GlobalFuncTest, KeyPathsReachOnlyIntoObjects) {
  const Json tree = Json::Parse(R"({"a": {"n": 4294967297, "t": " TRUE "}, "list": [{"x": 1}], "none": null})");
  EXPECT_FALSE(Get(tree));
  // 4294967297 is 2^32 + 1: read as an int it keeps its low 32 bits, which are 1, while Getlong
  // keeps it whole.
  EXPECT_EQ(GetInt(Get(tree, "a"), "n"), 1);
  EXPECT_EQ(Getlong(tree, "a", "n"), 4294967297);
  EXPECT_TRUE(GetBool(tree, "a", "t"));
  // Keys do not index arrays, so the path ends at the list. A stored null counts as missing, like
  // a key that is not there.
  EXPECT_FALSE(Get(tree, "list", "0", "x"));
  EXPECT_FALSE(Get(tree, "none"));
  EXPECT_EQ(GetString(tree, "missing"), "");

  EXPECT_EQ(ToArray(tree["list"]).size(), 1u);
  EXPECT_TRUE(Errors::All().empty());
  EXPECT_TRUE(ToArray(tree).empty());
  EXPECT_THAT(Errors::Take(), ElementsAre("json must be array"));
}

TEST(GlobalFuncTest, WritesDurations) {
  // dh_m writes each unit that is not zero and drops fractions: 90061 = 86400 + 3600 + 60 + 1
  // gives "1d1h1m1s". d_h_m writes the largest unit alone, with minutes rounded up but hours and
  // days cut: 61 seconds are "02m", 3570 seconds are 59.5 minutes, hence 60 and "01h", while 5400
  // seconds stay "01h". `digits` is the least width of each number.
  const struct {
    ShowFormat format;
    int digits;
    double seconds;
    bool isFormat;
    const char* text;
  } cases[] = {
      {ShowFormat::hms, 2, 5400, true, "01h30m"},
      {ShowFormat::hms, 2, 108000, true, "30h"},
      {ShowFormat::hms, 2, 59, true, "59"},
      {ShowFormat::hms, 2, 5400, false, "01:30:00"},
      {ShowFormat::hms, 2, 65, false, "01:05"},
      {ShowFormat::ms, 2, 5400, false, "90:00"},
      {ShowFormat::dh_m, 1, 90061, false, "1d1h1m1s"},
      {ShowFormat::dh_m, 1, 3570, false, "59m30s"},
      {ShowFormat::dh_m, 1, 5430, false, "1h30m30s"},
      {ShowFormat::dh_m, 1, 3599.5, false, "59m59s"},
      {ShowFormat::dh_m, 1, 0.5, false, ""},
      {ShowFormat::d_h_m, 2, 3570, false, "01h"},
      {ShowFormat::d_h_m, 2, 3599, false, "01h"},
      {ShowFormat::d_h_m, 2, 90, false, "02m"},
      {ShowFormat::d_h_m, 2, 61, false, "02m"},
      {ShowFormat::d_h_m, 2, 5400, false, "01h"},
      {ShowFormat::dh_m, 1, 1800, false, "30m"},
      {ShowFormat::d_h_m, 2, 59, false, "59s"},
      {ShowFormat::d_h_m, 2, 180000, false, "02d"},
      {ShowFormat::d_h_m, 2, -70, false, ""},
  };
  for (const auto& [format, digits, seconds, isFormat, text] : cases) {
    EXPECT_EQ(ParseTime(format, digits, static_cast<int64_t>(seconds * 1000), isFormat), text);
  }
  EXPECT_EQ(PrefixInt(-7, 4), "00-7");
}

TEST(GlobalFuncTest, CrossedListsTakeTurnsAndGiveUpThePairedElements) {
  std::vector<int> a{0, 1, 2}, b{10}, none;
  // One pair can be formed, 0 with 10, and the rest of the longer list follows. Only the paired
  // elements leave their lists, so `a` keeps 1 and 2 although the result holds them too.
  EXPECT_THAT(GetCrossPropList(a, b), ElementsAre(0, 10, 1, 2));
  EXPECT_THAT(a, ElementsAre(1, 2));
  EXPECT_TRUE(b.empty());
  EXPECT_THAT(GetCrossPropList(none, a), ElementsAre(1, 2));
  // The 3 is the index to start from, and the list wraps round, so all four elements return.
  EXPECT_THAT(GetRandomListInOrder(std::vector{0, 1, 2, 3}, 3), ElementsAre(3, 0, 1, 2));
}

TEST(GlobalFuncTest, AClipIsTimedToItsEndAndAMissingOneWithACallbackPlaysNothing) {
  ClipSet::Define("sample_blink", R"(
    <Clips>
      <Clip name="idle" length="1" loop="true"/>
      <Clip name="blink" length="1"/>
    </Clips>)");
  const Ref<Animator> animator = Template::FromText(R"(<Animator clips="sample_blink" play="idle" enabled="false"/>)")
                                     .Instantiate()
                                     ->Get<Animator>();
  std::vector<std::string> ended;
  const auto note = [&](std::string what) { return [&ended, what] { ended.push_back(what); }; };

  for (const float seconds : {0.f, 2.f}) {
    EXPECT_TRUE(
        PlayAnimtorClip(animator, "nonesuch", kNoOwner, seconds > 0 ? Action() : note("missing"), seconds).IsDone());
  }
  EXPECT_FALSE(animator->IsEnabled());
  EXPECT_EQ(animator->CurrentClip(), "");

  const Timer timer = PlayAnimtorClip(animator, "blink", kNoOwner, note("blink"), 2);
  EXPECT_EQ(animator->CurrentClip(), "blink");
  EXPECT_FLOAT_EQ(timer.Duration(), 2);
  // The timer runs for 2 although the clip has length 1: nothing has ended at 1.9, and at 2.1 the
  // callback has run once.
  Loop::Run(1.9);
  EXPECT_EQ(ended.size(), 0u);
  Loop::Run(0.2);
  EXPECT_THAT(ended, ElementsAre("blink"));
}

TEST(GlobalFuncTest, TheLocalDayUsesWholeHoursAndOutlasts2038) {
  constexpr int64_t kNewYear2040 = 2208988800;
  Clock::SetZoneOffsetSeconds(5 * 3600 + 1800);
  // With the whole 5 hours of the offset this is one second before midnight, on day 2208988800 /
  // 86400 - 1 = 25566. The other half hour counts only in GetNewLocalDataTime, which already reads
  // 00:30. The seconds exceed 2^31 - 1, so 32-bit arithmetic would overflow.
  Clock::SetWallMs((kNewYear2040 - 5 * 3600 - 1) * 1000);
  EXPECT_EQ(CurrentLocalDays(), 25566);
  EXPECT_EQ(GetNewLocalDataTime(1), (LocalDateTime{2040, 1, 1, 0, 30, 0, 0}));
  Clock::Skip(1);
  EXPECT_EQ(CurrentLocalDays(), 25567);
}

TEST(GlobalFuncTest, AdRewardsComeFromTodaysListOrTheDefault) {
  AddModel(ModelName::kAdsConfig, R"({"mainOpenDays": {"P": 2}, "hasPlayTimes": {"P": 1}, "mainADRewardConfig": {"P": {
      "Day2": {"Time1": [{"id": 3, "count": 1, "weight": 0}, {"id": 4, "count": "5", "weight": 9}, {"id": 3}]},
      "default": [{"id": 1, "count": 20}, {"id": 2, "count": 1}]}}})");
  // Day2 and Time1 pick the list, and there only id 4 has a weight above zero, so the draw is
  // certain. Its count is text and is read as 5.
  EXPECT_THAT(GetAdReward("P"), ElementsAre(std::pair(4, 5)));
  EXPECT_EQ(GetAdRewardJson("P"), Json::Parse(R"([{"id": 4, "count": "5", "weight": 9}])"));
  EXPECT_THAT(GetAdRewardIDList("P"), ElementsAre(3, 4));

  // There is no Time2, so the default list applies. GetAdReward gives its first entry alone,
  // GetAdRewardJson both.
  GetModelData(ModelName::kAdsConfig)["hasPlayTimes"].Set("P", 2);
  EXPECT_THAT(GetAdReward("P"), ElementsAre(std::pair(1, 20)));
  EXPECT_EQ(GetAdRewardJson("P").Size(), 2);
  EXPECT_TRUE(GetAdReward("other").empty());
  EXPECT_THAT(Errors::Take(), ElementsAre("GetAdReward: No reward!! --other"));
  EXPECT_FALSE(GetAdRewardJson("other"));
}

TEST(GameSettingTest, EachTrackHasItsVolumeAndAFadeNeverStopsTheNextTrack) {
  GameSetting::replaceClip(KvConst::BACKGROUND_MUSIC);
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.3f);
  EXPECT_EQ(Audio::MusicName(), "Skin1/music/map1");
  GameSetting::replaceClip("loopSounds/stg_dance");
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.3f);
  EXPECT_EQ(Audio::MusicName(), "Skin1/loopSounds/stg_dance");
  GameSetting::fadeOutClip();
  // The old track has only just been told to fade; if that fade stopped whatever plays when it
  // ends, the new music would fall silent too.
  GameSetting::replaceClip(KvConst::GAMEPLAY_MUSIC);
  Loop::Run(0.5);
  EXPECT_TRUE(Audio::IsMusicPlaying());

  GameSetting::SetMusicState(false);
  Loop::Run(0.15);
  EXPECT_FALSE(Audio::IsMusicPlaying());
  GameSetting::SetMusicState(true);
  Loop::Run(0.5);
  EXPECT_TRUE(Audio::IsMusicPlaying());
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.7f);
}

TEST(GameSettingTest, StoredSwitchesSilenceTheGameAndOtherFieldsAreKept) {
  Store::SetString(KvConst::KEY_GAME_SETTING, R"({"timeDiff":4,"isMusic":0,"isChat":1})");
  GameSetting::init();
  GameSetting::replaceClip(KvConst::BACKGROUND_MUSIC);
  GameSetting::PlayEffect("ui_click");
  // isEffect is not in the stored text, so a field missing from readable settings counts as off,
  // whereas settings that cannot be parsed switch everything on.
  EXPECT_FALSE(Audio::IsMusicPlaying());
  EXPECT_TRUE(Audio::RecentEffects().empty());

  GameSetting::isEffect = true;
  GameSetting::save();
  EXPECT_EQ(Store::GetString(KvConst::KEY_GAME_SETTING), R"({"timeDiff":4,"isMusic":0,"isChat":1,"isEffect":1})");
}

TEST(GameSettingTest, UnreadableSettingsGiveTheDefaults) {
  Store::SetString(KvConst::KEY_GAME_SETTING, "{\"isMusic\":");
  GameSetting::init();
  EXPECT_TRUE(GameSetting::isMusic && GameSetting::isEffect && GameSetting::isChat);
}

TEST(WordFilterTest, FindsListedWordsAnywhereAndSkipsEmptyLines) {
  FilterSensitiveWords::Init();
  EXPECT_TRUE(FilterSensitiveWords::IsContainSensitiveWords("TeamBastards"));

  // A listed word keeps its blanks, so that one can be listed only where a word starts.
  FilterSensitiveWords::Load("turnip\r\n\r\n坏蛋\n ass\n");
  for (const char* text : {"xturnips", "大坏蛋", "an ass"})
    EXPECT_TRUE(FilterSensitiveWords::IsContainSensitiveWords(text));
  for (const char* text : {"", "turni", "Turnip", "a\rb", "class"})
    EXPECT_FALSE(FilterSensitiveWords::IsContainSensitiveWords(text));

  EXPECT_TRUE(InputRegex::ChkBadChar("a--b"));
  EXPECT_FALSE(InputRegex::ChkBadChar("a-b"));
  EXPECT_EQ(InputRegex::ReplaceBadChar(R"(<a> "b"--£c)"), "a bc");
  EXPECT_TRUE(CommonRegex::TestNameLegal("Team 7~"));
  EXPECT_FALSE(CommonRegex::TestNameLegal("Tëam"));
}

TEST(LevelCipherTest, RoundTripsAndRefusesDamage) {
  const std::string enciphered = AES::AESEncrypt("sixteen bytes é");
  // The text is 16 bytes, as é takes two, and padding adds a whole block: 32 bytes make 44
  // characters of Base64.
  EXPECT_EQ(enciphered.size(), 44u);
  EXPECT_EQ(AES::AESEncrypt("").size(), 24u);
  EXPECT_EQ(AES::Key().size(), 16u);
  EXPECT_EQ(AES::IV().size(), 16u);
  EXPECT_EQ(AES::AESDecrypt(enciphered), "sixteen bytes é");
  // Four characters less are three bytes less, and the remaining 29 bytes do not fill whole
  // blocks.
  EXPECT_ANY_THROW(AES::AESDecrypt(enciphered.substr(4)));
}

TEST(AutoEaseTest, EveryEaseJoinsItsEndsAndACurveLandsOnItsTarget) {
  // ExpoIn starts at 1/1024, about 0.00098, and ExpoOut ends as far below 1, so a tolerance
  // tighter than 1e-3 would soon refuse them. Type 19 gives Linear.
  for (int type = 0; type <= 19; ++type) {
    const Easer ease = AutoEase::FromType(static_cast<AutoEaseType>(type));
    EXPECT_NEAR(ease(0), 0, 1e-3) << type;
    EXPECT_NEAR(ease(1), 1, 1e-3) << type;
  }
  EXPECT_NEAR(AutoEase::FromType(AutoEaseType::ElasticOut)(0.15f), 1.3536, 1e-3);
  EXPECT_EQ(AutoEase::FromType(static_cast<AutoEaseType>(19)), AutoEase::Linear);
  EXPECT_EQ(AutoEase::FromType(AutoEaseType::QuadInOut), AutoEase::QuadInOut);
  EXPECT_FLOAT_EQ(AutoEase::ExpoIn(0), 1 / 1024.f);
  EXPECT_FLOAT_EQ(AutoEase::ExpoOut(1), 1 - 1 / 1024.f);
  EXPECT_NEAR(AutoEase::BackIn(0.42f), -0.1, 0.01);
  EXPECT_FLOAT_EQ(AutoEase::CubeInOut(0.75f), 1 - 0.125f * 0.5f);

  const Ref<Node> node = Node::Create("piece");
  Routines::Start(node, Auto::CurveToGlobal(node, {0, 4}, {4, 4}, 1, AutoEase::Linear));
  Loop::Run(0.5);
  // The curve starts at the origin and has 0,4 as its control point. Half way it takes a quarter
  // of the start, half of the control point and a quarter of the end: 1,3.
  EXPECT_LT(Distance(node->Position(), {1, 3}), 0.2);
  Loop::Run(0.6);
  EXPECT_EQ(node->Position(), Vec3(4, 4));
}

TEST(SkinLocationTest, FollowsTheStrategyOrThePlayerAndRefusesUnknownFolders) {
  AddModel(ModelName::kUserInfo, R"({"skin": 2})");
  AddModel(ModelName::kABStrategy, R"({"ViewSkin": "Skin3/", "LevelLoadingImage": "Skin../", "hall_top": "Skin4/"})");
  EXPECT_EQ(ChooseSkinLocation("ViewSkin"), "Skin3/");
  // hall_top gets the player's skin even though the strategy lists Skin4/ for it, whereas the
  // refused "Skin../" falls back to Skin1/ and not to the player's Skin2/.
  EXPECT_EQ(ChooseSkinLocation("hall_top"), "Skin2/");
  EXPECT_EQ(ChooseSkinLocation("LevelLoadingImage"), "Skin1/");
  GetModel(ModelName::kUserInfo)->SetDataValue("skin", -1);
  EXPECT_EQ(ChooseSkinLocation(""), "Skin1/");
}

}  // namespace
}  // namespace tovik
