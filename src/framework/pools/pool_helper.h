#pragma once

#include "framework/pools/mono_pool.h"
#include "framework/pools/simple_pool.h"

/// The way to the pools, of which each class has one. The first `Create` of a class fixes its pool's sizes
/// and how its items are made.
namespace BaseFramework::PoolHelper {

inline constexpr int DEFAULT_INIT_POOL_SIZE = 10;
inline constexpr int DEFAULT_MAX_POOL_SIZE = 50;

template <class T>
T& Create(int initialSize = DEFAULT_INIT_POOL_SIZE, int maxSize = DEFAULT_MAX_POOL_SIZE) {
  return SimplePool<T>::instance().Init(initialSize, maxSize).Create();
}

template <class T>
T& Create(typename SimpleCreator<T>::Factory factory, int initialSize = DEFAULT_INIT_POOL_SIZE,
          int maxSize = DEFAULT_MAX_POOL_SIZE) {
  return SimplePool<T>::instance().Init(std::move(factory), initialSize, maxSize).Create();
}

/// A component as its pool left it: inactive under the pool's root, or a new copy of `original` at the top of
/// the scene. The caller places and activates it.
template <std::derived_from<engine::Component> T>
T& Create(const T& original, int initialSize = DEFAULT_INIT_POOL_SIZE, int maxSize = DEFAULT_MAX_POOL_SIZE) {
  return MonoPool<T>::instance().Init(original, initialSize, maxSize).Create();
}

/// True when the pool kept the item. One that a full pool refuses is destroyed.
template <class T>
bool Recycle(T* item) {
  if constexpr (std::derived_from<T, engine::Component>) {
    return MonoPool<T>::instance().Recycle(item);
  } else {
    return SimplePool<T>::instance().Recycle(item);
  }
}

}  // namespace BaseFramework::PoolHelper
