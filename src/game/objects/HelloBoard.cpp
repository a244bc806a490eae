/*
 * Shows a text on a resizable frame, with an optional face, and can cycle through stored lines.
 * setContent and addInfo pass the text's height to growToFit, which sizes the frame, centres the
 * label and puts the face back on its spot. play starts a chain in which showNextInfo shows a
 * line, hides it after its delay and calls itself for the next.
 */
#include "game/objects/HelloBoard.h"

#include <algorithm>

#include "game/util/StringUtil.h"
#include "game/util/Units.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {
namespace {

// Room for both sides together: a text 100 high needs a board at least 132 high.
constexpr Size kMargins{26, 32};

/// As a fraction of the frame's size.
Vec2 spotOf(HelloBoard::EmojiPosi place) {
  using enum HelloBoard::EmojiPosi;
  switch (place) {
    case LeftTop:
      return {0, 1};
    case MiddleTop:
      return {0.5f, 1};
    case RightTop:
      return {1, 1};
    case MiddleBottom:
      return {0.5f, 0};
    case RightBottom:
      return {1, 0};
    // LeftBottom ends up here.
    default:
      return {0, 0};
  }
}

}  // namespace

HelloBoard* HelloBoard::createT(float width, float height) {
  return create(tiles(width), tiles(height));
}

// The frame must exist before initContent, which puts the label into it.
bool HelloBoard::init() {
  scale9Sprite_ = MyScale9Sprite::create("HelloBoard.png", {10, 10, 100, 53});
  if (!initWithFile("Empty.png") || !scale9Sprite_) return false;
  setAnchor({0, 0});
  scale9Sprite_->setAnchor({0, 0});
  addChild(scale9Sprite_);
  initContent();
  return true;
}

void HelloBoard::initContent() {
  contentLabel_ = MyLabelTTF::create("", "", 18, {textWidth(), 0}, HAlign::Left, VAlign::Top);
  scale9Sprite_->addChild(contentLabel_, 1);
}

// Size, alignment and text are set before the height is read, so that the board fits the text as
// it will be shown.
void HelloBoard::setContent(std::string_view text, HAlign hAlign, VAlign vAlign, float fontSize) {
  contentLabel_->setFontSize(fontSize);
  contentLabel_->setAlignment(hAlign, vAlign);
  contentLabel_->setText(text);
  growToFit(contentLabel_->height());
}

// If the picture does not load, create gives null and the frame is left without a face.
void HelloBoard::setEmoji(std::string_view file, EmojiPosi place) {
  if (emojiSprite_) emojiSprite_->removeFromParent();
  emojiSprite_ = GameObject::create(file, scale9Sprite_, 1);
  emojiPlace_ = place;
  placeEmoji();
}

// Makes room when the line is added, not when its turn comes.
void HelloBoard::addInfo(std::string_view text, float delay, float fontSize, HAlign hAlign, VAlign vAlign) {
  growToFit(StringUtil::getStringHeightByWidth(text, static_cast<int>(fontSize), textWidth()));
  infos_.push_back({std::string(text), delay, fontSize, hAlign, vAlign});
}

// If there is still no line after the 0.8 seconds, the chain ends and play has to be called again.
void HelloBoard::play() {
  after(0.8f, [this] { showNextInfo(); });
}

void HelloBoard::showNextInfo() {
  if (infos_.empty()) return;
  const HelloBoardInfo& info = infos_[nextInfo_];
  // Wraps round: three lines come in the order 0, 1, 2, 0.
  nextInfo_ = (nextInfo_ + 1) % infos_.size();
  setContent(info.text, info.hAlign, info.vAlign, info.fontSize);
  // The previous turn ended with the label hidden.
  contentLabel_->setVisible(true);
  contentLabel_->run(sequence(delay(info.delay), vanish(), delay(0.6f), call([this] { showNextInfo(); })));
}

float HelloBoard::textWidth() const {
  return boardSize_.width - kMargins.width;
}

void HelloBoard::growToFit(float textHeight) {
  boardSize_.height = std::max(boardSize_.height, textHeight + kMargins.height);
  scale9Sprite_->setSize(boardSize_);
  contentLabel_->setPosition(boardSize_.middle());
  placeEmoji();
}

void HelloBoard::placeEmoji() {
  if (!emojiSprite_) return;
  const Vec2 spot = spotOf(emojiPlace_);
  emojiSprite_->setPosition({spot.x * scale9Sprite_->width(), spot.y * scale9Sprite_->height()});
}

}  // namespace game
