/*
 * Drives the advert button of the no-heart popup with real pointer events and checks both of its
 * outcomes. Build writes a save with the wanted number of hearts, then sets up sound, a popup
 * manager with two registered popups, and the button, and shows the popup. The test presses and
 * releases at the button's position and looks at its scale, the log, the sounds playing and the
 * popups showing. The number of hearts in the save is what decides between the two outcomes.
 */
#include "features/hearts/HeartPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/NullMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/headless/GameTimeClock.h"
#include "engine/ui/Graphic.h"
#include "features/hearts/HeartManager.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/SoundManager.h"
#include "tests/support/ClipSupport.h"
#include "tests/support/SaveTestSupport.h"

namespace vajeh {
namespace {

using engine::GameObject;
using engine::LogLevel;

// The no-heart popup with only its advert button, over a heart keeper that
// starts with a given number of hearts, driven through the event system.
class AdvertHeartButtonTest : public ::testing::Test {
 protected:
  // The saved stamp equals the clock's start, so no period has passed and the keeper begins with
  // exactly the given number of hearts.
  void Build(int hearts) {
    world.reset();
    dir.Write("save.json", R"({"heart_manager":{"hearttimestamp":"12/23/2026 10:00:00","heartamount":)" +
                               std::to_string(hearts) + "}}");
    engine::WorldOptions options = engine::WorldOptions::Seeded(1);
    options.paths.dataDir = dir.path();
    auto clock = std::make_shared<engine::ManualClock>(*engine::ParseIso8601("2026-12-23T10:00:00Z"));
    options.clock = clock;
    world = std::make_unique<engine::World>(options);
    engine::AdvanceClockWithGameTime(*world, clock);
    world->services().Set<ClipLibrary>(std::make_shared<testing::SilentClips>(60));
    engine::AttachMixer(*world, engine::MakeNullMixer());
    world->CreateObject("save").AddComponent<SaveManager>();
    GameObject& managers = world->CreateObject("managers");
    // The managers are activated together once the sound list is filled, so the sound manager does
    // not start with an empty list.
    managers.SetActive(false);
    managers.AddComponent<HeartManager>();
    sounds = &managers.AddComponent<SoundManager>();
    sounds->sounds = {{"btn-click", "click", nullptr, SoundInfo::Type::SoundEffect, false, 1}};
    managers.SetActive(true);

    GameObject& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.rect().StretchToParent();
    popups = &canvas.AddComponent<PopupManager>();
    GameObject& popupObject = world->CreateObject("NoHeartPopup", &canvas);
    popupObject.rect().StretchToParent();
    popupObject.SetActive(false);
    popups->popups.push_back({"NoHeartPopup", &popupObject.AddComponent<Popup>()});
    GameObject& store = world->CreateObject("store", &canvas);
    store.SetActive(false);
    // The store is registered as well, since the button asks for it by name when it is not
    // offering an advert.
    popups->popups.push_back({"store", &store.AddComponent<Popup>()});
    GameObject& buttonObject = world->CreateObject("AddHeartByAds", &popupObject);
    buttonObject.rect().sizeDelta = {560, 150};
    buttonObject.AddComponent<engine::Image>();
    button = &buttonObject.AddComponent<AddHeartByAdsButton>();
    button->CG().alpha = 0.5f;  // as the scene builds it: see-through until offered
    // One frame runs before the popup is shown, and another after it, so that the button has
    // decided whether to offer itself before a test looks.
    Step();
    popups->Show("NoHeartPopup");
    Step();
  }
  void Step() { world->Step(1.0 / 60); }
  // The event is only queued here; the frame that follows delivers it. The position is read at the
  // time of the call, so it follows the button if the layout changes.
  void Pointer(engine::EventSystem::RawKind kind) {
    world->events().Queue(kind, 0, button->RectT().WorldPosition());
    Step();
  }

  testing::TempDir dir;
  std::unique_ptr<engine::World> world;
  SoundManager* sounds = nullptr;
  PopupManager* popups = nullptr;
  AddHeartByAdsButton* button = nullptr;
};

TEST_F(AdvertHeartButtonTest, OfferedUpToSixHeartsItSaysNoAdvertIsAvailableAndOtherwiseItOpensTheStore) {
  struct Case {
    int hearts;
    bool offered;
    float alpha;
    std::vector<std::pair<LogLevel, std::string>> logged;
    std::vector<std::string> popups;
  };
  // Six hearts is the last count with an offer and seven the first without. At seven the button
  // keeps the alpha of 0.5 from Build, yet a click still works and puts the store on top of the
  // first popup.
  const Case cases[] = {
      {0, true, 1, {{LogLevel::Info, "[AddHeartByAdsButton] No advert is available"}}, {"NoHeartPopup"}},
      {6, true, 1, {{LogLevel::Info, "[AddHeartByAdsButton] No advert is available"}}, {"NoHeartPopup"}},
      {7, false, 0.5f, {}, {"NoHeartPopup", "store"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hearts) + " hearts");
    Build(c.hearts);
    EXPECT_EQ(button->isActive(), c.offered);
    EXPECT_FLOAT_EQ(button->CG().alpha, c.alpha);

    std::vector<std::pair<LogLevel, std::string>> lines;
    // Info lines from elsewhere are dropped, but lines of other levels are kept whoever wrote
    // them. An unexpected warning or error therefore makes the comparison below fail.
    int subscription = engine::Log::Subscribe([&](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info || line.starts_with("[AddHeartByAdsButton]")) lines.emplace_back(level, line);
    });
    Pointer(engine::EventSystem::RawKind::Press);
    EXPECT_LT(button->RectT().localScale.x, 1) << "it shrinks while pressed";
    Pointer(engine::EventSystem::RawKind::Release);
    Step();
    // The subscriber holds a reference to lines, so it has to go before lines leaves scope at the
    // end of this round.
    engine::Log::Unsubscribe(subscription);

    EXPECT_EQ(lines, c.logged) << "and no error: no popup is asked for that does not exist";
    auto playing = sounds->PlayingIds();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "btn-click"), playing.end());
    EXPECT_EQ(popups->ShowingIds(), c.popups);
  }
}

}  // namespace
}  // namespace vajeh
