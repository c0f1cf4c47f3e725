#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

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

void CollectMeshes(DrawList& list, const View& view) {
    Lighting lighting = Lighting::OfScene();
    NoteScene(list, view, lighting);
    MeshPainter painter(view, std::move(lighting), list);
    list.painted = 0;
    const std::uint64_t collection = ++list.collections;
    std::array<bool, DrawList::kSettled.size()> changed{};
    // The running list's order, which is that of drawing.
    std::array<std::vector<const MeshMemo*>, DrawList::kSettled.size()> order;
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
        const bool painted = painter.Add(*renderer.mesh,
                                         {renderer.GetNode().WorldMatrix(), renderer.EffectiveMaterial(),
                                          renderer.opacity, renderer.castsShadow},
                                         memo, list.shape, settled >= 0);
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
    // Those of renderers that are gone.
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

void Append(const auto& kept, auto& output) {
    const auto offset = static_cast<std::uint32_t>(output.vertices.size());
    output.vertices.insert(output.vertices.end(), kept.vertices.begin(), kept.vertices.end());
    for (const std::uint32_t index : kept.indices) output.indices.push_back(offset + index);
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

void DrawList::Collect(const Camera* camera, float aspect) {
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
