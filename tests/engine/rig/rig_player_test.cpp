/*
 * Plays animations on a small jointed doll and checks where its pieces end up, which are shown and
 * which completions are reported. Advance moves the tracks and the ambient motion on and calls the
 * listeners; the pose is then read piece by piece without drawing anything. Setting an animation
 * replaces what its track plays and drops its queue, while other tracks go on. The last test feeds
 * the parser rigs that it must refuse.
 */
#include "engine/rig/rig_player.h"

#include "engine/assets/archive.h"
#include "engine/assets/atlas.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kAtlas = R"(<atlas><page w="8" h="8">
  <sprite name="body" columns="1" rows="1"/> <sprite name="arm" columns="1" rows="1"/>
  <sprite name="red" columns="1" rows="1"/> <sprite name="blue" columns="1" rows="1"/>
  <sprite name="leaf" columns="1" rows="1"/>
</page></atlas>)";

// "arm" hangs on "body" at x 10, so it moves and fades with it, while "leaf" stands alone and only
// the ambient motion moves it. "red" and "blue" belong to one skin each. The linear keys make
// positions easy to work out: "walk" moves 100 a second, the leaf 1.
constexpr const char* kRig = R"(<rig>
  <skin name="00"/> <skin name="01"/>
  <bone name="body"/> <bone name="arm" parent="0" x="10"/> <bone name="leaf"/>
  <piece sprite="body" bone="0"/> <piece sprite="arm" bone="1"/> <piece sprite="leaf" bone="2"/>
  <piece sprite="red" bone="0" skin="0"/> <piece sprite="blue" bone="0" skin="1"/>
  <animation name="walk" duration="1">
    <move bone="0"><key time="0" ease="linear"/><key time="1" x="100" ease="linear"/></move>
  </animation>
  <animation name="raise" duration="2"><rotate bone="1"><key time="0" x="90" ease="linear"/></rotate></animation>
  <animation name="vanish" duration="1"><alpha bone="0"><key time="0" x="0" ease="linear"/></alpha></animation>
  <ambient><move bone="2"><key time="0" ease="linear"/><key time="4" x="4" ease="linear"/></move></ambient>
</rig>)";

AssetPtr<RigData> MakeRig(const std::string& xml) {
  // No pages are needed, as the tests ask for sprite names and positions and draw nothing.
  return std::make_shared<RigData>("doll", xml,
                                   std::make_shared<SpriteAtlas>("", kAtlas, [](int) { return nullptr; }));
}

class RigPlayerTest : public testing::Test, public Referable {
 protected:
  RigPlayerTest() {
    player.Reset(MakeRig(kRig));
    // Copies the name, because a listener may replace the rig while names are still being kept.
    player.onComplete.Add(this, [this](std::string_view name) { completed.emplace_back(name); });
  }

  /// Where a point of the set-up pose has got to with a sprite, to a hundredth.
  Vec2 Place(std::string_view sprite, Vec2 point = Vec2(0)) const {
    // If the sprite is not shown, the point comes back unmoved, which looks like the set-up pose.
    player.ForEachPiece([&](const RigData::Piece& piece, const Affine& transform, float) {
      if (piece.sprite->name == sprite) point = transform * point;
    });
    return glm::round(point * 100.f) / 100.f;
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    player.ForEachPiece(
        [&](const RigData::Piece& piece, const Affine&, float) { names.push_back(piece.sprite->name); });
    return names;
  }

  RigPlayer player;
  std::vector<std::string> completed;
};

TEST_F(RigPlayerTest, AnAnimationCompletesOnceAndHoldsButALoopCompletesEachCycle) {
  player.SetAnimation(0, "walk", false);
  // Runs 3 seconds of a 1 second animation: it completes once and stays at its end.
  for (int i = 0; i < 4; ++i) player.Advance(0.75f);
  EXPECT_THAT(completed, ElementsAre("walk"));
  EXPECT_EQ(Place("body"), Vec2(100, 0));

  player.SetAnimation(0, "walk", true);
  // 2.25 seconds are two full cycles and a quarter: two more completions, and x at 25.
  for (int i = 0; i < 3; ++i) player.Advance(0.75f);
  EXPECT_EQ(completed.size(), 3u);
  EXPECT_EQ(Place("body"), Vec2(25, 0));
}

TEST_F(RigPlayerTest, TracksCombineAndChildrenTurnAboutTheirPivots) {
  player.SetAnimation(0, "walk", false);
  player.SetAnimation(1, "raise", false);
  player.Advance(0.5f);
  // The point lies 5 beyond the arm's pivot at 10. A quarter turn puts it 5 above the pivot, and
  // half of "walk" moves that by 50, giving (60, 5).
  EXPECT_EQ(Place("arm", {15, 0}), Vec2(60, 5));
}

TEST_F(RigPlayerTest, AQueuedAnimationFollowsUnlessAnotherIsSet) {
  player.SetAnimation(0, "walk", false);
  player.AddAnimation(0, "raise", true);
  player.Advance(1.5f);
  EXPECT_EQ(player.CurrentAnimation(), "raise");
  player.AddAnimation(0, "vanish", false);
  // Drops the queued "vanish"; otherwise that would be playing after 1.5 seconds.
  player.SetAnimation(0, "walk", false);
  player.Advance(1.5f);
  EXPECT_EQ(player.CurrentAnimation(), "walk");
}

TEST_F(RigPlayerTest, CrossFadesOnlyFromAPoseThatHasBeenSeen) {
  player.SetAnimation(0, "vanish", true);
  player.SetAnimation(0, "walk", false);
  // "vanish" was replaced before any time passed, so "walk" starts at once and nothing of the
  // hidden pose is blended in.
  EXPECT_THAT(Shown(), testing::Contains("body"));

  player.Advance(1);
  player.SetAnimation(0, "raise", false);
  // The fade starts from the pose last seen. "raise" does not move the body, so x goes from 100 to
  // 50 halfway and then to 0.
  EXPECT_EQ(Place("body"), Vec2(100, 0));
  player.Advance(RigPlayer::kCrossFadeSeconds / 2);
  EXPECT_EQ(Place("body"), Vec2(50, 0));
  player.Advance(RigPlayer::kCrossFadeSeconds);
  EXPECT_EQ(Place("body"), Vec2(0, 0));
}

TEST_F(RigPlayerTest, AmbientMotionIgnoresAnimationsAndObeysTheTimeScale) {
  player.Advance(1);
  player.SetAnimation(0, "walk", false);
  player.set_timeScale(0.5f);
  player.Advance(1);
  player.set_timeScale(0);
  EXPECT_FALSE(player.Advance(1));
  // 1 second at full speed, 1 at half and 1 at none make 1.5. Setting "walk" did not restart it.
  EXPECT_EQ(Place("leaf"), Vec2(1.5f, 0));
  EXPECT_EQ(Place("body"), Vec2(50, 0));
}

TEST_F(RigPlayerTest, ClearingKeepsThePoseUntilTheSetUpPoseIsAskedFor) {
  player.SetAnimation(0, "vanish", true);
  player.ClearTracks();
  player.Advance(5);
  // Setting "vanish" hid the body and all that hangs on it at once. Clearing the tracks stops time
  // for them but does not undo that.
  EXPECT_THAT(Shown(), ElementsAre("leaf"));
  EXPECT_THAT(completed, ElementsAre());
  player.SetToSetupPose();
  EXPECT_THAT(Shown(), ElementsAre("body", "arm", "leaf", "red"));
  player.SetSkin("01");
  EXPECT_THAT(Shown(), ElementsAre("body", "arm", "leaf", "blue"));
}

TEST_F(RigPlayerTest, AListenerMayReplaceTheRigAndItself) {
  player.onComplete.Add(this, [this](std::string_view) {
    // Removes this listener while it runs, and the fixture's too. The fixture's was added first,
    // so it has already noted "walk".
    player.onComplete.Clear();
    player.Reset(MakeRig(kRig));
    player.SetAnimation(0, "raise", true);
  });
  player.SetAnimation(0, "walk", false);
  player.SetAnimation(1, "vanish", false);
  player.Advance(1);
  // "vanish" would end at the same moment, but its track went with the old rig and must not
  // report.
  EXPECT_THAT(completed, ElementsAre("walk"));
  EXPECT_EQ(Place("arm", {15, 0}), Vec2(10, 5));
}

TEST_F(RigPlayerTest, UnknownNamesAreFaultsAndChangeNothing) {
  const LogCapture faults(LogType::Fault);
  player.SetAnimation(0, "walk", true);
  player.SetAnimation(0, "fly", true);
  player.SetSkin("99");
  EXPECT_EQ(player.CurrentAnimation(), "walk");
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr("fly"), HasSubstr("99")));
}

TEST(RigDataTest, RefusesWhatWouldReadOutOfBounds) {
  // In turn: a bone that is its own parent, bone 1 where only bone 0 exists, skin 0 where there
  // are none, a move without keys and a duration of zero.
  for (const std::string body : {
           "<bone parent='0'/>",
           "<bone/><piece sprite='arm' bone='1'/>",
           "<bone/><piece sprite='arm' bone='0' skin='0'/>",
           "<bone/><animation duration='1'><move bone='0'/></animation>",
           "<bone/><animation duration='0'/>",
       }) {
    EXPECT_THROW(MakeRig("<rig>" + body + "</rig>"), AssetError) << body;
  }
}

}  // namespace
}  // namespace engine
