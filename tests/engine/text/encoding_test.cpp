/*
 * Checks Base64 and URL form encoding both ways, with malformed input refused by the first and
 * passed through by the second.
 */
#include "engine/text/encoding.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(Encoding, Base64PadsAndRefusesOtherText) {
  // The explicit length 3 keeps the zero byte, which would otherwise end the string.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {{"\xff\xfe\0", 3}, "//4A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    // Surrounding blanks and line ends are skipped.
    EXPECT_EQ(Base64Decode(" " + text + "\r\n"), bytes);
  }
  for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Z*9v", "Zm9v----"}) {
    EXPECT_THROW(Base64Decode(text), std::invalid_argument) << text;
  }
}

TEST(Encoding, UrlFormTellsBlanksFromPlusSigns) {
  EXPECT_EQ(UrlEncode("a b+é"), "a+b%2B%C3%A9");
  EXPECT_EQ(UrlDecode("a+b%2b%C3%A9"), "a b+é");
  EXPECT_EQ(UrlDecode("100%zz%4"), "100%zz%4");
}

}  // namespace
}  // namespace tovik
