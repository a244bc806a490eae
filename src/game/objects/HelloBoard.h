#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "game/objects/GameObject.h"

namespace game {

class MyLabelTTF;
class MyScale9Sprite;

/// One of the lines that a board cycles through.
struct HelloBoardInfo {
  std::string text;
  float delay = 0;
  float fontSize = 0;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
};

/// A notice board, placed by its frame's left-bottom corner. It grows taller for a long text, and never
/// shrinks.
class HelloBoard : public GameObject {
 public:
  enum class EmojiPosi { LeftTop = 1, MiddleTop, RightTop, LeftBottom, MiddleBottom, RightBottom };

  static HelloBoard* create(float width, float height) { return make<HelloBoard>(Size{width, height}); }
  static HelloBoard* createT(float width, float height);
  explicit HelloBoard(Size size) : boardSize_(size) {}
  bool init() override;

  void setContent(std::string_view text, HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Center,
                  float fontSize = 18);
  /// Replaces the face on the frame.
  void setEmoji(std::string_view file, EmojiPosi place = EmojiPosi::LeftTop);

  /// Adds a line, shown for `delay` seconds in its turn.
  void addInfo(std::string_view text, float delay, float fontSize, HAlign hAlign, VAlign vAlign);
  /// Starts the endless round of the lines.
  void play();

  MyScale9Sprite* getScale9Sprite() const { return scale9Sprite_; }
  MyLabelTTF* getContentLabel() const { return contentLabel_; }
  GameObject* getEmojiSprite() const { return emojiSprite_; }

 private:
  void initContent();
  float textWidth() const;
  void growToFit(float textHeight);
  void placeEmoji();
  void showNextInfo();

  Ref<MyScale9Sprite> scale9Sprite_;
  Ref<MyLabelTTF> contentLabel_;
  Ref<GameObject> emojiSprite_;
  EmojiPosi emojiPlace_ = EmojiPosi::LeftTop;
  Size boardSize_;
  std::vector<HelloBoardInfo> infos_;
  std::size_t nextInfo_ = 0;
};

}  // namespace game
