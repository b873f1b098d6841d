/*
 * Checks a pool that clones a template object, lends the copies out and takes them back under a
 * container. The fixture supplies the world, a parent and the template, and each test makes its
 * own container and pool. GetObject can report through a flag whether it had to make a new copy.
 * The two behaviours tested differ in how a waiting copy is put out of action: switched off, or
 * left active under a transparent canvas group.
 */
#include "framework/ui/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace vajeh {
namespace {

using engine::GameObject;

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The members are initialised in this order, each from the one before: root needs the world, and
  // tile needs root as its parent.
  engine::World world{engine::WorldOptions::Seeded(3)};
  GameObject& root = world.CreateObject("root");
  GameObject& tile = world.CreateObject("tile", &root);
};

TEST_F(ObjectPoolTest, HandsOutFreeCopiesInCreationOrderAndGrowsWhenAllAreOut) {
  tile.SetActive(false);
  GameObject& container = ObjectPool::CreatePoolContainer(root, "tile_pool");
  ObjectPool pool(tile, 2, container, ObjectPool::Behaviour::Deactivate);
  ASSERT_EQ(container.childCount(), 2u);
  EXPECT_FALSE(container.child(0)->activeSelf());

  // Preset to the opposite of what is expected, so a call that left the flag untouched would fail.
  bool isNew = true;
  GameObject& a = pool.GetObject(&isNew);
  EXPECT_FALSE(isNew);
  EXPECT_TRUE(a.activeSelf()) << "handed out active even though the template is inactive";
  GameObject& b = pool.GetObject(&isNew);
  EXPECT_FALSE(isNew);
  // The pool was made with two copies and both are out, so this request adds a third.
  GameObject& c = pool.GetObject(&isNew);
  EXPECT_TRUE(isNew);
  EXPECT_EQ(pool.objects().size(), 3u);

  // c goes back before a, yet a is lent next, because free copies are taken in creation order and
  // not in order of return.
  pool.ReturnObjectToPool(c);
  pool.ReturnObjectToPool(a);
  EXPECT_EQ(&pool.GetObject(&isNew), &a) << "first free in creation order";
  EXPECT_FALSE(isNew);
  // With a and b out, c is the only free copy, and it is moved under the given parent.
  EXPECT_EQ(&pool.GetObject(root), &c);
  EXPECT_EQ(c.parent(), &root);
  pool.ReturnAllObjectsToPool();
  EXPECT_EQ(a.parent(), &container);
  EXPECT_FALSE(b.activeSelf());
}

TEST_F(ObjectPoolTest, TransparentPoolKeepsObjectsActiveButInert) {
  GameObject& container = ObjectPool::CreatePoolContainer(root, "grid_container");
  ObjectPool pool(tile, 1, container, ObjectPool::Behaviour::Transparent);
  GameObject& waiting = *container.child(0);
  EXPECT_TRUE(waiting.activeSelf());
  // The template has no canvas group, so this one was added to the copy by the pool.
  auto* group = waiting.GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(group->interactable);
  pool.GetObject();
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_TRUE(group->interactable);
}

TEST_F(ObjectPoolTest, DestroyingAllObjectsTakesThoseOutAndInThePoolAndStartsAfresh) {
  GameObject& container = ObjectPool::CreatePoolContainer(root, "pool");
  ObjectPool pool(tile, 2, container);
  // Handles can still be asked once their objects are gone and then give null, where a plain
  // reference would dangle.
  engine::Handle<GameObject> out = &pool.GetObject(root);
  engine::Handle<GameObject> waiting = container.child(0);
  pool.DestroyAllObjects();
  world.Step(0.1);
  EXPECT_EQ(out.get(), nullptr);
  EXPECT_EQ(waiting.get(), nullptr);
  EXPECT_TRUE(pool.objects().empty());
  bool isNew = false;
  pool.GetObject(&isNew);
  EXPECT_TRUE(isNew) << "a pool emptied this way makes new copies";
}

TEST_F(ObjectPoolTest, ForeignObjectsAreRefusedWithAWarning) {
  GameObject& container = ObjectPool::CreatePoolContainer(root, "pool");
  ObjectPool pool(tile, 1, container);
  std::string warning;
  int sub = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view m) {
    if (level == engine::LogLevel::Warning) warning = m;
  });
  GameObject& stranger = world.CreateObject("stranger", &root);
  pool.ReturnObjectToPool(stranger);
  // The subscriber writes to a local string, so it has to be removed before the test returns.
  engine::Log::Unsubscribe(sub);
  EXPECT_NE(warning.find("stranger"), std::string::npos);
  EXPECT_NE(warning.find("no pool"), std::string::npos);
  EXPECT_EQ(stranger.parent(), &root);
  EXPECT_TRUE(stranger.activeSelf());
}

}  // namespace
}  // namespace vajeh
