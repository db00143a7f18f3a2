/*
 * Answers the game's login, linking and identity commands from ids made on this machine. The other
 * values follow from the guest's id: the linked account is one above it, and tokens and codes are
 * formatted from an id, so a token is checked by building it again and no session is kept. The
 * script or a sheet picks the outcome, and the result goes back to the game as a named message
 * through `NativeLayer`.
 */
#include "platform/accounts.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/scene/loop.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "platform/native_layer.h"
#include "platform/stand_in_sheet.h"

namespace tovik {
namespace {

// Not in the key-value store: the game may empty that, and the guest must stay the same.
constexpr std::string_view kGuestFile = "native/guest_id";
// The largest guest id is 20,000,000 + 2 * 29,999,999 = 79,999,998, so it and the linked id after
// it fit an `int`.
constexpr int kFirstGuestId = 20'000'000, kGuestIdCount = 30'000'000;

// Text that is no number counts as 0 and gives none, like any id below 1. INT32_MAX is refused as
// well, because `LinkedId()` adds one to the guest's id and would overflow.
std::optional<int> ToUserId(std::string_view text) {
  const int64_t id = ToInteger(Trim(text)).value_or(0);
  return id > 0 && id < INT32_MAX ? std::optional(static_cast<int>(id)) : std::nullopt;
}

/// Guards nothing: there is no account provider, and the stand-in server takes an id at its word.
std::string TokenOf(int userId) { return fmt::format("stand-in-token-{}", userId); }

Json Identity(int userId) {
  return Json::Object({{"userId", userId},
                       {"token", TokenOf(userId)},
                       {"authorCode", fmt::format("stand-in-code-{}", userId)},
                       {"userName", userId == Accounts::GuestId() ? "Guest" : "Stand-in account"},
                       {"purl", ""}});
}

/// `userId` is none for a token that was never given out.
void AnswerLogin(std::optional<int> userId) {
  // The script's cancel or silence comes before the check of the id, so an unknown token can still
  // end in either. An unknown token never succeeds, whatever the script says.
  const NativeOutcome outcome = NativeScript::Get(NativeService::Login);
  if (outcome == NativeOutcome::Silence) return;
  if (outcome == NativeOutcome::Cancel) return NativeLayer::Answer("login_cancel");
  if (outcome != NativeOutcome::Fail && userId) return NativeLayer::Answer("login_success", Identity(*userId));
  NativeLayer::Answer("login_fail", Json::Object({{"info", userId ? "LOGIN_ERROR" : "TOKEN_EXPIRED_ERROR"}}));
}

}  // namespace

int Accounts::GuestId() {
  if (const std::optional<int> id = ToUserId(Settings::Get("guest_id"))) return *id;
  // Reached too when the setting holds something that is not a usable id; a bad setting is passed
  // over without an error.
  if (const std::optional<int> id = ToUserId(DataFolder::Read(kGuestFile).value_or(""))) return *id;
  // From the clock, so that a simulated run is repeatable; even, so that it is nobody's linked id.
  const int id = kFirstGuestId + 2 * static_cast<int>(Clock::WallMs() % kGuestIdCount);
  // Nothing is cached here, so the id has to be stored before it is used: the next call would
  // otherwise take another one from the clock, and tokens and the linked id would no longer match.
  DataFolder::Write(kGuestFile, std::to_string(id));
  return id;
}

void Accounts::AskForPrivacyTerms() {
  StandInSheet::Decide(NativeService::Privacy, "native_privacy", "", [](NativeOutcome outcome) {
    if (outcome == NativeOutcome::Accept) NativeLayer::SendMessage(NativeLayer::kDialogMessage, "login");
    if (outcome == NativeOutcome::Cancel) Loop::RequestQuit();
  });
}

// Any `loginType` other than "guest" logs in to the linked account.
void Accounts::LogIn(const Json& command) {
  AnswerLogin(command.GetString("loginType") == "guest" ? GuestId() : LinkedId());
}

void Accounts::LogInByToken(const Json& command) {
  for (const int userId : {GuestId(), LinkedId()}) {
    if (command.GetString("token") == TokenOf(userId)) return AnswerLogin(userId);
  }
  AnswerLogin(std::nullopt);
}

void Accounts::Link(const Json& command) {
  StandInSheet::Decide(NativeService::Link, "native_link", "", [command](NativeOutcome outcome) {
    const Json answer = Json::Object({{"type", command.GetString("bindType")}});
    if (outcome == NativeOutcome::Cancel) return NativeLayer::Answer("bind_account_cancel", answer);
    if (outcome == NativeOutcome::Fail) return NativeLayer::Answer("bind_account_fail", answer);
    // The result of the chain is dropped and `answer` itself is sent, so this relies on `Merge`
    // and `Set` changing it in place.
    answer.Merge(Identity(LinkedId())).Set("snsId", fmt::format("stand-in-{}", LinkedId()));
    NativeLayer::Answer("bind_account_success", answer);
  });
}

void Accounts::CheckRealName() {
  NativeLayer::Answer(NativeScript::Pick(NativeService::RealName, "surveyBean_sucess", "surveyBean_fail"));
}

void Accounts::TellDeviceIds() {
  NativeLayer::Answer("get_googleId_success",
                      Json::Object({{"googleId", ""}, {"deviceId", fmt::format("desktop-{}", GuestId())}}));
}

}  // namespace tovik
