/*
 * Turns a click into a temporary list node under the enclosing canvas, with one cloned row for
 * each option, and a row's click into a new value. Rows and backdrop both end in Close, which
 * destroys the list with all its rows.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1, and the outer max still gives 0.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (index == value) return;
    value = index;
    Show();
    onValueChanged.Raise(value);
}

void Dropdown::OnClick() {
    // The list's own node covers the screen, and takes a click beside the rows.
    list = Node::Create("DropdownList", GetNode().GetInParents<Canvas>()->GetNode());
    list->SetSize(kScreenSize);
    list->Add<Image>().color.a = 0;
    Button& beside = list->Add<Button>();
    beside.darkWhenPressed = false;
    beside.AddListener({this, &Dropdown::Close});

    const Rect own = Canvas::ScreenRect(GetNode());
    const float rowHeight = row->Size().y;
    const float height = rowHeight * static_cast<float>(options.size());
    // The list hangs below the control if it fits there, else stands on it: for a control from y
    // 100 to 140 and a height of 200, top is 340.
    const float top = own.min.y >= height ? own.min.y : own.max.y + height;
    for (int i = 0; i < std::ssize(options); ++i) {
        AddRow(i, {own.Center().x, top - (static_cast<float>(i) + 0.5f) * rowHeight});
    }
}

void Dropdown::AddRow(int index, Vec2 center) {
    Node& copy = row->Clone(list);
    copy.name = std::to_string(index);
    copy.SetAnchors({.sizeDelta = row->Size()});
    copy.SetPosition(Canvas::ScreenToWorld(center));
    copy.SetActive(true);
    copy.GetInChildren<Text>()->text = options[index];
    copy.GetOrAdd<Button>().AddListener({this, [this, index] {
                                             // Closing first means that the value's listeners run
                                             // with `list` already empty.
                                             Close();
                                             SetValue(index);
                                         }});
}

void Dropdown::Show() {
    if (caption && value >= 0 && value < std::ssize(options)) caption->text = options[value];
}

void Dropdown::Close() {
    if (list) std::exchange(list, {})->Destroy();
}

}  // namespace engine
