#include "engine/base/ref.h"

#include <mutex>
#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {
namespace {

// A manager may first be asked for on a worker thread, so slots are taken under a lock, and the table has
// room (untouched until used) that spares it from moving under the main thread's lookups.
constexpr std::size_t kReservedSlots = 1 << 20;
std::mutex slotMutex;

}  // namespace

Referable::Referable() {
  std::scoped_lock lock(slotMutex);
  // Never freed, so that references held by statics stay safe to resolve at exit. Slot 0 stays vacant.
  if (!_slots) {
    _slots = new std::vector<Slot>(1);
    _slots->reserve(kReservedSlots);
  }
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
  std::scoped_lock lock(slotMutex);
  (*_slots)[_id.slot] = {nullptr, _id.generation + 1, _firstFree};
  _firstFree = _id.slot;
}

void ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("the " + SimpleTypeName(type) + " referred to is missing or destroyed");
}

}  // namespace engine
