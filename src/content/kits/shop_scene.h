// The stand-alone exchange shop.
#pragma once

namespace content {

void RegisterShop();

}  // namespace content
