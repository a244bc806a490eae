#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace game {

class MyButton;
class Ribbon;

/// A big panel that takes the title's place, with a ribbon and a back button. It starts above the screen.
/// The title scene's corner buttons go on working around it.
class PanelLayer : public Layer {
 public:
  virtual void show(bool animated = true);
  virtual void hide();
  bool isShowing() const { return isShowing_; }
  /// It does nothing until the owner says what.
  MyButton* getBackBtn() const { return backBtn_; }

 protected:
  explicit PanelLayer(std::string_view picture);

  Node* getMainFrame() const { return mainFrame_; }
  void setHeading(std::string_view text);

 private:
  Ref<Node> mainFrame_;
  Ref<Ribbon> ribbon_;
  Ref<MyButton> backBtn_;
  bool isShowing_ = false;
};

}  // namespace game
