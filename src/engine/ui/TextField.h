#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line that the player types. The first press selects all of it, so that typing replaces it; a
/// second puts the caret at its end.
class TextField : public Control {
public:
    const std::string& Value() const { return value; }
    /// Cut to the limit, without control characters. Tells the listeners when that is a change.
    void SetValue(std::string_view text);

    // For the interface system
    void BeginEditing();
    void Edit(const Input& input);
    void EndEditing();

    Signal<const std::string&> onValueChanged;
    Ref<Text> label;
    Ref<Node> placeholder;   ///< Optional: active while the field is empty.
    int characterLimit = 0;  ///< 0 for none.

private:
    void OnCreate() override { Show(); }
    void Show();
    void PlaceCaret();

    std::string value;
    bool selected = false;
    Ref<Image> caret;  ///< Only while editing; also marks the selection.

    BOOST_DESCRIBE_CLASS(TextField, (Control), (label, placeholder, characterLimit), (), (value))
};

}  // namespace engine
