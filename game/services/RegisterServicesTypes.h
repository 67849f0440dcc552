#pragma once

namespace halvorn {

class TypeRegistry;

// The component and data-asset types of the services (remote tuning and its object enabler) that
// content may name.
void RegisterServicesTypes(TypeRegistry& registry);

}  // namespace halvorn
