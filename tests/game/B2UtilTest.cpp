/*
 * Checks how Box2D bodies and contacts behave once they are wrapped for the game. Tests place
 * tiles by column and row and heroes by scene position, step the world, and watch the fixture's
 * onBegin and onPreSolve hooks. In those hooks a raw contact is analysed from the side of a chosen
 * main object, which gives the other node, the normal and the points. A tile is 24 units wide and
 * high, and a hero is 20 wide and 48 high, which explains most of the expected positions.
 */
#include "PhysicsFixture.h"

namespace game {
namespace {

class Bodies : public PhysicsFixture {
 protected:
  /// The hero's next contact.
  ContactAnalysis nextContact() {
    // The hook holds a reference to this local, so it must be replaced before the function
    // returns. Later contacts do not overwrite the first, and if none comes in time the result is
    // empty and tests false.
    ContactAnalysis first;
    onBegin = [&](b2Contact* contact) {
      if (!first) first = B2Util::analysisContact(contact, ObjectType::Player);
    };
    until([&] { return static_cast<bool>(first); }, 2);
    onBegin = [](b2Contact*) {};
    return first;
  }
};

TEST_F(Bodies, ADynamicOutlineFallsLikeAnythingElse) {
  b2Body* tile = addTile(0, 0);
  b2Body* freeToTurn = addTile(3, 0);
  for (b2Body* body : {tile, freeToTurn}) B2Util::setBodyType(body, BodyType::Dynamic);
  B2Util::setFixedRotation(freeToTurn, false);
  seconds(1);
  for (b2Body* body : {tile, freeToTurn}) EXPECT_NEAR(body->GetLinearVelocity().y, -45, 0.01);
}

TEST_F(Bodies, ATileStopsTheHeroFromEverySide) {
  // Half a tile back in both directions centres the tile on the origin, so all four approaches are
  // alike.
  addTile(-0.5f, -0.5f);
  for (const Vec2 heading : {Vec2{0, -1}, {0, 1}, {1, 0}, {-1, 0}}) {
    GameObject* hero = addHero(heading * -100);
    hero->setGravityScale(0);
    hero->setSpeed(heading * 40);
    const ContactAnalysis hit = nextContact();
    seconds(0.5f);

    EXPECT_EQ(hit.main, hero);
    EXPECT_EQ(asGameObject(hit.other), nullptr);
    EXPECT_EQ(hit.contact.normal, heading);
    // The hero stops where half his size meets half the tile's: 10 + 12 = 22 sideways and 24 + 12
    // = 36 up or down. The normal points from the hero towards the tile, hence it equals the
    // heading.
    EXPECT_TRUE(isNear(hero->position(), {heading.x * -22, heading.y * -36}, 0.5f));
    hero->destroy();
  }
}

TEST_F(Bodies, TheHeroRunsAndHopsAlongARowOfTilesWithoutCatchingOnTheSeams) {
  for (int column = -200; column < 200; ++column) addTile(column, 0);
  for (const float speed : {-9.0f, -2.0f, 1.0f, 5.0f, 7.3f}) {
    GameObject* hero = addHero({0, 200});
    for (int frame = 1; frame <= 900; ++frame) {
      hero->setSpeedX(speed);
      // Hop speeds vary from 5 to 17 so that landings fall at different places on the tiles: frame
      // 71 gives 5 + 6 = 11, frame 142 gives 5 + 12 = 17.
      if (frame % 71 == 0) hero->setSpeedY(5 + frame % 13);
      frames();
      ASSERT_NEAR(hero->getSpeed().x, speed, 0.001) << "at x " << hero->x();
      // Standing height is 24 for the tile plus 24 for half the hero, less a tenth for the
      // solver's tolerance.
      ASSERT_GT(hero->y(), 47.9f);
    }
    hero->destroy();
  }
}

TEST_F(Bodies, AWallOfTilesGivesNoFoothold) {
  for (int row = -1; row < 30; ++row) addTile(0, row);
  int footholds = 0;
  onBegin = [&](b2Contact* contact) {
    footholds += !B2Util::analysisContact(contact, ObjectType::Player).contact.isFromSide();
  };
  for (int run = 0; run < 200; ++run) {
    const float side = run % 2 ? 1 : -1;
    // Runs alternate between the two sides of the wall. Run 0 starts at x -11, with the hero's
    // edge one unit from the wall, and later runs start farther out and higher, so he meets the
    // seams at many heights.
    GameObject* hero = addHero({12 + side * (23 + run * 0.13f), 200 + run * 0.7f});
    hero->setSpeedY(run % 20);
    hero->setNeedToUpdateSpeedX(side * -8);
    EXPECT_TRUE(within(2, [&] { return hero->y() < 50; })) << "run " << run << " hangs at y " << hero->y();
    hero->destroy();
    hero->removeFromParent();
  }
  EXPECT_EQ(footholds, 0);
}

TEST_F(Bodies, ASensorContactHasANormalAndPoints) {
  GameObject* hero = addHero({500, 100});
  GameObject* sensor = addObject({500, 200}, {48, 48});
  sensor->createBox2dObjectWithPolyShape(world.get());
  sensor->setSensor(true);
  hero->setSpeed({0, 28});

  const Contact rising = nextContact().contact;
  EXPECT_TRUE(rising.isFromBelow() && rising.reversed().isFromAbove());
  EXPECT_TRUE(rising.otherIsSensor && !rising.reversed().otherIsSensor);
  // The sensor spans 176 to 224 in height, so a hero rising into it touches near 176, which is
  // below 186 but not below 174.
  EXPECT_TRUE(rising.liesBelow(186));
  EXPECT_FALSE(rising.liesBelow(174));

  // At 255 the hero's feet are at 231, clear of the sensor's top, so the next contact comes from
  // his fall.
  until([&] { return hero->y() > 255; });
  EXPECT_TRUE(nextContact().contact.isFromAbove());
}

TEST_F(Bodies, OnlyALiveContactCanBeDisabled) {
  addTile(0, 0);
  GameObject* hero = addHero({12, 60});
  onPreSolve = [](b2Contact* live) {
    // Disabling a detached copy must leave the world's contact alone, so the hero still lands at
    // 48.
    B2Util::analysisContact(live, ObjectType::Player).contact.detached().disable();
  };
  seconds(0.4f);
  EXPECT_NEAR(hero->y(), 48, 0.5);
  // Box2D enables a contact again at each step, so it has to be disabled in every pre-solve for
  // the hero to fall through.
  onPreSolve = [](b2Contact* live) { B2Util::analysisContact(live, ObjectType::Player).contact.disable(); };
  seconds(1);
  EXPECT_LT(hero->y(), 0);
}

TEST_F(Bodies, NeitherAPlainSpriteNorABodyWithoutANodeIsEverTheMainObject) {
  setTypeOf(B2Util::nodeOf(addTile(0, 0)), ObjectType::Slime);
  B2Util::createBodyWithPolyShape(world.get(), {36, 12}, {24, 24});
  // At x 24 the hero stands across the seam between the tile and the body without a node, which
  // gives one contact with each.
  addHero({24, 60});
  int contacts = 0;
  int withANode = 0;
  onBegin = [&](b2Contact* contact) {
    ++contacts;
    withANode += B2Util::analysisContact(contact, hearsContacts).main != nullptr;
    EXPECT_FALSE(B2Util::analysisContact(contact, ObjectType::Slime));
  };
  seconds(1);
  EXPECT_EQ(contacts, 2);
  EXPECT_EQ(withANode, 1);
}

}  // namespace
}  // namespace game
