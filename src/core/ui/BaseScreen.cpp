#include "core/ui/BaseScreen.h"

namespace astrion {

void BaseScreen::Init() {
  // WIRE: AdsManager::Instance->isShowBanner = isShowBanner;
}

void BaseScreen::Init(const ScreenParams& /*para*/) { BaseScreen::Init(); }

}  // namespace astrion
