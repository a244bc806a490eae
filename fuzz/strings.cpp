// Localization tables: a table chosen in place of the shipped ones, whose texts are filled in and laid out.

#include "Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/storage/Assets.h"
#include "game/services/LocalizeManager.h"
#include "game/util/StringUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::startEngine();
  const std::string file = fuzz::inputFile(data, size, "i18n.plist");
  game::LocalizeManager::sharedInstance()->i18nFileChossedInMangager(file);
  const engine::PropertyList table = engine::PropertyList::load(file);
  for (const auto& [key, entry] : table.entries()) {
    const std::string text = game::fillIn(game::localized(key), 1, 24);
    (void)game::StringUtil::getContentByLength(text, game::StringUtil::getRealLengh(text) / 2);
    (void)game::StringUtil::getStringHeightByWidth(text, 20, 300);
  }
  engine::director().step();
  engine::assets().takeMissing();
  return 0;
}
