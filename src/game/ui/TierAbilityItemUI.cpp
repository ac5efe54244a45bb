// An ability line.
#include "game/ui/TierAbilityItemUI.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Builds an ability line and fills it with text. BuildLine creates the bare objects; Wrap attaches
// the component, finding the children by the names BuildLine gave them; SetData then writes text,
// colour and lock. AbilityText and Percent turn the configured fraction into the words shown and
// depend on no line.
SceneObject& TierAbilityItemUI::BuildLine(SceneObject& parent, const std::string& name, float width) {
    SceneObject& line = UiFactory::Node(parent, name, {{0.5f, 1.0f}, {0, 0}, {width, kHeight}});
    UiFactory::Image(line, "rarity/Common_row").raycastTarget = false;
    // The text runs between the tier's emblem on the left and the lock by the dots on the right.
    UiText& text = UiFactory::Label(line, "AttText", "", 30, {{0.0f, 0.5f}, {78, 0}, {width - 200, kHeight - 8}},
                                    TextAlign::Left, UiColors::Ink);
    text.overflow = UiTextOverflow::Shrink;
    text.wordWrap = false;
    UiFactory::Picture(line, "LockIcon", "ui/icon_lock", {{1.0f, 0.5f}, {-76, 0}, {44, 44}}).raycastTarget = false;
    return line;
}

TierAbilityItemUI& TierAbilityItemUI::Wrap(SceneObject& line) {
    // A line that was wrapped before returns its existing component, so repeated calls do not
    // stack components.
    if (auto* known = line.GetComponent<TierAbilityItemUI>()) return *known;
    auto* item = line.AddComponent<TierAbilityItemUI>();
    item->lockObj = Ref<SceneObject>(line.FindInChildren("LockIcon"));
    SceneObject* text = line.FindInChildren("AttText");
    // A missing child leaves an empty Ref, which SetData skips.
    item->abilityText = Ref<UiText>(text ? text->GetComponent<UiText>() : nullptr);
    return *item;
}

void TierAbilityItemUI::SetData(const CosmeticAbilityConfigData& ability, bool unlocked, Color color) {
    if (SceneObject* lock = lockObj.Get()) lock->SetActive(!unlocked);
    if (UiText* text = abilityText.Get()) {
        text->text = AbilityText(ability);
        text->color = color;
    }
}

// Rounds to tenths of a percent in double: 0.125 becomes 125, then 12.5; 0.07 becomes 70, then
// "7.0", which is cut to "7".
std::string TierAbilityItemUI::Percent(float value) {
    // Fractions such as 0.07 are inexact in a float: a tenth of a percent is all a line shows.
    std::string text = fmt::format("{:.1f}", std::round(static_cast<double>(value) * 1000.0) / 10.0);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    // A tiny negative such as -0.0001 rounds to negative zero and prints as "-0.0", so the sign is
    // dropped here.
    if (text == "-0") text = "0";
    return text;
}

std::string TierAbilityItemUI::AbilityText(const CosmeticAbilityConfigData& ability) {
    std::string text = ability.description;
    const std::string value = Percent(ability.value);
    // Replaces every "{0}", resuming after the inserted value so that inserted text is not
    // searched again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

}  // namespace paw::game
