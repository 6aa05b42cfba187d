/*
 * Runs an edit at most once by itself, since Awake and Start test useStart in opposite ways and
 * callManually stops both.
 */
#include "world/small/editors.h"

#include "platform/render/mesh_renderer.h"

namespace world {

void HierarchyEditor::Awake() {
  if (!callManually && !useStart) {
    Edit();
  }
}

void HierarchyEditor::Start() {
  if (!callManually && useStart) {
    Edit();
  }
}

void MeshShadowEditor::EditRenderers() {
  for (const Ref<MeshRenderer>& renderer : gameObject().GetAllInChildren<MeshRenderer>()) {
    // Each setting has its own switch, so one can be changed without touching the other.
    if (editCastingShadows) {
      renderer->castShadows = castShadows;
    }
    if (editReceivingShadows) {
      renderer->receiveShadows = receiveShadows;
    }
  }
}

}  // namespace world
