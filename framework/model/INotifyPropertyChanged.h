#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace qv::drux::framework {

class INotifyPropertyChanged;

struct PropertyChangedEventArgs {
    std::string PropertyName;
};

// A change handler receives the model that changed and the name of the property written.
using PropertyChangedEventHandler =
    engine::Delegate<INotifyPropertyChanged*, const PropertyChangedEventArgs&>;

// A model that tells listeners which of its properties was written.
class INotifyPropertyChanged {
  public:
    virtual ~INotifyPropertyChanged() = default;
    virtual void AddPropertyChanged(PropertyChangedEventHandler handler) = 0;
    virtual void RemovePropertyChanged(const PropertyChangedEventHandler& handler) = 0;
};

}  // namespace qv::drux::framework
