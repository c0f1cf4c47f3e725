#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace preview {

/// Where the camera stands. What is left out is chosen so that every model is in the picture.
struct Viewpoint {
    std::optional<engine::Vec3> target;
    std::optional<float> distance;
    float pitch = 50;
    float yaw = -25;
    float fieldOfView = 30;
};

/// A world with the packed assets and no game, in which templates are put up to be looked at.
///
/// A pattern is the end of a node's path, with `*`, `?` and `[1-3]` as in the shell. One that matches
/// nothing is an error.
class Stage {
public:
    explicit Stage(const std::filesystem::path& dataFolder);

    /// Interface templates go below a canvas, the others into the scene.
    void Show(const std::string& name, engine::Vec3 offset, float yaw, bool onCanvas);
    void SetActive(const std::string& pattern, bool active);
    /// `field` is "Type.field".
    void SetField(const std::string& pattern, const std::string& field, const std::string& value);
    void Play(const std::string& pattern, const std::string& clip);
    void Run(engine::Seconds seconds);

    /// Replaces the shown texts by their rows in the tables of that folder.
    void Translate(const std::filesystem::path& folder);
    void SetSun(engine::Color color);
    void Aim(const Viewpoint& viewpoint, engine::Color background);

    const std::vector<std::string>& Faults() const { return world.faults; }

private:
    std::vector<engine::Ref<engine::Node>> Matching(const std::string& pattern) const;
    engine::Bounds ModelBounds() const;

    engine::World world;
    engine::Node& scene;
    engine::Node& canvas;
};

}  // namespace preview
