/*
 * Keeps the daily challenge's months in memory and fetches their packs. LoadDefaultData opens a
 * month's pack, Parse sorts its contents into three maps keyed by month, and the getters look
 * things up there without loading anything, so a month has to be read before they can find it.
 * Downloading is separate: it puts the pack on the device but reads nothing from it. Its flag and
 * two callbacks live on the singleton, so there is one set of them whatever month is being
 * fetched.
 */
#include "challenge/dc_manager.h"

#include <algorithm>

#include "challenge/months/dc_tables.h"
#include "challenge/records/dc_info.h"
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "engine/time/calendar.h"
#include "framework/log.h"
#include "framework/settings/app_setting.h"
#include "resources/pack_fetch.h"
#include "services/analytics/analytics_util.h"

using namespace BaseFramework;
using namespace engine;
namespace Name = Const::AssetBundle::Name;
using Const::Analytics::ACT_DAILY_CHALLENGE_DOWNLOAD;

namespace QRN2::DC {
namespace {

constexpr int kJune = 6;
constexpr int kJuly = 7;

// Pads the month to two digits, so 6 after "daily_challenge_" gives "daily_challenge_06".
std::string WithMonth(const char* prefix, int month) { return prefix + ToText(month, "D2"); }

std::string PackPath(int month) { return WithMonth(Const::AssetBundle::Path::DC_CONFIG, month); }

// A failed load is only logged and comes back as null, so callers must test the result.
template <class T>
AssetPtr<T> LoadLogged(AssetBundleUnit& pack, const std::string& name, std::string_view what) {
  auto asset = pack.LoadAsset<T>(name);
  asset ? Log::I(typeid(DCManager), "Load {0} success", what)
        : Log::E(typeid(DCManager), "Load {0} failed", what);
  return asset;
}

}  // namespace

int DCManager::month() { return Calendar::Now().month(); }

bool DCManager::IsDCEnable(int month) { return AssetBundleManager::instance().Contain(PackPath(month)); }

void DCManager::LoadDefaultData(Callback<> finish, int mon) {
  if (mon == -1) mon = month();
  // The questions decide whether a month counts as read. If they failed to load, the next call
  // opens the pack again, even when the verses and atlas are already there.
  if (!_dicQuizBeans.contains(mon)) {
    DCQuizAnswerStateInfo::instance().LoadStates(mon);
    const auto pack = AssetBundleManager::instance().Load(PackPath(mon));
    if (!pack) return;
    Parse(*pack, mon);
    AssetBundleManager::instance().Release(pack);
  }
  finish();
}

void DCManager::Parse(AssetBundleUnit& pack, int month) {
  if (const auto verses = LoadLogged<TextAsset>(pack, WithMonth(Name::DC_VERSE, month), "verse")) {
    // The text names the month of each bean, so one pack can fill several months, and a later pack
    // overwrites the beans it repeats.
    for (auto& [itsMonth, bean] : DCTables::ReadVerses(verses->text()))
      _dicDCBeans[itsMonth] = std::move(bean);
  }
  // In debug mode June's verses stand in for a missing July. Questions and atlas are not copied,
  // so July can still count as empty.
  if (AppSetting::instance().debug && GetDCBean(kJune) && !GetDCBean(kJuly)) {
    _dicDCBeans[kJuly] = GetDCBean(kJune)->Copy();
    // The copy still carries month 6, which the menu would use for its title and pictures.
    _dicDCBeans[kJuly].month = kJuly;
  }
  if (const auto questions = LoadLogged<TextAsset>(pack, WithMonth(Name::DC_QUIZ, month), "quiz")) {
    // Unlike the verses, months already in the map keep their questions, because merge skips
    // existing keys. Pointers handed out earlier therefore stay valid.
    _dicQuizBeans.merge(DCTables::ReadQuestions(questions->text()));
  }
  // Stored even when null, so a non-empty map shows that some pack has been parsed, and GetSprite
  // has to check the entry itself.
  _spriteAtlas[month] = LoadLogged<SpriteAtlas>(pack, WithMonth(Name::DC_SPRITES, month), "atlas");
}

Routine DCManager::Load() {
  LoadDefaultData({});
  co_return;
}

bool DCManager::IsDCLevelEmpty(int month) const {
  const bool hasReadAny = !_spriteAtlas.empty();
  return hasReadAny && (!GetDCBean(month) || !_dicQuizBeans.contains(month));
}

const DCBean* DCManager::GetDCBean(int month) const {
  const auto found = _dicDCBeans.find(month);
  return found == _dicDCBeans.end() ? nullptr : &found->second;
}

// Matches the question's own index field, not its position in the list.
const DCQuizBean* DCManager::GetDCQuizBean(int month, int index) const {
  const auto list = _dicQuizBeans.find(month);
  if (list == _dicQuizBeans.end()) return nullptr;
  const auto found = std::ranges::find(list->second, index, &DCQuizBean::index);
  return found == list->second.end() ? nullptr : &*found;
}

// Collects the indexes the month really has, so that both random draws choose among those. An
// unread month gives an empty pool.
DCQuizAnswerStateInfo::Pool DCManager::PoolOf(int month) const {
  DCQuizAnswerStateInfo::Pool pool;
  if (const auto list = _dicQuizBeans.find(month); list != _dicQuizBeans.end()) {
    for (const DCQuizBean& quiz : list->second) pool.set(quiz.index);
  }
  return pool;
}

const DCQuizBean* DCManager::GetRandomDCQuizBean(int month) const {
  return GetDCQuizBean(month, DCQuizAnswerStateInfo::instance().GetVaildIndex(month, -1, PoolOf(month)));
}

std::vector<const DCQuizBean*> DCManager::GetRandomDCQuizBean(int month, int count,
                                                              const std::set<int>& except) const {
  std::vector<const DCQuizBean*> drawn;
  for (const int index : DCQuizAnswerStateInfo::instance().GetVaildIndex(month, count, except, PoolOf(month)))
    drawn.push_back(GetDCQuizBean(month, index));
  return drawn;
}

DCManager::SpritePtr DCManager::GetSprite(int month, int index) const {
  const auto atlas = _spriteAtlas.find(month);
  if (atlas == _spriteAtlas.end() || !atlas->second) return nullptr;
  // Month 6 and index 2 ask for "DC_06_2".
  return atlas->second->GetSprite(Format("DC_{0:D2}_{1}", month, index));
}

std::vector<DCManager::SpritePtr> DCManager::GetSprite(int month) const {
  std::vector<SpritePtr> sprites;
  // Missing pictures stay in the list as null, so a position always equals the picture's index.
  for (int index = 0; index < DCInfo::kPictureCount; ++index) sprites.push_back(GetSprite(month, index));
  return sprites;
}

void DCManager::Download(int month, AssetBundleManager::DownloadProgress downloadProgress,
                         Callback<bool> downloadFinish) {
  DCManager& self = instance();
  self._isDowaloading = true;
  LogDownload(ACT_DAILY_CHALLENGE_DOWNLOAD::START, month);
  // Kept here rather than handed to the fetch, so that UnRegister can drop them while the download
  // runs on.
  self._downloadProgress = std::move(downloadProgress);
  self._downloadFinish = std::move(downloadFinish);

  const auto onProgress = [](auto... report) {
    // A copy is called, so the receiver may replace or clear the stored callback while it runs.
    const auto receiver = instance()._downloadProgress;
    receiver(report...);
  };
  FetchPack(PackPath(month), {&self, onProgress},
            {&self, [month](bool success) { DoFinish(success, month); }});
}

void DCManager::DoFinish(bool success, int month) {
  // Lowered before the receiver runs, so that it already sees the download as over and can start
  // another without this line undoing the new flag.
  instance()._isDowaloading = false;
  LogDownload(success ? ACT_DAILY_CHALLENGE_DOWNLOAD::FINISH : ACT_DAILY_CHALLENGE_DOWNLOAD::FAIL, month);
  const auto receiver = instance()._downloadFinish;
  receiver(success);
}

// Silences the receivers only. DoFinish still lowers the flag and logs the outcome.
void DCManager::UnRegister() {
  instance()._downloadProgress = {};
  instance()._downloadFinish = {};
}

void DCManager::LogDownload(std::string_view action, int month) {
  AnalyticsUtil::LogEvent(ACT_DAILY_CHALLENGE_DOWNLOAD::NAME, action, WithMonth("daily_challenge_", month));
}

}  // namespace QRN2::DC
