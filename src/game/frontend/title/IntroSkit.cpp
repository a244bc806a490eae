/*
 * Plays the opening skit around the title's start button. Hero and slime walk in, jump up to the
 * button and pull it down, then drop to the ground while the frame lets it swing. The slime then
 * strikes the hero down, celebrates and hands over to the common fade-out. The frame is held
 * weakly, so it must outlive the drag through its owner.
 */
#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"
#include "game/frontend/title/TitleFrame.h"
#include "game/stages/common/Slimes.h"
#include "game/widgets/MyButton.h"

namespace game {
namespace {

class IntroSkit : public Skit {
 public:
  explicit IntroSkit(TitleFrame* frame) : frame_(frame) {}

  bool init() override {
    player_ = addHero(midX() - 200, 40);
    slime_ = addSlime(midX() + 200);
    beginWalk();
    return true;
  }

 private:
  void beginWalk() {
    // Both actors walk for 2 seconds and jump for 1, so the cue at the end of the hero's sequence
    // alone can start the drag for both. Change the times together.
    slime_->run(sequence(walkTo(slime_.get(), 2, midX() + 100), showPicture("Slime_hands_up.png"),
                         jumpTo(1, {midX() + 26, 268}, 100, 1)));
    player_->run(sequence(walkTo(player_.get(), 2, midX() - 100), showPicture("Player_jump.png"),
                          jumpTo(1, {midX() - 26, 274}, 100, 1), cue(&IntroSkit::beginDrag)));
  }

  void beginDrag() {
    const Action sink = moveBy(1, {0, -TitleFrame::kStartBtnTravel});
    // Button and actors share one movement, which keeps the hands on the button all the way down.
    for (Node* node : std::initializer_list<Node*>{frame_->getStartBtn(), player_, slime_}) node->run(sink);
    run(sequence(delay(1), cue(&IntroSkit::endDrag)));
  }

  void endDrag() {
    letGo(player_, "Player_idle.png", kHeroGround);
    letGo(slime_, "Slime_idle.png", kSlimeGround);
    run(sequence(delay(0.5f), call([this] { frame_->swingStartBtn(); }),
                 cue(&IntroSkit::slimeAttackAfterEndDrag)));
  }

  static void letGo(Sprite* actor, std::string_view picture, float ground) {
    // The picture comes first, because the landing height below depends on the height of the new
    // one.
    actor->setPicture(picture);
    actor->run(moveTo(0.5f, {actor->x(), ground + actor->height() / 2}));
  }

  void slimeAttackAfterEndDrag() {
    GameObject* hand = giveSword(slime_, {25, 14});
    hand->setRotation(45);
    hand->run(sequence(delay(0.4f), easeExponentialIn(rotateTo(0.3f, 0)), heroDies(), delay(1), vanish(),
                       tell(slime_, showPicture("Slime_laugh.png")), delay(1.2f),
                       cue(&IntroSkit::slimeCongratAfterAttack)));
  }

  void slimeCongratAfterAttack() {
    slime_->run(sequence(jumpBy(2, {}, 55, 4), delay(1.5f),
                         cue(&IntroSkit::playerAndSlimeFadeOutAndBeginRandomAnim)));
  }

  Weak<TitleFrame> frame_;
};

}  // namespace

Skit* beginIntroAnim(TitleFrame* frame) {
  return make<IntroSkit>(frame);
}

}  // namespace game
