#pragma once

#include "game/Prelude.h"

namespace game {

class GameObject;
class PromptLayer;

/// A mini-game that guards a hint. It is laid out in the space of the hint layer's panel, and ends in that
/// layer's `win` or `failed`.
class HintGame : public Layer {
 public:
  /// `host` must become an ancestor of the game.
  explicit HintGame(PromptLayer& host) : host_(host) {}

  /// Starts from the beginning, also after a loss.
  void begin();

 protected:
  virtual void beginRound() = 0;

  PromptLayer& host() const { return host_; }
  /// Whether the game is undecided and the panel still open.
  bool isLive() const;
  GameObject* addPicture(std::string_view file, Vec2 position, int z = 1);
  void reportAchievement(std::string_view id) const;
  /// Loses the game, with a red mark at `position` in `parent`.
  void failWithMark(Node* parent, Vec2 position);

 private:
  PromptLayer& host_;
  Ref<GameObject> errorMark_;
};

}  // namespace game
