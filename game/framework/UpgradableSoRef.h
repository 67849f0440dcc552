#pragma once

#include "game/framework/RefValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UpgradableSo;

// The upgradable value currently in focus (the one an upgrade panel shows). Upgradable values are data
// assets that live for the whole run, so a plain pointer is safe here; the asset does not own it.
class UpgradableSoRef : public RefValue {
public:
    static void Reflect(TypeBuilder<UpgradableSoRef>& builder);
    UpgradableSo* Value() const { return _value; }
    void SetValue(UpgradableSo* value) {
        _value = value;
        ValueHasChanged();
    }

private:
    UpgradableSo* _value = nullptr;
};

}  // namespace halvorn
