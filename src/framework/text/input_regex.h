#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/text/regex.h"

namespace tovik {

class InputField;

/// Watches a name field: shows `btnNext` from three characters on and `btnDisable` below, and warns of and removes what
/// a name may not hold. The field is `txtContent`, or else the one on the component's own node.
class InputRegex final : public Component {
 public:
  /// The owner of the field calls it after every change.
  void OnInputChange();

  /// Whether the text is nothing but white space.
  static bool IsSpace(std::string_view nameSpace);
  /// The text without its ideographs.
  std::string Delete(std::string_view str) const;
  /// Whether the text holds one of the characters that a name may not hold.
  static bool ChkBadChar(std::string_view str);
  /// The text without any of them.
  static std::string ReplaceBadChar(std::string_view str);

 private:
  void Bind(Binder& bind) override;

  /// Set, the component only switches the buttons and lets any text stand.
  Ref<InputField> txt_Content;
  Ref<InputField> txtContent;
  Ref<Node> btnNext, btnDisable;
  std::string firstText;
  /// Printable ASCII, the space and DEL.
  const Regex Regx{R"(^[\da - zA - Z \x21 -\x2f\x3a -\x40\x5b -\x60\x7B -\x7F]*$)"};
  const Regex Regx2{R"(\s{2,})"};
  /// Characters beyond the basic plane, such as most emoji.
  const Regex Regx3{R"([\x{10000}-\x{10FFFF}])"};
  const Regex Regx4{R"([\x{4e00}-\x{9fa5}])"};
};

namespace CommonRegex {

/// Whether a name holds only printable ASCII.
bool TestNameLegal(std::string_view text);

}  // namespace CommonRegex
}  // namespace tovik
