/*
 * Hands out the side set for this launch, or an idle one, so callers need no null check. The side
 * is not owned and must outlive its use.
 */
#include "game/services/JavaSide.h"

#include "game/Prelude.h"

namespace game {

namespace {

PerLaunch<JavaSide*> currentSide;

}  // namespace

JavaSide& javaSide() {
  static JavaSide idle;
  return *currentSide ? **currentSide : idle;
}

void setJavaSide(JavaSide& side) {
  *currentSide = &side;
}

}  // namespace game
