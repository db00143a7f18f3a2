// Damaged inputs for each reader of outside data. A reader may refuse an input, but must not crash, hang, break its
// own promises, or leave the game unable to go on. Each run starts from real samples and is seeded, so a failure
// names the seed and input that reproduce it; what a run finds is kept in the table of its test. Longer runs:
// TOVIK_FUZZ_RUNS=100000 TOVIK_FUZZ_SEED=7 ctest --preset release -R Fuzz, which gives each test its process.

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"
#include "engine/storage/zip.h"
#include "engine/templates/template.h"
#include "engine/text/encoding.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "framework/helpers/aes.h"
#include "platform/accounts.h"
#include "platform/native_layer.h"
#include "rules/difficulty/diff_manager.h"
#include "rules/download/level_package.h"
#include "rules/level/level.h"
#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "shell/bridge/sdk_answers.h"
#include "shell/login/shell_facade.h"
#include "shell/network/protocol_config.h"
#include "tests/support/hall_test.h"
#include "tests/support/level_test.h"
#include "tests/support/mutator.h"

namespace tovik {
namespace {

// The number of damaged inputs for each test. Tests that only parse text multiply it by ten, as
// their runs are cheap.
int Runs() { return Mutator::Runs(300); }

uint32_t Seed() { return Mutator::Seed(1); }

/// Something else than the sample, from its text or from its members.
std::string Damage(Mutator& mutator, const Json& sample, std::span<const std::string> others) {
  // Half of the results are damaged as text and will often fail to parse. The other half have
  // members changed and are written out again, so they get past the parser to the checks behind
  // it.
  if (mutator.Below(2) == 0) return mutator.Bytes(sample.Dump(), others);
  // Garble changes the document in place, even through a const Json. Without the clone the damage
  // would pile up in the sample and spoil the later runs.
  const Json copy = sample.Clone();
  // One to three edits, as Below(3) gives 0 to 2.
  for (int edits = 1 + mutator.Below(3); edits > 0; --edits) mutator.Garble(copy);
  return copy.Dump();
}

/// Loads the document and builds its board and first drops, as the level scene does.
void Load(const Json& document) {
  // An exception from any of these steps goes to the caller, which takes it as a refusal.
  Level level;
  level.Load(document);
  level.Document().RequireGoal();
  level.Reload();
  for (int column = 0; column < level.GetWidth(); ++column) level.CreateCellBit(column);
}

class FuzzLevelDocument : public LevelTest {
 protected:
  FuzzLevelDocument() {
    // The offline game and the DiffManager are in place before a test loads its first level.
    Game::Prepare({.offline = true});
    Node::Create("diff")->Add<DiffManager>();
  }
};

TEST_F(FuzzLevelDocument, IsPlayedOrRefused) {
  std::vector<Json> samples;
  std::vector<std::string> texts;
  for (int index : {1, 7, 31, 120, 333, 612, 990, 1200}) samples.push_back(LevelLoader::ShippedLevelData(index));
  samples.push_back(LevelLoader::ShippedLevelData(3, true));
  for (const Json& sample : samples) texts.push_back(sample.Dump());
  // The samples have to load undamaged; otherwise a refusal later on would say nothing about the
  // damage.
  for (const Json& sample : samples) ASSERT_NO_THROW(Load(sample));

  // What earlier runs found.
  const std::string_view kFound[] = {
      R"({})",
  };
  // Known inputs go first, so they are tried whatever the seed and the number of runs.
  std::vector<std::string> inputs(std::begin(kFound), std::end(kFound));
  Mutator mutator(Seed());
  for (int run = 0; run < Runs(); ++run) {
    inputs.push_back(Damage(mutator, samples[mutator.Below(samples.size())], texts));
  }
  std::vector<Json> accepted;
  for (const std::string& input : inputs) {
    // Throwing is a lawful refusal. The input is parsed a second time for the list, so what is
    // played later is not the document that Load has already worked on.
    try {
      Load(Json::Parse(input));
      accepted.push_back(Json::Parse(input));
    } catch (const std::exception&) {
    }
  }
  // Some of what is accepted is played for a few moves in the real scene.
  ASSERT_FALSE(accepted.empty());
  // The undamaged samples are put in front, which also makes sure that each of them is played.
  accepted.insert(accepted.begin(), samples.begin(), samples.end());
  // Each of the nine samples is played, then one accepted input in ten: indexes 0 to 8, then 9,
  // 19, 29 and so on. Playing in the real scene is far slower than loading.
  for (size_t index = 0; index < accepted.size(); index += index < samples.size() ? 1 : 10) {
    SCOPED_TRACE(accepted[index].Dump());
    try {
      BoardDriver::StartDocument(accepted[index], 30);
      PlayRandomly(5, index, index % 20 == 0);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // Stops at the first failure, so the report holds the one document that caused it and not the
    // aftermath.
    if (HasFailure()) break;
  }
}

TEST_F(FuzzLevelDocument, TheLevelTextIsCompiledOrRefusedWithItsLine) {
  const std::string samples[] = {
      "level 1\nmoves 17\nstars 100 10900 15700\ncolors y r b\ngoals redcube=25\n"
      "guide tipText=tap guideType=1 tipType=1 highLightSlots=2:3,3:3,4:3 handActive handSlotPos=3:3 tipPosY=450\n"
      "guide tipText=goal highLightGoal arrowActive arrowCount=1 arrowTypes=6 arrowPostionYs=-130\n"
      "| . . . . . . .\n| . . y b y . .\n| . b r r r b .\n| . . y b y . .\n| . . . . . . .\n",
      "moves 17\nstars 4900 23200 39400\ncolors y b o\ngoals crate=15\ndefine L1 up y 15 1\n"
      "| #  .  .  c1 .  #\n| .  .  .  c1 .  .\n| c2 c1 .  .  _  c1\n| #  c2 .  c3 L1 c2\n",
      "// By hand.\nmoves 26\nstars 3600 16100 36700\ncolors r b g p\ngoals bubble=2 barrel=3 redcube=20\n"
      "define W1 wall p 35 0\ngroup 9 barrel=r:5,b:3,d:1 br\ngroup 3 drop=8 columns=2,4 du1 du2:3\npotions o y b\n"
      "glimmer 5 0:0,1:0 2:2,2:3\nskill ReadyCount=20 ReleaseCount=25 BombType=1\n"
      "| .  #  .  .  .  .\n---\n| .  .* .* .+ br .\n| .  pi du poy@W1 ba .\n| #  W1 W1 W1 ts #\n",
  };
  for (const std::string& sample : samples) ASSERT_NO_THROW(Load(LevelSource::Compile(sample))) << sample;

  const std::string_view kFound[] = {""};
  std::vector<std::string> inputs(std::begin(kFound), std::end(kFound));
  Mutator mutator(Seed());
  // Ten times the usual runs, since nothing here is played in a scene.
  for (int run = 0; run < Runs() * 10; ++run) inputs.push_back(mutator.Bytes(samples[mutator.Below(3)], samples));
  int loaded = 0;
  for (const std::string& input : inputs) {
    Json document;
    try {
      document = LevelSource::Compile(input);
    } catch (const LevelSource::Error& error) {
      ASSERT_GE(error.line, 1) << input;
      ASSERT_LE(error.line, std::ranges::count(input, '\n') + 1) << input;
      continue;
    } catch (const std::exception& error) {
      // The compiler may refuse with its own error type only, because that is the one that carries
      // a line. Anything else it throws is a failure.
      FAIL() << error.what() << " in\n" << input;
    }
    // Text that compiles may still describe a level that cannot be built, so a refusal is allowed
    // here as well.
    try {
      Load(document);
      ++loaded;
    } catch (const std::exception&) {
    }
  }
  // If every input were refused, the loop would have tested the refusals alone.
  ASSERT_GT(loaded, 0);
}

class FuzzLevelPackage : public GameTest {};

TEST_F(FuzzLevelPackage, IsInstalledWholeOrChangesNothing) {
  ShellFacade::Init();
  const std::string password = Settings::Get("package_password");
  Zip::Files files;
  // Each level goes in as encrypted JSON under a four-digit name, so level 12 becomes 0012.txt.
  // The guide file is added as plain text.
  for (int index : {12, 13})
    files[fmt::format("{:04}.txt", index)] = AES::AESEncrypt(LevelLoader::ShippedLevelData(index).Dump());
  files["Guide.json"] = R"({"tip": "Old"})";
  const std::string good = Zip::Pack(files, password);
  ASSERT_TRUE(LevelPackage::Install(good));
  // What the sound package put on disk; every run is compared with it.
  const auto installed = DataFolder::Read("LevelData/0012.txt");

  Mutator mutator(Seed());
  const std::vector<std::string> others = {good, files["0012.txt"]};
  for (int run = 0; run < Runs(); ++run) {
    std::string archive;
    if (mutator.Below(2) == 0) {
      archive = mutator.Bytes(good, others);
    } else {
      // Sound archives of damaged levels reach the readers behind the archive's own checks.
      Zip::Files damaged = files;
      // The reference points into the copy, so files stays whole for the next run.
      auto& [name, content] = *std::next(damaged.begin(), mutator.Below(damaged.size()));
      // A level is decrypted, damaged and encrypted again, so the damage lands in the JSON. Damage
      // to the encrypted bytes would mostly test the decryption.
      content =
          name.ends_with(".json") ? mutator.Bytes(content) : AES::AESEncrypt(mutator.Bytes(AES::AESDecrypt(content)));
      archive = Zip::Pack(damaged, password);
    }
    // An accepted package may have replaced level 12, so the sound one is installed again before
    // the comparison. After a refusal nothing is repaired, and the file on disk has to be the old
    // one by itself.
    if (LevelPackage::Install(archive)) {
      ASSERT_TRUE(LevelPackage::Install(good));
    }
    ASSERT_EQ(DataFolder::Read("LevelData/0012.txt"), installed) << run;
    // Whatever happened, a level can still be loaded.
    ASSERT_TRUE(LevelLoader::LoadLevel()) << run;
  }
}

TEST(FuzzMarkup, KeepsItsSpansInsideItsText) {
  const std::string samples[] = {
      "a<color=#ff0000>b<size=40>c</color><material=2>d</material> 1<2 <size=x></b>",
      "<b><i>Level</i> <color=#FFD700>12</color></b>",
      "<size=36>9.99</size><size=24>USD</size>",
      "é<color=#00ff00aa>ü</color>\xe4\xb8\xad<b>",
  };
  const std::string_view kFound[] = {""};
  std::vector<std::string> inputs(std::begin(kFound), std::end(kFound));
  Mutator mutator(Seed());
  for (int run = 0; run < Runs() * 10; ++run) inputs.push_back(mutator.Bytes(samples[mutator.Below(4)], samples));
  for (const std::string& input : inputs) {
    const Markup markup = Markup::Parse(input);
    // Parsing takes tags out and adds nothing, so the text cannot grow.
    ASSERT_LE(markup.text.size(), input.size()) << input;
    size_t lastBegin = 0;
    // Spans lie inside the parsed text, not the input, and come sorted by where they begin. They
    // may overlap or nest, so their ends are not compared with each other.
    for (const Markup::Span& span : markup.spans) {
      ASSERT_LE(span.begin, span.end) << input;
      ASSERT_LE(span.end, markup.text.size()) << input;
      ASSERT_GE(span.begin, lastBegin) << input;
      lastBegin = span.begin;
    }
  }
  // And laid out, painted and pointed into, as a label does.
  const TextStyle style{.fontSize = 24, .markup = true};
  // Layout costs more than parsing, so it gets one input in sixty, starting with the empty one.
  // With 300 runs that is 51 of the 3001 inputs.
  for (size_t index = 0; index < inputs.size(); index += 60) {
    const TextLayout layout(inputs[index], style, Vec2{200, 60});
    layout.Paint(1, Color{1, 1, 1, 1});
    // Below(size + 2) also yields size + 1, so the caret is sometimes asked for one place past the
    // end of the text.
    layout.Caret(mutator.Below(inputs[index].size() + 2));
    // The point is the middle of the 200 by 60 box. The answer may be the end of the text, but not
    // beyond it.
    ASSERT_LE(layout.IndexAt(Vec2{100, 30}), inputs[index].size()) << inputs[index];
  }
}

TEST(FuzzJson, ReadsBackWhatItAccepts) {
  // The third sample gathers the awkward cases: integers at and past the 32-bit and 64-bit limits,
  // a negative zero, a surrogate pair, an empty key and a key that occurs twice.
  const std::string samples[] = {
      *Assets::Read("configs/guide.json"),
      *Assets::Read("configs/settings.json"),
      R"([0, -1, 2147483648, -9223372036854775808, 18446744073709551615, 1.5e-3, 1E+2, -0.0, true, false, null,
          "\u00e9\ud83d\ude00\n\"\\", {"": {}, "a": [[]], "a": 2}])",
  };
  const std::string_view kFound[] = {""};
  std::vector<std::string> inputs(std::begin(kFound), std::end(kFound));
  // Opens one array more than the depth limit allows.
  inputs.push_back(std::string(Json::kMaxDepth + 1, '['));
  Mutator mutator(Seed());
  for (int run = 0; run < Runs() * 10; ++run) inputs.push_back(mutator.Bytes(samples[mutator.Below(3)], samples));
  for (const std::string& input : inputs) {
    // The two ways of parsing have to agree on every input: where one throws, the other gives an
    // empty result, and otherwise both give equal documents.
    const Json tried = Json::TryParse(input);
    Json parsed;
    try {
      parsed = Json::Parse(input);
    } catch (const JsonError&) {
      ASSERT_FALSE(tried) << input;
      continue;
    }
    ASSERT_TRUE(tried) << input;
    ASSERT_EQ(tried, parsed) << input;
    // Writing out and reading back must lose nothing, both in the compact form and with an indent
    // of 2.
    for (const int indent : {0, 2}) ASSERT_EQ(Json::Parse(parsed.Dump(indent)), parsed) << input;
  }
}

TEST(FuzzStore, OpensWhateverIsOnDiskAndGoesOn) {
  const std::filesystem::path folder = DataFolder::Path();
  Store::Open(folder);
  // Values grow from nothing for key0 to 1393 characters for key199, which spreads the data over
  // the file.
  for (int key = 0; key < 200; ++key) Store::SetString(fmt::format("key{}", key), std::string(key * 7, 'a' + key % 26));
  Store::SetString("save", std::string(20'000, 's'));
  Store::SetInt("level", 57);
  // The store is closed before its file is read, so that everything written is in it.
  Store::Close();
  const std::string good = *DataFolder::Read("store.db");
  const std::string others[] = {good};

  Mutator mutator(Seed());
  for (int run = 0; run < Runs(); ++run) {
    std::string damaged = good;
    if (mutator.Below(2) == 0) {
      damaged = mutator.Bytes(good, others);
    } else {
      // Bytes overwritten in place keep the pages where they were, which gets further into the file.
      for (int edits = 1 + mutator.Below(8); edits > 0; --edits) {
        damaged[mutator.Below(damaged.size())] = static_cast<char>(mutator.Below(256));
      }
    }
    // The store is closed at this point in every run, here by the Close above and later by the one
    // that ends the loop.
    DataFolder::Write("store.db", damaged);
    ASSERT_NO_THROW(Store::Open(folder)) << run;
    // What is kept aside is not read: the last good copy comes back instead.
    if (DataFolder::Delete("store.db.damaged-1")) ASSERT_EQ(Store::LastFound(), Store::Found::Restored) << run;
    // Writes that reuse the file's pages, as the game's own saves do.
    Store::SetInt("run", run);
    Store::SetString("save", std::string(30'000, 't'));
    Store::Delete("key99");
    Store::Close();
    Store::Open(folder);
    // Read after closing and opening again, so the value has come from the disk.
    ASSERT_EQ(Store::GetInt("run", -1), run) << run;
    // A store that was just opened and written to must be sound; being set aside now would mean
    // that the damage had been carried along.
    ASSERT_FALSE(DataFolder::Exists("store.db.damaged-1")) << run;
    Store::Close();
    // Coping with a damaged store is not an error, so nothing may have been recorded.
    ASSERT_EQ(Errors::Take(), std::vector<std::string>()) << run;
  }
}

TEST(FuzzTemplate, ADamagedTemplateIsRecordedAndTheRestStillWorks) {
  const std::string samples[] = {
      *Assets::Read("templates/kit/samples.xml"),
      *Assets::Read("templates/hall/settings/settings.xml"),
  };
  // Under a hidden node nothing is created, so the game's components need no running game.
  const Ref<Node> hidden = Node::Create("hidden");
  hidden->SetActive(false);
  int instantiated = 0;
  Mutator mutator(Seed());
  for (int run = 0; run < Runs(); ++run) {
    // A folder for each run keeps its templates apart from those of earlier runs and from the
    // game's own.
    const std::string folder = fmt::format("fuzz{}/", run);
    Template::Define(folder + "sample", mutator.Bytes(samples[mutator.Below(2)], samples));
    // One definition can hold several templates, and damage can change how many there are and what
    // they are called. So they are looked up by folder.
    for (const std::string& path : Template::AllPaths()) {
      if (!path.starts_with(folder)) continue;
      if (const Ref<Node> copy = Template::TryLoad(path).Instantiate(hidden)) {
        copy->Destroy();
        ++instantiated;
      }
    }
    // Records are expected from damaged templates and are dropped, so they do not pile up over the
    // runs.
    static_cast<void>(Errors::Take());
    Loop::Step();
  }
  // At least one damaged template must have been good enough to build something.
  ASSERT_GT(instantiated, 0);
  // The real templates still have to build after all the damaged ones.
  ASSERT_TRUE(Instantiate("settings/pupop_setting", hidden));
  ASSERT_TRUE(Instantiate("kit/kit_sample_dialog", hidden));
}

/// The hall, fed damaged server frames and native answers modelled on those that it was sent while starting.
class FuzzHall : public HallTest {
 protected:
  // The taps on both sides have to be in place before Start, because the samples are what passes
  // while the hall starts.
  void StartAndRecord() {
    for (const auto& [key, row] : ProtocolConfig::Protocols().Members()) {
      const std::string command = row.GetString("cmd");
      // The hook stands where a fault would change the reply, but only copies it. The clone keeps
      // the record apart from the reply that is then sent on.
      Server().faults.Add(
          command, {.garble = [this, command](const Json& result) { replies.emplace_back(command, result.Clone()); },
                    .times = server::Fault::kAlways});
    }
    // The listener has no owner and outlives this function, so it cannot refer to a local flag.
    // The shared one lets it stay registered and do nothing once recording is over; otherwise the
    // damaged answers would be recorded as samples.
    const auto recording = std::make_shared<bool>(true);
    NativeLayer::OnMessage(NativeLayer::kAnswerMessage).Add(kNoOwner, [this, recording](const std::string& message) {
      if (!*recording) return;
      // Undoes the encoding of a native answer, Base64 outside and URL encoding inside, and skips
      // what is not JSON.
      if (const Json answer = Json::TryParse(UrlDecode(Base64Decode(message)))) answers.push_back(answer);
    });
    Start(12);
    // Removes the recording hooks, so that the tests can set their own faults for the same
    // commands.
    Server().faults.Clear();
    *recording = false;
  }

  /// Ends a run: the hall is there and answers. An answer may lawfully reload it, as a change of account does; the
  /// reload has to end.
  void ExpectHallGoesOn(int run) {
    Loop::Run(0.1);
    AwaitScene();
    // Closing one window may bring up another, so the list is read afresh each time until it is
    // empty.
    while (!ViewHelper::OpenWindows().empty() && FrontWindowCloses()) {
    }
    // A failed assertion leaves only this helper. The callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to end the test as well.
    ASSERT_TRUE(IsShowing("HallHomeView")) << run;
  }

  // Gives the closing 0.5 s to run its course. It returns true each time, just to fit into the
  // loop condition.
  static bool FrontWindowCloses() {
    ViewHelper::OpenWindows().back()->Close();
    Loop::Run(0.5);
    return true;
  }

  std::vector<std::pair<std::string, Json>> replies;
  std::vector<Json> answers;
};

TEST_F(FuzzHall, TakesDamagedServerFrames) {
  StartAndRecord();
  // Too few recorded replies would leave hardly anything to damage.
  ASSERT_GT(replies.size(), 5u);
  std::vector<std::string> texts;
  for (const auto& [command, result] : replies) {
    texts.push_back(Json::Object({{"cmd", command}, {"result", result}}).Dump());
  }
  Mutator mutator(Seed());
  for (int run = 0; run < Runs(); ++run) {
    const auto& [command, result] = replies[mutator.Below(replies.size())];
    // The fault is set before the push, so the frame that goes out for this command already
    // carries the damaged text.
    Server().faults.Add(command,
                        {.text = Damage(mutator, Json::Object({{"cmd", command}, {"result", result}}), texts)});
    Server().Push(Accounts::GuestId(), command);
    Loop::Run(0.05);
    // Checked after every fiftieth run, at 49, 99 and so on, because settling the hall takes time.
    // The check after the loop covers a number of runs that fifty does not divide.
    if (run % 50 == 49) ASSERT_NO_FATAL_FAILURE(ExpectHallGoesOn(run));
  }
  ASSERT_NO_FATAL_FAILURE(ExpectHallGoesOn(Runs()));
}

TEST_F(FuzzHall, TakesDamagedNativeAnswers) {
  StartAndRecord();
  ASSERT_GT(answers.size(), 1u);
  std::vector<std::string> texts;
  for (const Json& answer : answers) texts.push_back(answer.Dump());
  Mutator mutator(Seed());
  for (int run = 0; run < Runs(); ++run) {
    const std::string text = Damage(mutator, answers[mutator.Below(answers.size())], texts);
    // About one answer in eight is damaged after encoding and strikes the decoders. The others are
    // encoded properly, so their damage reaches the code that reads the JSON.
    onSDKFunctionResponseBack(mutator.Below(8) == 0 ? mutator.Bytes(Base64Encode(UrlEncode(text)))
                                                    : Base64Encode(UrlEncode(text)));
    Loop::Run(0.05);
    if (run % 50 == 49) ASSERT_NO_FATAL_FAILURE(ExpectHallGoesOn(run));
  }
  ASSERT_NO_FATAL_FAILURE(ExpectHallGoesOn(Runs()));
}

}  // namespace
}  // namespace tovik
