/*
 * Plays a skit in two matching halves, then a finale. In each half an actor knocks a question
 * brick from below, a mushroom comes out, slides off an edge and is caught in mid-air, and the
 * eater changes size. The bricks' sequences cue the mushrooms, and the mushrooms' sequences cue
 * the leaps, so the timing passes from object to object. In the end the huge slime jumps on the
 * tiny hero.
 */
#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"
#include "game/widgets/MyJump.h"

namespace game {
namespace {

constexpr float kBrickSize = 48;

/// Changes from `before` to `after` with a stutter.
Action flicker(const Action& before, const Action& after) {
  // Ends on `after` following two flashes back to `before`, 0.4 seconds in all when the changes
  // themselves take no time.
  return sequence(after, repeat(sequence(delay(0.1f), before, delay(0.1f), after), 2));
}

/// Two bricks, two mushrooms. The slime's makes it huge, and the hero's makes him tiny.
class MushroomGag : public Skit {
 public:
  bool init() override {
    const float rowStart = midX() + 112;
    addBrick("Brick.png", rowStart);
    addBrick("Brick.png", rowStart + 2 * kBrickSize);
    quesMark1_ = addBrick("BrickUnknown.png", rowStart + kBrickSize);
    // The mirror image of the first question brick: if that one spans 610 to 658 on a screen 900
    // wide, this one begins at 242.
    quesMark2_ = addBrick("BrickUnknown.png", width() - quesMark1_->getMaxX());
    slime_ = fadedIn(addSlime(quesMark1_->getMinX() + 1));
    player_ = fadedIn(addHero(quesMark2_->getMaxX() - 2, 41));
    slimeKnock();
    return true;
  }

 private:
  GameObject* addBrick(std::string_view picture, float left) {
    GameObject* brick = fadedIn(GameObject::create(picture, this, 35));
    brick->setLeftBottomPostion({left, 216});
    return brick;
  }

  static float knockingY(const Node* actor, const GameObject* brick) {
    // The height of the actor's centre at which its head reaches 6 into the brick.
    return brick->getMinY() + 6 - actor->height() / 2;
  }

  static Action bump() {
    return sequence(moveBy(0.1f, {0, 10}), showPicture("UnknownBrickOver.png"), moveBy(0.05f, {0, -10}));
  }

  /// The mushroom rises from `brick`, and slides along until it tips over `edge`.
  GameObject* sprout(const GameObject* brick, float edge, float slideSeconds, const Action& tipping) {
    // One below the bricks' z of 35, so it emerges from behind the brick.
    GameObject* mushroom = addProp("Mushroom.png", brick->position(), 34);
    const float side = edge < brick->x() ? -1 : 1;
    // The mushroom stops with 5 of its width still on the edge. For an edge at 500 to the left of
    // the brick and a mushroom 40 wide, the brink is 485. `tipping` then runs just before the
    // fall, so the eater leaps while the mushroom drops.
    const float brink = edge + side * (mushroom->width() / 2 - 5);
    mushroom->run(sequence(moveTo(1, {brick->x(), brick->getMaxY() - 2 + mushroom->height() / 2}),
                           slideTo(slideSeconds, brink), tipping, moveTo(0.8f, {brink + side * 20, 207})));
    return mushroom;
  }

  static Action leapAndEat(const Node* eater, Node* mushroom, const Action& change, float landingY) {
    // The top of the leap comes after 0.5 seconds, within the mushroom's fall of 0.8, so it is
    // removed while still in the air. The eater's position is taken when the action is built, so
    // it must be standing in place by then.
    return sequence(MyJump::create(0.5f, eater->position() + Vec2{0, 80}),
                    call([mushroom] { mushroom->removeFromParent(); }), change,
                    MyJump::create(0.5f, {eater->x(), landingY}));
  }

  void slimeKnock() {
    slime_->run(sequence(delay(1.5f), jumpBy(0.6f, {}, knockingY(slime_, quesMark1_) - slime_->y(), 1),
                         slideTo(1.5f, quesMark1_->getMinX() - kBrickSize - slime_->width() / 2 - 10)));
    quesMark1_->run(sequence(delay(2), bump(), cue(&MushroomGag::anim5ShowRushRoom)));
  }

  void anim5ShowRushRoom() {
    // The slime's mushroom has to cross the plain brick on the left, so its edge is that brick's
    // far side. The hero's brick stands alone and uses its own right side.
    mushroom1_ = sprout(quesMark1_, quesMark1_->getMinX() - kBrickSize, 2,
                        cue(&MushroomGag::anim5SlimeJumpAndGetMushroom));
  }

  void anim5SlimeJumpAndGetMushroom() {
    const Action grow = flicker(showPicture("Slime_idle.png"), showPicture("Slime_idle_huge.png"));
    // A bigger body has its centre higher above the ground, hence the 17 added to the landing
    // height. The shrunken hero lands 14 lower for the same reason.
    slime_->run(sequence(leapAndEat(slime_, mushroom1_, grow, slime_->y() + 17), delay(1),
                         cue(&MushroomGag::anim5PlayerKnock)));
  }

  void anim5PlayerKnock() {
    player_->run(sequence(showPicture("Player_jump.png"),
                          MyJump::create(0.3f, {player_->x(), knockingY(player_, quesMark2_)}),
                          MyJump::create(0.3f, player_->position()),
                          walkTo(player_.get(), 0.5f, quesMark2_->getMaxX() + player_->width() / 2 + 10),
                          showPicture("Player_idle.png")));
    quesMark2_->run(sequence(delay(0.3f), bump(), cue(&MushroomGag::anim5ShowRushRoom2)));
  }

  void anim5ShowRushRoom2() {
    mushroom2_ =
        sprout(quesMark2_, quesMark2_->getMaxX(), 1, cue(&MushroomGag::anim5PlayerJumpAndGetMushroom));
  }

  void anim5PlayerJumpAndGetMushroom() {
    const Action shrink = flicker(scaleTo(0, 1), scaleTo(0, 0.5f));
    player_->run(sequence(showPicture("Player_jump.png"),
                          leapAndEat(player_, mushroom2_, shrink, player_->y() - 14),
                          showPicture("Player_idle.png"), delay(1), cue(&MushroomGag::anim5SlimeHitPlayer)));
  }

  /// The slime lands where the fleeing hero has got to, and clips his brick on the way down.
  void anim5SlimeHitPlayer() {
    // The hero's walk of 2.5 seconds equals the slime's pause of 1 plus its jump of 1.5, so both
    // reach this x together.
    const float doom = player_->x() - 50;
    player_->run(walkTo(player_.get(), 2.5f, doom));
    slime_->run(sequence(showPicture("Slime_laugh_huge.png"), delay(1),
                         jumpTo(1.5f, {doom, slime_->y()}, 180, 1), cue(&MushroomGag::crush)));
    quesMark2_->run(sequence(delay(2.3f), together(rotateBy(0.8f, 720), moveTo(0.8f, {50, -100}))));
  }

  void crush() {
    // The walk ends at about the same moment, and whatever is left of it must not play against the
    // death action.
    player_->stopAllActions();
    player_->run(heroDies());
    gloat(slime_);
  }

  Ref<GameObject> quesMark1_;
  Ref<GameObject> quesMark2_;
  Ref<GameObject> mushroom1_;
  Ref<GameObject> mushroom2_;
};

}  // namespace

Skit* beginAnim5() {
  return make<MushroomGag>();
}

}  // namespace game
