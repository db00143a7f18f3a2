#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/framework.h"

namespace tovik {

/// An empty scene with a canvas for windows and no server: requests are only kept. It makes no models; a test that
/// needs them calls `ModelManager::Init`.
class WindowTest : public testing::Test {
 protected:
  struct SentRequest {
    std::string key;
    Json params;
    Callback<const Json&> reply;
  };

  WindowTest();

  /// The visible node of that name or path in the frontmost window that has one, else in the scene. Throws without one.
  static Ref<Node> Find(std::string_view path);
  /// Taps the middle of that node through the hit test, so whatever covers it gets the tap.
  static void Tap(std::string_view path);
  /// What the `Text` on or under that node shows.
  static std::string TextOf(std::string_view path);

  Ref<Node> canvas;
  std::vector<SentRequest> requests;
};

}  // namespace tovik
