#pragma once

#include <vector>

#include "game/objects/Player.h"
#include "game/objects/ShitKing.h"
#include "game/stage/BaseStageLayer.h"
#include "game/stage/BaseStageScene.h"
#include "game/widgets/MyButton.h"
#include "game/widgets/TalkBox.h"

namespace game {

/// A race that cannot be won by running: one rival is always kept ahead. The hero must be swiped round, walk
/// off the screen, and come to the finish from its far side.
class Stage1_3Layer : public BaseStageLayer {
 public:
  static Stage1_3Layer* create() { return make<Stage1_3Layer>(); }
  void initStageWithoutPhysics() override;
  void initAfterTransition() override;
  void update(float dt) override;
  void onPromptShow() override { pauseRivals(true); }
  void onPromptHide() override { pauseRivals(false); }

  Player* getPlayer() const { return player_; }
  MyButton* getMoveBtn() const { return moveBtn_; }
  bool isRacing() const { return raceStarted_ && !hasEnded(); }

 private:
  struct Rival {
    Ref<GameObject> runner;
    float finishX = 0;
  };

  void beforeFail() override;

  GameObject* addStanding(std::string_view picture, Vec2 foot, int z);
  void addStadium();
  void addAudience(float bottom);
  void addRunners();
  GameObject* addRival(std::string_view picture, Vec2 start, float finishMargin, int z);
  void addMoveButton();
  void addKing();
  void applyTouchLogic();

  void pointAtMoveButton();
  void signal(int line, std::string_view pose, std::string_view chime);
  void runCompetitors();
  void moveClicked();
  void keepWinnerAhead();
  void rivalWins(GameObject* runner);
  void heroWins();
  void stopRace(std::string_view crowdFace);
  void pauseRivals(bool paused);
  void showCrowd(std::string_view face);

  Ref<Player> player_;
  Ref<GameObject> flySlime_;
  Ref<ShitKing> shitKing_;
  Ref<TalkBox> talkBoxKing_;
  Ref<MyButton> moveBtn_;
  std::vector<Ref<GameObject>> audience_;
  std::vector<Rival> rivals_;
  std::size_t winner_ = 0;
  float heroFinishX_ = 0;
  int tapCount_ = 0;
  bool raceStarted_ = false;
  bool turned_ = false;
};

class Stage1_3Scene : public StageScene<BaseStageScene, Stage1_3Layer> {
 public:
  static Stage1_3Scene* create() { return make<Stage1_3Scene>(); }
};

}  // namespace game
