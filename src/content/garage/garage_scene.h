// The scene "MainGarage".
#pragma once

namespace content {

void RegisterGarage();

}  // namespace content
