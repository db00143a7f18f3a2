#include "framework/screen/bg_sizer.h"

#include "engine/render/screen.h"
#include "framework/screen/camera_helper.h"

namespace tovik {

TOVIK_COMPONENT(BgSizer);

void BgSizer::OnCreate() {
  designedSize = node->Size();
  Fit();
  Screen::OnResize().Add(this, [this] { Fit(); });
}

void BgSizer::Fit() {
  node->SetSize(designedSize * (CameraHelper::IsLongerThan16x9() ? Screen::Height() / CameraHelper::BaseHeight
                                                                 : Screen::Width() / CameraHelper::BaseWidth));
}

}  // namespace tovik
