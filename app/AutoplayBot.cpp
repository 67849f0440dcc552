#include "app/AutoplayBot.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/scene/World.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/CollectibleResourceSpawner.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/StackArea.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/player/PlayerMovement.h"
#include "game/player/carrying/PlayerColliderTrigger.h"

namespace halvorn {

namespace {

// The objects of a base that show the way out: a gate in the wall, with a point before it on each side.
constexpr const char* GATE = "ExitGate";
constexpr const char* GATE_INSIDE = "GateInside";
constexpr const char* GATE_OUTSIDE = "GateOutside";
// Within this of the gate's middle line the player is lined up to pass through.
constexpr float GATE_LANE = 0.8f;
constexpr float SIDESTEP_SECONDS = 0.5f;
// Where it waits for notes, and how close it stands to a delivery square's centre.
constexpr float NEAR_SPAWNER = 1.5f;

float FlatDistance(Vector3 a, Vector3 b) {
    return Vector2{a.x - b.x, a.z - b.z}.Length();
}

}  // namespace

AutoplayBot::AutoplayBot(World& world) : _world(&world), _view(world) {}

double AutoplayBot::Now() const {
    return _world->GetTime().GameTime();
}

void AutoplayBot::BeforeFrame() {
    const std::optional<Vector3> player = _view.Position();
    if (!player) {
        Release();
        return;
    }
    Decide(*player);
    switch (_goal) {
        case Goal::Collect:
            if (auto note = NearestNote(*player)) {
                Walk(*player, *note, ARRIVED);
            } else if (auto spawner = NearestSpawner(*player)) {
                Walk(*player, *spawner, NEAR_SPAWNER);
            } else {
                Release();
            }
            break;
        case Goal::Deliver:
            if (auto delivery = Delivery()) {
                if (!Walk(*player, *delivery, ARRIVED)) Arrive();
            }
            break;
        case Goal::Buy:
            if (UnlockArea* area = _area.Get()) {
                if (!Walk(*player, area->GetTransform().Position(), ARRIVED)) Arrive();
            }
            break;
    }
}

void AutoplayBot::Decide(Vector3 player) {
    StackArea* pile = _view.MoneyPile();
    const int carried = pile != nullptr ? pile->CountInStack : 0;
    auto start = [this](Goal goal) {
        _goal = goal;
        _arrivedAt.reset();
    };
    auto buyOrCollect = [&] {
        UnlockArea* area = CheapestLockedArea();
        if (area != nullptr && CanPay(*area)) {
            _area = area->Handle<UnlockArea>();
            start(Goal::Buy);
        } else {
            start(Goal::Collect);
        }
    };
    const bool waitedTooLong = _arrivedAt && Now() - *_arrivedAt > PATIENCE;

    switch (_goal) {
        case Goal::Buy: {
            UnlockArea* area = _area.Get();
            if (area == nullptr || area->IsUnlock() || !CanPay(*area) || waitedTooLong) buyOrCollect();
            break;
        }
        case Goal::Deliver:
            if (carried == 0 || waitedTooLong) buyOrCollect();
            break;
        case Goal::Collect: {
            if (carried == 0) {
                UnlockArea* area = CheapestLockedArea();
                if (area != nullptr && CanPay(*area)) buyOrCollect();
                break;
            }
            UnlockArea* area = CheapestLockedArea();
            const InventoryElement* wallet = _view.Wallet();
            const int owned = wallet != nullptr ? wallet->CountInInventory() : 0;
            const bool enoughForNext = area != nullptr && owned + CarriedValue() >= area->RemainingCost();
            if (pile->IsFull() || !NearestNote(player) || enoughForNext) start(Goal::Deliver);
            break;
        }
    }
}

void AutoplayBot::Arrive() {
    if (!_arrivedAt) _arrivedAt = Now();
}

int AutoplayBot::CarriedValue() {
    StackArea* pile = _view.MoneyPile();
    const ResourceSo* money = _view.Money();
    if (pile == nullptr || money == nullptr) return 0;
    return pile->CountInStack * money->Value;
}

std::optional<Vector3> AutoplayBot::NearestNote(Vector3 player) {
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    const ResourceSo* money = _view.Money();
    for (CollectibleResource* note : _world->FindObjectsOfType<CollectibleResource>()) {
        const ResourceObject* item = note->MyObject();
        if (!note->IsCollectible || item == nullptr || item->ResourceData != money) continue;
        if (item->IsHoming() || item->IsFlying()) continue;
        const Vector3 at = note->GetTransform().Position();
        const float distance = FlatDistance(player, at);
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

std::optional<Vector3> AutoplayBot::NearestSpawner(Vector3 player) const {
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    for (CollectibleResourceSpawner* spawner : _world->FindObjectsOfType<CollectibleResourceSpawner>()) {
        const Vector3 at = spawner->GetTransform().Position();
        const float distance = FlatDistance(player, at);
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

std::optional<Vector3> AutoplayBot::Delivery() const {
    const PlayerColliderTrigger* square = _world->FindFirstObjectOfType<PlayerColliderTrigger>();
    if (square == nullptr) return std::nullopt;
    return square->GetTransform().Position();
}

UnlockArea* AutoplayBot::CheapestLockedArea() {
    const ResourceSo* money = _view.Money();
    UnlockArea* cheapest = nullptr;
    for (UnlockArea* area : _world->FindObjectsOfType<UnlockArea>()) {
        if (area->IsUnlock() || area->Data == nullptr || area->Data->ResourceType != money) continue;
        if (cheapest == nullptr || area->RemainingCost() < cheapest->RemainingCost()) cheapest = area;
    }
    return cheapest;
}

bool AutoplayBot::CanPay(const UnlockArea& area) {
    const InventoryElement* wallet = _view.Wallet();
    return wallet != nullptr && area.Data != nullptr && area.Data->ResourceType == _view.Money() &&
           wallet->CanBuy(area.RemainingCost());
}

Vector3 AutoplayBot::Waypoint(Vector3 player, Vector3 target) const {
    const GameObject* gate = _world->FindObject(GATE);
    const GameObject* inside = _world->FindObject(GATE_INSIDE);
    const GameObject* outside = _world->FindObject(GATE_OUTSIDE);
    if (gate == nullptr || inside == nullptr || outside == nullptr) return target;
    const Vector3 gatePosition = gate->GetTransform().Position();
    const Vector3 insidePosition = inside->GetTransform().Position();
    const Vector3 outsidePosition = outside->GetTransform().Position();
    // Which side of the wall a point is on: the side of the inside point or the other.
    const float insideSign = insidePosition.z - gatePosition.z;
    auto isInside = [&](Vector3 at) { return (at.z - gatePosition.z) * insideSign > 0.0f; };
    const bool playerInside = isInside(player);
    if (playerInside == isInside(target)) return target;
    const Vector3 before = playerInside ? insidePosition : outsidePosition;
    const Vector3 beyond = playerInside ? outsidePosition : insidePosition;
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
        _stuckFrom = player;
        _stuckSince = Now();
    } else if (Now() - _stuckSince > STUCK_SECONDS) {
        _sidestepUntil = Now() + SIDESTEP_SECONDS;
        _stuckFrom = player;
        _stuckSince = Now();
    }
    if (Now() < _sidestepUntil) direction = Vector2{-direction.y, direction.x};
    Push(direction);
    return true;
}

void AutoplayBot::Push(Vector2 direction) {
    Input& input = _world->GetInput();
    if (!_pressed) {
        input.SetPointerPosition(STICK_CENTRE);
        input.SetPointerButton(0, true);
        _pressed = true;
        return;
    }
    float radius = 150.0f;
    if (const PlayerMovement* movement = _world->FindFirstObjectOfType<PlayerMovement>()) {
        if (const OnScreenJoystick* stick = movement->Joystick()) radius = stick->ScreenRadius();
    }
    input.SetPointerPosition(STICK_CENTRE + direction * radius);
}

void AutoplayBot::Release() {
    if (!_pressed) return;
    _world->GetInput().SetPointerButton(0, false);
    _pressed = false;
}

}  // namespace halvorn
