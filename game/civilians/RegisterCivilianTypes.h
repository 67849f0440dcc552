#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterCivilianTypes(TypeRegistry& registry);

}  // namespace halvorn
