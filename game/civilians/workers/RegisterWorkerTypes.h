/*
 * Declares the call that registers the worker components by name.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterWorkerTypes(TypeRegistry& registry);

}  // namespace halvorn
