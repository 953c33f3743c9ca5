/*
 * Counts the active rows, picks the panel picture made for that count and places the ribbon, close
 * button and version from the same count. Fit keeps no state between runs, so repeating it in
 * every update is harmless.
 */
#include "app/scene/SettingsPanelFit.h"

#include <algorithm>

#include "app/scene/MenuLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace app::scene {

void SettingsPanelFit::Awake() {
    RequestUpdates();
}

int SettingsPanelFit::RowsShown() const {
    int shown = 0;
    if (rows != nullptr) {
        for (const auto& row : rows->Children()) {
            shown += row->ActiveSelf() ? 1 : 0;
        }
    }
    // With no rows active this still gives 1, so Fit's index of shown - 1 cannot go below zero.
    return std::max(shown, 1);
}

void SettingsPanelFit::Fit() {
    if (panel == nullptr || pictures.empty()) {
        return;
    }
    // With five active rows but three pictures, shown becomes 3 and the last picture is used.
    const int shown = std::min(RowsShown(), static_cast<int>(pictures.size()));
    const engine::Sprite& picture = pictures[static_cast<std::size_t>(shown - 1)];
    if (panel->GetSprite() != picture) {
        panel->SetSprite(picture);
        panel->SetSize({static_cast<float>(picture.Picture()->Width()),
                        static_cast<float>(picture.Picture()->Height())});
    }
    const float top = SettingsPanelHeight(shown) * 0.5f;
    if (ribbon != nullptr) {
        ribbon->SetLocalPosition({0.0f, top - 2.0f, 0.0f});
    }
    if (close != nullptr) {
        close->SetLocalPosition({kSettingsPanelWidth * 0.5f - 16.0f, top - 16.0f, 0.0f});
    }
    if (version != nullptr) {
        version->SetLocalPosition({kMenuCentreX, kSettingsPanelAt.y - top + 46.0f, 0.0f});
    }
}

}  // namespace app::scene
