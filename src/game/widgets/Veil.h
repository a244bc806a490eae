#pragma once

#include "game/Prelude.h"

namespace game {

/// The white sheet behind a panel or dialog. While it is up, nothing beneath it can be touched.
class Veil : public ColorLayer {
 public:
  enum class Touches { Swallowed, PassThrough };

  /// Adds a veil, not yet up, behind all other children of `owner`.
  static Veil* create(Node* owner, Touches touches = Touches::Swallowed);
  explicit Veil(Touches touches);

  /// Fades in from nothing.
  void show();
  /// Fades in from the opacity that it had when it was hidden, so only the first time is gradual.
  void resume();
  void hide() { setVisible(false); }
};

}  // namespace game
