/*
 * Looks scenes up in the registered entries and swaps the open one for the one asked for. `Load`
 * only stores a request in the run's `SceneList`; `OpenRequested` does the work later, so code of
 * the old scene can finish after asking. The active name, the index and the count change there and
 * nowhere else in this code.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/guard.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_list.h"

namespace platform {
namespace {

// `member` picks the field to compare, so name and index share one search. The first match wins
// among duplicates. A second request before the change replaces the first, while a failed one
// leaves an earlier request standing.
template <class Key, class Member>
void Request(const Key& key, Member member) {
  SceneList& scenes = SystemOf<SceneList>();
  const auto found = std::ranges::find(scenes.entries, key, member);
  if (found == scenes.entries.end()) {
    Log::Error(fmt::format("there is no scene \"{}\"", key));
    return;
  }
  scenes.requested = *found;
}

}  // namespace

void Scenes::Add(std::string name, int buildIndex, std::function<void()> build) {
  SystemOf<SceneList>().entries.push_back({std::move(name), buildIndex, std::move(build)});
}

bool Scenes::Exists(std::string_view name) {
  return std::ranges::count(SystemOf<SceneList>().entries, name, &SceneList::Entry::name) > 0;
}

void Scenes::Load(std::string_view name) {
  Request(name, &SceneList::Entry::name);
}

void Scenes::Load(int buildIndex) {
  Request(buildIndex, &SceneList::Entry::buildIndex);
}

// Refers to the stored string itself, so a reference kept across a scene change reads the new
// name.
const std::string& Scenes::ActiveName() {
  return SystemOf<SceneList>().activeName;
}

int Scenes::ActiveIndex() {
  return SystemOf<SceneList>().activeIndex;
}

int Scenes::OpenedCount() {
  return SystemOf<SceneList>().openedCount;
}

void SceneList::OpenRequested() {
  if (!requested) {
    return;
  }
  // Taken out before the build, so that a `Load` made by the builder or a start step is kept for
  // the next call.
  const Entry next = *std::exchange(requested, std::nullopt);
  Lifecycle& lifecycle = SystemOf<Lifecycle>();
  lifecycle.DestroyScene(false);
  activeName = next.name;
  activeIndex = next.buildIndex;
  ++openedCount;
  Guard(typeid(Scenes), [&next] {
    const BuildScope scope;
    next.build();
  });
  // Without this the scene's first picture would show what its start steps are about to hide.
  lifecycle.RunStarts();
  lifecycle.FlushDestruction();
  // The scene that went leaves the heap full of holes, which the allocator would keep.
  malloc_trim(0);
}

}  // namespace platform
