// What every layout group shares: the children that count, alignment and placement.
#include "engine/ui/UiLayoutGroup.h"

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiRect.h"

namespace paw {

// Gathers the children a layout group works on and gives derived groups the arithmetic to size,
// align and position them. LayoutChildren is the shared filter, so the change signature covers the
// same children a derived group arranges. A derived Arrange takes sizes from SizeOf or
// PreferredSizeOf, turns free space into offsets with AlignmentFractions, and writes the result
// through Place.
std::vector<UiRect*> UiLayoutGroup::LayoutChildren() const {
    std::vector<UiRect*> out;
    for (auto& child : object().children()) {
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (const auto* element = child->GetComponent<UiLayoutElement>(); element && element->ignoreLayout) continue;
        if (auto* rect = child->GetComponent<UiRect>()) out.push_back(rect);
    }
    return out;
}

size_t UiLayoutGroup::Signature() const {
    size_t hash = 0;
    Mix(hash, Vec2{padding.left, padding.right});
    Mix(hash, Vec2{padding.top, padding.bottom});
    Mix(hash, static_cast<size_t>(childAlignment));
    MixSettings(hash);
    if (const auto* own = GetComponent<UiRect>()) {
        Rect r = own->CanvasRect();
        Mix(hash, Vec2{r.w, r.h});
    }
    for (UiRect* child : LayoutChildren()) {
        // Mixing the address in lets a swapped child count as a change even when its sizes match
        // the old one's.
        Mix(hash, reinterpret_cast<uintptr_t>(child));
        Mix(hash, child->sizeDelta);
        Mix(hash, child->anchorMin);
        Mix(hash, child->anchorMax);
        if (const auto* element = child->GetComponent<UiLayoutElement>())
            Mix(hash, Vec2{element->preferredWidth, element->preferredHeight});
    }
    return hash;
}

Vec2 UiLayoutGroup::AlignmentFractions() const {
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, so column 2 and row
    // 1 give {1.0, 0.5}.
    auto index = static_cast<int>(childAlignment);
    int column = index % 3;
    int row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

Vec2 UiLayoutGroup::InnerSize(const Rect& rect) const {
    return {rect.w - padding.left - padding.right, rect.h - padding.top - padding.bottom};
}

void UiLayoutGroup::Place(UiRect& child, Vec2 offset, Vec2 size) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // Offsets run down but anchored positions run up, hence the minus. With a centred pivot, size
    // 100x40 at offset (10, 20) gives (60, -40).
    child.anchoredPosition = {offset.x + child.pivot.x * size.x, -(offset.y + (1.0f - child.pivot.y) * size.y)};
}

Vec2 UiLayoutGroup::SizeOf(const UiRect& child, const Rect& rect) {
    Rect r = child.RectIn(rect);
    return {r.w, r.h};
}

Vec2 UiLayoutGroup::PreferredSizeOf(const UiRect& child, const Rect& rect) {
    Vec2 size = SizeOf(child, rect);
    if (const auto* element = child.GetComponent<UiLayoutElement>()) {
        // A negative preferred size means unset, while 0 is a real size; each axis is decided
        // separately.
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

}  // namespace paw
