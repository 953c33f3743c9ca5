/*
 * Drives the menus on top of the board world by publishing the menu messages and sending taps
 * through the engine's input. The presenters are looked up once at construction and kept as plain
 * pointers. Taps are scheduled and then served by a tick, and those that arrive at the finger-tap
 * event are kept in fingerTaps.
 */
#include "tests/support/MenuWorld.h"

#include "engine/async/Scheduler.h"

namespace testsupport {

namespace {

using game::MenuNames;
namespace menu = qv::drux::framework::menu;

app::world::HeadlessWorld::Options On(engine::IHaptics& haptics, const std::string& version) {
    app::world::HeadlessWorld::Options o;
    o.haptics = &haptics;
    o.version = version;
    return o;
}

}  // namespace

MenuWorld::MenuWorld() : MenuWorld(Options{}) {}

// The haptics live in the first base, so they exist before their address goes into the options. As
// that field is then set, BoardWorld keeps it and does not put in its own.
MenuWorld::MenuWorld(Options options)
    : MenuWorldParts(options.canVibrate), BoardWorld(On(haptics, options.version)) {
    Input().OnFingerTap += engine::Delegate<engine::Vector2>::Of(this, &MenuWorld::FingerTapped);
    home_ = &Container().Resolve<game::HomePanelPresenter>();
    settingsMenu_ = &Container().Resolve<game::SettingsMenuPresenter>();
    win_ = &Container().Resolve<game::WinMenuPresenter>();
}

void MenuWorld::Open(MenuNames name, std::shared_ptr<menu::IMenuData> data) {
    // Held until the function returns, so the handlers of the message run with the loop's
    // scheduler entered.
    engine::Scheduler::Enter entered(Loop().scheduler());
    Publish(game::OpenMenuEvent(name, std::move(data)));
}

void MenuWorld::Close(MenuNames name) {
    engine::Scheduler::Enter entered(Loop().scheduler());
    Publish(game::CloseMenuEvent(name));
}

void MenuWorld::CloseOthers(std::vector<MenuNames> keep) {
    engine::Scheduler::Enter entered(Loop().scheduler());
    Publish(game::CloseOtherMenuEvent(std::move(keep)));
}

void MenuWorld::OpenWinMenu(std::shared_ptr<menu::IMenuData> data) {
    Open(MenuNames::WinMenu, std::move(data));
    // Runs 1.51 s, a little past the 1.5 s wait, so the result does not hang on the exact end.
    Run(kWinMenuWait + 0.01);
}

void MenuWorld::TapAt(engine::Vector2 position) {
    Input().ScheduleTap(Loop().clock().UnscaledTime(), position);
    Tick();
}

void MenuWorld::Tap(const engine::GameObject& obj) {
    const engine::Vector3 at = obj.Position();
    TapAt({at.x, at.y});
}

void MenuWorld::FingerTapped(engine::Vector2 position) {
    fingerTaps.push_back(position);
}

}  // namespace testsupport
