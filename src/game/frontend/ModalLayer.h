#pragma once

#include "game/Prelude.h"
#include "game/widgets/MyDialog.h"

namespace game {

class Veil;

/// A dialog of the title scene, on a veil that keeps every touch from what lies beneath. It starts hidden,
/// and may be shown again and again.
class ModalLayer : public Layer {
 public:
  ModalLayer();

  /// These two see to the veil; an override adds its dialog.
  virtual void show();
  virtual void hide();
  bool isShowing() const;

 protected:
  /// For `init`: adds the dialog, hidden, in the middle of the screen.
  void addDialog(Node* dialog);

 private:
  Ref<Veil> veil_;
};

/// A modal layer whose dialog is a `MyDialog`, which shows and hides with it.
class DialogLayer : public ModalLayer {
 public:
  void show() override;
  void hide() override;

 protected:
  /// For `init`.
  void addDialog(MyDialog* dialog);

 private:
  Ref<MyDialog> dialog_;
};

}  // namespace game
