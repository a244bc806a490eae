/*
 * Places three buttons along the top edge and answers where they stand, so that other things on a
 * stage can keep clear of them. getBoxIn() turns a button's box into another node's coordinates;
 * getCeilingIn() and makeWayFor() build on it and measure afresh at each call. The sound button
 * switches its state here, while back and hint run callbacks given from outside.
 */
#include "game/overlays/OptionLayer.h"

#include <algorithm>
#include <limits>

#include "game/objects/GameObject.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/services/UserDefaultManager.h"
#include "game/widgets/TalkBox.h"

namespace game {
namespace {

constexpr float kMargin = 2;
constexpr int kIconTag = 2;
constexpr std::string_view kClosedBook = "Thumb_book.png";

bool isSoundOn() {
  return AudioManager::getSharedInstance()->isSoundOn();
}

std::string_view speakerIcon(bool on) {
  return on ? "Thumb_speaker_on.png" : "Thumb_speaker_off_x.png";
}

}  // namespace

bool OptionLayer::init() {
  backBtn_ = addSquareButton("Thumb_back.png");
  backBtn_->setLeftTopPostion({kMargin, visibleSize().height - kMargin});
  speakerBtn_ = addSquareButton(speakerIcon(isSoundOn()));
  speakerBtn_->setPosition({backBtn_->getMaxX() + 33, backBtn_->y()});
  speakerBtn_->setClickedFunc([this] { speakerClicked(); });
  initPromptBtn(localized("RROMPT"));
  return true;
}

MyButton* OptionLayer::addSquareButton(std::string_view icon) {
  auto* button = MyButton::create("OptionLayer_btn.png");
  button->setStretches(true);
  auto* picture = GameObject::create(icon, button);
  picture->setPosition(button->getCenter());
  picture->setScale(0.9f);
  picture->setTag(kIconTag);
  addChild(button, 1);
  return button;
}

void OptionLayer::initPromptBtn(std::string_view text) {
  promptBtn_ = IconButton::create(kClosedBook, text);
  promptBtn_->setRightTopPostion({visibleSize().width - kMargin, visibleSize().height - kMargin});
  promptBtn_->setTouchHandler([this](Button*, TouchPhase phase) { touchPromptButton(phase); });
  addChild(promptBtn_, 1);
}

// The new button starts in the top right corner, and a pointer got earlier from getPromptBtn() no
// longer means the button in use. promptClicked_ belongs to the layer, so the callback carries
// over.
void OptionLayer::setPromptBtnText(std::string_view text) {
  promptBtn_->removeFromParent();
  initPromptBtn(text);
}

Rect OptionLayer::getBoxIn(const Node* space, const Node* button) {
  // A box is given in its parent's coordinates, hence the parent's transform: first out to the
  // world, then back into `space`.
  const Transform toWorld = button->parent()->toWorldTransform();
  return (space ? space->toWorldTransform().inverse() * toWorld : toWorld).enclose(button->box());
}

std::array<Rect, 3> OptionLayer::getButtonBoxesIn(const Node* space) const {
  return {getBoxIn(space, backBtn_), getBoxIn(space, speakerBtn_), getBoxIn(space, promptBtn_)};
}

float OptionLayer::getCeilingIn(const Node* space, const Rect& thing, float gap) const {
  float ceiling = std::numeric_limits<float>::infinity();
  for (const Rect& box : getButtonBoxesIn(space)) {
    // The box grows downwards only. With a button's lower edge at 280 and a gap of 4, a thing that
    // reaches into it gets a ceiling of 276; the lowest such edge wins.
    const Rect kept{box.x, box.y - gap, box.width, box.height + gap};
    if (kept.overlaps(thing)) ceiling = std::min(ceiling, kept.bottom());
  }
  return ceiling;
}

void OptionLayer::makeWayFor(TalkBox* bubble, const Rect& speaker, float gap) const {
  std::array<Rect, 3> kept = getButtonBoxesIn(bubble->parent());
  // Grown on all four sides here: a 40 by 40 box at (10, 270) with a gap of 5 becomes 50 by 50 at
  // (5, 265).
  for (Rect& box : kept) box = {box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap};
  const Rect screen = bubble->parent()->toWorldTransform().inverse().enclose(Rect::at({}, visibleSize()));
  bubble->standClear(speaker, kept, screen);
}

void OptionLayer::setBackClickedCallback(MyButton::ClickedFunc function) {
  backBtn_->setClickedFunc(std::move(function));
}

void OptionLayer::speakerClicked() {
  const bool on = !isSoundOn();
  speakerBtn_->childByTag<GameObject>(kIconTag)->mySetSpriteFrame(speakerIcon(on));
  AudioManager::getSharedInstance()->enableSoundAndMusic(on);
  UserDefaultManager::setBoolForKey(keys::kSoundOn, on);
  settings().flush();
}

void OptionLayer::touchPromptButton(TouchPhase phase) {
  // A moving finger leaves the picture as it is. Began opens the book and the remaining phases
  // close it, whether or not a callback is set.
  if (phase == TouchPhase::Moved) return;
  if (phase == TouchPhase::Ended && promptClicked_) {
    promptBtn_->playClickSound();
    promptClicked_(promptBtn_);
  }
  promptBtn_->getIcon()->mySetSpriteFrame(phase == TouchPhase::Began ? "Thumb_book_opened.png" : kClosedBook);
}

}  // namespace game
