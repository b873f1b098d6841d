/*
 * Steps a spawner in frames of 0.1 s and checks when it spawns and whether it uses its elements
 * again. The spawner takes copies of a template from a pool, each copy starts its own fades when
 * told it was spawned, and a copy that dies goes back to the pool. Spawns are counted on the
 * elements and compared with the size of the pool, which tells reuse from growth.
 */
#include "framework/ui/ObjectSpawner.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {
namespace {

// An element that counts its spawns and fades in and out over a second each.
class Blink final : public engine::Clonable<Blink, SpawnObject> {
 public:
  void Spawned() override {
    ++spawns;
    // The fade-in fills the first second and the fade-out the next, so an element spawned at 0.1 s
    // is over at about 2.1 s.
    FadeIn(1);
    FadeOutAfter(1, 1);
  }
  int spawns = 0;
};

class ObjectSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& holder = world.CreateObject("spawner");
    spawner = &holder.AddComponent<ObjectSpawner>();
    // The rate lies between two frame times: four frames make 0.4 s, too little, and five make 0.5
    // s. A rate of exactly 0.5 would sit on a frame's edge, where rounding could shift a spawn by
    // one frame.
    spawner->spawnRate = 0.45f;  // every fifth frame of 0.1 s
    engine::GameObject& element = world.CreateObject("element", &holder);
    element.AddComponent<engine::Image>();
    spawner->spawnObjectTemplate = &element.AddComponent<Blink>();
    element.SetActive(false);
  }
  void Run(double seconds) {
    // Rounds instead of truncating, since a quotient such as 1.9 / 0.1 may come out just below 19
    // and would lose a frame.
    for (long i = std::lround(seconds / 0.1); i > 0; --i) world.Step(0.1);
  }
  size_t InPool() const {
    size_t n = 0;
    for (const auto& o : spawner->spawnObjectPool()->objects()) n += o->GetComponent<PoolObject>()->isInPool;
    return n;
  }

  engine::World world{engine::WorldOptions::Seeded(1)};
  ObjectSpawner* spawner = nullptr;
};

TEST_F(ObjectSpawnerTest, SpawnsOnTheFirstFrameThenAtItsRateAndReusesTheElementsThatDied) {
  world.Step(0.1);
  ASSERT_NE(spawner->spawnObjectPool(), nullptr);
  EXPECT_EQ(spawner->spawnObjectPool()->objects().size(), 1u);
  Run(1.9);  // spawns at 0.1, 0.6, 1.1, 1.6; the first lives for two seconds
  EXPECT_EQ(spawner->spawnObjectPool()->objects().size(), 4u);
  Run(1.0);  // and at 2.1 and 2.6, when the first two have died
  // Six spawns on fewer than six objects mean that at least one object was used twice.
  int spawns = 0;
  for (const auto& o : spawner->spawnObjectPool()->objects()) spawns += o->GetComponent<Blink>()->spawns;
  EXPECT_EQ(spawns, 6);
  EXPECT_LT(spawner->spawnObjectPool()->objects().size(), 6u) << "elements that died are used again";
}

TEST_F(ObjectSpawnerTest, AnElementThatDiesIsHiddenAndStillWhileItWaits) {
  // No second spawn falls within the 0.7 s this test runs, so there is a single element to follow.
  spawner->spawnRate = 10;
  world.Step(0.1);
  engine::GameObject& first = *spawner->spawnObjectPool()->objects().front();
  auto* blink = first.GetComponent<Blink>();
  Run(0.5);
  EXPECT_GT(first.GetComponent<engine::CanvasGroup>()->alpha, 0);
  // The element dies in the middle of its fade-in with the fade-out still to come. Both must be
  // dropped, or they would go on changing its alpha in the pool.
  blink->Die();
  blink->Die();  // a second death changes nothing
  EXPECT_EQ(InPool(), 1u);
  EXPECT_EQ(first.GetComponent<engine::CanvasGroup>()->alpha, 0);
  world.Step(0.1);
  EXPECT_EQ(UIAnimation::GetAnimation(first, UIAnimation::Type::Alpha), nullptr) << "no fade goes on in the pool";
  EXPECT_EQ(first.GetComponent<engine::CanvasGroup>()->alpha, 0);
}

}  // namespace
}  // namespace vajeh
