/*
 * Draws the hint button's buff from the state kept in the hint props. Init copies whether a buff
 * is running; Update repeats that each frame while one is, and switches between the ready look and
 * the countdown. Once the buff is over, the event subscribed to in Start wakes it again.
 */
#include "level/props/hint_button.h"

#include "core/records/player_data.h"
#include "engine/fx/particle_system.h"
#include "engine/time/calendar.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

HintProps& Hints() { return PlayerData::proposInfo().hint; }

void SetPlaying(ParticleSystem& particles, bool playing) {
  // Called every frame, so it acts only on a change; otherwise the effect would be restarted or
  // cleared each time.
  if (playing == particles.isEmitting()) return;
  if (playing) return particles.Play();
  particles.Stop();
  particles.Clear();
}

}  // namespace

AbsProps& HintButton::props() const { return Hints(); }

void HintButton::Start() {
  PropsButton::Start();
  Init();
  Hints().OnHintBuffTimeAdd.Add(this, &HintButton::Init);
}

void HintButton::Init() {
  Hints().UpdateBuff();
  _isShowBuffed = Hints().IsInBuff();
}

void HintButton::Update() {
  if (_isShowBuffed) Init();
  const bool waiting = Hints().hasBuffFreeCount();
  _buffedFreeSign->SetActive(waiting);
  _animatorEffect->SetActive(_isShowBuffed && waiting);
  _countDownMask->object().SetActive(_isShowBuffed && !waiting);
  if (_isShowBuffed) _countDownMask->set_fillAmount(Hints().BuffWaitLeft());
  SetPlaying(*_pfxReady, _isShowBuffed && waiting);
  SetPlaying(*_pfxEase, _isShowBuffed && !waiting);
}

std::string HintButton::TimerText() const {
  if (!_isShowBuffed) return PropsButton::TimerText();
  const TimeSpan longest = TimeSpan::FromSeconds(Const::Value::HINT_BUFF_DURATION);
  // The clamp keeps a changed clock from showing a negative time or one longer than a full buff.
  return TimeText(std::clamp(Hints().BuffEndTime() - Calendar::Now(), TimeSpan(), longest), true);
}

void HintButton::Describe(Fields& fields) {
  PropsButton::Describe(fields);
  fields("buffedFreeSign", _buffedFreeSign)("countDownMask", _countDownMask)("animatorEffect",
                                                                             _animatorEffect);
  fields("pfxReady", _pfxReady)("pfxEase", _pfxEase);
}
