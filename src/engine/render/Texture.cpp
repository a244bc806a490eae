/*
 * Numbers textures from 1 upwards and works out where their picture files lie.
 */
#include "engine/render/Texture.h"

namespace engine {
namespace {

int nextId() {
  static int last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(std::string name, std::filesystem::path file, Size size)
    : name_(std::move(name)), file_(std::move(file)), id_(nextId()), size_(size) {}

// For `art/hero.png`, a density of 2 gives `art/2x/hero.png`.
std::filesystem::path Texture::file(int density) const {
  return density == 1 ? file_ : file_.parent_path() / "2x" / file_.filename();
}

}  // namespace engine
