#include "game/widgets/TalkBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

constexpr PaddingInfo kUsualPadding{20, 20, 20, 50};
constexpr float kUsualFontSize = 18;
constexpr float kSlide = 15;
constexpr float kSpaceAbove = 20;

struct UsualLook {
  std::string_view image;
  Rect capInsets;
  Vec2 anchor;
};
constexpr UsualLook kTailOnTheLeft{"Talkbox_left_bottom.png", {64, 18, 80, 70}, {0, 0}};
constexpr UsualLook kTailOnTheRight{"Talkbox_right_bottom.png", {18, 18, 86, 70}, {1, 0}};
/// The tail of the usual bubble on the left, which its corner holds whatever the bubble's size: its tip, from
/// the bubble's bottom-left corner, and the way it points, from the middle of its root to its tip.
constexpr Vec2 kTailTip{14, 4};
constexpr Vec2 kTailPoints{-27, -28};

/// A bubble sinking by a pixel costs as much as stepping aside or up by two: it sinks onto what lies at the
/// speaker's feet. Crossing to his other side costs as much as stepping aside by half a hero's height.
constexpr float kSinking = 2;
constexpr float kCrossing = 24;
/// Float sums along an edge may miss it by a little.
constexpr float kLeeway = 1.f / 64;

TalkBox* createUsual(const UsualLook& look, std::string_view text, float width) {
  auto* box = TalkBox::create(look.image, look.capInsets, kUsualPadding, text, width, kUsualFontSize);
  if (box) box->setAnchor(look.anchor);
  return box;
}

Rect shifted(const Rect& rect, Vec2 by) {
  return Rect::at(rect.origin() + by, rect.size());
}

bool isApart(const Rect& a, const Rect& b) {
  return a.right() <= b.left() + kLeeway || b.right() <= a.left() + kLeeway ||
         a.top() <= b.bottom() + kLeeway || b.top() <= a.bottom() + kLeeway;
}

bool isWithin(const Rect& inner, const Rect& outer) {
  return inner.left() >= outer.left() - kLeeway && inner.right() <= outer.right() + kLeeway &&
         inner.bottom() >= outer.bottom() - kLeeway && inner.top() <= outer.top() + kLeeway;
}

/// Whether the ray from `from` along `way` meets `target`.
bool meets(Vec2 from, Vec2 way, const Rect& target) {
  float nearest = 0;
  float furthest = std::numeric_limits<float>::infinity();
  const auto narrow = [&](float start, float step, float low, float high) {
    if (step == 0) return start >= low - kLeeway && start <= high + kLeeway;
    const float a = (low - kLeeway - start) / step;
    const float b = (high + kLeeway - start) / step;
    nearest = std::max(nearest, std::min(a, b));
    furthest = std::min(furthest, std::max(a, b));
    return nearest <= furthest;
  };
  return narrow(from.x, way.x, target.left(), target.right()) &&
         narrow(from.y, way.y, target.bottom(), target.top());
}

std::array<Vec2, 4> cornersOf(const Rect& rect) {
  return {rect.origin(), Vec2{rect.right(), rect.bottom()}, Vec2{rect.left(), rect.top()},
          Vec2{rect.right(), rect.top()}};
}

/// The bubble on one side of its speaker, as it was set there.
struct Side {
  Rect box;
  Vec2 tip;
  Vec2 points;
  bool crossed;
};

/// The places to weigh, as shifts from where the bubble was set. The cost grows straight with the shift each
/// way, so it is least at a corner of the region where the bubble serves, or where that region meets an axis;
/// the region's edges are those of the obstacles and the screen, the speaker's middle, and the lines along
/// which the tail just grazes him.
std::vector<Vec2> shiftsToTry(const Side& side, const Rect& speaker, std::span<const Rect> obstacles,
                              const Rect& screen) {
  std::vector<float> across{0, speaker.middle().x - side.tip.x, screen.left() - side.box.left(),
                            screen.right() - side.box.right()};
  std::vector<float> up{0, speaker.middle().y - side.tip.y, screen.bottom() - side.box.bottom(),
                        screen.top() - side.box.top()};
  for (const Rect& obstacle : obstacles) {
    across.insert(across.end(), {obstacle.left() - side.box.right(), obstacle.right() - side.box.left()});
    up.insert(up.end(), {obstacle.bottom() - side.box.top(), obstacle.top() - side.box.bottom()});
  }
  std::vector<Vec2> shifts;
  for (const float x : across) {
    for (const float y : up) shifts.emplace_back(x, y);
  }
  for (const Vec2 corner : cornersOf(speaker)) {
    const Vec2 off = corner - side.tip;
    for (const float x : across) shifts.emplace_back(x, off.y - side.points.y * (off.x - x) / side.points.x);
    for (const float y : up) shifts.emplace_back(off.x - side.points.x * (off.y - y) / side.points.y, y);
  }
  return shifts;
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
  auto* box = createUsual(kTailOnTheLeft, text, width);
  if (box) box->tailOnTheLeft_ = true;
  return box;
}

TalkBox* TalkBox::createRight(std::string_view text, float width) {
  auto* box = createUsual(kTailOnTheRight, text, width);
  if (box) box->tailOnTheLeft_ = false;
  return box;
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

Vec2 TalkBox::getTailTip() const {
  const Rect shown = box();
  return tailOnTheLeft_ == true ? shown.origin() + kTailTip
                                : Vec2{shown.right() - kTailTip.x, shown.y + kTailTip.y};
}

Vec2 TalkBox::getTailWay() const {
  return {tailOnTheLeft_ == true ? kTailPoints.x : -kTailPoints.x, kTailPoints.y};
}

void TalkBox::standClear(const Rect& speaker, std::span<const Rect> obstacles, const Rect& screen) {
  if (!tailOnTheLeft_) return;
  const Rect box = this->box();
  const Side set{box, getTailTip(), getTailWay(), false};
  const float mirror = 2 * speaker.middle().x;
  const Side across{{mirror - box.right(), box.y, box.width, box.height},
                    {mirror - set.tip.x, set.tip.y},
                    {-set.points.x, set.points.y},
                    true};
  const float outward = set.tip.x > speaker.middle().x ? 1 : -1;
  // A tail that only grazes the corner of his box may miss him: it must aim at his middle half.
  const Rect aim{speaker.x + speaker.width / 4, speaker.y, speaker.width / 2, speaker.height};
  const auto serves = [&](const Side& side, Vec2 by) {
    const Rect moved = shifted(side.box, by);
    const Vec2 tip = side.tip + by;
    if (!side.crossed && (tip.x - set.tip.x) * outward > kLeeway) return false;
    return isWithin(moved, screen) && tip.y >= speaker.middle().y - kLeeway && meets(tip, side.points, aim) &&
           std::all_of(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return isApart(moved, o); });
  };
  const auto cost = [](const Side& side, Vec2 by) {
    return std::abs(by.x) + (by.y < 0 ? -kSinking * by.y : by.y) + (side.crossed ? kCrossing : 0);
  };
  std::optional<std::pair<float, Vec2>> best;
  bool crosses = false;
  for (const Side& side : {set, across}) {
    for (const Vec2 by : shiftsToTry(side, aim, obstacles, screen)) {
      if ((best && cost(side, by) >= best->first) || !serves(side, by)) continue;
      best = {cost(side, by), by};
      crosses = side.crossed;
    }
  }
  if (!best) return;
  if (crosses) crossOver(speaker.middle().x);
  shift(best->second);
}

/// Takes the other usual picture, with the tail in the other corner, mirrored about the speaker's middle.
void TalkBox::crossOver(float speakerX) {
  const Rect box = this->box();
  const Size size = this->size();
  tailOnTheLeft_ = tailOnTheLeft_ != true;
  const UsualLook& look = *tailOnTheLeft_ ? kTailOnTheLeft : kTailOnTheRight;
  setPicture(look.image);
  setCapInsets(look.capInsets);
  setSize(size);
  setAnchor(look.anchor);
  setPosition({2 * speakerX - box.right() + look.anchor.x * box.width, position().y});
}

}  // namespace game
