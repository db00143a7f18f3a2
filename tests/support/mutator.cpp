/*
 * Damages inputs at random, either as raw text or as a parsed JSON tree. Choices are drawn from
 * one generator through `Below`, so the same seed with the same calls repeats the same damage. Two
 * environment variables replace the caller's seed and number of runs.
 */
#include "tests/support/mutator.h"

namespace tovik {
namespace {

/// Tokens that readers give meaning to, so that damage reaches past their first check.
constexpr std::string_view kTokens[] = {
    "{",
    "}",
    "[",
    "]",
    "\"",
    ":",
    ",",
    "null",
    "-1",
    "0",
    "1e309",
    "2147483648",
    "-9223372036854775809",
    "\\u0000",
    "\n",
    "|",
    "=",
    "<",
    ">",
    "</",
    "<color=#",
    "<size=",
    "<b>",
    "</b>",
    "\xff",
    "\xc3",
    "%",
    "+",
    "/",
    "..",
};

/// What a member may turn into: each kind, and the numbers at the edges of the ranges that readers keep to.
Json OtherValue(int choice) {
  // The caller draws from 0 to 9, so the default is the tenth kind and as likely as the others.
  switch (choice) {
    case 0:
      return Json::Null();
    case 1:
      return true;
    case 2:
      return -1;
    case 3:
      return 0;
    case 4:
      // Too large for 32 bits, yet exact in 64 bits and as a double.
      return int64_t{1} << 40;
    case 5:
      return 1e300;
    case 6:
      return "x";
    case 7:
      return "";
    case 8:
      return Json::Array({1, "x"});
    default:
      return Json::Object();
  }
}

}  // namespace

uint32_t Mutator::Seed(uint32_t fallback) {
  const char* seed = std::getenv("TOVIK_FUZZ_SEED");
  // The cast keeps the low 32 bits, so 4294967297 seeds like 1. Text that is not a number gives 0.
  return seed ? static_cast<uint32_t>(std::atoll(seed)) : fallback;
}

int Mutator::Runs(int fallback) {
  const char* runs = std::getenv("TOVIK_FUZZ_RUNS");
  return runs ? std::atoi(runs) : fallback;
}

std::string Mutator::Bytes(std::string sample, std::span<const std::string> others) {
  // One to four edits, each made on the result of the one before.
  const int edits = 1 + Below(4);
  for (int edit = 0; edit < edits; ++edit) {
    // May equal the size, which is a valid place to insert, also in an empty sample. The length
    // can reach past the end: with 3 bytes, place 2 and length 4, `erase` and `substr` take just
    // the last byte.
    const int at = Below(static_cast<int>(sample.size()) + 1);
    const int length = 1 + Below(std::min<int>(16, static_cast<int>(sample.size()) + 1));
    switch (Below(7)) {
      case 0:
        // Flips a single bit. The check is needed because `at` may be one past the last byte.
        if (at < static_cast<int>(sample.size())) sample[at] = static_cast<char>(sample[at] ^ (1 << Below(8)));
        break;
      case 1:
        sample.insert(at, 1, static_cast<char>(Below(256)));
        break;
      case 2:
        sample.insert(at, kTokens[Below(std::size(kTokens))]);
        break;
      case 3:
        sample.erase(at, length);
        break;
      case 4:
        sample.insert(at, sample.substr(at, length));
        break;
      case 5:
        sample.resize(at);
        break;
      default:
        if (!others.empty()) {
          const std::string& other = others[Below(static_cast<int>(others.size()))];
          // For an empty `other` this is 0, as `Below` raises its bound to 1, and `substr` accepts
          // 0 there.
          const int from = Below(static_cast<int>(other.size()));
          sample.insert(at, other.substr(from, Below(64)));
        }
    }
  }
  return sample;
}

void Mutator::Garble(const Json& value, Edit edit) {
  // The copy shares its contents with `value`, which is how an edit reaches the caller through a
  // const reference.
  Json holder = value;
  // Goes down a random way, and edits at a random depth.
  for (;;) {
    if (!holder.IsObject() && !holder.IsArray()) return;
    const int size = holder.Size();
    if (size == 0) return;
    const int place = Below(size);
    const std::string name = holder.IsObject() ? holder.Keys()[place] : std::string();
    const Json child = holder.IsObject() ? holder[name] : holder[place];
    // A child with members is entered two times in three. The top level is thus edited with a
    // chance of at least 1/3, and the next with 2/9 if there are deeper levels all along the way.
    // Empty containers are edited as they are, since nothing lies below them.
    if ((child.IsObject() || child.IsArray()) && child.Size() > 0 && Below(3) > 0) {
      holder = child;
      continue;
    }
    // `Either` tosses a coin, while `Remove` and `Retype` decide without drawing a number.
    if (edit == Edit::Remove || (edit == Edit::Either && Below(2) == 0)) {
      holder.IsObject() ? holder.Remove(name) : holder.Remove(place);
    } else {
      holder.IsObject() ? holder.Set(name, OtherValue(Below(10))) : holder.Set(place, OtherValue(Below(10)));
    }
    return;
  }
}

}  // namespace tovik
