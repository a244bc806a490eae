/*
 * Reports achievements by id and checks what the player sees, hears and keeps. The fixture loads
 * the texts first and the achievement resource next, and each test then drives the static manager
 * against the fixture's scene, store and sound recorder. A report writes to the store and may put
 * a banner in the scene, so the tests compare both sides.
 */
#include "game/services/AchievementManager.h"

#include "engine/storage/Assets.h"
#include "game/services/AchieveBanner.h"
#include "game/services/LocalizeManager.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class Trophies : public EngineFixture {
 protected:
  Trophies() {
    LocalizeManager::sharedInstance()->initLoad();
    AchievementManager::loadResource();
  }
};

TEST_F(Trophies, EachIsSavedAndAnnouncedOnce) {
  EXPECT_TRUE(AchievementManager::reportAchivement("Diving", scene()));
  EXPECT_FALSE(AchievementManager::reportAchivement("Diving", scene()));
  // With no scene there is no banner and the result is empty, yet the record is still made. That
  // is why the next report of the same id, now with a scene, also stays silent.
  EXPECT_FALSE(AchievementManager::reportAchivement("Bomb", nullptr));
  EXPECT_FALSE(AchievementManager::reportAchivement("Bomb", scene()));

  EXPECT_EQ(findAll<AchieveBanner>().size(), 1u);
  EXPECT_TRUE(label(localized("ACH_Title_Prefix") + ": " + localized("ACH_Title_Diving")));
  EXPECT_TRUE(label(localized("ACH_Desc_Diving")));
  EXPECT_EQ(pictures("Diving.png").size(), 2u);
  frames();
  EXPECT_EQ(sound.timesPlayed("Audio_misc_3.mp3"), 1);
  EXPECT_TRUE(store.getBool("EverAccomplished_Diving") && store.getBool("EverAccomplished_Bomb"));
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(Trophies, TheBannerStaysEightSecondsFromItsLastShowing) {
  const Weak banner = AchievementManager::reportAchivement("Diving", scene());
  ASSERT_TRUE(banner);
  // Taking half the height off y leaves 480 - 92 = 388, so the resting place follows the banner's
  // height.
  const Vec2 rest{400, 480 + banner->height() / 2 - 92};
  seconds(5);
  banner->show();
  // The clock starts again at the second showing: 5 + 7.9 seconds is far past eight from the
  // first, and the banner must still be at rest.
  seconds(7.9f);
  ASSERT_TRUE(banner);
  EXPECT_TRUE(isNear(banner->position(), rest));
  seconds(0.75f);
  EXPECT_FALSE(banner);
}

TEST_F(Trophies, ClearingTheRecordsKeepsTheUnlockedStages) {
  const auto all = AchievementManager::getAllAchivementID();
  for (const auto id : all) AchievementManager::reportAchivement(id, nullptr);
  // All three counters start at 3, so the checks below tell apart one set to 0, one set to 250 and
  // one left alone.
  for (const char* key : {"81nxcosu", "fsowognx", "1R8IwaDk"}) store.setInt(key, 3);
  store.setBool("12kksfss", true);

  AchievementManager::clearAllRecords();
  EXPECT_TRUE(std::ranges::none_of(all, AchievementManager::isAccomplished));
  EXPECT_EQ(store.getInt("81nxcosu"), 0);
  EXPECT_EQ(store.getInt("fsowognx"), 250);
  EXPECT_EQ(store.getInt("1R8IwaDk"), 3);
  EXPECT_FALSE(store.getBool("12kksfss") || store.hasUnsavedChanges());
}

TEST_F(Trophies, AllThirtyHaveTheirTextsAndLogo) {
  EXPECT_EQ(AchievementManager::getAllAchivementID().size(), 30u);
  for (const auto id : AchievementManager::getAllAchivementID()) AchieveBanner::create(id);
  EXPECT_EQ(assets().missing(), std::set<std::string>{});
}

}  // namespace
}  // namespace game
