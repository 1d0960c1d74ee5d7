/*
 * Packs small archives in memory, writes them to a temporary folder and reads them back through
 * bundles, built-in resources or the archive class itself. Damage is met at two levels: a bad file
 * is refused as a whole with an error, while a bad asset in a good file gives null and a fault.
 * Background loads also need a frame to pass before they count as done. The last archive tests
 * count the process's open files, because archives share a limit on how many stay open.
 */
#include "engine/assets/bundle.h"

#include <atomic>
#include <thread>

#include "engine/assets/atlas.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/base/shutdown.h"
#include "engine/base/threads.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class BundleTest : public testing::Test {
 protected:
  // Built-in resources stay loaded until the shutdown actions run, so without this they would leak
  // into the next test. It runs before the folder is deleted.
  void TearDown() override { RunShutdownActions(); }

  TempFolder folder;
  // The damage test searches the packed bytes for "rest", so the word must stay in this text and
  // be stored uncompressed.
  const std::string song = "OggS and the rest of a song";
  const std::string bytes =
      Archive::Pack({{EntryOf<TextAsset>("quiz"), "a\tb"}, {EntryOf<AudioClip>("song"), song}});
};

TEST_F(BundleTest, AssetsAreFoundByNameAndClassAndOutliveTheBundle) {
  auto bundle = Bundle::LoadFromFile(folder.Write("pack", bytes));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Load<TextAsset>("quiz")->text(), "a\tb");
  // The name exists but belongs to an audio clip. The class is part of the key, so the answer is
  // null and not a wrongly typed asset.
  EXPECT_FALSE(bundle->Load<TextAsset>("song"));
  const auto clip = bundle->Load<AudioClip>("song");
  // Gives up the test's only hold on the bundle before the bytes are read, so the clip must keep
  // alive whatever it needs.
  bundle.reset();
  EXPECT_EQ(clip->bytes(), song);
}

TEST_F(BundleTest, ADamagedFileIsRefusedByName) {
  std::string flipped = bytes;
  // Turns "rest" into "sest". The length and layout stay the same, so only a check of the contents
  // can notice.
  flipped[flipped.find("rest")] ^= 1;
  folder.Write("flipped", flipped);
  folder.Write("cut", bytes.substr(0, bytes.size() / 2));
  folder.Write("empty", "");
  folder.Write("page", "<html>Not found</html>");
  for (const char* name : {"flipped", "cut", "empty", "page", "missing"}) {
    const LogCapture errors(LogType::Error);
    EXPECT_FALSE(Bundle::Verify(folder / name)) << name;
    EXPECT_FALSE(Bundle::LoadFromFile(folder / name)) << name;
    // Both calls refuse the file, but together they may log just one line. The capture is made
    // anew for each name, so lines do not carry over.
    EXPECT_THAT(errors.lines(), ElementsAre(HasSubstr(folder / name)));
  }
  EXPECT_TRUE(Bundle::Verify(folder.Write("whole", bytes)));
}

TEST_F(BundleTest, ABrokenAssetIsAFaultThatNamesItAndItsFile) {
  // The archive is intact, so the bundle loads. "torn" is XML cut short; "bare" is well formed but
  // lists no sprite, and the archive holds no picture for its page.
  const auto file = folder.Write(
      "pack", Archive::Pack({{EntryOf<SpriteAtlas>("torn"), "<atlas><pa"},
                             {EntryOf<SpriteAtlas>("bare"), "<atlas><page w='1' h='1'/></atlas>"}}));
  const auto bundle = Bundle::LoadFromFile(file);
  for (const char* name : {"torn", "bare"}) {
    const LogCapture faults(LogType::Fault);
    EXPECT_FALSE(bundle->Load<SpriteAtlas>(name));
    EXPECT_THAT(faults.lines(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(name))));
  }
}

TEST_F(BundleTest, ABackgroundLoadEndsInALaterFrame) {
  const auto request = Bundle::LoadFromFileAsync(folder.Write("pack", bytes));
  ASSERT_TRUE(BackgroundWork::WaitUntilIdle(10));
  // The work is finished, yet the request must not say so until time advances: a result appears at
  // a frame, not in the middle of one.
  EXPECT_FALSE(request.isDone());
  Time::Advance(0.01);
  ASSERT_TRUE(request.isDone());

  const auto asset = request.result()->LoadAsync<TextAsset>("quiz");
  EXPECT_FALSE(asset.isDone());
  Time::Advance(0.01);
  ASSERT_TRUE(asset.isDone());
  EXPECT_EQ(asset.result()->text(), "a\tb");
}

TEST_F(BundleTest, BuiltInResourcesLastUntilShutdown) {
  // The folder has no resource file yet. The failed call must not stand in the way of the
  // successful one below.
  EXPECT_THROW(Resources::Open(folder.path()), AssetError);
  folder.Write(Resources::kFileName, bytes);
  Resources::Open(folder.path());
  EXPECT_TRUE(Resources::Load<TextAsset>("quiz"));
  RunShutdownActions();
  EXPECT_FALSE(Resources::Load<TextAsset>("quiz"));
}

// The iterator's own descriptor is counted as well, but it is in both the earlier and the later
// count and so cancels out.
std::ptrdiff_t OpenFileCount() { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); }

TEST_F(BundleTest, HeldAtlasesKeepTheirPagesButOnlyTheArchivesReadLastStayOpen) {
  const std::ptrdiff_t before = OpenFileCount();
  // Gives each pack its own shade, 5, 15, 25 and so on, so that a page from the wrong archive
  // shows. It fits a byte up to pack 25, which gives 255.
  const auto shadeOf = [](std::size_t pack) { return static_cast<std::uint8_t>(10 * pack + 5); };
  std::vector<AssetPtr<SpriteAtlas>> atlases;
  for (std::size_t pack = 0; pack < 3 * Archive::kMostOpen; ++pack) {
    Bitmap page(1, 1);
    page.bytes()[0] = shadeOf(pack);
    const auto file = folder.Write("pack" + std::to_string(pack),
                                   Archive::Pack({{EntryOf<SpriteAtlas>("art"),
                                                   "<atlas><page w='1' h='1'><sprite name='dot' w='1' h='1' "
                                                   "columns='1' rows='1'/></page></atlas>"},
                                                  {PageEntryOf("art", 0), page.EncodeToPng()}}));
    // The bundle is a temporary and is gone after this line; only the atlas is held.
    atlases.push_back(Bundle::LoadFromFile(file)->Load<SpriteAtlas>("art"));
    ASSERT_TRUE(atlases.back());
  }
  EXPECT_LE(OpenFileCount() - before, static_cast<std::ptrdiff_t>(Archive::kMostOpen));
  for (std::size_t pack = 0; pack < atlases.size(); ++pack) {
    // Far more atlases are held than files may be open, so pages must still be found after their
    // archive was closed.
    EXPECT_EQ(atlases[pack]->GetSprite("dot")->texture->Decode().bytes()[0], shadeOf(pack)) << pack;
  }
  EXPECT_LE(OpenFileCount() - before, static_cast<std::ptrdiff_t>(Archive::kMostOpen));
}

TEST_F(BundleTest, ArchivesReadOnSeveralThreadsCloseOneAnotherSafely) {
  const std::ptrdiff_t before = OpenFileCount();
  constexpr int kReaders = 4;
  std::vector<Archive> archives;
  for (std::size_t pack = 0; pack < 3 * Archive::kMostOpen; ++pack) {
    const std::string name = "pack" + std::to_string(pack);
    archives.push_back(Archive::Open(folder.Write(name, Archive::Pack({{"entry", name}}))));
  }
  std::atomic<int> wrong = 0;
  {
    // The threads join when this vector goes out of scope, so the checks below see the final
    // count.
    std::vector<std::jthread> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
      readers.emplace_back([&, reader] {
        for (std::size_t read = 0; read < 50 * archives.size(); ++read) {
          // The strides are 1, 3, 5 and 7, so the readers drift apart and want different archives
          // at the same moment. Stride 3 visits just every third archive, as their number is a
          // multiple of 3.
          const std::size_t pack = (read * (2 * reader + 1)) % archives.size();
          wrong += archives[pack].Read("entry") != "pack" + std::to_string(pack);
        }
      });
    }
  }
  EXPECT_EQ(wrong, 0);
  // The limit is looser here by one file for each reader.
  EXPECT_LE(OpenFileCount() - before, static_cast<std::ptrdiff_t>(Archive::kMostOpen) + kReaders);
}

TEST(BundleManifestTest, ListsIndirectDependenciesOnceEvenInACycle) {
  // The first name on a line depends on the others. From "dialog" the walk goes to "common", then
  // to its "font" and "skin"; "skin" leads back to "dialog", which is not listed. Each name
  // follows its own dependencies, hence font, skin, common.
  const BundleManifest manifest("", "dialog common font\ncommon font skin\nskin dialog\nfont\n");
  EXPECT_THAT(manifest.GetAllDependencies("dialog"), ElementsAre("font", "skin", "common"));
  EXPECT_THAT(manifest.GetAllDependencies("font"), ElementsAre());
}

}  // namespace
}  // namespace engine
