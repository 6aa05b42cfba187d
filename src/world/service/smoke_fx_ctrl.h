// The smoke and fire of a damaged car, which thicken as its health falls.
#pragma once

#include "core/prelude.h"

namespace platform {
class ParticleSystem;
}

namespace world {

class SmokeFXCtrl : public Component {
 public:
  Ref<ParticleSystem> smoke;
  Ref<ParticleSystem> fire;
  // Particles a second.
  int emissionSmoke = 0;
  int emissionFire = 0;

  void OpenParticle() { SetActive(true); }
  void CloseParticle() { SetActive(false); }

  void Update() override;
};

}  // namespace world
