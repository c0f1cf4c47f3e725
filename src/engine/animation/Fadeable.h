#pragma once

namespace engine {

class Node;

/// A component whose opacity a clip's `<fade>` can drive. The first on the node is taken.
class Fadeable {
public:
    virtual float Opacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;

protected:
    ~Fadeable() = default;
};

/// Null when the node has none.
Fadeable* FindFadeable(const Node& node);

}  // namespace engine
