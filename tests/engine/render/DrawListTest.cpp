/*
 * Checks that a draw list which reuses earlier painting gives the same picture as one painted from
 * nothing. The fixture keeps one list over many frames and, in each Collect, compares it with a
 * new list of the same scene, returning how many meshes had to be painted. The tests change the
 * scene between frames to see what is painted again, when solids settle into the still groups, and
 * whether painting on several threads keeps the order. The last two check how much room a cleared
 * vertex list holds on to.
 */
#include "engine/render/DrawList.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RunningList.h"
#include "support/Meshes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

// Compares by value and not by bytes, so a place at -0 equals one at 0. Lists of different lengths
// are not the same.
bool SameVertices(const auto& a, const auto& b) {
    return std::ranges::equal(
        a, b, [](const auto& p, const auto& q) { return p.position == q.position && p.color == q.color; });
}

/// The triangles of the solids or, with `shadows`, of the shadows, still or not, each as the bytes of its
/// corners' places and of the solids' light, in any order.
std::vector<std::string> Triangles(const DrawList& list, bool shadows) {
    std::vector<std::string> triangles;
    const auto add = [&](const auto& kept) {
        for (std::size_t i = 0; i + 2 < kept.indices.size(); i += 3) {
            // The reference stays good while the corners are added, as nothing else joins the list
            // until the next triangle.
            std::string& corners = triangles.emplace_back();
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                const auto& vertex = kept.vertices[kept.indices[corner]];
                // A shadow's colour is the frame's.
                corners.append(reinterpret_cast<const char*>(&vertex),
                               shadows ? sizeof vertex.position : sizeof vertex);
            }
        }
    };
    // A settled solid sits in a still group of the kept list but among the opaque ones of a new
    // list, so both sources are gathered before comparing.
    for (std::size_t group = 0; group < list.still.size(); ++group) {
        SolidList solids;
        TriangleList shades;
        list.AddStill(group, solids, shades);
        shadows ? add(shades) : add(solids);
    }
    shadows ? add(list.shadows) : add(list.opaque);
    // Settling changes the order in which solids come out, so only the sorted triangles can be
    // compared.
    std::ranges::sort(triangles);
    return triangles;
}

/// The bytes of what each group of `still` adds, in order.
std::string StillBytes(const DrawList& list) {
    // The groups are joined without marks between them; this serves to compare one list with
    // itself at two moments, not two lists with each other.
    std::string bytes;
    const auto add = [&](const auto& values) {
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof values[0]);
    };
    for (std::size_t group = 0; group < list.still.size(); ++group) {
        SolidList solids;
        TriangleList shadows;
        list.AddStill(group, solids, shadows);
        add(solids.vertices);
        add(solids.indices);
        add(shadows.vertices);
        add(shadows.indices);
    }
    return bytes;
}

// Solids and shadows may come in any order, but blended triangles must match in order, because
// what shows through depends on what was drawn before.
void ExpectSame(const DrawList& kept, const DrawList& fresh) {
    for (const bool shadows : {false, true}) EXPECT_EQ(Triangles(kept, shadows), Triangles(fresh, shadows));
    EXPECT_EQ(kept.shadowColor, fresh.shadowColor);
    EXPECT_TRUE(SameVertices(kept.pools.vertices, fresh.pools.vertices));
    EXPECT_EQ(kept.pools.indices, fresh.pools.indices);
    EXPECT_TRUE(SameVertices(kept.blended.vertices, fresh.blended.vertices));
    EXPECT_EQ(kept.blended.indices, fresh.blended.indices);
}

class DrawListTest : public WorldTest {
protected:
    // The members declared below are set up before this body runs, so the mesh is there for
    // AddTile to hand out. The tiles stand at x -6, -2, 2 and 6.
    DrawListTest() {
        for (int i = 0; i < 4; ++i) tiles.push_back(&AddTile({-6.0f + 4 * i, 1, 0}));
    }

    MeshRenderer& AddTile(Vec3 place) {
        Node& node = Node::Create("Tile");
        node.SetLocalPosition(place);
        auto& renderer = node.Add<MeshRenderer>();
        renderer.mesh = mesh;
        return renderer;
    }

    /// Collects into the list that keeps its memos and into a new one, which must agree.
    std::size_t Collect() {
        Step();
        // In its parts, as a window draws the still groups while the rest is painted and added on another
        // thread.
        kept.BeginCollect(Camera::Main().Get(), 0.6f);
        // AddPainted runs while this thread reads the still groups, so it must leave them as they
        // are. The join has to come before EndCollect, which finishes what both parts share.
        std::thread adding([&] { kept.AddPainted(); });
        const std::string still = StillBytes(kept);
        adding.join();
        kept.EndCollect();
        // The groups must give the same after the frame is finished as they did while it was being
        // painted.
        EXPECT_EQ(StillBytes(kept), still);
        DrawList fresh;
        fresh.Collect(Camera::Main().Get(), 0.6f);
        // Two empty lists would agree as well, so this makes sure that there was something to
        // compare.
        EXPECT_FALSE(fresh.opaque.indices.empty());
        ExpectSame(kept, fresh);
        // A new list has no memos to reuse, so it paints each mesh it keeps one for.
        EXPECT_EQ(fresh.painted, fresh.memos.size());
        return kept.painted;
    }

    AssetPtr<Mesh> mesh = Tile();
    Node& camera = Build(R"(<node at="0 30 0" turn="90 0 0"><Camera/></node>)");
    Light& sun = *Build(R"(<node turn="45 90 0"><Light/></node>)").Get<Light>();
    std::vector<MeshRenderer*> tiles;
    // Lives through the whole test, so its memos carry over from one Collect to the next.
    DrawList kept;
};

TEST_F(DrawListTest, AnUnchangedMeshInAnUnchangedViewAndLightIsNotPaintedAgain) {
    EXPECT_EQ(Collect(), 4u);
    EXPECT_FALSE(kept.shadows.indices.empty());
    EXPECT_EQ(Collect(), 0u);

    // The changes add up and their order counts: one tile is switched off and another is added, so
    // four are there again when the sun and the camera change.
    const struct {
        const char* what;
        std::function<void()> change;
        std::size_t painted;
    } cases[] = {
        {"moved",
         [&] {
             tiles[1]->GetNode().SetLocalPosition({-2, 2, 0});
         },
         1},
        {"tinted",
         [&] {
             tiles[2]->tint = {1, 0, 0, 1};
         },
         1},
        {"fading", [&] { tiles[3]->opacity = 0.5f; }, 1},
        {"without its shadow", [&] { tiles[0]->castsShadow = false; }, 1},
        {"another mesh", [&] { tiles[0]->mesh = Tile(); }, 1},
        {"one less, which leaves the others as they were", [&] { tiles[1]->GetNode().SetActive(false); }, 0},
        {"one more",
         [&] {
             AddTile({0, 1, 6});
         },
         1},
        {"dusk, which the device lights",
         [&] {
             sun.color = {1, 0.6f, 0.3f};
         },
         0},
        {"the sun turned, which changes how each face meets it",
         [&] {
             sun.GetNode().SetLocalEuler({60, 30, 0});
         },
         4},
        {"night",
         [&] {
             sun.color = {0, 0, 0};
         },
         4},
        {"the camera moved",
         [&] {
             camera.SetLocalPosition({1, 30, 0});
         },
         4},
    };
    for (const auto& [what, change, painted] : cases) {
        SCOPED_TRACE(what);
        change();
        EXPECT_EQ(Collect(), painted);
        // The change must have gone into the memos, or the same meshes would be painted again in
        // each frame.
        EXPECT_EQ(Collect(), 0u);
    }
}

TEST_F(DrawListTest, SolidsThatStayAsTheyWereForAWhileAreStillUntilTheyChange) {
    const auto sizes = [&] {
        return std::pair<int, int>(kept.still[0].memos.size(), kept.still[1].memos.size());
    };
    // The first round paints the tiles, so after this loop they have been added unchanged one time
    // fewer than the group asks for. The next Collect makes up the difference.
    for (std::uint32_t i = 0; i < DrawList::kSettled[0]; ++i)
        Collect();  // Painted once, then added as it was.
    EXPECT_EQ(sizes(), std::pair(0, 0));
    Collect();
    EXPECT_EQ(sizes(), std::pair(4, 0));
    // A settled solid moves out of the frame's own lists together with its shadow; left in both,
    // it would be drawn twice.
    EXPECT_TRUE(kept.opaque.indices.empty());
    EXPECT_TRUE(kept.shadows.indices.empty());
    const std::uint64_t revision = kept.still[0].revision;
    Collect();
    EXPECT_EQ(kept.still[0].revision, revision) << "nothing changed";

    tiles[1]->GetNode().SetLocalPosition({-2, 2, 0});
    EXPECT_EQ(Collect(), 1u);
    EXPECT_EQ(sizes(), std::pair(3, 0));
    EXPECT_FALSE(kept.opaque.indices.empty());
    // A changed revision is the sign that the group's contents are no longer what they were, here
    // because the moved tile left it.
    EXPECT_NE(kept.still[0].revision, revision);
    EXPECT_FALSE(kept.memos.at(tiles[1]).held) << "kept only once it stays as it was";
    // Nothing is painted for this frame, yet it is the one that makes the moved tile's memo held,
    // as it is the first to find the tile unchanged.
    EXPECT_EQ(Collect(), 0u);
    EXPECT_TRUE(kept.memos.at(tiles[1]).held);

    tiles[2]->GetNode().SetActive(false);
    Collect();
    EXPECT_EQ(sizes(), std::pair(2, 0)) << "one is gone";

    while (kept.still[1].memos.empty()) Collect();
    // Tiles 0 and 3 have gone on to the second group and left the first, where the moved tile 1
    // has settled meanwhile. Tile 2 is switched off.
    EXPECT_EQ(sizes(), std::pair(1, 2)) << "the moved one has stayed for less long";
    for (const MeshMemo* memo : kept.still[1].memos) {
        EXPECT_EQ(memo->opaque.vertices.capacity() + memo->shadows.vertices.capacity(), 0u)
            << "painted again from its mesh when the group changes";
    }
    // Proves by its pose that the one left in the first group is the moved tile.
    EXPECT_EQ(kept.still[0].memos[0]->pose, tiles[1]->GetNode().WorldMatrix());

    sun.color = {1, 0.6f, 0.3f};
    Collect();
    EXPECT_EQ(sizes(), std::pair(1, 2)) << "dusk";
}

TEST_F(DrawListTest, WhatIsPaintedOnSeveralThreadsComesOutAsOnePainterPaintsIt) {
    // Enough to be shared out, at dusk beside a lamp: some move in every frame, some rest, one goes.
    Build(R"(<node at="0 3 0"><Light type="Lamp" range="6"/></node>)");
    sun.color = {0.6f, 0.45f, 0.3f};
    // Eight rows of twelve, 1.6 apart, which makes 100 tiles with the fixture's four.
    for (int i = 0; i < 96; ++i)
        tiles.push_back(&AddTile({-9.0f + (i % 12) * 1.6f, 1, -6.0f + (i / 12) * 1.6f}));
    auto green = std::make_shared<Material>();
    green->color = {0.2f, 0.9f, 0.4f};
    tiles[40]->material = green;
    tiles[41]->opacity = 0.5f;
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        // Turns all tiles in frames 0 and 3, every second one in 1 and 4, and every third one in 2
        // and 5. The fewest come in frame 5: 33 from tile 2 on, less the one switched off, which
        // is 32 and still above the 30 asked for below.
        for (std::size_t i = frame % 3; i < tiles.size(); i += 1 + frame % 3) {
            tiles[i]->GetNode().SetLocalRotation(FromEuler({0, 7.0f * frame + i, 0}));
        }
        if (frame == 3) tiles[17]->GetNode().SetActive(false);
        Collect();
        EXPECT_GT(kept.painted, 30u);

        const Camera& eye = *Camera::Main().Get();
        const Node& node = eye.GetNode();
        // Paints the same view with a single painter on this thread, going through the renderers
        // in their running order, as the measure for the shared work.
        DrawList alone;
        MeshPainter painter({eye.ProjectionMatrix(0.6f) * eye.ViewMatrix(), node.Position(),
                             node.Rotation() * kRight, node.Rotation() * kUp},
                            Lighting::OfScene(), alone);
        RunningList<MeshRenderer>::Current().ForEach([&](const MeshRenderer& renderer) {
            if (!renderer.mesh || renderer.opacity <= 0) return;
            painter.Add(*renderer.mesh, {renderer.GetNode().WorldMatrix(), renderer.EffectiveMaterial(),
                                         renderer.opacity, renderer.castsShadow});
        });
        painter.Finish();
        const auto bytes = [](const auto& values) {
            return std::string(reinterpret_cast<const char*>(values.data()),
                               values.size() * sizeof values[0]);
        };
        // Bytes and indices must match in order, so the threads' shares have to be joined as one
        // painter would have added them. No tile rests for more than two frames in a row, so none
        // has settled and the opaque list holds all solids.
        EXPECT_EQ(bytes(kept.opaque.vertices), bytes(alone.opaque.vertices));
        EXPECT_EQ(kept.opaque.indices, alone.opaque.indices);
        EXPECT_EQ(bytes(kept.shadows.vertices), bytes(alone.shadows.vertices));
        EXPECT_EQ(kept.shadows.indices, alone.shadows.indices);
        EXPECT_EQ(kept.blended.indices, alone.blended.indices);
        EXPECT_TRUE(SameVertices(kept.blended.vertices, alone.blended.vertices));
    }
}

TEST_F(DrawListTest, AMeshWhoseFileChangedBeforeItWasFirstDrawnShowsNothing) {
    const auto file = std::filesystem::temp_directory_path() / "DrawListTest.assetbundle";
    const std::string path = std::string(kPackageRoot) + "Tile.mesh";
    const std::string encoded = mesh->Encode();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the bundle is read.
    std::ofstream(file, std::ios::binary) << WriteBundle({{path, encoded}});
    AssetLibrary library;
    tiles[1]->mesh = std::dynamic_pointer_cast<const Mesh>(Bundle::FromFile(file)->LoadAsset(path, library));
    ASSERT_TRUE(tiles[1]->mesh);
    // The same length as before but other bytes, put in place after the mesh was loaded and before
    // anything drew it.
    std::ofstream(file, std::ios::binary) << WriteBundle({{path, std::string(encoded.size(), '\xff')}});

    Collect();
    tiles[1]->GetNode().SetActive(false);
    // The kept list is not collected again after this, so it still holds the frame in which the
    // spoilt mesh took part. It must equal a new list without that tile.
    Step();
    DrawList without;
    without.Collect(Camera::Main().Get(), 0.6f);
    for (const bool shadows : {false, true}) EXPECT_EQ(Triangles(kept, shadows), Triangles(without, shadows));
    std::filesystem::remove(file);
}

TEST(ClearForNextFrameTest, KeepsTheRoomOfAFrameUnlessItIsFarMoreThanTheLastTook) {
    // Room for 100,000 stays when a fifth of it was used and goes when only a tenth was. Room for
    // 1,000 stays even when nothing was used.
    const struct {
        std::size_t room, held;
        bool kept;
    } cases[] = {{100'000, 20'000, true}, {100'000, 10'000, false}, {1'000, 0, true}};
    for (const auto& [room, held, kept] : cases) {
        SCOPED_TRACE(room);
        SCOPED_TRACE(held);
        std::vector<SolidList::Vertex> values(held);
        values.reserve(room);
        ClearForNextFrame(values);
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(values.capacity(), kept ? room : 0u);
    }
}

TEST(ClearForNextFrameTest, TheRoomOfTheFirstFramesShrinksToWhatTheLaterOnesTakeAndThenStays) {
    std::vector<SolidList::Vertex> values;
    // Carries what earlier frames took from one call to the next, so a single small frame does not
    // decide the room alone.
    std::size_t most = 0;
    const auto frame = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) values.emplace_back();
        ClearForNextFrame(values, most);
    };
    frame(30'000);
    const std::size_t first = values.capacity();
    int grown = 0;
    for (int i = 0; i < 600; ++i) {
        // If the address differs after the frame, the list had to find new room. The first 150
        // frames may do so while the room settles.
        const SolidList::Vertex* room = values.data();
        // Only every third frame is large. Shrinking to the small ones between would make each
        // large one grow the list again.
        frame(i % 3 == 0 ? 16'000 : 8'000);
        grown += i >= 150 && values.data() != room;
    }
    EXPECT_GE(first, 30'000u);
    EXPECT_GE(values.capacity(), 16'000u);
    // At most half as much again as the largest recent frame, and a little over: 24,064 here, and
    // 6,064 after the frames of 4,000.
    EXPECT_LE(values.capacity(), 16'000u * 3 / 2 + 64);
    EXPECT_EQ(grown, 0);
    // A list that takes less for long enough gives back what it no longer needs.
    for (int i = 0; i < 600; ++i) frame(4'000);
    EXPECT_LE(values.capacity(), 4'000u * 3 / 2 + 64);
}

}  // namespace
}  // namespace engine
