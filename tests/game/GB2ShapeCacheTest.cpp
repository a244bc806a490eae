#include <fmt/format.h>

#include "PhysicsFixture.h"
#include "engine/storage/Assets.h"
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
  b2Fixture* load(std::string_view entries, std::string_view ratio = "32", std::string_view name = "Rock") {
    const std::string file = folder.write("Rock.plist", fmt::format(R"(<plist><dict>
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
  const b2Fixture* ball = load(circle(8));
  ASSERT_TRUE(wedge && ball);

  EXPECT_TRUE(wedge->TestPoint({1.99f, 0.98f}) && !wedge->TestPoint({2.01f, 0.98f}));
  EXPECT_EQ(wedge->GetFriction(), 0.5f);
  EXPECT_EQ(wedge->GetFilterData().maskBits, 65534);
  EXPECT_STREQ(reinterpret_cast<const char*>(wedge->GetUserData().pointer), "peak");
  EXPECT_TRUE(ball->TestPoint({1.24f, -0.5f}) && !ball->TestPoint({1.26f, -0.5f}));
}

TEST_F(ShapeFiles, LeaveOutWhatBox2dCouldNotUse) {
  for (const std::string& entries : {
           polygon({"{0,0}", "{64,0}"}),
           polygon({"{0,0}", "{32,32}", "{64,64}"}),
           polygon({"{0,0}", "{0.01,0}", "{0,0.01}"}),
           polygon({"{0,0}", "{64,0}", "peak"}),
           polygon({"{0,0}", "{1e30,0}", "{0,1e30}"}),
           polygon({"{0,0}", "{1,1}", "{2,4}", "{3,9}", "{4,16}", "{5,25}", "{6,36}", "{7,49}", "{8,64}"}),
           circle(0),
           std::string("<key>fixture_type</key><string>CHAIN</string>"),
       }) {
    EXPECT_FALSE(load(entries)) << entries;
  }
  for (const char* ratio : {"0", "-32", "", "nan", "inf"}) EXPECT_FALSE(load(triangle, ratio)) << ratio;

  EXPECT_FALSE(load(triangle, "32", "Pebble"));
  EXPECT_EQ(assets().missing(), std::set<std::string>{"Pebble"});
}

}  // namespace
}  // namespace game
