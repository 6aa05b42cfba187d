// Components that change the layer, or the shadows, of everything below them.
#pragma once

#include "core/prelude.h"

namespace world {

/// Edits when it is created, or at its start with `useStart`, or only when called.
class HierarchyEditor : public Component {
 public:
  bool useStart = false;
  bool callManually = false;

  void Awake() override;
  void Start() override;

 protected:
  virtual void Edit() = 0;
};

class LayerEditor : public HierarchyEditor {
 public:
  int layerNo = 0;

  void EditLayers() { gameObject().SetLayerBelow(layerNo); }

 protected:
  void Edit() override { EditLayers(); }
};

class MeshShadowEditor : public HierarchyEditor {
 public:
  bool editCastingShadows = false;
  bool editReceivingShadows = false;
  bool castShadows = false;
  bool receiveShadows = false;

  void EditRenderers();

 protected:
  void Edit() override { EditRenderers(); }
};

}  // namespace world
