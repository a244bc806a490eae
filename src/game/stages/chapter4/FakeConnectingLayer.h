#pragma once

#include "game/objects/GameObject.h"

namespace game {

class MyDialog;
class MyLabelTTF;
class Veil;

/// A dialog that pretends to call a shop, and always gives up. It calls nothing.
class FakeConnectingLayer : public Layer {
 public:
  static FakeConnectingLayer* create() { return make<FakeConnectingLayer>(); }
  bool init() override;

  /// Every call starts the wait afresh.
  void show();
  void hide();
  bool isShowing() const { return showing_; }
  MyDialog* getDialog() const { return dialog_; }

 private:
  void initBKG();
  void initDialog();
  void giveUp();
  void showStatus(std::string_view logo, std::string_view textKey);

  Ref<MyDialog> dialog_;
  Ref<Veil> whiteLayer_;
  Action delayFailAction_;
  Ref<GameObject> logo_;
  Ref<MyLabelTTF> desc_;
  bool showing_ = false;
};

}  // namespace game
