/*
 * Moves one framed panel in and out of the screen, tracking in a flag whether it is meant to be
 * showing.
 */
#include "game/frontend/PanelLayer.h"

#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Panels.h"
#include "game/widgets/Ribbon.h"

namespace game {
namespace {

constexpr float kRestingBottom = 86;

}  // namespace

// Members are built in the order of their declaration, which matters here: the ribbon needs the
// frame, and the back button needs both.
PanelLayer::PanelLayer(std::string_view picture)
    : mainFrame_(addParkedPanel(picture, this, 10)),
      ribbon_(Ribbon::create(mainFrame_, "")),
      backBtn_(addFrameButton(mainFrame_, localized("BACK"), ribbon_->x(), {}, 1)) {}

void PanelLayer::setHeading(std::string_view text) {
  ribbon_->setHeading(text, 3);
}

void PanelLayer::show(bool animated) {
  isShowing_ = true;
  if (animated) {
    dropIn(mainFrame_, kRestingBottom);
  } else {
    mainFrame_->setPosition(restingPlace(mainFrame_, kRestingBottom));
  }
}

// The flag drops at once, before the panel has finished leaving.
void PanelLayer::hide() {
  isShowing_ = false;
  liftOut(mainFrame_);
}

}  // namespace game
