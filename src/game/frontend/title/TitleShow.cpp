/*
 * Keeps one skit on stage at a time and replaces it when it reports that it has finished. The
 * running index wraps, so the shuffled order repeats unchanged.
 */
#include "game/frontend/title/TitleShow.h"

#include "game/frontend/title/Skit.h"
#include "game/frontend/title/Skits.h"
#include "game/util/MiscUtil.h"

namespace game {

void TitleShow::initRandomAnimIndex() {
  gagOrder_ = {beginAnim1, beginAnim2, beginAnim3, beginAnim4, beginAnim5, beginAnim6};
  MiscUtil::shuffle(gagOrder_);
}

void TitleShow::beginIntro(TitleFrame* frame) {
  present(beginIntroAnim(frame));
}

void TitleShow::beginRandomAnim() {
  present(gagOrder_[gagCounter_]());
  gagCounter_ = (gagCounter_ + 1) % gagOrder_.size();
}

void TitleShow::present(Skit* skit) {
  removeAllChildren();
  // Set before the skit is added, because being in the running scene is what starts it.
  skit->finished = [this] { beginRandomAnim(); };
  addChild(skit);
}

}  // namespace game
