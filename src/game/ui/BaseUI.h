// BaseUI: what every screen shares — its name in the screen-time reports and when it was last
// opened. Showing a screen is activating its object; hiding it deactivates it and reports how
// long it was open.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace paw::game {

class BaseUI : public Behaviour {
public:
    std::string UIName;
    int64_t openTime = 0;

    bool IsShown() const;
    void ShowScreen();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace paw::game
