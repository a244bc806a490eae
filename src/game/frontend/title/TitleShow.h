#pragma once

#include <array>

#include "game/Prelude.h"

namespace game {

class Skit;
class TitleFrame;

/// Plays the title scene's six gags round and round, in an order that it shuffles once.
class TitleShow : public Node {
 public:
  TitleShow() { initRandomAnimIndex(); }

  /// The gags follow by themselves.
  void beginIntro(TitleFrame* frame);
  void beginRandomAnim();

 private:
  void initRandomAnimIndex();
  void present(Skit* skit);

  std::array<Skit* (*)(), 6> gagOrder_{};
  std::size_t gagCounter_ = 0;
};

}  // namespace game
