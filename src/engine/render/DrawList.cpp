#include "engine/render/DrawList.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/particles/SpeckPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldGraphic.h"
#include "engine/scene/RunningList.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// The run that the next triangles join. It is a new one only when they need another page.
UiRun& RunFor(BlendedList& list, const AssetPtr<Texture>& page, UiShading shading) {
    const auto slot = shading == UiShading::Glyph ? &UiRun::glyphs : &UiRun::picture;
    if (list.runs.empty() || (page && list.runs.back().*slot && list.runs.back().*slot != page)) {
        list.runs.push_back({.firstIndex = static_cast<std::uint32_t>(list.indices.size())});
    }
    if (page) list.runs.back().*slot = page;
    return list.runs.back();
}

/// The running components of a kind, the farthest from `eye` first.
template <class T>
std::vector<T*> BackToFront(Vec3 eye) {
    std::vector<T*> components;
    RunningList<T>::Current().ForEach([&](T& component) { components.push_back(&component); });
    std::ranges::stable_sort(components, std::greater{}, [&](T* component) {
        return glm::distance(component->GetNode().Position(), eye);
    });
    return components;
}

/// Numbers the shapes of the frames: a new number for each change of view, lamps or direction of the sun.
void NoteScene(DrawList& list, const View& view, const Lighting& lighting) {
    const auto sunlit = [](const Lighting& light) {
        return ToBytes({light.sunlight.r, light.sunlight.g, light.sunlight.b, 0}) != glm::u8vec4(0);
    };
    if (!list.lastScene || list.lastScene->first != view || list.lastScene->second.toSun != lighting.toSun ||
        list.lastScene->second.lamps != lighting.lamps ||
        sunlit(list.lastScene->second) != sunlit(lighting)) {
        ++list.shape;
    }
    list.lastScene.emplace(view, lighting);
}

void Append(const auto& kept, auto& output) {
    const auto offset = static_cast<std::uint32_t>(output.vertices.size());
    output.vertices.insert(output.vertices.end(), kept.vertices.begin(), kept.vertices.end());
    for (const std::uint32_t index : kept.indices) output.indices.push_back(offset + index);
}

/// What one job added to a thread's list: its vertices and indices from the first of each to the end.
struct Slice {
    std::uint32_t vertices = 0, indices = 0, vertexEnd = 0, indexEnd = 0;

    static Slice From(const auto& painted, Slice from) {
        from.vertexEnd = static_cast<std::uint32_t>(painted.vertices.size());
        from.indexEnd = static_cast<std::uint32_t>(painted.indices.size());
        return from;
    }
    static Slice Start(const auto& painted) {
        return {static_cast<std::uint32_t>(painted.vertices.size()),
                static_cast<std::uint32_t>(painted.indices.size())};
    }
    /// Appends the slice of `painted` to `output` as `Append` would append a list that held it alone.
    void AppendTo(const auto& painted, auto& output) const {
        const auto offset = static_cast<std::uint32_t>(output.vertices.size()) - vertices;
        output.vertices.insert(output.vertices.end(), painted.vertices.begin() + vertices,
                               painted.vertices.begin() + vertexEnd);
        const std::size_t first = output.indices.size();
        output.indices.insert(output.indices.end(), painted.indices.begin() + indices,
                              painted.indices.begin() + indexEnd);
        for (auto index = output.indices.begin() + first; index != output.indices.end(); ++index)
            *index += offset;
    }
    /// Gives `kept` the slice alone, as a memo keeps it.
    void KeepIn(const auto& painted, auto& kept) const {
        kept.vertices.assign(painted.vertices.begin() + vertices, painted.vertices.begin() + vertexEnd);
        kept.indices.assign(painted.indices.begin() + indices, painted.indices.begin() + indexEnd);
        for (std::uint32_t& index : kept.indices) index -= vertices;
    }
};

/// A few threads kept from frame to frame that share out the painting of the mesh renderers that
/// changed with the calling thread, each into lists of its own. The calling thread takes the jobs in
/// their order, and the helpers from the last one down, so that it seldom waits for one of theirs.
class PaintCrew {
public:
    /// Each thread's own: what it paints in and into.
    struct alignas(64) Hand {
        MeshPainter::Scratch scratch;
        SolidList opaque;
        TriangleList shadows;
    };
    static constexpr unsigned kHelpers = 3;
    /// Fewer jobs than this are painted on the calling thread alone.
    static constexpr std::size_t kShared = 16;

    static PaintCrew& Get() {
        static PaintCrew crew;
        return crew;
    }

    /// Lets the helpers run `work` on the jobs from `count` - 1 down, until they meet those that the
    /// calling thread has taken. A job runs on one thread, which `work` is given the hand of.
    void Start(std::size_t count, const std::function<void(std::size_t job, Hand& hand)>& work) {
        // Their room stays while it is not much more than they held lately: how much each thread paints
        // moves from frame to frame, and room given back would be taken and faulted in again, but the
        // first frames of a scene, which paint everything, would leave each of them far more for good.
        for (Hand& hand : hands) {
            hand.opaque.Clear();
            hand.shadows.Clear();
        }
        if (states.size() < count) states = std::vector<std::atomic<std::uint8_t>>(count);
        for (std::size_t job = 0; job < count; ++job) states[job].store(kFree, std::memory_order_relaxed);
        task = &work;
        if (count < kShared) return;
        if (helpers.empty()) {
            for (unsigned helper = 1; helper <= kHelpers; ++helper)
                helpers.emplace_back([this, helper](std::stop_token stop) { Serve(stop, hands[helper]); });
        }
        {
            const std::lock_guard lock(mutex);
            // Released, so that a helper still inside from the last frame, which takes jobs without the
            // lock, sees this frame's task, states and cleared hands once it sees their count.
            last.store(static_cast<std::ptrdiff_t>(count), std::memory_order_release);
            ++round;
        }
        wake.notify_all();
    }

    /// Returns once `job` is done, on this thread if no helper has taken it, and in the order of the jobs.
    void Finish(std::size_t job) {
        if (Take(job)) {
            (*task)(job, hands[0]);
            return;
        }
        while (states[job].load(std::memory_order_acquire) != kDone) std::this_thread::yield();
    }

    /// Once every job is finished: returns when no helper is left on them.
    void End() {
        last.store(0, std::memory_order_relaxed);
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return inside == 0; });
    }

    /// Held while a collection uses the crew and its hands.
    std::mutex using_;

private:
    static constexpr std::uint8_t kFree = 0, kTaken = 1, kDone = 2;

    bool Take(std::size_t job) {
        std::uint8_t free = kFree;
        return states[job].compare_exchange_strong(free, kTaken, std::memory_order_acq_rel);
    }

    void Serve(std::stop_token stop, Hand& hand) {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [&] { return round != seen; })) {
            seen = round;
            ++inside;
            lock.unlock();
            for (std::ptrdiff_t job; (job = last.fetch_sub(1, std::memory_order_acquire) - 1) >= 0;) {
                if (!Take(job)) break;
                (*task)(job, hand);
                states[job].store(kDone, std::memory_order_release);
            }
            lock.lock();
            if (--inside == 0) done.notify_all();
        }
    }

    std::array<Hand, kHelpers + 1> hands;
    std::vector<std::atomic<std::uint8_t>> states;
    const std::function<void(std::size_t, Hand&)>* task = nullptr;
    std::atomic<std::ptrdiff_t> last{0};
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable_any done;
    std::uint64_t round = 0;
    unsigned inside = 0;
    std::vector<std::jthread> helpers;  ///< Last, so that they stop before the rest goes.
};

/// What is painted anew: each one's solids and shadows, and the memo that keeps them if they are as they
/// were.
struct PaintJob {
    const Mesh* mesh;
    MeshPainter::Instance instance;
    MeshMemo* keep;
    PaintCrew::Hand* hand = nullptr;
    Slice opaque, shadows;
};

}  // namespace

struct DrawList::Painting {
    Painting(const View& view, Lighting lighting, DrawList& list)
        : painter(view, std::move(lighting), list) {}

    MeshPainter painter;
    std::vector<PaintJob> jobs;
    // What each renderer adds to the solids and shadows, in order: a held memo's, or else a job's.
    std::vector<std::pair<const MeshMemo*, std::size_t>> added;
    std::function<void(std::size_t, PaintCrew::Hand&)> paint;
    std::unique_lock<std::mutex> crew;
    bool appended = false;
};

namespace {

/// All of the meshes but what the painting of the jobs adds, which goes on in `list.painting`.
void CollectMeshes(DrawList& list, const View& view) {
    Lighting lighting = Lighting::OfScene();
    NoteScene(list, view, lighting);
    auto painting = std::make_unique<DrawList::Painting>(view, std::move(lighting), list);
    MeshPainter& painter = painting->painter;
    std::vector<PaintJob>& jobs = painting->jobs;
    std::vector<std::pair<const MeshMemo*, std::size_t>>& added = painting->added;
    list.painted = 0;
    const std::uint64_t collection = ++list.collections;
    std::array<bool, DrawList::kSettled.size()> changed{};
    // The running list's order, which is that of drawing.
    std::array<std::vector<const MeshMemo*>, DrawList::kSettled.size()> order;
    // Everything that reads the scene first, here: world matrices, materials and memos.
    RunningList<MeshRenderer>::Current().ForEach([&](const MeshRenderer& renderer) {
        if (!renderer.mesh || renderer.opacity <= 0) return;
        MeshMemo& memo = list.memos[&renderer];
        memo.seen = collection;
        // The group that it is in if it is added as it was.
        int settled = -1;
        while (settled + 1 < static_cast<int>(DrawList::kSettled.size()) &&
               memo.unchanged + 1 >= DrawList::kSettled[settled + 1]) {
            ++settled;
        }
        const Mesh& mesh = *renderer.mesh;
        const MeshPainter::Instance instance{renderer.GetNode().WorldMatrix(), renderer.EffectiveMaterial(),
                                             renderer.opacity, renderer.castsShadow};
        const MeshPainter::Memo kept = MeshPainter::Decide(mesh, instance, memo, list.shape, settled >= 0);
        painter.Defer(mesh, instance);
        if (kept != MeshPainter::Memo::Same) {
            added.emplace_back(nullptr, jobs.size());
            jobs.push_back({&mesh, instance, kept == MeshPainter::Memo::Keep ? &memo : nullptr});
            if (kept == MeshPainter::Memo::Keep) memo.held = true;
        } else if (settled < 0) {
            added.emplace_back(&memo, 0);
        }
        const bool painted = kept == MeshPainter::Memo::Changed;
        list.painted += painted;
        memo.unchanged = painted ? 0 : memo.unchanged + 1;
        const int still = painted ? -1 : settled;
        if (still != memo.still) {
            for (const int group : {memo.still, still}) {
                if (group >= 0) changed[group] = true;
            }
            memo.still = still;
        }
        if (still >= 0) order[still].push_back(&memo);
        // The last group is painted again when it changes, which is seldom, so that what it adds stays
        // only on the device.
        if (still + 1 == static_cast<int>(DrawList::kSettled.size()) && memo.held) {
            memo.opaque = {};
            memo.shadows = {};
            memo.held = false;
        }
    });
    // Then the painting, which touches nothing but each job's own and its thread's hand, while the rest
    // goes on; `EndCollect` adds what it painted in the order of drawing.
    PaintCrew& crew = PaintCrew::Get();
    painting->crew = std::unique_lock(crew.using_);
    painting->paint = [&jobs, &painter](std::size_t number, PaintCrew::Hand& hand) {
        PaintJob& job = jobs[number];
        job.hand = &hand;
        job.opaque = Slice::Start(hand.opaque);
        job.shadows = Slice::Start(hand.shadows);
        painter.PaintSolids(*job.mesh, job.instance, hand.opaque, hand.shadows, hand.scratch);
        job.opaque = Slice::From(hand.opaque, job.opaque);
        job.shadows = Slice::From(hand.shadows, job.shadows);
    };
    crew.Start(jobs.size(), painting->paint);
    list.painting = std::move(painting);
    // Those of renderers that are gone, which no job keeps.
    for (auto entry = list.memos.begin(); entry != list.memos.end();) {
        if (entry->second.seen == collection) {
            ++entry;
            continue;
        }
        if (entry->second.still >= 0) changed[entry->second.still] = true;
        entry = list.memos.erase(entry);
    }
    for (std::size_t group = 0; group < order.size(); ++group) {
        if (!changed[group]) continue;
        list.still[group].memos = std::move(order[group]);
        ++list.still[group].revision;
    }
    painter.Finish();
}

void CollectGraphics(BlendedList& list, const View& view) {
    for (const WorldGraphic* graphic : BackToFront<WorldGraphic>(view.eye)) {
        Mat4 pose = graphic->GetNode().WorldMatrix();
        if (graphic->faceCamera) {
            pose[0] = Vec4(view.right * glm::length(pose[0]), 0);
            pose[1] = Vec4(view.up * glm::length(pose[1]), 0);
        }
        graphic->Draw(list, view.toClip * pose);
    }
}

View CanvasView() {
    const Vec2 half = kScreenSize / 2.0f;
    const Mat4 toOrigin = glm::translate(Mat4(1), Vec3(Canvas::WorldToScreen(Vec3(0)) / half - 1.0f, 0));
    return {.toClip = glm::scale(toOrigin, Vec3(Canvas::kUnitsPerWorldUnit / half, 0))};
}

}  // namespace

glm::u8vec4 ToBytes(Color color) {
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

glm::u8vec4 SolidList::Shade(const Vertex& vertex, const SolidLight& light) {
    Vec3 color = vertex.color;
    if (vertex.lamps.w != 0) {
        Vec3 sky = light.ambient * vertex.facing.sky + light.sunlight * vertex.facing.sun;
        sky += Vec3(vertex.lamps) / 65535.0f * glm::max(1.0f - sky, 0.0f);
        color *= sky;
    }
    if (vertex.glow.w != 0) color = glm::mix(color, Vec3(vertex.glow), light.darkness);
    return glm::u8vec4(glm::clamp(color + 0.5f, 0.0f, 255.0f), 255);
}

void SolidList::Clear() {
    ClearForNextFrame(vertices, recent.vertices);
    ClearForNextFrame(indices, recent.indices);
}

void TriangleList::Clear() {
    ClearForNextFrame(vertices, recent.vertices);
    ClearForNextFrame(indices, recent.indices);
}

void BlendedList::Clear() {
    ClearForNextFrame(vertices, recent.vertices);
    ClearForNextFrame(indices, recent.indices);
    runs.clear();
}

void BlendedList::AddQuad(const Mat4& toClip, Rect rect, Rect uv, const AssetPtr<Texture>& page,
                          Vertex look) {
    RunFor(*this, page, look.shading).indexCount += 6;
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        look.position = toClip * Vec4(glm::mix(rect.min, rect.max, corner), 0, 1);
        look.uv = glm::mix(uv.min, uv.max, Vec2(corner.x, 1 - corner.y));
        vertices.push_back(look);
    }
}

void BlendedList::AddPlain(const TriangleList& triangles) {
    if (triangles.indices.empty()) return;
    RunFor(*this, nullptr, UiShading::Picture).indexCount += triangles.indices.size();
    for (const std::uint32_t index : triangles.indices) indices.push_back(vertices.size() + index);
    for (const auto& [position, color] : triangles.vertices) vertices.push_back({position, color});
}

void DrawList::AddStill(std::size_t group, SolidList& solids, TriangleList& shadows) const {
    DrawList painted;
    std::swap(painted.opaque, solids);
    std::swap(painted.shadows, shadows);
    std::optional<MeshPainter> painter;
    for (const MeshMemo* memo : still[group].memos) {
        if (memo->held) {
            Append(memo->opaque, painted.opaque);
            Append(memo->shadows, painted.shadows);
            continue;
        }
        // In the view and light that it was added in, which give what it added before.
        if (!painter) painter.emplace(lastScene->first, lastScene->second, painted);
        Material material;
        material.color = memo->color;
        material.plain = memo->plain;
        painter->Add(*static_cast<const Mesh*>(memo->mesh),
                     {memo->pose, material, memo->opacity, memo->castsShadow});
    }
    std::swap(painted.opaque, solids);
    std::swap(painted.shadows, shadows);
}

DrawList::DrawList() = default;

DrawList::~DrawList() {
    EndCollect();
}

void DrawList::Collect(const Camera* camera, float aspect) {
    BeginCollect(camera, aspect);
    EndCollect();
}

void DrawList::AddPainted() {
    if (!painting || painting->appended) return;
    PaintCrew& crew = PaintCrew::Get();
    for (const auto& [memo, number] : painting->added) {
        if (memo != nullptr) {
            Append(memo->opaque, opaque);
            Append(memo->shadows, shadows);
            continue;
        }
        crew.Finish(number);
        const PaintJob& job = painting->jobs[number];
        job.opaque.AppendTo(job.hand->opaque, opaque);
        job.shadows.AppendTo(job.hand->shadows, shadows);
    }
    crew.End();
    // Kept shadows were painted in another light.
    for (TriangleList::Vertex& vertex : shadows.vertices) vertex.color = shadowColor;
    painting->appended = true;
}

void DrawList::EndCollect() {
    if (!painting) return;
    AddPainted();
    const std::unique_ptr<Painting> ended = std::move(painting);
    // Here rather than where it was added, so that what memos keep from frame to frame stays in this
    // thread's heap.
    for (const PaintJob& job : ended->jobs) {
        if (job.keep == nullptr) continue;
        job.opaque.KeepIn(job.hand->opaque, job.keep->opaque);
        job.shadows.KeepIn(job.hand->shadows, job.keep->shadows);
    }
}

void DrawList::BeginCollect(const Camera* camera, float aspect) {
    EndCollect();
    opaque.Clear();
    for (TriangleList* list : {&shadows, &pools}) list->Clear();
    blended.Clear();
    overlay.Clear();
    background = camera != nullptr ? camera->background : Color{0, 0, 0};

    View view;
    if (camera != nullptr) {
        const Node& node = camera->GetNode();
        view = {camera->ProjectionMatrix(aspect) * camera->ViewMatrix(), node.Position(),
                node.Rotation() * kRight, node.Rotation() * kUp};
        CollectMeshes(*this, view);
        CollectGraphics(blended, view);
    } else {
        memos.clear();
        for (Still& group : still) {
            if (group.memos.empty()) continue;
            group.memos.clear();
            ++group.revision;
        }
    }
    for (const ParticleSystem* system : BackToFront<ParticleSystem>(view.eye)) {
        if (system->SpeckCount() == 0) continue;
        if (system->GetNode().GetInParents<Canvas>()) {
            PaintSpecks(*system, CanvasView(), overlay);
        } else if (camera != nullptr) {
            PaintSpecks(*system, view, blended);
        }
    }
}

}  // namespace engine
