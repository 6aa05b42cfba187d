// The garage's boxes of words: advice, help, messages, leaving the game, and the storage
// permission.
#include "content/garage/screens.h"
#include "content/ui/boss.h"

namespace content::garage_screens {
namespace {

using namespace ui;
using garage::Messages;

constexpr Vec2 kBoxSize{1040, 540};
constexpr float kAdviceSeconds = 7;

// The parts of a finished pop-up together with its text widget, so that callers can rewrite the
// words or add answers.
struct Box {
  PopUpParts popUp;
  Text& text;
};

/// A pop-up with words above a row for buttons.
Box AddBox(Node parent, std::string name, std::string title, std::string icon, std::string textName,
           std::string text = {}) {
  const PopUpParts popUp =
      PopUp(parent, std::move(name), std::move(title), std::move(icon), kBoxSize);
  // The text stops 20 units above the row of buttons, so a long message doesn't run under the
  // answers. Without a text argument the label starts empty and is filled in later.
  return {popUp, Label(popUp.body, std::move(textName), std::move(text),
                       Inside(0, kButtonSize.y + 20, 0, 0), kBody)};
}

// Picks the button's style from its corner: bottom left gives the secondary look, any other corner
// the primary one. A lone answer placed at kBottom is thus primary. The button is returned so that
// the caller can bind keys to it.
Button& AddAnswer(const Box& box, Vec2 corner, std::string name, std::string caption,
                  std::string icon, Action action) {
  const bool main = corner != kBottomLeft;
  return TextButton(box.popUp.body, std::move(name), std::move(caption), std::move(icon),
                    At(corner, {}, kButtonSize), main ? Style::kPrimary : Style::kSecondary,
                    std::move(action));
}

// The action holds its own reference to the object, so it can be copied into several buttons, as
// BuildHelp does. The manager is captured by reference and must outlive the buttons.
Action Dismiss(MainGarageManager& mgm, Node node) {
  return [&mgm, object = Ref<GameObject>(*node)] { mgm.customization.DisableObj(object); };
}

/// A passing word from the boss, which takes no touches.
void BuildAdvisor(MainGarageManager& mgm, Node parent) {
  Image& panel = Panel(parent, "bankAdvisorParent", At(kTop, {0, -kUnderBar}, {490, 116}));
  mgm.bankAdvisorParent = Hidden(panel);
  BossPortrait(panel, "portrait", At(kMidLeft, {28, 0}, {92, 92}));
  Label(panel, "advice", "Welcome back! Put your winnings into upgrades, or a faster car.",
        Inside(134, 8, 28, 8), kBody.Left().Sized(28));
  // The panel runs through a chain: it fades in, its end starts a second fade that waits 7 seconds
  // and then runs back to 0, and the end of that one switches the panel off. No button or other
  // call is needed to dismiss it.
  FadeOnCue(panel, 0, 1, kOpenSeconds).onFinished = [&panel] {
    UiTweens::Fade(Alpha(panel), 0, kOpenSeconds).SetDelay(kAdviceSeconds).OnComplete([&panel] {
      panel.SetActive(false);
    });
  };
}

// Builds one help box that all the question mark buttons share; each gets the same window and the
// same label.
void BuildHelp(MainGarageManager& mgm, Node canvas) {
  const Box help = AddBox(canvas, "questionParent", "HELP", "help", "questionLabel");
  FadeOnCue(help.popUp.root, 0, 1, kOpenSeconds);
  // The search runs once, so only buttons that are already on the canvas are linked. One added
  // later has to be given these two fields by hand.
  for (const auto& button : canvas->GetAllInChildren<garage::QuestionMarkButton>()) {
    button->questionParent = help.popUp.root.gameObject();
    button->questionLabel = help.text;
  }
  const Action close = Dismiss(mgm, help.popUp.root);
  // Closes the help first, so that the welcome box doesn't open beneath it. The welcome box is
  // looked up through the manager at the moment of the press, because BuildMessages runs after
  // this function and the field isn't filled yet.
  AddAnswer(help, kBottomLeft, "newCareerButton", "NEW HERE?", "account", [&mgm, close] {
    close();
    Show(mgm.messages.newCareerCreatedParent);
  });
  // Escape is bound to the answer that just closes the box.
  AddAnswer(help, kBottomRight, "DisableObj", "GOT IT", "check", close).BindKeys({"Escape"});
}

void BuildMessages(Messages& messages, Node canvas) {
  const Box welcome =
      AddBox(canvas, "newCareerCreatedParent", "WELCOME", "flag-checkered", "welcome",
             "Your career starts in this garage. Shall the boss tell you how?");
  messages.newCareerCreatedParent = welcome.popUp.root.gameObject();
  AddAnswer(welcome, kBottomLeft, "DisableCareerCreatedParent", "LATER", "close",
            Operation(messages, &Messages::DisableCareerCreatedParent))
      .BindKeys({"Escape"});
  AddAnswer(welcome, kBottomRight, "CloseCareerCreatedParent", "TELL ME", "message-text",
            Operation(messages, &Messages::CloseCareerCreatedParent));

  const Box message = AddBox(canvas, "messageParent", "MESSAGE", "message-text", "messageLabel");
  messages.messageParent = message.popUp.root.gameObject();
  messages.messagePivot = message.popUp.window.gameObject();
  messages.messageLabel = message.text;
  ScaleOnCue(message.popUp.window, 0.01f, 1, kOpenSeconds);
  // Unlike the help and exit boxes, this fade runs from 1 to 0: it plays on closing, and
  // DisableMessage is called only when it has finished. The opening is left to the window's
  // scaling above.
  FadeOnCue(message.popUp.root, 1, 0, kCloseSeconds).onFinished =
      Operation(messages, &Messages::DisableMessage);
  AddAnswer(message, kBottom, "CloseMessage", "OK", "check",
            OneDeal(message.popUp.root, Operation(messages, &Messages::CloseMessage)))
      .BindKeys({"Escape"});

  Image& warning =
      Picture(canvas, "mainWarningParent", Around(kCenter, {}, {1000, 130}), Face(Style::kDanger));
  messages.mainWarningParent = Hidden(warning);
  messages.mainWarningLabel = Label(warning, "mainWarningLabel", "", Inside(50, 0, 50, 0));
  ScaleOnCue(warning, 0.01f, 1, kOpenSeconds);
  // The warning has no button; a tap anywhere on the plate hides it at once, without a fade.
  Tappable(warning, [&warning] { warning.SetActive(false); });
}

void BuildExitQuestion(MainGarageManager& mgm, Node canvas) {
  const Box ask = AddBox(canvas, "exitGameConfirmation", "LEAVE THE GAME?", "power", "exitLabel",
                         "Your cars and your money are saved.");
  // The question is a single line, so the window is cut from 540 to 420 in height and keeps its
  // width.
  ask.popUp.window.SetSize({kBoxSize.x, 420});
  mgm.driveOff.exitGameConfirmation = ask.popUp.root.gameObject();
  mgm.driveOff.exitGamePivot = ask.popUp.window.gameObject();
  FadeOnCue(ask.popUp.root, 0, 1, kOpenSeconds);
  ScaleOnCue(ask.popUp.window, 0.7f, 1, kOpenSeconds);
  AddAnswer(ask, kBottomLeft, "ExitGame", "QUIT", "power",
            Operation(mgm.driveOff, &garage::DriveOff::ExitGame));
  // Staying is the primary answer and also takes Escape, so that key can't quit the game from this
  // box.
  AddAnswer(ask, kBottomRight, "DisableObj", "STAY", "steering", Dismiss(mgm, ask.popUp.root))
      .BindKeys({"Escape"});
}

}  // namespace

void BuildNotices(MainGarageManager& mgm, Node canvas) {
  // The advisor hangs under the main buttons rather than the canvas, so it fades and disappears
  // with them. That parent must exist before this call.
  BuildAdvisor(mgm, mgm.menus.mainButtonsParent);
  BuildHelp(mgm, canvas);
  BuildMessages(mgm.messages, canvas);
  BuildExitQuestion(mgm, canvas);
}

void BuildPermissionWindows(MainGarageManager& mgm, Node canvas) {
  garage::Permission& permission = mgm.permission;
  // Everything about the permission is a child of this hidden blocker, so one switch shows or
  // hides the lot.
  GameObject& required = Hidden(Blocker(canvas, "PermissionRequiredParent"));
  // The checker is attached to the manager's object and not to the blocker, so hiding the blocker
  // doesn't switch the checker off with it.
  auto& check = mgm.gameObject().Add<garage::CheckPermission>();
  check.PermissionRequiredParent = required;
  check.mgm = mgm;

  const Box box = AddBox(required, "permissionRequiredWindowParent", "STORAGE ACCESS",
                         "folder-lock", "permissionAskParent",
                         "The game keeps its cars and its city on your device's storage, and needs "
                         "your permission to read them.");
  // The box itself is switched on because its hidden parent already keeps it out of sight. Showing
  // the parent is then enough to bring it up.
  box.popUp.root.SetActive(true);
  permission.permissionRequiredWindowParent = box.popUp.root.gameObject();
  permission.permissionAskParent = box.text.gameObject();
  // The refusal takes exactly the place of the first text and starts hidden. The two must not be
  // visible together, or their words would overlap.
  permission.permissionDeniedParent =
      Hidden(Label(box.popUp.body, "permissionDeniedParent",
                   "Without that permission the game cannot start. Please try again, or allow it "
                   "in your device's settings.",
                   box.text.rect().GetPlacement(), kBody.Colored(kGold)));
  // This button is a type of its own rather than a plain one with an action, so it has to be given
  // the manager separately, on the line after.
  permission.apb = AddButton<garage::AskPermissionButton>(
      ButtonFace(box.popUp.body, "AskPermissionButton", "ALLOW", "check",
                 At(kBottom, {}, kButtonSize), Style::kPrimary));
  permission.apb->mgm = mgm;

  permission.thanksForPermissionParent =
      Hidden(Label(required, "thanksForPermissionParent", "THANK YOU!", Inside(), kTitle));
  CanvasGroup& fader = Fader(required, "restartSceneFirstFader", 0);
  // The tween is enabled here and its object is hidden right after, whereas the other fades in
  // these boxes are left waiting for their cue.
  FadeOnCue(fader, 0, 1, 0.5f).SetEnabled(true);
  permission.restartSceneFirstFader = Hidden(fader);
}

}  // namespace content::garage_screens
