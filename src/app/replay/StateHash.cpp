// The state hash.
#include "app/replay/StateHash.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/characters/Character.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/GameManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::app {

namespace {
template <typename T>
void AppendFigures(std::string& out, const char* list, const std::vector<Ref<T>>& figures) {
    for (const Ref<T>& ref : figures) {
        const T* figure = ref.Get();
        // An empty ref writes no line, so the text reads as if the figure were not in the list.
        if (!figure) continue;
        const Vec2 at = figure->object().transform().position();
        // Rounding to whole hundredths keeps float formatting out of the text: x = 1.234 is
        // written as 123.
        fmt::format_to(std::back_inserter(out), "{} {} {} {} {}\n", list, static_cast<int>(figure->CharacterType),
                       static_cast<int>(figure->CharacterState), std::lround(at.x * 100.0f),
                       std::lround(at.y * 100.0f));
    }
}
}  // namespace

uint64_t StateHash::Fnv1a(std::string_view text, uint64_t hash) {
    // Reading the bytes as unsigned char keeps those above 127 from being sign-extended, which
    // would flip the upper bits of the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string StateHash::StateText() {
    std::string out;
    // Without a game manager the save part is empty, and the text still starts with the line
    // break.
    if (game::GameManager* gm = game::GameManager::Existing()) out = gm->SaveText();
    out += "\n";
    if (game::StageController* stage = game::StageManager::Current()) {
        fmt::format_to(std::back_inserter(out), "stage {}\n", stage->StageId());
        AppendFigures(out, "customer", stage->CurrentCustomers());
        AppendFigures(out, "waiter", stage->CurrentEmployees());
        AppendFigures(out, "chef", stage->CurrentChefs());
        AppendFigures(out, "cashier", stage->CurrentCashers());
    }
    return out;
}

// Padding with zeros to 16 digits gives equal hashes one spelling.
std::string StateHash::Current() { return fmt::format("{:016x}", Fnv1a(StateText())); }

}  // namespace paw::app
