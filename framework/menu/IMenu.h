#pragma once

#include "engine/core/IDisposable.h"

namespace qv::drux::framework::menu {

// A menu view's operations.
class IMenu : public engine::IDisposable {
  public:
    virtual void SetActive(bool active) = 0;
    // Active in the hierarchy: its own flag and those of all its parents are on.
    virtual bool ActiveSelf() const = 0;
    virtual bool DestroyWhenClosed() const = 0;
    virtual void InitializeView() = 0;
    virtual void UpdateView() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Dispose(bool disposing) = 0;
    using engine::IDisposable::Dispose;
};

}  // namespace qv::drux::framework::menu
