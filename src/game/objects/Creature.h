#pragma once

#include <vector>

#include "game/objects/GameObject.h"

class b2Contact;

namespace game {

/// A game object that stands on things, and knows what they are. The contact listeners keep that record.
class Creature : public GameObject {
 public:
  enum class State { Ground = 0, Air = 1 };

  /// Null if the picture does not load.
  static Creature* create(std::string_view file);

  virtual void jump() {}
  bool canJump() const { return !objectOnFoot_.empty(); }
  bool standOn(const Node* object) const;

  /// An object counts once for each contact by which it supports the creature.
  void addObjectOnFoot(Sprite* object) { objectOnFoot_.emplace_back(object); }
  void removeObjectOnFoot(const Sprite* object);

  /// These contacts are only ever compared, never read.
  void addFootContact(const b2Contact* contact);
  void removeFootContact(const b2Contact* contact) { std::erase(footContacts_, contact); }
  bool contansFootContant(const b2Contact* contact) const;

  /// Only the hero keeps this up to date.
  State state = State::Air;
  bool isDead = false;

 private:
  std::vector<Weak<Sprite>> objectOnFoot_;
  std::vector<const b2Contact*> footContacts_;
};

}  // namespace game
