#pragma once

#include <vector>

#include "game/widgets/MyButton.h"
#include "game/widgets/MyLayerColor.h"
#include "game/widgets/TalkBox.h"
#include "game/widgets/TypeWriterTTF.h"

// The furniture of a cut scene. It goes on a node that does not scroll.

namespace game {

class GameObject;

/// Black bars along the top and the bottom of the screen.
class CinemaBars : public Node {
 public:
  /// They start in place, reaching 2 px beyond the screen.
  static CinemaBars* add(Node* parent, float height);
  explicit CinemaBars(float height);

  /// Puts them just outside the screen, and brings them in.
  void slideIn(float seconds);
  void slideApart(float seconds, float distance);

 private:
  Ref<MyLayerColor> top_;
  Ref<MyLayerColor> bottom_;
};

/// A talk in subtitles. Whoever speaks gets a bubble of dots; when a line has been typed an arrow shows, and
/// a tap anywhere goes on. It must live as long as the node that it is put on.
class CinemaDialog {
 public:
  enum class Slide { Left, Right };
  struct Layout {
    float subtitleY = 40;
    float arrowY = 41;
    int z = 7;
  };
  /// What a speaker's bubble is made with.
  static constexpr std::string_view kDots = "........";

  CinemaDialog(Node* parent, Layout layout, std::function<void()> tapped);
  CinemaDialog(const CinemaDialog&) = delete;
  CinemaDialog& operator=(const CinemaDialog&) = delete;

  /// The bubble is hidden until its owner speaks. The caller adds it to a parent and places it.
  TalkBox* addBubble(TalkBox* bubble);
  void dispatchDialogInfo(std::string_view text, TalkBox* speaker, Slide slide);
  /// A subtitle without a speaker; the arrow is then the caller's to show.
  void narrate(std::string_view text, std::function<void()> typed);
  /// Hides everything. A line that is still being typed will not bring the arrow back.
  void hide();

  TypeWriterTTF* getSubtitle() const { return subtitle_; }
  GameObject* getNextBtn() const { return nextBtn_; }

 private:
  void addNextBtn(Node* parent, Layout layout, std::function<void()> tapped);
  void lineTyped();

  Ref<TypeWriterTTF> subtitle_;
  Ref<GameObject> nextBtn_;
  std::vector<Ref<TalkBox>> bubbles_;
};

/// In the top-left corner, over the bars.
MyButton* addSkipButton(Node* parent, std::function<void()> clicked);

}  // namespace game
