// The stand-alone exchange shop.
#pragma once

namespace content {

inline constexpr char kShopScene[] = "Shop";
/// The model that stands for the shop, under "Misc/".
inline constexpr char kShopIcon[] = "ShopIcon";

void RegisterShop();

}  // namespace content
