#pragma once

#include <optional>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/widgets/MyScale9Sprite.h"
#include "game/widgets/TypeWriterTTF.h"

namespace game {

class Stage2_3Scene;

/// The king's quiz: eight questions, answered by knocking the brick under a box. From the fourth on he
/// cheats, and the last two can only be answered by cheating back.
class Stage2_3Layer : public TrapStageLayer {
 public:
  static Stage2_3Layer* create() { return make<Stage2_3Layer>(); }
  void initStageWithPhysics() override;

  /// The number of the question being asked.
  int getState() const { return state_; }

 private:
  struct Answer {
    MyScale9Sprite* box;
    TypeWriterTTF* label;
    UnknownBrick* brick;
  };
  using Question = void (Stage2_3Layer::*)();

  std::string getTileMapFileName() const override { return "TMX_2_3.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override;
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(const Node*) override;
  void beforeFail() override;

  Stage2_3Scene* quizScene() const;
  bool resumesAfterTheSums() const;
  void addQuestionBoard();
  void addAnswers();
  MyScale9Sprite* addAnswerBox(Vec2 corner);
  void addQuizmaster();
  Answer leftAnswer() const { return {leftBox_, leftLbl_, leftUn_}; }
  Answer rightAnswer() const { return {rightBox_, rightLbl_, rightUn_}; }

  void state1();
  void state2();
  void state3();
  void state4();
  void state5();
  void state6();
  void state7();
  void state8();

  void ask(int state, std::string_view question);
  /// From now on that answer's brick leads to `next`, and the other one fails.
  void accept(const Answer& answer, Question next);
  void rejectBoth();
  void knockLogic(UnknownBrick* brick, bool right);
  void resetUn(UnknownBrick* brick);

  void swapAnswers();
  void groundFall();
  void makeHiddenUnknown();
  void removeRevealedBricks();
  std::optional<Answer> answerUnder(const Touch& touch) const;
  bool recolour(const Touch& touch);
  void dropKingInto(const Answer& answer);

  Ref<GameObject> dragSlime_;
  Ref<ShitKing> flyShitKing_;
  Ref<TypeWriterTTF> questionLbl_;
  Ref<MyScale9Sprite> leftBox_;
  Ref<MyScale9Sprite> rightBox_;
  Ref<TypeWriterTTF> leftLbl_;
  Ref<TypeWriterTTF> rightLbl_;
  Ref<UnknownBrick> leftUn_;
  Ref<UnknownBrick> rightUn_;
  /// The bricks that hide over the pit, from the sixth question on.
  Ref<UnknownBrick> un1_;
  Ref<UnknownBrick> un2_;
  Ref<UnknownBrick> un3_;
  int state_ = 1;
  bool swapped_ = false;
  bool recoloured_ = false;
  bool dropped_ = false;
};

class Stage2_3Scene : public StageScene<PlatformStageScene, Stage2_3Layer> {
 public:
  static Stage2_3Scene* create() { return make<Stage2_3Scene>(); }

  /// The question at which the last attempt failed.
  int getState() const { return state_; }
  void setState(int state) { state_ = state; }

 private:
  int state_ = 1;
};

}  // namespace game
