/*
 * Keeps the lists of what supports a creature and of its foot contacts. Listeners add and remove
 * entries in pairs, and `canJump` holds while a support is left.
 */
#include "game/objects/Creature.h"

#include <algorithm>

namespace game {

Creature* Creature::create(std::string_view file) {
  auto* creature = make<Creature>();
  return creature->initWithFile(file) && creature->myInit() ? creature : nullptr;
}

bool Creature::standOn(const Node* object) const {
  return object &&
         std::ranges::any_of(objectOnFoot_, [object](const Node* support) { return support == object; });
}

void Creature::removeObjectOnFoot(const Sprite* object) {
  const auto found = std::ranges::find(objectOnFoot_, object, &Weak<Sprite>::get);
  // Erases one entry, not all equal ones: an object touching through two contacts still supports
  // the creature when one ends.
  if (found != objectOnFoot_.end()) objectOnFoot_.erase(found);
}

void Creature::addFootContact(const b2Contact* contact) {
  if (contact && !contansFootContant(contact)) footContacts_.push_back(contact);
}

bool Creature::contansFootContant(const b2Contact* contact) const {
  return std::ranges::find(footContacts_, contact) != footContacts_.end();
}

}  // namespace game
