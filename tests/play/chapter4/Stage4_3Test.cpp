/*
 * Plays stage 4-3, where the hero catches falling goods against a clock and can mix and drink
 * reagents in a laboratory next to the field. The trap plays share drinkAndPlay and drinkMix,
 * which enter the laboratory, fetch flasks and drag them onto each other or onto the hero. Tests
 * of the layout repeat the same play at several screen widths, some with a check hooked into
 * onFrame so that it sees what passes between two steps. The remaining tests cover the pauses of
 * the game, lost goods, odd moments to drink and the "Chemist" achievement.
 */
#include "game/stages/chapter4/Stage4_3.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "game/objects/HelloBoard.h"
#include "game/overlays/DPadLayer.h"
#include "game/overlays/OptionLayer.h"
#include "game/stages/common/Goods.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MyScale9Sprite.h"
#include "play/StageTables.h"
#include "walkthroughs/Stage4_3.h"

namespace game {
namespace {

using enum Reagent::Kind;
using namespace stage4_3;

constexpr StageIndex kStage{4, 3};

int score(const StagePilot& pilot) {
  return pilot.stage<Stage4_3Layer>()->score();
}

// The clock is read as the text on its button, so callers compare it with strings such as "34" and
// "0".
std::string clockFace(const StagePilot& pilot) {
  return pilot.stage<Stage4_3Layer>()->getTimeBtn()->getLabel()->text();
}

void drinkAndPlay(StagePilot& pilot, Reagent::Kind primary) {
  enterTheLaboratory(pilot);
  fetch(pilot, primary);
  dragInto(pilot, primary, pilot.hero());
  EXPECT_FALSE(pilot.picture("BrickUnknown_frame.png")) << "there is no second helping";
  leaveTheLaboratory(pilot);
  chaseTheGoods(pilot);
}

void drinkMix(StagePilot& pilot, Reagent::Kind dragged, Reagent::Kind other, Reagent::Kind mix) {
  enterTheLaboratory(pilot);
  fetch(pilot, dragged);
  fetch(pilot, other);
  // The field and the laboratory lie side by side, each a screen wide, so this is 100 into the
  // laboratory at any width.
  pilot.walkTo(visibleSize().width + 100);
  // An arc, over whatever stands between the two.
  pilot.fingerDown(Pilot::middleOf(flask(pilot, dragged)));
  for (const Vec2 point : {Vec2{400, 420}, Pilot::middleOf(flask(pilot, other))}) {
    pilot.fingerMove(point);
    pilot.seconds(0.2f);
  }
  pilot.fingerUp();
  pilot.seconds(0.5f);
  // Two flasks have become one. A mix of two does not earn "Chemist", which AchievementChemist
  // gets for the rainbow.
  EXPECT_EQ(pilot.pictures("Reagent.png").size(), 1u);
  EXPECT_FALSE(AchievementManager::isAccomplished("Chemist"));
  dragInto(pilot, mix, pilot.hero());
}

void playFair(StagePilot& pilot) {
  chaseTheGoods(pilot);
  // Even 60 points or more, with the clock run down to 0, do not save him, as this play is a row
  // of kTraps.
  EXPECT_GE(score(pilot), 60);
  EXPECT_EQ(pilot.findAll<Goods>().size(), 23u);
  EXPECT_EQ(clockFace(pilot), "0");
}

void catchDroppings(StagePilot& pilot) {
  drinkAndPlay(pilot, Green);
  EXPECT_EQ(score(pilot), 0);
}

void catchOnes(StagePilot& pilot) {
  drinkAndPlay(pilot, Blue);
  // With blue each catch is worth a single point and chimes once, so 15 chimes would mean a score
  // of 14.
  EXPECT_EQ(score(pilot), pilot.sound.timesPlayed("Audio_gold.mp3") - 1) << "one chime was the brick's";
}

constexpr const char* kPoisoned = "Audio_hero_dual_death.mp3";

const Trap kTraps[] = {
    {"TooSmallAndSlow", kStage, {}, playFair, "Audio_gold.mp3"},
    {"RedMakesBombs", kStage, {}, [](StagePilot& pilot) { drinkAndPlay(pilot, Red); }, "Audio_bomb.mp3"},
    {"GreenMakesDroppings", kStage, {}, catchDroppings, "Audio_slime_hurt.mp3"},
    {"BlueMakesOnes", kStage, {}, catchOnes, "Audio_boos.mp3"},
    {"Yellow", kStage, {}, [](StagePilot& pilot) { drinkMix(pilot, Green, Red, Yellow); }, kPoisoned},
    {"Magenta", kStage, {}, [](StagePilot& pilot) { drinkMix(pilot, Red, Blue, Magenta); }, kPoisoned},
    {"Orange", kStage, {}, [](StagePilot& pilot) { drinkMix(pilot, Blue, Green, Orange); }, kPoisoned},
};
STAGE_TABLE(Stage4_3, TrapTest, kTraps);

// On a narrow screen the hero reaches the laboratory before the count is over.
TEST(Stage4_3, TheCountNeverPassesUnderThePad) {
  for (const int width : {640, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    const DPadLayer* pad = pilot.stage()->getDPadLayer();
    const std::set<std::string> words{"Ready...", "Steady!", "Go!"};
    std::set<std::string> seen;
    std::optional<std::string> fault;
    // The shouts come and go while the pilot is busy with other steps, so they are looked for in
    // each frame and not after a step.
    pilot.onFrame = [&] {
      for (const Label* shout : pilot.findAll<Label>(
               [&](Label& label) { return label.isShown() && words.contains(label.text()); })) {
        seen.insert(shout->text());
        const Rect box = Pilot::boxOnScreen(shout);
        bool isClear = Pilot::isWhollyOnScreen(shout);
        for (const MyButton* button : {pad->getBtnDir1(), pad->getBtnDir2(), pad->getBtnFunc1()}) {
          // The shout must be wholly on the screen and clear of all three buttons. Boxes are
          // compared in screen coordinates, as the label and the buttons belong to different parts
          // of the scene.
          isClear = isClear && !box.overlaps(Pilot::boxOnScreen(button));
        }
        // Only the first fault is kept, with the frame and box where it happened.
        if (!isClear && !fault) {
          fault = fmt::format("{} at {}, frame {}, from ({}, {}) to ({}, {})", shout->text(), width,
                              pilot.frameCount(), box.left(), box.bottom(), box.right(), box.top());
        }
      }
    };
    pilot.awaitCurtain();
    enterTheLaboratory(pilot);
    pilot.seconds(4);
    // The hook refers to seen and fault, which are destroyed before pilot because they were
    // declared after it.
    pilot.onFrame = {};
    // Without this the test would pass if no shout had been found at all.
    EXPECT_TRUE(seen.contains("Ready...")) << width;
    // The message is streamed only when the expectation fails, so an empty fault is not
    // dereferenced.
    EXPECT_FALSE(fault) << *fault;
  }
}

// Its height sets when each parcel reaches the hero. Its head may pass under the bar's buttons.
TEST(Stage4_3, TheSlimeFliesAtItsOwnHeightAtAnyWidth) {
  for (const int width : {640, 800, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    // Matched by the beginning of the name, so that any picture of the body that begins this way
    // will do.
    const auto* slime =
        pilot.find<Sprite>([](Sprite& sprite) { return sprite.pictureName().starts_with("FlySlime_body"); });
    ASSERT_TRUE(slime) << width;
    EXPECT_FLOAT_EQ(slime->box().top(), visibleSize().height - 25) << width;
  }
}

TEST(Stage4_3, GoodsOnTheGroundAreLost) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  // Out of the way of the first crate, which falls where the slime starts, and near enough to reach it fast.
  pilot.walkTo(visibleSize().width / 2 + 60);
  pilot.until([&] { return pilot.find<Goods>([](Goods& goods) { return goods.isTriggered; }); });
  const Goods* first = pilot.find<Goods>();
  const int before = score(pilot);
  pilot.walkTo(first->x());
  // Having reached it on the ground he gets nothing for it, and it is still to be seen. It goes by
  // itself within the next 0.6 seconds.
  EXPECT_TRUE(first->isShown());
  EXPECT_EQ(score(pilot), before);
  pilot.seconds(0.6f);
  EXPECT_FALSE(first->isShown());
}

TEST(Stage4_3, TheGameWaitsForTheLaboratoryAndTheHint) {
  StagePilot pilot(kStage);
  // True if neither the clock nor the number of goods changes within four seconds. The half second
  // before the first reading lets the last action take effect. Each call uses up 4.5 seconds of
  // play, so the order of the calls matters.
  const auto isWaiting = [&] {
    pilot.seconds(0.5f);
    const std::pair before{clockFace(pilot), pilot.findAll<Goods>().size()};
    pilot.seconds(4);
    return before == std::pair{clockFace(pilot), pilot.findAll<Goods>().size()};
  };
  pilot.until([&] { return clockFace(pilot) == "34"; });
  enterTheLaboratory(pilot);
  EXPECT_TRUE(isWaiting());
  leaveTheLaboratory(pilot);
  // Shows that the game was only held up, and that isWaiting can come out false.
  EXPECT_FALSE(isWaiting());
  pilot.tap(pilot.stage()->getOptionLayer()->getPromptBtn());
  EXPECT_TRUE(isWaiting());
}

TEST(Stage4_3, AFlaskThatIsStillRisingGoesWithTheOthers) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  enterTheLaboratory(pilot);
  fetch(pilot, Red);
  pilot.walkTo(pilot.findAll<UnknownBrick>().at(1)->x());
  pilot.jump();
  // Waits only until the green flask exists, not until it has come to rest. The quick drag of 0.1
  // seconds then has him drink the red one while the green one is on its way.
  pilot.until([&] { return flask(pilot, Green); });
  pilot.drag(Pilot::middleOf(flask(pilot, Red)), Pilot::middleOf(pilot.hero()) - Vec2{0, 20}, 0.1f);
  pilot.seconds(1);
  EXPECT_FALSE(pilot.picture("Reagent.png"));
}

TEST(Stage4_3, AGiantWhoGrowsAgainstTheFarWallGetsOut) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  enterTheLaboratory(pilot);
  mixTheRainbow(pilot);
  // The far wall is at twice the screen width, the end of the laboratory. He drinks 11 short of
  // it, so that he has to grow with the wall beside him.
  pilot.runRightUntil(2 * visibleSize().width - 11);
  dragInto(pilot, Rainbow, pilot.hero());
  chaseTheGoods(pilot);
  pilot.awaitWin();
}

// The giant chases the goods across the whole field, and the board keeps the score.
TEST(Stage4_3, TheGiantNeverHidesTheScore) {
  for (const int width : {640, 800, 1067}) {
    StagePilot pilot(kStage, {.width = width});
    pilot.awaitCurtain();
    enterTheLaboratory(pilot);
    mixTheRainbow(pilot);
    dragInto(pilot, Rainbow, pilot.hero());
    const auto* board = pilot.find<HelloBoard>();
    // The position in the list from findAll stands for the order of drawing, so the node with the
    // higher index lies in front.
    const auto drawOrder = [&](const Node* node) {
      const std::vector<Node*> nodes = pilot.findAll<Node>();
      return std::ranges::find(nodes, node) - nodes.begin();
    };
    int framesInFront = 0;
    int framesHidden = 0;
    pilot.onFrame = [&] {
      // Frames in which he does not touch the board on the screen say nothing about who hides
      // whom, so they are not counted.
      if (!Pilot::boxOnScreen(pilot.hero()).overlaps(Pilot::boxOnScreen(board->getScale9Sprite()))) return;
      ++framesInFront;
      if (drawOrder(pilot.hero()) > drawOrder(board)) ++framesHidden;
    };
    chaseTheGoods(pilot);
    pilot.onFrame = {};
    // Guards the next check, which would hold trivially if the two had never met.
    EXPECT_GT(framesInFront, 0) << "he never came near it at " << width;
    EXPECT_EQ(framesHidden, 0) << "at " << width;
  }
}

TEST(Stage4_3, AchievementChemist) {
  StagePilot pilot(kStage);
  pilot.awaitCurtain();
  enterTheLaboratory(pilot);
  mixTheRainbow(pilot);
  EXPECT_TRUE(AchievementManager::isAccomplished("Chemist"));
}

}  // namespace
}  // namespace game
