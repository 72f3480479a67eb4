/*
 * Exercises the tree of nodes: its order and ownership, geometry, events, arrivals on the stage,
 * frame handlers and clips. The plain tests work on loose nodes without an engine, and those on
 * the fixture use its stage and step through frames by hand. Several write letters into a log, so
 * that one comparison checks both what happened and in which order.
 */
#include "engine/MissingAsset.h"
#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "support/EngineFixture.h"

#include <numbers>

namespace mirrowen::test {
namespace {

using Tree = EngineFixture;

// The names are single letters, so the result reads as the order of the children.
std::string namesOf(const Node& parent)
{
    std::string names;
    for (const auto& child : parent.children())
        names += child->name();
    return names;
}

// Writes down its comings and goings, and builds a child of its own kind when it arrives.
class Visitor : public Node {
public:
    Visitor(std::string& log, int depth) : log_(log), depth_(depth) {}

protected:
    void addedToStage() override
    {
        log_ += '+' + std::to_string(depth_);
        // The depth ends the chain at 0, and the check for children keeps a visitor that arrives
        // again from building a second one.
        if (depth_ > 0 && children().empty())
            add<Visitor>(log_, depth_ - 1);
    }

    void removedFromStage() override { log_ += '-' + std::to_string(depth_); }

private:
    std::string& log_;
    int depth_;
};

TEST(Node, ChildrenAreReorderedReparentedAndSortedStably)
{
    Node parent;
    for (const char* name : {"a", "b", "c", "d"})
        parent.add().setName(name);
    Node& a = *parent.childByName("a");
    // Adding a node that is already a child moves it to the end.
    parent.addChild(a);
    EXPECT_EQ(namesOf(parent), "bcda");
    parent.addChildAt(parent.childByName("d")->shared_from_this(), 0);
    EXPECT_EQ(namesOf(parent), "dbca");

    // Now a is at -1, b at 1, and d and c are equal at 0. A stable sort must leave d before c, as
    // they stood.
    parent.childByName("b")->setY(1);
    a.setY(-1);
    parent.sortChildren([](const Node& one, const Node& other) { return one.y() < other.y(); });
    EXPECT_EQ(namesOf(parent), "adcb");

    const Ref<Node> c = *parent.childByName("c");
    a.addChild(*c);
    EXPECT_EQ(namesOf(parent) + '/' + namesOf(a), "adb/c");
    // a is the parent of c by now, so this would close a circle in the tree.
    EXPECT_THROW(c->addChild(a), std::logic_error);
    // Only the tree owned a, so a and its child c are destroyed here, and a Ref does not keep its
    // node alive. The variable a must not be used after this.
    a.removeFromParent();
    EXPECT_FALSE(c);
}

TEST(Node, BoundsTakeInHiddenChildrenScaleAndClips)
{
    Node root;
    Node& group = root.place({100, 50});
    EXPECT_EQ(group.bounds(), (Rect{100, 50, 0, 0}));

    // A hidden quad and one of alpha 0 both count, while the empty node at {-500, -500} does not.
    // The two quads span x from 10 to 50 and y from 10 to 30.
    group.place<Quad>({10, 10}, 20, 10).setVisible(false);
    group.place<Quad>({40, 20}, 10, 10, kWhite, 0);
    group.place({-500, -500});
    EXPECT_EQ(group.localBounds(), (Rect{10, 10, 40, 20}));

    group.setScaleX(-1);
    // Setting the size keeps the mirroring: the scales become -2 and 0.5. Local x from 10 to 50
    // then lands between 80 and 0, and local y from 10 to 30 between 55 and 65.
    group.setSize(80, 10);
    EXPECT_EQ(group.bounds(), (Rect{0, 55, 80, 10}));
    // The pivot moves to the middle of the content, {30, 20}, which now lies on the node's
    // position.
    group.alignPivot(Anchor::Centre);
    EXPECT_EQ(group.bounds().centre(), (Point{100, 50}));

    // The clip is in the group's own coordinates and leaves only x from 10 to 20 of the content.
    group.setClipRect(Rect{0, 0, 20, 100});
    EXPECT_EQ(group.localBounds(), (Rect{10, 10, 10, 20}));

    Node& elsewhere = root.place({5, 5});
    // In the root the clipped part is {120, 45, 20, 10}, and the other node's position of {5, 5}
    // is taken off.
    EXPECT_EQ(group.boundsIn(elsewhere), (Rect{115, 40, 20, 10}));
    // A quarter turn takes {10, 0} to {0, 10}, and the position makes that {5, 15}. The tolerance
    // allows for rounding in the sine and cosine.
    elsewhere.setRotation(std::numbers::pi / 2);
    EXPECT_LT((elsewhere.localToStage({10, 0}) - Point{5, 15}).length(), 1e-9);
    EXPECT_LT((elsewhere.stageToLocal({5, 15}) - Point{10, 0}).length(), 1e-9);
}

TEST(Node, APictureKeepsItsSizeUntilItIsRefitted)
{
    Image picture(solidFrame(10, 10, kWhite));
    picture.setFrame(solidFrame(30, 5, kWhite));
    EXPECT_EQ(picture.width(), 10);
    picture.refit();
    EXPECT_EQ(picture.width(), 30);
}

TEST(Node, EventsBubbleAlongTheAncestorsTheyBeganWith)
{
    auto root = std::make_unique<Node>(); // held by no shared pointer
    Node& middle = root->add();
    Node& leaf = middle.add();
    Owner owner;
    std::string log;
    root->on<Event>("go", owner, [&](const Event&) { log += "root "; });
    middle.on<Event>("go", owner, [&](const Event&) { log += "middle "; });
    leaf.on<Event>("go", owner, [&](const Event&) { log += "leaf "; });

    // Nobody listens for this name. The next event does not bubble and stays with the leaf, and
    // the third climbs to the root.
    leaf.dispatch({"other", true});
    leaf.dispatch({"go", false});
    leaf.dispatch({"go", true});
    EXPECT_EQ(log, "leaf leaf middle root ");

    log.clear();
    // This second handler destroys the tree in the middle of the dispatch. The middle node must
    // still hear the event, but the root, already gone, must not. Afterwards leaf and middle refer
    // to dead nodes.
    leaf.on<Event>("go", owner, [&](const Event&) { root.reset(); });
    leaf.dispatch({"go", true});
    EXPECT_EQ(log, "leaf middle ");
}

TEST_F(Tree, EachNodeHearsOnceOfEnteringAndLeavingTheStage)
{
    std::string log;
    const auto group = std::make_shared<Node>();
    // The group is not on the stage yet, so nothing is logged and the inner visitor is not built.
    Visitor& visitor = group->add<Visitor>(log, 1);
    EXPECT_EQ(log, "");
    stage.addChild(group);
    // The inner visitor is added during its parent's arrival and must still hear of the stage only
    // once.
    EXPECT_EQ(log, "+1+0");
    // Moving the group within the stage is neither leaving nor entering, so the log stays as it
    // was.
    stage.add().addChild(group);
    EXPECT_TRUE(visitor.shown());
    stage.removeChildren();
    EXPECT_EQ(log, "+1+0-1-0");
    EXPECT_FALSE(visitor.onStage());
}

TEST_F(Tree, FrameHandlersRunOnHiddenNodesAndStopWhenTheyLeave)
{
    Node& first = stage.add();
    const auto second = stage.add().shared_from_this();
    Node& hidden = stage.add();
    hidden.setVisible(false);
    std::string log;
    // The first node removes itself and then still uses its name, so node and handler must last
    // until the handler returns. The second, removed in the same frame before its turn, must not
    // run in it.
    first.onFrame(owner, [&] {
        first.removeFromParent();
        second->removeFromParent();
        log += 'a' + first.name();
    });
    second->onFrame(owner, [&] { log += 'b'; });
    hidden.add().onFrame(owner, [&] { log += 'h'; });

    advanceFrames(2);
    // The second node kept its handler while away. It comes back behind the hidden one, so the
    // three frames log "ah", "h" and "hb".
    stage.addChild(second);
    advanceFrames(1);
    EXPECT_EQ(log, "ahhhb");
}

TEST_F(Tree, AClipPlaysAtItsRateOnceOrInALoop)
{
    // At 30 pictures a second, each one stays for two of the engine's 60 frames.
    Clip& clip =
        stage.add<Clip>(Frames{solidFrame(1, 1, 0, "a"), solidFrame(1, 1, 0, "b"), solidFrame(1, 1, 0, "c")}, 30);
    std::string log;
    clip.completed.connect(owner, [&] { log += '!'; });
    const auto watch = [&] {
        log.clear();
        for (int i = 0; i < 8; ++i) {
            // The name is read before the frame passes, so the '!' of the sixth frame comes after
            // both letters c.
            log += clip.frameName();
            advanceFrames(1);
        }
        return log;
    };

    EXPECT_EQ(watch(), "aaaaaaaa");
    clip.loop();
    EXPECT_EQ(watch(), "aabbccaa");
    // Begins at the first picture again, wherever the loop had got to, and stays on the last when
    // done.
    clip.playOnce();
    EXPECT_EQ(watch(), "aabbcc!cc");
    EXPECT_FALSE(clip.playing());
    // Three pictures have the indices 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(clip.setCurrentFrame(3), MissingAsset);

    const Ref<Clip> watched = clip;
    // The clip is removed from inside its own signal, and nothing but the tree owns it. It has to
    // survive the call and be gone afterwards, which the Ref shows.
    clip.completed.connect(clip, [&] { clip.removeFromParent(); });
    clip.playOnce();
    advance(1);
    EXPECT_FALSE(watched);
}

} // namespace
} // namespace mirrowen::test
