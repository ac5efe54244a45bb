// OfflineEarningUI: what the shop earned while the player was away. Each product the shop sells
// pays its price once a minute of the absence, up to a cap of three hours (longer with the offline
// time boost), times the offline gold boost. The player collects it, or watches a sponsored break
// to collect it twice. An offer is paid once; an absence that comes while it is still open adds to
// it, up to the cap.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class OfflineEarningUI final : public BaseUI {
public:
    Ref<UIButton> exitBtn;
    Ref<Button> closeBg;
    Ref<UIButton> x2RevenueBtn;
    Ref<UiText> revenueText, timeText, limitTextTime;
    Ref<UiImage> progressTime;
    Ref<UiText> offlineTimeIncreaseText, offlineGoldIncreaseText;
    double offlineRevenue = 0.0;

    static OfflineEarningUI& Build(SceneObject& parent);

    /// Works out the offer for the time since the last currency change and shows the screen when
    /// there is something to pay. While an unpaid offer shows, the new absence is added to it.
    void Show();
    /// Pays the offer (twice it with `isDouble`) and closes the screen; nothing once it is paid.
    void GetOfflineRevenue(bool isDouble);

    /// The seconds of absence the offer counts, at most the cap.
    int64_t CountedSeconds() const { return counted_; }
    /// The cap on the counted absence, in seconds.
    int64_t CapSeconds() const { return cap_; }
    /// Whether an offer shows and has not been paid.
    bool OfferOpen() const { return open_; }

    /// The gold an absence of `counted` seconds earns with products of price sum `priceSum` and the
    /// offline gold boost `goldFactor`: each price once a minute, rounded half to even.
    static double OfflineRevenue(double priceSum, int64_t counted, double goldFactor);

private:
    void Refresh();
    void WatchBreak();
    void Close(bool isDouble);

    int64_t counted_ = 0;
    int64_t cap_ = 0;
    bool open_ = false;
    /// Counts offers, so a break's reward pays only the offer it was watched for.
    int offerSerial_ = 0;
};

}  // namespace paw::game
