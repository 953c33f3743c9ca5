/*
 * Showing and hiding switch the view's whole game object on and off, and the presenter reads that
 * state back to tell whether the menu is open.
 */
#include "framework/menu/AbsMenuView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace qv::drux::framework::menu {

void AbsMenuView::SetActive(bool active) {
    gameObject().SetActive(active);
}

bool AbsMenuView::ActiveSelf() const {
    // Parents count: a view switched on under an inactive parent reports false.
    return gameObject().ActiveInHierarchy();
}

void AbsMenuView::InitializeView() {
    gameObject().SetLocalPosition(engine::Vector3::Zero());
    gameObject().SetLocalScale(engine::Vector3::One());
    gameObject().SetRotation(0.0f);
}

void AbsMenuView::UpdateView() {
    InitializeView();
}

void AbsMenuView::Open() {
    SetActive(true);
}

void AbsMenuView::Close() {
    SetActive(false);
}

void AbsMenuView::Dispose(bool disposing) {
    SetActive(false);
    // With the flag unset, even Dispose(true) leaves the object in the scene, hidden.
    if (disposing && _destroyWhenClosed) {
        scene().Destroy(gameObject());
    }
}

void AbsMenuView::Dispose() {
    SetActive(false);
}

}  // namespace qv::drux::framework::menu
