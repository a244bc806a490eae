/*
 * Plays a skit of jealousy: the hero pokes the lady, the suitor comes in from beyond the right
 * edge, drops his flower, cuts the hero to pieces and wins her. Control passes from one cue to the
 * next, mostly at the end of whichever actor's sequence matters last. Positions are read as each
 * step is built, so the actors being measured must have come to rest by then. The suitor ends up
 * opposite the lady about the centre, which the closing kisses rely on.
 */
#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"
#include "game/stages/common/Slimes.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

/// The hero pokes a lady slime, `slime2_`, just as her suitor, `slime_`, arrives with a flower.
class LoveTriangleGag : public Skit {
 public:
  bool init() override {
    player_ = fadedIn(addHero(width() / 3 * 0.8f, 41));
    slime_ = fadedIn(addSlime(width() + 40, 42));
    addLady();

    // Both arrive after 1.5 seconds, 50 apart. On a screen 900 wide this is 510, so the hero stops
    // at 480 and the lady at 530.
    const float meeting = width() / 3 * 1.7f;
    slime2_->run(slideTo(1.5f, meeting + 20));
    player_->run(sequence(walkTo(player_.get(), 1.5f, meeting - 30), showPicture("Player_attack_1.png"),
                          delay(0.2f), showPicture("Player_attack_2.png"),
                          tell(slime2_, showPicture("Slime_tear.png")), delay(0.8f),
                          cue(&LoveTriangleGag::anim4SlimeBoyIn)));
    return true;
  }

 private:
  void addLady() {
    slime2_ = fadedIn(addSlime(midX()));
    slime2_->setScaleX(-1);
    // Lets the butterfly follow the lady's opacity as she fades in. It starts at 0 so that it does
    // not show before her.
    slime2_->setNeedSyncChildOpacity(true);
    giveButterfly(slime2_)->setOpacity(0);
  }

  void anim4SlimeBoyIn() {
    auto* hand = GameObject::create("Slime_hand.png", slime_, 1);
    hand->setPosition({10, 11});
    flower_ = GameObject::create("FlowerForSlime.png", hand, -1);
    flower_->setAnchor({0.68f, 0});
    flower_->setPosition({6, 8});
    GameObject* heart = giveBrokenHeart(slime_);
    heart->setVisible(false);

    slime_->run(sequence(slideTo(1.5f, slime2_->x() + 115), tell(heart, appear()),
                         cue(&LoveTriangleGag::dropFlower), delay(1), tell(hand, vanish()),
                         tell(heart, showPicture("HeartBroken_2.png")), showPicture("Slime_crazy.png"),
                         delay(1.5f), tell(heart, vanish()), cue(&LoveTriangleGag::anim4SlimeAttack)));
  }

  void dropFlower() {
    // Taken out of the hand so that it can fall by itself; the hand stays with the slime a little
    // longer before it vanishes.
    flower_->moveToParentInPlace(this, slime_->z() + 2);
    flower_->run(sequence(together(rotateBy(0.8f, -70), moveBy(0.8f, {-15, -15})), fadeOut(1), removeSelf()));
  }

  /// One cut from each side, and one from above.
  void anim4SlimeAttack() {
    GameObject* sword = giveSword(slime_);
    player_->setPicture("Player_attack_2_cute.png");
    const Vec2 hero = player_->position();
    // The slime comes from the right, so it cuts through to the left, turns, and cuts back to the
    // right.
    const Action crossCuts = sequence(slideTo(0.5f, hero.x - 150), delay(0.3f), mirror(slime_),
                                      slideTo(0.5f, hero.x + 150), delay(0.3f), mirror(slime_, false));
    // Rotations over 0 seconds take effect at once. The slime is put 200 above the hero, blade
    // down, and drops to 60 above him.
    const Action downCut = sequence(rotateTo(0, -90), place(hero + Vec2{0, 200}), delay(0.3f),
                                    moveTo(0.3f, hero + Vec2{0, 60}), delay(0.8f));
    // Undoes the tilt and the height left by the last cut, and puts the slime at the lady's mirror
    // image: with her at 530 on a screen 900 wide, it stands at 370, facing her.
    const Action sheathe = sequence(mirror(slime_), rotateTo(0, 0), tell(sword, vanish()),
                                    place({width() - slime2_->x(), kSlimeGround + slime_->height() / 2}));
    slime_->run(sequence(crossCuts, downCut, sheathe, delay(1), cue(&LoveTriangleGag::anim4PlayerBroken)));
  }

  void anim4PlayerBroken() {
    burstIntoQuarters(player_);
    player_->setVisible(false);
    const Action laugh = showPicture("Slime_laugh.png");
    slime2_->run(sequence(delay(1.5f), tell(slime_, laugh), laugh, mirror(slime2_, false), delay(1.5f),
                          cue(&LoveTriangleGag::anim4BeginLove)));
  }

  void anim4BeginLove() {
    // Both kissing sequences last equally long, so a cue on one of them is enough.
    slime_->run(sequence(kisses(slime_, -1), cue(&LoveTriangleGag::playerAndSlimeFadeOutAndBeginRandomAnim)));
    slime2_->run(kisses(slime2_, 1));
    GameObject* heart = addProp("LoveHeart_1.png", {midX(), 150}, slime2_->z() + 2);
    heart->shift({0, heart->height() / 2});
    heart->run(
        sequence(delay(0.8f), repeat(animation(numbered("LoveHeart_%d.png", 1, 4), 0.15f), 3), removeSelf()));
  }

  /// `side` is -1 for the one on the left, and 1 for the one on the right.
  Action kisses(const Node* lover, float side) const {
    // At `touching` the lover's inner edge is on the centre line, and `apart` is 10 further out.
    // With the centre at 450 and a lover 60 wide on the left, these are 420 and 410. The jump ends
    // at `apart`, where each kiss also begins and ends.
    const float touching = midX() + side * lover->width() / 2;
    const float apart = touching + side * 10;
    const Action kiss = sequence(delay(0.2f), slideTo(0.3f, touching), delay(0.2f), slideTo(0.3f, apart));
    return sequence(jumpTo(0.8f, {apart, lover->y()}, 60, 1), repeat(kiss, 2));
  }

  Ref<Slime> slime2_;
  Ref<GameObject> flower_;
};

}  // namespace

Skit* beginAnim4() {
  return make<LoveTriangleGag>();
}

}  // namespace game
