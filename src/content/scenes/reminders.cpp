/*
 * Sets up one lasting object whose notification control holds three texts for each of three times
 * of day.
 */
#include "content/scenes/reminders.h"

#include "content/prelude.h"
#include "rewards/notifications/notification_control.h"

namespace content {

void BuildReminders() {
  GameObject& root = GameObject::Create("Reminders");
  // Without this the control and its texts would go with the scene in which they were built.
  root.KeepAcrossScenes();
  auto& control = root.Add<rewards::NotificationControl>();
  control.txt8h = {"Good morning! Today's quests are in.",
                   "The streets are empty. Beat the traffic!", "A new day, and a new car to win."};
  control.txt12h = {"Lunch break? There is time for one time trial.",
                    "Your car would look good in a new colour.", "The boss has a job for you."};
  control.txt20h = {"The city lights are on. Come for a night drive.",
                    "Finish today's quests before midnight!", "The plaza is clear. Time to drift."};
}

}  // namespace content
