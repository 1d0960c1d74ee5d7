/*
 * Tests how bundles are loaded, shared and released by reference count. Overlapping loads of one
 * path share a unit, a load also takes a reference on the dependencies, and a bundle closes when
 * its last reference goes. Asynchronous loads complete during Settle, so a unit seen before that
 * call may still lack its bundle.
 */
#include "resources/loading_test_base.h"

using namespace engine;
using testing::ElementsAre;
using Unit = AssetBundleManager::Unit;

namespace {

class AssetBundleManagerTest : public LoadingTestBase {
 protected:
  AssetBundleManagerTest() {
    // Each pack holds one text, its own path, so a mix-up would show. root needs middle and middle
    // needs leaf, which gives root two dependencies.
    for (const char* path : {"root", "middle", "leaf", "broken"}) {
      shipped.Add(path, {{EntryOf<TextAsset>("name"), path}});
    }
    // Puts plain text in place of the archive, so the path is known but cannot be opened.
    shipped.folder.Write("broken.file", "no archive");
    shipped.Open({}, "root.file middle.file\nmiddle.file leaf.file\n");
  }

  AssetBundleManager& bundles = AssetBundleManager::instance();
};

TEST_F(AssetBundleManagerTest, ResolvesPathsInAnyCaseAndGivesNothingForTheUnknown) {
  EXPECT_EQ(bundles.Load("LEAF"), bundles.Load("leaf.file"));
  EXPECT_EQ(bundles.LoadAsset<TextAsset>("leaf", "name")->text(), "leaf");
  EXPECT_FALSE(bundles.LoadAsset<Template>("leaf", "name"));
  EXPECT_FALSE(bundles.LoadAsset<TextAsset>("broken", "name"));
  for (const char* name : {"", "LEAF", "a row with one cell", "other"}) EXPECT_FALSE(bundles.Contain(name));

  // Starts with a real unit, so an empty answer proves that the callback ran, and within the call
  // itself.
  Unit answer = bundles.Load("leaf");
  bundles.LoadAsync("other", {&owner, [&](Unit unit) { answer = unit; }});
  EXPECT_FALSE(answer);
  EXPECT_FALSE(bundles.Download("other", {}, Note<bool>("downloaded")));
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(AssetBundleManagerTest, LoadsThatOverlapShareOneUnitAndAreAnsweredInOrder) {
  bundles.LoadAsync("root", Note<Unit>("first"));
  bundles.LoadAsync("root", Note<Unit>("second"));
  // The synchronous load joins the one under way and gets the unit before its bundle.
  const Unit root = bundles.Load("root");
  EXPECT_FALSE(root->assetBundle);
  Settle();
  bundles.LoadAsync("root", Note<Unit>("at once"));
  EXPECT_THAT(events, ElementsAre("first", "second", "at once"));

  ASSERT_EQ(root->dependencies.size(), 2u);
  // Four loads hold four references on root and on both dependencies, and the bundles must stay
  // open until the fourth release.
  for (int loads = 4; loads > 0; --loads) {
    for (const Unit& unit : {root, root->dependencies[0], root->dependencies[1]}) {
      EXPECT_EQ(unit->referenceCount, loads) << unit->name;
      EXPECT_TRUE(unit->assetBundle);
    }
    bundles.Release("root.file");
  }
  EXPECT_FALSE(root->assetBundle || root->dependencies[0]->assetBundle);
  EXPECT_NE(bundles.Load("root"), root);
}

TEST_F(AssetBundleManagerTest, AnAssetAskedForDuringAnAsynchronousLoadHoldsOneReferenceOrNone) {
  Unit root;
  bundles.LoadAsync("root", {&owner, [&](Unit unit) { root = unit; }});
  // With autoRelease no reference remains, without it one does; together with the asynchronous
  // load's own that makes 2.
  EXPECT_FALSE(bundles.LoadAsset<TextAsset>("root", "name", /*autoRelease=*/true));
  EXPECT_FALSE(bundles.LoadAsset<TextAsset>("root", "name"));
  Settle();
  ASSERT_TRUE(root);
  ASSERT_EQ(root->dependencies.size(), 2u);
  for (const Unit& unit : {root, root->dependencies[0], root->dependencies[1]}) {
    EXPECT_EQ(unit->referenceCount, 2) << unit->name;
  }
  bundles.Release(root);
  bundles.Release(root);
  EXPECT_FALSE(root->assetBundle || root->dependencies[0]->assetBundle || root->dependencies[1]->assetBundle);
  EXPECT_NE(bundles.Load("root"), root);
}

TEST_F(AssetBundleManagerTest, ReleasingARootLeavesWhatAnotherRootNeeds) {
  // middle holds leaf itself, so giving up root must leave leaf open.
  const Unit middle = bundles.Load("middle");
  bundles.Release(bundles.Load("root"));
  EXPECT_TRUE(middle->dependencies.at(0)->assetBundle);
}

TEST_F(AssetBundleManagerTest, AnAssetIsDeliveredBeforeItsBundleIsReleased) {
  const Unit unit = bundles.Load("leaf");
  const auto finish = [&](AssetPtr<TextAsset> asset) {
    events.push_back(asset->text() + (unit->assetBundle ? " open" : " closed"));
  };
  bundles.LoadAssetAsync<TextAsset>("leaf", "name", {}, {&owner, finish}, /*autoRelease=*/true);
  // Drops the test's own reference, so the pending load has to keep the bundle open until its
  // callback has run.
  bundles.Release(unit);
  Settle();
  EXPECT_THAT(events, ElementsAre("leaf open"));
  EXPECT_FALSE(unit->assetBundle);
}

}  // namespace
