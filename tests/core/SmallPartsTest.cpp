/*
 * Tries small interface parts one at a time on an empty layer above the booted game. Each test
 * boots with a save that suits it, adds the part to the layer, then changes the progress or lets
 * time pass and reads the label, dot or button. The parts find the progress store by themselves,
 * so a test changes the store and not the part.
 */
#include "core/ui/Flourishes.h"
#include "core/ui/GoldVideo.h"
#include "core/ui/Layers.h"
#include "core/ui/Utilss.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"
#include "support/Save.h"
#include "templates/kit/Indicators.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {
namespace {

class SmallParts : public GameTest {
 protected:
  Node& Bench(const Save& save = {}) {
    Boot(save);
    Step(0.1);
    return AddLayer(Scenes::Root(), Layers::kNotice);
  }
};

// 3659 seconds are an hour and 59 seconds. The short form leaves the hour out and does not turn it
// into 60 minutes, while the long form lets the hours grow to three digits.
TEST(TimeTexts, HaveTwoDigitsEachAndTheShortOneDropsTheHours) {
  EXPECT_EQ(Utilss::ConvertStringToTime(3725), "01:02:05");
  EXPECT_EQ(Utilss::ConvertStringToTime(360000), "100:00:00");
  EXPECT_EQ(Utilss::ConvertIntToTime(3659), "00:59");
}

TEST_F(SmallParts, BalancesAndDotsFollowTheProgress) {
  Node& bench = Bench(Save().Gold(0).Gems(0).Stamina(2));
  const Label& gold = kit::Balance(bench, BalanceType::gold, kit::kValue);
  const Label& stamina = kit::Balance(bench, BalanceType::stamina, kit::kValue);
  const RedPoint& dot = kit::Dot(bench, RedPointType::upgradeHero);
  EXPECT_EQ(stamina.text, "2/3");
  EXPECT_FALSE(dot.imgRedPoint->IsEnabled());

  DataManager::instance->AddGold(9000);
  DataManager::instance->SubStamina(2);
  // The gold label counts up to its new value, and this second lets it arrive.
  Step(1);
  EXPECT_EQ(gold.text, "9000");
  EXPECT_EQ(stamina.text, "0/3");
  EXPECT_TRUE(dot.imgRedPoint->IsEnabled());
}

TEST_F(SmallParts, TheFreeVideoOffersWhatAnUpgradeLacksAndOtherwiseHides) {
  for (const int heroLevel : {1, 60}) {
    Node& button = kit::Group(Bench(Save().Gold(0).Gems(0).Hero(0, heroLevel)), {});
    // The button is switched off while it is put together, so the offer first wakes with its label
    // in place. It then decides for itself whether to stay visible.
    button.SetActive(false);
    auto& offer = button.Add<GoldVideo>();
    offer.txtGold = kit::Text(button, "", kit::kValue);
    button.SetActive(true);
    EXPECT_EQ(button.IsActive(), heroLevel == 60);

    // The amount is read before the video, because the reward changes the balance it is worked out
    // from. A hidden offer must pay nothing even when it is called directly.
    const int lacking = button.IsActive() ? DataManager::instance->GetGoldReward() : 0;
    offer.BtnRewardVideo();
    Step(0.2);
    EXPECT_EQ(Saved().gold, lacking);
  }
}

TEST_F(SmallParts, ACountingLabelArrivesExactlyEvenWhilePaused) {
  Label& label = kit::Text(Bench(), "100", kit::kValue);
  Time::SetScale(0);
  // The count waits 0.5 seconds and takes 1, so after one second it is halfway from 100 to 200. It
  // ends at 1.5, before the second check at 1.6.
  label.node.Add<TextValueCountTo>().newValueTo(200, 1, 0.5f);
  Step(1);
  EXPECT_NEAR(std::stoi(label.text), 150, 5);
  Step(0.6);
  EXPECT_EQ(label.text, "200");
}

TEST_F(SmallParts, ATypewriterStopsForGoodWhenDisabled) {
  Label& label = kit::Text(Bench(), "Astrion Arena", kit::kValue);
  auto& typewriter = label.node.Add<AnimationText>();
  WaitUntil([&] { return label.text == "Astr"; });
  // Switching it off and on again must not resume the typing; only Init does. The label holds just
  // four letters by then, so the full text has to come from the component.
  typewriter.SetEnabled(false);
  typewriter.SetEnabled(true);
  Step(1);
  EXPECT_EQ(label.text, "Astr");
  typewriter.Init();
  Step(1);
  EXPECT_EQ(label.text, "Astrion Arena");
}

}  // namespace
}  // namespace astrion
