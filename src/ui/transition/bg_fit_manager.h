#pragma once

#include "framework/mono_singleton.h"

/// Keeps the page that lies behind the level and the story scenes.
class BgFitManager : public BaseFramework::MonoSingleton<BgFitManager> {
 public:
  engine::Ref<engine::Object> fitPanel;

  /// Null until `InitPaper`.
  engine::Object* paperObj() const { return _paperObj.get(); }
  void InitPaper();
  /// Shows the page, making it if need be, or hides it.
  void ShowPaper(bool shown);

  void Describe(engine::Fields& fields) override { fields("fitPanel", fitPanel); }

 private:
  engine::Ref<engine::Object> _paperObj;
};
