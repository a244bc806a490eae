#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "game/util/CooBase.h"

namespace game {

/// The game's one button: a single picture that darkens under the finger, a click sound, and a title that
/// may widen it. ButtonStyles.h has the recurring kinds.
class MyButton : public Button, public CooBase {
 public:
  using ClickedFunc = std::function<void(MyButton*)>;

  static constexpr std::string_view DEFAULT_CLICK_SOUND = "Audio_menu_btn_click.mp3";

  static MyButton* create() { return make<MyButton>(); }
  static MyButton* create(std::string_view file) { return make<MyButton>(file); }
  MyButton() = default;
  explicit MyButton(std::string_view file);
  bool init() override;

  void loadAllTextures(std::string_view file, bool darkenPressed = true);

  /// Replaces the callback, which may remove the button or replace itself.
  void setClickedFunc(ClickedFunc function) { clicked_ = std::move(function); }
  void setClickedFunc(std::function<void()> function);
  /// Empty means silent.
  void setClickSound(std::string_view file);
  void playClickSound() const;

  /// Unlike `setTitle`, this fits the width to the title.
  void mySetTitleText(std::string_view text);
  void adjustWidthIfNeeded();
  /// A title never shrinks the button below this width.
  void setSize(Size size) override;
  void setMinWidth(float width) { minWidth_ = width; }
  /// The space kept on each side of the title.
  void setMinPadX(float padding) { minPadX_ = padding; }

  void myGray();
  void myUnGray();
  void setInvisableAndUntouchable(bool hidden);
  void forceToNormal() { showLook(Look::Normal); }
  void forceToClicked() { showLook(Look::Pressed); }
  void forceToDisabled() { showLook(Look::Disabled); }
  void mySetSwallow(bool swallows) { setSwallows(swallows); }
  /// Ends the current press without a click.
  void forceCancel() { cancelPress(); }
  /// Whether the children take the button's opacity every frame.
  void setNeedSyncChildOpacity(bool syncs);
  void safeScheduleUpdate() { setUpdating(true); }
  bool checkIfSelfVisible() const { return isShown(); }

  NineSlice* getNormalRenderer() const { return picture(Look::Normal); }
  NineSlice* getClickedRenderer() const { return picture(Look::Pressed); }
  NineSlice* getDiableRenderer() const { return picture(Look::Disabled); }
  Label* getTitleRenderer() const { return title(); }

  Vec2 getOrigin() const override { return box().origin(); }
  Size getSize() const override { return size(); }
  void mySetPosition(Vec2 position) override { setPosition(position); }
  void update(float dt) override;

  /// For a button of the pad: only a touch that begins on it presses it, not one that slides onto it.
  bool IgnoreSlideIn = false;

 protected:
  virtual void touchButton(TouchPhase phase);
  void darkenPressedPicture();

 private:
  ClickedFunc clicked_;
  std::string clickSound_;
  float minWidth_ = 0;
  float minPadX_ = 8;
  bool syncsChildOpacity_ = false;
};

}  // namespace game
