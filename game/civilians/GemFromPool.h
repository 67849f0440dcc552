#pragma once

namespace halvorn {

class ObjectTemplate;
class StackArea;
class Transform;

// Takes a gem from the pool at `at`, under `parent`, and sends it flying onto the stack. A template that
// is missing or no item is logged against `parent` and gives nothing.
void GiveGemFromPool(const ObjectTemplate* gem, const Transform& at, Transform& parent, StackArea& stack);

}  // namespace halvorn
