#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

Referable::Referable() {
  // Never freed, so that references held by statics stay safe to resolve at exit. Slot 0 stays vacant.
  if (!_slots) _slots = new std::vector<Slot>(1);
  if (_firstFree == 0) {
    _firstFree = static_cast<std::uint32_t>(_slots->size());
    _slots->push_back({nullptr, 1, 0});
  }
  Slot& slot = (*_slots)[_firstFree];
  slot.target = this;
  _id = {_firstFree, slot.generation};
  _firstFree = slot.nextFree;
}

Referable::~Referable() {
  (*_slots)[_id.slot] = {nullptr, _id.generation + 1, _firstFree};
  _firstFree = _id.slot;
}

void ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("the " + SimpleTypeName(type) + " referred to is missing or destroyed");
}

}  // namespace engine
