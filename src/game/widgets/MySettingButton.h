#pragma once

#include "game/widgets/MyButton.h"

namespace game {

class GameObject;

/// A round button whose logo moves with the press.
class MySettingButton : public MyButton {
 public:
  static MySettingButton* create() { return make<MySettingButton>(); }
  static MySettingButton* create(std::string_view logoFile);
  bool init() override;

  GameObject* getLogo() const { return logo_; }

 protected:
  void touchButton(TouchPhase phase) override;

 private:
  Ref<GameObject> logo_;
};

}  // namespace game
