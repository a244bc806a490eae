#pragma once

#include <optional>
#include <span>

#include "engine/scene/NineSlice.h"
#include "game/widgets/TypeWriterTTF.h"

namespace game {

/// The space between a bubble's edges and its text. The bottom includes the tail.
struct PaddingInfo {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

/// A speech bubble, as wide as its text needs up to a given width. Place it and add it, then `show` it.
class TalkBox : public NineSlice {
 public:
  /// Null if the picture does not load.
  static TalkBox* create(std::string_view image, Rect capInsets, PaddingInfo padding, std::string_view text,
                         float width, float fontSize);
  /// The usual bubble with its tail, and its anchor, at the bottom left: it goes to the speaker's right.
  static TalkBox* createLeft(std::string_view text, float width = 150);
  /// The usual bubble with its tail, and its anchor, at the bottom right.
  static TalkBox* createRight(std::string_view text, float width = 150);

  /// Other alignments than before replace the label, and with it all that was set on it.
  void setContent(std::string_view text, HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
  TypeWriterTTF* getContentLabel() const { return contentLabel_; }

  /// Types the text or shows it whole. A bubble that fades in also slides into its place, and one that would
  /// reach past the top of the screen moves down.
  void show(float interval, bool typewrite, bool fadeIn, bool slideRight = false, float fadeDuration = 1);
  /// Whether `show` has ever been called.
  bool getIsInShow() const { return isInShow_; }
  void setFinishedFunc(std::function<void()> function);

  /// Where the tail of a usual bubble ends, in the parent's space, and the way it points from its root. Other
  /// bubbles have no tail that these know.
  Vec2 getTailTip() const;
  Vec2 getTailWay() const;
  /// Moves a usual bubble, set beside `speaker`, the least way that keeps it clear of each of `obstacles`,
  /// whole within `screen`, and its tail pointing at him from no lower than his middle; all four in the
  /// parent's space. It would rather step aside or up than sink, and may cross to his other side; on the side
  /// where it was set, its tail comes no further out than there, for someone else may stand there. Where no
  /// place serves, it stays.
  void standClear(const Rect& speaker, std::span<const Rect> obstacles, const Rect& screen);

  /// Makes `show` keep the bubble's top at or below the world height `manualBalanceMaxY` as well.
  bool needManualBalanceY = false;
  float manualBalanceMaxY = 0;

 private:
  void rebuildLabel(std::string_view text, HAlign hAlign, VAlign vAlign);
  void slideIn(float distance, float fadeDuration);
  void checkIfNeedAutoBalance();
  void checkIfNeedManualBalanceY();
  void keepTopBelow(float worldY);
  void crossOver(float speakerX);

  Ref<TypeWriterTTF> contentLabel_;
  PaddingInfo padding_;
  float maxWidth_ = 200;
  float fontSize_ = 18;
  bool isInShow_ = false;
  /// Only the usual bubbles know their tail: whether it lies at the bottom left.
  std::optional<bool> tailOnTheLeft_;
};

}  // namespace game
