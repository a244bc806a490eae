// Atlases: a property list that cuts named frames out of a sheet. The sheets are the built ones.

#include "Harness.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/Assets.h"

namespace {

/// Every number and text in `list`, as the game may ask for them.
void readAll(const engine::PropertyList& list) {
  (void)list.toInt();
  (void)list.toFloat();
  for (const engine::PropertyList& item : list.items()) readAll(item);
  for (const auto& [key, value] : list.entries()) readAll(list[key]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::NullRenderer renderer;
  const std::string file = fuzz::inputFile(data, size, "atlas.plist");
  const engine::PropertyList list = engine::PropertyList::load(file);
  readAll(list);

  // A new one each time, because an atlas that has loaded is not read again.
  engine::Assets assets(fuzz::builtAssets(), renderer);
  assets.useBlanksForFailedPictures();
  assets.loadAtlas(file);
  for (const auto& [name, entry] : list["frames"].entries()) (void)assets.atlasFrame(name).rect.size();
  return 0;
}
