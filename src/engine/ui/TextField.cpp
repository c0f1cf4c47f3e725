/*
 * Keeps one line of typed text, shows it in the label, and marks the caret or the selection with a
 * single image. UiSystem drives it: BeginEditing makes the mark, Edit runs each frame while the
 * field has the focus, and EndEditing destroys the mark.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/Node.h"
#include "engine/text/RichText.h"

namespace engine {

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkPeriod = 1;
constexpr Color kSelectionColor = Color::Hex(0x3f8cf0).WithAlpha(0.3f);

std::string WithoutLastCharacter(const std::string& text) {
    const std::vector<StyledCharacter> characters = ReadPlainText(text);
    // Cuts at the end of the last character but one, so that a character of several UTF-8 bytes
    // goes as a whole.
    return characters.size() < 2 ? "" : text.substr(0, characters[characters.size() - 2].end);
}

}  // namespace

void TextField::SetValue(std::string_view text) {
    std::string line(text);
    // As a signed char, the bytes of UTF-8 characters beyond ASCII would be negative and be erased
    // too.
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    const std::vector<StyledCharacter> characters = ReadPlainText(line);
    if (characterLimit > 0 && std::ssize(characters) > characterLimit)
        line.resize(characters[characterLimit - 1].end);

    if (line == value) return;
    value = line;
    Show();
    // Passes the local copy, which stays the same even if a listener sets the value again.
    onValueChanged.Raise(line);
}

void TextField::BeginEditing() {
    // A second press comes without EndEditing in between, so the caret still exists and the
    // selection is dropped.
    selected = !caret && !value.empty();
    if (caret) return;
    caret = Node::Create("Caret", label->GetNode()).Add<Image>();
    caret->takesHits = false;
}

void TextField::Edit(const Input& input) {
    if (input.KeyPressed(Key::Backspace)) {
        SetValue(std::exchange(selected, false) ? "" : WithoutLastCharacter(value));
    } else if (!input.TypedText().empty()) {
        SetValue((std::exchange(selected, false) ? "" : value) + input.TypedText());
    }
    // Checked again because the listeners of SetValue can end the editing.
    if (caret) PlaceCaret();
}

void TextField::EndEditing() {
    if (caret) std::exchange(caret, {})->GetNode().Destroy();
}

void TextField::Show() {
    if (label) {
        label->richText = false;
        label->wrap = false;
        label->text = value;
    }
    if (placeholder) placeholder->SetActive(value.empty());
}

void TextField::PlaceCaret() {
    const TextLayout& layout = label->Shown();
    const Vec2 size{selected ? layout.Size().x : kCaretWidth, layout.Size().y};
    Node& mark = caret->GetNode();
    // Both forms sit at the end of the text: the selection has its right edge there and reaches
    // back over the whole width, the caret has its left edge there.
    mark.SetAnchors({.min = Vec2(0), .max = Vec2(0), .pivot = {selected ? 1 : 0, 0.5f}, .sizeDelta = size});
    mark.SetAnchoredPosition(layout.End());

    const bool lit = std::fmod(Time::RealElapsed(), kBlinkPeriod) < kBlinkPeriod / 2;
    caret->color = selected ? kSelectionColor : label->color.WithAlpha(lit ? 1 : 0);
}

}  // namespace engine
