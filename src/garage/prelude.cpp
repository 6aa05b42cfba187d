/*
 * Starts an object's fade, then makes the object visible.
 */
#include "garage/prelude.h"

namespace garage {

void FadeIn(Ref<GameObject> object) {
  TheManager.AlphaTweener(object);
  Show(object);
}

}  // namespace garage
