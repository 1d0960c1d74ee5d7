/*
 * Runs whole content builds in temporary folders and checks the errors, the published files and
 * what the engine reads back from them. Compile takes the sources through art and texts, then
 * assembles and publishes only while no error is recorded, so a test can fix or break a source and
 * call it again. The cache lies inside the output folder, so builds into the same folder share it
 * and builds into different folders do not. Tests of the output open it through the engine's own
 * loaders.
 */
#include "content/build/build.h"

#include <nlohmann/json.hpp>

#include "content/base/digest.h"
#include "content/base/files.h"
#include "content/build/publish.h"
#include "content/steps/art.h"
#include "content/steps/texts.h"
#include "engine/assets/atlas.h"
#include "engine/assets/resources.h"
#include "engine/base/shutdown.h"
#include "engine/rig/rig_player.h"
#include "framework/text/rijndael_crypt_util.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The two touching rectangles make up the lasting backdrop, the next group is gone once section 1
// starts, and the block and the swaying square arrive with sections 0 and 1. The middles expected
// of the story's rig are worked out from these numbers.
constexpr const char* kPicture = R"(<picture>
  <rect width="100" height="20"/> <rect y="20" width="100" height="20"/>
  <g until="1"><rect x="200" width="20" height="20"/></g>
  <put part="block" at="300,300" section="0" enter="rise"/>
  <g section="1" loop="sway"><rect x="400" y="400" width="40" height="40"/></g>
  <chip section="0" view="250 250 100"/> <chip section="1" view="370 370 100"/> <icon view="0 0 500"/>
  <emblem><put part="block"/></emblem> <quiz at="100,500"/>
</picture>)";

class BuildTest : public testing::Test {
 protected:
  BuildTest() {
    // Sources for story pictures and several sprites place this part, so it has to exist before a
    // build starts.
    sources.Write("art/kit/blocks.svg",
                  R"(<kit><part name="block"><rect width="20" height="20"/></part></kit>)");
  }
  // Runs before the fixture's destructor, so the temporary folders still exist while the engine
  // gives up what a test opened from them.
  void TearDown() override { engine::RunShutdownActions(); }

  void WriteStory(const std::string& folder) {
    sources.Write("stories/" + folder + "/story.xml", "<story><section/><section/></story>");
    sources.Write("stories/" + folder + "/picture.svg", kPicture);
  }

  /// Returns the errors.
  std::set<std::string> Compile(const TempFolder& into) {
    Build build(sources.path(), into / "cache");
    // Try turns a fault in the art into a recorded error, so the texts are still compiled and the
    // caller gets a set of errors instead of an exception.
    build.Try([&] { CompileArt(build); });
    CompileTexts(build);
    if (build.errors().empty()) Assemble(build);
    if (build.errors().empty()) Publish(build, into.path());
    return build.errors();
  }

  static std::map<std::string, std::string> Digests(const TempFolder& folder) {
    std::map<std::string, std::string> digests;
    // The listing takes in the cache folder too. Paths are kept relative so that the maps of two
    // temporary folders can be compared.
    for (const auto& file : ListFiles(folder.path()))
      digests[file.lexically_relative(folder.path())] = Digest(ReadFile(file));
    return digests;
  }

  nlohmann::json RemoteConfig() const {
    return nlohmann::json::parse(ReadFile(out / kRemote / "config.json"));
  }

  static constexpr const char* kRemote = "cdn/android/online/1";
  TempFolder sources;
  TempFolder out;
};

TEST_F(BuildTest, BrokenContentIsReportedAtItsFileAndLine) {
  const std::string sprite = "<sprites><sprite name='a' size='9,9'>\n", spriteEnd = "</sprite></sprites>";
  const std::string rig = "<rig size='9,9'><g bone='arm'/><animation name='a' duration='1'>\n";
  const std::string rigEnd = "</animation></rig>";
  const std::array<std::string, 3> cases[] = {
      {"art/ui/a.svg", sprite + "<g></h>" + spriteEnd, "mismatch"},
      {"art/ui/a.svg", sprite + "<put part='goat'/>" + spriteEnd, "no part 'goat'"},
      {"art/ui/a.svg", sprite + "<put part='block' wool='#fff'/>" + spriteEnd, "no parameter 'wool'"},
      {"art/ui/a.svg", sprite + "<rect fill='url(#dusk)'/>" + spriteEnd, "'dusk'"},
      {"art/ui/a.svg", sprite + "<put part='p'/></sprite><part name='p'><put part='p'/></part></sprites>",
       "itself"},
      {"art/ui/a.svg", sprite + "</sprite><sprite name='a' size='9,9'>" + spriteEnd, "already at"},
      {"art/ui/a.svg", "<sprites>\n<sprite name='a' size='9,9' slice='5,0,5,0'/></sprites>", "overlap"},
      {"rigs/a.svg", rig + "<move bone='leg' keys='0:0,0'/>" + rigEnd, "no bone 'leg'"},
      {"rigs/a.svg", rig + "<move bone='arm' keys='0:5'/>" + rigEnd, "'0:5' is not a key"},
      {"rigs/a.svg", rig + "<alpha bone='arm' keys='1:0 0:1'/>" + rigEnd, "order"},
      {"rigs/a.svg", rig + "<alpha bone='arm' keys='0:1:wobbly'/>" + rigEnd, "no ease 'wobbly'"},
      {"text/a.csv", "key,en\nhello,Hello, you", "needs quotes"},
      {"text/a.csv", "hello,Hello\nhello,Hi", "already at"},
      {"text/a.csv", "\nhello,", "no text"},
  };
  for (const auto& [name, text, complaint] : cases) {
    const std::filesystem::path file = sources.Write(name, text);
    EXPECT_THAT(Compile(out),
                ElementsAre(AllOf(testing::StartsWith(file.string() + ":2: "), HasSubstr(complaint))));
    // The next case expects exactly one error, so the broken file must be gone before it is
    // compiled.
    remove(file);
  }
  // Nothing is published from a build with errors, not even the good sources.
  EXPECT_FALSE(exists(out / "assets"));
}

TEST_F(BuildTest, APictureMustHaveItsStorysSections) {
  WriteStory("01_first");
  // Replaces the two-section story that WriteStory made, while the picture keeps its sections 0
  // and 1.
  sources.Write("stories/01_first/story.xml", "<story><section/><section/><section/></story>");
  EXPECT_THAT(Compile(out),
              ElementsAre(HasSubstr("picture.svg:1: the picture has 2 sections and its story 3")));
}

TEST_F(BuildTest, AStoryOrMonthWithoutItsPicturesFailsTheBuild) {
  const auto story = sources.Write("stories/01_first/story.xml", "<story/>");
  EXPECT_THAT(Compile(out), ElementsAre(HasSubstr("01_first/picture.svg")));
  // Without this the missing story picture would be reported again beside the month's.
  remove_all(story.parent_path());
  sources.Write("challenge/03/month.xml", "<month/>");
  EXPECT_THAT(Compile(out), ElementsAre(HasSubstr("03/picture_0.svg")));
}

TEST_F(BuildTest, TheSameSourcesGiveTheSameBytesFromScratchOrFromADamagedCache) {
  WriteStory("06_sixth");
  const TempFolder other;
  ASSERT_THAT(Compile(out), ElementsAre());
  ASSERT_THAT(Compile(other), ElementsAre());
  // Two separate folders with separate caches must agree in file names and in contents.
  EXPECT_EQ(Digests(out), Digests(other));

  const std::filesystem::path cached = ListFiles(other / "cache").front();
  // One byte less is enough to spoil a cache entry. The build has to notice this, make the entry
  // anew and leave the same digests, those of the cache included.
  resize_file(cached, file_size(cached) - 1);
  ASSERT_THAT(Compile(other), ElementsAre());
  EXPECT_EQ(Digests(out), Digests(other));
}

TEST_F(BuildTest, AChangeToTheKitRenamesTheGroupsItTouchesAndTheVersion) {
  WriteStory("05_fifth");
  WriteStory("06_sixth");
  ASSERT_THAT(Compile(out), ElementsAre());
  // Story 5 goes into the assets folder and story 6 into the remote one, which is why the
  // configuration lists a single group.
  EXPECT_TRUE(exists(out / "assets/storydetail/storydetail_005"));
  const nlohmann::json before = RemoteConfig();
  ASSERT_EQ(before["assetGroups"].size(), 1u);
  const std::string file = before["assetGroups"][0]["assets"][0];
  const std::string bytes = ReadFile(out / kRemote / file);
  // The digest of the contents is part of the remote name, so changed bytes get a new name. The
  // group holds one file, so its total size is that file's size.
  EXPECT_EQ(file, "storydetail/storydetail_006_" + Digest(bytes));
  EXPECT_EQ(before["assetGroups"][0]["totalSize"], bytes.size());

  // Both stories place this part, so a new shape changes their bytes though their own sources stay
  // the same. The file under the old name has to disappear from the remote folder.
  sources.Write("art/kit/blocks.svg", R"(<kit><part name="block"><circle r="20"/></part></kit>)");
  ASSERT_THAT(Compile(out), ElementsAre());
  EXPECT_NE(RemoteConfig()["version"], before["version"]);
  EXPECT_FALSE(exists(out / kRemote / file));
}

TEST_F(BuildTest, TheGameReadsTheSpritesTextsAndSkins) {
  WriteStory("02_second");
  sources.Write("art/ui/a.svg", R"(<sprites>
    <sprite name="dot" size="100,60"><put part="block" at="10,4"/></sprite>
    <sprite name="panel" size="20,20" slice="2,4,6,8"><put part="block"/></sprite></sprites>)");
  sources.Write("rigs/medal.svg", R"(<rig size="100,100"><g emblems="true"/></rig>)");
  sources.Write("text/a.csv", "key,en\nhello,\"Hello, you\"\n");
  ASSERT_THAT(Compile(out), ElementsAre());
  engine::Resources::Open(out / "assets");

  const auto dot = engine::Resources::LoadSprite("ui/dot"), panel = engine::Resources::LoadSprite("ui/panel");
  EXPECT_EQ(dot->size, Vec2(100, 60));
  // The block's middle is 10 + 10 = 20 across and 4 + 10 = 14 down. The engine measures upwards,
  // so the height becomes 60 - 14 = 46.
  EXPECT_EQ(glm::round(dot->content.center()), Vec2(20, 46));
  EXPECT_NEAR(dot->content.width(), 20, 2);
  EXPECT_EQ(panel->border, (engine::Insets{2, 4, 6, 8}));
  // The block fills the whole 20 by 20 panel but just a corner of the dot.
  EXPECT_TRUE(panel->opaque && !dot->opaque);

  const auto medal = engine::Resources::Load<engine::RigData>("medal");
  // There are 40 skins whether or not their stories exist. The single piece comes from the emblem
  // of story 2, which lies under the skin named 01.
  EXPECT_EQ(medal->skins().size(), 40u);
  ASSERT_EQ(medal->pieces().size(), 1u);
  EXPECT_EQ(medal->skins()[medal->pieces()[0].skin], "01");

  const auto table = engine::Resources::Load<engine::TextAsset>("localization_config");
  // The table is stored encrypted and must decrypt to the exact source, with its quotes and last
  // line break.
  EXPECT_EQ(BaseFramework::RijndaelCryptUtil::Decrypt(table->text()), "key,en\nhello,\"Hello, you\"\n");
}

TEST_F(BuildTest, AStoryPictureGrowsSectionBySection) {
  WriteStory("01_first");
  ASSERT_THAT(Compile(out), ElementsAre());
  const auto pack = engine::Bundle::LoadFromFile(out / "assets/storydetail/storydetail_001");
  EXPECT_TRUE(pack->FindSprite("storydetail_001/chip_1") && pack->FindSprite("storydetail_001/content_1"));
  const auto rig = pack->Load<engine::RigData>("storydetail_001");
  // One animation for the backdrop and two for each of the two sections: 1 + 2 * 2 = 5.
  ASSERT_EQ(rig->animations().size(), 5u);

  const auto middlesAtTheEndOf = [&](int animation) {
    engine::RigPlayer player;
    player.Reset(rig);
    player.SetAnimation(0, rig->animations()[animation].name, false);
    // Goes past the end of the animation, so a rising piece has come to rest before its place is
    // read.
    player.Advance(10);
    std::vector<Vec2> middles;
    player.ForEachPiece([&](const engine::RigData::Piece& piece, const engine::Affine& transform, float) {
      // Turns rig coordinates, which run upwards, back into those of the picture. The backdrop's
      // middle, for example, lies at (-240, 300) in the rig; turning y over gives (-240, -300),
      // and adding (290, 320) gives (50, 20).
      middles.push_back(glm::round(transform * piece.place.center() * Vec2(1, -1) + Vec2(290, 320)));
    });
    return middles;
  };
  const Vec2 backdrop(50, 20), leaving(210, 10), rising(310, 310), swaying(420, 420);
  EXPECT_THAT(middlesAtTheEndOf(0), ElementsAre(backdrop, leaving));
  for (const int animation : {1, 2})
    EXPECT_THAT(middlesAtTheEndOf(animation), ElementsAre(backdrop, leaving, rising));
  // The group marked until="1" is no longer visited here, while the block of section 0 stays.
  for (const int animation : {3, 4})
    EXPECT_THAT(middlesAtTheEndOf(animation), ElementsAre(backdrop, rising, swaying));
}

}  // namespace
}  // namespace content
