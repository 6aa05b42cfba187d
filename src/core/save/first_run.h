// The keys that a new player starts with.
#pragma once

namespace core {

/// The starting cash and an empty credit of watched ads, until the story has been played.
void SeedWallet();
void SetFirstTimeSettings();
/// Makes the first car owned and current, with its stock look.
void SeedFirstCar();

/// Gives a new save everything that the first visit to the garage leaves, "Story" included. What a
/// save already has is left alone.
void SeedAsAfterFirstVisit();

}  // namespace core
