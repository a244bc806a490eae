#include "game/widgets/TalkBox.h"

namespace game {
namespace {

constexpr PaddingInfo kUsualPadding{20, 20, 20, 50};
constexpr float kUsualFontSize = 18;
constexpr float kSlide = 15;
constexpr float kSpaceAbove = 20;

TalkBox* createUsual(std::string_view image, Rect capInsets, Vec2 anchor, std::string_view text,
                     float width) {
  auto* box = TalkBox::create(image, capInsets, kUsualPadding, text, width, kUsualFontSize);
  if (box) box->setAnchor(anchor);
  return box;
}

}  // namespace

TalkBox* TalkBox::create(std::string_view image, Rect capInsets, PaddingInfo padding, std::string_view text,
                         float width, float fontSize) {
  auto* box = make<TalkBox>();
  if (!box->setPicture(image)) return nullptr;
  box->setCapInsets(capInsets);
  box->padding_ = padding;
  box->maxWidth_ = width;
  box->fontSize_ = fontSize;
  box->setContent(text);
  return box;
}

TalkBox* TalkBox::createLeft(std::string_view text, float width) {
  return createUsual("Talkbox_left_bottom.png", {64, 18, 80, 70}, {0, 0}, text, width);
}

TalkBox* TalkBox::createRight(std::string_view text, float width) {
  return createUsual("Talkbox_right_bottom.png", {18, 18, 86, 70}, {1, 0}, text, width);
}

void TalkBox::setContent(std::string_view text, HAlign hAlign, VAlign vAlign) {
  if (contentLabel_ && contentLabel_->hAlign() == hAlign && contentLabel_->vAlign() == vAlign) {
    contentLabel_->setContent(text);
  } else {
    rebuildLabel(text, hAlign, vAlign);
  }
  const Size inner = contentLabel_->size();
  setSize({padding_.left + inner.width + padding_.right, padding_.bottom + inner.height + padding_.top});
  contentLabel_->setLeftBottomPostion({padding_.left, padding_.bottom});
}

void TalkBox::rebuildLabel(std::string_view text, HAlign hAlign, VAlign vAlign) {
  if (contentLabel_) contentLabel_->removeFromParent();
  const Size wrapBox{maxWidth_ - padding_.left - padding_.right, 0};
  contentLabel_ = TypeWriterTTF::create(text, "", fontSize_, wrapBox, hAlign, vAlign);
  contentLabel_->setColor(kBlack);
  contentLabel_->setFollowsParentLook(true);
  addChild(contentLabel_, 1);
}

void TalkBox::setFinishedFunc(std::function<void()> function) {
  contentLabel_->setFinishedFunc(std::move(function));
}

void TalkBox::show(float interval, bool typewrite, bool fadeIn, bool slideRight, float fadeDuration) {
  if (typewrite) {
    contentLabel_->show(interval);
  } else {
    contentLabel_->showAll();
  }
  isInShow_ = true;
  setOpacity(fadeIn ? 0 : 255);
  if (fadeIn) slideIn(slideRight ? kSlide : -kSlide, fadeDuration);
  checkIfNeedAutoBalance();
  checkIfNeedManualBalanceY();
}

void TalkBox::slideIn(float distance, float fadeDuration) {
  shift({-distance, 0});
  run(together(fadeIn(fadeDuration), moveBy(0.5f, {distance, 0})));
}

void TalkBox::checkIfNeedAutoBalance() {
  keepTopBelow(visibleSize().height - kSpaceAbove);
}

void TalkBox::checkIfNeedManualBalanceY() {
  if (needManualBalanceY) keepTopBelow(manualBalanceMaxY);
}

void TalkBox::keepTopBelow(float worldY) {
  const float excess = toWorld({0, height()}).y - worldY;
  if (excess > 0) shift({0, -excess});
}

}  // namespace game
