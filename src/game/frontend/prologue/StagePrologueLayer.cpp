/*
 * Directs the prologue with two queues of steps. The main flow plays the film, where each card or
 * shot moves it on as it ends, and its last step opens the desert. From there the dialogue flow
 * takes over: talk, the duel, more talk, the prize, the hero's departure and a last look at the
 * king. Each step must see to it that `next` is called once it is over, or the prologue stands
 * still. Both the end of the dialogue flow and repeated taps on the skip button lead to the
 * startup.
 */
#include "game/frontend/prologue/StagePrologueLayer.h"

#include "engine/scene/ClippingNode.h"
#include "game/app/VersionManager.h"
#include "game/frontend/prologue/Duel.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/stage/BaseStageScene.h"
#include "game/stage/StageMap.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyDialogWithImage.h"

namespace game {
namespace {

constexpr int kTapsToSkip = 3;
constexpr float kSubtitleY = 51;

}  // namespace

// The film.

void StagePrologueLayer::initStageWithoutPhysics() {
  BaseStageLayer::initStageWithoutPhysics();
  AudioManager::getSharedInstance()->playBackgroundMusic("Audio_bgm_prologue.mp3");
  film_.emplace(this, mainFlow_.nextAction());

  const bool warns = canShowFBIWarningInfo();
  // The headphone card makes up for a missing warning: 3.5 + 4 seconds or 7.5 alone, so the first
  // shot begins at the same time either way.
  mainFlow_.addWork([this, warns] { film_->showBestWithHeadphoneInfo(warns ? 3.5f : 7.5f); });
  if (warns) mainFlow_.addWork([this] { film_->showWarningInfo(4); });
  mainFlow_.addWork([this] { film_->showAnim1(); });
  if (warns) mainFlow_.addWork([this] { film_->showRatingSystem(); });
  mainFlow_.addWork([this] { film_->showAnim2(); });
  mainFlow_.addWork([this] { film_->showQuorvaneLogo(); });
  mainFlow_.addWork([this] { beginDual(); });
  mainFlow_.begin();
}

bool StagePrologueLayer::canShowFBIWarningInfo() {
  return !(VersionManager::isIOS() && MiscUtil::getYear() == 2017 && MiscUtil::getMonth() <= 2 &&
           MiscUtil::getDay() <= 25);
}

// The desert.

void StagePrologueLayer::beginDual() {
  dualLayer_ = DuelSet::create();
  addChild(dualLayer_, 1);
  showSkipBtn();
  // The talk begins halfway through the two seconds of the fade below.
  delayRun(1, [this] { beginDialog(); });
  // The film's black layer lies above the new set, so it can still uncover it although the film is
  // over.
  film_->fadeFromBlack(2);
}

void StagePrologueLayer::showSkipBtn() {
  skipBtn_ = makeSmallButton(localized("PROLOGUE_SKIP"), [this] { skipBtnClickded(); });
  skipBtn_->setAnchor({0, 1});
  skipBtn_->setPosition({4, visibleSize().height - 4});
  dualLayer_->addChild(skipBtn_, DuelSet::kButtonZ);
}

void StagePrologueLayer::skipBtnClickded() {
  if (++skipCount_ >= kTapsToSkip) return gotoStartup();
  // The button jumps aside on the first tap and back on the second; the third leaves. With a width
  // of 60 its x goes to 76 and then to 6.
  const float dodge = skipCount_ % 2 == 1 ? skipBtn_->width() + 10 : 0;
  skipBtn_->setPosition({6 + dodge, visibleSize().height - 5});
}

void StagePrologueLayer::beginDialog() {
  using enum Side;
  playEffect("Audio_talkbox_tick.mp3");
  // The dialogue moves the flow on, so it must exist before `begin` runs the first line.
  dialog_.emplace(dualLayer_, CinemaDialog::Layout{kSubtitleY, kSubtitleY, DuelSet::kSpeechZ},
                  [this] { dialogFlow_.next(); });
  for (const Side side : {Hero, Monster}) dialog_->addBubble(dualLayer_->talkBox(side));

  addLines("PROLOGUE_DIALOG_%d", {Monster, Hero, Monster, Hero, Monster});
  dialogFlow_.addWork([this] { beginFight(); });
  // The numbers start again at 1 for this group, because `addLines` counts afresh on each call.
  addLines("PROLOGUE_DIALOG_END_%d", {Monster, Hero, Hero, Monster, Monster});
  dialogFlow_.addWork([this] { showGetGameMessageBox(); });
  dialogFlow_.addWork([this] { heroWalkAway(); });
  dialogFlow_.addWork([this] { showFocus(); });
  dialogFlow_.addWork([this] { endFocus(); });
  dialogFlow_.addWork([] { gotoStartup(); });
  dialogFlow_.begin();
}

void StagePrologueLayer::addLines(std::string_view keyPattern, std::initializer_list<Side> speakers) {
  int number = 0;
  for (const Side speaker : speakers) {
    const std::string text = localized(keyPattern, ++number);
    // The text is captured by value, since the step runs long after this loop has ended.
    dialogFlow_.addWork([this, text, speaker] { dispatchDialogInfo(text, speaker); });
  }
}

void StagePrologueLayer::dispatchDialogInfo(std::string_view text, Side speaker) {
  const auto slide = speaker == Side::Hero ? CinemaDialog::Slide::Right : CinemaDialog::Slide::Left;
  dialog_->dispatchDialogInfo(text, dualLayer_->talkBox(speaker), slide);
}

void StagePrologueLayer::beginFight() {
  dialog_->hide();
  dualLayer_->raiseCamera();
  // Nothing here moves the flow on; that is left to the duel, which gets the action for it.
  Duel::begin(dualLayer_, getParentScene(), dialogFlow_.nextAction());
}

// The prize.

void StagePrologueLayer::showGetGameMessageBox() {
  playEffect("Audio_misc_1.mp3");
  auto* shade = MyLayerColor::createShade();
  getParentScene()->addChild(shade, BaseStageScene::kPromptZ);

  const float width = LocalizeManager::sharedInstance()->isChinese() ? 300 : 280;
  auto* box = MyDialogWithImage::create(width, localized("PROLOGUE_GAME_GET"), "Thumb_game.png");
  box->setPosition(visibleSize().middle());
  box->show();
  shade->addChild(box, 255);
  // The box needs no tap. `next` starts the hero's walk at once, while the shade is still up, and
  // the shade goes right after.
  delayRun(2.5f, [this, shade] {
    dialogFlow_.next();
    shade->removeFromParent();
  });
}

void StagePrologueLayer::heroWalkAway() {
  dialog_->hide();
  dualLayer_->walkHeroOff();
  fallDark();
  // Text and button are lifted to 254, above the dark at 253, or they would vanish as it falls.
  dialog_->getSubtitle()->setZ(DuelSet::kLastWordsZ);
  dialog_->getNextBtn()->setZ(DuelSet::kLastWordsZ);
  dialog_->narrate(localized("PROLOGUE_DIALOG_AWAY_1"),
                   [this] { dialog_->getNextBtn()->setVisible(isDark_); });
}

/// The dark has a round hole over the king, shut for now, and behind the hole it is dusk.
void StagePrologueLayer::fallDark() {
  auto* clip = ClippingNode::create();
  // Inverted, the clip draws its contents everywhere but within the stencil. The threshold makes
  // the stencil follow the picture's opaque part, so the hole is round and not a rectangle.
  clip->setInverted(true);
  clip->setAlphaThreshold(0.05f);
  dualLayer_->addChild(clip, DuelSet::kDarkZ);
  drawNode_ = GameObject::create("Circle.png", clip, 0, false);
  drawNode_->setPosition(dualLayer_->monster()->position() - Vec2{30, 30});
  clip->setStencil(drawNode_);

  auto* dark = MyLayerColor::create(kBlack.withAlpha(0), visibleSize());
  clip->addChild(dark, 1);
  dark->run(sequence(fadeIn(5), call([this] {
                       isDark_ = true;
                       dialog_->getNextBtn()->setVisible(true);
                       // The dusk comes in at one stroke, so it is added only when the dark hides
                       // it. At 251 it covers the actors but not the king's eyes at 252.
                       dualLayer_->addChild(ColorLayer::create(kBlack.withAlpha(200)), DuelSet::kDuskZ);
                     })));
}

void StagePrologueLayer::showFocus() {
  playEffect("Audio_into.mp3");
  dialog_->narrate(localized("PROLOGUE_DIALOG_AWAY_2"), [this] { dialog_->getNextBtn()->setVisible(true); });
  drawNode_->setVisible(true);
  // The hole starts at a tenth of its picture's size and grows to 0.7 in two seconds; the eyes
  // open only after that.
  drawNode_->setScale(0.1f);
  drawNode_->run(sequence(scaleTo(2, 0.7f), call([this] { dualLayer_->openMonsterEyes(); })));
}

void StagePrologueLayer::endFocus() {
  dialog_->hide();
  // If the player goes on early, this stops the hole from growing against the shrinking below, and
  // keeps the eyes from opening behind a closed hole.
  drawNode_->stopAllActions();
  drawNode_->run(sequence(scaleTo(0.2f, 0), dialogFlow_.nextAction()));
}

void StagePrologueLayer::gotoStartup() {
  StageMap::gotoStartup(StartupMode::WithIntro);
}

}  // namespace game
