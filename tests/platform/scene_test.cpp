/*
 * Steps small scenes through the runtime a frame at a time and checks what their components and
 * transforms report. Tracers write their life-cycle steps into a trace owned by the fixture, and
 * tests compare whole traces, so the order of steps matters as much as their presence. Tests about
 * time use counters and Wait instead, and tests about space compare positions and rotations within
 * small tolerances.
 */
#include <bit>

#include "platform/scene/system.h"
#include "support/fixtures.h"

namespace test {
namespace {

using Trace = std::vector<std::string>;

/// Writes each of its life-cycle steps into a shared trace.
struct Tracer : Component {
  Tracer(Trace& shared, std::string name) : trace(shared), label(std::move(name)) {}

  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
  void Note(const char* step) { trace.push_back(label + " " + step); }

  Trace& trace;
  std::string label;
};

struct Counter : Component {
  void FixedUpdate() override { ++steps; }

  Routine Tick(RoutineWait wait) {
    while (true) {
      // Counts before it waits, so a routine has one tick as soon as it starts and one more after
      // each completed wait.
      ++ticks;
      co_await wait;
    }
  }

  int steps = 0;
  int ticks = 0;
};

/// The trace is a base, so that it outlives the runtime and the tracers in it.
struct Traced {
  Trace trace;
};

class SceneTest : protected Traced, public RuntimeTest {
 protected:
  // Leaves the trace empty, so the next expectation sees only the steps written after this call.
  Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, ComponentsWakeAfterTheirBuilderAndStepInTheOrderOfBuilding) {
  Ref<GameObject> hidden;
  {
    const BuildScope scope;
    hidden = GameObject::Create("hidden");
    hidden->Add<Tracer>(trace, "a");
    hidden->SetActive(false);
    // The label changes after Add but inside the build scope. "b awake" in the trace therefore
    // shows that Awake waited until the builder was done; waking inside Add would have written
    // "unset awake".
    GameObject::Create("shown").Add<Tracer>(trace, "unset").label = "b";
  }
  runtime.Frame();
  EXPECT_EQ(Take(), (Trace{"b awake", "b start", "b update"}));
  // "a" wakes a frame later than "b" yet updates before it, because the order follows building and
  // not waking.
  hidden->SetActive(true);
  runtime.Frame();
  EXPECT_EQ(Take(), (Trace{"a awake", "a start", "a update", "b update"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndKillsEveryReference) {
  const Ref<GameObject> parent = GameObject::Create("parent");
  const Ref<Tracer> child = parent->AddChild("child").Add<Tracer>(trace, "a");
  Destroy(parent);
  // Destroy only marks the object: references stay true until the frame has ended.
  EXPECT_TRUE(child);
  runtime.Frame();
  EXPECT_EQ(trace.back(), "a destroy");

  // A new object may now reuse the storage of the dead ones. The old references must turn false
  // and not lead to the newcomer.
  Counter& successor = GameObject::Create("takes the freed slots").Add<Counter>();
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  // The first call goes through a dead reference and must end as one logged error, without
  // stopping the second call, which is due in the same frame.
  successor.CallAfter(0, [child] { child->Note("unreachable"); });
  successor.CallAfter(0, [&successor] { ++successor.ticks; });
  runtime.Frame();
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(successor.ticks, 1);
}

TEST_F(SceneTest, TimeScaleGovernsPhysicsStepsAndGameWaitsButNotRealWaits) {
  Counter& game = GameObject::Create("game").Add<Counter>();
  Counter& real = GameObject::Create("real").Add<Counter>();
  game.StartRoutine(game.Tick(WaitSeconds(1)));
  real.StartRoutine(real.Tick(WaitRealSeconds(1)));
  Wait(1);
  Time::SetScale(0.2f);
  Wait(5);
  Time::SetScale(0);
  Wait(2);
  // One second at full speed and five at 0.2 make two game seconds, so 100 steps are 50 to each.
  // The two seconds at scale 0 add none.
  EXPECT_EQ(game.steps, 100);
  // Ticks at 0, 1 and 2 game seconds. The real counter ticks at 0 and after each of the 1 + 5 + 2
  // = 8 real seconds, which makes 9.
  EXPECT_EQ(game.ticks, 3);
  EXPECT_EQ(real.ticks, 9);
}

TEST_F(SceneTest, HidingEndsRoutinesButNotDelayedCalls) {
  GameObject& parent = GameObject::Create("parent");
  Counter& counter = parent.AddChild("child").Add<Counter>();
  const TaskHandle routine = counter.StartRoutine(counter.Tick(NextFrame()));
  int calls = 0;
  // The first call is due after 0.5 seconds and the next a second later, so a wait of 2 seconds
  // sees calls at 0.5 and 1.5 although the object is hidden.
  counter.CallEvery(0.5f, 1, [&calls] { ++calls; });
  parent.SetActive(false);
  parent.SetActive(true);
  // Showing the parent again doesn't bring the routine back; it ended when the parent was hidden,
  // even though it runs on a child.
  EXPECT_FALSE(routine.Running());
  parent.SetActive(false);
  Wait(2);
  EXPECT_EQ(counter.ticks, 1);
  EXPECT_EQ(calls, 2);
  Destroy(parent);
  Wait(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(SceneTest, ASceneChangeKeepsOnlyPersistentObjects) {
  Scenes::Add("Next", 3, [this] { GameObject::Create("new").Add<Tracer>(trace, "new"); });
  const Ref<GameObject> kept = GameObject::Create("kept");
  kept->KeepAcrossScenes();
  GameObject::Create("old").Add<Tracer>(trace, "old");
  runtime.Frame();
  Take();
  // The load takes effect within the next frame, after the updates: the old scene updates once
  // more and is destroyed before the new one is built. New objects wake and start in that frame
  // but get no update yet.
  Scenes::Load(3);
  runtime.Frame();
  EXPECT_EQ(Take(), (Trace{"old update", "old destroy", "new awake", "new start"}));
  EXPECT_TRUE(kept);

  // An unknown name costs one error and leaves the current scene active.
  Scenes::Load("Nowhere");
  runtime.Frame();
  EXPECT_EQ(log.TakeErrors(), Trace{"there is no scene \"Nowhere\""});
  EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(SceneTest, ASuspendedGameStandsStillAndQuittingPausesFirst) {
  GameObject::Create("a").Add<Tracer>(trace, "a");
  runtime.Frame();
  Take();
  runtime.SetSuspended(true);
  // A suspended frame adds no update to the trace. Quit then sends its own pause before the quit.
  runtime.Frame();
  runtime.SetSuspended(false);
  runtime.Quit();
  EXPECT_EQ(Take(), (Trace{"a pause", "a resume", "a pause", "a quit"}));
}

TEST_F(SceneTest, ModelsAreReadWithoutWakingAndPlacedWhateverTheCaseOfTheirPath) {
  for (const char* path : {"Props/b", "Props/A", "PropsElsewhere/c"}) {
    Resources::AddModel(path, [this](GameObject& root) { root.Add<Tracer>(trace, root.name); });
  }
  // The folder matches as a whole name in any case, so "PropsElsewhere" stays out, and the results
  // are sorted and keep the spelling they were added with.
  EXPECT_EQ(Resources::List("props"), (Trace{"Props/A", "Props/b"}));
  const Ref<GameObject> model = Resources::LoadModel("PROPS/a");
  // Destroying a model has no effect: a frame later it can still be read, and its tracer has
  // written nothing.
  Destroy(model);
  runtime.Frame();
  EXPECT_EQ(model->Get<Tracer>()->label, "A");
  EXPECT_EQ(Take(), Trace{});

  EXPECT_EQ(Instantiate(model, Vec3(1, 2, 3))->transform().Position(), Vec3(1, 2, 3));
  EXPECT_EQ(Take(), Trace{"A awake"});
  EXPECT_FALSE(Instantiate("../Props/A"));
}

TEST_F(SceneTest, SpaceIsLeftHandedAndChildrenFollowTheirParents) {
  Transform& parent = GameObject::Create("parent").transform();
  Transform& child = parent.gameObject().AddChild("child", {0, 0, 2}).transform();
  EXPECT_EQ(child.Position(), Vec3(0, 0, 2));
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(3);
  // The parent's quarter turn carries the child's +z offset to +x and the scale triples it: 10 + 3
  // * 2 = 16.
  EXPECT_LT(glm::distance(child.Position(), Vec3(16, 0, 0)), 1e-4f);
  // Leaving the parent keeps the place in the world, so the local position becomes the former
  // world position.
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(16, 0, 0)), 1e-4f);

  // A rotation that is read on its own still follows every turn above it.
  Transform& wheel = parent.gameObject().AddChild("wheel", {}).transform();
  // Reads nothing but the rotation, so no other query can bring the transform up to date first.
  const auto facing = [&wheel] { return wheel.Rotation() * kForward; };
  EXPECT_LT(glm::distance(facing(), kRight), 1e-5f);
  parent.SetRotation(Euler(0, 180, 0));
  EXPECT_LT(glm::distance(facing(), -kForward), 1e-5f);
  parent.SetRotation(Euler(0, 270, 0));
  EXPECT_LT(glm::distance(facing(), -kRight), 1e-5f);
  EXPECT_LT(glm::distance(wheel.Forward(), -kRight), 1e-5f);

  EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0) << "positive pitch looks down";
  // Angles come back in the range from 0 to 360: -20 becomes 340 and -140 becomes 220.
  EXPECT_LT(glm::distance(ToEuler(Euler(-20, -140, 75)), Vec3(340, 220, 75)), 1e-3f);
  // Turns about fewer than three axes are the same to the bit, down to the sign of a zero.
  for (const Vec3& degrees : {Vec3(0, 90, 0), Vec3(-0.0f, -35, 0), Vec3(12, 0, -0.0f),
                              Vec3(0, 0, 7), Vec3(-20, -140, 75)}) {
    const Vec3 radians = degrees * kDegToRad;
    // The roll about forward acts first, then the pitch, then the yaw, since the rightmost factor
    // of a quaternion product is applied first.
    const Quat turned = glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
                        glm::angleAxis(radians.z, kForward);
    const Quat euler = Euler(degrees);
    for (int i = 0; i < 4; ++i) {
      // Bits are compared because == takes 0.0 and -0.0 for equal.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(euler[i]), std::bit_cast<std::uint32_t>(turned[i]))
          << degrees.x << " " << degrees.y << " " << degrees.z;
    }
  }
  // Straight up and straight down are the awkward directions: they are parallel to the up axis, so
  // a cross product with it gives no sideways axis.
  for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp}) {
    EXPECT_LT(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
  }
}

/// Counts the times it is told that its object has moved.
struct MoveCounter : Component {
  void Awake() override { transform().Watch(this); }
  void OnTransformChanged() override { ++moves; }

  int moves = 0;
};

TEST_F(SceneTest, APointIsPlacedUnderAParentAsTheParentStandsNow) {
  Transform& parent = GameObject::Create("parent").transform();
  Transform& child = parent.gameObject().AddChild("child").transform();
  const Vec3 target(1, 2, 3);
  for (const auto& [position, degrees, scale] : {std::tuple{Vec3(0), Vec3(0), 1.0f},
                                                 {Vec3(5, 0, -2), Vec3(0, 90, 0), 1.0f},
                                                 {Vec3(5, 0, -2), Vec3(10, 90, 30), 2.5f}}) {
    parent.SetPose(position, Euler(degrees));
    parent.SetLocalScale(scale);
    child.SetPosition(target);
    EXPECT_LT(glm::distance(child.Position(), target), 1e-4f) << scale;
  }
  // A scale of zero has no inverse, so the answer is defined as the zero vector instead of
  // infinities or NaN.
  parent.SetLocalScale(0);
  EXPECT_EQ(parent.InverseTransformPoint(target), Vec3());
}

TEST_F(SceneTest, TheFirstComponentBelowIsTheFirstOfAllThatAreBelow) {
  // Depth first: the first child's whole branch comes before the second child.
  GameObject& root = GameObject::Create("root");
  GameObject& first = root.AddChild("first");
  GameObject& deep = first.AddChild("deep");
  GameObject& second = root.AddChild("second");
  deep.Add<Counter>();
  second.Add<Counter>();
  // Sits on the second branch alone, so a search from the root must get past the whole first
  // branch, and a search from "first" must find nothing.
  second.Add<MoveCounter>();
  // Hiding "first" hides "deep" as well. The single search and the full list must still agree on
  // which counter comes first.
  first.SetActive(false);
  for (const GameObject* from : {&root, &first, &deep, &second}) {
    const std::vector<Ref<Counter>> counters = from->GetAllInChildren<Counter>();
    EXPECT_EQ(from->GetInChildren<Counter>(), counters.empty() ? nullptr : counters.front())
        << from->name;
  }
  EXPECT_EQ(root.GetInChildren<MoveCounter>(), second.Get<MoveCounter>());
  EXPECT_FALSE(first.GetInChildren<MoveCounter>());
}

}  // namespace
}  // namespace test
