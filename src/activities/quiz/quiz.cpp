#include "activities/quiz/quiz.h"

#include "engine/core/strings.h"
#include "engine/storage/store.h"

namespace tovik::Quiz {
namespace {

constexpr char kInvitation[] = "quiz";

}  // namespace

bool IsInvited() {
  // The server's value is kept as JSON text, so a text value keeps its quotes.
  std::string value = ToLower(Store::GetString(kInvitation, "false"));
  std::erase(value, '"');
  return value == "true";
}

void EndInvitation() { Store::SetString(kInvitation, "false"); }

}  // namespace tovik::Quiz
