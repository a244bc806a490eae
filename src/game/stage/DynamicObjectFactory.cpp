/*
 * Maps scene names to functions that create them: doRegister() fills the map, and create() looks a
 * name up and runs its function to make a new scene.
 */
#include "game/stage/DynamicObjectFactory.h"

namespace game {

void DynamicObjectFactory::doRegister(std::string_view name, Creator creator) {
  mapCls_().insert_or_assign(std::string(name), std::move(creator));
}

Scene* DynamicObjectFactory::create(std::string_view name) {
  const auto found = mapCls_().find(name);
  return found == mapCls_().end() ? nullptr : found->second();
}

std::map<std::string, DynamicObjectFactory::Creator, std::less<>>& DynamicObjectFactory::mapCls_() {
  static std::map<std::string, Creator, std::less<>> creators;
  return creators;
}

}  // namespace game
