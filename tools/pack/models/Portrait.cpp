/*
 * Renders packed templates into outlined sprites on the processor. PackPortraits reads each source
 * and hands it to DrawPortrait, where a Subject walks the template's nodes and collects posed
 * meshes, and Frame finds a view that fits them. MeshPainter turns the meshes into triangles,
 * which a Raster fills, outlines and shrinks unless the cache already has the picture. The
 * template and the meshes and materials it names must be among the package's assets by then.
 */
#include "pack/models/Portrait.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Light.h"
#include "engine/render/MeshPainter.h"
#include "pack/core/Files.h"
#include "pack/models/Attributes.h"
#include "pack/models/Raster.h"

namespace pack {
namespace {

using engine::Color;
using engine::Element;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr int kSamplesAcross = 3;
// In diagonals of the subject's bounds. The subject then lies between 2 and 3 diagonals from the
// eye, well within the planes that Frame sets at half and twice the distance.
constexpr float kDistanceInSizes = 2.5f;
// The portrait's yaw is added to this, but not its pitch, so the light keeps its side of the
// picture whichever way the subject is turned.
const Vec3 kSunFromView{52, 40, 0};

struct Part {
    std::shared_ptr<engine::Mesh> mesh;
    engine::MeshPainter::Instance instance;
};

/// The meshes that a packed template shows when it is new.
class Subject {
public:
    // Reads its settings from the portrait's own attributes, so it must be built before
    // DrawPortrait calls RejectUnread. `repaint` has to be set before the nodes are walked, as
    // AddRenderer applies it.
    Subject(const Package& package, Attributes& portrait)
        : package(package), hidden(portrait.Get("hide", std::vector<std::string>())) {
        if (portrait.Has("tint")) repaint = portrait.Need<Color>("tint");
        AddNode(Element::Parse(Asset(portrait.Need<std::string>("template") + ".prefab")), {});
        if (parts.empty()) throw std::invalid_argument("the template shows no model");
    }

    engine::Bounds BoundsThrough(const Mat4& matrix) const {
        engine::Bounds bounds;
        for (const Part& part : parts) {
            for (const engine::MeshChunk& chunk : part.mesh->Chunks()) {
                for (const Vec3 position : chunk.positions) {
                    const Vec4 point = matrix * (part.instance.pose * Vec4(position, 1));
                    bounds.Add(point / point.w);
                }
            }
        }
        return bounds;
    }

    std::vector<Part> parts;

private:
    const std::string& Asset(const std::string& path) const {
        if (!package.assets.contains(path)) throw std::invalid_argument("there is no " + path);
        return package.assets.at(path);
    }

    // `instance` is a copy, so a node hands its pose and material down to its children without
    // touching its siblings. A node that is inactive or hidden takes everything below it along.
    void AddNode(const Element& node, engine::MeshPainter::Instance instance) {
        Attributes attributes(node);
        if (!attributes.Get("active", true) ||
            std::ranges::count(hidden, attributes.Get<std::string>("name", ""))) {
            return;
        }
        instance.pose *= glm::translate(Mat4(1), attributes.Get("at", Vec3(0))) *
                         glm::mat4_cast(engine::FromEuler(attributes.Get("turn", Vec3(0)))) *
                         glm::scale(Mat4(1), attributes.Get("scale", Vec3(1)));
        Element renderer;
        for (const Element& child : node.children) {
            if (child.name != "MeshRenderer") continue;
            for (const auto& [name, value] : child.attributes) renderer.attributes[name] = value;
        }
        // Runs before the children are visited because it changes `instance`, whose material they
        // inherit. Without a MeshRenderer the attributes are empty, and no part is added.
        AddRenderer(Attributes(renderer), instance);
        for (const Element& child : node.children) {
            if (child.name == "node") AddNode(child, instance);
        }
    }

    void AddRenderer(Attributes renderer, engine::MeshPainter::Instance& instance) {
        instance.material.color = renderer.Get("tint", instance.material.color);
        // A decoded material replaces the tint just read, and `repaint` goes over both.
        if (const auto path = renderer.Get<std::string>("material", ""); !path.empty()) {
            if (const auto material = engine::Material::Decode(Asset(path))) instance.material = *material;
        }
        if (repaint) instance.material.color = *repaint;
        instance.opacity = renderer.Get("opacity", 1.0f);
        // Leaves only after the material is set, so a node without a mesh still passes its colour
        // on.
        if (!renderer.Has("mesh") || !renderer.Get("enabled", true) || instance.opacity <= 0) return;
        if (auto mesh = engine::Mesh::Decode(Asset(renderer.Need<std::string>("mesh")))) {
            parts.push_back({std::move(mesh), instance});
        }
    }

    const Package& package;
    std::vector<std::string> hidden;
    std::optional<Color> repaint;
};

/// A view from that direction in which the subject fills `share` of the picture's width or height.
Mat4 Frame(const Subject& subject, engine::Quat direction, Vec2 size, Vec2 share) {
    const engine::Bounds bounds = subject.BoundsThrough(Mat4(1));
    const float distance = glm::length(bounds.Size()) * kDistanceInSizes;
    const Vec3 eye = bounds.Center() - direction * engine::kForward * distance;
    const Mat4 toClip =
        glm::perspectiveLH_NO(glm::radians(30.0f), size.x / size.y, distance / 2, distance * 2) *
        glm::translate(glm::mat4_cast(glm::inverse(direction)), -eye);
    const engine::Bounds seen = subject.BoundsThrough(toClip);
    // Clip space is 2 wide. A subject 0.5 wide with a share of 0.9 is zoomed by 3.6 to 1.8, which
    // is 90% of the picture. The smaller zoom keeps the other side within its share too.
    const float zoom = 2 * std::min(share.x / seen.Size().x, share.y / seen.Size().y);
    // The centre is moved to the middle first and the zoom comes after it, so the subject grows
    // about its own centre.
    return glm::translate(glm::scale(Mat4(1), Vec3(zoom, zoom, 1)), Vec3(-Vec2(seen.Center()), 0)) * toClip;
}

template <class T>
std::string_view BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace

SpriteArt DrawPortrait(const Element& portrait, const Package& package) {
    Attributes attributes(portrait);
    const Subject subject(package, attributes);
    const Vec2 size = attributes.Get("size", Vec2(240, 160));
    const float yaw = attributes.Get("yaw", 215.0f);
    const float pitch = attributes.Get("pitch", 22.0f);
    const float outline = attributes.Get("outline", 3.0f);
    const Color outlineColor = attributes.Get("outlineColor", Color::Hex(0x26304a));
    attributes.RejectUnread();
    // Keeps the outline and one unit more free on each side: a width of 240 with an outline of 3
    // leaves 1 - 8 / 240, about 0.97.
    const Vec2 share = 1.0f - 2 * (outline + 1) / size;
    if (outline < 0 || std::min({size.x, size.y, share.x, share.y}) <= 0 || std::max(size.x, size.y) > 1000) {
        throw std::invalid_argument("size must leave room for the outline and be at most 1000");
    }

    engine::DrawList list;
    const Vec3 sun = engine::FromEuler(kSunFromView + Vec3(0, yaw, 0)) * engine::kForward;
    engine::MeshPainter painter({.toClip = Frame(subject, engine::FromEuler({pitch, yaw, 0}), size, share)},
                                engine::Lighting(engine::Light(), sun), list);
    for (const Part& part : subject.parts) painter.Add(*part.mesh, part.instance);
    painter.Finish();

    TriangleSoup soup;
    for (const std::uint32_t i : list.opaque.indices) {
        const engine::SolidList::Vertex& vertex = list.opaque.vertices[i];
        soup.push_back({vertex.position, engine::SolidList::Shade(vertex, list.light)});
    }
    // Blended triangles follow all the opaque ones, as Raster::Fill requires. The opaque ones had
    // their light worked into the colour, because the raster knows only colours.
    for (const std::uint32_t i : list.blended.indices) {
        soup.push_back({list.blended.vertices[i].position, list.blended.vertices[i].color});
    }
    const glm::ivec2 pixels = glm::round(size * kSpriteDensity);
    // With the triangles, these are all that `draw` takes from a portrait. The view, the tint and
    // the light already show in the triangles' positions and colours.
    const std::vector settings{size.x, size.y, outline, outlineColor.r, outlineColor.g, outlineColor.b};
    const auto draw = [&] {
        Raster raster(pixels * kSamplesAcross);
        raster.Fill(soup);
        raster.Outline(outline * kSpriteDensity * kSamplesAcross, outlineColor);
        return EncodePng(pixels.x, pixels.y, raster.Shrunk(kSamplesAcross));
    };
    return {package.cache.Get("portrait-1", std::string(BytesOf(settings)).append(BytesOf(soup)), draw),
            size};
}

void PackPortraits(const std::filesystem::path& content, const Palette& palette, Package& package) {
    const std::filesystem::path folder = content / "sprites";
    for (const std::filesystem::path& file : FilesBelow(folder, ".xml")) {
        package.problems.Try(file.string() + ":1", [&] {
            Element portrait = ReadXml(file);
            if (portrait.name != "portrait") throw std::invalid_argument("expected <portrait>");
            palette.ResolveAll(portrait);
            package.AddSprite(PathBelow(folder, file, ".png"), DrawPortrait(portrait, package));
        });
    }
}

}  // namespace pack
