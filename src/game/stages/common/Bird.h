#pragma once

#include "game/objects/GameObject.h"

namespace game {

/// One of the three birds that relieve themselves on the hero. It faces right and flaps for ever; where it
/// flies is up to its owner.
class Bird : public GameObject {
 public:
  static constexpr int kKinds = 3;

  /// `kind` counts from 0.
  static Bird* add(Node* parent, int z, int kind);
  explicit Bird(int kind) : kind_(kind) {}
  bool init() override;

  int kind() const { return kind_; }
  /// Screws its eye shut for the effort, or opens it again.
  void setStraining(bool straining);

 private:
  std::string pictureOf(std::string_view part) const;
  GameObject* addPart(std::string_view part);

  int kind_;
  Ref<GameObject> eye_;
};

}  // namespace game
