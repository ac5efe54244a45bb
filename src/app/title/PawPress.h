// PawPress: the big paw of the title scene; squishes when tapped and counts the taps.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/render/TextRenderer.h"

namespace paw::app {

class PawPress final : public Behaviour, public PointerHandler {
public:
    Ref<TextRenderer> counter;
    int taps = 0;

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnStart() override;

private:
    Routine Squish();
};

}  // namespace paw::app
