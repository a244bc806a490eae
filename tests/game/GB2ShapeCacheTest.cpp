/*
 * Writes small property lists with physics shapes to a temporary folder, loads them as bodies and
 * checks the fixtures that Box2D ends up with. The helpers build the XML for one fixture, and load
 * wraps it in a whole file, creates the body and returns its first fixture, or null if none was
 * made. Refused input has to leave the body without a fixture and write a message that names the
 * file and the reason. Captured errors are compared word for word.
 */
#include <fmt/format.h>

#include "PhysicsFixture.h"
#include "engine/storage/Assets.h"
#include "support/CapturedErrors.h"
#include "support/TempFolder.h"

namespace game {
namespace {

class ShapeFiles : public PhysicsFixture {
 protected:
  static std::string polygon(const std::vector<std::string_view>& corners) {
    return fmt::format(R"(<key>fixture_type</key><string>POLYGON</string>
                          <key>polygons</key><array><array><string>{}</string></array></array>)",
                       fmt::join(corners, "</string><string>"));
  }
  static std::string circle(float radius) {
    return fmt::format(R"(<key>fixture_type</key><string>CIRCLE</string>
                          <key>circle</key><dict><key>radius</key><real>{}</real>
                          <key>position</key><string>{{ 32, -16 }}</string></dict>)",
                       radius);
  }

  /// The fixtures of a new body, from a file that gives the body "Rock" one fixture with `entries`.
  b2Fixture* load(std::string_view entries, std::string_view ratio = "32", std::string_view name = "Rock",
                  std::string_view fileName = "Rock.plist") {
    // Density 1 is written before the entries, so an entry with its own density comes second in
    // the dictionary, and that later one is what the refusal of an infinite density depends on.
    const std::string file = folder.write(fileName, fmt::format(R"(<plist><dict>
        <key>metadata</key><dict><key>ptm_ratio</key><string>{}</string></dict>
        <key>bodies</key><dict><key>Rock</key><dict><key>fixtures</key><array><dict>
          <key>density</key><real>1</real>{}
        </dict></array></dict></dict></dict></plist>)",
                                                                ratio, entries));
    GameObject* rock = addObject({}, {});
    rock->createBox2dObjectWithPList(world.get(), file, name);
    rock->setBodyType(BodyType::Dynamic);
    return rock->body->GetFixtureList();
  }

  const std::string triangle = polygon({"{0,0}", "{64,0}", "{64,32}"});
  TempFolder folder;
};

TEST_F(ShapeFiles, GiveShapesAtTheirOwnRatioWithTheirMaterial) {
  b2Fixture* wedge = load(triangle + R"(<key>friction</key><real>0.5</real><key>id</key><string>peak</string>
                                        <key>filter_maskBits</key><integer>65534</integer>)");
  // This writes Rock.plist a second time, and the new contents must be used, not those of the
  // wedge. The wedge's body keeps its own shape.
  const b2Fixture* ball = load(circle(8));
  ASSERT_TRUE(wedge && ball);

  // Dividing by the ratio of 32 puts the triangle's far corner at (2, 1). At x 1.99 the slope is
  // 0.995 high, so 0.98 lies just inside, while 2.01 is past the upright edge.
  EXPECT_TRUE(wedge->TestPoint({1.99f, 0.98f}) && !wedge->TestPoint({2.01f, 0.98f}));
  EXPECT_EQ(wedge->GetFriction(), 0.5f);
  EXPECT_EQ(wedge->GetFilterData().maskBits, 65534);
  EXPECT_STREQ(reinterpret_cast<const char*>(wedge->GetUserData().pointer), "peak");
  // The centre (32, -16) becomes (1, -0.5) and the radius 8 becomes 0.25, so the circle's right
  // edge is at 1.25.
  EXPECT_TRUE(ball->TestPoint({1.24f, -0.5f}) && !ball->TestPoint({1.26f, -0.5f}));
}

TEST_F(ShapeFiles, LeaveOutWhatBox2dCouldNotUseAndSayWhy) {
  // Flat covers three cases: fewer than three corners, corners on one line, and a triangle so
  // small that its sides are about 0.0003 metres. The nine corners lie on the curve y = x * x,
  // which is convex, so their number is the sole reason for refusal.
  const std::pair<std::string, std::string_view> rows[] = {
      {polygon({"{0,0}", "{64,0}"}), "polygon 1 is flat"},
      {polygon({"{0,0}", "{32,32}", "{64,64}"}), "polygon 1 is flat"},
      {polygon({"{0,0}", "{0.01,0}", "{0,0.01}"}), "polygon 1 is flat"},
      {polygon({"{0,0}", "{64,0}", "peak"}), "polygon 1 has a corner that is no point or lies too far out"},
      {polygon({"{0,0}", "{1e30,0}", "{0,1e30}"}),
       "polygon 1 has a corner that is no point or lies too far out"},
      {polygon({"{0,0}", "{1,1}", "{2,4}", "{3,9}", "{4,16}", "{5,25}", "{6,36}", "{7,49}", "{8,64}"}),
       "polygon 1 has 9 corners, more than 8"},
      {circle(0), R"(circle radius "0" is out of range)"},
      {"<key>fixture_type</key><string>CHAIN</string>",
       R"(fixture type "CHAIN" is neither POLYGON nor CIRCLE)"},
  };
  int count = 0;
  for (const auto& [entries, why] : rows) {
    // A file name of its own for each row ties the expected message to that row.
    const std::string file = folder / fmt::format("Rock{}.plist", ++count);
    CapturedErrors errors;
    EXPECT_FALSE(load(entries, "32", "Rock", file)) << entries;
    EXPECT_EQ(errors.take(), fmt::format("{}: body \"Rock\": {}\n", file, why));
  }
  // An empty ratio and one that is not a number are refused like zero and negative ones, with the
  // text quoted as it stood in the file.
  for (const char* ratio : {"0", "-32", "", "nan"}) {
    const std::string file = folder / fmt::format("Rock{}.plist", ++count);
    CapturedErrors errors;
    EXPECT_FALSE(load(triangle, ratio, "Rock", file)) << ratio;
    EXPECT_EQ(errors.take(), fmt::format("{}: ptm_ratio \"{}\" is not above 0\n", file, ratio));
  }
  // Infinity is above 0, but any finite length divided by it is 0, so no usable shape is left.
  // Only the missing fixture is checked here, not a message.
  EXPECT_FALSE(load(triangle, "inf"));

  // Names noted so far are cleared, so that the set below holds just the body name that is absent
  // from the file.
  assets().takeMissing();
  EXPECT_FALSE(load(triangle, "32", "Pebble"));
  EXPECT_EQ(assets().missing(), std::set<std::string>{"Pebble"});
}

// A number that is not finite would carry on to every body that touches the fixture, and so would a negative
// friction, since two frictions are mixed by their root.
TEST_F(ShapeFiles, RefuseAMaterialNumberThatIsNotFinite) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"friction", "nan"},    {"friction", "inf"},     {"friction", "-1"},
      {"restitution", "nan"}, {"restitution", "-inf"}, {"density", "inf"},
  };
  for (const auto& [key, number] : rows) {
    const std::string file = folder / fmt::format("{}-{}.plist", key, number);
    CapturedErrors errors;
    EXPECT_FALSE(
        load(fmt::format("{}<key>{}</key><real>{}</real>", triangle, key, number), "32", "Rock", file))
        << key << " " << number;
    EXPECT_EQ(errors.take(), fmt::format("{}: body \"Rock\": {} {}\n", file, key, number));
  }
  // Negative restitution and density are finite and are accepted, in contrast to negative
  // friction, which would put a negative number under the root.
  EXPECT_TRUE(load(triangle + "<key>restitution</key><real>-1</real><key>density</key><real>-2</real>"));
}

}  // namespace
}  // namespace game
