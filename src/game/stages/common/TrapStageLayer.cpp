/*
 * Gives stages their common building blocks: props on the map, bodies for them, reactions to
 * contact, deaths and pits. An object is placed first, then given a body, then a handler. Handlers
 * sit in slots on the touched object, and filling a slot replaces what was there, so two helpers
 * that use the same slot do not add up. One-time reactions share the object's `isTriggered` flag
 * as their memory.
 */
#include "game/stages/common/TrapStageLayer.h"

#include "game/overlays/DPadLayer.h"
#include "game/overlays/OptionLayer.h"
#include "game/util/Hook.h"

namespace game {
namespace {

/// How many tiles deep the ground is wherever it can fall away.
constexpr int kFloorDepth = 5;

}  // namespace

// Props.

GameObject* TrapStageLayer::addProp(std::string_view picture, Vec2 corner, int z) {
  return add(GameObject::create(picture), corner, z);
}

GameObject* TrapStageLayer::addPropAround(std::string_view picture, Vec2 centre, int z) {
  auto* prop = GameObject::create(picture, getMap(), z);
  prop->setPosition(centre);
  return prop;
}

// The shape comes first because the settings after it act on the body that it creates. The offset
// counts only for a box. Whatever is not static is also registered for updates.
GameObject* TrapStageLayer::giveBody(GameObject* object, const BodyPlan& plan) {
  if (plan.shape == Shape::Box) {
    object->createBox2dObjectWithPolyShape(getWorld(), plan.size, plan.offset);
  } else {
    object->createBox2dObjectWithEdgeShape(getWorld(), plan.size);
  }
  object->setBodyType(plan.type);
  object->setSensor(plan.sensor);
  if (plan.friction) object->setFriction(*plan.friction);
  object->setGravityScale(plan.gravityScale);
  object->setSpeed(plan.speed);
  object->nodeFollowsBody = !plan.nodeDriven;
  if (plan.type != BodyType::Static) applyUpdate(object);
  return object;
}

// The object must have a body already. If that was static, `giveBody` did not register it for
// updates, so this has to.
void TrapStageLayer::letFall(GameObject* object, float gravityScale) {
  object->setGravityScale(gravityScale);
  object->setBodyType(BodyType::Dynamic);
  applyUpdate(object);
}

void TrapStageLayer::letAllFall(const std::vector<GameObject*>& objects, float gravityScale) {
  for (GameObject* object : objects) letFall(object, gravityScale);
}

GameObject* TrapStageLayer::addBlock(std::string_view picture, Vec2 corner, int z) {
  return giveBody(addProp(picture, corner, z), {.shape = Shape::Edges});
}

Brick* TrapStageLayer::addBrick(Vec2 corner, Shape shape) {
  Brick* brick = add(Brick::create(), corner);
  giveBody(brick, {.shape = shape});
  return brick;
}

UnknownBrick* TrapStageLayer::addQuestionBrick(Vec2 corner, Shape shape, int z) {
  UnknownBrick* brick = add(UnknownBrick::create(), corner, z);
  giveBody(brick, {.shape = shape});
  return brick;
}

UnknownBrick* TrapStageLayer::addHiddenBrick(Vec2 corner, Shape shape, int z) {
  UnknownBrick* brick = addQuestionBrick(corner, shape, z);
  // Only the picture is hidden; the body stays, so the hero can bump into what he does not see.
  brick->setVisible(false);
  return brick;
}

Slime* TrapStageLayer::addSlime(Vec2 corner, int z, Size bodySize) {
  Slime* slime = add(Slime::create(), corner, z);
  // This does not go through `giveBody`, so the defaults of `BodyPlan` do not apply to slimes.
  slime->createBox2dObjectWithPolyShape(getWorld(), bodySize);
  applyUpdate(slime);
  return slime;
}

HelloBoard* TrapStageLayer::addBoard(Size size, Vec2 corner, std::string_view text, std::string_view emoji,
                                     int z) {
  auto* board = HelloBoard::createT(size.width, size.height);
  board->setPosition(corner);
  board->setContent(text);
  if (!emoji.empty()) board->setEmoji(emoji);
  getMap()->addChild(board, z);
  return board;
}

GameObject* TrapStageLayer::addQuestionMark(Vec2 centre, float extraWidth, int z,
                                            std::function<void()> taken) {
  GameObject* mark = addPropAround("QuestionMark.png", centre, z);
  // Only the sensor grows: a mark 30 wide with 20 extra is felt across 50.
  giveBody(mark, {.size = {mark->width() + extraWidth, mark->height()}, .sensor = true});
  onFirstHeroTouch(mark, [mark, taken = std::move(taken)] {
    mark->setVisible(false);
    playEffect("Audio_ao.mp3");
    taken();
  });
  return mark;
}

// The item starts with its top level with the brick's and ends standing on it, so it rises by its
// own height. With the brick's top at 200 and an item 40 high, its centre goes from 180 to 220. It
// has no body on the way; `risen` is the place to give it one.
void TrapStageLayer::riseFromBrick(GameObject* item, const GameObject* brick, float seconds,
                                   std::function<void()> risen, float offsetX) {
  const Vec2 top{brick->x() + offsetX, brick->getMaxY()};
  const Vec2 halfItem{0, item->height() / 2};
  item->setPosition(top - halfItem);
  getMap()->addChild(item, kPropZ - 1);
  playEffect("Audio_misc_4.mp3");
  item->run(sequence(moveTo(seconds, top + halfItem), call(std::move(risen))));
}

// Box2D combines the frictions of two touching shapes by multiplying them under a root, so zero
// here means no braking on any ground.
void TrapStageLayer::sendSliding(GameObject* item, float speed) {
  giveBody(item, {.type = BodyType::Dynamic,
                  .size = {item->width(), item->height() - 2},
                  .friction = 0,
                  .speed = {speed, 0}});
}

// Areas.

SensorObject* TrapStageLayer::addTrigger(Rect area, std::function<void()> entered, Shape shape) {
  auto* trigger = shape == Shape::Box ? SensorObject::createWithPolyShapeWithLeftBottom(getWorld(), area)
                                      : SensorObject::createWithEdgeShapeWithLeftBottom(getWorld(), area);
  trigger->onTrigger = std::move(entered);
  getMap()->addChild(trigger, kPropZ);
  return trigger;
}

SensorObject* TrapStageLayer::addTriggerUntil(Rect area, std::function<bool()> entered) {
  SensorObject* trigger = addTrigger(area, {});
  // The callback is filled in afterwards because it needs the trigger itself. Its answer becomes
  // the flag: false leaves the trigger ready for the next entry, true spends it.
  trigger->onTrigger = [trigger, entered = std::move(entered)] { trigger->isTriggered = entered(); };
  return trigger;
}

SensorObject* TrapStageLayer::addRepeatingTrigger(Rect area, std::function<void()> entered) {
  return addTriggerUntil(area, [entered = std::move(entered)] {
    entered();
    return false;
  });
}

void TrapStageLayer::addTripwire(Rect area, std::function<void(Sprite* other)> entered) {
  SensorObject* wire = addTrigger(area, {});
  // Only a dynamic body meets a kinematic one.
  wire->setBodyType(BodyType::Dynamic);
  // A dynamic wire would otherwise fall out of its place.
  wire->setGravityScale(0);
  wire->onObjectBeginContact = [entered = std::move(entered)](Sprite* other, const Contact&) {
    entered(other);
  };
}

SensorObject* TrapStageLayer::addWall(Rect area, Shape shape) {
  SensorObject* wall = addTrigger(area, {}, shape);
  // A trigger that is no longer a sensor is solid, and its empty callback leaves it with nothing
  // to report.
  wall->setSensor(false);
  return wall;
}

// Reactions.

void TrapStageLayer::onHeroTouch(GameObject* object, std::function<void()> touched) {
  object->onPlayerBeginContact = [touched = std::move(touched)](const Contact&) { touched(); };
}

void TrapStageLayer::onFirstHeroTouch(GameObject* object, std::function<void()> touched) {
  onHeroTouch(object, [object, touched = std::move(touched)] {
    // The flag is set before `touched` runs, so a further contact during the call finds it spent.
    if (!std::exchange(object->isTriggered, true)) touched();
  });
}

void TrapStageLayer::onFirstLanding(GameObject* object, std::function<void()> landed) {
  object->onPlayerBeginContact = [object, landed = std::move(landed)](const Contact& contact) {
    // The order matters: a touch from the side stops at the first test and leaves the flag alone,
    // so a later landing still counts.
    if (contact.isFromAbove() && !std::exchange(object->isTriggered, true)) landed();
  };
}

void TrapStageLayer::letHeroThrough(GameObject* object) {
  // Box2D enables a touching contact again at every step, so it has to be disabled in each
  // pre-solve. The beginning of the contact is still reported, and touch handlers work on objects
  // that the hero passes through.
  object->onPlayerPreSolve = [](const Contact& contact) { contact.disable(); };
}

// This uses the same slot as `letHeroThrough`, so the later call of the two wins.
void TrapStageLayer::makeOneWay(GameObject* object) {
  object->onPlayerPreSolve = [](const Contact& contact) {
    if (!contact.isFromAbove()) contact.disable();
  };
}

void TrapStageLayer::letThrough(GameObject* object, std::function<bool(Sprite* other)> passes) {
  object->onObjectPreSolve = [passes = std::move(passes)](Sprite* other, const Contact& contact) {
    // The question is put again at each step of a contact, so the answer may change while the two
    // overlap.
    if (passes(other)) contact.disable();
  };
}

// Deaths.

void TrapStageLayer::killHero(Cry cry, Boo boo) {
  playEffect("Audio_sting.mp3");
  gotoFail(cry, boo);
}

void TrapStageLayer::makeDeadly(GameObject* object, std::function<void()> gloat) {
  onHeroTouch(object, [this, gloat = std::move(gloat)] {
    // The stage's end, not a flag on the object, prevents a second death, so an object can gloat
    // only if it made the kill.
    if (hasEnded()) return;
    killHero();
    callHook(gloat);
  });
}

// Gags.

void TrapStageLayer::raiseSaws(Vec2 corner, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* saw = addProp("Saw2.png", corner + tiles(i, 0), kFrontZ);
    saw->setColor(kRed);
    saw->setOpacity(120);
  }
}

void TrapStageLayer::dropFloor(int firstColumn, int lastColumn) {
  TileLayer* ground = getPlatformTiles();
  if (!ground) return;
  // Both end columns are included. Depth 1 is the last row: in a layer of 12 rows, depths 1 to 5
  // take rows 11 down to 7.
  for (int column = firstColumn; column <= lastColumn; ++column) {
    for (int depth = 1; depth <= kFloorDepth; ++depth)
      dropTile(ground->tileAt({column, ground->rows() - depth}));
  }
}

// The rails stand just outside the pit: for columns 10 to 12 they go into 9 and 13. The left
// rail's pieces come first in the result, each rail from the bottom up.
std::vector<GameObject*> TrapStageLayer::addPitRails(int firstColumn, int lastColumn) {
  std::vector<GameObject*> pieces = addPitRail(firstColumn - 1, false);
  for (GameObject* piece : addPitRail(lastColumn + 1, true)) pieces.push_back(piece);
  return pieces;
}

std::vector<GameObject*> TrapStageLayer::addPitRail(int column, bool mirrored) {
  std::vector<GameObject*> pieces;
  for (int row = 0; row < kFloorDepth; ++row) {
    // Adding half a tile turns a cell's corner into its centre. Row 4, the topmost, gets the end
    // piece.
    pieces.push_back(addPropAround(row == kFloorDepth - 1 ? "Pt_rt.png" : "Pt_line.png",
                                   tiles(column + 0.5f, row + 0.5f), kFrontZ));
    if (mirrored) pieces.back()->setScaleX(-1);
  }
  return pieces;
}

// The rail pieces are not handed back; a stage that wants to move them later calls `dropFloor` and
// `addPitRails` itself.
void TrapStageLayer::openPit(int firstColumn, int lastColumn) {
  dropFloor(firstColumn, lastColumn);
  addPitRails(firstColumn, lastColumn);
}

Vec2 TrapStageLayer::viewPointBetween(float left, float right, Vec2 point) const {
  return viewPointWithin({left, 0, right - left, getMap()->height()}, point);
}

void TrapStageLayer::teleportHero(Vec2 centre) {
  hero()->moveWithBody(centre);
  forceUpdateViewPoint(centre);
}

void TrapStageLayer::setPadAvailable(bool available) {
  // Hiding and disabling are separate settings, and both are switched together. A button added to
  // the stage itself, like the hammer's, is not affected.
  getDPadLayer()->setEnable(available);
  getDPadLayer()->setVisible(available);
}

void TrapStageLayer::setControlsAvailable(bool available) {
  setPadAvailable(available);
  getOptionLayer()->setVisible(available);
}

}  // namespace game
