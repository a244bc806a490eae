/*
 * Builds a panel with two labels and a mirrored pair of logos, fills it with the texts of one
 * achievement and moves it in and out of the screen. The order is `create`, then adding it to a
 * parent, then `show`. `show` arms a timer for `hide`, and the slide out ends by taking the panel
 * off its parent. `shown_` makes sure that one showing is hidden once.
 */
#include "game/services/AchieveBanner.h"

#include "engine/storage/Assets.h"
#include "game/services/AchievementManager.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {

namespace {

// Counted from the start of the drop, which itself takes 0.45 seconds.
constexpr float kSecondsShown = 8;
constexpr float kDropDepth = 92;

}  // namespace

AchieveBanner* AchieveBanner::create(std::string_view id) {
  auto* banner = make<AchieveBanner>();
  if (!banner) return nullptr;
  banner->setContent(AchievementManager::getTitleByID(id), AchievementManager::getDescByID(id),
                     AchievementManager::getLogoByID(id));
  return banner;
}

bool AchieveBanner::init() {
  if (!initWithFile("AchieveBanner.png")) return false;
  // Both labels start with placeholder texts, which `setContent` replaces in `create`.
  titleLbl_ = addLabel("ACHIEVE_BANNER_TITLE", 44);
  contentLbl_ = addLabel("ACHIEVE_TITLE_LOYALTY", 26);
  contentLbl_->setDimensions({216, 25});
  contentLbl_->setAlignment(HAlign::Center, VAlign::Center);
  logoLeft_ = addLogo(37);
  logoRight_ = addLogo(width() - 44);
  // The right logo uses the same frame as the left one, flipped to face the other way.
  logoRight_->setScaleX(-1);
  return myInit();
}

void AchieveBanner::setContent(std::string_view title, std::string_view description,
                               std::string_view logoFrame) {
  const Frame logo = assets().atlasFrame(logoFrame);
  logoLeft_->setFrame(logo);
  logoRight_->setFrame(logo);
  titleLbl_->setText(title);
  contentLbl_->setText(description);
}

void AchieveBanner::show() {
  shown_ = true;
  // A repeated `show` starts afresh: it cancels a slide out with its removal, and the old timer,
  // which would otherwise cut the new showing short.
  stopAllActions();
  unschedule<&AchieveBanner::hide>();

  setPosition({visibleSize().width / 2, visibleSize().height});
  // Half the height minus 92 leaves the lower 92 units of the panel below the screen's top edge.
  // The moves go 10 too low, then 5 too high, then settle there.
  const Vec2 rest = position() + Vec2{0, height() / 2 - kDropDepth};
  run(sequence(moveTo(0.3f, rest - Vec2{0, 10}), moveTo(0.1f, rest + Vec2{0, 5}), moveTo(0.05f, rest)));
  scheduleOnce<&AchieveBanner::hide>(kSecondsShown);
}

void AchieveBanner::hide() {
  // After an early `hide` the timer still fires; this turns that second call away.
  if (!std::exchange(shown_, false)) return;
  const Vec2 aboveScreen{visibleSize().width / 2, visibleSize().height + height() / 2 + 3};
  run(sequence(moveTo(0.5f, aboveScreen), removeSelf()));
}

MyLabelTTF* AchieveBanner::addLabel(std::string_view key, float y) {
  auto* label = MyLabelTTF::create(localized(key), "", 12);
  label->setPosition({width() / 2, y});
  addChild(label, 1);
  return label;
}

Sprite* AchieveBanner::addLogo(float x) {
  auto* logo = Sprite::create();
  // Without a circle the logo is still returned, outside the scene, so that `setContent` has a
  // sprite to set a frame on.
  if (auto* circle = GameObject::create("AchieveCircle.png", this, 1)) {
    circle->setPosition({x, 36});
    circle->addChild(logo, 1);
    logo->setPosition(circle->getCenter());
  }
  return logo;
}

}  // namespace game
