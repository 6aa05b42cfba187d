// The persistent object that carries the ad services and analytics, with its two screens.
#pragma once

namespace content {

/// With `endsSplash` the facade opens the first scene when its wait is over.
void BuildAdServices(bool endsSplash);

}  // namespace content
