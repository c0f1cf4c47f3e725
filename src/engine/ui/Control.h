#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// A widget that answers the pointer. A press goes to the nearest node, from the hit graphic upward,
/// that has a control; all of that node's components get `OnPointerDown`, later `OnPointerUp`, and
/// then the control gets the click, unless one of them refused it. It answers only while both enabled
/// and interactable.
class Control : public Component {
public:
    /// Enabled, interactable, and under no group that forbids it.
    bool Answers() const;

    /// Whether the pointer is being held on it.
    bool IsPressed() const;

    virtual void OnClick() {}

    bool interactable = true;

    BOOST_DESCRIBE_CLASS(Control, (), (interactable), (), ())
};

}  // namespace engine
