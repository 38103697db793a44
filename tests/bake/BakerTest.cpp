/*
 * Bakes small clip files and drawings written inside the tests, then checks the clips, pictures
 * and error messages that come of them. `TestClips` takes the YAML, and in some tests an SVG as
 * well; `add` gives a clip by its exported name, `step` moves time on and `picture` yields pixels.
 * Where a mistake is planted, constructing `TestClips` must already throw. In the tests that play,
 * each jump, step and reading builds on the state left by the one before, so their order matters.
 */
#include "engine/Line.h"
#include "support/TestClips.h"

#include <gmock/gmock.h>

using engine::Clip;
using engine::Point;
using support::TestClips;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

TEST(Baker, KeysStartFromTheKeyBeforeAndTracksAreIndependent) {
  TestClips clips(R"(
export: [A]
A:
  frames: 9
  labels: {turn: 5}
  layers:
    - name: ball
      art: disc
      ease: linear
      keys:
        - {3: {x: 10}, turn: {x: 30}, last: {by: [0, 8], arc: 10}}
        - {1: {alpha: 0}, last: {alpha: 1}}
    - {name: lid, art: disc, pivot: [10, 0], rotate: 180}
)");
  Clip& a = clips.add("A");
  // The first key, on frame 3, also holds for frame 1. Frame 4 is halfway from x 10 to 30. Frame 7
  // is halfway from "turn" (5) to the last frame (9): `by` has added 4 to y and the arc lifts it
  // by 10, which gives -6.
  for (const auto& [frame, position] : {std::pair(1, Point{10, 0}), {4, {20, 0}}, {7, {30, -6}}, {9, {30, 8}}}) {
    a.stopAt(frame);
    EXPECT_EQ(a.child("ball").position(), position) << frame;
    // The second track runs from frame 1 to 9 whatever keys the first one has, so frame 4 gives
    // 3/8.
    EXPECT_EQ(a.child("ball").alpha(), (frame - 1) / 8.0);
  }
  // Half a turn about the pivot (10, 0) carries the origin from 0 to 20.
  EXPECT_NEAR(a.child("lid").x(), 20, 1e-9);
}

TEST(Baker, TemplatesTakeValuesLayersAndRepetition) {
  TestClips clips(R"(
export: [Shelf]
row:
  params: {count: 2, gap: 10, span: $count*$gap, extra: ~}
  layers:
    - {each: $count, name: slot$i, box: [4, 4], x: $gap*($i-1)}
    - {name: end, box: [4, 4], x: $span}
    - group: $extra
wideRow: {from: row, with: {gap: 30}}
Shelf:
  from: wideRow
  with: {count: 3, extra: [{name: cat, art: disc}]}
  scripts: [{1: hide cat}, {each: [2], 1: hide slot$it}]
)");
  Clip& shelf = clips.add("Shelf");
  // The gap of 30 comes from `wideRow` and the count of 3 from `Shelf`, so the third slot stands
  // at 30 * (3 - 1).
  EXPECT_EQ(shelf.child("slot3").x(), 60);
  // The default of `span` is worked out from the values passed in: 3 * 30, not the 2 * 10 of the
  // template's own defaults.
  EXPECT_EQ(shelf.child("end").x(), 90);
  EXPECT_FALSE(shelf.child("cat").visible());
}

TEST(Baker, ABorrowedDrawingKeepsThePartsOfItsOwnFile) {
  TestClips clips("{export: [A], A: {layers: [{art: borrowed}]}}", R"(<svg xmlns="http://www.w3.org/2000/svg">
    <circle id="disc" r="2"/>
    <use id="borrowed" href="shapes.svg#twoDiscs"/>
  </svg>)");
  // The file's own "disc" has a radius of 2. Had the borrowed drawing taken its parts from here,
  // the height would fall far short of 40.
  EXPECT_NEAR(clips.add("A").localBounds().height, 40, 8);
}

TEST(Baker, PosesLoopOrLeadOnAndActsFollowTheParent) {
  TestClips clips(R"(
export: [Figure, Route, Painted]
blob:
  params: {tint: "#f00"}
  repertoire:
    rest: {clip: wobble}
    blush: {clip: wobble, with: {tint: "#00f"}}
wobble: {frames: 2, layers: [{art: disc, color: $tint, path: {1: [50, 50], 2: [150, 50]}}]}
Figure:
  from: blob
  poses:
    stay: rest
    shy: {pose: blush, frames: 3, then: stay}
    end: {pose: rest, start: 17, then: stop}
    own: {layers: [{art: disc, color: $tint, at: [50, 150]}], start: 20}
Painted: {from: blob, with: {tint: "#0f0"}, poses: {only: {layers: [{art: disc, color: $tint}]}}}
Route: {frames: 9, layers: [{clip: blob, y: 100, acts: {1: rest, 4: blush, 8: ~}}]}
)");
  Clip &figure = clips.add("Figure"), &route = clips.add("Route");
  const auto framesFrom = [&](const char* label) {
    std::vector<int> frames;
    // The frame is noted before each step, so the list begins with the frame that the label stands
    // on.
    for (figure.playFrom(label); frames.size() < 6; clips.step()) frames.push_back(figure.currentFrame());
    return frames;
  };
  // "shy" lasts three frames, 4 to 6, and leads on to "stay", whose two frames then loop.
  EXPECT_THAT(framesFrom("shy"), ElementsAre(4, 5, 6, 1, 2, 1));
  // "end" plays the two frames of its clip, 17 and 18, and stops on the last instead of looping.
  EXPECT_THAT(framesFrom("end"), ElementsAre(17, 18, 18, 18, 18, 18));

  // The layer's y of 100 and the path's 50 put the disc at y 150. Frame 2 is the second frame of
  // "rest", at x 150 in the default red. Frame 4 starts "blush" afresh, at x 50 in blue. From
  // frame 8 there is no act, so nothing is drawn.
  for (const auto& [frame, x, color] : {std::tuple(2, 150, 0xffff0000), {4, 50, 0xff0000ff}, {8, 50, 0u}}) {
    route.stopAt(frame);
    EXPECT_EQ(clips.picture()->pixel(x, 150), color) << frame;
  }
  // The route still stands on frame 8 and shows nothing, so the pixels below come from the other
  // two clips.
  figure.stopAt("own");
  clips.add("Painted").moveTo({150, 150});
  EXPECT_EQ(clips.picture()->pixel(50, 150), 0xffff0000) << "a pose written in place sees the costume";
  EXPECT_EQ(clips.picture()->pixel(150, 150), 0xff00ff00);
}

TEST(Baker, PicturesAreDrawnFromClipsAfterTheirSetup) {
  const TestClips clips(R"(
scene: {layers: [{name: mess, art: disc, color: "#f00", x: 100}]}
pictures:
  item: {art: disc, scale: 0.5}
  before: {clip: scene, view: [640, 480]}
  after: {like: before, setup: hide mess}
  detail: {like: before, view: [240, 180, 100, 0], zoom: 3}
)");
  EXPECT_EQ(clips.pictures.at("item")->width(), 82);
  // The origin lies in the middle of the view: 320 + 100 across and 240 down is the centre of the
  // disc.
  EXPECT_EQ(clips.pictures.at("before")->pixel(420, 240), 0xffff0000);
  // `like` takes over the clip and the view, and the setup runs before the drawing, so the same
  // pixel is now empty.
  EXPECT_EQ(clips.pictures.at("after")->pixel(420, 240), 0u);
  EXPECT_EQ(clips.pictures.at("detail")->height(), 180);
  // This view is centred on (100, 0), the disc's centre, which falls on pixel (120, 90). The pixel
  // tested is 55 to the right, about 18 units at zoom 3.
  EXPECT_EQ(clips.pictures.at("detail")->pixel(175, 90), 0xffff0000);
}

TEST(Baker, AMistakeInAClipFileIsReportedWithFileLineAndName) {
  // Each entry is one line of clip A and a text that the message must hold. A has three frames and
  // has already given `frames` on the line above, so "2-7" runs past its end and "frames: 4"
  // repeats a key. An empty text matches any message, which leaves only the place to be checked.
  const std::pair<const char*, const char*> mistakes[] = {
      {"layers: [{art: dsic}]", "dsic"},
      {"layers: [{clip: nobody}]", "nobody"},
      {"layers: [{clip: A}]", "contains itself"},
      {"layers: [{art: disc, rotation: 4}]", "rotation"},
      {"layers: [{art: disc, x: $left}]", "left"},
      {"layers: [{art: disc, color: reddish}]", "reddish"},
      {"layers: [{art: disc, shown: 2-7}]", "no frame 7"},
      {"layers: [{art: disc, keys: {2: {x: 1, ease: wobbly}}}]", "wobbly"},
      {"layers: [{art: disc, mask: veil}]", "veil"},
      {"layers: [{name: twin}, {name: twin}]", "twin"},
      {"layers: [{clip: B, with: {colour: 1}}]", "colour"},
      {"layers: [{clip: B, poses: {walk: moonwalk}}]", "moonwalk"},
      {"scripts: {2: play 傘}", "傘"},
      {"scripts: {2: hitArea dummy}", "dummy"},
      {"scripts: {2: dance}", "dance"},
      {"frames: 4", "given twice"},
      {"glide: {frames: 0}", "glide"},
      {"layers: [{art: disc, arrive: fall}]", "fall"},
      {"layers: [{line: [disc]}]", "two ends"},
      {"layers: [{art: disc}}", ""}};
  // Four lines come before the planted one, hence the 5 in the expected place.
  for (const auto& [line, name] : mistakes)
    EXPECT_THAT(
        [text = line] { TestClips(std::string("export: [A]\nB: {params: {}}\nA:\n  frames: 3\n  ") + text + "\n"); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.yaml:5:"), HasSubstr(name))));
  // Each frame's script sends the clip to the other, so playing it could never settle; the bake
  // has to refuse it.
  EXPECT_THAT([] { TestClips("export: [A]\nA: {frames: 2, scripts: {1: play 2, 2: play 1}}"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("jumps for ever")));
}

TEST(Baker, AMistakeInAnArtFileIsReportedWithFileLineAndName) {
  const std::pair<const char*, const char*> mistakes[] = {{R"(<use id="a" href="#ghost"/>)", "ghost"},
                                                          {R"x(<circle id="a" r="5" fill="url(#sky)"/>)x", "sky"},
                                                          {R"(<g id="a"/><g id="a"/>)", "given twice"},
                                                          {R"(<g id="a"/>)", "is empty"},
                                                          {R"(<g id="a"></a>)", ""}};
  for (const auto& [line, name] : mistakes) {
    const std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\">\n") + line + "\n</svg>";
    EXPECT_THAT([&] { TestClips("{export: [A], A: {layers: [{art: a}]}}", svg); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.svg:2:"), HasSubstr(name))));
  }
}

TEST(Baker, AJumpGlidesWhereTheClipSaysSoAndPlayingOnDoesNot) {
  TestClips clips(R"(
export: [Arm, Shelf]
Arm:
  frames: 3
  stops: [1]
  glide: {frames: 4, ease: linear}
  layers:
    - {name: hand, art: disc, keys: {1: {x: 0}, 2: {x: 40}, 3: {x: 80, alpha: 0.5}}}
    - group: [{name: knob, art: disc, keys: {1: {y: 0}, 3: {y: 40}}}]
Shelf:
  frames: 2
  stops: [1]
  glide: land
  layers:
    - {name: cup, art: disc, at: [100, 100], shown: 2, arrive: drop}
    - {name: saucer, art: disc, shown: 2}
    - group: [{name: spoon, art: disc, at: [50, 50], shown: 2, arrive: {alpha: 0}}]
pictures:
  raised: {clip: Arm, view: [200, 200], setup: stop 3}
)");
  Clip& arm = clips.add("Arm");
  Clip &hand = arm.child("hand"), &knob = arm.child("knob");
  arm.stopAt(3);
  EXPECT_TRUE(arm.at(3)) << "the frame changes at once";
  // The positions are read before each step. 80 over 4 frames gives the hand 20 a step, and 40
  // gives the knob 10; the sixth reading shows that both stay at their goal.
  std::vector<double> xs, ys;
  for (int frame = 0; frame < 6; clips.step(), ++frame) {
    xs.push_back(hand.x());
    ys.push_back(knob.y());
    arm.stopAt(3); // staying put does not start the glide again
  }
  EXPECT_THAT(xs, ElementsAre(0, 20, 40, 60, 80, 80));
  EXPECT_THAT(ys, ElementsAre(0, 10, 20, 30, 40, 40)) << "a group glides with its clip";
  EXPECT_EQ(hand.alpha(), 0.5);

  clips.step();
  arm.stopAt(1);
  // Two of the four steps back from 80 to 0 leave the hand at 40, where holding the clip then
  // keeps it.
  clips.step(2);
  arm.setHeld(true);
  clips.step(3);
  EXPECT_EQ(hand.x(), 40) << "a held clip holds its glide";
  arm.setHeld(false);
  arm.stopAt(3);
  clips.step();
  // The new glide takes its full 4 frames for the 40 that remain, so one step adds 10.
  EXPECT_EQ(hand.x(), 50) << "a second jump glides on from where the first had come";

  arm.stopAt(1);
  arm.endGlides();
  // Ending the glide puts the hand at its goal without a step.
  EXPECT_EQ(hand.x(), 0);
  arm.play();
  clips.step();
  EXPECT_EQ(hand.x(), 40) << "playing on moves at once";
  Clip& cup = clips.add("Shelf").child("cup");
  cup.parent()->stopAt(2);
  // The arrival begins 10 above the cup's place and a little enlarged; the ten steps below are
  // enough for it to settle.
  EXPECT_EQ(cup.position(), (Point{100, 90})) << "what the jump shows drops in";
  EXPECT_EQ(cup.scaleX(), 1.15);
  EXPECT_EQ(cup.parent()->child("saucer").scaleX(), 1) << "only what says so arrives";
  EXPECT_EQ(cup.parent()->child("spoon").alpha(), 0) << "also in a group";
  clips.step(10);
  EXPECT_EQ(cup.position(), (Point{100, 100}));
  EXPECT_EQ(cup.scaleX(), 1);

  const auto& raised = *clips.pictures.at("raised");
  // The view is centred on pixel (100, 100). With the glide done, the knob stands 40 below that
  // and the hand 80 to the right, so the centre is empty; at the start of the glide both would
  // cover it.
  EXPECT_TRUE(raised.pixel(100, 140) != 0 && raised.pixel(100, 100) == 0) << "a picture shows the glide done";
}

TEST(Baker, ALineHangsBetweenItsEndsAndFollowsThem) {
  TestClips clips(R"(
export: [Rope]
Rope:
  frames: 2
  stops: [1]
  layers:
    - {name: hook, x: -60}
    - {name: hand, group: [], keys: {1: {x: 60}, 2: {x: 20}}}
    - {name: rope, line: [hook, hand], length: 110, width: 6, color: "#f00", outline: 2, y: 0}
    - {name: taut, line: [[-60, -60], [60, -60]], sag: 10, outline: 0}
)");
  Clip& rope = clips.add("Rope");
  rope.moveTo({100, 100});
  const auto& line = dynamic_cast<const engine::Line&>(*rope.find("rope"));
  const auto middle = [&] { return line.points()[line.points().size() / 2]; };
  // The ends are 120 apart and the rope is 110 long, so no slack is left to hang.
  EXPECT_EQ(middle().y, 0) << "stretched";
  EXPECT_EQ(line.points().back(), (Point{60, 0}));

  rope.stopAt(2);
  EXPECT_EQ(line.points().back(), (Point{20, 0})) << "an end that moves takes the line along";
  // The ends are now 80 apart, which leaves 30 of slack. For a shallow parabola the sag is the
  // root of 3 * span * slack / 8, here the root of 900, which is 30.
  EXPECT_NEAR(middle().y, std::sqrt(3 * 80 * 30 / 8.0), 1e-9) << "slack, it hangs";
  EXPECT_EQ(clips.picture()->pixel(80, 100 + int(middle().y)), 0xffff0000);
  // The width of 6 reaches 3 from the middle and the outline 2 further, so 4 below falls within
  // the outline.
  EXPECT_EQ(clips.picture()->pixel(80, 100 + int(middle().y) + 4) >> 24, 0xffu) << "with its outline";
  EXPECT_NE(clips.hit(80, 100 + middle().y), "-");
  // This point lies between the two lines, the fixed one above and the rope below.
  EXPECT_EQ(clips.hit(80, 70), "-");
  // The fixed line runs at y -60 and sags by 10, which with the clip at (100, 100) makes 50.
  EXPECT_GT(clips.picture()->pixel(100, 50) >> 24, 0xf0u) << "a fixed line sags by its own";

  EXPECT_THAT([] { TestClips("export: [A]\nA:\n  layers:\n    - {line: [a, nowhere]}\n    - {name: a}\n"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.yaml:4:"), HasSubstr("nowhere"))));
}

// A drop is judged where the dummy stands, so one drawn off its origin must stand where it is drawn.
TEST(Baker, ADummyDrawnOffItsOriginStandsInItsMiddle) {
  TestClips clips(R"(
export: [Place]
Place:
  layers:
    - {name: dummy, box: [80, 60, 10, -40], at: [100, 200]}
    - {name: turned, layers: [{name: dummy, box: [20, 20, 30, 0], rotate: 90}]}
)");
  Clip& place = clips.add("Place");
  // The last two numbers of the box, (10, -40), are added to the place: (100, 200) becomes (110,
  // 160).
  EXPECT_EQ(place.child("dummy").position(), (Point{110, 160}));
  const engine::Rect drawn = place.child("dummy").localBounds();
  EXPECT_EQ((Point{drawn.x, drawn.y}), (Point{-40, -30})) << "centred on its origin";
  EXPECT_NEAR(place.child("turned").child("dummy").x(), 0, 1e-9);
  // The offset (30, 0) turns with the layer, and 90 degrees carry it to (0, 30).
  EXPECT_NEAR(place.child("turned").child("dummy").y(), 30, 1e-9);
}
