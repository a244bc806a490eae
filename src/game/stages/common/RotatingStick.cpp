/*
 * Turns a kinematic sensor about a point near its lower end and kills the hero who touches it. The
 * picture's anchor and the body's offset both come from `kFoot`, so that the two share one pivot.
 * Angle and spin are read from the body, not kept here.
 */
#include "game/stages/common/RotatingStick.h"

#include <box2d/b2_body.h>

namespace game {
namespace {

/// From the stick's lower end to its pivot.
constexpr float kFoot = 6;

}  // namespace

RotatingStick* RotatingStick::add(TrapStageLayer& stage, Vec2 pivot, float spin, float angle,
                                  std::string_view picture) {
  auto* stick = make<RotatingStick>();
  stick->setPicture(picture);
  stick->setAnchor({0.5f, kFoot / stick->height()});
  stick->setPosition(pivot);
  stage.getMap()->addChild(stick, TrapStageLayer::kFrontZ);
  stage.giveBody(stick,
                 {.type = BodyType::Kinematic, .offset = {0, stick->height() / 2 - kFoot}, .sensor = true});
  stick->setFixedRotation(false);
  // Nodes turn clockwise in degrees, so a physics angle of a quarter turn becomes -90 here. The
  // body is then brought into line with the node before it spins.
  stick->setRotation(-toDegrees(angle));
  stick->forceUpdateBox2dTransformByNode();
  stick->setSpin(spin);
  TrapStageLayer::onHeroTouch(stick, [&stage] { stage.killHero(); });
  return stick;
}

float RotatingStick::angle() const {
  return body ? body->GetAngle() : 0;
}

float RotatingStick::spin() const {
  return body ? body->GetAngularVelocity() : 0;
}

void RotatingStick::setSpin(float spin) {
  if (body) body->SetAngularVelocity(spin);
}

RotatingStick* RotatingStick::lengthen(TrapStageLayer& stage) {
  stage.remove(this);
  return add(stage, position(), spin(), angle(), "RotateStick_long.png");
}

}  // namespace game
