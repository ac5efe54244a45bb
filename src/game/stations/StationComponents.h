// The production stations' component types, registered for templates.
#pragma once

namespace paw::game {

/// Registers CookToolController and every station with the fields the scene data sets
/// (idempotent). The stations' run-time state (_FXOn, _BubbleOn, _SmokeOn, _onRun,
/// _EnergyOriginScale, _ScaleTimeCount, _OriginOrder) is not read from templates.
void RegisterStationComponents();

}  // namespace paw::game
