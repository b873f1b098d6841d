// The press feedback of the game's controls, the press animation and the click sound.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/NullMixer.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/ui/ButtonPressAnimation.h"
#include "framework/ui/ButtonSound.h"
#include "framework/ui/FeedbackButton.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/SoundManager.h"
#include "tests/support/ClipSupport.h"

namespace vajeh {
namespace {

using engine::GameObject;
using engine::Vec2;

// A control whose action counts its runs and notes the sounds playing at that moment, so that a
// test can tell whether the sound started before the action.
class Counting final : public FeedbackButton {
 public:
  int clicks = 0;
  // What was playing when the action ran.
  std::vector<std::string> playingAtClick;

 protected:
  void Clicked() override {
    ++clicks;
    // Without a sound manager the list keeps what the last click stored; the count still goes up.
    if (auto* sounds = SoundManager::Of(world())) playingAtClick = sounds->PlayingIds();
  }
};

class ButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clip library and the mixer are in place before the sound manager wakes.
    world.services().Set<ClipLibrary>(std::make_shared<testing::SilentClips>(60));
    engine::AttachMixer(world, engine::MakeNullMixer());
    GameObject& audio = world.CreateObject("Audio");
    // The object is inactive while the sound list is filled, so the manager wakes with its sounds
    // already there.
    audio.SetActive(false);
    audio.AddComponent<SoundManager>().sounds = {{"btn-click", "click", nullptr, SoundInfo::Type::SoundEffect},
                                                 {"pop", "pop", nullptr, SoundInfo::Type::SoundEffect}};
    audio.SetActive(true);
    canvas = &world.CreateObject("Canvas");
  }
  // Returns the control on an object that is still inactive. The caller sets its fields and then
  // activates it, so it wakes with its final settings and with the scale it must later return to.
  template <class C>
  C& Add(Vec2 scale, const char* name = "control") {
    GameObject& o = world.CreateObject(name, canvas);
    o.SetActive(false);
    o.rect().localScale = scale;
    auto& c = o.AddComponent<C>();
    return c;
  }
  void Frame(double dt = 1.0 / 60) { world.Step(dt); }
  // Needs a living sound manager; a test that destroys it must not call this afterwards.
  std::vector<std::string> Playing() { return SoundManager::Of(world)->PlayingIds(); }
  static Vec2 Scale(const engine::Component& c) { return c.gameObject().rect().localScale; }

  engine::World world{engine::WorldOptions::Seeded(5)};
  GameObject* canvas = nullptr;
  engine::PointerEventData e;
};

TEST_F(ButtonsTest, APressedControlIsAtItsSmallSizeTheFrameAfterThePressAndWholeAgainWhenLeft) {
  struct Case {
    Vec2 scale;
    float step, smallest;
  };
  // The common shrink, a control whose height differs from its width, and the
  // share control's finer steps.
  const Case cases[] = {{{1, 1}, 0.0003f, 0.8f}, {{1, 0.7f}, 0.0003f, 0.8f}, {{1.2f, 1.5f}, 0.0001f, 0.8f}};
  for (const Case& c : cases) {
    Counting& button = Add<Counting>(c.scale);
    button.shrinkStep = c.step;
    button.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Scale(button), c.scale) << "idle";
    button.OnPointerDown(e);
    // The whole shrink happens within this one frame. From {1, 0.7} x stops near 0.8 and y, losing
    // the same 0.2, near 0.5; from 1.2 in steps of 0.0001 it takes about 4000 steps.
    Frame();
    const Vec2 pressed = Scale(button);
    EXPECT_LE(pressed.x, c.smallest);
    EXPECT_GT(pressed.x, c.smallest - c.step) << "whole steps, stopping at the first at or below";
    EXPECT_NEAR(c.scale.x - pressed.x, c.scale.y - pressed.y, 1e-5) << "y loses what x loses";
    Frame();
    EXPECT_EQ(Scale(button), pressed) << "and stays there";
    button.OnPointerExit(e);
    // The comparison is exact on purpose: adding the steps back one by one would leave a float
    // error, so the first scale itself has to be restored.
    EXPECT_EQ(Scale(button), c.scale) << "exactly the first scale";
    EXPECT_FALSE(button.isTouch());
  }
  Counting& one = Add<Counting>({1, 1});
  one.gameObject().SetActive(true);
  one.OnPointerDown(e);
  Frame();
  // After 666 steps x is 0.8002, still above 0.8, so one more step is taken.
  EXPECT_NEAR(Scale(one).x, 0.7999f, 1e-5f) << "667 steps of 0.0003 from 1";
}

TEST_F(ButtonsTest, AClickKeepsTheControlSmallPlaysItsSoundAndThenActs) {
  Counting& button = Add<Counting>({1, 1});
  button.soundId = "pop";
  button.gameObject().SetActive(true);
  Frame();
  // No press comes first: the click alone has to make the control small.
  button.OnPointerClick(e);
  EXPECT_EQ(button.clicks, 1);
  EXPECT_EQ(button.playingAtClick, (std::vector<std::string>{"pop"})) << "the sound comes before the action";
  Frame();
  EXPECT_LE(Scale(button).x, 0.8f) << "small until the pointer leaves";
  button.OnPointerExit(e);
  EXPECT_EQ(Scale(button), (Vec2{1, 1}));

  world.Destroy(&SoundManager::Of(world)->gameObject());
  // A frame passes after the destruction, so the next click finds no sound manager.
  Frame();
  button.OnPointerClick(e);
  EXPECT_EQ(button.clicks, 2) << "without a sound player the action still runs";
}

TEST_F(ButtonsTest, ABreathingControlStepsItsScaleEachFrameAndItsCounterByTheFixedStep) {
  for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
    Counting& button = Add<Counting>({1, 1});
    button.feedback = FeedbackButton::Feedback::Breathe;
    button.gameObject().SetActive(true);
    Frame(dt);
    // The breath may start by growing or by shrinking, so the direction is read from the first
    // frame and used for the sizes expected below.
    const float sign = Scale(button).x > 1 ? 1.0f : -1.0f;
    EXPECT_NEAR(std::abs(Scale(button).x - 1), 0.006f, 1e-6f) << dt;
    EXPECT_NEAR(button.breath().counter(), -0.02f, 1e-6f) << "the fixed step, not the frame's " << dt;
    // About ten frames run the counter to -0.2 (a float sum of 0.02 may land just short), where the swing turns.
    int frames = 1;
    // The counter runs down while rising() holds. The limit of 20 ends the loop with a failed
    // check, not a hang, if the swing does not turn.
    while (button.breath().rising() && frames < 20) {
      Frame(dt);
      ++frames;
    }
    EXPECT_GE(frames, 10) << dt;
    EXPECT_LE(frames, 11) << dt;
    EXPECT_NEAR(Scale(button).x, 1 + sign * 0.006f * static_cast<float>(frames), 1e-5f) << dt;
    Frame(dt);
    // One frame after the turn the scale is one step nearer to 1: after ten frames out at 0.06, it
    // is 0.054 away.
    EXPECT_NEAR(Scale(button).x, 1 + sign * 0.006f * static_cast<float>(frames - 1), 1e-5f) << "coming back " << dt;
    button.OnPointerDown(e);
    Frame(dt);
    EXPECT_LE(Scale(button).x, 0.6f) << "pressed, it shrinks further than a plain control";
    button.OnPointerExit(e);
    EXPECT_EQ(Scale(button), (Vec2{1, 1}));
    // Leaving also clears the counter, so the next breath starts from the beginning of a swing.
    EXPECT_EQ(button.breath().counter(), 0);
    world.Destroy(&button.gameObject());
  }
}

// The flag decides both the breathing and the shrink on press. The click sound does not depend on
// it.
TEST_F(ButtonsTest, TheStoreButtonBreathesOnlyWhenToldTo) {
  for (bool pulsing : {true, false}) {
    StoreButton& button = Add<StoreButton>({1, 1});
    button.isPulsing = pulsing;
    button.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Scale(button) != (Vec2{1, 1}), pulsing);
    button.OnPointerDown(e);
    Frame();
    EXPECT_EQ(Scale(button).x <= 0.6f, pulsing) << "without pulsing, no feedback at all";
    button.OnPointerClick(e);
    // The sound of the first round may still be playing in the second, so only the last id is
    // checked. No id was set, so this is the default one.
    EXPECT_EQ(Playing().back(), "btn-click");
    world.Destroy(&button.gameObject());
  }
}

TEST_F(ButtonsTest, AScreenButtonShowsItsScreenThenClicks) {
  GameObject& ui = world.CreateObject("UI", canvas);
  // The screens are listed while the object is inactive, so the manager wakes with both of them
  // known.
  ui.SetActive(false);
  auto& screens = ui.AddComponent<ScreenManager>();
  for (const char* id : {"main", "levels"}) {
    auto& s = world.CreateObject(id, &ui).AddComponent<Screen>();
    s.id = id;
    screens.screens.emplace_back(&s);
  }
  ui.SetActive(true);
  ButtonHandler& button = Add<ButtonHandler>({1, 1});
  // The button is given just an id, and the click has to find the manager that knows it.
  button.screenId = "levels";
  button.gameObject().SetActive(true);
  Frame();
  button.OnPointerClick(e);
  EXPECT_EQ(screens.CurrentScreenId(), "levels");
  EXPECT_EQ(Playing(), (std::vector<std::string>{"btn-click"}));
  button.OnPointerClick(e);
  EXPECT_EQ(screens.CurrentScreenId(), "levels") << "already current: nothing";
  EXPECT_EQ(Playing().size(), 2u) << "the sound plays all the same";
}

TEST_F(ButtonsTest, ThePressAnimationScalesByItsPowerAndClicksOnPressAndRelease) {
  ButtonPressAnimation& anim = Add<ButtonPressAnimation>({1, 1});
  anim.pressPower = 0.9f;
  anim.gameObject().SetActive(true);
  Frame();
  anim.OnPointerDown(e);
  // The press multiplies the scale by the power: 1 becomes 0.9 on both axes.
  EXPECT_FLOAT_EQ(Scale(anim).x, 0.9f);
  EXPECT_FLOAT_EQ(Scale(anim).y, 0.9f);
  EXPECT_TRUE(anim.isPress());
  EXPECT_EQ(Playing(), (std::vector<std::string>{"btn-click"}));
  anim.OnPointerUp(e);
  EXPECT_EQ(Scale(anim), (Vec2{1, 1}));
  // The first id comes from the press and the second from the release.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"btn-click", "btn-click"}));
  anim.OnPointerExit(e);
  EXPECT_EQ(Playing().size(), 2u) << "leaving is silent";
  EXPECT_EQ(world.tweens().activeCount(), 0u) << "no pulse without its flag";
}

TEST_F(ButtonsTest, PulsesRunWithoutEndStopOnPressAndStartAgainOnceOnRelease) {
  struct Case {
    bool shake, punch;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    ButtonPressAnimation& anim = Add<ButtonPressAnimation>({1, 1});
    anim.isPulse = c.shake;
    anim.isHearyPulse = c.punch;
    anim.pressPower = 0.9f;
    anim.gameObject().SetActive(true);
    // Each flag runs one tween of its own, so with both set two are expected.
    const size_t pulses = (c.shake ? 1u : 0u) + (c.punch ? 1u : 0u);
    // Checked before any frame: the pulses start as the control is activated.
    EXPECT_EQ(world.tweens().activeCount(), pulses);
    bool moved = false;
    for (int i = 0; i < 600; ++i) {  // ten seconds: past several runs of either pulse
      Frame();
      moved = moved || Scale(anim) != (Vec2{1, 1});
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(world.tweens().activeCount(), pulses) << "still pulsing after ten seconds";
    anim.OnPointerDown(e);
    EXPECT_EQ(world.tweens().activeCount(), 0u);
    // A killed tween must no longer write the scale, so the size read here has to be the same a
    // frame later.
    const Vec2 pressed = Scale(anim);
    Frame();
    EXPECT_EQ(Scale(anim), pressed) << "killed without completing";
    anim.OnPointerUp(e);
    anim.OnPointerExit(e);
    EXPECT_EQ(Scale(anim), (Vec2{1, 1}));
    // The release has already restarted the pulses. If the exit started them again, the case with
    // both flags would count four instead of two.
    EXPECT_EQ(world.tweens().activeCount(), pulses) << "an exit after the release starts no second pulse";
    // The next case counts the active tweens of the whole world, so this control and its pulses
    // must be gone first.
    world.Destroy(&anim.gameObject());
    Frame();
  }
}

TEST_F(ButtonsTest, TheClickSoundFollowsTheButtonOfItsElement) {
  GameObject& o = world.CreateObject("withButton", canvas);
  // Both components are added before the object is activated, so the sound finds its button when
  // it wakes.
  o.SetActive(false);
  auto& button = o.AddComponent<engine::Button>();
  o.AddComponent<ButtonSound>().soundId = "pop";
  o.SetActive(true);
  button.OnPointerClick(e);
  button.OnPointerClick(e);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"pop", "pop"}));

  GameObject& bare = world.CreateObject("bare", canvas);
  bare.AddComponent<ButtonSound>();  // only a warning: there is nothing to listen to
  Frame();
  // Still the two sounds of the first object: the bare one adds none and does not fail.
  EXPECT_EQ(Playing().size(), 2u);
}

}  // namespace
}  // namespace vajeh
