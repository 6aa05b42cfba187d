#include "content/content.h"

#include "content/sounds/clips.h"

namespace content {

void RegisterContent() {
  RegisterSounds();
}

}  // namespace content
