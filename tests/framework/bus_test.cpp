/*
 * Exercises the notification bus and the values that travel on it. Listeners made by BusTest::Add
 * write their letter into `heard`, so that one string shows who was called and in what order, and
 * mistakes that the bus records instead of throwing are read from Errors. The first tests use
 * notices named by plain strings, the later ones typed notices, whose payload rules are also
 * checked by static_assert at compile time. ArgsTest covers the untyped values that a string-named
 * notice carries.
 */
#include <thread>

#include "framework/constants/codes.h"
#include "framework/constants/notices/ads.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"

namespace tovik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kPing[] = "ping";

// Answers a ping with a second notice from inside the dispatch, so a test can hear that the method
// was reached: 2 and "eggs" become "2 eggs" on pong.
struct Egg final : Component {
  void OnPing(int amount, const std::string& text) { SendNotification("pong", fmt::format("{} {}", amount, text)); }
};

class BusTest : public testing::Test {
 protected:
  void Add(
      char name, Action also = [] {}, bool isOnce = false) {
    // The letter is written before `also` runs, so the call still shows when that action throws.
    const auto listener = [this, name, also] {
      heard += name;
      also();
    };
    RegisterListener(kPing, OwnerOf(name), listener, isOnce);
  }
  // Only the address counts: each letter from a to h has its own, and another letter throws.
  const char* OwnerOf(char name) const { return &owners.at(name - 'a'); }
  std::string Send() {
    SendNotification(kPing);
    return std::exchange(heard, "");
  }

  std::array<char, 8> owners{};
  std::string heard;
};

TEST_F(BusTest, FirstRegistrationWinsAndFreedPlacesAreReusedLatestFirst) {
  for (const char name : {'a', 'b', 'c', 'd'}) Add(name);
  Add('a', [] { FAIL(); });
  EXPECT_EQ(Send(), "abcd");
  const Ref<Egg> egg = Node::Create("egg")->Add<Egg>();
  RegisterListener(kPing, egg, &Egg::OnPing);
  RegisterListener(kPing, egg, &Egg::OnPing);
  EXPECT_THAT(Errors::Take(),
              ElementsAre(fmt::format("消息重复注册:ping target:{}", static_cast<const void*>(OwnerOf('a'))),
                          AllOf(StartsWith("消息重复注册:ping target:"), HasSubstr("Egg"), EndsWith(" on egg"))))
      << "a component by its class and place";
  RemoveListener(egg);

  RemoveListener(kPing, OwnerOf('a'));
  RemoveListener(OwnerOf('c'));
  // The egg freed place 4, then a freed 0 and c freed 2. The latest is taken first: e gets 2, f
  // gets 0 and g gets 4, which reads f, b, e, d, g.
  for (const char name : {'e', 'f', 'g'}) Add(name);
  EXPECT_EQ(Send(), "fbedg");
}

TEST_F(BusTest, ChangesDuringADispatchCountFromTheNext) {
  Add('a', [this] {
    Add('c');
    RemoveListener(OwnerOf('b'));
  });
  Add('b');
  // b still runs although a has just removed it, and the new c waits for the next dispatch.
  EXPECT_EQ(Send(), "ab");
  EXPECT_TRUE(Errors::All().empty());
  EXPECT_EQ(Send(), "ac");
  EXPECT_EQ(Errors::Take().size(), 1u) << "the second run of the first listener adds its new one again";
}

TEST_F(BusTest, AOnceListenerCannotRenewItselfFromItsOwnAction) {
  Add(
      'a', [this] { Add('a'); }, true);
  // A once listener still holds its registration while its action runs, so the new a is refused as
  // a duplicate; then the old one goes, leaving nobody.
  EXPECT_EQ(Send(), "a");
  EXPECT_EQ(Send(), "");
  EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST_F(BusTest, AOnceListenerRemovedByItsActionKeepsItsPlaceUntilTheNextDispatch) {
  const NoticeAction once = [this] { heard += 'a'; };
  const NoticeAction other = [this] { heard += '?'; };
  RegisterListener(kPing, OwnerOf('a'), once, true);
  Add('b');

  RemoveListener(kPing, once, OwnerOf('a'));
  // The removed once listener is no longer called but still holds its place, so this a is a
  // duplicate. The dispatch below clears it, and c then moves into place 0, ahead of b.
  Add('a', [] { FAIL(); });
  EXPECT_EQ(Errors::Take().size(), 1u);
  EXPECT_EQ(Send(), "b");
  Add('c');
  EXPECT_EQ(Send(), "cb");

  const NoticeAction plain = [this] { heard += 'd'; };
  RegisterListener(kPing, OwnerOf('d'), plain);
  // A removal that names an action takes away that action alone, so `other` leaves d in place.
  RemoveListener(kPing, other, OwnerOf('d'));
  EXPECT_EQ(Send(), "cbd");
  RemoveListener(kPing, plain, OwnerOf('d'));
  EXPECT_EQ(Send(), "cb");

  // Without an action or an owner the whole name is emptied; the next call then finds no b to
  // remove and returns false.
  EXPECT_TRUE(EventManager::Instance().RemoveListener(kPing, {}, {}));
  EXPECT_FALSE(EventManager::Instance().RemoveListener(kPing, {}, OwnerOf('b')));
  Add('e');
  EXPECT_EQ(Send(), "e");
}

TEST_F(BusTest, AnExceptionEndsTheDispatchAndMisuseThrows) {
  Add('a', [] { throw std::runtime_error("broken"); });
  Add('b');
  EXPECT_THROW(SendNotification(kPing), std::runtime_error);
  EXPECT_EQ(heard, "a");

  // Returns the parameter that the bus complains of, or "nothing" if the call does not throw.
  const auto misuse = [](auto call) {
    try {
      call();
    } catch (const ArgumentNullError& error) {
      return error.ParamName();
    }
    return std::string("nothing");
  };
  EventManager& bus = EventManager::Instance();
  EXPECT_EQ(misuse([] { SendNotification(""); }), "name");
  EXPECT_EQ(misuse([&] { bus.RegisterListener("", {}, {}, false); }), "name");
  EXPECT_EQ(misuse([&] { bus.RegisterListener(kPing, {}, {}, false); }), "action");
  EXPECT_EQ(misuse([] { RegisterListener(kPing, Ref<Node>(), [] {}); }), "target");
  EXPECT_EQ(misuse([&] { bus.RemoveListener("", {}, {}); }), "name");
}

TEST_F(BusTest, TheBusIsTheCentreNamedAfterItAndNoOther) {
  NotificationCenter& bus = NotificationCenter::GetInstance("EventManager");
  EXPECT_EQ(&bus, &NotificationCenter::GetInstance("EventManager"));
  EXPECT_EQ(bus.instName, "EventManager");
  Add('a');
  NotificationCenter::GetInstance("NetworkManager").DispatchNotice(kPing, {});
  EXPECT_EQ(heard, "");
  bus.DispatchNotice(kPing, {});
  EXPECT_EQ(heard, "a");
}

TEST_F(BusTest, EveryFacadeReachesTheOneBusAndRegistry) {
  struct Facade final : UnityFacade {};
  Facade facade;
  UnityFacade::RegisterListener(
      kPing, [this] { heard += 'f'; }, OwnerOf('f'));
  Add('a');
  facade.SendNotification(kPing, {}, "any type text");
  EXPECT_EQ(heard, "fa");
  heard.clear();
  UnityFacade::RemoveListener(OwnerOf('f'));
  EXPECT_EQ(Send(), "a");
  EXPECT_FALSE(UnityFacade::GetModelData("no_such_model"));
  EXPECT_EQ(UnityFacade::GetModel<BaseModel>("no_such_model"), nullptr);
}

TEST_F(BusTest, AnOwnerLeavesEveryNameWhileAnotherThreadAddsNames) {
  NotificationCenter& centre = NotificationCenter::GetInstance("BusTest threads");
  constexpr int kNames = 4000;
  centre.RegisterListener(
      "first", [] {}, OwnerOf('a'), false);
  std::thread adder([&] {
    for (int name = 0; name < kNames; ++name)
      centre.RegisterListener(
          fmt::format("n{}", name), [] {}, OwnerOf('b'), false);
  });
  // Every walk of the names races the adder's new ones unless it is under the lock.
  for (int round = 0; round < 200; ++round) centre.RemoveListener(OwnerOf('a'));
  adder.join();
  EXPECT_TRUE(centre.NamesOf(OwnerOf('a')).empty());
  EXPECT_EQ(centre.NamesOf(OwnerOf('b')).size(), kNames);
}

TEST_F(BusTest, FourNoticesTravelUnderValuesThatDifferFromTheirNames) {
  const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> odd = {
      {NOTICE_VEXRA_REWARD_CLOSE.name, "NOTICE_VEXRA_REWARD_CLOSE", "NOTICE_VEXRA_REWARD_ClOSE"},
      {NOTICE_GET_GOLD_POS_CALLBACK.name, "NOTICE_GET_GOLD_POS_CALLBACK", "NOTICE_GET_GOLD_POS"},
      {NOTICE_SDK_WAITTING_BACK.name, "NOTICE_SDK_WAITTING_BACK", "NOTICE_SDK_RESPONSE"},
      {NOTICE_SELECT_BAGDE.name, "NOTICE_SELECT_BAGDE", "NOTICE_SELECT_BAGGE"},
  };
  for (const auto& [constant, name, value] : odd) {
    EXPECT_EQ(constant, value);
    RegisterListener(constant, OwnerOf('a'), [this] { heard += 'a'; });
    // Sending the constant's identifier as text reaches nobody and only its value does, so a
    // single a is heard. Code that spells the text by hand after the identifier would lose the
    // notice.
    SendNotification(name);
    SendNotification(constant);
    EXPECT_EQ(std::exchange(heard, ""), "a") << name;
  }
}

TEST_F(BusTest, AnyComponentListensWhileHiddenButNotOnceDestroyed) {
  const Ref<Egg> egg = Node::Create("egg")->Add<Egg>();
  RegisterListener(kPing, egg, &Egg::OnPing);
  RegisterListener("pong", this, [this](const std::string& text) { heard += text; });
  egg->SetActive(false);
  SendNotification(kPing, {2, "eggs"});
  // Hiding the node left its listener in place; destroying it takes the listener away, checked
  // here after one more frame.
  egg->node->Destroy();
  Loop::Step();
  SendNotification(kPing, {3, "more"});
  EXPECT_EQ(heard, "2 eggs");
}

TOVIK_NOTICE(kTally, int, std::string);
TOVIK_NOTICE(kMaybe, Vec3, std::optional<std::string>);
TOVIK_NOTICE(kOpen, Args);

struct Counter final : Component {
  void OnTally(int amount, const std::string& text) { heard += fmt::format("{} {};", amount, text); }
  std::string heard;
};

TEST_F(BusTest, ATypedNoticeCarriesItsPayloadToEveryKindOfListener) {
  const Ref<Counter> counter = Node::Create("counter")->Add<Counter>();
  RegisterListener(kTally, counter, &Counter::OnTally);
  // A listener may ask for types that the payload converts to or, like the next one, for nothing.
  // The 2 arrives as a double and still prints as "2".
  RegisterListener(kTally, this,
                   [this](double amount, std::string_view text) { heard += fmt::format("{}{}", amount, text); });
  RegisterListener(kTally, OwnerOf('a'), [this] { heard += '!'; });
  SendNotification(kTally, 2, "eggs");
  EXPECT_EQ(counter->heard, "2 eggs;");
  EXPECT_EQ(heard, "2eggs!");

  std::vector<std::optional<std::string>> maybes;
  RegisterListener(kMaybe, this, [&](Vec3 at, const std::optional<std::string>& text) {
    EXPECT_EQ(at, Vec3(1, 2));
    maybes.push_back(text);
  });
  SendNotification(kMaybe, Vec3(1, 2), "yes");
  SendNotification(kMaybe, Vec3(1, 2));
  EXPECT_THAT(maybes, ElementsAre("yes", std::nullopt));

  RegisterListener(kOpen, this,
                   [this](const Args& body) { heard = fmt::format("{} {}", body.Size(), body[1].Text()); });
  SendNotification(kOpen, Args{1, "two", 3});
  EXPECT_EQ(heard, "3 two");
  // A typed notice is still a name on the same bus, so an untyped send with fitting values reaches
  // the typed listeners.
  SendNotification(kTally.name, {4, "text"});
  EXPECT_EQ(counter->heard, "2 eggs;4 text;");
  EXPECT_TRUE(Errors::Take().empty());
}

// What the compiler refuses, each with the bus's own message.
template <class Of, class... Values>
constexpr bool kSends = detail::kSends<decltype(detail::PayloadOf(Of{})), std::tuple<Values...>>;
template <class Of, class... Parameters>
constexpr bool kHears = detail::kHears<decltype(detail::PayloadOf(Of{})), std::tuple<Parameters...>>;
static_assert(kSends<Notice<int, std::string>, int, const char*> && kSends<Notice<>> && kSends<Notice<Args>, Args>);
static_assert(kSends<Notice<Vec3, std::optional<int>>, Vec3> && kSends<Notice<Vec3, std::optional<int>>, Vec3, int>);
// A send must give every value that is not optional, and no more values than the notice has.
static_assert(!kSends<Notice<int, std::string>, int> && !kSends<Notice<int>, int, int> && !kSends<Notice<>, int>);
static_assert(!kSends<Notice<std::string>, int> && !kSends<Notice<KvConst::PageType>, int> &&
              !kSends<Notice<int>, Args>);
// An optional can be left out only at the end; before a Vec3 it must be given.
static_assert(!kSends<Notice<std::optional<int>, Vec3>, Vec3> && !kSends<Notice<Args>, Args, int>);
static_assert(kHears<Notice<int, std::string>> && kHears<Notice<int, std::string>, double, std::string_view>);
static_assert(kHears<Notice<Args>, const Args&> && kHears<Notice<std::optional<int>>, std::optional<int>>);
// A listener takes the whole payload or none of it, never just the first values.
static_assert(!kHears<Notice<int, std::string>, int> && !kHears<Notice<int>, const Args&> &&
              !kHears<Notice<Args>, int>);
static_assert(!kHears<Notice<int>, std::string> && !kHears<Notice<int>, int&> &&
              !kHears<Notice<std::optional<int>>, int>);
// If it converted to text, a typed notice could slip into the string-named functions, past the
// payload checks; writing `.name` makes that step explicit.
static_assert(!std::is_convertible_v<Notice<>, std::string_view> && !std::is_convertible_v<Notice<>, const char*>);

TEST(ArgsTest, ReadsEachValueAsTheTypesThatHoldIt) {
  const Ref<Egg> egg = Node::Create("egg")->Add<Egg>();
  const Args args = {7, KvConst::PageType::shop, 0.1f, Json(true), egg.Get(), std::vector{1, 2}, nullptr, Vec3(1, 2)};
  EXPECT_EQ(args.Get<double>(0), 7);
  EXPECT_EQ(args.Get<KvConst::PageType>(1), KvConst::PageType::shop);
  EXPECT_EQ(args.Get<float>(2), 0.1f);
  EXPECT_TRUE(args.Get<bool>(3));
  EXPECT_EQ(args.Get<Ref<Component>>(4), egg);
  EXPECT_THAT(args.Get<std::vector<int>>(5), ElementsAre(1, 2));
  EXPECT_FALSE(args.Get<Ref<Egg>>(6));
  // To Get a null is a value, an empty reference, but GetOr takes it as absent and gives the 9.
  EXPECT_EQ(args.GetOr(6, 9), 9);
  EXPECT_EQ(args.GetOr(7, Vec3()), Vec3(1, 2));
  // Braces around an Args copy it with its 8 values and do not wrap it as a single one.
  EXPECT_EQ(Args{args}.Size(), args.Size());

  // These four reads fail by a wrong type or, at index 8, by lying past the end. Each gives an
  // empty value and records one error instead of throwing.
  EXPECT_EQ(args.Get<std::string>(0), "");
  EXPECT_EQ(args.Get<int>(2), 0);
  EXPECT_FALSE(args.Get<Ref<Node>>(4));
  EXPECT_FALSE(args.Get<bool>(8));
  EXPECT_EQ(Errors::Take().size(), 4u);
}

}  // namespace
}  // namespace tovik
