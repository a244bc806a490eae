/*
 * Loads body outlines from property lists and stamps them onto Box2D bodies by name. Loading
 * converts points to metres, drops shapes or materials that Box2D could not handle, and reports
 * the first fault of each body. The results are kept by body name, and `addFixturesToBody` then
 * creates one fixture for each stored shape. Files must therefore be loaded before the bodies that
 * use them are built.
 */
#include "game/objects/GB2ShapeCache.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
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
  // The classic locale keeps the point as decimal separator and the comma as divider, whatever the
  // global locale is.
  in.imbue(std::locale::classic());
  if (!(in >> opening >> point.x >> comma >> point.y) || opening != '{' || comma != ',') return {NAN, NAN};
  return {point.x / ratio, point.y / ratio};
}

bool isInReach(b2Vec2 point) {
  // A comparison with NaN is false, so unreadable points fail here too.
  return point.Length() < kMaxReach;
}

bool isThickTriangle(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  const float longestSide = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
  // The cross product is the longest side times the height above it, so this compares that height
  // with the minimum. A triangle 2 metres long and 0.005 high gives 0.01 against 0.02 and counts
  // as flat.
  return std::abs(b2Cross(b - a, c - a)) > kMinThickness * longestSide;
}

// One thick triangle from the first corner is enough. Fewer than three distinct corners give only
// zero areas, so such polygons, and empty ones, count as flat.
bool isThick(const std::vector<b2Vec2>& corners) {
  for (const b2Vec2 b : corners) {
    for (const b2Vec2 c : corners) {
      if (isThickTriangle(corners.front(), b, c)) return true;
    }
  }
  return false;
}

/// Why Box2D could not use the polygon, or nothing.
std::string faultIn(const std::vector<b2Vec2>& corners) {
  if (corners.size() > b2_maxPolygonVertices) {
    return "has " + std::to_string(corners.size()) + " corners, more than " +
           std::to_string(b2_maxPolygonVertices);
  }
  // Reach is tested before thickness, so that the area is never computed from NaN or huge
  // coordinates.
  if (!std::ranges::all_of(corners, isInReach)) return "has a corner that is no point or lies too far out";
  if (!isThick(corners)) return "is flat";
  return {};
}

/// The first thing in a body that cannot be used, as its file should say it.
class Faults {
 public:
  explicit Faults(std::string_view body) : body_(body) {}

  void note(const std::string& what) {
    // Later faults are dropped, which leaves one message for each body.
    if (first_.empty()) first_ = "body \"" + body_ + "\": " + what;
  }
  const std::string& first() const { return first_; }

 private:
  std::string body_;
  std::string first_;
};

Shapes readPolygons(const PropertyList& polygons, float ratio, Faults& faults) {
  Shapes shapes;
  int count = 0;
  for (const PropertyList& polygon : polygons.items()) {
    // Counted before any check, so the number in a message is the polygon's place in the file,
    // starting from 1.
    ++count;
    std::vector<b2Vec2> corners;
    for (const PropertyList& corner : polygon.items()) corners.push_back(readPoint(corner, ratio));
    if (const std::string fault = faultIn(corners); !fault.empty()) {
      faults.note("polygon " + std::to_string(count) + " " + fault);
      // A bad polygon is skipped by itself, and its neighbours in the same fixture are still used.
      continue;
    }
    const auto shape = std::make_shared<b2PolygonShape>();
    shape->Set(corners.data(), static_cast<int>(corners.size()));
    shapes.push_back(shape);
  }
  return shapes;
}

Shapes readCircle(const PropertyList& circle, float ratio, Faults& faults) {
  const auto shape = std::make_shared<b2CircleShape>();
  shape->m_p = readPoint(circle["position"], ratio);
  shape->m_radius = circle["radius"].toFloat() / ratio;
  if (!isInReach(shape->m_p)) faults.note("circle centre is no point or lies too far out");
  // Zero, negative and NaN radii fail the first comparison, and infinite ones the second.
  const bool hasRadius = shape->m_radius > 0 && shape->m_radius < kMaxReach;
  if (!hasRadius) faults.note("circle radius \"" + circle["radius"].text() + "\" is out of range");
  return isInReach(shape->m_p) && hasRadius ? Shapes{shape} : Shapes{};
}

Shapes readShapes(const PropertyList& fixture, float ratio, Faults& faults) {
  // Written as a negation so that NaN is refused as well. No fault is noted here, since
  // `addShapesWithFile` reports the ratio once for the whole file.
  if (!(ratio > 0)) return {};
  const std::string& type = fixture["fixture_type"].text();
  if (type == "POLYGON") return readPolygons(fixture["polygons"], ratio, faults);
  if (type == "CIRCLE") return readCircle(fixture["circle"], ratio, faults);
  faults.note("fixture type \"" + type + "\" is neither POLYGON nor CIRCLE");
  return {};
}

/// A C string that is never freed: fixtures outlive the record that they were made from.
std::uintptr_t toUserData(const PropertyList& id) {
  static std::set<std::string> ids;
  // A set does not move its elements when it grows, so the pointers stay valid, and equal ids
  // share one string. A fixture without an id gets 0.
  return id.isNull() ? 0 : reinterpret_cast<std::uintptr_t>(ids.insert(id.text()).first->c_str());
}

b2FixtureDef readDefinition(const PropertyList& fixture) {
  b2FixtureDef definition;
  // The casts keep the low 16 bits, so a mask written as -1 or as 65535 selects all categories.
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

/// Box2D takes any number for a material, but one that is not finite spreads to the position of every body
/// that touches it, and so does a negative friction, whose square root it takes when two fixtures meet.
bool hasUsableMaterial(const PropertyList& fixture, Faults& faults) {
  // Negative density and restitution pass, as they are finite; friction must also be at least 0.
  const auto check = [&](std::string_view key, bool mayBeNegative) {
    const float number = fixture[key].toFloat();
    const bool isUsable = std::isfinite(number) && (mayBeNegative || number >= 0);
    if (!isUsable) faults.note(std::string(key) + " " + fixture[key].text());
    return isUsable;
  };
  const bool hasFriction = check("friction", false);
  const bool hasDensity = check("density", true);
  // Friction and density were checked beforehand, so short-circuiting cannot skip them.
  return check("restitution", true) && hasFriction && hasDensity;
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
  const PropertyList& ratioText = list["metadata"]["ptm_ratio"];
  const float ratio = ratioText.toFloat();
  // A file without bodies loses nothing by a bad ratio, so it is not reported.
  if (!list["bodies"].entries().empty() && !(ratio > 0))
    assets().noteLoss(file, "ptm_ratio \"" + ratioText.text() + "\" is not above 0");
  for (const auto& [name, body] : list["bodies"].entries()) {
    const auto record = std::make_shared<BodyRecord>();
    record->anchorPoint = readPoint(body["anchorpoint"], 1);
    Faults faults(name);
    for (const PropertyList& fixture : body["fixtures"].items()) {
      // Shapes are read before the material is judged, so a fault in a shape is the one reported
      // when both are bad.
      Shapes shapes = readShapes(fixture, ratio, faults);
      // A bad material drops the whole fixture with its shapes, while the body's other fixtures
      // are still read.
      if (!hasUsableMaterial(fixture, faults)) continue;
      record->fixtures.push_back({readDefinition(fixture), std::move(shapes), fixture["id"].toInt()});
    }
    if (!faults.first().empty()) assets().noteLoss(file, faults.first());
    // Stored even if no fixture survived, so the name stays known and a later lookup does not
    // report it as missing.
    shapes_[name] = record;
  }
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, std::string_view name) const {
  const auto found = shapes_.find(name);
  if (found == shapes_.end()) return assets().noteLoss(name);
  for (const FixtureRecord& fixture : found->second->fixtures) {
    // The cached definition has no shape, so a copy takes each one in turn and the shared record
    // stays unchanged.
    b2FixtureDef definition = fixture.definition;
    for (const auto& shape : fixture.shapes) {
      definition.shape = shape.get();
      // Box2D clones the shape, so the body does not depend on the cache afterwards.
      body->CreateFixture(&definition);
    }
  }
}

}  // namespace game
