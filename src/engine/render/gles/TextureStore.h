#pragma once

#include <list>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles/Page.h"

namespace engine {

class Texture;
class Typeface;

/// Keeps pictures and glyphs in GL textures, with premultiplied alpha. All but the largest share pages, so
/// that a frame takes few draw calls. What it hands out is good until `clear` or `reclaim`.
class TextureStore {
 public:
  /// Around a picture lie a copy of its edge and then a clear texel, so that filtering can keep the edge hard
  /// or let it fade.
  static constexpr int kPictureBorder = 2;
  /// Every shared page is white here.
  static constexpr Vec2 kWhiteTexel{1.5f, 1.5f};

  struct Picture {
    Page* page = nullptr;  ///< Null if the file could not be decoded, or is too large.
    Vec2 corner;
    float texelsPerPoint = 1;
    bool hasOwnPage = false;
  };

  struct Letter {
    Page* page = nullptr;  ///< Null for a blank.
    Rect texels;
    Rect box;  ///< In texels from the pen, y up.
  };

  /// How many places within a pixel a glyph can start at.
  static constexpr int kPhases = 4;

  /// Forgets all that is stored. Textures that still exist come back, `density` texels a point.
  void clear(int density);
  /// The same at the present density, but it keeps the large pictures of textures that still exist: the tile
  /// set and the curtain would be most of the time that it takes to open a stage.
  void reclaim();
  int density() const { return density_; }

  void preload(Texture& texture);
  void finishPreloading();
  std::vector<Renderer::Failure> takeFailures() { return std::exchange(failures_, {}); }

  /// Falls back on the plain copy of a picture whose dense one is missing, refused, damaged, or too large for
  /// the GPU, and on the dense copy of one whose plain copy is damaged.
  const Picture& picture(const Texture& texture, int density);
  const Letter& letter(Typeface& typeface, unsigned glyph, float pixelSize, int phase);
  /// `wanted` if it is a shared page, and another one if not.
  Page* pageWithWhite(const Page* wanted);

 private:
  bool textureExists(int id) const;
  Picture loadPicture(const Texture& texture, int density);
  static std::optional<Image> decode(const Texture& texture, int density, std::string& whyNot);
  bool sharesPage(const Image& image) const;
  std::pair<Page*, Vec2> place(const Image& image);
  Page& addSharedPage();
  int pageSide() const;

  int density_ = 1;
  std::list<Page> sharedPages_;
  std::list<Page> ownPages_;
  std::map<std::pair<int, int>, Picture> pictures_;
  std::map<std::tuple<int, unsigned, float, int>, Letter> letters_;
  std::vector<Weak<Texture>> textures_;
  std::size_t preloaded_ = 0;
  std::vector<Renderer::Failure> failures_;
};

}  // namespace engine
