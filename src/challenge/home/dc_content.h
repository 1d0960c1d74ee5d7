#pragma once

#include "core/download/pack_button.h"
#include "engine/text/text.h"
#include "engine/time/date_time.h"
#include "engine/ui/selectable.h"

/// The home screen's way into the daily challenge. It shows the date, begins each new day's quiz, swings
/// while that is open, and sees to the download of a month that is missing.
class DCContent : public PackButton {
 public:
  engine::Ref<engine::Text> monthTmp, dayTmp;
  engine::Ref<engine::Button> dcBtn;
  engine::Ref<engine::Object> pointGo;

  void Init();
  void UpdateMonth();
  void OnDCBtnClick();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Button& button() const override { return *dcBtn; }
  bool HasPack() const override;
  bool IsDownloading() const override;
  void Download(engine::Callback<std::int64_t, std::int64_t, float> progress,
                engine::Callback<bool> finish) override;
  void Enter() override;

  engine::Routine Swing();
  void Retry();

  engine::DateTime _now;
  engine::RoutineHandle _swing;
};
