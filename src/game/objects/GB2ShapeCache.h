#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class b2Body;

namespace game {

/// The outlines of bodies that are neither boxes nor circles, from shape property lists.
class GB2ShapeCache {
 public:
  static GB2ShapeCache* sharedGB2ShapeCache();

  /// Replaces bodies of the same names. A shape that Box2D could not use is left out.
  void addShapesWithFile(std::string_view file);
  /// An unknown name adds nothing.
  void addFixturesToBody(b2Body* body, std::string_view name) const;

 private:
  struct BodyRecord;

  std::map<std::string, std::shared_ptr<const BodyRecord>, std::less<>> shapes_;
};

}  // namespace game
