/*
 * Feeds pictures, atlases, property lists, fonts and tile maps to their loaders, whole or spoiled,
 * and checks what comes back and what is reported. Many tests take a sound sample from `files`,
 * change one spot, write it out and load that path. Failures are judged by the null or false
 * result, by the text that `CapturedErrors` caught, and by the set in `assets().missing()`. The
 * last tests load sound samples and look at the values, textures and tiles they yield.
 */
#include "engine/storage/Assets.h"

#include <unistd.h>

#include <optional>

#include "SampleFiles.h"
#include "engine/scene/TileMap.h"
#include "engine/storage/Png.h"
#include "engine/storage/TmxFile.h"
#include "engine/text/Typeface.h"
#include "support/CapturedErrors.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Changes the first match only. `from` has to occur in `text`: otherwise `find` gives `npos` and
// `replace` throws `std::out_of_range`, so a pattern that no longer fits its sample fails the
// test.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

class AssetsTest : public EngineFixture {
 protected:
  // One frame of 10 × 6 px at (4, 2) on a sheet of 20 × 10 px. The four numbers differ, so that a
  // test can change one by its value.
  std::string atlasText() const {
    return fmt::format(R"(<plist><dict><key>texture</key><string>{}</string><key>frames</key><dict>
      <key>Foot.png</key><dict><key>x</key><integer>4</integer><key>y</key><integer>2</integer>
      <key>width</key><integer>10</integer><key>height</key><integer>6</integer></dict></dict></dict></plist>)",
                       files.picture("Sheet.png", 20, 10, kRed));
  }

  SampleFiles files;
};

TEST_F(AssetsTest, NoTruncatedFileLoads) {
  const std::string png = contentsOf(files.picture("Whole.png", 8, 8, kRed));
  const std::string atlas = atlasText();
  const std::string map = files.mapText();
  for (std::size_t length = 0; length < png.size(); ++length) {
    EXPECT_FALSE(Sprite::create(files.write("Cut.png", png.substr(0, length)).string())) << length;
  }
  for (std::size_t length = 0; length < atlas.size(); ++length) {
    EXPECT_FALSE(assets().loadAtlas(files.write("Cut.plist", atlas.substr(0, length)).string())) << length;
  }
  for (std::size_t length = 0; length < map.size(); ++length) {
    EXPECT_FALSE(TileMap::create(files.write("Cut.tmx", map.substr(0, length)).string())) << length;
  }
  EXPECT_EQ(assets().missing(),
            (std::set<std::string>{files / "Cut.png", files / "Cut.plist", files / "Cut.tmx"}));
}

TEST_F(AssetsTest, APictureWithAnyByteDamagedDoesNotLoadAndLeavesASpriteAsItWas) {
  const std::string whole = files.picture("Whole.png", 8, 6, kRed);
  Sprite* sprite = Sprite::create(whole);
  const std::string png = contentsOf(whole);
  // XOR with 0x80 always changes the byte, for example 0x89 to 0x09, so each round has exactly one
  // wrong byte, be it in the signature or in a chunk's length, type, data or checksum.
  for (std::size_t i = 0; i < png.size(); ++i) {
    std::string damaged = png;
    damaged[i] ^= '\x80';
    EXPECT_FALSE(sprite->setPicture(files.write("Damaged.png", damaged).string())) << i;
  }
  // A folder is refused too. After that many failures the sprite must still have its first name
  // and size, so `setPicture` may change nothing unless the load succeeds.
  EXPECT_FALSE(sprite->setPicture(files.path().string()));
  EXPECT_EQ(sprite->pictureName(), whole);
  EXPECT_EQ(sprite->size(), Size(8, 6));
}

TEST_F(AssetsTest, AFileThatDoesNotLoadIsNamedOnceWithWhy) {
  const auto picture = [](const std::string& file) { return Sprite::create(file) != nullptr; };
  const auto atlas = [this](const std::string& file) { return assets().loadAtlas(file); };
  const auto list = [this](const std::string& file) { return !assets().propertyList(file).isNull(); };
  const auto font = [this](const std::string& file) { return assets().typeface(file) != nullptr; };
  const std::string png = contentsOf(files.picture("Whole.png", 8, 6, kRed));
  const std::string agency = contentsOf(builtAssets() / "AgencyFB-Bold.ttf");
  std::string flipped = png;
  // A PNG ends with an IEND chunk of 12 bytes (length, type and checksum, 4 each), so the byte
  // before it is at `size() - 13`.
  flipped[png.size() - 13] ^= '\x01';  // The last byte of the pixels' checksum.
  struct Row {
    std::string file;
    std::optional<std::string> contents;  ///< None for a file that is absent.
    std::function<bool(const std::string&)> load;
    std::string why;
  };
  // Cut.png keeps the 8-byte signature, the 25-byte header chunk and 7 bytes of the next chunk.
  // 8193 is one past the bound. A frame at x 4 that is 17 wide ends at 21 on a 20 px sheet, and
  // nan is neither below 0 nor above 20, so looking for a crossed bound would not catch it. Byte
  // 36, counted from 0, is where the name in `</dict>` starts. Sixty bytes of a font hold its
  // 12-byte header and three 16-byte table records.
  const Row rows[] = {
      {"Absent.png", {}, picture, "no such file"},
      {"Words.png", "no picture", picture, "not a PNG file"},
      {"Cut.png", png.substr(0, 40), picture, "cut short"},
      {"Flipped.png", flipped, picture, "damaged: chunk IDAT fails its checksum"},
      {"Wide.png", contentsOf(files.picture("Made.png", 8193, 2, kRed)), picture,
       "8193 × 2 px, more than 8192 px a side"},
      {"OffSheet.plist", replaced(atlasText(), ">10<", ">17<"), atlas,
       R"(frame "Foot.png" (4, 2, 17 × 6) lies off its 20 × 10 px sheet)"},
      {"NanFrame.plist", replaced(atlasText(), ">4<", ">nan<"), atlas,
       R"(frame "Foot.png" (nan, 2, 10 × 6) lies off its 20 × 10 px sheet)"},
      {"NoFrames.plist", "<plist><dict/></plist>", atlas, "no dictionary of frames"},
      {"Tags.plist", "<plist><dict><key>a</key><string>b</dict></plist>", list,
       "not XML: Start-end tags mismatch at byte 36"},
      {"Lonely.plist", "<plist><dict><key>lonely</key></dict></plist>", list, "a value is missing"},
      {"Bare.plist", "<dict/>", list, "no property list in it"},
      {"Absent.ttf", {}, font, "no such file"},
      {"Words.ttf", std::string(4000, 'x'), font, "not a font file"},
      {"Cut.ttf", agency.substr(0, 60), font, "cut short"},
      {"Half.ttf", agency.substr(0, agency.size() / 2), font,
       R"(cut short: its table "kern" runs past the end of the file)"},
  };
  for (const Row& row : rows) {
    const std::string file = files / row.file;
    if (row.contents) files.write(row.file, *row.contents);
    // Made anew for each row, after the file is written, so that it holds the output of these
    // loads alone. The second load must fail as well, but add no second line.
    CapturedErrors errors;
    EXPECT_FALSE(row.load(file)) << row.file;
    EXPECT_FALSE(row.load(file)) << row.file;
    EXPECT_EQ(errors.take(), file + ": " + row.why + "\n");
    EXPECT_TRUE(assets().missing().contains(file)) << row.file;
  }
}

// Tests run as root here, and root reads a file of mode 000: a folder in a file's place fails when it is
// read, and a child that has given up root meets the mode.
TEST_F(AssetsTest, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
  const auto picture = [](const std::string& file) { return Sprite::create(file) != nullptr; };
  const auto atlas = [this](const std::string& file) { return assets().loadAtlas(file); };
  const auto list = [this](const std::string& file) { return !assets().propertyList(file).isNull(); };
  const auto font = [this](const std::string& file) { return assets().typeface(file) != nullptr; };
  const auto map = [](const std::string& file) { return TileMap::create(file) != nullptr; };
  // The map itself can be read; only its picture's name is changed, to one that becomes a folder
  // below. The error must name both files.
  const std::string unreadMap =
      files.write("Unread.tmx", replaced(files.mapText(), "Tiles.png", "Unread.png"));
  const struct {
    std::string file;
    std::function<bool(const std::string&)> load;
    std::string why;
  } rows[] = {
      {"Unread.png", picture, "cannot be read: Is a directory"},
      {"Unread.plist", atlas, "cannot be read: Is a directory"},
      {"Unread.ttf", font, "cannot be read: Is a directory"},
      {"Unread.xml", list, "cannot be read: Is a directory"},
      {"Folder.tmx", map, "the file cannot be read: Is a directory"},
      {unreadMap, map,
       fmt::format(R"(the picture "{}" of tile set "": cannot be read: Is a directory)",
                   (files / "Unread.png").string())},
  };
  for (const char* folder : {"Unread.png", "Unread.plist", "Unread.ttf", "Unread.xml", "Folder.tmx"})
    std::filesystem::create_directory(files / folder);
  for (const auto& [name, load, why] : rows) {
    const std::string file = files / name;
    CapturedErrors errors;
    EXPECT_FALSE(load(file)) << name;
    EXPECT_EQ(errors.take(), file + ": " + why + "\n");
  }

  const std::string png = files.picture("Shut.png", 4, 4, kRed);
  const std::string plist = files.write("Shut.plist", atlasText()).string();
  const std::string tmx = files.write("Shut.tmx", files.mapText()).string();
  const std::string ttf = files.write("Shut.ttf", "font").string();
  // Runs in the death test's child, because root given up by `setuid` cannot be regained. The
  // modes are changed first, while the process still may. Others get search permission on the
  // folder, so that the files can be reached and their own mode is what refuses.
  const auto readAsAnyone = [&] {
    std::filesystem::permissions(files.path(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    for (const std::string& file : {png, plist, tmx, ttf})
      std::filesystem::permissions(file, std::filesystem::perms::none);
    constexpr uid_t kNobody = 65534;
    // Without root the child goes on as it is, since mode 000 shuts out a file's owner as well.
    // Exit code 100 cannot be mistaken for the count of wrong reasons, which is at most 5.
    if (::geteuid() == 0 && ::setuid(kNobody) != 0) std::exit(100);
    std::string why[5];
    measurePng(png, &why[0]);
    PropertyList::load(plist, &why[1]);
    TmxFile::load(tmx, &why[2]);
    Typeface::load(ttf, &why[3]);
    Image::load(png, &why[4]);
    int wrong = 0;
    for (const std::string& reason : why) {
      std::cerr << reason << '\n';
      wrong += !reason.ends_with("cannot be read: Permission denied");
    }
    std::exit(wrong);
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(readAsAnyone(), testing::ExitedWithCode(0), "");
}

TEST_F(AssetsTest, AMapThatContradictsItselfDoesNotLoad) {
  // Each pair is one change to a map of 3 × 2 cells. A width of 2,000,000,000 in two rows makes
  // 4,000,000,000 cells, more than a 32-bit `int` can count. A tile height of 0 would divide by
  // zero if tiles were counted with it, and a margin of 900 leaves no room for a tile.
  const std::pair<const char*, const char*> faults[] = {
      {"1,1,1", "1,1"},
      {"1,1,1", "1,1,3"},
      {"1,1,1", "1,1,-1"},
      {"1,1,1", "1,1,x"},
      {R"(width="3")", R"(width="2000000000")"},
      {R"(tileheight="24" margin)", R"(tileheight="0" margin)"},
      {R"(margin="1")", R"(margin="900")"},
      {"Tiles.png", "Absent.png"},
  };
  int count = 0;
  for (const auto& [from, to] : faults) {
    const std::string file = files.write(fmt::format("{}.tmx", ++count), replaced(files.mapText(), from, to));
    EXPECT_FALSE(TileMap::create(file)) << to;
  }
}

TEST_F(AssetsTest, AnAtlasGivesItsFramesUnlessOneLiesOffItsPicture) {
  // Both atlases name the same frame, so anything the refused one left behind would show in the
  // next line.
  EXPECT_FALSE(assets().loadAtlas(files.write("Bad.plist", replaced(atlasText(), ">10<", ">17<")).string()));
  EXPECT_FALSE(assets().atlasFrame("Foot.png"));
  ASSERT_TRUE(assets().loadAtlas(files.write("Good.plist", atlasText()).string()));
  EXPECT_EQ(assets().atlasFrame("Foot.png").rect, Rect(4, 2, 10, 6));
}

TEST_F(AssetsTest, APropertyListKeepsItsValuesAndRejectsBrokenStructure) {
  const auto load = [&](const std::string& body) {
    return PropertyList::load(files.write("List.plist", "<plist>" + body + "</plist>"));
  };
  const PropertyList list = load(
      "<dict><key>blank</key><string> </string><key>none</key><dict>\n</dict>"
      "<key>list</key><array><real>-1.5</real><true/><string>a &amp;\nb</string></array></dict>");
  EXPECT_EQ(list["blank"].text(), " ");
  EXPECT_TRUE(list["none"].isDictionary());
  ASSERT_EQ(list["list"].items().size(), 3U);
  EXPECT_EQ(list["list"].items()[0].toFloat(), -1.5f);
  EXPECT_EQ(list["list"].items()[1].toInt(), 1);
  EXPECT_EQ(list["list"].items()[2].text(), "a &\nb");
  EXPECT_TRUE(list["list"]["absent"].isNull());

  // 100,000 arrays, each inside the last, make 1,500,000 bytes with every tag closed. Depth is the
  // only fault, and a parser that recursed at each level without a bound could exhaust the stack.
  std::string deep;
  for (const char* tag : {"<array>", "</array>"}) {
    for (int i = 0; i < 100'000; ++i) deep += tag;
  }
  EXPECT_TRUE(load(deep).isNull());
  EXPECT_TRUE(load("<dict><key>lonely</key></dict>").isNull());
  EXPECT_TRUE(load("<dict><string>a</string><string>b</string></dict>").isNull());
}

TEST_F(AssetsTest, ANewSceneDropsTheTexturesThatOnlyTheOldOneUsed) {
  const std::string shared = files.picture("Shared.png", 4, 4, kRed);
  // Held weakly, so that the test itself does not keep alive the textures whose end it checks.
  const Weak<Texture> kept = add(Sprite::create(shared))->texture();
  const Weak<Texture> dropped = add(Sprite::create(files.picture("Old.png", 4, 4, kRed)))->texture();
  Scene* next = Scene::create();
  next->addChild(Sprite::create(shared));
  director().replaceScene(next);
  frames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(Sprite::create((files / "Old.png").string()));
}

TEST_F(AssetsTest, AMapGivesItsLayersTilesAndProperties) {
  TileMap* map = add(TileMap::create(files.map()));
  TileLayer* ground = map->layer("Platform");
  EXPECT_EQ(map->size(), Size(72, 48));
  EXPECT_EQ(ground->z(), 1);
  EXPECT_FALSE(map->layer("Cloud"));
  EXPECT_EQ(map->tileProperty(ground->gidAt({0, 0}), "ignore"), "1");
  EXPECT_EQ(map->tileProperty(ground->gidAt({0, 1}), "ignore"), "");
  for (const Cell empty : {Cell{1, 0}, Cell{3, 0}, Cell{-1, 1}, Cell{0, 2}})
    EXPECT_FALSE(ground->tileAt(empty));

  // Cells count rows from the top, but y grows upwards: the upper of two rows starts at y 24.
  Sprite* tile = ground->tileAt({0, 0});
  EXPECT_EQ(tile->box(), Rect(0, 24, 24, 24));
  tile->moveToParent(scene(), 0);
  ground->moveToParent(scene(), 0);
  frames();
  // Both the tile and its layer have left the map's tree by now, so neither lookup may depend on
  // who the parent is.
  EXPECT_EQ(map->layer("Platform")->tileAt({0, 0}), tile);
}

}  // namespace
}  // namespace engine
