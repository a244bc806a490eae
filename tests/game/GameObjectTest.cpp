/*
 * Exercises the game object as a node tied to a Box2D body: its tag, its box, who moves whom, and
 * which of the two outlives the other. Normally the body leads and each frame copies its place to
 * the node; with nodeFollowsBody off, the node's movement is turned into the body's speed.
 * Destruction is tried from inside contact callbacks and after the world is gone, since game code
 * may do it at either time.
 */
#include "PhysicsFixture.h"

namespace game {
namespace {

using GameObjects = PhysicsFixture;

TEST_F(GameObjects, TypeAndStageTagShareTheTag) {
  GameObject* object = GameObject::create();
  // The type fills the upper part of the tag and the stage tag the lower 16 bits, where 65535
  // stands until one is set. Setting either must leave the other as it was.
  EXPECT_EQ(object->tag(), 2 * 65536 + 65535);
  object->setStageTag(5);
  object->setType(ObjectType::Sensor);
  EXPECT_EQ(object->tag(), 9 * 65536 + 5);
  EXPECT_EQ(typeOf(Sprite::create()), ObjectType::Ground);
}

TEST_F(GameObjects, ArePlacedAndGivenBodiesByTheirScaledBox) {
  GameObject* object = addObject({}, {15, 20});
  object->setScale(2);
  object->setRightTopPostion({100, 100});
  // Scaling by 2 makes the box 30 by 40, so a top right corner at (100, 100) puts the centre at
  // (85, 80).
  EXPECT_TRUE(isNear(object->position(), {85, 80}));

  object->createBox2dObjectWithPolyShape(world.get(), {48, 12}, {24, 0});
  // The offset moves the box's centre to (109, 80), so it covers 85 to 133 across and 74 to 86 up.
  // One point lies just within it, the other just left of it.
  EXPECT_TRUE(object->body->GetFixtureList()->TestPoint(toMetres({132, 85})));
  EXPECT_FALSE(object->body->GetFixtureList()->TestPoint(toMetres({84, 80})));
  object->createBox2dObjectWithCircleShape(world.get());
  EXPECT_FLOAT_EQ(object->body->GetFixtureList()->GetShape()->m_radius, 0.625f);
  // A second shape replaces the body and does not add another.
  EXPECT_EQ(world->GetBodyCount(), 1);
}

TEST_F(GameObjects, EitherTheNodeOrTheBodyLeads) {
  GameObject* object = addObject({}, {24, 24});
  object->createBox2dObjectWithPolyShape(world.get());
  object->setBodyType(BodyType::Kinematic);
  object->setRotation(30);
  frames();
  EXPECT_EQ(object->rotation(), 30) << "a body that cannot turn leaves the rotation alone";

  object->setFixedRotation(false);
  object->nodeFollowsBody = false;
  object->setPosition({12, 6});
  // A step of no length cannot give a speed, so the result must be zero and not a division by
  // zero.
  object->updatePostion(0);
  EXPECT_EQ(object->getSpeed(), Vec2{});
  object->updatePostion(kStep);
  object->nodeFollowsBody = true;
  frames(2);
  // The node moved (12, 6) and turned 30 degrees in one step, and the body takes on that speed.
  // Two frames carry it twice as far, to (24, 12) and 60 degrees, and the node follows.
  EXPECT_TRUE(isNear(object->position(), {24, 12}));
  EXPECT_NEAR(object->rotation(), 60, 0.01);
}

TEST_F(GameObjects, TheUpdateKeepsSpeedAndOpacityAndItsFunctionMayClearItself) {
  GameObject* hero = addHero({0, 100});
  Node* hat = Node::create();
  hero->addChild(hat);
  hero->setOpacity(40);
  hero->setNeedToUpdateSpeedX(3);
  int calls = 0;
  hero->setUpdateFunc([&, left = 3](float) mutable {
    // The function clears itself on its third call but goes on using its captures afterwards, so
    // the object has to keep it alive until the call returns.
    if (--left == 0) hero->setUpdateFunc(nullptr);
    hero->setSpeedX(0);
    ++calls;
  });

  frames(20);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(hat->opacity(), 40);
  // The requested speed of 3 is applied again although the function sets 0. Falling at 45 per
  // second for 20 frames of a sixtieth gives -15.
  EXPECT_TRUE(isNear(hero->getSpeed(), {3, -15}));
}

TEST_F(GameObjects, NewFrictionReachesOnlyTheBodysOwnContacts) {
  for (const float column : {0, 3, 6}) addTile(column, 0);
  const std::array heroes{addHero({12, 48}), addHero({84, 48}), addHero({156, 48})};
  for (GameObject* hero : heroes) hero->setFriction(5);
  frames(5);
  // Box2D keeps the mixed friction in a contact while it lasts, so a change on the fixture alone
  // would not reach a hero who is already standing.
  heroes[1]->setFriction(20);

  const auto frictionUnder = [](GameObject* hero) {
    return hero->body->GetContactList()->contact->GetFriction();
  };
  // Box2D takes the root of the product, and the tile has 0.2: sqrt(5 * 0.2) = 1 and sqrt(20 *
  // 0.2) = 2.
  EXPECT_FLOAT_EQ(frictionUnder(heroes[0]), 1);
  EXPECT_FLOAT_EQ(frictionUnder(heroes[1]), 2);
  EXPECT_FLOAT_EQ(frictionUnder(heroes[2]), 1);
}

TEST_F(GameObjects, ABodyKeepsItsNodeAliveAndANodeOutlivesItsWorld) {
  const Weak removed = addHero({});
  GameObject* survivor = addHero({100, 0});
  removed->removeFromParent();
  frames(2);
  // Off the scene the node is still held by its body, and only destroy lets both go.
  ASSERT_TRUE(removed);
  removed->destroy();
  frames(2);
  EXPECT_FALSE(removed);

  world.reset();
  EXPECT_TRUE(!survivor->body && !survivor->world);
  // With the world gone the object has no body, and both calls must do nothing, so it even stays
  // visible.
  survivor->setSpeed({1, 1});
  survivor->destroy();
  EXPECT_TRUE(survivor->isVisible());
}

TEST_F(GameObjects, MayBeDestroyedFromAnyContactCallback) {
  b2Body* tile = addTile(0, 0);
  GameObject* hero = addHero({12, 60});
  hero->safeScheduleUpdate();
  int ends = 0;
  onBegin = [&](b2Contact*) { hero->destroy(); };
  onEnd = [&](b2Contact* contact) {
    // Removing the hero's body ends its contact, and the hero must still be recognised at that
    // moment. Destroying him again from here has to be harmless.
    ends += B2Util::analysisContact(contact, ObjectType::Player).main == hero;
    hero->destroy();
    // The pointer is emptied as the tile goes, so no later use finds the freed body.
    world->DestroyBody(std::exchange(tile, nullptr));
  };

  seconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(world->GetBodyCount(), 0);
  EXPECT_TRUE(hero->parent() && !hero->isVisible() && !hero->isUpdating());
}

}  // namespace
}  // namespace game
