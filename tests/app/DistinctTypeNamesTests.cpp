// Compiled, not run: two classes of one name in one namespace break the one-definition rule once both
// are linked into the game; side by side in one file they do not even compile. The inspector's field
// rows (built with the development features) and the app's view of the enemies once shared a name.
#include "app/EnemyView.h"
#include "engine/devui/FieldEditor.h"

#if HALVORN_DEV_FEATURES
namespace halvorn {
namespace {

[[maybe_unused]] void UsesBoth(World& world, const FieldView& row) {
    const EnemyView enemies(world);
    (void)enemies;
    (void)row.Name;
}

}  // namespace
}  // namespace halvorn
#endif
