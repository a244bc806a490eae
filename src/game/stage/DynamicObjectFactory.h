#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace game {

/// The stages' scenes by name. Each stage file enters its own as the program loads.
class DynamicObjectFactory {
 public:
  using Creator = std::function<Scene*()>;

  /// A static object of this type registers a scene.
  struct Registration {
    Registration(std::string_view name, Creator creator) { doRegister(name, std::move(creator)); }
  };

  DynamicObjectFactory() = delete;

  /// A name that is taken gets the new creator.
  static void doRegister(std::string_view name, Creator creator);
  static bool isRegistered(std::string_view name) { return mapCls_().contains(name); }
  /// Null if the name is unknown or its creator fails.
  static Scene* create(std::string_view name);

 private:
  /// A function, so that the map exists before the first registration, whatever the link order.
  static std::map<std::string, Creator, std::less<>>& mapCls_();
};

}  // namespace game
