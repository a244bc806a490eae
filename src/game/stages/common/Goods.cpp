#include "game/stages/common/Goods.h"

#include "game/stages/common/Slimes.h"
#include "game/util/MiscUtil.h"
#include "game/util/StringUtil.h"

namespace game {

/// It flies at the height that sets when each parcel reaches the hero. Its head passes under the bar's
/// buttons here and there, as the signs do that scroll beneath them.
GameObject* addCloudSlime(TrapStageLayer& stage) {
  GameObject* slime = makeFlySlime();
  slime->setY(visibleSize().height - slime->height() / 2 - 25);
  stage.getMap()->addChild(slime, TrapStageLayer::kFrontZ);
  return slime;
}

Goods* Goods::drop(TrapStageLayer& stage, const Node* slime, int kind, Node* content) {
  auto* goods = make<Goods>();
  goods->setStageTag(kind);
  content->setPosition(goods->getCenter());
  goods->addChild(content, 1);
  goods->setPosition(slime->position() - Vec2{0, slime->height() / 2 + 5 + goods->height() / 2});
  stage.getMap()->addChild(goods, TrapStageLayer::kFrontZ + 1);
  stage.giveBody(
      goods,
      {.type = BodyType::Dynamic, .size = {goods->width() - 2, goods->height() - 2}, .gravityScale = 0.1f});
  return goods;
}

bool Goods::init() {
  if (!initWithFile("Goods.png")) return false;
  notStandable = true;
  TrapStageLayer::letHeroThrough(this);
  initParachute();
  return myInit();
}

void Goods::initParachute() {
  parachute_ = GameObject::create(fillIn("Parachute_%d.png", MiscUtil::getRandom(1, 2)), this, 1);
  parachute_->setAnchor({0.5217391f, 0.046511628f});
  parachute_->setPosition({width() / 2, height()});
  parachute_->setRotation(15);
  parachute_->run(forever(sequence(rotateBy(0.8f, -30), rotateBy(0.8f, 30))));
}

}  // namespace game
