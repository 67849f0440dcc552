/*
 * Loads a small economy scene from content files, backed by a save directory, and plays it the way
 * a player would. Movement goes through the virtual stick by way of pointer input, and purchases
 * go through a real button press. Time advances solely through Frames, which ticks the world and
 * then calls the AfterFrame hook, so an observer sees each completed frame. PlayRound strings the
 * steps together: gather notes, deliver them, then put the money into an area or, once both are
 * unlocked, into the speed upgrade.
 */
#include "tests/game/economy/EconomyYard.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ProjectPhysicsSettings.h"
#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/content/ContentSource.h"
#include "engine/core/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/MoneyCollectibleSpawner.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/upgrades/BuyButton.h"
#include "game/framework/IntRef.h"

namespace halvorn::testing {

namespace {

constexpr Vector2 STICK_CENTRE{600.0f, 500.0f};
// Pointer distance for a full tilt: axes of length 1 put the pointer 150 away from the centre.
constexpr float STICK_RADIUS = 150.0f;
constexpr std::string_view DRIVER_NAME = "YardDriver";

const std::filesystem::path& YardContent() {
    static const std::filesystem::path path =
        std::filesystem::path(HALVORN_SOURCE_DIR) / "tests/game/economy/yard";
    return path;
}

template <class T>
T& ComponentOf(const World& world, std::string_view objectName) {
    GameObject* object = world.FindObject(objectName);
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr) std::abort();  // the yard's content is fixed; a missing part is a broken test
    return *component;
}

// Runs what the driver asks for inside the next frame's update, where the game's own input handling runs,
// so that what it changes is saved with that frame.
class InFrameActions : public Component {
public:
    std::vector<std::function<void()>> Pending;
    void OnUpdate() override {
        std::vector<std::function<void()>> due;
        // Taking the list out first means an action may queue another without disturbing this
        // loop; the new one waits for the next update.
        due.swap(Pending);
        for (auto& action : due) action();
    }
};

}  // namespace

EconomyYard::EconomyYard(const std::filesystem::path& saveDirectory) {
    // The order of these steps matters. Types are registered before settings and content that use
    // them are read, and the settings come before the world, which needs their fixed step. The
    // save store and physics are in place before the scene loads, so its objects start from what
    // this directory holds. Problems from the three loading steps gather in one report.
    RegisterGameTypes(_registry);
    const ContentSource source = ContentSource::FromDirectory(YardContent());
    _settings = LoadProjectSettings(source, _registry, _report);
    _world.emplace(WorldSettings{.Seed = 7, .FixedDeltaTime = _settings.FixedStep});
    _world->SetSaveStore(SaveStore::OpenInDirectory(saveDirectory));
    _world->AddModule<PhysicsWorld>(*_world, PhysicsSettingsOf(_settings));
    ContentLoader loader(*_world, _registry, &_settings);
    loader.LoadLibrary(source, _report);
    const std::string scene = std::string(_settings.SceneFile(0));
    // A scene file that cannot be read is passed on as empty text.
    loader.LoadScene({scene, source.Read(scene).ValueOr("")}, _report);
}

EconomyYard::~EconomyYard() {
    // Destroys the world first, while the registry, the settings and the other members it was
    // built with still exist.
    _world.reset();
}

InventoryElement& EconomyYard::Wallet() const {
    return ComponentOf<InventoryElement>(*_world, "Money");
}

PlayerStackArea& EconomyYard::MoneyPile() const {
    return ComponentOf<PlayerStackArea>(*_world, "MoneyPile");
}

// Every number other than 1 means the second area.
UnlockArea& EconomyYard::Area(int number) const {
    return ComponentOf<UnlockArea>(*_world, number == 1 ? "Turret1Area" : "Turret2Area");
}

UpgradableSo& EconomyYard::MoveSpeed() {
    return *_world->Assets().Find<UpgradableSo>("upgrades/PlayerMoveSpeed");
}

bool EconomyYard::IsActive(const std::string& objectName) const {
    // A name that does not exist gives false as well, just like an object the lookup does not
    // find.
    return _world->FindObject(objectName) != nullptr;
}

Vector3 EconomyYard::PlayerPosition() const {
    return _world->FindObject("Player")->GetTransform().Position();
}

int32_t EconomyYard::NotesOnTheGround() {
    return _world->Assets().Find<IntRef>("economy/MoneyOnTheGround")->Value();
}

void EconomyYard::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _world->Tick(FRAME);
        if (AfterFrame) AfterFrame();
    }
}

// The stick has to be pressed at its centre for one frame before it is dragged, so that the drag
// is measured from there. The first push therefore takes two frames and later ones take one, until
// the stick is released.
void EconomyYard::Push(Vector2 axes) {
    Input& input = _world->GetInput();
    if (!_stickDown) {
        input.SetPointerPosition(STICK_CENTRE);
        input.SetPointerButton(0, true);
        _stickDown = true;
        Frames(1);
    }
    input.SetPointerPosition(STICK_CENTRE + axes * STICK_RADIUS);
    Frames(1);
}

void EconomyYard::ReleaseStick() {
    // Costs no frame when the stick is already up, so callers can release it without checking.
    if (!_stickDown) return;
    _world->GetInput().SetPointerButton(0, false);
    _stickDown = false;
    Frames(1);
}

// Steers in a straight line, with no way round obstacles, and corrects its heading from the
// current position before each frame. Height is ignored. An offset of 3 in x and 4 in z becomes
// the direction (0.6, 0.8) and puts the pointer at (690, 620). The limit is in game time, and the
// stick is released whether the target is reached or not.
bool EconomyYard::WalkTo(Vector3 target, float maxSeconds, float within) {
    const double deadline = _world->GetTime().GameTime() + maxSeconds;
    while (_world->GetTime().GameTime() < deadline) {
        const Vector3 offset = target - PlayerPosition();
        const Vector2 flat{offset.x, offset.z};
        if (flat.Length() <= within) {
            ReleaseStick();
            return true;
        }
        Push(flat.Normalized());
    }
    ReleaseStick();
    return false;
}

bool EconomyYard::WaitUntil(const std::function<bool()>& done, float maxSeconds) {
    ReleaseStick();
    const double deadline = _world->GetTime().GameTime() + maxSeconds;
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // counts as success.
    while (!done()) {
        if (_world->GetTime().GameTime() >= deadline) return false;
        Frames(1);
    }
    return true;
}

void EconomyYard::SpawnMoney() {
    ComponentOf<MoneyCollectibleSpawner>(*_world, "MoneySpawner").SpawnResource();
}

bool EconomyYard::PressBuyUpgrade() {
    Button* button = nullptr;
    // Stops at the first BuyButton that has a Button beside it; if there is none, the pointer ends
    // up null and the method reports false.
    for (BuyButton* buy : _world->FindObjectsOfType<BuyButton>()) {
        if ((button = buy->GetComponent<Button>()) != nullptr) break;
    }
    if (button == nullptr) return false;
    GameObject* driver = _world->FindObject(DRIVER_NAME);
    if (driver == nullptr) driver = &_world->CreateObject(std::string(DRIVER_NAME));
    auto* actions = driver->GetComponent<InFrameActions>();
    if (actions == nullptr) actions = &driver->AddComponent<InFrameActions>();
    bool pressed = false;
    // The action writes to a local of this method, so it has to run before the method returns; the
    // frames below see to that. The button is held by handle because it may be gone by then, in
    // which case nothing is pressed and the result stays false.
    actions->Pending.push_back([&pressed, handle = button->Handle<Button>()] {
        if (Button* target = handle.Get()) pressed = target->Press();
    });
    Frames(2);  // the driver's first frame, then the press
    return pressed;
}

// The results of the walks and waits are ignored on purpose of the loop: a step that runs out of
// time simply lets the round go on, and the next round starts from whatever state is left.
void EconomyYard::PlayRound() {
    WalkTo(FIELD);
    // Notes left over from an earlier round are gathered before new ones are spawned.
    if (NotesOnTheGround() == 0) SpawnMoney();
    WaitUntil([this] { return NotesOnTheGround() == 0 || MoneyPile().IsFull(); }, 8.0f);
    // The last notes are still flying onto the back.
    Frames(100);
    WalkTo(DELIVERY);
    WaitUntil([this] { return MoneyPile().CountInStack == 0; }, 5.0f);
    Frames(50);

    for (int number : {1, 2}) {
        UnlockArea& area = Area(number);
        if (area.IsUnlock()) continue;
        WalkTo(number == 1 ? AREA_1 : AREA_2);
        // Stops as well when the wallet is empty. An area that is still locked is visited again in
        // the next round.
        WaitUntil([&] { return area.IsUnlock() || Wallet().CountInInventory() == 0; }, 6.0f);
        // One area per round, the first before the second; the upgrade below is reached only when
        // both were already unlocked.
        return;
    }
    UpgradableSo& speed = MoveSpeed();
    if (speed.IsMaxedOut() || !Wallet().CanBuy(static_cast<int32_t>(speed.UpgradeCost()))) return;
    WalkTo(UPGRADE_AREA);
    Frames(20);
    PressBuyUpgrade();
    WalkTo(FIELD);
}

}  // namespace halvorn::testing
