/*
 * Gives each live object a slot in a shared table, and reuses slots under a new generation so that
 * old references stop resolving.
 */
#include "platform/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "platform/base/log.h"
#include "platform/scene/guard.h"

namespace platform {
namespace {

std::vector<std::uint32_t> freeSlots;

std::string ReadableName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : type.name();
  // The demangler allocates with `malloc`; on failure this is null, which `free` accepts.
  std::free(demangled);
  return name;
}

}  // namespace

std::vector<detail::ObjectSlot> detail::objectSlots;

void detail::ThrowDeadReference(const std::type_info& type) {
  throw DeadReference("a missing or destroyed " + ReadableName(type) + " was used");
}

void ReportCallbackError(const std::exception& error, const std::type_info& source) {
  Log::Error(ReadableName(source) + ": " + error.what());
}

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(detail::objectSlots.size());
    detail::objectSlots.emplace_back();
  }
  const std::uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  detail::objectSlots[index].object = this;
  id_ = {index, detail::objectSlots[index].generation};
}

Object::~Object() {
  // Raising the generation cuts off old ids: after {4, 1} dies, the next object in slot 4 is {4,
  // 2}, and a `Ref` holding {4, 1} resolves to null.
  detail::objectSlots[id_.index] = {nullptr, id_.generation + 1};
  freeSlots.push_back(id_.index);
}

}  // namespace platform
