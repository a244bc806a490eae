/*
 * Types a text by raising the number of characters that the label shows. `show` resets that number
 * and schedules `tick`, which reveals one more each time until `finish` stops the timers and calls
 * back. At a blank line `tick` gives way to a single delayed `resumeTyping`, while `showAll` goes
 * straight to the end.
 */
#include "game/widgets/TypeWriterTTF.h"

#include "game/services/LocalizeManager.h"
#include "game/util/StringUtil.h"

namespace game {
namespace {

constexpr float kScreenMargins = 40;
constexpr double kLatinIntervalFactor = 0.4;

}  // namespace

TypeWriterTTF* TypeWriterTTF::create(std::string_view text, std::string_view font, float fontSize,
                                     Size dimensions, HAlign hAlign, VAlign vAlign) {
  auto* label = make<TypeWriterTTF>("", font, fontSize, dimensions, hAlign, vAlign);
  label->dimensions_ = dimensions;
  label->setColor(kWhite);
  label->setContent(text);
  return label;
}

void TypeWriterTTF::setContent(std::string_view text) {
  // The previous call left the label fixed at its old text's size, which would wrap the new text
  // wrongly.
  setDimensions(dimensions_);
  setText(text);
  const float widest = visibleSize().width - kScreenMargins;
  if (textSize().width > widest) setDimensions({widest, 0});
  setDimensions(textSize());
  reveal(getContentCount());
}

int TypeWriterTTF::getContentCount() const {
  return StringUtil::getRealLengh(text());
}

std::string TypeWriterTTF::getShownText() const {
  return StringUtil::getContentByLength(text(), shown_);
}

void TypeWriterTTF::reveal(int count) {
  shown_ = count;
  setShownCount(count);
}

void TypeWriterTTF::show(float interval, float paragraphPause) {
  stopTyping();
  typed_ = 0;
  reveal(0);
  // Zero or less keeps the pause of an earlier showing.
  if (paragraphPause > 0) paragraphPause_ = paragraphPause;
  needStopAutoLoop_ = false;
  const bool hurries = !ignoreEnZh_ && !LocalizeManager::sharedInstance()->isChinese();
  // An interval of 0.1 becomes 0.04 seconds.
  interval_ = hurries ? static_cast<float>(interval * kLatinIntervalFactor) : interval;
  isEnded_ = false;
  resumeTyping();
}

void TypeWriterTTF::showAll() {
  typed_ = getContentCount();
  reveal(typed_);
  finish();
}

void TypeWriterTTF::tick(float dt) {
  const int count = getContentCount();
  // With 5 characters, 5 wraps to 0 and the next reveal shows 1, so a looping text does not reach
  // `finish`. An empty text must skip the remainder, which would divide by zero.
  if (autoLoop_ && !needStopAutoLoop_ && count > 0) typed_ %= count;
  if (typed_ >= count) return finish();
  reveal(++typed_);
  if (paragraphPause_ > 0 && getShownText().ends_with("\n\n")) {
    // Must precede the scheduling below, because it cancels a waiting `resumeTyping` too.
    stopTyping();
    interval_ = dt;
    scheduleOnce<&TypeWriterTTF::resumeTyping>(paragraphPause_);
  }
}

void TypeWriterTTF::resumeTyping() {
  schedule<&TypeWriterTTF::tick>(interval_);
}

void TypeWriterTTF::stopTyping() {
  unschedule<&TypeWriterTTF::tick>();
  // A pause may be pending when `show` or `showAll` interrupts; left alone, it would start the
  // typing again.
  unschedule<&TypeWriterTTF::resumeTyping>();
}

void TypeWriterTTF::finish() {
  // Stopped and marked as ended before the callback, so that a `show` called from there is not
  // undone.
  stopTyping();
  isEnded_ = true;
  // A copy, because the callback may replace itself.
  if (const auto finished = finished_) finished();
}

}  // namespace game
