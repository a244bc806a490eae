#pragma once

#include "game/objects/GameObject.h"
#include "game/widgets/TypeWriterTTF.h"

namespace game {

/// A big arrow that points right and shouts "GO!". It is hidden until then.
class GoSign : public GameObject {
 public:
  static GoSign* add(Node* parent, Vec2 corner, int z);
  bool init() override;

  /// It shows, types its word twice, and hides `lingering` seconds later.
  void urge(float lingering);

 private:
  void shout();

  Ref<TypeWriterTTF> word_;
  int typerCount_ = 0;
};

}  // namespace game
