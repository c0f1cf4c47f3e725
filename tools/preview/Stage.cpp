/*
 * Runs the game's packed content in a world of its own, to be arranged and looked at. Component
 * types are registered and the bundles loaded first; then templates are placed below one of two
 * roots, the scene or the canvas. Later calls find nodes by pattern under both roots and throw
 * when nothing fits, so a mistyped name is noticed. Translating and aiming work on what is there
 * at that moment, so they belong after the templates have been shown.
 */
#include "preview/Stage.h"

#include <fnmatch.h>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "pack/core/Files.h"
#include "pack/tables/Csv.h"

namespace preview {

using namespace engine;

namespace {

void LoadBundles(const std::filesystem::path& folder, AssetLibrary& library) {
    std::vector<std::shared_ptr<Bundle>> bundles;
    for (const auto& file : pack::FilesBelow(folder, ".assetbundle")) {
        // A file that gives no bundle is skipped; it is an error only if none is left.
        if (auto bundle = Bundle::FromFile(file)) bundles.push_back(std::move(bundle));
    }
    if (bundles.empty()) throw std::runtime_error("there is no packed content in " + folder.string());
    // An asset whose parts lie in a later bundle is loaded in the second round.
    for (int round = 0; round < 2; ++round) {
        for (const auto& bundle : bundles) {
            for (const std::string& name : bundle->AssetNames()) {
                if (!name.starts_with(kPackageRoot)) continue;
                const std::string path = name.substr(kPackageRoot.size());
                // Makes the second round try only what the first could not load. It also means
                // that the first bundle wins when two hold the same path. What fails in both
                // rounds is left out here, and FindAsset throws when it is asked for.
                if (library.Find(path)) continue;
                if (auto asset = bundle->LoadAsset(name, library)) library.Add(path, std::move(asset));
            }
        }
    }
}

// Looks in the current world rather than in a given stage, which lets SetField pass it on as a
// plain function.
AssetPtr<Asset> FindAsset(std::string_view path) {
    auto asset = World::Current().Single<AssetLibrary>().Find(path);
    if (!asset) throw std::invalid_argument("there is no asset " + std::string(path));
    return asset;
}

// Compares as many trailing names as the pattern has: Arm/Hand has one slash, so a node Hand below
// Arm is compared as Arm/Hand, wherever Arm itself stands. Nodes below a match are searched as
// well, so one call can collect both a node and its descendants.
void CollectMatches(const Node& parent, const std::string& pattern, std::vector<Ref<Node>>& matches) {
    const auto depth = std::ranges::count(pattern, '/');
    for (const Ref<Node>& node : parent.Children()) {
        std::string tail = node->name;
        Ref<Node> ancestor = node->Parent();
        // Stops early near the top of the tree, where the tail is then shorter than the pattern.
        for (int i = 0; i < depth && ancestor; ++i, ancestor = ancestor->Parent())
            tail = ancestor->name + '/' + tail;
        // With FNM_PATHNAME a star does not match a slash, so each part of the pattern stands for
        // exactly one name.
        if (fnmatch(pattern.c_str(), tail.c_str(), FNM_PATHNAME) == 0) matches.push_back(node);
        CollectMatches(*node, pattern, matches);
    }
}

}  // namespace

Stage::Stage(const std::filesystem::path& dataFolder)
    : world(Platform{}, 1), scene(Node::Create("Scene")), canvas(Node::Create("Canvas")) {
    game::RegisterComponents(world.Single<ComponentRegistry>());
    LoadBundles(dataFolder / kBundleFolder, world.Single<AssetLibrary>());
    canvas.Add<Canvas>();
}

void Stage::Show(const std::string& name, Vec3 offset, float yaw, bool onCanvas) {
    const auto source = std::dynamic_pointer_cast<const Template>(FindAsset(name + ".prefab"));
    // Names that begin with GUI go to the canvas even without `onCanvas`.
    Node& root = source->Instantiate(onCanvas || name.starts_with("GUI") ? canvas : scene);
    root.SetActive(true);
    // The offset is added to the position that the template brings along, and does not replace it.
    root.SetLocalPosition(root.LocalPosition() + offset);
    root.Rotate({0, yaw, 0});
}

std::vector<Ref<Node>> Stage::Matching(const std::string& pattern) const {
    std::vector<Ref<Node>> matches;
    CollectMatches(scene, pattern, matches);
    CollectMatches(canvas, pattern, matches);
    if (matches.empty()) throw std::invalid_argument("no node matches " + pattern);
    return matches;
}

void Stage::SetActive(const std::string& pattern, bool active) {
    for (const Ref<Node>& node : Matching(pattern)) node->SetActive(active);
}

// `field` is a component type and its field, split at the first dot: Text.color sets color on
// components of type Text. Every matching component is set, and one success is enough; matching
// nodes without such a component are passed over.
void Stage::SetField(const std::string& pattern, const std::string& field, const std::string& value) {
    const auto& registry = world.Single<ComponentRegistry>();
    const std::size_t dot = field.find('.');
    const ComponentRegistry::Type* type = registry.Find(field.substr(0, dot));
    bool found = false;
    for (const Ref<Node>& node : Matching(pattern)) {
        for (const auto& component : node->Components()) {
            if (type == nullptr || registry.Find(*component) != type) continue;
            found |= type->setField(*component, field.substr(dot + 1), value, FindAsset);
        }
    }
    if (!found) throw std::invalid_argument("no " + pattern + " has " + field);
}

// `clip` is either a state to play or, with a colon, a parameter and its number: speed:1.5 sets
// speed to 1.5. Matching nodes without an animator are skipped.
void Stage::Play(const std::string& pattern, const std::string& clip) {
    bool found = false;
    for (const Ref<Node>& node : Matching(pattern)) {
        const Ref<Animator> animator = node->Get<Animator>();
        if (!animator) continue;
        if (const std::size_t colon = clip.find(':'); colon != clip.npos) {
            animator->SetFloat(clip.substr(0, colon), std::stof(clip.substr(colon + 1)));
            found = true;
        } else {
            animator->Play(clip);
            // Whether the clip could be played is read from the state that the animator is in
            // afterwards.
            found |= animator->CurrentState() == clip;
        }
    }
    if (!found) throw std::invalid_argument("no active " + pattern + " can play " + clip);
}

void Stage::Run(Seconds seconds) {
    // Steps in whole frames, rounded to the nearest: a time of 2.6 frames makes 3 steps. Even a
    // time of 0 makes one, so the world has been stepped at least once.
    for (long i = std::max(1L, std::lround(seconds / kFrameTime)); i > 0; --i) world.Step(kFrameTime);
}

void Stage::Translate(const std::filesystem::path& folder) {
    std::map<std::string, std::string> english;
    for (const auto& file : pack::FilesBelow(folder, ".csv")) {
        // Maps the first cell of a row to its last; when a text occurs again, the later row wins.
        for (const pack::CsvRow& row : pack::ReadCsv(file)) english[row.cells.front()] = row.cells.back();
    }
    const auto translate = [&](std::string& text) {
        // The lookup must come before the underscores become line breaks, or a text that contains
        // one would no longer match its key. Labels without a translation get their line breaks
        // too.
        if (english.contains(text)) text = english[text];
        std::ranges::replace(text, '_', '\n');
    };
    for (const Node* root : {&scene, &canvas}) {
        // Includes inactive labels, so those that SetActive switches on later are already
        // translated.
        for (const auto& label : root->GetAllInChildren<Text>(Search::IncludeInactive))
            translate(label->text);
        for (const auto& label : root->GetAllInChildren<WorldText>(Search::IncludeInactive))
            translate(label->text);
    }
}

void Stage::SetSun(Color color) {
    std::vector<Ref<Light>> suns = scene.GetAllInChildren<Light>();
    std::erase_if(suns, [](const Ref<Light>& light) { return light->type != LightType::Sun; });
    // Content without a sun gets one below the scene, turned as usual. It joins the list, so the
    // loop below colours it like the others.
    if (suns.empty()) {
        suns.emplace_back(Node::Create("Sun", scene).Add<Light>());
        suns.back()->GetNode().SetEuler(Light::kUsualTurn);
    }
    for (const Ref<Light>& sun : suns) sun->color = color;
}

Bounds Stage::ModelBounds() const {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : scene.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        for (const MeshChunk& chunk : renderer->mesh->Chunks()) {
            // Measures every vertex in world space, so moved and turned models count as they
            // stand. Nothing on the canvas is included.
            for (const Vec3 position : chunk.positions) bounds.Add(renderer->GetNode().ToWorld(position));
        }
    }
    const Bounds roomForAnEffect{{-2, 0, -2}, {2, 4, 2}};
    // With no vertex added, min is still above max, and a box 4 units wide, centred at a height of
    // 2, takes its place.
    return bounds.min.x <= bounds.max.x ? bounds : roomForAnEffect;
}

void Stage::Aim(const Viewpoint& viewpoint, Color background) {
    constexpr float kUsualDistance = 100;
    const Bounds bounds = ModelBounds();
    // Half the width that is visible at a distance of 1: the field of view is vertical, and the
    // screen's proportions turn it into a width.
    const float halfWidth = std::tan(glm::radians(viewpoint.fieldOfView / 2)) * kScreenSize.x / kScreenSize.y;
    // A given distance wins, then the usual one if there is a target; otherwise half the diagonal
    // of the models must fit half the width. The empty box has a half diagonal of 3.46; at 60
    // degrees on a square screen that is 3.46 / 0.577, about 6.
    const float distance = viewpoint.distance.value_or(
        viewpoint.target ? kUsualDistance : glm::length(bounds.Size()) / 2 / halfWidth);

    Node& node = Node::Create("Camera");
    node.SetEuler({viewpoint.pitch, viewpoint.yaw, 0});
    // Steps back from the target along the view, which puts it in the middle of the picture. The
    // angles must be set before `Forward` is read.
    node.SetPosition(viewpoint.target.value_or(bounds.Center()) - node.Forward() * distance);
    auto& camera = node.Add<Camera>();
    camera.fieldOfView = viewpoint.fieldOfView;
    // The clip planes grow with the distance: at 6 units, what lies between 0.6 and 60 is drawn.
    camera.nearClip = distance / 10;
    camera.farClip = distance * 10;
    camera.background = background;
}

}  // namespace preview
