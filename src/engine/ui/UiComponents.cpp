/*
 * Enters the interface's component types in the registry that the caller passes, and keeps no
 * state of its own. The calls are grouped into canvas and drawing, controls, scrolling and layout.
 * Graphic and Control, from which several of these types derive, are not entered themselves.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/TextFitter.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>();
    registry.Register<CanvasGroup>();
    registry.Register<Clip>();
    registry.Register<Image>();
    registry.Register<Text>();

    registry.Register<Button>();
    registry.Register<Dropdown>();
    registry.Register<Slider>();
    registry.Register<TextField>();
    registry.Register<Toggle>();

    // This type has no include of its own above; it arrives through another header, as Image and
    // Text do.
    registry.Register<ScrollView>();
    registry.Register<RecyclingList>();

    registry.Register<ColumnLayout>();
    registry.Register<GridLayout>();
    registry.Register<IgnoreLayout>();
    registry.Register<RowLayout>();
    registry.Register<TextFitter>();
}

}  // namespace engine
