#pragma once

namespace halvorn {

class TypeRegistry;

// Every type content can name, system by system, in one ordered list: a system registers after the ones
// it builds on, so that its types may chain theirs.
void RegisterGameTypes(TypeRegistry& registry);

}  // namespace halvorn
