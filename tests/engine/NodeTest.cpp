/*
 * Checks how nodes are ordered, placed, coloured and released by building small trees in the
 * fixture's scene and comparing what they draw or report. Drawing is observed through nodes that
 * append a letter to a shared string, so the string shows the order. Lifetimes are observed
 * through weak handles, with frames run in between.
 */
#include "engine/scene/ParallaxNode.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using NodeTest = EngineFixture;

// Keeps a reference to the page, so the string must outlive the node.
struct Letter : Node {
  Letter(std::string& page, char letter) : page(page), letter(letter) {}
  void draw(Renderer&, const Transform&) override { page += letter; }

  std::string& page;
  char letter;
};

TEST_F(NodeTest, DrawsNegativeZThenItselfThenTheRestInTheOrderAdded) {
  std::string page;
  const auto drawn = [&] {
    page.clear();
    director().draw();
    return page;
  };
  Node* parent = add(make<Letter>(page, '|'));
  for (const auto& [letter, z] : {std::pair{'d', 1}, {'b', 0}, {'a', -1}, {'c', 0}}) {
    parent->addChild(make<Letter>(page, letter), z);
  }
  parent->addProtectedChild(make<Letter>(page, 'p'));
  // The order by z is a(-1), the parent itself, then b(0), c(0), d(1). The protected child comes
  // straight after its parent.
  EXPECT_EQ(drawn(), "a|pbcd");

  // The list is in drawing order by now and leaves out the protected child, so index 1 is b and
  // index 0 is a. At z 1, b lands behind d, which already had that z.
  parent->children()[1]->setZ(1);
  parent->children()[0]->setVisible(false);
  EXPECT_EQ(drawn(), "|pcdb");
  parent->removeAllChildren();
  EXPECT_EQ(drawn(), "|p");
  parent->setVisible(false);
  EXPECT_EQ(drawn(), "");
}

TEST_F(NodeTest, ChildrenCountFromTheBottomLeftCornerAndRotationIsClockwise) {
  Node* camera = add(Layer::create());
  Node* plank = Node::create();
  plank->setSize({100, 20});
  plank->setAnchor({0.5f, 0.5f});
  plank->setPosition({200, 100});
  camera->addChild(plank);
  // The anchor is the middle, so the corner lies at (200 - 50, 100 - 10).
  EXPECT_EQ(plank->toWorld({0, 0}), Vec2(150, 90));

  plank->setRotation(90);
  plank->setScale(2);
  camera->setX(-50);
  // The anchor is now at (150, 100) in the world. The point lies 50 to its right, which scale
  // makes 100 and the clockwise quarter turn points down, giving (150, 0).
  EXPECT_TRUE(isNear(plank->toWorld({100, 10}), {150, 0}));
  EXPECT_TRUE(isNear(plank->toLocal({150, 0}), {100, 10}));
  // The box is in the parent's space, so the camera's -50 does not count: 40 wide and 200 high
  // around (200, 100).
  EXPECT_TRUE(isNear(plank->box().origin(), {180, 0}));
}

TEST_F(NodeTest, MovingToAnotherParentKeepsThePositionOrThePlace) {
  Node* world = add(Node::create(), {-300, 0});
  Node* node = add(Node::create(), {10, 20});
  node->moveToParentInPlace(world, 0);
  // The world's x is -300, so staying in place at 10 takes 10 + 300.
  EXPECT_EQ(node->position(), Vec2(310, 20));
  node->moveToParent(scene(), 0);
  EXPECT_EQ(node->worldPosition(), Vec2(310, 20));
  EXPECT_TRUE(world->children().empty());
}

TEST_F(NodeTest, ColourAndOpacityReachOnlyAWidgetsOwnPictures) {
  Node* widget = add(ColorLayer::create(kRed.withAlpha(51)));
  Node* child = Node::create();
  widget->addChild(child);
  EXPECT_EQ(child->drawColor(), kWhite);
  child->setFollowsParentLook(true);
  EXPECT_EQ(child->drawColor(), kRed.withAlpha(51));
}

TEST_F(NodeTest, ANodeLivesForItsFrameAndThenWhileItIsHeld) {
  const Weak<Node> loose = Node::create();
  const Weak<Node> parent = add(Node::create());
  const Ref<Node> child = Node::create();
  parent->addChild(child);
  frames();
  EXPECT_FALSE(loose);
  parent->removeFromParent();
  // Removal alone does not destroy the parent; that waits for the frame.
  EXPECT_TRUE(parent);
  frames();
  EXPECT_FALSE(parent);
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NodeTest, AParallaxPlaneFollowsItsShareOfTheMovement) {
  ParallaxNode* parallax = add(ParallaxNode::create());
  Node* hills = add(Node::create());
  hills->setPosition({30, -5});  // Where the plane stands while the parallax node is at its origin.
  parallax->addPlane(hills, 0, {0.25f, 1});
  parallax->setPosition({-400, -40});
  // x is 30 - 400 * 0.25 and y is -5 - 40 * 1.
  EXPECT_TRUE(isNear(hills->worldPosition(), {-70, -45}));
}

TEST_F(NodeTest, TheVisibleWidthFollowsTheScreenWithinLimits) {
  for (const auto& [screen, visible] : {std::pair{300, 640}, {853, 853}, {2000, 1067}}) {
    restart(screen);
    EXPECT_EQ(Layer::create()->size(), Size(visible, 480));
  }
}

}  // namespace
}  // namespace engine
