/*
 * Plays the closing scene as a chain in which each part starts the next: a pause, the king's fall,
 * the typed text, and then the buttons to go back or share. The back key is listened for from the
 * start, so the player can leave before the chain ends.
 */
#include "game/frontend/StageEndScene.h"

#include "game/objects/ShitKing.h"
#include "game/services/LocalizeManager.h"
#include "game/services/ShareManager.h"
#include "game/stage/StageMap.h"
#include "game/util/BackKey.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyButton.h"
#include "game/widgets/TypeWriterTTF.h"

namespace game {
namespace {

void leave() {
  StageMap::gotoStartup(StartupMode::Plain);
}

}  // namespace

bool StageEndScene::init() {
  initBKG();
  initMainContent();
  initBackKeyBoadEvent();
  return true;
}

void StageEndScene::initBKG() {
  addChild(ColorLayer::create(kBlack), 1);
}

void StageEndScene::initMainContent() {
  light_ = GameObject::create("StageEnd_light.png", this, 2);
  // The light's upper edge ends up 2 above the top of the screen.
  light_->setPosition({visibleSize().width / 2, visibleSize().height - light_->height() / 2 + 2});
  shitKing_ = ShitKing::create();
  shitKing_->setEmoji(ShitKing::EmojiType::Cute);
  shitKing_->setPosition({light_->width() / 2 + 15, 55});
  light_->addChild(shitKing_, 1);
  after(1, [this] { toppleKing(); });
}

void StageEndScene::initBackKeyBoadEvent() {
  listenForBackKey(this, leave);
}

void StageEndScene::toppleKing() {
  // Hidden before the fall, whose pictures replace the king's own.
  shitKing_->setFaceAndSmokeVisible(false);
  shitKing_->run(sequence(showPicture("ShitKing_fall_1.png"), delay(0.85f),
                          showPicture("ShitKing_fall_2.png"), call([this] { showText(); })));
}

void StageEndScene::showText() {
  const float boxWidth = LocalizeManager::sharedInstance()->isChinese() ? 320 : 600;
  text_ = TypeWriterTTF::create(localized("STAGE_END_TEXT"), "", 20, {boxWidth, 0}, HAlign::Left);
  text_->setPosition({visibleSize().width / 2, light_->getMinY() - 20 - text_->height() / 2});
  addChild(text_, 3);
  // Set before `show` starts the typing, so that the end cannot be missed.
  text_->setFinishedFunc([this] { showEndBtns(); });
  text_->show(0.15f);
}

void StageEndScene::showEndBtns() {
  constexpr float kGap = 20;
  auto* back = makeSmallButton(localized("STAGE_BTN_BACK"), leave);
  auto* share = makeSmallButton(localized("STAGE_BTN_RATE"), [] { ShareManager::sharedInstance()->share(); });
  const float top = text_->getMinY() - 10;
  // Centres the pair. On a screen 800 wide, buttons of 100 and 140 start at (800 - 20 - 100 - 140)
  // / 2 = 270, and the second at 390, which leaves 270 on the right too.
  back->setLeftTopPostion({(visibleSize().width - kGap - back->width() - share->width()) / 2, top});
  share->setLeftTopPostion({back->getMaxX() + kGap, top});
  addChild(back, 4);
  addChild(share, 4);
}

}  // namespace game
