/*
 * Provides the black bars, the subtitles with their speakers' bubbles, and the skip button of a
 * cut scene. Each line of talk goes round one loop: `dispatchDialogInfo` hides the arrow and
 * starts the typing, `lineTyped` shows the arrow, and a tap hides it and calls the owner's
 * function, which may start the next line. The arrow's visibility is thus the state that decides
 * whether a tap counts.
 */
#include "game/stages/common/Cinema.h"

#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/ButtonStyles.h"

namespace game {
namespace {

constexpr int kBarsZ = 6;
constexpr float kBarOverhang = 2;

}  // namespace

CinemaBars* CinemaBars::add(Node* parent, float height) {
  auto* bars = make<CinemaBars>(height);
  parent->addChild(bars, kBarsZ);
  return bars;
}

// The second bar copies the first one's size, which works because `top_` is declared before
// `bottom_`.
CinemaBars::CinemaBars(float height)
    : top_(MyLayerColor::create(kBlack, {visibleSize().width, height})),
      bottom_(MyLayerColor::create(kBlack, top_->size())) {
  top_->setY(visibleSize().height - height + kBarOverhang);
  bottom_->setY(-kBarOverhang);
  Node::addChild(top_);
  Node::addChild(bottom_);
}

void CinemaBars::slideIn(float seconds) {
  // Only the part on the screen has to be covered: a bar 60 high shows 58. Both bars jump out by
  // that much, and the negative distance brings them back.
  const float distance = top_->height() - kBarOverhang;
  top_->shift({0, distance});
  bottom_->shift({0, -distance});
  slideApart(seconds, -distance);
}

void CinemaBars::slideApart(float seconds, float distance) {
  top_->run(moveBy(seconds, {0, distance}));
  bottom_->run(moveBy(seconds, {0, -distance}));
}

CinemaDialog::CinemaDialog(Node* parent, Layout layout, std::function<void()> tapped)
    : subtitle_(TypeWriterTTF::create("", "", 22, {460, 0})) {
  subtitle_->setColor(kWhite);
  subtitle_->setPosition({visibleSize().width / 2, layout.subtitleY});
  parent->addChild(subtitle_, layout.z);
  addNextBtn(parent, layout, std::move(tapped));
}

void CinemaDialog::addNextBtn(Node* parent, Layout layout, std::function<void()> tapped) {
  nextBtn_ = GameObject::create("PromptBtn_black_bottom.png", parent, layout.z + 2, false);
  nextBtn_->setPosition({visibleSize().width - 40, layout.arrowY});
  auto* tip = GameObject::create("PromptBtn_black_top.png", nextBtn_, -1);
  const Vec2 rest = nextBtn_->getCenter();
  tip->setPosition(rest);
  tip->run(forever(sequence(moveTo(0.4f, rest), moveTo(0.4f, rest - Vec2{0, 5}))));

  // A tap is taken only when the line is finished and the arrow shows. Hiding the arrow at once
  // keeps a second finger from going on twice.
  const auto takeTap = [this](const Touch&) {
    if (!subtitle_->getIsEnded() || !nextBtn_->isVisible()) return false;
    nextBtn_->setVisible(false);
    return true;
  };
  // A second finger may have skipped the talk while this one was down.
  const auto goOn = [this, tapped = std::move(tapped)](const Touch&) {
    if (subtitle_->isVisible()) tapped();
  };
  nextBtn_->listenForTouches({.began = takeTap, .ended = goOn});
}

TalkBox* CinemaDialog::addBubble(TalkBox* bubble) {
  bubble->setVisible(false);
  return bubbles_.emplace_back(bubble);
}

void CinemaDialog::dispatchDialogInfo(std::string_view text, TalkBox* speaker, Slide slide) {
  // Comes first so that the arrow is gone before the bubbles change. The dots then loop until
  // `lineTyped` stops them.
  narrate(text, [this] { lineTyped(); });
  for (TalkBox* bubble : bubbles_) {
    bubble->setContent(kDots);
    bubble->getContentLabel()->setAutoLoop(true);
    bubble->getContentLabel()->setIgnoreEnZh(true);
    // Shows the speaker's bubble and hides the others, so `speaker` should be one that went
    // through `addBubble`.
    bubble->setVisible(bubble == speaker);
  }
  speaker->show(0.25f, true, true, slide == Slide::Right);
}

void CinemaDialog::narrate(std::string_view text, std::function<void()> typed) {
  nextBtn_->setVisible(false);
  subtitle_->setVisible(true);
  subtitle_->setContent(text);
  subtitle_->show(0.1f);
  // Replaces the previous line's function, so each line brings its own.
  subtitle_->setFinishedFunc(std::move(typed));
}

void CinemaDialog::lineTyped() {
  for (TalkBox* bubble : bubbles_) bubble->getContentLabel()->setNeedStopAutoLoop(true);
  nextBtn_->setVisible(true);
}

void CinemaDialog::hide() {
  // Dropped first, or a line still being typed could show the arrow again.
  subtitle_->setFinishedFunc({});
  subtitle_->setVisible(false);
  nextBtn_->setVisible(false);
  for (TalkBox* bubble : bubbles_) bubble->setVisible(false);
}

MyButton* addSkipButton(Node* parent, std::function<void()> clicked) {
  // Anchored by its top-left corner, so it stays 6 px from both edges however long the translated
  // text is.
  MyButton* button = makeSmallButton(localized("SKIP"), std::move(clicked));
  button->setAnchor({0, 1});
  button->setPosition({6, visibleSize().height - 6});
  parent->addChild(button, kBarsZ + 1);
  return button;
}

}  // namespace game
