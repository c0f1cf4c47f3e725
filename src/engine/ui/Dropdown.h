#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// One of a few options. A click opens "DropdownList" over the whole canvas, with rows named from "0".
class Dropdown : public Control {
public:
    int Value() const { return value; }
    /// Clamped. Tells the listeners when that is a change.
    void SetValue(int index);

    void OnClick() override;

    Signal<int> onValueChanged;
    std::vector<std::string> options;
    Ref<Text> caption;
    Ref<Node> row;  ///< Inactive, with a text in it; copied for each option.

private:
    void OnCreate() override { Show(); }
    void OnDisable() override { Close(); }
    void Show();
    void AddRow(int index, Vec2 center);
    void Close();

    int value = 0;
    Ref<Node> list;

    BOOST_DESCRIBE_CLASS(Dropdown, (Control), (options, caption, row), (), (value))
};

}  // namespace engine
