#pragma once

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "tools/drive/words.h"

namespace tovik {

/// Plays the game as a player would, without a window; see docs/tools.md. Whatever fails throws, with the reason.
///
/// A *name* is a component class ("BuyPropWindow") or a node, or a path of them ("BuyPropWindow/buy"), each looked for
/// anywhere under the one before. Only what is showing counts. "row[2]" is the third such match in tree order.
class Driver {
 public:
  using Command = void (*)(Driver&, Words&);
  static constexpr double kPatience = 20;

  explicit Driver(std::ostream& out = std::cout) : out(out) {}

  /// Runs commands, one a line. Empty lines and lines that begin with '#' are skipped.
  void Run(std::string_view script);

  /// None when nothing of that name is showing. Of several, the one that a tap would reach, else the last.
  static Ref<Node> TryFind(std::string_view name);
  static Ref<Node> Find(std::string_view name);
  /// That of the first `Text` showing at or under the node.
  static std::string TextOf(std::string_view name);
  /// A screen point where a tap reaches `target`, if there is one.
  static std::optional<Vec2> PointToTap(Ref<Node> target);

  Ref<Node> Until(std::string_view name, double seconds = kPatience);
  /// Waits a little for the target to appear and come free, as a player would, and then fails with what covers it.
  void Tap(std::string_view name);
  void Tap(Vec2 screenPoint);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
  /// Steps until all input has taken effect.
  void Settle();

  /// Lets a template or a window be looked at before there is a scene.
  static void EnsureCanvas();
  /// Puts a template on the screen in place of the one shown before.
  Ref<Node> Show(std::string_view templatePath);
  void Shot(const std::string& file);

  /// Where commands print.
  std::ostream& out;
  /// Set by a program that can start the game anew on the same saves.
  std::function<void()> restart;

  /// `usage` begins with the command's name. Called for a static constant in the file of the command's topic.
  static bool Register(std::initializer_list<std::pair<std::string_view, Command>> usagesAndCommands);
  static std::vector<std::string_view> Usages();

 private:
  void RunLine(std::string_view line);

  Ref<Node> shown;
};

}  // namespace tovik
