#pragma once

#include "core/const/prefs_key.h"
#include "core/const/value.h"
#include "level/props/abs_props.h"

/// The daily challenge's prop that swaps the question for another.
class DCChangeProps : public AbsProps {
 public:
  DCChangeProps()
      : AbsProps(Const::PrefsKey::DC_CHANGE_COUNT, Const::PrefsKey::DC_CHANGE_COSTHALVE_START_TIME,
                 Const::PrefsKey::DC_CHANGE_COSTHALVE_DURATION, Const::Value::DC_CHANGE_COST) {}
};

/// The daily challenge's prop that takes a wrong answer away.
class DCRemoveProps : public AbsProps {
 public:
  DCRemoveProps()
      : AbsProps(Const::PrefsKey::DC_REMOVE_COUNT, Const::PrefsKey::DC_REMOVE_COSTHALVE_START_TIME,
                 Const::PrefsKey::DC_REMOVE_COSTHALVE_DURATION, Const::Value::DC_REMOVE_COST) {}
};
