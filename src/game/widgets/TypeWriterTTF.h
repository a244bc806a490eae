#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/widgets/MyLabelTTF.h"

namespace game {

/// A label that types its text out. It is white until it is given a colour.
class TypeWriterTTF : public MyLabelTTF {
 public:
  static TypeWriterTTF* create(std::string_view text, std::string_view font, float fontSize,
                               Size dimensions = {}, HAlign hAlign = HAlign::Center,
                               VAlign vAlign = VAlign::Top);
  using MyLabelTTF::MyLabelTTF;

  /// Shows the whole text, wrapped at the dimensions given at creation and within the screen. The label
  /// then has the text's own size, and keeps it while it types.
  void setContent(std::string_view text);
  int getContentCount() const;
  /// What has been typed so far.
  std::string getShownText() const;

  /// Types a character every `interval`, and 2.5 times as fast in a language other than Chinese. A pause
  /// above 0 is made after each blank line, in this and all later showings.
  void show(float interval, float paragraphPause = -1);
  /// Ends the typing at once, and calls the finished callback.
  void showAll();
  /// Called one interval after the last character.
  void setFinishedFunc(std::function<void()> function) { finished_ = std::move(function); }
  bool getIsEnded() const { return isEnded_; }

  void setAutoLoop(bool loops) { autoLoop_ = loops; }
  /// Makes the current pass of a looping text its last.
  void setNeedStopAutoLoop(bool stops) { needStopAutoLoop_ = stops; }
  /// Keeps the interval as given, whatever the language.
  void setIgnoreEnZh(bool ignores) { ignoreEnZh_ = ignores; }

 private:
  void tick(float dt);
  void resumeTyping();
  void stopTyping();
  void reveal(int count);
  void finish();

  Size dimensions_;
  std::function<void()> finished_;
  int typed_ = 0;
  int shown_ = 0;  // Differs from `typed_` after `setContent`, which shows all without ending the typing.
  float interval_ = 0;
  float paragraphPause_ = -1;
  bool autoLoop_ = false;
  bool needStopAutoLoop_ = false;
  bool ignoreEnZh_ = false;
  bool isEnded_ = true;
};

}  // namespace game
