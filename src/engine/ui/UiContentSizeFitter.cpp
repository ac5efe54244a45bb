// Sizing an object to its content.
#include "engine/ui/UiContentSizeFitter.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace paw {

namespace {
// The rectangle the object is laid out in: its parent's, or an empty one at the origin.
Rect ParentRect(const SceneObject& object) {
    // Parents without a UiRect are skipped, so the nearest one that has it supplies the size.
    for (const SceneObject* up = object.parent(); up; up = up->parent())
        if (const auto* rect = up->GetComponent<UiRect>()) return rect->CanvasRect();
    return {};
}

// Sets the rectangle's size on one axis, whatever its anchors span.
void SetSize(UiRect& rect, int axis, float size, const SceneObject& object) {
    // The anchors already give the rectangle span × the parent's size, and sizeDelta adds the
    // rest. For a size of 300 with a span of 0.5 in a parent 400 wide, sizeDelta becomes 300 - 200
    // = 100.
    float span = axis == 0 ? rect.anchorMax.x - rect.anchorMin.x : rect.anchorMax.y - rect.anchorMin.y;
    float parent = 0.0f;
    // With the anchors together the parent's size drops out, so the walk up is spared.
    if (span != 0.0f) {
        Rect p = ParentRect(object);
        parent = axis == 0 ? p.w : p.h;
    }
    (axis == 0 ? rect.sizeDelta.x : rect.sizeDelta.y) = size - span * parent;
}
}  // namespace

void UiContentSizeFitter::Fit() {
    auto* rect = GetComponent<UiRect>();
    if (!rect || (horizontalFit == UiFitMode::Unconstrained && verticalFit == UiFitMode::Unconstrained)) return;
    std::optional<Vec2> preferred;
    // An enabled layout group wins over a UiLayoutElement; a disabled one is passed over and the
    // element decides.
    if (const auto* group = GetComponent<UiLayoutGroup>(); group && group->enabled()) {
        preferred = group->PreferredSize(rect->CanvasRect());
    } else if (const auto* element = GetComponent<UiLayoutElement>()) {
        // An axis the element leaves unset (below 0) keeps its present size.
        Rect now = rect->CanvasRect();
        preferred = Vec2{element->preferredWidth >= 0.0f ? element->preferredWidth : now.w,
                         element->preferredHeight >= 0.0f ? element->preferredHeight : now.h};
    }
    if (!preferred) return;
    // Both preferred sizes were taken before either axis is written, so setting the width here
    // does not alter the height used next.
    if (horizontalFit == UiFitMode::PreferredSize) SetSize(*rect, 0, preferred->x, object());
    if (verticalFit == UiFitMode::PreferredSize) SetSize(*rect, 1, preferred->y, object());
}

size_t UiContentSizeFitter::Signature() const {
    size_t hash = 0;
    // The shift keeps the two modes in separate bits, so swapping them changes the value.
    Mix(hash, static_cast<size_t>(horizontalFit) | static_cast<size_t>(verticalFit) << 2);
    if (const auto* element = GetComponent<UiLayoutElement>())
        Mix(hash, Vec2{element->preferredWidth, element->preferredHeight});
    // A sizeDelta changed from elsewhere brings a new fit; Fit's own change does not, once LaidOut
    // has stored the signature after it.
    if (const auto* rect = GetComponent<UiRect>()) Mix(hash, rect->sizeDelta);
    return hash;
}

}  // namespace paw
