// ToolHammer: swing, freeze and the sparkle on each hit.
#include "game/stations/ToolHammer.h"

#include <string>

namespace paw::game {

void ToolHammer::Initialize() {
    if (!_Obj) return;
    // The skeleton may outlive the station; the listener then finds no station and does nothing.
    _Obj->AddEventListener([self = Ref<ToolHammer>(this)](int, const std::string&, const std::string& event) {
        if (self && event == kHitEvent) self->DoHitFx();
    });
    Freeze(_Obj);
}

void ToolHammer::Activated() { Loop(_Obj, kSwingAnimation, 1.0f); }

void ToolHammer::Deactivated() { Freeze(_Obj); }

void ToolHammer::DoHitFx() {
    if (_Sparkle) _Sparkle->Play();
}

}  // namespace paw::game
