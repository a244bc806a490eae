#pragma once

#include <array>
#include <string>

#include "game/overlays/HintGame.h"

namespace game {

class MyButton;
class MyRichText;

/// Type a long code of 0s and 1s, on two keys that swap places just before the last digit.
class CodeGame : public HintGame {
 public:
  CodeGame(PromptLayer& host, std::size_t length) : HintGame(host), length_(length) {}
  bool init() override;

  MyButton* getKey(int digit) const { return keys_[digit]; }
  MyRichText* getCodeLbl() const { return codeLbl_; }

 private:
  void beginRound() override { beginCodeMode(); }
  void beginCodeMode();
  std::string generateCode() const;
  void codeBtnClicked(int digit);
  void refreshCodeLbl();
  void switchCodeBtn();
  void arrangeKeys(bool switched);
  void setKeysEnabled(bool enabled);
  void celebrate();

  std::size_t length_;
  Ref<GameObject> screen_;
  Ref<GameObject> base_;
  std::array<Ref<MyButton>, 2> keys_;
  Ref<MyRichText> codeLbl_;
  std::string code_;
  std::size_t typed_ = 0;
  bool lastWasWrong_ = false;
};

}  // namespace game
