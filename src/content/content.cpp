#include "content/content.h"

namespace content {

void RegisterContent() {
}

}  // namespace content
