/*
 * Checks the small helpers that the game leans on: text filling and cutting, random numbers and
 * shuffling, choosing from arrays, touch tests, placing things against the edges of views, and
 * queued steps. Tests that need engine state, such as the clock, nodes or taps, use the engine
 * fixture; the others call the helpers directly.
 */
#include "engine/core/Random.h"
#include "game/util/CooUtil.h"
#include "game/util/MiscUtil.h"
#include "game/util/Planting.h"
#include "game/util/StringUtil.h"
#include "game/util/WorkflowManager.h"
#include "game/widgets/MyLabelTTF.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Util = EngineFixture;

TEST(Texts, FillInTouchesOnlyItsTwoMarks) {
  EXPECT_EQ(fillIn("%d of %d, 50%%", -3, 7), "-3 of 7, 50%");
  // "%%" is read as a pair first, so "%%d" gives "%d" and takes no argument. The next "%d" takes
  // the 1, and the last one, with no argument left, stays as it is.
  EXPECT_EQ(fillIn("%s%n%5d %%d %d %d %", 1), "%s%n%5d %d 1 %d %");
  EXPECT_EQ(fillIn("none", 1), "none");
}

TEST(Texts, AreCountedAndCutByWholeCharacters) {
  const std::vector<std::string> characters{"a", "é", "坑", "😀", "b"};
  const std::string text = "aé坑😀b";
  EXPECT_EQ(StringUtil::getRealLengh(text), 5);
  std::string start;
  // The characters take 1, 2, 3, 4 and 1 bytes, 11 in all. Counting to 12 therefore passes both
  // the character count and the byte count, and the whole text must still come back.
  for (int count = 0; count <= 12; ++count) {
    EXPECT_EQ(StringUtil::getContentByLength(text, count), start);
    if (count < 5) start += characters[count];
  }
}

TEST_F(Util, ARandomIntegerTakesTheSecondOfTwoDrawsAndNoneWithoutAChoice) {
  // The twin has to stay in step with the generator behind getRandom, so the two calls without a
  // choice must not draw from it.
  Random twin;
  EXPECT_EQ(MiscUtil::getRandom(3, 3), 3);
  EXPECT_EQ(MiscUtil::getRandom(5, 2), 0);
  for (int i = 0; i < 50; ++i) {
    twin.unit();
    // The range -2 to 4 holds 7 values: a draw of 0.99 gives 6.93, cut to 6, and so 4.
    EXPECT_EQ(MiscUtil::getRandom(-2, 4), -2 + static_cast<int>(twin.unit() * 7));
  }
  // As a float, 0x7fffffff rounds up to 2^31. A unit of exactly 1 would push getRandom(-2, 4) to
  // 5, outside its range.
  EXPECT_LT(Random::toUnit(0x7fffffff), 1.0f);
}

TEST_F(Util, TheShuffleFollowsTheLowBitsOfTheClock) {
  const auto shuffledAt = [&](std::uint64_t now) {
    clock.now = now;
    std::vector order{0, 1, 2, 3, 4, 5};
    MiscUtil::shuffle(order);
    return order;
  };
  const std::vector fromSeedOne{2, 0, 4, 5, 1, 3};
  // Only the low 32 bits count, so (5 << 32) + 1 is seed 1; 0 and 2147483647 are taken as 1 as
  // well.
  for (const std::uint64_t now : {0ull, 1ull, 2147483647ull, (5ull << 32) + 1})
    EXPECT_EQ(shuffledAt(now), fromSeedOne);
  EXPECT_NE(shuffledAt(123456789), fromSeedOne);
}

TEST_F(Util, TheBestOfAnArrayIsTheLastOfEqualsBeforeANull) {
  const auto nodeAt = [&](float x) { return add(Node::create(), {x, 0}); };
  const auto isFurtherLeft = [](Node* a, Node* b) { return a->x() < b->x(); };
  const std::vector<Ref<Node>> nodes{nodeAt(2), nodeAt(1), nodeAt(1), nodeAt(3), nullptr, nodeAt(0)};
  // The second node at 1 replaces the first, since neither is further left. The null then ends the
  // search, so the node at 0 is not considered.
  EXPECT_EQ(MiscUtil::getObjectFromArray(nodes, isFurtherLeft), nodes[2].get());
  EXPECT_EQ(MiscUtil::getObjectFromArray(std::vector<Node*>{}, isFurtherLeft), nullptr);
}

TEST_F(Util, ATouchIsMeasuredInTheParentsSpaceWithItsMargins) {
  Node* parent = add(Node::create(), {100, 100});
  parent->setScale(2);
  Node* node = Node::create();
  node->setSize({10, 10});
  parent->addChild(node);
  // In the parent's space x is (125 - 100) / 2 = 12.5, which is 2.5 past the node's edge and
  // within a margin of 3. On the screen the gap would be 5.
  const Touch beside{.location = {125, 110}, .previous = {}, .start = {}};

  EXPECT_TRUE(CooUtil::isNodeContainsPoint(node, {119, 110}));
  EXPECT_FALSE(CooUtil::isNodeContainsTouch(node, beside, 0, 3));
  EXPECT_TRUE(CooUtil::isNodeContainsTouch(node, beside, 3, 0));
}

TEST_F(Util, AShieldKeepsTouchesFromALabelOnlyWhileItIsVisible) {
  int touches = 0;
  MyLabelTTF* text = add(MyLabelTTF::create("Poke", "", 22), {200, 200});
  text->setTouchedFunc([](MyLabelTTF*) { FAIL() << "replaced"; });
  text->setTouchedFunc([&](MyLabelTTF*) { ++touches; });
  Node* shield = add(Node::create(), {}, 1);
  MiscUtil::applyOverrideTouchBelow(shield);

  tap(text);
  EXPECT_EQ(touches, 0);
  shield->setVisible(false);
  tap(text);
  // One unit past the label's right edge, so this tap must not count even with the shield hidden.
  tap({text->getMaxX() + 1, 200});
  EXPECT_EQ(touches, 1);
}

TEST(Planting, NoEndOfAViewCutsAThingWhichMovesTheLeast) {
  constexpr Span kScreen{0, 100};
  struct Case {
    const char* what;
    float left;
    float width;
    std::vector<Span> views;
    Span room;
    float planted;
  };
  // A thing must lie wholly inside or wholly outside each view, and a tie goes inside: from 90,
  // both 80 and 100 are 10 away, and 80 wins. On the shared sky, 70 to 100 would be cut at 90, so
  // the choice is 60 or 100, both 20 away. An empty room sets no bound.
  const Case cases[] = {
      {"whole", 10, 20, {kScreen}, {}, 10},
      {"wholly out", 120, 20, {kScreen}, {}, 120},
      {"mostly in, at the right", 85, 20, {kScreen}, {}, 80},
      {"mostly out, at the right", 95, 20, {kScreen}, {}, 100},
      {"half in, at the right", 90, 20, {kScreen}, {}, 80},
      {"half in, at the left", -10, 20, {kScreen}, {}, 0},
      {"mostly out, at the left", -15, 20, {kScreen}, {}, -20},
      {"half on each of two screens", 90, 20, {kScreen, {100, 200}}, {}, 80},
      {"on a sky that two screens share", 80, 30, {kScreen, {90, 190}}, {}, 60},
      {"too wide for the room left in view", 50, 90, {{16, 100}}, {.from = 16}, 100},
      {"kept to its room", -15, 20, {kScreen}, {.from = 0}, 0},
  };
  for (const auto& [what, left, width, views, room, planted] : cases) {
    EXPECT_FLOAT_EQ(uncutLeft(left, width, views, room), planted) << what;
  }
}

TEST(Workflow, RunsOneStepForEachNextAndDoesNotRewind) {
  std::string trace;
  WorkflowManager workflow;
  workflow.begin();
  workflow.addWork([&] { trace += 'A'; });
  workflow.addWork([&](WorkflowManager* self) {
    self->addWork([&] { trace += 'D'; });
    trace += 'B';
    self->next();
  });
  workflow.addWork([&] { trace += 'C'; });

  workflow.begin();
  workflow.next();
  // Begin runs the first step again but leaves the position alone, so the following next goes on
  // to D, which B had queued behind C. The last next finds nothing to run.
  workflow.begin();
  workflow.next();
  workflow.next();
  EXPECT_EQ(trace, "ABCAD");
}

}  // namespace
}  // namespace game
