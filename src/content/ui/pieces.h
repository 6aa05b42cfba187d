// The parts of a screen that are only looked at.
#pragma once

#include "content/ui/layout.h"

namespace content::ui {

Image& Picture(Node parent, std::string name, const Placement& place, Sprite sprite);
Image& Icon(Node parent, std::string icon, const Placement& place, Color color = kWhite);
Image& Panel(Node parent, std::string name, const Placement& place);
/// A row or a tile inside a panel.
Image& Card(Node parent, std::string name, const Placement& place);
/// An icon on a round, glowing medal: for results, rewards and warnings.
Image& Emblem(Node parent, std::string name, std::string icon, const Placement& place,
              Style style = Style::kPrimary);
/// The game's mark: a run of slanted kerb stones that fades to the right.
RectTransform& Kerb(Node parent, const Placement& place, int stones = 6);
/// Slowly turning rays, to stand behind a prize.
RectTransform& Rays(Node parent, const Placement& place, Color color = kGold);

/// It shrinks sooner than overflow. Name it after the field that holds it.
Text& Label(Node parent, std::string name, std::string text, const Placement& place,
            const TextStyle& style = kCaption);
/// A screen's heading: a slanted plate with the icon on an accent block. Returns the label.
Text& Heading(Node parent, std::string name, std::string text, std::string icon,
              const Placement& place);
/// A few words on a small coloured plate: "NEW", "LEVEL 3". Returns the label; the plate is its
/// parent.
Text& Tag(Node parent, std::string name, std::string text, const Placement& place,
          Style style = Style::kPrimary);

enum class Currency { kCash, kDiamond, kAds };

/// An amount led by its currency's icon and in its colour, as high as `place`.
Text& Price(Node parent, std::string name, Currency currency, const Placement& place,
            Align align = Align::kCenter);
/// The same on a dark plate, which is the label's parent.
Text& PriceTag(Node parent, std::string name, Currency currency, const Placement& place);

struct WalletLabels {
  RectTransform& root;
  Text& cash;
  Text& diamond;
};
inline constexpr Vec2 kWalletSize{480, 68};
WalletLabels Wallet(Node parent, std::string cashName, std::string diamondName,
                    const Placement& place = At(kTopRight, {-kMargin, -kMargin}, kWalletSize));

/// A slanted track, with notches between `segments`. Returns the image to fill; the track is its
/// parent.
Image& Bar(Node parent, std::string name, const Placement& place, Color color = kAccent,
           int segments = 1);

}  // namespace content::ui
