/*
 * Declares a message dialog that reserves space for a picture through two layout overrides and
 * places it when shown.
 */
#pragma once

#include "game/widgets/MyDialog.h"

namespace game {

class GameObject;

/// A dialog with a picture above its text.
class MyDialogWithImage : public MyDialog {
 public:
  // Null if the frame's picture does not load. The text is already set in the result.
  static MyDialogWithImage* create(float width, std::string_view text, std::string_view imageFile);

  GameObject* getCenterImage() const { return centerImage_; }
  float getCalcHeight() const override;
  void show() override;

 protected:
  Vec2 getAdjustedContentLabelPosition() const override;

 private:
  void initCenterImage(std::string_view file);
  float imageRoom() const;

  Ref<GameObject> centerImage_;
};

}  // namespace game
