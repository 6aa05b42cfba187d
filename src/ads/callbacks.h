// Callbacks that are safe to hand to an outside service.
#pragma once

#include <functional>

#include "ads/prelude.h"

namespace ads {

using Action = std::function<void()>;

/// A callback that any thread may call at any time. `handler` then runs on the main thread at the
/// start of a frame, in the order of the calls, unless `owner` has gone. Every network callback
/// passes through here, which is why no state in this folder needs a lock.
template <class Handler>
auto OnMainThread(Ref<Object> owner, Handler handler) {
  return [owner, handler, mainThread = MainThread::Current()](auto... arguments) {
    mainThread.Post([owner, handler, arguments...] {
      if (owner) {
        handler(arguments...);
      }
    });
  };
}

}  // namespace ads
