// Registration of the production stations and their scene fields.
#include "game/stations/StationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/stations/CookToolController.h"
#include "game/stations/EnergyScaling.h"
#include "game/stations/ToolAnimAndFx.h"
#include "game/stations/ToolBlackSmith.h"
#include "game/stations/ToolBookStash.h"
#include "game/stations/ToolCook.h"
#include "game/stations/ToolHPPotion.h"
#include "game/stations/ToolHammer.h"
#include "game/stations/ToolHyperPotion.h"
#include "game/stations/ToolMPPotion.h"
#include "game/stations/ToolMagicCircle.h"
#include "game/stations/ToolPen.h"
#include "game/stations/ToolScissors.h"
#include "game/stations/ToolScrollChest.h"
#include "game/stations/ToolShield.h"

namespace paw::game {

namespace {

// Registers the station types with ComponentRegistry and binds the scene field names to their
// members. Two helpers add the field sets that several stations share: the energy effect's, and
// those of the scroll chest and book pile. RegisterStationComponents does its work on the first
// call and returns at once on later ones.
template <typename C>
ComponentRegistration<C> AddEnergyFields(ComponentRegistration<C> reg) {
    // _MaxScaleTime is both the length of a grow or shrink and the divisor for its size: at 0.2, a
    // grow from zero that is 0.05 s along shows the effect at a quarter of its placed scale. At 0
    // the stepping loop is skipped and the end size is set at once.
    reg.Field("_Energy", &EnergyScaling::_Energy).Field("_MaxScaleTime", &EnergyScaling::_MaxScaleTime);
    return reg;
}

template <typename C>
void AddScrollChestFields(ComponentRegistration<C> reg) {
    reg.Field("_Obj", &ToolScrollChest::_Obj)
        .Field("_Smoke", &ToolScrollChest::_Smoke)
        .Field("_TimeScale", &ToolScrollChest::_TimeScale);
}

}  // namespace

void RegisterStationComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The base is registered as a type of its own, with no fields; its Activated and Deactivated
    // do nothing.
    ComponentRegistry::Register<CookToolController>("CookToolController");

    ComponentRegistry::Register<ToolAnimAndFx>("ToolAnimAndFx")
        .Field("_Obj", &ToolAnimAndFx::_Obj)
        .Field("_FX", &ToolAnimAndFx::_FX)
        .Field("_TimeScale", &ToolAnimAndFx::_TimeScale)
        .Field("_AppearAnimName", &ToolAnimAndFx::_AppearAnimName)
        .Field("_ActivateAnimName", &ToolAnimAndFx::_ActivateAnimName)
        .Field("_IdleAnimName", &ToolAnimAndFx::_IdleAnimName)
        .Field("_BonusTool", &ToolAnimAndFx::_BonusTool)
        .Field("_UseSprite", &ToolAnimAndFx::_UseSprite)
        .Field("_UseShowHide", &ToolAnimAndFx::_UseShowHide)
        .Field("_MainChange", &ToolAnimAndFx::_MainChange)
        .Field("_IdleSprite", &ToolAnimAndFx::_IdleSprite)
        .Field("_ActiveSprite", &ToolAnimAndFx::_ActiveSprite);

    // AddEnergyFields hands the registration back, so the station's own fields can follow in the
    // same chain.
    AddEnergyFields(ComponentRegistry::Register<ToolBlackSmith>("ToolBlackSmith"))
        .Field("_Smoke", &ToolBlackSmith::_Smoke);

    // _Energy here is ToolCook's own skeleton, not the one in EnergyScaling. It switches between
    // the loops named by Idle and Use and is not scaled, so AddEnergyFields does not apply.
    ComponentRegistry::Register<ToolCook>("ToolCook")
        .Field("_Energy", &ToolCook::_Energy)
        .Field("_Tool2", &ToolCook::_Tool2)
        .Field("_Smoke", &ToolCook::_Smoke)
        .Field("Idle", &ToolCook::Idle)
        .Field("Use", &ToolCook::Use);

    ComponentRegistry::Register<ToolHammer>("ToolHammer")
        .Field("_Obj", &ToolHammer::_Obj)
        .Field("_Sparkle", &ToolHammer::_Sparkle);

    AddEnergyFields(ComponentRegistry::Register<ToolHPPotion>("ToolHPPotion"))
        .Field("_Spoon", &ToolHPPotion::_Spoon)
        .Field("_Bubble", &ToolHPPotion::_Bubble);

    AddEnergyFields(ComponentRegistry::Register<ToolMPPotion>("ToolMPPotion")).Field("_Bubble", &ToolMPPotion::_Bubble);

    ComponentRegistry::Register<ToolHyperPotion>("ToolHyperPotion")
        .Field("_Spoon", &ToolHyperPotion::_Spoon)
        .Field("_EnergyCircle", &ToolHyperPotion::_EnergyCircle)
        .Field("_Bubble", &ToolHyperPotion::_Bubble);

    ComponentRegistry::Register<ToolMagicCircle>("ToolMagicCircle").Field("_Line", &ToolMagicCircle::_Line);

    ComponentRegistry::Register<ToolScissors>("ToolScissors").Field("_Obj", &ToolScissors::_Obj);
    // The member is named through ToolScissors, so the pen and the scissors share one _Obj
    // declaration; changing its type affects both.
    ComponentRegistry::Register<ToolPen>("ToolPen").Field("_Obj", &ToolScissors::_Obj);

    AddScrollChestFields(ComponentRegistry::Register<ToolScrollChest>("ToolScrollChest"));
    // ToolBookStash derives from ToolScrollChest, so the same member pointers fit. Its use loop
    // runs at _TimeScale, while its idle loop stays at speed 1.
    AddScrollChestFields(ComponentRegistry::Register<ToolBookStash>("ToolBookStash"));

    ComponentRegistry::Register<ToolShield>("ToolShield")
        .Field("_Smoke", &ToolShield::_Smoke)
        .Field("_Stoke", &ToolShield::_Stoke);
}

}  // namespace paw::game
