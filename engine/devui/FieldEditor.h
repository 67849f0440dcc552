#pragma once

#if HALVORN_DEV_FEATURES

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Result.h"

namespace halvorn {

class AssetDatabase;
class Component;
class TypeRegistry;
struct ProjectSettings;

// One reflected field of a component, as the inspector lists it.
struct FieldView {
    std::string Name;
    std::string TypeName;  // as the registry names it: "float", "Vector3", "list of asset", ...
    bool Editable = false;
    // The text last applied to this field of this component through the editor; empty if none was.
    std::string LastApplied;
};

// Edits a component's reflected fields from text, through the registry's fields and value codecs: what a
// developer types is what a content file would hold for the field ("3", "true", "[1, 2, 0.5]",
// "#FF8800", "Fire", "asset:economy/Money"). Text that is not JSON is taken as a string, so names and
// enum members need no quotes.
//
// A value the field's codec refuses changes nothing and comes back as the codec's own problem text.
// Lists, records and response lists are not edited here: their codecs fill them element by element, so a
// bad element would leave them half written.
class FieldEditor {
public:
    FieldEditor(const TypeRegistry& registry, AssetDatabase& assets,
                const ProjectSettings* settings = nullptr);

    // The fields of the component's registered type, in the order the type lists them; empty for a
    // component of an unregistered type.
    std::vector<FieldView> Fields(const Component& component) const;
    Status Apply(Component& component, std::string_view field, std::string_view text);

private:
    using AppliedKey = std::tuple<uint32_t, uint32_t, std::string>;

    static AppliedKey KeyOf(const Component& component, std::string_view field);

    const TypeRegistry* _registry;
    AssetDatabase* _assets;
    const ProjectSettings* _settings;
    std::map<AppliedKey, std::string> _applied;
};

}  // namespace halvorn

#endif
