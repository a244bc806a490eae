/*
 * Gives the engine's rich text a factory and a second name for `clear`.
 */
#pragma once

#include "engine/ui/RichText.h"
#include "game/Prelude.h"

namespace game {

class MyRichText : public RichText {
 public:
  static MyRichText* create() { return make<MyRichText>(); }

  void removeAllElements() { clear(); }
};

}  // namespace game
