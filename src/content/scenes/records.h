// The object that holds the car catalogue and the daily quests for the whole run.
#pragma once

namespace content {

void BuildRecords();

}  // namespace content
