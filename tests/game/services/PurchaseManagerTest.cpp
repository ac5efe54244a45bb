// Purchases for money: one open at a time, each pays at most once whatever the service answers,
// and this build's test purchase asks on screen unless the next answer was set.
#include <gtest/gtest.h>

#include "game/managers/support/ManagerTestGame.h"
#include "game/services/LocalTestPurchases.h"
#include "game/services/PurchaseManager.h"

namespace paw::game::test {
namespace {

/// A payment service the test answers by hand.
class FakePayments final : public PurchaseProvider {
public:
    std::string Name() const override { return "Fake"; }
    // Never answers by itself, so a purchase stays open until the test calls the stored callback.
    // The next request overwrites that callback.
    void Purchase(const PurchaseRequest& request, std::function<void(PurchaseResult)> done) override {
        asked.push_back(request.productId);
        answer = std::move(done);
    }
    std::vector<std::string> asked;
    std::function<void(PurchaseResult)> answer;
};

class PurchaseManagerTest : public ManagerTestGame {
protected:
    // Clears the singleton before adding the component, so an instance left by an earlier test
    // cannot stand in for the new one. Each test calls it once, at its start.
    PurchaseManager& Manager() {
        PurchaseManager::ResetSingleton();
        return *scene->CreateObject("PurchaseManager")->AddComponent<PurchaseManager>();
    }
};

TEST_F(PurchaseManagerTest, APurchasePaysOnceAndOnlyWhenPaid) {
    PurchaseManager& manager = Manager();
    auto payments = std::make_shared<FakePayments>();
    manager.SetProvider(payments);
    std::vector<bool> answers;
    // Notes every call, so the length of the list shows how often a buyer was answered and not
    // just what the answer was.
    auto record = [&answers](bool paid) { answers.push_back(paid); };

    manager.Buy({"gems_80", "80 Diamonds", "$0.99"}, record);
    EXPECT_TRUE(manager.Pending());
    // Refused at once through its own callback with false, and the service is never asked. The
    // first purchase stays open.
    manager.Buy({"gems_500", "500 Diamonds", "$4.99"}, record);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "a second purchase while one is open is refused";
    EXPECT_EQ(payments->asked, std::vector<std::string>{"gems_80"});

    // Copied because the next purchase replaces the stored callback; the copy later plays a stale
    // answer.
    auto first = payments->answer;
    first(PurchaseResult::Paid);
    first(PurchaseResult::Paid);
    EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "a repeated answer pays nothing";
    EXPECT_FALSE(manager.Pending());

    manager.Buy({"gems_80", "80 Diamonds", "$0.99"}, record);
    // The old callback already had its answer, so it must not settle the new purchase of the same
    // product. That one is still open, and the decline below adds the third entry.
    first(PurchaseResult::Paid);
    EXPECT_EQ(answers.size(), 2u) << "a stale answer is not the open purchase's";
    payments->answer(PurchaseResult::Declined);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    manager.Buy({"gems_80", "80 Diamonds", "$0.99"}, record);
    // A failure reaches the buyer as false, just as a decline does; the callback does not tell
    // them apart.
    payments->answer(PurchaseResult::Failed);
    EXPECT_EQ(answers.back(), false);
}

TEST_F(PurchaseManagerTest, TheTestPurchaseAsksUnlessTheNextAnswerWasSet) {
    PurchaseManager& manager = Manager();
    // No provider was set, so this is the one the manager supplies itself. The cast gives access
    // to its screen and preset outcome.
    auto* local = dynamic_cast<LocalTestPurchases*>(manager.provider());
    ASSERT_NE(local, nullptr) << "this build's own service without another";
    std::vector<bool> answers;
    auto record = [&answers](bool paid) { answers.push_back(paid); };

    manager.Buy({"starter_pack", "Starter Pack", "$0.99"}, record);
    ASSERT_TRUE(local->Asking());
    EXPECT_EQ(local->Screen()->itemText->text, "Starter Pack");
    EXPECT_EQ(local->Screen()->priceText->text, "$0.99");
    local->Screen()->Answer(false);
    // The first answer closed the question, so approving afterwards must not turn the refusal into
    // a payment.
    local->Screen()->Answer(true);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "Cancel answers, and only once";
    EXPECT_FALSE(local->Asking());

    // With an outcome set beforehand, Buy calls back before it returns and no screen opens. The
    // setting lasts for one purchase and then falls back to Ask, so every round sets it anew.
    for (auto [outcome, paid] : {std::pair{LocalTestPurchases::Outcome::Approve, true},
                                 std::pair{LocalTestPurchases::Outcome::Decline, false}}) {
        local->SetNextOutcome(outcome);
        manager.Buy({"starter_pack", "Starter Pack", "$0.99"}, record);
        EXPECT_FALSE(local->Asking()) << "answered at once";
        EXPECT_EQ(answers.back(), paid);
        EXPECT_EQ(local->NextOutcome(), LocalTestPurchases::Outcome::Ask) << "once, then asked again";
    }
}

}  // namespace
}  // namespace paw::game::test
