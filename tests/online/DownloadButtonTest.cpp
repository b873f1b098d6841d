/*
 * Steps worlds by hand and reads the button's scale after a frame, calling the pointer handlers
 * directly in place of real input. Each button is built by the fixture in a seeded world, and the
 * click test puts an in-memory link opener in the world's services, so no browser opens.
 */
#include "online/DownloadButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "platform/LinkOpener.h"

namespace vajeh {
namespace {

class DownloadButtonTest : public ::testing::Test {
 protected:
  // The object stays inactive until the link and the flag are set, so what runs on activation sees
  // them and not the defaults.
  DownloadButton& AddButton(engine::World& in, bool pulsing = true) {
    engine::GameObject& o = in.CreateObject("Download");
    o.SetActive(false);
    auto& button = o.AddComponent<DownloadButton>();
    button.downloadLink = "https://vajeh.example/download";
    button.isPulsing = pulsing;
    o.SetActive(true);
    return button;
  }
  static engine::Vec2 Scale(const DownloadButton& b) { return b.gameObject().rect().localScale; }

  engine::World world{engine::WorldOptions::Seeded(3)};
};

TEST_F(DownloadButtonTest, ItPulsesByTheFixedStepWhateverTheFrameLength) {
  // The same seed picks the same phase; only the frame length differs.
  engine::World slow{engine::WorldOptions::Seeded(3)};
  DownloadButton& fast = AddButton(world);
  DownloadButton& other = AddButton(slow);
  float lowest = 1, highest = 1;
  // The scales must agree after each frame although 200 frames last 3.3 seconds in one world and
  // 20 in the other. That is about ten full breaths, enough to meet both extremes.
  for (int frame = 0; frame < 200; ++frame) {
    world.Step(1.0 / 60);
    slow.Step(0.1);
    ASSERT_FLOAT_EQ(Scale(fast).x, Scale(other).x) << frame;
    ASSERT_FLOAT_EQ(Scale(fast).x, Scale(fast).y) << frame;
    lowest = std::min(lowest, Scale(fast).x);
    highest = std::max(highest, Scale(fast).x);
  }
  // Ten frames of the 0.02 s step make half a breath.
  const float reach = 10 * DownloadButton::kPulseStep;
  // A margin of one and a half steps leaves room for a turn that comes one step early or late.
  EXPECT_NEAR(highest, 1 + reach, 1.5f * DownloadButton::kPulseStep);
  EXPECT_NEAR(lowest, 1 - reach, 1.5f * DownloadButton::kPulseStep);
  slow.Shutdown();
}

TEST_F(DownloadButtonTest, PressedOrNotPulsingItShrinksAndLeavingRestoresIt) {
  DownloadButton& still = AddButton(world, false);
  DownloadButton& pressed = AddButton(world);
  engine::PointerEventData e;
  world.Step(1.0 / 60);
  pressed.OnPointerDown(e);
  world.Step(1.0 / 60);
  // Shrinking stops at the first value at or under the limit, so it may overshoot by less than one
  // step. The pressed button gets there within one frame of the press.
  for (DownloadButton* b : {&still, &pressed}) {
    EXPECT_LE(Scale(*b).x, DownloadButton::kShrunkScale);
    EXPECT_GT(Scale(*b).x, DownloadButton::kShrunkScale - DownloadButton::kShrinkStep);
  }
  // No frame runs before the checks below, so the handler itself must restore the scale.
  pressed.OnPointerExit(e);
  EXPECT_FALSE(pressed.isPressed());
  EXPECT_FLOAT_EQ(Scale(pressed).x, 1);
  EXPECT_FLOAT_EQ(Scale(pressed).y, 1);
}

TEST_F(DownloadButtonTest, AClickOpensTheStorePageThroughThePlatform) {
  auto opener = std::make_shared<platform::MemoryLinkOpener>();
  world.services().Set<platform::LinkOpener>(opener);
  DownloadButton& button = AddButton(world);
  engine::PointerEventData e;
  button.OnPointerClick(e);
  EXPECT_TRUE(button.isPressed());
  // The second click must add nothing to the opener's list.
  button.downloadLink = "not a link";
  button.OnPointerClick(e);
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://vajeh.example/download"});
}

}  // namespace
}  // namespace vajeh
