#pragma once

#include "game/Prelude.h"

namespace game {

class Veil;

/// A dialog of the title scene, on a veil that keeps every touch from what lies beneath. It starts hidden,
/// and may be shown again and again.
class ModalLayer : public Layer {
 public:
  ModalLayer();

  virtual void show();
  void hide();
  bool isShowing() const { return dialog_->isVisible(); }

 protected:
  /// For `init`: adds the dialog in the middle of the screen.
  void setDialog(Node* dialog);

 private:
  Ref<Veil> veil_;
  Ref<Node> dialog_;
};

}  // namespace game
