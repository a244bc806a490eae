// The stages whose screens stand still plant their clouds and lawns so that no edge of a screen cuts them.
#include <gtest/gtest.h>

#include "support/StagePilot.h"
#include "walkthroughs/Stage4_3.h"

namespace game {
namespace {

Rect onScreen(const Node* node) {
  return node->parent()->toWorldTransform().enclose(node->box());
}

std::vector<Sprite*> planted(const StagePilot& pilot, std::string_view kind) {
  return pilot.findAll<Sprite>([kind](Sprite& sprite) { return sprite.pictureName().starts_with(kind); });
}

struct StillScreens {
  StageIndex stage;
  /// Side by side, each as wide as the screen; the second is 4-3's laboratory.
  int screens;
  int props;
};

TEST(Scenery, NoScreensEdgeCutsACloudOrAProp) {
  for (const auto& [stage, screens, props] : {StillScreens{{3, 6}, 1, 6}, StillScreens{{4, 3}, 2, 16}}) {
    for (const int width : {640, 720, 800, 853, 960, 1067}) {
      StagePilot pilot(stage, {.width = width});
      pilot.awaitCurtain();
      for (int screen = 1; screen <= screens; ++screen) {
        SCOPED_TRACE(testing::Message()
                     << stage.big << "-" << stage.small << " at " << width << ", screen " << screen);
        if (screen == 2) {
          stage4_3::enterTheLaboratory(pilot);
          pilot.seconds(2);
        }
        std::vector<Sprite*> scenery = planted(pilot, "Cloud_");
        std::ranges::copy(planted(pilot, "Field_"), std::back_inserter(scenery));
        EXPECT_EQ(scenery.size(), props);
        for (const Sprite* prop : scenery) {
          // The view stands on whole pixels, which on a screen of odd width is half a pixel off its edge.
          const Rect box = onScreen(prop);
          const bool isWhole = box.left() >= -0.5f && box.right() <= visibleSize().width + 0.5f;
          EXPECT_TRUE(isWhole || box.right() <= 0.5f || box.left() >= visibleSize().width - 0.5f)
              << prop->pictureName() << " from " << box.left() << " to " << box.right();
        }
      }
    }
  }
}

// The field's clouds are far off: when the view slides to the laboratory, they fall behind the field.
TEST(Scenery, TheCloudsOf4_3DriftSlowerThanTheField) {
  for (const int width : {640, 1067}) {
    StagePilot pilot({4, 3}, {.width = width});
    pilot.awaitCurtain();
    const std::vector<Sprite*> clouds = planted(pilot, "Cloud_");
    ASSERT_EQ(clouds.size(), 6);
    const auto worldX = [](const Node* node) { return node->worldPosition().x; };
    const float fieldBefore = worldX(pilot.stage()->getMap());
    std::vector<float> before;
    std::ranges::transform(clouds, std::back_inserter(before), worldX);
    stage4_3::enterTheLaboratory(pilot);
    pilot.seconds(2);
    const float fieldSlide = worldX(pilot.stage()->getMap()) - fieldBefore;
    EXPECT_LT(fieldSlide, -width + 1) << width;
    for (std::size_t i = 0; i < clouds.size(); ++i) {
      EXPECT_NEAR(worldX(clouds[i]) - before[i], 0.9f * fieldSlide, 0.5f)
          << clouds[i]->pictureName() << " at " << width;
    }
  }
}

}  // namespace
}  // namespace game
