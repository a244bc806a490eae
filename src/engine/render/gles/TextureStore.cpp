/*
 * Loads pictures and glyphs when they are first asked for, packs them into GL pages and remembers
 * where each one lies. picture and letter look in their maps, and on a miss use place, which tries
 * the shared pages before it opens a new one. Pages live in lists, so pointers to them survive the
 * adding of others. reclaim drops the shared pages together with the entries that point into them.
 */
#include "engine/render/gles/TextureStore.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr int kPageSideInPoints = 1024;
constexpr int kFewestPicturesOnAPage = 4;

Color premultiplied(Color color) {
  return color.a == 255 ? color : color * Color{color.a, color.a, color.a, 255};
}

Image withBorder(const Image& source) {
  constexpr int kBorder = TextureStore::kPictureBorder;
  const int width = source.width();
  Image image(width + 2 * kBorder, source.height() + 2 * kBorder);
  // One row more on either side repeats the edge. With a height of 10, y = -1 copies row 0 into
  // image row 1, and y = 10 copies row 9 into row 12; rows 0 and 13 are left alone.
  for (int y = -1; y <= source.height(); ++y) {
    const Color* from = &source.at(0, std::clamp(y, 0, source.height() - 1));
    Color* row = &image.at(kBorder, y + kBorder);
    std::transform(from, from + width, row, premultiplied);
    row[-1] = row[0];
    row[width] = row[width - 1];
  }
  return image;
}

bool fitsTheGpu(const Texture& texture, int density) {
  const int side = static_cast<int>(std::max(texture.size().width, texture.size().height));
  // With a limit of 2048, a side of 1000 points at density 2 needs 2004 texels and fits; 1023
  // points need 2050 and do not.
  return side * density + 2 * TextureStore::kPictureBorder <= Page::maxSide();
}

/// White, with a clear texel all round.
Image toImage(const GlyphBitmap& bitmap) {
  Image image(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint8_t coverage = bitmap.coverage[y * bitmap.width + x];
      image.at(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
    }
  }
  return image;
}

}  // namespace

void TextureStore::clear(int density) {
  density_ = density;
  // With no entries left, reclaim finds no use for the own pages and drops them too.
  pictures_.clear();
  reclaim();
}

void TextureStore::reclaim() {
  std::erase_if(pictures_, [this](const auto& entry) {
    const auto& [key, picture] = entry;
    return !picture.hasOwnPage || !textureExists(key.first);
  });
  // Runs after the entries are erased. Two entries may point at one page, since a dense picture
  // that fell back on the plain one is stored under both densities.
  ownPages_.remove_if([this](const Page& page) {
    return std::ranges::none_of(pictures_, [&](const auto& entry) { return entry.second.page == &page; });
  });
  letters_.clear();
  sharedPages_.clear();
  // Makes the next finishPreloading start again from the first texture.
  preloaded_ = 0;
}

bool TextureStore::textureExists(int id) const {
  return std::ranges::any_of(textures_,
                             [id](const Texture* texture) { return texture && texture->id() == id; });
}

void TextureStore::preload(Texture& texture) {
  textures_.emplace_back(&texture);
}

void TextureStore::finishPreloading() {
  // A function, not a stored iterator, because the erase below may invalidate one.
  const auto waiting = [this] { return textures_.begin() + static_cast<std::ptrdiff_t>(preloaded_); };
  textures_.erase(std::remove_if(waiting(), textures_.end(), [](Texture* texture) { return !texture; }),
                  textures_.end());
  // Tall ones first leave the fewest gaps.
  std::sort(waiting(), textures_.end(),
            [](Texture* a, Texture* b) { return a->size().height > b->size().height; });
  while (preloaded_ < textures_.size()) picture(*textures_[preloaded_++], density_);
}

const TextureStore::Picture& TextureStore::picture(const Texture& texture, int density) {
  const std::pair key{texture.id(), density};
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
  // A failure is stored too, as a Picture without a page, so the file is not tried again at each
  // request.
  const Picture loaded = loadPicture(texture, density);
  return pictures_[key] = loaded;
}

/// Nothing, and `whyNot` left empty, for a copy that is not there or too large for the GPU.
std::optional<Image> TextureStore::decode(const Texture& texture, int density, std::string& whyNot) {
  const bool isAtHand = density == 1 || texture.hasDenseCopy();
  if (!isAtHand || !fitsTheGpu(texture, density)) return std::nullopt;
  return Image::load(texture.file(density), &whyNot);
}

// A picture's file was found whole before it was made a texture; only here is it found whether its pixels
// decode.
TextureStore::Picture TextureStore::loadPicture(const Texture& texture, int density) {
  std::string whyNot;
  std::optional<Image> image = decode(texture, density, whyNot);
  if (!image && density > 1) {
    if (!whyNot.empty())
      failures_.push_back({texture.file(density), whyNot + "; the plain picture stands in for it"});
    // Going through picture stores the plain copy under its own key as well, so it is decoded and
    // placed once.
    return picture(texture, 1);
  }
  // Only density 1 gets here without an image. If it was too large, whyNot is empty and the larger
  // twin is not tried.
  if (!image && !whyNot.empty()) {
    std::string whyNotTwin;
    image = decode(texture, 2, whyNotTwin);
    if (!whyNotTwin.empty()) failures_.push_back({texture.file(2), whyNotTwin});
    failures_.push_back({texture.file(1), whyNot + (image ? "; its 2x copy stands in for it" : ""), !image});
  }
  if (!image) return {};
  // Measured before the border widens the image: 200 texels for 100 points give 2.
  const float texelsPerPoint = static_cast<float>(image->width()) / texture.size().width;
  image = withBorder(*image);
  const auto [page, corner] = place(*image);
  return {page, corner + Vec2{kPictureBorder, kPictureBorder}, texelsPerPoint, !sharesPage(*image)};
}

const TextureStore::Letter& TextureStore::letter(Typeface& typeface, unsigned glyph, float pixelSize,
                                                 int phase) {
  // The new entry starts without a page, and a blank glyph leaves it so, which spares rasterizing
  // it again.
  const auto [entry, isNew] = letters_.try_emplace({typeface.id(), glyph, pixelSize, phase});
  if (!isNew) return entry->second;
  const GlyphBitmap bitmap = typeface.rasterize(glyph, pixelSize, static_cast<float>(phase) / kPhases);
  if (bitmap.coverage.empty()) return entry->second;
  const auto [page, corner] = place(toImage(bitmap));
  // Half of the clear border belongs to the quad, so that a turned glyph keeps its soft edge.
  const Size size{bitmap.width + 1, bitmap.height + 1};
  // A bitmap of 10 by 12 lies in an image of 12 by 14; its quad takes 11 by 13, starting half a
  // texel in.
  const Vec2 fringe{0.5f, 0.5f};
  const Vec2 bottomLeft{bitmap.left, bitmap.top - bitmap.height};
  return entry->second = {page, Rect::at(corner + fringe, size), Rect::at(bottomLeft - fringe, size)};
}

Page* TextureStore::pageWithWhite(const Page* wanted) {
  for (Page& page : sharedPages_) {
    // Only the address is compared, so null or an own page simply finds no match.
    if (&page == wanted) return &page;
  }
  return sharedPages_.empty() ? &addSharedPage() : &sharedPages_.front();
}

bool TextureStore::sharesPage(const Image& image) const {
  // At density 1 that is 262144 texels and 512 rows at most: 512 by 512 shares a page, 600 by 500
  // does not.
  return image.width() * image.height() <= pageSide() * pageSide() / kFewestPicturesOnAPage &&
         image.width() <= pageSide() && image.height() <= pageSide() / 2;
}

std::pair<Page*, Vec2> TextureStore::place(const Image& image) {
  const bool shares = sharesPage(image);
  if (shares) {
    for (Page& page : sharedPages_) {
      if (const auto corner = page.add(image)) return {&page, *corner};
    }
  }
  Page& page = shares ? addSharedPage() : ownPages_.emplace_back(image.width(), image.height());
  return {&page, page.add(image).value()};
}

Page& TextureStore::addSharedPage() {
  Page& page = sharedPages_.emplace_back(pageSide(), pageSide());
  // Goes in while the page is still empty. kWhiteTexel is the centre of a 3 by 3 patch, so smooth
  // filtering there meets only white.
  page.add(Image(3, 3, kWhite));
  return page;
}

int TextureStore::pageSide() const {
  return kPageSideInPoints * density_;
}

}  // namespace engine
