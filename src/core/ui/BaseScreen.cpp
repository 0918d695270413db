/*
 * Passes the screen's banner setting to the ads manager at each showing.
 */
#include "core/ui/BaseScreen.h"

#include "core/glue/AdsManager.h"

namespace astrion {

void BaseScreen::Init() { AdsManager::Instance->isShowBanner = isShowBanner; }

// The qualified call goes past any override of the plain `Init`.
void BaseScreen::Init(const ScreenParams& /*para*/) { BaseScreen::Init(); }

}  // namespace astrion
