#pragma once

#include "game/stages/Stages.h"

#include <array>

namespace game {

/// The toy research institute, on a bright morning. A production line carries robot bodies from the block box past an
/// orange robot that upgrades them, a magic hand and a hatch that take out the unfinished ones, and a painter, to the
/// dispatch house at its end. The doctor must fly out on his rocket and ride his capsule up into the control booth to
/// start it all; when he dozes off, the small robot, steered by four keys, climbs the dispatch house and raises the
/// flag.
class Stage24 : public Stage<24> {
public:
  explicit Stage24(StageScreen& screen);

  void mcDown(int no, Point point) override;

  /// The small robot's four keys, in the order in which they are asked which one steers.
  enum class Heading { Left, Down, Right, Up };
  /// The floor that the small robot walks, in the stage's coordinates: each step goes 3 points across and 1.5 along
  /// the 2:1 axes, and the wall x / 2 + y = 280 stops only the way up. The bounds are tested before the step.
  struct Floor {
    static bool blocked(Heading heading, Point at);
    static Point stepped(Heading heading, Point at);
    static bool reachedTop(Point at) { return at.y <= 127.5; }
  };

private:
  enum Item {
    GreenBlock = firstItem,
    BlueBlock,
    OrangeBlock,
    YellowBlock,
    RedBlock,
    Coin,
    Receiver,
    Capsule,
    Heart,
    Lollipop,
    RedPaint,
    BluePaint,
    Rocket,
    RobotCapsule
  };
  enum class BlockBox { NoBlock, OneBlock, TwoBlocks, ThreeBlocks, FourBlocks, AllFive, Full };
  enum class Doctor { AwaitRocket, Crouch, TakeOff, Away, FlyBack, Sweating, StepIn, WalkingIn, InCapsule };
  enum class Pod {
    AwaitFirstTap,
    FirstTurn,
    TurningOnce,
    AwaitSecondTap,
    SecondTurn,
    TurningTwice,
    AwaitThirdTap,
    ThirdTurn,
    TurningThrice,
    AwaitDoctor,
    Opening,
    Open,
    Closing,
    Sinking,
    Gone
  };
  enum class Booth {
    AwaitPod,
    Arriving,
    Opening,
    AwaitPanel,
    StartFactory,
    Starting,
    Working,
    Dozing,
    Collapsing,
    AwaitLift,
    GetUp,
    GettingUp,
    Done
  };
  enum class Panel { Dark, LightUp, LightingUp, Lit, Blinking, StopBlinking, Done };
  enum class HiddenDoor { Shut, Open, Opening, StandsOpen, Closing, Taken, Done };
  enum class Drone { AwaitFactory, Waiting, Flying, Gone };
  enum class CandyMachine { AwaitLollipop, Start, Melting, Done };
  enum class ToyMachine { AwaitCoin, CoinIn, CoinDropping, Colouring, AwaitTurn, Turn, Turning, RollingOut, Done };
  enum class CapsuleMachine { AwaitCapsule, ShowButton, AwaitPress, Pressed, Pushing, Making, Done };
  enum class OrangeRobot { NoPart, OnePart, Powered, WarmingUp, Moving, Ready, Upgraded };
  enum class MagicHand { AwaitFactory, Watching, Grabbing, AwaitShift };
  enum class Hatch { AwaitFactory, Watching, Opening, Dropping, AwaitShift };
  enum class ToyCar { AwaitBlocks, Start, Out, ParkedAway, Back, ParkedHome, WithoutLollipop, Gone };
  enum class Painter { NoPaint, OnePaint, Filled, Painting };
  enum class Goal { Watching, Done };
  enum class Lift { AwaitBooth, Waiting, Rising, Up, Lower, Lowering, Gone };
  enum class SmallRobot {
    AwaitCapsule,
    Open,
    Opening,
    AwaitRest,
    InCapsule,
    SteppingOut,
    CapsuleSinking,
    Steering,
    Climbing,
    Falling,
    Descending,
    Done
  };
  enum class Key { AwaitRobot, Light, Ready, Pressed, Steering, Finish, Done };
  enum class Line { AwaitBooth, Running };

  /// One of the four keys: its state, its picture, its tap clip and the robot's poses for its heading.
  struct SteeringKey {
    Machine<Key> event;
    Clip& picture;
    int tapClip;
    const char* walk;
    const char* stay;
  };

  void setUp() override;
  void step() override;
  void stepBlockBox();
  void stepDoctor();
  void stepPod();
  void stepBooth();
  void stepPanel();
  void stepHiddenDoor();
  void stepDrone();
  void stepCandyMachine();
  void stepToyMachine();
  void stepCapsuleMachine();
  void stepOrangeRobot();
  void stepMagicHand();
  void stepHatch();
  void stepToyCar();
  void stepPainter();
  void stepGoal();
  void stepLift();
  void stepSmallRobot();
  void steer();
  void stepKey(SteeringKey& key);
  void stepLine();
  void shiftLine();

  void tapKey(Heading heading);
  bool lineAtRest() const { return conLeft.at(1) || conLeft.atEnd(); }
  static bool showsBuild(const Clip& slot, int build);
  static bool painted(const Clip& slot);

  // The doctor, his capsule and his booth.
  Clip& dr = child("dr");
  Clip& drWalk = dr.child("walk");
  Clip& drRocket = dr.child("walk.rocket");
  Clip& rocketSmoke = child("rocketSmoke");
  Clip& aseDr = child("aseDr");
  Clip& drCp2Mask = child("drCp2Mask");
  Clip& drCp2Shita = child("drCp2Shita");
  Clip& drCp = child("drCp");
  Clip& panel = child("panel");
  Clip& meter = child("meter");
  Clip& pikapika = child("pikapika");
  Clip& pipipiL = child("pipipiL");

  // Around the room.
  Clip& tsumikiOkiba = child("tsumikiOkiba");
  Clip& coinOkiba = child("coinOkiba");
  Clip& windowLeft = child("windowLeft");
  Clip& cpMask = child("cpMask");
  Clip& jushinkiOkiba = child("jushinkiOkiba");
  Clip& heartOkiba = child("heartOkiba");
  Clip& toryouRedOkiba = child("toryouRedOkiba");
  Clip& toryouBlueOkiba = child("toryouBlueOkiba");

  // The line: its belt, its nine slots in line order, and the machines along it.
  Clip& conLeft = child("conLeft");
  Clip& conRight = child("conRight");
  std::array<Clip*, 9> slots{&child("robo1"), &child("robo2"), &child("robo3"), &child("robo4"), &child("robo5"),
                             &child("robo6"), &child("robo7"), &child("robo9"), &child("robo10")};
  Clip& robo2 = child("robo2");
  Clip& robo4 = child("robo4");
  Clip& robo7 = child("robo7");
  Clip& robo10 = child("robo10");
  Clip& orangeRoboArm = child("orangeRoboArm");
  Clip& pikapikaRobo = child("pikapikaRobo");
  Clip& magicHand = child("magicHand");
  Clip& magicHandHall = child("magicHandHall");
  Clip& smallP = child("smallP");
  Clip& smallPMask = child("smallPMask");
  Clip& toryouBlueRed = child("toryouBlueRed");
  Clip& goal = child("goal");

  // The small robot and its keys.
  Clip& roboCp = child("roboCp");
  Clip& robo = child("robo");
  Clip& roboWalk = robo.child("walk");
  Clip& roboUe = child("roboUe");
  Clip& roboShita = child("roboShita");
  Clip& roboArm = child("roboArm");
  Clip& roboMain = child("roboMain");
  Clip& hata = child("hata");

  Machine<BlockBox> tsumikiEvent;
  Machine<Doctor> drEvent;
  Machine<Booth> drCpEvent;
  Machine<Pod> drCp2Event;
  Machine<Panel> panelEvent;
  Machine<HiddenDoor> jushinkiEvent;
  Machine<Drone> coinEvent;
  Machine<CandyMachine> windowLeftEvent;
  Machine<ToyMachine> windowRightEvent;
  Machine<CapsuleMachine> toryouBlueEvent;
  Machine<OrangeRobot> orangeRoboEvent;
  Machine<MagicHand> magicHandEvent;
  Machine<Hatch> smallPEvent;
  Machine<ToyCar> carEvent;
  Machine<Painter> toryouEvent;
  Machine<Goal> goalEvent;
  Machine<Lift> roboCpEvent;
  Machine<SmallRobot> roboEvent;
  std::array<SteeringKey, 4> keys{
      SteeringKey{{}, child("keyL"), 15, "walk", "stay2"}, SteeringKey{{}, child("keyD"), 16, "walk2", "stay"},
      SteeringKey{{}, child("keyR"), 17, "walk3", "stay3"}, SteeringKey{{}, child("keyU"), 18, "walk4", "stay4"}};
  bool roboStands = false; ///< blocked, in the stay pose of the key that steers
  Machine<Line> conEvent;
};

} // namespace game
