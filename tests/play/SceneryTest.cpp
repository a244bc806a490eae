// The stages whose screens stand still plant their clouds and lawns so that no edge of a screen cuts them.
#include <gtest/gtest.h>

#include "support/StagePilot.h"

namespace game {
namespace {

struct StillScreens {
  StageIndex stage;
  /// Side by side, each as wide as the screen.
  int screens;
  int props;
};

TEST(Scenery, NoScreensEdgeCutsACloudOrAProp) {
  for (const auto& [stage, screens, props] : {StillScreens{{3, 6}, 1, 6}, StillScreens{{4, 3}, 2, 16}}) {
    for (const int width : {640, 720, 800, 853, 960, 1067}) {
      StagePilot pilot(stage, {.width = width});
      const auto planted = pilot.findAll<Sprite>([](Sprite& sprite) {
        return sprite.pictureName().starts_with("Cloud_") || sprite.pictureName().starts_with("Field_");
      });
      EXPECT_EQ(planted.size(), props) << stage.big << "-" << stage.small << " at " << width;
      for (const Sprite* prop : planted) {
        const Rect box = prop->box();
        for (int screen = 1; screen <= screens; ++screen) {
          const float edge = visibleSize().width * static_cast<float>(screen);
          EXPECT_TRUE(box.right() <= edge || box.left() >= edge)
              << prop->pictureName() << " of " << stage.big << "-" << stage.small << " at " << width;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
