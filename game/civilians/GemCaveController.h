#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/ProcessCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ObjectTemplate;
class RichTextLabel;
class StackArea;

// The gem cart behind the mine's doors. Its process fills an empty cart, which then rolls out with a
// random number of gems; miners draw them one by one, and the empty cart rolls back in.
class GemCaveController : public ProcessCore {
public:
    static constexpr float DOOR_ANGLE = 140.0f;
    static constexpr float DOOR_OPEN_TIME = 1.75f;
    static constexpr float CART_OUT_DELAY = 1.75f;
    static constexpr float CART_MOVE_TIME = 2.0f;
    static constexpr float CART_OUT_Z = 2.0f;
    static constexpr float CART_IN_Z = -1.0f;
    static constexpr float DOOR_CLOSE_TIME = 1.0f;
    static constexpr float DOOR_CLOSE_DELAY = 1.7f;

    int32_t CurrentGemCount = 0;
    bool IsCartActive = false;
    // Minimum and maximum gem count, the maximum excluded.
    Vector2 RandomGemCount{5.0f, 10.0f};
    Ref<RichTextLabel> CountText;
    Ref<Transform> LeftDoor;
    Ref<Transform> RightDoor;
    Ref<Transform> MineCart;
    // The two gem piles on the cart; the second is where drawn gems come from.
    std::vector<Ref<GameObject>> Gems;
    const ObjectTemplate* GemResource = nullptr;

    static void Reflect(TypeBuilder<GemCaveController>& builder);

    void OnDestroy() override;

    // One gem onto the stack; the last one sends the cart back in.
    void GatherResources(StackArea& stack);
    int32_t BeginGemCount() const { return _beginGemCount; }

protected:
    // Refused while the cart is out or still holds gems.
    void OnProcessStart(std::function<void()> onPreparationCompleted) override;
    void OnProcess() override {}
    void OnProcessEnd() override;

private:
    void UpdateLabel() const;
    void ShowPile(size_t index, bool shown) const;
    void RollOut();
    void RollIn();
    void KillMoves();

    int32_t _beginGemCount = 0;
    std::vector<TweenHandle> _moves;
};

}  // namespace halvorn
