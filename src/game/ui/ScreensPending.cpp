/*
 * Provides four screens that consist of a bare node and their component, with nothing placed
 * inside. Each Build goes through one shared helper that creates the node, names the screen and
 * leaves it hidden, and each Show then opens it through ShowScreen.
 */
#include "game/ui/BussinessUI.h"
#include "game/ui/CheatUI.h"
#include "game/ui/ExpandUI.h"
#include "game/ui/UiFactory.h"
#include "game/ui/WorldMapUI.h"

namespace paw::game {
namespace {
template <typename T>
T& Hidden(SceneObject& parent, const char* name) {
    SceneObject& o = UiFactory::Fill(parent, name);
    auto* s = o.AddComponent<T>();
    // The object and its UIName share one string, so the two cannot drift apart.
    s->UIName = name;
    o.SetActive(false);
    return *s;
}
}  // namespace
ExpandUI& ExpandUI::Build(SceneObject& parent) { return Hidden<ExpandUI>(parent, "ExpandUI"); }
void ExpandUI::Show() { ShowScreen(); }
void ExpandUI::Refresh() {}
WorldMapUI& WorldMapUI::Build(SceneObject& parent) { return Hidden<WorldMapUI>(parent, "WorldMapUI"); }
void WorldMapUI::Show() { ShowScreen(); }
BussinessUI& BussinessUI::Build(SceneObject& parent) { return Hidden<BussinessUI>(parent, "BussinessUI"); }
void BussinessUI::Show(int) { ShowScreen(); }
CheatUI& CheatUI::Build(SceneObject& parent) { return Hidden<CheatUI>(parent, "CheatUI"); }
void CheatUI::Show() { ShowScreen(); }
}  // namespace paw::game
