/*
 * Plays by moving and pressing the pointer, starting over from the scene in every frame.
 * BeforeFrame first handles a missing or dead player, then an open panel, and only then lets
 * Decide pick a goal and acts on it. Movement runs down a chain: Walk asks Waypoint for the next
 * point, and Push turns the direction into a stick position. The goal and its arrival time last
 * between frames and must change together, which Start sees to. _pressed marks a finger on the
 * stick and _tapping one on a button, so the stick has to be let go before a tap.
 */
#include "app/AutoplayBot.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FullScreenPanel.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/StackArea.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/economy/upgrades/BuyButton.h"
#include "game/economy/upgrades/UpgradePopupArea.h"
#include "game/economy/upgrades/UpgradePopupController.h"
#include "game/economy/upgrades/UpgradeableRowUI.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/player/carrying/PlayerColliderTrigger.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

namespace {

// The objects of a base that show the way out: a gate in the wall, with a point before it on each side.
constexpr const char* GATE = "ExitGate";
constexpr const char* GATE_INSIDE = "GateInside";
constexpr const char* GATE_OUTSIDE = "GateOutside";
// Within this of the gate's middle line the player is lined up to pass through.
constexpr float GATE_LANE = 0.8f;
constexpr float SIDESTEP_SECONDS = 0.5f;
// Where it heals: this far behind the delivery square, away from the gate, so that it never stands in
// the square with notes it has not handed in.
constexpr float HEAL_BEHIND_DELIVERY = 5.0f;

// Does not test the pointer, so a caller must first check what FindObject gave it.
Vector3 Position(const GameObject* object) {
    return object->GetTransform().Position();
}

}  // namespace

// Keeps a pointer to the world, which must therefore outlive the bot.
AutoplayBot::AutoplayBot(World& world) : _world(&world), _view(world), _field(world) {}

// Patience, sidesteps, cooldowns and the panel's settling are measured on this one clock, so they
// follow game time and not the wall clock.
double AutoplayBot::Now() const {
    return _world->GetTime().GameTime();
}

void AutoplayBot::BeforeFrame() {
    const std::optional<Vector3> player = _view.Position();
    const PlayerHealth* health = _view.Health();
    if (!player || (health != nullptr && !health->IsAlive())) {
        // Fallen: nothing to do until the game brings it home.
        Release();
        // Dropping back to Collect also clears the arrival time of a goal that was under way, so
        // an old wait does not count after the return.
        Start(Goal::Collect);
        return;
    }
    // Has to come before Decide: while a panel is up or a tap is being finished, the pointer is
    // needed there and a walk would drag it away.
    if (UsePanel()) return;
    Decide(*player);
    switch (_goal) {
        case Goal::Fight:
            Fight(*player);
            break;
        case Goal::Collect:
            if (auto note = NearestNote(*player)) {
                Walk(*player, *note, ARRIVED);
            } else if (auto post = GateOutside()) {
                // Waits just outside, where the enemies marching on the wall will see it.
                Walk(*player, *post, ARRIVED);
            } else {
                Release();
            }
            break;
        case Goal::Deliver:
            if (auto delivery = Delivery()) {
                // Walk gives false only within ARRIVED, after letting go of the stick, so patience
                // is counted from the arrival and not from the start of the walk.
                if (!Walk(*player, *delivery, ARRIVED)) Arrive();
            }
            break;
        case Goal::Buy:
            if (UnlockArea* area = _area.Get()) {
                if (!Walk(*player, area->GetTransform().Position(), ARRIVED)) Arrive();
            }
            break;
        case Goal::Upgrade:
            if (UpgradePopupArea* pad = _upgradePad.Get()) {
                if (!Walk(*player, pad->GetTransform().Position(), ARRIVED)) Arrive();
            }
            break;
        case Goal::Heal: {
            const std::optional<Vector3> delivery = Delivery();
            const GameObject* gate = _world->FindObject(GATE);
            if (!delivery || gate == nullptr) {
                Release();
                break;
            }
            // With the gate at z 0 and the square at z -8, this points towards -z and the healing
            // spot is z -13. No arrival is noted there, because healing ends by the health share
            // and not by a wait.
            const Vector3 away = (*delivery - Position(gate)).Normalized();
            Walk(*player, *delivery + away * HEAL_BEHIND_DELIVERY, ARRIVED);
            break;
        }
    }
}

// Leaves a goal already under way alone: Decide may ask for the same one frame after frame, and
// clearing the arrival time each time would keep patience from running out. A caller that wants a
// fresh wait for the same goal clears _arrivedAt itself.
void AutoplayBot::Start(Goal goal) {
    if (goal == _goal) return;
    _goal = goal;
    _arrivedAt.reset();
}

// Two thresholds keep it from turning back and forth at the gate. With a maximum of 100, healing
// starts at 44, still holds at 70 and ends at 95; between the two limits the last answer stands.
bool AutoplayBot::NeedsHealing() {
    const PlayerHealth* health = _view.Health();
    if (health == nullptr || health->MaxHealth <= 0.0f) return false;
    const float share = health->CurrentHealth() / health->MaxHealth;
    if (share < RETREAT) _healing = true;
    if (share >= HEALED) _healing = false;
    return _healing;
}

void AutoplayBot::Decide(Vector3 player) {
    // Asked ahead of the early returns, so that _healing follows the health during a purchase or a
    // delivery too. Being hurt breaks off neither of them.
    const bool healing = NeedsHealing();
    StackArea* pile = _view.MoneyPile();
    const int carried = pile != nullptr ? pile->CountInStack : 0;
    const bool waitedTooLong = _arrivedAt && Now() - *_arrivedAt > PATIENCE;

    // A purchase or a delivery under way goes on until it is done.
    if (_goal == Goal::Buy && !waitedTooLong) {
        const UnlockArea* area = _area.Get();
        // Tested again each frame: once the area is gone, open or beyond the wallet, the choice
        // below starts afresh.
        if (area != nullptr && !area->IsUnlock() && CanPay(*area)) return;
    }
    if (_goal == Goal::Deliver && !waitedTooLong && carried > 0) return;
    // The pad was reached but no panel took over within PATIENCE. Without this delay the same pad
    // would be chosen again a few lines down.
    if (_goal == Goal::Upgrade && waitedTooLong) _nextUpgradeLook = Now() + UPGRADE_COOLDOWN;

    UnlockArea* area = CheapestLockedArea();
    if (area != nullptr && CanPay(*area)) {
        _area = area->Handle<UnlockArea>();
        // Cleared by hand because Start does nothing when the goal is already Buy, and the newly
        // chosen area needs a full wait of its own.
        _arrivedAt.reset();
        Start(Goal::Buy);
        return;
    }
    if (!healing && Now() >= _nextUpgradeLook) {
        if (UpgradePopupArea* pad = AffordableUpgradePad()) {
            // This branch is taken again in each frame spent waiting on the pad, so the clock is
            // cleared only on coming from another goal; otherwise the wait would never add up.
            if (_goal != Goal::Upgrade) _arrivedAt.reset();
            _upgradePad = pad->Handle<UpgradePopupArea>();
            Start(Goal::Upgrade);
            return;
        }
    }
    const InventoryElement* wallet = _view.Wallet();
    const int owned = wallet != nullptr ? wallet->CountInInventory() : 0;
    // Worth going home early for. With 40 in the wallet, 15 notes of value 5 and 110 still to pay,
    // 40 + 75 = 115 is enough, though the pile may not be full.
    const bool enoughForNext = area != nullptr && owned + CarriedValue() >= area->RemainingCost();
    // The test of carried must stay first: a count above 0 also proves that pile is not null.
    if (carried > 0 && (healing || pile->IsFull() || enoughForNext)) {
        _arrivedAt.reset();
        Start(Goal::Deliver);
    } else if (healing) {
        Start(Goal::Heal);
    } else if (NoteWithinReach(player) && !_field.NearestEnemy(player, SAFE_TO_PICK_UP)) {
        // Notes close by are picked up between shots, while no enemy is upon it.
        Start(Goal::Collect);
    } else if (EnemyToFight(player)) {
        Start(Goal::Fight);
    } else if (NearestNote(player)) {
        Start(Goal::Collect);
    } else if (carried > 0) {
        // Nothing left to fight or pick up, so even a small pile goes home.
        _arrivedAt.reset();
        Start(Goal::Deliver);
    } else {
        Start(Goal::Collect);
    }
}

// Picks one move per frame from the current positions: get clear of the gate, back off, close in
// or stand.
void AutoplayBot::Fight(Vector3 player) {
    const std::optional<Vector3> enemy = EnemyToFight(player);
    const std::optional<Vector3> post = GateOutside();
    const GameObject* gate = _world->FindObject(GATE);
    if (!enemy || !post || gate == nullptr) {
        Release();
        return;
    }
    // The weapon fires only out in the field, clear of the gate.
    const Vector3 outward = (*post - Position(gate)).Normalized();
    // Signed distance from the gate along the way out. With the gate at z 0 and the post at z 3, a
    // player at z 1 has depth 1, short of 1.5, and walks to the post first; one at z -2 has depth
    // -2.
    auto depth = [&](Vector3 at) { return Vector3::Dot(at - Position(gate), outward); };
    if (depth(player) < OUT_IN_THE_FIELD) {
        Walk(player, *post, 0.0f);
        return;
    }
    const float distance = FlatDistance(player, *enemy);
    // Five enemies within 5 units raise the distance at which it backs off from 2.2 to 6.
    const bool crowded = _field.EnemiesNear(player, CROWD_RADIUS) >= CROWD;
    if (distance < BACK_OFF || (crowded && distance < CLOSE_IN)) {
        // Away from it, staying out in the field and on the leash: along the wall when the wall is behind.
        Vector3 away = player + (player - *enemy).Normalized() * 2.0f;
        // How much the retreat point falls short of the fighting depth. At depth 0.5 it is 1.0
        // short, so the point moves out by 1.0, to depth 1.5, and 2 units along the wall.
        const float tooDeep = OUT_IN_THE_FIELD - depth(away);
        if (tooDeep > 0.0f) {
            const Vector3 along{outward.z, 0.0f, -outward.x};
            // Takes the direction along the wall that leads away from the enemy, not past it.
            const float side = Vector3::Dot(player - *enemy, along) >= 0.0f ? 1.0f : -1.0f;
            away = away + outward * tooDeep + along * (2.0f * side);
        }
        // A retreat point beyond the leash is swapped for the post, so backing off step by step
        // cannot carry the player ever further out.
        Walk(player, FlatDistance(away, *post) <= LEASH ? away : *post, 0.0f);
    } else if (distance > CLOSE_IN) {
        Walk(player, *enemy, CLOSE_IN);
    } else {
        // In reach: it stands, and the weapon turns the player and shoots.
        Release();
    }
}

void AutoplayBot::Arrive() {
    // Keeps the first time only, since this runs in each frame spent standing on the square.
    if (!_arrivedAt) _arrivedAt = Now();
}

int AutoplayBot::CarriedValue() {
    StackArea* pile = _view.MoneyPile();
    const ResourceSo* money = _view.Money();
    if (pile == nullptr || money == nullptr) return 0;
    return pile->CountInStack * money->Value;
}

bool AutoplayBot::IsInside(Vector3 at) const {
    const GameObject* gate = _world->FindObject(GATE);
    const GameObject* inside = _world->FindObject(GATE_INSIDE);
    if (gate == nullptr || inside == nullptr) return false;
    // Which side of the wall a point is on: the side of the inside point or the other.
    const float gateZ = Position(gate).z;
    // With the gate at z 10 and the inside point at z 7, a point at z 4 gives -6 * -3 = 18,
    // inside, and one at z 12 gives 2 * -3 = -6, outside. A point exactly on the gate's line gives
    // 0 and counts as outside.
    return (at.z - gateZ) * (Position(inside).z - gateZ) > 0.0f;
}

std::optional<Vector3> AutoplayBot::EnemyToFight(Vector3 player) const {
    const std::optional<Vector3> post = GateOutside();
    if (!post) return std::nullopt;
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    for (const EnemyHealth* enemy : _field.LivingEnemies()) {
        const Vector3 at = enemy->GetTransform().Position();
        // Range is measured from the post, while the nearest is chosen from the player: where the
        // player stands does not widen the area it will fight in.
        if (IsInside(at) || FlatDistance(at, *post) > ENGAGE) continue;
        const float distance = FlatDistance(player, at);
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

// Searches afresh on each call, so the note walked to can change from frame to frame as notes
// appear or vanish.
std::optional<Vector3> AutoplayBot::NearestNote(Vector3 player) {
    const std::optional<Vector3> post = GateOutside();
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    const ResourceSo* money = _view.Money();
    for (CollectibleResource* note : _world->LiveObjectsOfType<CollectibleResource>()) {
        const ResourceObject* item = note->MyObject();
        if (!note->IsCollectible || item == nullptr || item->ResourceData != money) continue;
        // Notes already moving by themselves are left out, as their present position is no place
        // to walk to.
        if (item->IsHoming() || item->IsFlying()) continue;
        const Vector3 at = note->GetTransform().Position();
        // Without a post there is no leash, and notes at any distance count.
        if (post && FlatDistance(at, *post) > LEASH) continue;
        const float distance = FlatDistance(player, at);
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

bool AutoplayBot::NoteWithinReach(Vector3 player) {
    const std::optional<Vector3> note = NearestNote(player);
    return note && FlatDistance(player, *note) <= NOTE_REACH;
}

std::optional<Vector3> AutoplayBot::GateOutside() const {
    const GameObject* outside = _world->FindObject(GATE_OUTSIDE);
    if (outside == nullptr) return std::nullopt;
    return Position(outside);
}

std::optional<Vector3> AutoplayBot::Delivery() const {
    const PlayerColliderTrigger* square = _world->FirstLiveObjectOfType<PlayerColliderTrigger>();
    if (square == nullptr) return std::nullopt;
    return square->GetTransform().Position();
}

UnlockArea* AutoplayBot::CheapestLockedArea() {
    const ResourceSo* money = _view.Money();
    UnlockArea* cheapest = nullptr;
    for (UnlockArea* area : _world->LiveObjectsOfType<UnlockArea>()) {
        if (area->IsUnlock() || area->Data == nullptr || area->Data->ResourceType != money) continue;
        // The strict comparison keeps the first area found when two cost the same.
        if (cheapest == nullptr || area->RemainingCost() < cheapest->RemainingCost()) cheapest = area;
    }
    return cheapest;
}

// Checks the currency as well as the amount, because the wallet holds money only and an area may
// ask for another resource.
bool AutoplayBot::CanPay(const UnlockArea& area) {
    const InventoryElement* wallet = _view.Wallet();
    return wallet != nullptr && area.Data != nullptr && area.Data->ResourceType == _view.Money() &&
           wallet->CanBuy(area.RemainingCost());
}

// Gives the point to head for now, asked again each frame, so a route through the gate unfolds as
// the player moves: the near point, then the far one, then the target. It keeps no state of the
// route.
Vector3 AutoplayBot::Waypoint(Vector3 player, Vector3 target) const {
    const GameObject* gate = _world->FindObject(GATE);
    const GameObject* inside = _world->FindObject(GATE_INSIDE);
    const GameObject* outside = _world->FindObject(GATE_OUTSIDE);
    if (gate == nullptr || inside == nullptr || outside == nullptr) return target;
    const Vector3 gatePosition = Position(gate);
    const bool playerInside = IsInside(player);
    // Past the gate's line the player is on the target's side, and from there the way is straight.
    if (playerInside == IsInside(target)) return target;
    const Vector3 before = playerInside ? Position(inside) : Position(outside);
    const Vector3 beyond = playerInside ? Position(outside) : Position(inside);
    // With the gate at z 10 and the near point at z 7, a player within 3.1 of the gate in z and
    // 0.8 in x may go through. One 2 units off in x is sent to the near point first, or it would
    // push against the wall.
    const bool lined = std::abs(player.x - gatePosition.x) <= GATE_LANE &&
                       std::abs(player.z - gatePosition.z) <= std::abs(before.z - gatePosition.z) + 0.1f;
    return lined ? beyond : before;
}

bool AutoplayBot::Walk(Vector3 player, Vector3 target, float within) {
    if (FlatDistance(player, target) <= within) {
        Release();
        return false;
    }
    const Vector3 waypoint = Waypoint(player, target);
    Vector2 direction = Vector2{waypoint.x - player.x, waypoint.z - player.z}.Normalized();

    // A push that gets nowhere (a corner, another body) turns into a short step to the side.
    if (!_pressed || FlatDistance(player, _stuckFrom) > STUCK_DISTANCE) {
        // Measured from where the last count began and not from the previous frame, so slow but
        // steady movement still restarts it.
        _stuckFrom = player;
        _stuckSince = Now();
    } else if (Now() - _stuckSince > STUCK_SECONDS) {
        _sidestepUntil = Now() + SIDESTEP_SECONDS;
        _stuckFrom = player;
        _stuckSince = Now();
    }
    // A quarter turn of the push: (1, 0) becomes (0, 1). It lasts half a second, after which the
    // straight way is tried again.
    if (Now() < _sidestepUntil) direction = Vector2{-direction.y, direction.x};
    Push(direction);
    return true;
}

void AutoplayBot::Push(Vector2 direction) {
    Input& input = _world->GetInput();
    // Worked out in canvas units and scaled to the screen last, so that every screen size gets the
    // same push.
    const float scale = input.ScreenScale();
    // The first frame only puts the finger down at the centre. The joystick takes its origin from
    // where the press began, so the push itself can start no sooner than the next frame.
    if (!_pressed) {
        input.SetPointerPosition(STICK_CENTRE * scale);
        input.SetPointerButton(0, true);
        _pressed = true;
        return;
    }
    float radius = 150.0f;
    if (const PlayerMovement* movement = _world->FirstLiveObjectOfType<PlayerMovement>()) {
        if (const OnScreenJoystick* stick = movement->Joystick()) radius = stick->CanvasRadius();
    }
    // At scale 0.5 and radius 150, a push of (1, 0) puts the pointer at (771, 1700) * 0.5 =
    // (385.5, 850), the stick's full deflection.
    input.SetPointerPosition((STICK_CENTRE + direction * radius) * scale);
}

void AutoplayBot::Release() {
    // Acts only on the stick's own press; a finger put down by Tap is lifted in UsePanel.
    if (!_pressed) return;
    _world->GetInput().SetPointerButton(0, false);
    _pressed = false;
}

bool AutoplayBot::UsePanel() {
    Input& input = _world->GetInput();
    // Comes before the search for a panel, so that the finger lifts even if the tap has just
    // closed it.
    if (_tapping) {
        input.SetPointerButton(0, false);
        _tapping = false;
        return true;
    }
    UpgradePopupController* open = nullptr;
    for (UpgradePopupController* panel : _world->FindObjectsOfType<UpgradePopupController>()) {
        if (panel->IsOpen()) open = panel;
    }
    if (open == nullptr) {
        _panelSeenAt.reset();
        _boughtThisVisit = false;
        // A panel on its way out still covers the stick: a press now would be lost under it.
        if (!FullScreenPanel::AnyShown(*_world)) return false;
        Release();
        return true;
    }
    if (_pressed) {
        // The stick is still held from the walk onto the pad: the finger lifts before it taps.
        Release();
        return true;
    }
    if (!_panelSeenAt) _panelSeenAt = Now();
    if (Now() - *_panelSeenAt < PANEL_SETTLE) return true;
    // Laid out for the current screen size before Tap reads a button's rectangle.
    _layout.Compute(
        *_world, {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())}, false);
    Button* buy = _boughtThisVisit ? nullptr : BuyButtonToTap(*open);
    if (buy != nullptr) {
        Tap(*buy);
        _boughtThisVisit = true;
        // Starts the settling time again, so the close button is tapped only after another half
        // second.
        _panelSeenAt = Now();
        return true;
    }
    if (Button* close = CloseButtonOf(*open)) Tap(*close);
    // Reached after a purchase and also when no row could be bought, so a visit without a purchase
    // is followed by the same cooldown.
    _nextUpgradeLook = Now() + UPGRADE_COOLDOWN;
    Start(Goal::Collect);
    return true;
}

UpgradePopupArea* AutoplayBot::AffordableUpgradePad() {
    const InventoryElement* wallet = _view.Wallet();
    if (wallet == nullptr) return nullptr;
    const float multiplier = RemoteManager::Of(*_world).PlayerUpgradeMultiplier;
    for (UpgradePopupArea* pad : _world->FindObjectsOfType<UpgradePopupArea>()) {
        if (pad->PopupType != UpgradePopupType::PlayerUpgrades) continue;
        for (const UpgradableSo* upgrade : pad->UpgradeDataList) {
            if (upgrade == nullptr || upgrade->IsMaxedOut() || !upgrade->IsBuyable()) continue;
            // A cost of 40 with a multiplier of 1.5 makes 60, so the wallet must hold 120 before
            // the pad is worth a trip.
            const double price = upgrade->UpgradeCost() * multiplier;
            if (price * UPGRADE_BUDGET_SHARE <= wallet->CountInInventory()) return pad;
        }
    }
    return nullptr;
}

Button* AutoplayBot::BuyButtonToTap(UpgradePopupController& panel) const {
    const Transform* rows = panel.RowsContainer.Get();
    if (rows == nullptr) return nullptr;
    for (const UpgradeableRowUI* row : rows->GetGameObject().GetComponentsInChildren<UpgradeableRowUI>()) {
        const BuyButton* buy = row->BuyWithMoneyButton.Get();
        // Rows whose buy button is hidden are passed over, and the first one that can be pressed
        // wins, whatever its price.
        if (buy == nullptr || !buy->GetGameObject().ActiveInHierarchy()) continue;
        Button* button = buy->GetComponent<Button>();
        if (button != nullptr && button->Interactable) return button;
    }
    return nullptr;
}

Button* AutoplayBot::CloseButtonOf(UpgradePopupController& panel) const {
    const Transform* rows = panel.RowsContainer.Get();
    for (Button* button : panel.GetGameObject().GetComponentsInChildren<Button>()) {
        // Takes the first button that is not inside the list of rows, which keeps a row's buy
        // button from being mistaken for the close button.
        if (rows == nullptr || !button->GetTransform().IsChildOf(*rows)) return button;
    }
    return nullptr;
}

void AutoplayBot::Tap(const Button& button) {
    const RectTransform* rect = button.GetComponent<RectTransform>();
    if (rect == nullptr) return;
    Input& input = _world->GetInput();
    // Already in screen pixels, so it is not multiplied by the screen scale as the stick's
    // position is.
    input.SetPointerPosition(rect->ScreenRect().Center());
    input.SetPointerButton(0, true);
    _tapping = true;
}

}  // namespace halvorn
