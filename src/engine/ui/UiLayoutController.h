// UiLayoutController: base of what lays UI rectangles out (layout groups, content-size fitters).
// While live it is known to UiLayoutRebuilder, which lays its canvas out before the canvas is
// walked when the controller is marked dirty or its signature (what its layout depends on) has
// changed since the last layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Bits.h"
#include "engine/core/Math.h"

namespace paw {

class UiLayoutController : public Behaviour {
public:
    /// Asks for a layout of the canvas before it is next walked (drawn or hit-tested).
    void MarkDirty() { dirty_ = true; }
    /// Whether a layout is due: marked dirty, or the signature changed since the last layout.
    bool NeedsLayout() const { return dirty_ || Signature() != signature_; }
    /// Called by the rebuilder after a layout of this controller's tree.
    void LaidOut() {
        dirty_ = false;
        signature_ = Signature();
    }

protected:
    UiLayoutController() = default;
    /// A hash of everything the layout reads that is cheap to read: settings, the children that
    /// count and their sizes. A change of any of it brings a layout without MarkDirty.
    virtual size_t Signature() const = 0;
    static void Mix(size_t& hash, size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); }
    static void Mix(size_t& hash, float value) { Mix(hash, static_cast<size_t>(BitCast<uint32_t>(value))); }
    static void Mix(size_t& hash, Vec2 value) {
        Mix(hash, value.x);
        Mix(hash, value.y);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool dirty_ = true;
    size_t signature_ = 0;
};

}  // namespace paw
