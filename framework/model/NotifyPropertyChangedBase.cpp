/*
 * Keeps the list of change handlers and calls them with this model and the written property's
 * name. SetField assigns the field before it notifies, so handlers see the new value.
 */
#include "framework/model/NotifyPropertyChangedBase.h"

namespace qv::drux::framework {

void NotifyPropertyChangedBase::AddPropertyChanged(PropertyChangedEventHandler handler) {
    PropertyChanged.Add(std::move(handler));
}

void NotifyPropertyChangedBase::RemovePropertyChanged(const PropertyChangedEventHandler& handler) {
    PropertyChanged.Remove(handler);
}

void NotifyPropertyChangedBase::OnPropertyChanged(const std::string& propertyName) {
    if (PropertyChanged.Empty()) {
        return;
    }
    const PropertyChangedEventArgs args{propertyName};
    PropertyChanged.Invoke(this, args);
}

}  // namespace qv::drux::framework
