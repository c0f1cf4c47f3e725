/*
 * Bakes small models from XML and measures the triangles that come out, so that a wrong face shows
 * up as a wrong volume, area or count. Bake wraps the solids in a model element, and Sum walks the
 * opaque triangles of the mesh's chunks with a measure that the test chooses. Other tests cover
 * the messages for mistakes, the sharing and decoding of packed meshes, and the software raster.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "pack/models/ModelBaker.h"
#include "pack/models/Models.h"
#include "pack/models/Raster.h"

namespace pack {
namespace {

using engine::Element;
using engine::Mesh;
using engine::MeshChunk;
using engine::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;

std::shared_ptr<Mesh> Bake(const std::string& solids, const std::string& attributes = "") {
    return BakeModel(Element::Parse("<model " + attributes + ">" + solids + "</model>"));
}

/// Sums `measure(corner, areaVector)` over the triangles, and checks that each is lit from its front.
float Sum(const Mesh& mesh, auto measure) {
    float sum = 0;
    for (const MeshChunk& chunk : mesh.Chunks()) {
        for (const engine::MeshTriangle t : chunk.opaque) {
            const Vec3 a = chunk.PositionOf(t.x);
            // Half the cross product has the triangle's area as its length, and points to the side
            // from which the corners run anticlockwise.
            const Vec3 area = glm::cross(chunk.PositionOf(t.y) - a, chunk.PositionOf(t.z) - a) / 2.0f;
            // The comparison is strict, so a triangle without any area fails too, not just one
            // wound against the normal of its first corner.
            EXPECT_GT(glm::dot(area, chunk.LookOf(t.x).normal), 0);
            sum += measure(a, area);
        }
    }
    return sum;
}

// Mirroring in x and z turns one box of volume 1 * 1 * 2 into four, hence 8, and the negative
// scale must not leave its faces inside out. The torus is a tube of hexagonal section, 0.6495 in
// area, along a circle of length 4 * pi.
TEST(Model, SolidsAreClosedAndFaceOutwards) {
    // Away from the origin, a missing or reversed face changes the volume.
    const std::pair<const char*, float> cases[] = {
        {R"(<box size="1 2 3"/>)", 6},
        {R"(<box size="2" bevel="0.1"/>)", 7.885f},
        {R"(<box size="2 1 3" top="0 3" shift="0.5 0"/>)", 3},
        {R"(<box size="1" at="2 0 2" mirror="x z" scale="-1 1 2"/>)", 8},
        {R"(<cylinder radius="1" height="2" sides="64" axis="x" bevel="0.01"/>)", 2 * kPi},
        {R"(<cone radius="1" height="3" sides="64" axis="z"/>)", kPi},
        {R"(<sphere radius="1 2 3" sides="64"/>)", 8 * kPi},
        {R"(<sphere radius="1" sides="64" half="true" smooth="false"/>)", 2 * kPi / 3},
        {R"(<lathe points="0 3; 1 0" sides="64"/>)", kPi},
        {R"(<torus radius="2" thickness="1" sides="64"/>)", 0.6495f * 4 * kPi},
        {R"(<rod from="1 1 1" to="1 4 1" radius="1" sides="64"/>)", 3 * kPi},
        {R"(<extrude points="0 0; 0 2; 1 2; 1 1; 2 1; 2 0; 1 0" depth="2"/>)", 6},
        {R"(<extrude points="0 0; 2 0; 2 2; 0 2" depth="2" axis="y" taper="0.5"/>)", 6},
    };
    for (const auto& [solid, volume] : cases) {
        SCOPED_TRACE(solid);
        const auto mesh = Bake(R"(<group at="3 4 5" turn="10 20 30">)" + std::string(solid) + "</group>");
        // A triangle and the origin span a tetrahedron of signed volume dot(a, area) / 3, and over
        // a closed surface these add up to the volume inside. One percent is wide enough for 64
        // sides in place of a circle, which lose about 0.16%, yet a box without its bevel would be
        // 0.115 off where 0.079 is allowed.
        EXPECT_NEAR(Sum(*mesh, [](Vec3 a, Vec3 area) { return glm::dot(a, area) / 3; }), volume,
                    volume / 100);
    }
}

// Only the upward part of each area is summed, so a triangle facing down would subtract. The
// outlined rect keeps 16 - 4 = 12, the line lying inside its edge. The dashes along ten units
// cover 0-2, 3-5, 6-8 and 9-10, which makes 7. Repeated points, in the polygon and the ribbon,
// must add nothing.
TEST(Model, FlatShapesFaceUpAndCoverTheirArea) {
    const std::pair<const char*, float> cases[] = {
        {R"(<rect size="4 4" round="2"/>)", 4 * kPi},
        {R"(<rect size="4 4" line="1"/>)", 12},
        {R"(<polygon points="0 0; 0 2; 1 2; 1 1; 2 1; 2 0; 0 0"/>)", 3},
        {R"(<ribbon points="0 0; 5 0; 5 0; 5 5" width="2"/>)", 20},
        {R"(<ribbon points="0 0; 0 10" width="1" dash="2 1"/>)", 7},
    };
    for (const auto& [shape, expected] : cases) {
        SCOPED_TRACE(shape);
        const auto mesh = Bake(shape);
        EXPECT_NEAR(Sum(*mesh, [](Vec3, Vec3 area) { return area.y; }), expected, expected / 100);
        EXPECT_TRUE(mesh->Chunks()[0].shadow.empty());
    }
}

// The mirrored boxes stand at x = 40 and x = -40, far enough apart for a chunk each. A box has 12
// triangles, and 10 remain without the two underneath. The chunk with the lower x comes first.
TEST(Model, SceneryIsCutIntoChunksAndLosesItsUndersides) {
    const auto mesh = Bake(R"(<box on="40 0 0" size="2" mirror="x"/>)", R"(scenery="true")");
    ASSERT_EQ(mesh->Chunks().size(), 2);
    EXPECT_EQ(mesh->Chunks()[0].opaque.size(), 10);
    EXPECT_EQ(mesh->Chunks()[0].bounds.min, Vec3(-41, 0, -1));
}

TEST(Model, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<cube/>)", "<cube> is no solid"},
        {R"(<box size="1" raduis="2"/>)", "<box> has no raduis"},
        {R"(<group><cone height="1"/></group>)", "<cone> needs radius"},
        {R"(<box size="1" color="#nope"/>)", "color of <box>"},
        {R"(<ribbon points="0 0; 1 0" width="1" dash="0 0"/>)", "dash"},
    };
    for (const auto& [solid, message] : cases) {
        const auto bake = [text = solid] { Bake(text); };
        EXPECT_THAT(bake, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
    }
}

TEST(Model, EqualModelsShareAMeshThatIsRefusedWhenCutShort) {
    // The models differ in tint alone. The tint stays on the element and is not baked into the
    // mesh, so one asset serves both.
    Element root = Element::Parse(R"(<node><model tint="#ff0000"><box size="1"/></model>
                                       <node><model><box size="1"/></model></node></node>)");
    Package package{.cache = Cache("")};
    CompileModels(root, "GamePrefabs/Crates.prefab", package);

    ASSERT_EQ(package.assets.size(), 1);
    const auto& [path, bytes] = *package.assets.begin();
    EXPECT_EQ(root.children[0].attributes.at("tint"), "#ff0000");
    EXPECT_EQ(root.children[1].children[0].attributes.at("mesh"), path);
    EXPECT_EQ(Mesh::Decode(bytes)->Encode(), bytes);
    // The faces of the box meet at its eight corners, and each face has a look of its own.
    const auto mesh = Mesh::Decode(bytes);
    const MeshChunk& chunk = mesh->Chunks().at(0);
    EXPECT_EQ(chunk.VertexCount(), 24);
    EXPECT_EQ(chunk.positions.size(), 8);
    EXPECT_EQ(chunk.looks.size(), 6);
    // Each shorter beginning of the bytes, from one byte up, must be refused, wherever the cut
    // falls.
    for (std::size_t size = 1; size < bytes.size(); ++size) ASSERT_FALSE(Mesh::Decode(bytes.substr(0, size)));
}

TEST(Raster, NearerTrianglesWinAndGetAnOutline) {
    TriangleSoup soup;
    // The nearer red triangle goes in first, so the green one drawn after it would win if depth
    // were not compared.
    for (const auto& [depth, color] :
         {std::pair{0.1f, glm::u8vec4(255, 0, 0, 255)}, {0.5f, {0, 255, 0, 255}}}) {
        for (const engine::Vec2 p : {engine::Vec2(-0.5, -0.5), {0.5, -0.5}, {0, 0.5}})
            soup.push_back({{p, depth, 1}, color});
    }
    Raster raster({20, 20});
    raster.Fill(soup);
    raster.Outline(2, {0, 0, 1});

    const std::vector<std::uint8_t> bytes = raster.Shrunk(1);
    // Clip space from -1 to 1 covers 20 pixels with y pointing up, so the base at -0.5 lies at the
    // top of row 15. Row 14 is thus inside, rows 15 and 16 take the outline of width 2, and row 17
    // stays empty.
    const auto middleOfRow = [&](int y) { return std::span(bytes).subspan(4 * (y * 20 + 10), 4); };
    EXPECT_THAT(middleOfRow(14), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(middleOfRow(16), testing::ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(middleOfRow(17), testing::Each(0));
}

}  // namespace
}  // namespace pack
