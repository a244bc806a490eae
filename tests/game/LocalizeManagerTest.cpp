/*
 * Loads text tables and picks localised files under different device languages, and checks the
 * texts that come out. A launch is imitated by restarting the engine, setting the Java side again
 * and calling initLoad, with the store carrying the player's choice across. A chosen table comes
 * before the device's own, which serves as fallback when the chosen one does not load. Lookups
 * that fail are noted among the missing assets.
 */
#include "game/services/LocalizeManager.h"

#include <fmt/format.h>

#include <optional>

#include "engine/storage/Assets.h"
#include "support/CapturedErrors.h"
#include "support/EngineFixture.h"
#include "support/RecordingJavaSide.h"
#include "support/TempFolder.h"

namespace game {
namespace {

constexpr std::string_view kPirateTable = R"(<plist><dict>
  <key>SHARE_FAIL</key><string>Arr</string>
  <key>DECK_2_3</key><string>Orlop</string>
  <key>SILENCE</key><string></string>
</dict></plist>)";

class Localization : public EngineFixture {
 protected:
  static LocalizeManager& manager() { return *LocalizeManager::sharedInstance(); }
  // Reads the table straight from the assets, past the manager, to get an independent expected
  // value.
  static std::string sampleOf(std::string_view table) {
    return assets().propertyList(table)["SHARE_FAIL"].text();
  }

  /// Launches again, and returns a text of the table that was loaded.
  std::string sampleAfterLaunch() {
    restart();
    // This comes before initLoad because the choice between the Chinese tables depends on its
    // answers.
    setJavaSide(java);
    manager().initLoad();
    return localized("SHARE_FAIL");
  }

  RecordingJavaSide java;
  TempFolder folder;
};

TEST_F(Localization, TheDeviceAndTheJavaSidePickTheTable) {
  // Outside Chinese the Java side's answers do not matter. Within it simplified wins when both are
  // set and also when neither is; traditional needs to stand alone.
  const struct {
    Language language;
    bool simplified, traditional;
    const char* table;
  } cases[] = {
      {Language::Other, false, true, "i18n_en.plist"},
      {Language::Chinese, true, true, "i18n_zh_cn.plist"},
      {Language::Chinese, false, true, "i18n_zh_tw.plist"},
      {Language::Chinese, false, false, "i18n_zh_cn.plist"},
  };
  for (const auto& [language, simplified, traditional, table] : cases) {
    device.deviceLanguage = language;
    java.simplifiedChinese = simplified;
    java.traditionalChinese = traditional;
    const std::string expected = sampleOf(table);
    EXPECT_EQ(sampleAfterLaunch(), expected) << table;
  }
}

TEST_F(Localization, AChosenTableIsKeptForAsLongAsItLoads) {
  const std::string english = sampleOf("i18n_en.plist");
  const std::string chosen = folder.write("pirate.plist", kPirateTable);
  manager().i18nFileChossedInMangager(chosen);
  // A file whose top level is an array holds no texts, so the choice is refused and the pirate
  // table stays both loaded and stored.
  manager().i18nFileChossedInMangager(folder.write("list.plist", "<plist><array/></plist>").string());
  EXPECT_EQ(localized("SHARE_FAIL"), "Arr");
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(sampleAfterLaunch(), "Arr");

  // The first 40 characters break off inside a tag, so the chosen table no longer parses and the
  // launch falls back to English.
  folder.write("pirate.plist", kPirateTable.substr(0, 40));
  EXPECT_EQ(sampleAfterLaunch(), english);
  std::filesystem::remove(chosen);
  EXPECT_EQ(sampleAfterLaunch(), english);
  // Falling back does not erase the choice, so the table would be used again if the file came
  // back.
  EXPECT_EQ(store.getString("cbhp9811"), chosen);
}

TEST_F(Localization, ADeviceTableThatDoesNotLoadIsNamedAndGivesNoTexts) {
  const std::pair<std::optional<std::string_view>, std::string_view> rows[] = {
      {{}, "no such file"},
      {kPirateTable.substr(0, 40), "not XML: Error parsing start element tag at byte 39"},
      {"<plist><array/></plist>", "its texts are not in a dictionary"},
  };
  // Assets now come from the temporary folder, so the device's table is whatever each row writes
  // there.
  assetFolder_ = folder.path();
  for (const auto& [contents, why] : rows) {
    // The previous row's file must go first, as the row without contents tests for a file that is
    // not there.
    std::filesystem::remove(folder / "i18n_en.plist");
    if (contents) folder.write("i18n_en.plist", *contents);
    CapturedErrors errors;
    EXPECT_EQ(sampleAfterLaunch(), "") << why;
    EXPECT_EQ(errors.take(), fmt::format("i18n_en.plist: {}\n", why));
  }
}

TEST_F(Localization, AKeyWithoutATextGivesOneBlank) {
  // Before any table is loaded the answer is empty. Once one is loaded, an unknown key or an empty
  // text gives a single blank instead.
  EXPECT_EQ(localized("NO_TABLE_YET"), "");
  manager().i18nFileChossedInMangager(folder.write("pirate.plist", kPirateTable).string());
  // The numbers are formatted into the key before the lookup, giving DECK_2_3.
  EXPECT_EQ(localized("DECK_%d_%d", 2, 3), "Orlop");
  EXPECT_EQ(localized("SILENCE"), " ");
  EXPECT_EQ(localized("UNKNOWN"), " ");
  EXPECT_EQ(localized(""), "");
  // SILENCE is in the table and the empty key is not looked up as a name, so neither is noted as
  // missing.
  EXPECT_EQ(assets().missing(), (std::set<std::string>{"NO_TABLE_YET", "UNKNOWN"}));
}

TEST_F(Localization, AnAssetFallsBackFromTraditionalToChineseToPlain) {
  setJavaSide(java);
  // The dot inside Go.1 checks that the suffix goes before the last dot, the one of the extension.
  // Stop has just the general Chinese variant, and Wait has none.
  for (const char* name : {"Go.1_zh.png", "Go.1_zh_tw.png", "Stop_zh.png"}) folder.write(name, "");
  const auto variantOf = [&](std::string_view file) {
    return std::filesystem::path(manager().makeResourceFileName((folder / file).string())).filename();
  };

  // The variants exist, but a device that is not set to Chinese gets the plain name.
  EXPECT_EQ(variantOf("Go.1.png"), "Go.1.png");
  device.deviceLanguage = Language::Chinese;
  EXPECT_EQ(variantOf("Go.1.png"), "Go.1_zh.png");
  java.traditionalChinese = true;
  EXPECT_EQ(variantOf("Go.1.png"), "Go.1_zh_tw.png");
  // Traditional is still set here, so Stop drops one step to the general Chinese file and Wait
  // drops two to the plain name.
  EXPECT_EQ(variantOf("Stop.png"), "Stop_zh.png");
  EXPECT_EQ(variantOf("Wait.png"), "Wait.png");
}

}  // namespace
}  // namespace game
