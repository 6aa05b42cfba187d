#include "support/fixtures.h"

namespace test {
namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
/// A kind that is not a component: the component part does not start where it does.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
struct TaggedPart : Tagged, Component {};

using ComponentCastTest = RuntimeTest;

// The answer is remembered for each type of component, so each kind is asked twice, on two
// objects, and from both sides of the hierarchy.
TEST_F(ComponentCastTest, FindsWhatDynamicCastFindsOnEveryAsking) {
  for (int round = 0; round < 2; ++round) {
    GameObject& object = GameObject::Create("object " + std::to_string(round));
    Derived& derived = object.Add<Derived>();
    TaggedPart& tagged = object.Add<TaggedPart>();

    EXPECT_EQ(object.Get<Base>().Get(), &derived);
    EXPECT_EQ(object.Get<Derived>().Get(), &derived);
    EXPECT_FALSE(object.Get<Other>());
    EXPECT_EQ(ComponentAs<Tagged>(&tagged), &tagged);
    EXPECT_EQ(ComponentAs<Tagged>(&tagged)->tag, 7);
    EXPECT_EQ(ComponentAs<Tagged>(&derived), nullptr);
    EXPECT_EQ(ComponentAs<TaggedPart>(&tagged), &tagged);
    EXPECT_EQ(ComponentAs<const Derived>(static_cast<const Component*>(&derived)), &derived);
    EXPECT_EQ(ComponentAs<Derived>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(object.GetAllInChildren<Component>().size(), 3);  // With the transform.
  }
}

// One pass for several kinds finds what a look for each would, on every asking.
TEST_F(ComponentCastTest, TheFirstOfEachKindIsFoundTogether) {
  for (int round = 0; round < 2; ++round) {
    GameObject& object = GameObject::Create("object " + std::to_string(round));
    EXPECT_EQ(object.GetFirst<Base>(), std::tuple<Base*>(nullptr));
    TaggedPart& tagged = object.Add<TaggedPart>();
    Derived& first = object.Add<Derived>();
    object.Add<Derived>();
    Base& base = object.Add<Base>();
    const auto [anyBase, derived, part, other, transform] =
        object.GetFirst<Base, Derived, Tagged, Other, Transform>();
    EXPECT_EQ(anyBase, &first);
    EXPECT_EQ(derived, &first);
    EXPECT_EQ(part, &tagged);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(transform, &object.transform());
    EXPECT_EQ(std::get<0>(object.GetFirst<Base>()), object.Get<Base>().Get());
    EXPECT_NE(&base, anyBase);
  }
}

TEST_F(ComponentCastTest, AComponentNotYetAttachedIsStillAnswered) {
  Derived loose;
  EXPECT_EQ(ComponentAs<Base>(&loose), &loose);
  EXPECT_EQ(ComponentAs<Other>(&loose), nullptr);
  EXPECT_THROW(ComponentCast<Other>(loose), std::bad_cast);
}

}  // namespace
}  // namespace test
