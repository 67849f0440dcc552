#pragma once

namespace halvorn {

class EnemyAIController;

// Something that draws enemies to itself (a landmine) and must hear when one of them dies on the way.
class IEnemyLure {
public:
    virtual ~IEnemyLure() = default;

    virtual void OnEnemyDied(EnemyAIController& enemy) = 0;
};

}  // namespace halvorn
