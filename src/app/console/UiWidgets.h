// UiWidgets: the UI as the console sees it. A widget is an active UI object (one with a UiRect)
// that draws something (an enabled UiGraphic) or takes the pointer (a PointerHandler), or a thing
// of the world that belongs to the interface (a ScreenWidget: the product labels); the console
// names it by its path, says what it is and shows, and where it sits on the screen.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Math.h"

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::app {

bool IsWidget(const SceneObject& object);
/// Whether the widget shows now: active in the hierarchy, laid out by a root canvas that draws
/// and with a rectangle that reaches onto the screen.
bool IsVisibleWidget(const Scene& scene, const SceneObject& object);
/// The visible widgets in drawing order (back to front).
std::vector<SceneObject*> VisibleWidgets(const Scene& scene);
/// Every widget at or under `root` in tree order, inactive ones included.
std::vector<SceneObject*> WidgetsUnder(SceneObject& root);

/// A widget's `path`, `type`, `text` (when there is any), `interactable` (for what takes the pointer) and
/// `rect` [x, y, w, h] in screen pixels rounded to 0.1.
nlohmann::ordered_json DescribeWidget(const SceneObject& object);
/// The widget's rectangle in screen pixels.
Rect WidgetRect(const SceneObject& object);
/// The centre of the widget's rectangle in screen pixels.
Vec2 WidgetCentre(const SceneObject& object);

}  // namespace paw::app
