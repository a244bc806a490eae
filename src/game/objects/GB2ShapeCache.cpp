#include "game/objects/GB2ShapeCache.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "engine/storage/Assets.h"
#include "game/Prelude.h"

namespace game {

namespace {

// Both in metres. Box2D aborts on a polygon that is flat, or so far out that rounding flattens it.
constexpr float kMinThickness = 2 * b2_linearSlop;
constexpr float kMaxReach = 1000;

using Shapes = std::vector<std::shared_ptr<const b2Shape>>;

/// One entry of a body's "fixtures": several shapes of the same material.
struct FixtureRecord {
  b2FixtureDef definition;
  Shapes shapes;
  int callbackValue = 0;
};

/// Reads "{x,y}". Anything else gives a point that `isInReach` rejects.
b2Vec2 readPoint(const PropertyList& text, float ratio) {
  b2Vec2 point;
  char opening = 0;
  char comma = 0;
  std::istringstream in(text.text());
  in.imbue(std::locale::classic());
  if (!(in >> opening >> point.x >> comma >> point.y) || opening != '{' || comma != ',') return {NAN, NAN};
  return {point.x / ratio, point.y / ratio};
}

bool isInReach(b2Vec2 point) {
  return point.Length() < kMaxReach;
}

bool isThickTriangle(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  const float longestSide = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
  return std::abs(b2Cross(b - a, c - a)) > kMinThickness * longestSide;
}

bool isUsablePolygon(const std::vector<b2Vec2>& corners) {
  if (corners.size() > b2_maxPolygonVertices || !std::ranges::all_of(corners, isInReach)) return false;
  for (const b2Vec2 b : corners) {
    for (const b2Vec2 c : corners) {
      if (isThickTriangle(corners.front(), b, c)) return true;
    }
  }
  return false;
}

Shapes readPolygons(const PropertyList& polygons, float ratio) {
  Shapes shapes;
  for (const PropertyList& polygon : polygons.items()) {
    std::vector<b2Vec2> corners;
    for (const PropertyList& corner : polygon.items()) corners.push_back(readPoint(corner, ratio));
    if (!isUsablePolygon(corners)) continue;
    const auto shape = std::make_shared<b2PolygonShape>();
    shape->Set(corners.data(), static_cast<int>(corners.size()));
    shapes.push_back(shape);
  }
  return shapes;
}

Shapes readCircle(const PropertyList& circle, float ratio) {
  const auto shape = std::make_shared<b2CircleShape>();
  shape->m_p = readPoint(circle["position"], ratio);
  shape->m_radius = circle["radius"].toFloat() / ratio;
  const bool isUsable = isInReach(shape->m_p) && shape->m_radius > 0 && shape->m_radius < kMaxReach;
  return isUsable ? Shapes{shape} : Shapes{};
}

Shapes readShapes(const PropertyList& fixture, float ratio) {
  if (!(ratio > 0)) return {};
  const std::string& type = fixture["fixture_type"].text();
  if (type == "POLYGON") return readPolygons(fixture["polygons"], ratio);
  if (type == "CIRCLE") return readCircle(fixture["circle"], ratio);
  return {};
}

/// A C string that is never freed: fixtures outlive the record that they were made from.
std::uintptr_t toUserData(const PropertyList& id) {
  static std::set<std::string> ids;
  return id.isNull() ? 0 : reinterpret_cast<std::uintptr_t>(ids.insert(id.text()).first->c_str());
}

b2FixtureDef readDefinition(const PropertyList& fixture) {
  b2FixtureDef definition;
  definition.filter.categoryBits = static_cast<uint16>(fixture["filter_categoryBits"].toInt());
  definition.filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].toInt());
  definition.filter.groupIndex = static_cast<int16>(fixture["filter_groupIndex"].toInt());
  definition.friction = fixture["friction"].toFloat();
  definition.density = fixture["density"].toFloat();
  definition.restitution = fixture["restitution"].toFloat();
  definition.isSensor = fixture["isSensor"].toInt() != 0;
  definition.userData.pointer = toUserData(fixture["id"]);
  return definition;
}

}  // namespace

struct GB2ShapeCache::BodyRecord {
  std::vector<FixtureRecord> fixtures;
  b2Vec2 anchorPoint;  ///< Not applied: vertices count from the node's position.
};

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache() {
  static PerLaunch<GB2ShapeCache> instance;
  return &*instance;
}

void GB2ShapeCache::addShapesWithFile(std::string_view file) {
  const PropertyList list = assets().propertyList(file);
  const float ratio = list["metadata"]["ptm_ratio"].toFloat();
  for (const auto& [name, body] : list["bodies"].entries()) {
    const auto record = std::make_shared<BodyRecord>();
    record->anchorPoint = readPoint(body["anchorpoint"], 1);
    for (const PropertyList& fixture : body["fixtures"].items()) {
      record->fixtures.push_back(
          {readDefinition(fixture), readShapes(fixture, ratio), fixture["id"].toInt()});
    }
    shapes_[name] = record;
  }
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, std::string_view name) const {
  const auto found = shapes_.find(name);
  if (found == shapes_.end()) return assets().noteMissing(name);
  for (const FixtureRecord& fixture : found->second->fixtures) {
    b2FixtureDef definition = fixture.definition;
    for (const auto& shape : fixture.shapes) {
      definition.shape = shape.get();
      body->CreateFixture(&definition);
    }
  }
}

}  // namespace game
