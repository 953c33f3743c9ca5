#pragma once

#include <string>

#include "engine/core/Multicast.h"
#include "framework/model/INotifyPropertyChanged.h"

namespace qv::drux::framework {

// The change notification and an assign-and-notify helper.
class NotifyPropertyChangedBase : public INotifyPropertyChanged {
  public:
    engine::Multicast<INotifyPropertyChanged*, const PropertyChangedEventArgs&> PropertyChanged;

    void AddPropertyChanged(PropertyChangedEventHandler handler) override;
    void RemovePropertyChanged(const PropertyChangedEventHandler& handler) override;

  protected:
    // Calls the handlers (first added first) with this model and the name; none: nothing.
    virtual void OnPropertyChanged(const std::string& propertyName);

    // Assigns and notifies only when the value differs; true when it did.
    template <class T>
    bool SetField(T& field, const T& value, const std::string& propertyName) {
        if (field == value) {
            return false;
        }
        field = value;
        OnPropertyChanged(propertyName);
        return true;
    }
};

}  // namespace qv::drux::framework
