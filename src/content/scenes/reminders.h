// The reminders that the game schedules at each start.
#pragma once

namespace content {

void BuildReminders();

}  // namespace content
