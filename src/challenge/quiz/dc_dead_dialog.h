#pragma once

#include "ui/dialogs/base_dialog.h"

namespace QRN2::DC {

/// Offers a player who is out of lives one more for a video. Anything but watching it to its end ends the
/// day.
class DCDeadDialog : public BaseDialog {
 public:
  void OnWatchClick();
  void Close() override;

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;

  void Report(std::string_view action) const;

  int _quizCount = 0;
  bool _isClickVideo = false;
};

}  // namespace QRN2::DC
