#pragma once

#include <optional>

#include "app/EnemyView.h"
#include "app/PlayerView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiLayout.h"

namespace halvorn {

class Button;
class UnlockArea;
class UpgradePopupArea;
class UpgradePopupController;
class World;

// Plays the game as a person would, with one finger on the on-screen joystick. Outside the base it
// fights: it goes out to the enemies at the wall, keeps the nearest one within the weapon's reach (the
// weapon picks its targets and aims by itself), backs off from those that come too close and goes home
// to heal when hurt. Between fights it picks up the banknotes, carries the pile home to the delivery
// square and walks onto the cheapest area the wallet can pay, standing still until it opens. It reads
// the scene to decide and touches nothing but the pointer, so whatever happens is the game's own doing.
class AutoplayBot {
public:
    // Where the stick is pressed, in canvas units (the lower middle, under the thumb).
    static constexpr Vector2 STICK_CENTRE{621.0f, 1700.0f};
    // Close enough to a note that the magnet has it, or to a square's centre.
    static constexpr float ARRIVED = 0.6f;
    // How long it waits on a square before it looks again.
    static constexpr float PATIENCE = 8.0f;
    // Pushing without moving this far in STUCK_SECONDS counts as stuck; it then sidesteps.
    static constexpr float STUCK_DISTANCE = 0.15f;
    static constexpr float STUCK_SECONDS = 0.75f;
    // Below this share of its health it goes home; it comes out again once healed to HEALED.
    static constexpr float RETREAT = 0.45f;
    static constexpr float HEALED = 0.95f;
    // It fights enemies within ENGAGE of the gate's outer side and never strays further than LEASH
    // from it, so it is never drawn to where they come out.
    static constexpr float ENGAGE = 16.0f;
    static constexpr float LEASH = 20.0f;
    // The distance it keeps from the enemy it fights: inside the pistol's reach, out of a blow's.
    static constexpr float CLOSE_IN = 6.0f;
    static constexpr float BACK_OFF = 2.2f;
    // How far beyond the gate it stands to fight, so that it is surely out of the base.
    static constexpr float OUT_IN_THE_FIELD = 1.5f;
    // With this many enemies around it, it does not let them close in at all.
    static constexpr int CROWD = 5;
    static constexpr float CROWD_RADIUS = 5.0f;

    // Notes this close are worth a detour in a fight, unless an enemy is within SAFE_TO_PICK_UP.
    static constexpr float NOTE_REACH = 7.0f;
    static constexpr float SAFE_TO_PICK_UP = 4.0f;

    // An upgrade is worth a trip while the wallet holds this many times its price, so that most of the
    // money still goes to the areas; after a visit to the pad it looks again only this much later.
    static constexpr int UPGRADE_BUDGET_SHARE = 2;
    static constexpr float UPGRADE_COOLDOWN = 40.0f;
    // How long it lets an opened panel grow before it reads it.
    static constexpr float PANEL_SETTLE = 0.5f;

    explicit AutoplayBot(World& world);
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Looks at the scene and moves the finger for the coming frame.
    void BeforeFrame();

private:
    enum class Goal { Fight, Collect, Deliver, Buy, Heal, Upgrade };

    void Decide(Vector3 player);
    void Start(Goal goal);
    void Arrive();
    void Fight(Vector3 player);
    bool NeedsHealing();
    std::optional<Vector3> NearestNote(Vector3 player);
    bool NoteWithinReach(Vector3 player);
    std::optional<Vector3> EnemyToFight(Vector3 player) const;
    std::optional<Vector3> GateOutside() const;
    std::optional<Vector3> Delivery() const;
    UnlockArea* CheapestLockedArea();
    bool CanPay(const UnlockArea& area);
    int CarriedValue();
    bool IsInside(Vector3 at) const;

    // Upgrades, bought as a person does: on the pad, a tap on a row's buy button, a tap on the close
    // button. Returns true while a panel is open, when that is all it does in the frame.
    bool UsePanel();
    UpgradePopupArea* AffordableUpgradePad();
    Button* BuyButtonToTap(UpgradePopupController& panel) const;
    Button* CloseButtonOf(UpgradePopupController& panel) const;
    // A finger down on the widget's middle this frame, up again the next.
    void Tap(const Button& button);

    // Heads for `target`, through the gate when the wall lies between; false once there.
    bool Walk(Vector3 player, Vector3 target, float within);
    Vector3 Waypoint(Vector3 player, Vector3 target) const;
    void Push(Vector2 direction);
    void Release();
    double Now() const;

    World* _world;
    PlayerView _view;
    EnemyView _field;
    Goal _goal = Goal::Collect;
    Ref<UnlockArea> _area;
    Ref<UpgradePopupArea> _upgradePad;
    double _nextUpgradeLook = 0.0;
    std::optional<double> _panelSeenAt;
    bool _tapping = false;
    bool _boughtThisVisit = false;
    UiLayout _layout;
    // When it reached the square it is heading for, if it has.
    std::optional<double> _arrivedAt;
    bool _healing = false;
    bool _pressed = false;
    Vector3 _stuckFrom;
    double _stuckSince = 0.0;
    double _sidestepUntil = -1.0;
};

}  // namespace halvorn
