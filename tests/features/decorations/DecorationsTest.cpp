// The decorations' rules checked directly, and each element spawned in a
// container of 1000 x 2000 and run frame by frame.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "features/decorations/BubbleSpawner.h"
#include "features/decorations/ConnectionSpawner.h"
#include "features/decorations/DecorationMath.h"
#include "features/decorations/DriftingElements.h"
#include "features/decorations/PhaseCircleImage.h"
#include "features/decorations/PhaseImage.h"
#include "features/decorations/RainDropSlow.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh::decorations {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Positions are measured from the container's centre, so its edges lie at x = -500 and 500 and at
// y = -1000 and 1000. The expected values below rest on this.
constexpr Vec2 kContainer{1000, 2000};

class DecorationTest : public ::testing::Test {
 protected:
  // The switch belongs to the log as a whole and not to this fixture, so TearDown has to turn it
  // back on for the tests that run afterwards.
  void SetUp() override { engine::Log::SetStderrEnabled(false); }
  void TearDown() override { engine::Log::SetStderrEnabled(true); }

  // A spawner of `Spawner` with a template element `T` of `size`; the spawner
  // runs only when the test steps the world with `Run`.
  template <class Spawner, class T>
  std::pair<Spawner*, T*> Make(Vec2 size = {40, 40}) {
    GameObject& holder = world.CreateObject("spawner");
    holder.rect().sizeDelta = kContainer;
    auto& spawner = holder.AddComponent<Spawner>();
    spawner.spawnRate = 1000;  // the tests spawn by hand after the first frame
    GameObject& element = world.CreateObject("element", &holder);
    element.rect().sizeDelta = size;
    element.AddComponent<engine::Image>();
    auto& t = element.AddComponent<T>();
    // The template itself stays inactive; what runs on screen are the copies the spawner makes of
    // it. Settings changed on the template before the first frame reach those copies.
    element.SetActive(false);
    spawner.spawnObjectTemplate = &t;
    return {&spawner, &t};
  }
  void Run(double seconds) {
    // Time advances in frames of 0.05 s. The count is rounded because a quotient such as 0.45 /
    // 0.05 may fall just under 9, and cutting it off would lose a frame.
    for (long i = std::lround(seconds / 0.05); i > 0; --i) world.Step(0.05);
  }
  // The object needs a PoolObject component, as the result of the lookup is used without a check.
  static bool InPool(const GameObject& o) { return o.GetComponent<PoolObject>()->isInPool; }
  // Lists what the pool holds, whether in use or waiting, so a caller that wants only the visible
  // objects has to filter with InPool. The pool keeps ownership of what the pointers refer to.
  static std::vector<GameObject*> Elements(const ObjectSpawner& s) {
    std::vector<GameObject*> out;
    for (const auto& h : s.spawnObjectPool()->objects()) out.push_back(h.get());
    return out;
  }

  engine::World world{engine::WorldOptions::Seeded(1)};
};

TEST(DotPath, NeverStartsAndEndsOnOneSideAndLiesOnItsSides) {
  engine::Random random(7);
  // The sides are drawn at random, so many draws from a fixed seed are checked; a failure can be
  // repeated with the same sequence.
  for (int i = 0; i < 2000; ++i) {
    const DotPath p = PickDotPath(random, kContainer);
    ASSERT_NE(p.startSide, p.endSide);
    for (auto [side, point] : {std::pair{p.startSide, p.start}, std::pair{p.endSide, p.end}}) {
      // Sides 0 to 3 are top, bottom, left and right. Each case fixes the coordinate that lies on
      // the edge, and the two limits after the switch keep the other one within the container.
      switch (side) {
        case 0: EXPECT_EQ(point.y, 1000); break;
        case 1: EXPECT_EQ(point.y, -1000); break;
        case 2: EXPECT_EQ(point.x, -500); break;
        case 3: EXPECT_EQ(point.x, 500); break;
        default: FAIL() << side;
      }
      EXPECT_LE(std::fabs(point.x), 500);
      EXPECT_LE(std::fabs(point.y), 1000);
    }
  }
}

TEST(LineOpacity, FadesInBetweenTheThresholdsAndNeverPassesOne) {
  struct Case {
    const char* name;
    float distance, t1, t2, a1, a2, expected;
  };
  // The share is (t1 - distance) / (t1 - t2), multiplied by both opacities. At 175 it is 85 / 170
  // = 0.5. At 5 it is 255 / 170 = 1.5, which gives 0.375 for two dots at 0.5 and is cut to 1 for
  // two opaque dots. Where t1 is not above t2 the quotient is of no use, so the plain product
  // stands in.
  const Case cases[] = {
      {"at the first threshold: no line", 260, 260, 90, 1, 1, 0},
      {"beyond it", 300, 260, 90, 1, 1, 0},
      {"half-way in", 175, 260, 90, 1, 1, 0.5f},
      {"scaled by both dots' opacities", 175, 260, 90, 0.5f, 0.8f, 0.2f},
      {"at the second threshold: their product", 90, 260, 90, 0.5f, 0.5f, 0.25f},
      {"inside it: above the product", 5, 260, 90, 0.5f, 0.5f, 0.25f * 255 / 170},
      {"inside it at full opacity: held at 1", 5, 260, 90, 1, 1, 1},
      {"equal thresholds: the product", 50, 100, 100, 0.6f, 0.5f, 0.3f},
      {"thresholds the wrong way round: the product", 50, 100, 200, 0.6f, 0.5f, 0.3f},
      {"a dot waiting in the pool: invisible", 10, 260, 90, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float opacity = LineOpacity(c.distance, c.t1, c.t2, c.a1, c.a2);
    EXPECT_NEAR(opacity, c.expected, 1e-5f);
    EXPECT_GE(opacity, 0);
    EXPECT_LE(opacity, 1);
  }
}

TEST_F(DecorationTest, DotsCloseEnoughAreJoinedByALineThatGoesWhenTheyPart) {
  auto [spawner, dot] = Make<ConnectionSpawner, DotImage>();
  GameObject& line = world.CreateObject("line", &spawner->gameObject());
  spawner->uiLineTemplate = &line.AddComponent<UILine>();
  line.SetActive(false);
  world.Step(0.05);  // the first dot comes on the first frame
  // The spawn rate set in Make is far longer than the test, so the second dot has to be spawned by
  // hand.
  spawner->SpawnObject();
  ASSERT_EQ(spawner->spawnedObjs().size(), 2u);
  GameObject& a = spawner->spawnedObjs()[0]->gameObject();
  GameObject& b = spawner->spawnedObjs()[1]->gameObject();
  // Without this the dots' own animations would overwrite the positions and opacities set below.
  for (GameObject* o : {&a, &b}) UIAnimation::DestroyAllAnimations(*o);  // held where the test puts them
  a.rect().anchoredPosition = {0, 0};
  b.rect().anchoredPosition = {175, 0};
  a.GetComponent<engine::CanvasGroup>()->alpha = 1;
  b.GetComponent<engine::CanvasGroup>()->alpha = 1;
  world.Step(0.05);
  // The line between dots 0 and 1 is filed under the key "0_1". At a distance of 175 with two
  // opaque dots it gets the half-way opacity from the LineOpacity table.
  ASSERT_EQ(spawner->activeUiLines().count("0_1"), 1u);
  UILine* joined = spawner->activeUiLines().at("0_1").get();
  EXPECT_NEAR(joined->graphic().color.a, 0.5f, 1e-5f);
  EXPECT_EQ(joined->LinePoints(), (std::vector<Vec2>{{0, 0}, {175, 0}}));
  // At 260 the opacity reaches exactly 0. The line then leaves the active ones and goes back to
  // its pool, rather than staying there unseen.
  b.rect().anchoredPosition = {260, 0};
  world.Step(0.05);
  EXPECT_TRUE(spawner->activeUiLines().empty());
  EXPECT_TRUE(InPool(joined->gameObject()));
}

TEST_F(DecorationTest, ADotWithoutSpeedDiesAtOnce) {
  auto [spawner, dot] = Make<ConnectionSpawner, DotImage>();
  dot->speed = 0;
  world.Step(0.05);
  spawner->SpawnObject();
  EXPECT_TRUE(InPool(spawner->spawnedObjs().front()->gameObject()));
}

TEST_F(DecorationTest, ALeafAtHalfScaleFallsTwiceAsLongAndSwaysTwiceAsFar) {
  auto [spawner, leaf] = Make<ObjectSpawner, LeafImage>({90, 90});
  GameObject& picture = world.CreateObject("picture", &leaf->gameObject());
  leaf->image = &picture.AddComponent<engine::Image>();
  // Equal limits take chance out of the scale. Durations and sway are divided by it: 8 / 0.5 = 16
  // s of fall, 20 / 0.5 = 40 degrees to each side and 1.5 / 0.5 = 3 s for a swing.
  leaf->minScale = leaf->maxScale = 0.5f;
  leaf->fallDuration = 8;
  leaf->rotationAmount = 20;
  leaf->rotationDuration = 1.5f;
  leaf->leafSprites = {{"art/fx/leaf_2.svg", {128, 96}}};
  world.Step(0.05);
  GameObject& o = *Elements(*spawner).front();
  const UIAnimation* fall = UIAnimation::GetAnimation(o, UIAnimation::Type::PositionY);
  const UIAnimation* drift = UIAnimation::GetAnimation(o, UIAnimation::Type::PositionX);
  const UIAnimation* sway = UIAnimation::GetAnimation(o, UIAnimation::Type::RotationZ);
  ASSERT_TRUE(fall && drift && sway);
  EXPECT_FLOAT_EQ(fall->duration, 16);
  EXPECT_FLOAT_EQ(drift->duration, 16);
  // The leaf starts its own size of 90 above the top edge and ends as far below the bottom one, so
  // it is out of sight when it appears and when it goes.
  EXPECT_FLOAT_EQ(fall->fromValue, 1000 + 90);
  EXPECT_FLOAT_EQ(fall->toValue, -1000 - 90);
  EXPECT_FLOAT_EQ(sway->fromValue, 40);
  EXPECT_FLOAT_EQ(sway->toValue, -40);
  EXPECT_FLOAT_EQ(sway->duration, 3);
  EXPECT_EQ(sway->loopType, UIAnimation::LoopType::Reverse);
  const engine::GameObject* child = o.child(0);
  EXPECT_EQ(child->rect().localScale, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(child->rect().sizeDelta, (Vec2{128, 96})) << "its picture's own size";
  EXPECT_EQ(child->GetComponent<engine::Image>()->sprite, "art/fx/leaf_2.svg");
  // A little longer than the 16 s fall, so the leaf has landed and been returned.
  Run(16.1);
  EXPECT_TRUE(InPool(o));
}

TEST_F(DecorationTest, ALeafOfNoScaleDiesRatherThanDividingByIt) {
  auto [spawner, leaf] = Make<ObjectSpawner, LeafImage>();
  // A scale of 0 would leave the fall's duration without a value, so the leaf goes back to the
  // pool within the frame that spawned it.
  leaf->minScale = leaf->maxScale = 0;
  world.Step(0.05);
  EXPECT_TRUE(InPool(*Elements(*spawner).front()));
}

TEST(CloudTravelTime, MovesAtOneSpeedWhateverItsStart) {
  struct Case {
    const char* name;
    float startX, expected;
  };
  // D = 40, W = 1000, w = 200: 2 (W + w) / D = 60 units a second.
  const Case cases[] = {
      {"from the centre: D / 2", 0, 20},
      {"from the right edge", 500, 500.0f / 60 + 20},
      {"from its end", -1200, 0},
      {"from the left edge", -500, 700.0f / 60},
  };
  for (const Case& c : cases) EXPECT_NEAR(CloudTravelTime(40, c.startX, 1000, 200), c.expected, 1e-4f) << c.name;
  // With no width the speed would be 0, and the time is given as 0 instead of dividing by it.
  EXPECT_EQ(CloudTravelTime(40, 0, 0, 0), 0) << "a container and cloud of no width";
}

TEST(LaneHeights, FromTheOffsetOutwardsWhileInsideTheContainer) {
  struct Case {
    const char* name;
    float height, spacing, offset;
    std::vector<float> lanes;
  };
  // The first lane lies at minus the offset, and the others lie in pairs below and above the
  // middle. At height 1000 and spacing 100 the next pair would be at -600 and 600, outside the
  // edges at 500. A lane exactly on the edge counts as inside. With offset -80 the first lane, 80,
  // is already beyond the edge at 50, so there are none.
  const Case cases[] = {
      {"right-hand lanes", 1000, 100, 0, {0, -200, 200, -400, 400}},
      {"left-hand lanes", 1000, 100, 50, {-50, -150, 150, -350, 350}},
      {"the last lane on the top edge", 800, 100, 0, {0, -200, 200, -400, 400}},
      {"no spacing: the first lane only", 1000, 0, 20, {-20}},
      {"a negative spacing: the first lane only", 1000, -5, 0, {0}},
      {"an offset below the container's middle", 100, 100, -80, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(LaneHeights(c.height, c.spacing, c.offset), c.lanes) << c.name;
}

TEST_F(DecorationTest, WithTwoLanesOnASideTheThirdStreakOfThatSideDiesAtOnceAndLanesComeBack) {
  auto [spawner, streak] = Make<ObjectSpawner, PhaseCircleImage>({200, 40});
  GameObject& end = world.CreateObject("end", &streak->gameObject());
  end.rect().anchorMin = end.rect().anchorMax = {1, 0.5f};
  streak->endMarker = &end;
  // A running spawner would take lanes for its own streaks and upset the counts below.
  spawner->SetEnabled(false);
  StreakLanes& lanes = StreakLanes::Of(world);
  // The lanes are shared through the world. Marking them as initialized makes the streaks use the
  // two lists written here instead of lanes worked out for themselves.
  lanes.initialized = true;
  lanes.startingRightYs = {0, 300};
  lanes.startingLeftYs = {-100, 200};
  int onSide[2] = {0, 0};
  // Handles are kept because streaks may be destroyed while the world runs; a plain pointer would
  // then dangle.
  std::vector<engine::Handle<PhaseCircleImage>> moving;
  for (int i = 0; i < 12; ++i) {  // copies of their own, so none is used twice
    GameObject& o = world.Instantiate(streak->gameObject(), &spawner->gameObject());
    o.SetActive(true);
    auto* s = o.GetComponent<PhaseCircleImage>();
    s->Spawned();
    const int side = s->isLeft() ? 1 : 0;
    SCOPED_TRACE("streak " + std::to_string(i) + (side ? ", left" : ", right"));
    // The side is drawn by the streak itself, so the test counts per side as it goes. The first
    // two on a side find a lane, and the later ones do not.
    if (++onSide[side] <= 2) {
      EXPECT_TRUE(s->isMoving());
      EXPECT_EQ(o.rect().anchoredPosition.x, side ? -500 : 500);
      moving.emplace_back(s);
    } else {
      EXPECT_FALSE(s->isMoving()) << "no lane left on its side";
      EXPECT_TRUE(o.isDestroyed()) << "it dies at once";
    }
  }
  // A side that drew fewer than two streaks still has lanes over, which is why the count is capped
  // at 2 before it is subtracted.
  EXPECT_EQ(lanes.startingRightYs.size(), static_cast<size_t>(2 - std::min(onSide[0], 2))) << "lanes in use";
  Run(8);  // every moving streak crosses the container and gives its lane back
  // The handle is tested first, since it may be empty once its streak is gone.
  for (const auto& s : moving) EXPECT_FALSE(s && s->isMoving());
  EXPECT_EQ(lanes.startingRightYs.size(), 2u);
  EXPECT_EQ(lanes.startingLeftYs.size(), 2u);
}

TEST_F(DecorationTest, AStreakGoesUpLeftOrDownRight) {
  auto [spawner, streak] = Make<ObjectSpawner, PhaseCircleImage>({200, 40});
  GameObject& end = world.CreateObject("end", &streak->gameObject());
  streak->endMarker = &end;
  world.Step(0.05);
  auto* s = Elements(*spawner).front()->GetComponent<PhaseCircleImage>();
  ASSERT_TRUE(s->isMoving());
  const Vec2 before = s->rectTransform().anchoredPosition;
  world.Step(0.05);
  const Vec2 moved = s->rectTransform().anchoredPosition - before;
  // One signed speed drives both axes. A positive speed moves a streak left and up; a negative
  // one, used by streaks that start on the left, moves it right and down. The two rotations, 135
  // and -45, are half a turn apart to match.
  EXPECT_NEAR(moved.x, -s->speed() * 0.05f, 1e-3f);
  EXPECT_NEAR(moved.y, s->speed() * 0.05f, 1e-3f);
  EXPECT_EQ(s->speed() < 0, s->isLeft());
  EXPECT_EQ(s->rectTransform().localRotationZ, s->isLeft() ? 135 : -45);
}

TEST(NextColourChoices, LeavesOutOneOccurrenceOfTheLastColour) {
  const Color r = Color::Hex("#ff0000"), g = Color::Hex("#00ff00");
  // Only one of the two reds is removed, so a colour listed twice can still follow itself. With a
  // single colour nothing is left to choose, which the next test shows to mean that the image
  // keeps it.
  EXPECT_EQ(NextColourChoices({r, g, r}, r), (std::vector<Color>{g, r}));
  EXPECT_EQ(NextColourChoices({r}, r), std::vector<Color>{});
  EXPECT_EQ(NextColourChoices({}, r), std::vector<Color>{});
}

TEST_F(DecorationTest, AColourCycleOfOneColourKeepsItAndOfTwoGoesBackAndForth) {
  const Color r = Color::Hex("#ff0000"), g = Color::Hex("#00ff00");
  for (const std::vector<Color>& colors : {std::vector<Color>{r}, std::vector<Color>{r, g}}) {
    SCOPED_TRACE(colors.size());
    GameObject& o = world.CreateObject("glow");
    auto& image = o.AddComponent<engine::Image>();
    auto& phase = o.AddComponent<PhaseImage>();
    phase.colors = colors;
    phase.stayDuration = 0.5f;
    phase.phaseDuration = 0.5f;
    world.Step(0.05);
    const Color first = image.color;
    if (colors.size() == 1) {
      EXPECT_EQ(first, r);
      Run(2);
      EXPECT_EQ(image.color, r);
      continue;
    }
    const Color second = first == r ? g : r;
    // The image still shows the first colour here, but lastColor already names the one it is
    // heading for.
    EXPECT_EQ(phase.lastColor(), second) << "on its way to the other colour";
    // About 1.25 s have then passed. The change ended at 1 s and the next begins at 1.5 s, so the
    // image is resting on the second colour. Another second lands in the middle of the following
    // rest.
    Run(1.2);  // stays half a second, moves for half a second
    EXPECT_EQ(image.color, second);
    Run(1);
    EXPECT_EQ(image.color, first);
  }
}

TEST(CountInRange, DrawsBelowItsEndAndGivesTheStartForAnEmptyRange) {
  engine::Random random(3);
  for (int i = 0; i < 200; ++i) {
    const int n = CountInRange(random, 2, 5);
    EXPECT_GE(n, 2);
    EXPECT_LT(n, 5);
  }
  // The end is exclusive, so 3 to 3 holds no number, and 4 to 1 runs backwards; both give the
  // start.
  EXPECT_EQ(CountInRange(random, 3, 3), 3);
  EXPECT_EQ(CountInRange(random, 4, 1), 4);
}

TEST_F(DecorationTest, ABubbleGroupOfOneSizeHasThatManyBubblesRisingFromBelow) {
  auto [spawner, bubble] = Make<BubbleSpawner, BubbleImage>();
  // Equal limits fix the group at three bubbles; where they start is still random.
  spawner->minBubbleGroupSize = spawner->maxBubbleGroupSize = 3;
  spawner->maxBubbleOffset = 50;
  world.Step(0.05);
  ASSERT_EQ(Elements(*spawner).size(), 3u);
  for (GameObject* o : Elements(*spawner)) {
    const UIAnimation* rise = UIAnimation::GetAnimation(*o, UIAnimation::Type::PositionY);
    ASSERT_NE(rise, nullptr);
    // The highest start allowed is -1050, so a bubble begins at least 50 below the bottom edge. It
    // rises until it is its own width above the top edge at 1000.
    EXPECT_LE(rise->fromValue, -1000 - 100 + 50);
    EXPECT_FLOAT_EQ(rise->toValue, o->rect().sizeDelta.x + 1000);
  }
}

TEST(SizeShare, IsHeldToZeroToOneAndZeroWithoutALargestSize) {
  // The share is size over largest size: 30 / 60 = 0.5, while 90 / 60 is cut to 1. A share of 0.5
  // between 16 and 8 s gives 12 s, so larger things move faster.
  EXPECT_FLOAT_EQ(SizeShare(30, 60), 0.5f);
  EXPECT_FLOAT_EQ(SizeShare(90, 60), 1);
  EXPECT_FLOAT_EQ(SizeShare(-1, 60), 0);
  EXPECT_FLOAT_EQ(SizeShare(10, 0), 0);
  EXPECT_FLOAT_EQ(TimeForShare(16, 8, 0.5f), 12);
}

TEST_F(DecorationTest, ASnowFlakeOfNoLargestSizeFallsForItsLongestTime) {
  auto [spawner, flake] = Make<ObjectSpawner, SnowFlake>();
  // With a largest size of 0 the share is 0, which selects the longest duration and the smallest
  // sway.
  flake->minSize = flake->maxSize = 0;
  flake->minDuration = 8;
  flake->maxDuration = 16;
  world.Step(0.05);
  GameObject& o = *Elements(*spawner).front();
  EXPECT_FLOAT_EQ(UIAnimation::GetAnimation(o, UIAnimation::Type::PositionY)->duration, 16);
  const UIAnimation* sway = UIAnimation::GetAnimation(o, UIAnimation::Type::PositionX);
  // The flake swings from one side to the other, which covers twice the amount. The sign is
  // dropped because it may start on either side.
  EXPECT_FLOAT_EQ(std::fabs(sway->toValue - sway->fromValue), 2 * flake->minSwayAmount) << "the smallest sway";
}

TEST_F(DecorationTest, ASlowDropLeavesTrailDropsRightThenLeftAndDiesWhenTheyHaveFaded) {
  auto [spawner, drop] = Make<ObjectSpawner, RainDropSlow>();
  GameObject& trail = world.CreateObject("trail", &spawner->gameObject());
  drop->rainDropTemplate = &trail.AddComponent<engine::Image>();
  drop->rainDropTemplate->color = Color::Hex("#5B8FB9");
  trail.SetActive(false);
  // Equal limits and no shrinking make the run predictable: a fall of 1 s at size 30, with a trail
  // drop of half that size every 0.2 s. Each trail drop stays for 0.1 s and fades for 0.2 s.
  drop->minSize = drop->maxSize = 30;
  drop->minDuration = drop->maxDuration = 1;
  drop->shrinkRate = 0;
  drop->rainDropSpacing = 0.2f;
  drop->rainDropOffset = 10;
  drop->rainDropStayDuration = 0.1f;
  drop->rainDropFadeDuration = 0.2f;
  world.Step(0.05);
  ASSERT_NE(RainDropSlow::SharedPool(world), nullptr);
  auto* falling = Elements(*spawner).front()->GetComponent<RainDropSlow>();
  EXPECT_TRUE(falling->startDropping());
  Run(0.45);
  std::vector<float> sides;
  for (const auto& h : RainDropSlow::SharedPool(world)->objects()) {
    // Drops waiting in the pool still hold old positions, so only those in use are measured.
    if (!h->GetComponent<PoolObject>()->isInPool) {
      sides.push_back(h->rect().anchoredPosition.x - falling->rectTransform().anchoredPosition.x);
      EXPECT_EQ(h->rect().sizeDelta, (Vec2{15, 15}));
    }
  }
  ASSERT_GE(sides.size(), 2u);
  EXPECT_GE(sides[0], 0);
  EXPECT_LE(sides[1], 0);
  // This reaches about 1.2 s. The fall is over after 1 s, but a trail drop left near its end lives
  // for another 0.3 s, so the slow drop has to wait. It goes back to the pool only when the trail
  // is gone.
  Run(0.7);
  EXPECT_TRUE(falling->waitForDrops() && !InPool(falling->gameObject())) << "landed, its trail still fading";
  Run(0.5);
  EXPECT_TRUE(InPool(falling->gameObject())) << "dies once its trail has faded";
  // The shared pool disappears with the spawner. The lookup then has to give null rather than a
  // pointer to a destroyed pool.
  world.Destroy(&spawner->gameObject());
  world.Step(0.05);
  EXPECT_EQ(RainDropSlow::SharedPool(world), nullptr) << "the next slow drop makes a new pool";
}

}  // namespace
}  // namespace vajeh::decorations
