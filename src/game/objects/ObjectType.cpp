/*
 * Packs two numbers into a node's tag, and each setter keeps the other's half: type 4 with stage
 * tag 5 is 4 * 65536 + 5 = 262149.
 */
#include "game/objects/ObjectType.h"

namespace game {

namespace {

constexpr int kTypeShift = 16;
constexpr int kStageTagMask = (1 << kTypeShift) - 1;

}  // namespace

ObjectType typeOf(const Node* node) {
  return node && node->tag() >= 0 ? static_cast<ObjectType>(node->tag() >> kTypeShift) : ObjectType::Ground;
}

void setTypeOf(Node* node, ObjectType type) {
  node->setTag((static_cast<int>(type) << kTypeShift) | stageTagOf(node));
}

int stageTagOf(const Node* node) {
  return node->tag() & kStageTagMask;
}

// On a node without a type the high bits stay ones, so the tag stays negative and typeOf still
// says ground.
void setStageTagOf(Node* node, int stageTag) {
  node->setTag((node->tag() & ~kStageTagMask) | (stageTag & kStageTagMask));
}

}  // namespace game
