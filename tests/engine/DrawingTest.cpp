/*
 * Draws scenes with the GLES renderer on an off-screen surface and judges them by the pixels read
 * back. The fixture makes the renderer in `SetUp` and gives it to the engine through `restart`; a
 * test then adds nodes, calls `draw`, and asks `pixel`, `count` or `isAll` about the result. Those
 * three look at the copy that the last `draw` took, so a change to the scene shows only after
 * another `draw`. Some tests also catch the error output, to see which picture file was blamed and
 * what stood in for it.
 */
#include <zlib.h>

#include "SampleFiles.h"
#include "engine/render/gles/GlesRenderer.h"
#include "engine/render/gles/OffscreenSurface.h"
#include "engine/render/gles/Page.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/TileMap.h"
#include "engine/storage/Assets.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "support/CapturedErrors.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

constexpr Color kClear{0, 0, 0, 0};

/// A scene of 800 by 480 points on a real GL surface, at first with one pixel a point.
class DrawingTest : public EngineFixture {
 protected:
  static constexpr PixelRect kSurface{0, 0, 1280, 768};

  // The surface already exists as a member by now, which matters because the renderer needs a GL
  // context. The viewport is smaller than the surface, so whole-surface counts include the black
  // around it.
  void SetUp() override {
    ASSERT_TRUE(surface_);
    renderer = std::make_unique<GlesRenderer>();
    renderer->setViewport({0, 0, 800, 480});
    restart(800, renderer.get());
  }
  // The limit on pages is static and would otherwise reach the next test. `restart` runs here,
  // while `renderer` still lives, since members are destroyed only after `TearDown`.
  void TearDown() override {
    Page::limitSide(0);
    restart();
  }

  void draw() {
    director().draw();
    shot_ = renderer->readPixels(kSurface);
  }
  /// Of the surface, from its bottom-left corner.
  Color pixel(int x, int y) const { return shot_.at(x, kSurface.height - 1 - y); }
  // Counts exact matches only: a pixel blended at an edge belongs to neither colour.
  int count(Color color, PixelRect area = kSurface) const {
    int found = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) found += pixel(x, y) == color;
    }
    return found;
  }
  bool isAll(Color color, PixelRect area) const { return count(color, area) == area.width * area.height; }

  template <class T>
  T* addByCorner(T* node, Vec2 corner, int z = 0) {
    node->setAnchor({});
    return add(node, corner, z);
  }
  // The file is named after the colour, so squares of different colours never overwrite each
  // other's picture.
  Sprite* square(Color color) {
    return Sprite::create(
        files.picture(fmt::format("{}-{}-{}-{}.png", color.r, color.g, color.b, color.a), 20, 20, color));
  }

  SampleFiles files;

 private:
  // Declared before `renderer` and so destroyed after it: the renderer can still release its GL
  // objects in a live context.
  std::unique_ptr<OffscreenSurface> surface_ = OffscreenSurface::create(kSurface.width, kSurface.height);
  Image shot_{0, 0};

 protected:
  std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(DrawingTest, NodesDrawByZThenInTheOrderAdded) {
  Sprite* parent = addByCorner(square(kRed), {100, 100});
  parent->addChild(ColorLayer::create(kYellow, {40, 40}), -1);
  addByCorner(square(kGreen), {110, 100});
  addByCorner(square(kBlue), {90, 100}, -1);
  add(ColorLayer::create(kWhite), {}, -2);
  draw();
  // Along y 105, blue spans x 90 to 110, red 100 to 120, green 110 to 130 and yellow 100 to 140.
  // Yellow's z of -1 puts it behind its own parent only, so red hides it at 105. The parent is
  // drawn with its child before green, which hides both at 115; yellow shows alone at 135.
  EXPECT_EQ(pixel(85, 105), kWhite);
  EXPECT_EQ(pixel(95, 105), kBlue);
  EXPECT_EQ(pixel(105, 105), kRed);
  EXPECT_EQ(pixel(115, 105), kGreen);
  EXPECT_EQ(pixel(135, 105), kYellow);

  add(ColorLayer::create(kBlue));
  draw();
  EXPECT_TRUE(isAll(kBlue, {0, 0, 800, 480}));
}

TEST_F(DrawingTest, TintOpacityAndAPicturesOwnAlphaMix) {
  add(ColorLayer::create(kBlue));
  Sprite* sprite = addByCorner(square(kWhite.withAlpha(128)), {});
  sprite->setColor(kRed);
  sprite->setOpacity(128);
  draw();
  // The picture's alpha and the opacity multiply: 128/255 × 128/255 is about 0.252. Red is then
  // 255 × 0.252, about 64, and the blue beneath keeps 255 × 0.748, about 191.
  EXPECT_NEAR(pixel(10, 10).r, 64, 1);
  EXPECT_EQ(pixel(10, 10).g, 0);
  EXPECT_NEAR(pixel(10, 10).b, 191, 1);
  EXPECT_EQ(pixel(10, 10).a, 255);
}

TEST_F(DrawingTest, ALargerViewportShowsTheDenseCopyBetweenBlackBars) {
  files.picture("2x/Thing.png", 40, 40, kGreen, {{{0, 0, 40, 20}, kBlue}});
  add(ColorLayer::create(kWhite));
  addByCorner(Sprite::create(files.picture("Thing.png", 20, 20, kRed)), {-10, 0});
  draw();
  EXPECT_EQ(pixel(5, 5), kRed);

  renderer->setViewport({40, 24, 1200, 720});
  draw();
  // At 1.5 px a point the sprite is 30 px high, and its left half lies outside the viewport. The
  // dense copy is blue in its upper half, so 5 px up is green and 25 px up is blue. The count of
  // black shows that the cut half does not spill into the bar.
  EXPECT_EQ(pixel(45, 24 + 5), kGreen);
  EXPECT_EQ(pixel(45, 24 + 25), kBlue);
  EXPECT_EQ(count(kBlack), 1280 * 768 - 1200 * 720);
}

TEST_F(DrawingTest, ADenseCopyThatTheGpuCannotHoldGivesWayToThePlainOne) {
  // A GPU that takes 4,096 px, so that the copy is refused by the GPU and not by the bound on any picture.
  constexpr int kGpuSide = 4096;
  ASSERT_GE(Page::maxSide(), kGpuSide);
  Page::limitSide(kGpuSide);
  const int width = kGpuSide / 2;  // Only its border makes the dense copy too wide.
  // 2 × 2048 is 4096 px, within the 8192 px allowed for a picture and just at the GPU's limit,
  // until the border is added. This fallback must be silent.
  files.picture("2x/Sky.png", 2 * width, 16, kGreen);
  CapturedErrors errors;
  addByCorner(Sprite::create(files.picture("Sky.png", width, 8, kRed)), {});
  renderer->setViewport({0, 0, 1200, 720});
  draw();
  EXPECT_EQ(pixel(5, 5), kRed);
  EXPECT_EQ(errors.take(), "");
}

TEST_F(DrawingTest, ADenseCopyThatIsRefusedIsNamedAndGivesWayToThePlainOne) {
  struct Row {
    std::string_view name;
    std::function<void(const std::string&)> writeTwin;
    std::string why;
  };
  const auto sized = [this](int width, int height) {
    // The size is captured by copy because the inner function is called after `sized` has
    // returned.
    return [=, this](const std::string& twin) { files.picture(twin, width, height, kGreen); };
  };
  const Row rows[] = {
      {"Long", sized(17000, 64), "17000 × 64 px, more than 8192 px a side"},
      {"Squat", sized(40, 30), "40 × 30 px, not twice the plain picture's 20 × 20 px"},
      {"Cut", [this](const std::string& twin) { files.write(twin, "\x89PNG\r\n\x1a\n"); }, "cut short"},
  };
  renderer->setViewport({0, 0, 1200, 720});
  for (const Row& row : rows) {
    const std::string twin = fmt::format("2x/{}.png", row.name);
    row.writeTwin(twin);
    CapturedErrors errors;
    Sprite* sprite =
        addByCorner(Sprite::create(files.picture(fmt::format("{}.png", row.name), 20, 20, kRed)), {});
    draw();
    EXPECT_EQ(pixel(5, 5), kRed) << row.name;
    EXPECT_EQ(pixel(25, 25), kRed) << row.name;
    EXPECT_EQ(errors.take(),
              (files / twin).string() + ": " + row.why + "; the plain picture stands in for it\n");
    sprite->removeFromParent();
  }
}

/// `png` with pixels that no decoder can read, in a chunk whose checksum is right: only decoding finds the
/// fault.
std::string withUndecodablePixels(const std::string& png) {
  constexpr std::size_t kThroughHeader = 8 + 25;  // The signature, and the header's chunk.
  // A zlib header, then a block whose 19 code-length codes each take one bit, which cannot tell them apart.
  const std::string type = "IDAT";
  // The length is given because the data ends in a zero byte, at which a plain C string would
  // stop.
  const std::string pixels = type + std::string("\x78\x01\x05\xe0\x93\x24\x49\x92\x24\x49\x92\x00", 12);
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  // A PNG checksum covers a chunk's type and data but not its length, and the length counts the
  // data alone: hence the sum over `pixels`, and 16 - 4 = 12 as the length.
  const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(pixels.data()), pixels.size());
  // The last 12 bytes are the closing IEND chunk. Whatever stood between the header and it is
  // replaced by the one new chunk.
  return png.substr(0, kThroughHeader) + bigEndian(pixels.size() - type.size()) + pixels +
         bigEndian(static_cast<std::uint32_t>(checksum)) + png.substr(png.size() - 12);
}

TEST_F(DrawingTest, APictureWhosePixelsDoNotDecodeIsNamedAndItsTwinStandsIn) {
  const auto damage = [this](const std::string& name) {
    files.write(name, withUndecodablePixels(contentsOf(files / name)));
  };
  struct Row {
    std::string name;
    bool damagesPlain = false;
    bool hasTwin = false;
    bool damagesTwin = false;
    PixelRect viewport;
    Color seen;
    std::string said;
    bool isLost = false;
  };
  constexpr PixelRect kPlain{0, 0, 800, 480};
  constexpr PixelRect kDense{0, 0, 1200, 720};
  const std::string undecodable = "damaged: its pixels do not decode";
  // At one pixel a point the plain picture is wanted, at 1.5 the twin, and each stands in for the
  // other. A picture is lost only if nothing can be shown, which leaves black. In the last row the
  // twin is named before the plain picture; the second name carries its own folder because the
  // check below puts the folder before the first only.
  const Row rows[] = {
      {"Plain", true, true, false, kPlain, kGreen,
       "Plain.png: " + undecodable + "; its 2x copy stands in for it"},
      {"Twin", false, true, true, kDense, kRed,
       "2x/Twin.png: " + undecodable + "; the plain picture stands in for it"},
      {"Alone", true, false, false, kPlain, kBlack, "Alone.png: " + undecodable, true},
      {"Both", true, true, true, kPlain, kBlack,
       "2x/Both.png: " + undecodable + "\n" + (files / "Both.png").string() + ": " + undecodable, true},
  };
  for (const Row& row : rows) {
    const std::string plain = files.picture(row.name + ".png", 20, 20, kRed);
    if (row.hasTwin) files.picture("2x/" + row.name + ".png", 40, 40, kGreen);
    if (row.damagesPlain) damage(row.name + ".png");
    if (row.damagesTwin) damage("2x/" + row.name + ".png");
    renderer->setViewport(row.viewport);
    CapturedErrors errors;
    Sprite* sprite = addByCorner(Sprite::create(plain), {});
    ASSERT_TRUE(sprite) << row.name;
    // Creation succeeds, as the checksums are right; the loss comes with `draw`. The count runs on
    // from row to row, so only its growth is compared, and two bad files of one picture add just
    // 1.
    const int losses = assets().lossCount();
    draw();
    EXPECT_EQ(pixel(5, 5), row.seen) << row.name;
    EXPECT_EQ(errors.take(), (files.path() / "").string() + row.said + "\n");
    EXPECT_EQ(assets().lossCount() - losses, row.isLost ? 1 : 0) << row.name;
    sprite->removeFromParent();
  }
}

TEST_F(DrawingTest, ANineSliceKeepsItsCapsAndShrinksThemOnlyWhenItMust) {
  const std::string file = files.picture("Frame.png", 30, 30, kGreen, {{{0, 0, 10, 4}, kRed}});
  // The middle is 6 × 12 px at (12, 6), so the caps need 12 + 12 = 24 px across and 6 + 12 = 18 px
  // down. At 201 × 77 they keep their size, and the red mark stays 10 × 4. At 12 × 9 they have
  // half of what they need, and the mark becomes 5 × 2.
  NineSlice* slice = addByCorner(NineSlice::create(file, {12, 6, 6, 12}), {100, 100});
  slice->setSize({201, 77});
  draw();
  EXPECT_TRUE(isAll(kRed, {100, 173, 10, 4}));
  EXPECT_EQ(count(kGreen), 201 * 77 - 40);

  slice->setSize({12, 9});
  draw();
  EXPECT_TRUE(isAll(kRed, {100, 107, 5, 2}));
  EXPECT_EQ(count(kBlack), 1280 * 768 - 12 * 9);
}

TEST_F(DrawingTest, NoSeamOpensBetweenTilesOrSlicesAtAnyScale) {
  Node* camera = add(Node::create());
  TileMap* map = TileMap::create(files.map());
  // Called for its effect: the tile leaves the bulk and is drawn by itself, so the seams between
  // it and its neighbours are tested too.
  map->layer("Platform")->tileAt({1, 1});
  NineSlice* slice = NineSlice::create(files.picture("Frame.png", 31, 31, kRed));
  slice->setSize({72, 24});
  slice->setPosition({108, 12});
  camera->addChild(map);
  camera->addChild(slice);
  for (float scale = 0.8f; scale < 3; scale += 0.2f) {
    camera->setScale(scale);
    // Fractions of a pixel move the edges off the pixel grid, where a gap between neighbours would
    // let the black through.
    camera->setPosition({-scale / 3, -scale / 5});
    draw();
    EXPECT_TRUE(isAll(kRed, {0, 0, static_cast<int>(70 * scale), static_cast<int>(22 * scale)})) << scale;
    EXPECT_TRUE(isAll(kRed, {static_cast<int>(74 * scale), 0, static_cast<int>(68 * scale), 16})) << scale;
  }
}

TEST_F(DrawingTest, ATileThatIsMovedHiddenOrRemovedLeavesItsCell) {
  TileLayer* ground = add(TileMap::create(files.map()))->layer("Platform");
  draw();
  EXPECT_TRUE(isAll(kGreen, {0, 24, 24, 24}));
  EXPECT_EQ(count(kRed), 4 * 24 * 24);

  ground->tileAt({0, 0})->setPosition({300, 200});
  ground->tileAt({0, 1})->setVisible(false);
  ground->tileAt({1, 1})->removeFromParent();
  // Taking a tile out without changing it must leave the picture as it was: the right column stays
  // red.
  ground->tileAt({2, 1});
  draw();
  EXPECT_TRUE(isAll(kBlack, {0, 0, 48, 48}));
  EXPECT_TRUE(isAll(kGreen, {300, 200, 24, 24}));
  EXPECT_TRUE(isAll(kRed, {48, 0, 24, 48}));
}

/// A row of the eight turns of tile 1, as a map's CSV: cell i mirrors it left to right if i has bit 0, top to
/// bottom if it has bit 1, and across its diagonal first if it has bit 2.
std::string eightTurns() {
  std::string cells;
  for (std::uint32_t i = 0; i < 8; ++i) {
    // Moves bits 0, 1 and 2 of i to bits 31, 30 and 29, where a map's cell keeps its flips. For i
    // = 5 that is 0xA0000000, and with tile 1 the cell reads 2684354561.
    const std::uint32_t bits = ((i & 1) << 31) | ((i & 2) << 29) | ((i & 4) << 27);
    cells += fmt::format("{}{}", i == 0 ? "" : ",", bits | 1);
  }
  return cells;
}

/// A map of one row of cells on a tile set of one tile.
std::string rowMap(const SampleFiles& files, std::string_view name, const std::string& picture,
                   const std::string& cells) {
  const auto width = std::ranges::count(cells, ',') + 1;
  return files.write(name, fmt::format(R"(<map width="{}" height="1">
      <tileset firstgid="1" tilewidth="24" tileheight="24" margin="1"><image source="{}"/></tileset>
      <layer name="Platform"><data encoding="csv">{}</data></layer></map>)",
                                       width, picture, cells));
}

TEST_F(DrawingTest, AFlippedTileIsDrawnFlippedInItsCellAndOutOfIt) {
  // Red, with a blue top-left and a green top-right quarter.
  const std::string tile =
      files.picture("Turns.png", 26, 26, kRed, {{{1, 1, 12, 12}, kBlue}, {{13, 1, 12, 12}, kGreen}});
  TileMap* turns = TileMap::create(rowMap(files, "Turns.tmx", tile, eightTurns()));
  ASSERT_TRUE(turns);
  TileLayer* row = add(turns)->layer("Platform");
  enum Quarter { TopLeft, TopRight, BottomLeft, BottomRight };
  // Relies on the order of `Quarter`: even values are on the left, and those below 2 on top. It
  // looks at the middle of a 12 px quarter, at 6 or 18 px.
  const auto colourAt = [&](Vec2 cell, Quarter quarter) {
    return pixel(static_cast<int>(cell.x) + (quarter % 2 == 0 ? 6 : 18),
                 static_cast<int>(cell.y) + (quarter < 2 ? 18 : 6));
  };
  struct Turn {
    Quarter blue;
    Quarter green;
  };
  // Cell 5 has bits 0 and 2. The diagonal keeps blue at the top left and takes green from top
  // right to bottom left; the mirroring then puts blue at the top right and green at the bottom
  // right.
  constexpr Turn kTurns[] = {{TopLeft, TopRight},       {TopRight, TopLeft},    {BottomLeft, BottomRight},
                             {BottomRight, BottomLeft}, {TopLeft, BottomLeft},  {TopRight, BottomRight},
                             {BottomLeft, TopLeft},     {BottomRight, TopRight}};
  draw();
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(row->gidAt({i, 0}), 1);
    EXPECT_EQ(colourAt({24.0f * i, 0}, kTurns[i].blue), kBlue) << i;
    EXPECT_EQ(colourAt({24.0f * i, 0}, kTurns[i].green), kGreen) << i;
  }
  // A tile taken out of the bulk, as a falling floor is, keeps its turn.
  row->tileAt({5, 0})->setPosition({300, 200});
  draw();
  EXPECT_EQ(colourAt({300, 200}, TopRight), kBlue);
  EXPECT_EQ(colourAt({300, 200}, BottomRight), kGreen);
  EXPECT_TRUE(isAll(kBlack, {120, 0, 24, 24}));
}

TEST_F(DrawingTest, NoSeamOpensBesideATurnedTileAtAnyScale) {
  Node* camera = add(Node::create());
  TileMap* map = TileMap::create(
      rowMap(files, "Red.tmx", files.picture("Red.png", 26, 26, kRed), "1," + eightTurns() + ",1"));
  ASSERT_TRUE(map);
  camera->addChild(map);
  for (int step = 0; step < 11; ++step) {
    const float scale = 0.8f + 0.2f * static_cast<float>(step);
    camera->setScale(scale);
    camera->setPosition({20 - scale / 3, 300 - scale / 5});
    draw();
    // The area stays inside the blended outer edge. At scale 1 the ten cells span x from 19.67 to
    // 259.67, and 21 to 259 is checked.
    EXPECT_TRUE(
        isAll(kRed, {21, 301, static_cast<int>(10 * 24 * scale) - 2, static_cast<int>(24 * scale) - 2}))
        << scale;
  }
}

TEST_F(DrawingTest, AClippingNodeCutsAlongItsStencilsAlpha) {
  // The stencil covers x 100 to 130. Its first third is opaque, its second has alpha 10/255, about
  // 0.039 and so under the threshold of 0.05, and its last is clear: only 10 × 10 px count as
  // stencil.
  Sprite* stencil = Sprite::create(files.picture(
      "Stencil.png", 30, 10, kClear, {{{0, 0, 10, 10}, kBlue}, {{10, 0, 10, 10}, kBlue.withAlpha(10)}}));
  stencil->setPosition({115, 105});
  ClippingNode* clipper = add(ClippingNode::create());
  clipper->setStencil(stencil);
  clipper->setAlphaThreshold(0.05f);
  clipper->addChild(ColorLayer::create(kRed));
  // Added after the clipper, and whole in the picture only if the clipping ends with its node.
  addByCorner(square(kGreen), {300, 300});
  draw();
  EXPECT_TRUE(isAll(kRed, {100, 100, 10, 10}));
  EXPECT_EQ(count(kRed), 100);
  EXPECT_EQ(count(kGreen), 400);

  clipper->setInverted(true);
  draw();
  EXPECT_TRUE(isAll(kBlack, {100, 100, 10, 10}));
  EXPECT_EQ(count(kRed), 800 * 480 - 100 - 400);

  // A hidden stencil marks nothing, so the inverted clipper lets everything through.
  stencil->setVisible(false);
  draw();
  EXPECT_EQ(count(kRed), 800 * 480 - 400);
}

TEST_F(DrawingTest, AScrollViewDrawsOnlyInItsWindow) {
  renderer->setViewport({40, 24, 1200, 720});
  ScrollView* view =
      add(ScrollView::create({100, 60}, {2000, 600}, ScrollView::Axis::Horizontal), {200, 100});
  view->container()->addChild(ColorLayer::create(kRed, {2000, 600}));
  view->setOffset({-500, -100});
  addByCorner(square(kGreen), {});
  draw();
  // The window at (200, 100) starts at 40 + 1.5 × 200 = 340 and 24 + 1.5 × 100 = 174, and measures
  // 150 × 90 px.
  EXPECT_TRUE(isAll(kRed, {340, 174, 150, 90}));
  EXPECT_EQ(count(kRed), 150 * 90);
  EXPECT_EQ(count(kGreen), 30 * 30);
}

TEST_F(DrawingTest, ChineseTextIsSolidAndIsTypedInPlace) {
  renderer->setViewport(kSurface);
  Label* label = addByCorner(Label::create("一二三", 50), {});
  label->setColor(kYellow);
  label->setWrapBox({250, 0});
  label->setAlignment(HAlign::Center, VAlign::Top);
  // At 1.6 px a point a character is 80 px wide. Three of them take 150 of the 250 points, so
  // centring starts them at 50 points, or 80 px. One, two and three strokes must give growing ink.
  const auto inkOf = [&](int character) { return count(kYellow, {80 + 80 * character, 0, 80, 100}); };
  draw();
  const int oneStroke = inkOf(0);
  EXPECT_GT(oneStroke, 200);
  EXPECT_GT(inkOf(1), oneStroke);
  EXPECT_GT(inkOf(2), inkOf(1));

  label->setShownCount(1);
  draw();
  // The first character must not move to the centre while the others are hidden.
  EXPECT_EQ(inkOf(0), oneStroke);
  EXPECT_EQ(count(kYellow), oneStroke);
}

TEST_F(DrawingTest, RichTextFlowsFromItsTopLeftInItsColours) {
  RichText* text = addByCorner(RichText::create(), {});
  text->setSize({130, 200});
  text->append({"国", kGreen, 60});
  text->append({"国国", kRed, 60});
  draw();
  const int ink = count(kGreen, {0, 130, 60, 70});
  EXPECT_GT(ink, 300);
  EXPECT_EQ(count(kRed, {60, 130, 60, 70}), ink);
  EXPECT_EQ(count(kRed, {0, 60, 60, 70}), ink);
}

TEST_F(DrawingTest, PicturesTilesTextAndSmallFillsShareOneDrawCall) {
  add(ColorLayer::create(kWhite));
  add(TileMap::create(files.map()));
  for (std::uint8_t i = 0; i < 50; ++i) {
    add(square({i, 0, 0}), {i * 10, 100});
    add(Label::create("Hi 你", 12 + i % 5), {i * 10, 200});
    add(ColorLayer::create(kRed, {5, 5}), {i * 10, 300});
  }
  add(Sprite::create(files.picture("Huge.png", 800, 480, kRed)), {-500, 0});
  draw();
  EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(DrawingTest, ALargePictureThatTwoScenesShowIsReadOnce) {
  const std::string file = files.picture("backdrop.png", 800, 480, kRed);
  addByCorner(Sprite::create(file), {});
  draw();
  // With the file gone, the second scene can only show what was kept from the first.
  std::filesystem::remove(file);
  Scene* next = Scene::create();
  next->addChild(Sprite::create(file));
  director().replaceScene(next);
  frames();
  draw();
  EXPECT_TRUE(isAll(kRed, {0, 0, 400, 240}));
}

TEST_F(DrawingTest, PicturesSurviveFullPagesAndAChangeOfScene) {
  Scene* next = Scene::create();
  for (std::uint8_t i = 0; i < 12; ++i) {
    Sprite* sprite = Sprite::create(files.picture(fmt::format("{}.png", i), 400 + 20 * i, 400, {i, 9, 9}));
    sprite->setAnchor({});
    sprite->setX(i * 10);
    next->addChild(sprite);
  }
  draw();
  director().replaceScene(next);
  frames();
  draw();
  // Each picture starts 10 px right of the one before and covers the rest of it, so a strip of 10
  // px of each is left to check. The `+` prints `i` as a number, not as a character.
  for (std::uint8_t i = 0; i < 12; ++i) EXPECT_TRUE(isAll({i, 9, 9}, {i * 10, 0, 10, 400})) << +i;
}

}  // namespace
}  // namespace engine
