/*
 * Checks the number formats, the capsule clamps and the curve helper against results worked out by
 * hand; only the capsule needs a running scene.
 */
#include "shell/utilities.h"

#include "engine/physics/collider.h"
#include "shell/utility.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using Geometry = EngineTest;

TEST(ShortNumbers, KeepTheirSuffixes) {
    EXPECT_EQ(Utility::AbbreviateNumber(999), "999");
    EXPECT_EQ(Utility::AbbreviateNumber(-2000), "-2K");
    // The fraction is cut, as rounding would give 1000. The last line goes past the largest
    // suffix: 1e100 over 1e93 leaves 10000000.
    EXPECT_EQ(Utilities::FormatCash(999.9), "999");
    EXPECT_EQ(Utilities::FormatCash(2500000), "2.50 M");
    EXPECT_EQ(Utilities::FormatCash(1e100), "10000000.00 Tg");
}

TEST_F(Geometry, ACapsuleIsACylinderBetweenTwoSpheres) {
    auto& capsule = Spawn([](Object& object) { object.SetLocalScale({2, 3, 2}); }).Add<CapsuleCollider>();  // 1 by 6.
    struct Case {
        Vec3 Point, Outside, Inside;
    };
    // The end spheres are centred at y = 2 and -2. The second point, in the upper one, is pushed
    // up to 3. The last lies on the axis, where no side is nearest, and stays put.
    const Case cases[] = {{{0.5f, 1, 0}, {1, 1, 0}, {0.5f, 1, 0}},
                          {{0, 2.5f, 0}, {0, 3, 0}, {0, 2.5f, 0}},
                          {{0, -9, 0}, {0, -9, 0}, {0, -3, 0}},
                          {{0, 1, 4}, {0, 1, 4}, {0, 1, 1}},
                          {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}};
    for (const Case& c : cases) {
        EXPECT_LT(glm::distance(Utilities::ClampOutsideCapsule(c.Point, capsule), c.Outside), 1e-5f);
        EXPECT_LT(glm::distance(Utilities::ClampInsideCapsule(c.Point, capsule), c.Inside), 1e-5f);
    }
}

TEST(Curves, AnArcRisesAboveItsEnd) {
    // Two segments give three points. The middle of a cubic weighs its four points 1, 3, 3, 1 over
    // 8, so inner points 4 high give 24 / 8 = 3.
    std::vector<Vec3> arc = Utility::CalculateCubicBeziarCurve({8, 0, 0}, {8, 0, 4}, 2, 4);
    EXPECT_THAT(arc, ::testing::ElementsAre(Vec3(8, 0, 0), Vec3(2, 3, 2), Vec3(8, 0, 4)));
}

}  // namespace
}  // namespace tolltown
