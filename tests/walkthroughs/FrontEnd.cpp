/*
 * Goes through the menus by finding what is on the screen, waiting until it keeps still, and
 * tapping it. Buttons are known by their localized title or by the name of their picture, so a
 * change to either breaks the search. Each route ends by waiting for the scene that its last tap
 * should open.
 */
#include "walkthroughs/FrontEnd.h"

#include "game/app/ConfigManager.h"
#include "game/frontend/DifficultySelectScene.h"
#include "game/frontend/StageEndScene.h"
#include "game/frontend/StartupScene.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyButton.h"

namespace game::front_end {
namespace {

constexpr float kLongRead = 40;

/// Waits until what `find` gives is on the screen, and has kept its place there for a few frames.
Node* awaitSteady(Pilot& pilot, const std::function<Node*()>& find, float limit = 10) {
  Vec2 last;
  int steadyFrames = 0;
  pilot.until(
      [&] {
        const Node* node = find();
        if (!Pilot::isOnScreen(node)) return false;
        // `exchange` stores the new position and hands back the old one. A node that appears away
        // from the origin and stays put counts 0, 1, 2, 3, 4, and so passes at its fifth sighting;
        // any move starts again from 0.
        steadyFrames =
            std::exchange(last, node->worldPosition()) == node->worldPosition() ? steadyFrames + 1 : 0;
        return steadyFrames > 3;
      },
      limit);
  return find();
}

// Buttons off the screen are passed over, which is how `shownPage` can tell the pages apart.
Node* buttonTitled(Pilot& pilot, std::string_view key) {
  return pilot.find<MyButton>([&](MyButton& button) {
    return button.title()->text() == localized(key) && Pilot::isOnScreen(&button);
  });
}

// Tries the chapter titles from the last down to the first. If none is on the screen the result is
// 0, the prologue's page.
int shownPage(Pilot& pilot) {
  int page = ConfigManager::BIG_STAGE_COUNT;
  while (page > 0 && !buttonTitled(pilot, fillIn("CHAPTER_%d", page))) --page;
  return page;
}

}  // namespace

void awaitTitle(Pilot& pilot) {
  awaitSteady(pilot, [&] { return pilot.picture("Startup_btn_start.png"); });
}

void pressStart(Pilot& pilot) {
  awaitTitle(pilot);
  const Node* button = pilot.picture("Startup_btn_start.png");
  pilot.tap(button->toWorld({button->width() / 2, 30}));
}

void tapText(Pilot& pilot, std::string_view key) {
  // The limit is long because a text may have to be read to its end before its button comes.
  pilot.tap(awaitSteady(
      pilot, [&] { return buttonTitled(pilot, key); }, kLongRead));
}

void playFromTitleToFirstStage(StagePilot& pilot) {
  pressStart(pilot);
  pilot.until([&] { return pilot.scene<DifficultySelectScene>(); });
  tapText(pilot, "DIFFICULTY_EASY");
  pilot.until([&] { return pilot.stageScene(); });
}

void turnToPage(Pilot& pilot, int page) {
  awaitSteady(pilot, [&] { return pilot.picture("StageSelect_frame.png"); });
  // The page is read once, and the sign gives the direction: from page 3 to 1, `turns` goes -2,
  // -1, 0 with two taps on the left button.
  for (int turns = page - shownPage(pilot); turns != 0; turns += turns > 0 ? -1 : 1) {
    pilot.tap(pilot.picture(turns > 0 ? "StageSelect_btn_right.png" : "StageSelect_btn_left.png"));
    pilot.seconds(0.3f);
  }
}

Node* stageBox(Pilot& pilot, StageIndex stage) {
  const auto boxes = pilot.findAll<MyButton>([](MyButton& button) {
    return button.getNormalRenderer()->pictureName().starts_with("StageSelect_box");
  });
  // Relies on the boxes being found in stage order. Index 0 is the prologue's, so 1-1 is at 1 and
  // 2-1 comes one after the last of chapter 1. An index past the end throws.
  return boxes.at((stage.big - 1) * ConfigManager::SMALL_STAGE_COUNT + stage.small);  // After the prologue's.
}

void selectStage(StagePilot& pilot, StageIndex stage) {
  turnToPage(pilot, stage.big);
  pilot.tap(stageBox(pilot, stage));
  pilot.until([&] { return pilot.stageScene(); });
}

void playEnding(Pilot& pilot) {
  pilot.until([&] { return pilot.scene<StageEndScene>(); });
  tapText(pilot, "STAGE_BTN_BACK");
  pilot.until([&] { return pilot.scene<StartupScene>(); });
}

}  // namespace game::front_end
