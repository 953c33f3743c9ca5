/*
 * Assembles the game's scene, services and container in one object that the calling code steps by
 * hand. The constructor builds the scene, wakes the game's lifetime object and resolves the parts
 * that the other methods drive or inspect. A caller then loads a level, advances the loop by
 * ticks, taps at screen positions and reads the board back as a hash, a picture or a list of
 * broken rules. Services not given in the options come from Own, while glyphs, templates and clips
 * are shared by the worlds of a process.
 */
#include "app/world/HeadlessWorld.h"

#include <algorithm>
#include <filesystem>

#include "app/scene/BoardLooks.h"
#include "app/scene/BoardTemplates.h"
#include "app/scene/GameScreenLooks.h"
#include "app/scene/GameScreenTemplates.h"
#include "app/scene/MenuLooks.h"
#include "app/scene/MenuTemplates.h"
#include "app/scene/SoundPackClips.h"
#include "app/scene/TutorialLooks.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/audio/IHaptics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/IPublisherSdk.h"
#include "game/board/CellItem.h"
#include "game/state/GameLifetime.h"
#include "game/state/LevelController.h"
#include "game/state/LevelManager.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayViewData.h"
#include "game/ui/InputController.h"
#include "game/ui/MenuManager.h"

namespace app::world {

namespace {

// Built on first use, so it is ready whichever of the looks below is asked for first.
engine::PictureGlyphs& Glyphs() {
    static engine::PictureGlyphs glyphs;
    return glyphs;
}

// The scene's templates, looks and clips, made once per process: they never change.
const app::scene::BoardTemplates& Templates() {
    static const app::scene::BoardTemplates templates(
        std::make_shared<const app::scene::BoardLooks>(Glyphs()));
    return templates;
}

const app::scene::MenuTemplates& MenuTemplates() {
    static const app::scene::MenuTemplates templates(
        std::make_shared<const app::scene::MenuLooks>(Glyphs()));
    return templates;
}

const std::vector<engine::AudioClipPtr>& Clips() {
    static const std::vector<engine::AudioClipPtr> clips = app::scene::SoundPackClips::Make();
    return clips;
}

// Discards analytics events; used when the options name no receiver.
class DroppedAnalytics final : public engine::IAnalytics {
  public:
    void DesignEvent(const std::string&) override {}
    void DesignEvent(const std::string&, float) override {}
};

class DroppedPublisherSdk final : public engine::IPublisherSdk {
  public:
    void GameStarted(const std::string&) override {}
    void GameFinished(bool, float, const std::string&) override {}
};

}  // namespace

// The default services. The container and the engine get plain pointers and references to them, so
// the world owns them here; services passed in the options stay the caller's and must outlive the
// world.
struct HeadlessWorld::Own {
    engine::Random random;
    engine::SilentAudio audio;
    engine::DesktopHaptics haptics;
    DroppedAnalytics analytics;
    DroppedPublisherSdk publisher;
};

const app::scene::GameScreenTemplates& HeadlessWorld::ScreenTemplates() {
    // Named rather than made in place because it is used twice: by the templates and by the
    // tutorial looks, which borrow a booster icon from it.
    static const auto looks =
        std::make_shared<const app::scene::GameScreenLooks>(Glyphs(), Templates().Looks());
    static const app::scene::GameScreenTemplates templates(
        looks, std::make_shared<const app::scene::TutorialLooks>(Glyphs(), *looks));
    return templates;
}

HeadlessWorld::HeadlessWorld() : HeadlessWorld(Options()) {}

HeadlessWorld::HeadlessWorld(Options options)
    : own_(std::make_unique<Own>()),
      application_(loop_, options.version,
                   options.data.empty() ? std::string(ORCHARD_SOURCE_DATA_DIR) : options.data),
      input_(loop_.scene()),
      entered_(loop_.scheduler()) {
    loop_.logger().SetEnabled(false);
    input_.Install(loop_);
    store_ = options.store != nullptr ? options.store : &settings_;
    // Written before the lifetime object wakes, so that code reading the store during start-up
    // finds these values. They go into a caller's store as well.
    for (const auto& [key, value] : options.settings) {
        store_->SetInt(key, value);
    }
    engine::IAudioOutput& audio = options.audio != nullptr ? *options.audio : own_->audio;
    engine::IHaptics& haptics = options.haptics != nullptr ? *options.haptics : own_->haptics;
    parts_ = app::scene::GameScene::Build(loop_.scene(), Templates(), ScreenTemplates(),
                                          MenuTemplates(), Clips());
    menuManager_ = &loop_.scene().CreateObject("MenuManager").AddComponent<game::MenuManager>();

    engine::EngineServices services;
    services.loop = &loop_;
    services.random = options.random != nullptr ? options.random : &own_->random;
    services.settings = store_;
    services.application = &application_;
    services.analytics = options.analytics != nullptr ? options.analytics : &own_->analytics;
    services.publisher = options.publisher != nullptr ? options.publisher : &own_->publisher;
    // audio and haptics are themselves references, so capturing them by reference binds to the
    // services and not to locals of this constructor.
    services.more = [this, &audio, &haptics](engine::ContainerBuilder& more) {
        more.RegisterInstance<engine::IAudioOutput>(audio);
        more.RegisterInstance<engine::IHaptics>(haptics);
        more.RegisterInstance(*parts_.board.camera);
        more.RegisterInstance(input_);
    };
    // Set up while inactive, then woken: waking builds the container.
    engine::GameObject& scope = loop_.scene().CreateObject("GameLifetime");
    scope.SetActive(false);
    lifetime_ = &scope.AddComponent<game::GameLifetime>();
    lifetime_->SetEngine(services);
    app::scene::GameScene::Fill(*lifetime_, parts_, *menuManager_);
    scope.SetActive(true);

    // The container exists only after the wake above, so none of these lookups can move earlier.
    // The pointers kept here do not own what they point to.
    container_ = lifetime_->container();
    creator_ = &container_->Resolve<game::BoardCreator>();
    model_ = &container_->Resolve<game::GameModel>();
    controller_ = &container_->Resolve<game::BoardController>();
    basketCreator_ = &container_->Resolve<game::BasketCreator>();
    basketController_ = &container_->Resolve<game::BasketController>();
    levelController_ = &container_->Resolve<game::LevelController>();
    levelManager_ = &container_->Resolve<game::LevelManager>();
    inputController_ = &container_->Resolve<game::InputController>();
    gamePlay_ = &container_->Resolve<game::GamePlayPresenter>();
    // These delegates hold the world's address, as does the lambda above, so the world must stay
    // where it was constructed.
    levelController_->OnLevelCompleted += engine::Delegate<>::Of(this, &HeadlessWorld::Won);
    levelController_->OnNoMoveCount += engine::Delegate<>::Of(this, &HeadlessWorld::NoMoves);
    levelController_->OnNoMerge += engine::Delegate<>::Of(this, &HeadlessWorld::NoMerge);
}

// Ends the level's tasks before the lifetime object is disposed. The order matters: Scope() asks
// the level controller, which was resolved from that object's container.
HeadlessWorld::~HeadlessWorld() {
    if (Scope()) {
        loop_.scheduler().EndScope(Scope());
    }
    lifetime_->Dispose();
}

// Puts the data into the model first, so that handlers of the events below can find the new level
// there. The load is announced last, after the menus have been switched. The level need not be
// running on return; LoadAndOpen waits for that.
void HeadlessWorld::Load(std::shared_ptr<game::WrapperLevelData> level) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    model_->SetLevelData(level);
    Publish(game::CloseMenuEvent(game::MenuNames::HomeMenu));
    Publish(game::OpenMenuEvent(game::MenuNames::GamePlayMenu,
                                std::make_shared<game::GamePlayViewData>(level)));
    Publish(game::LevelLoadEvent(level));
}

void HeadlessWorld::LoadAndOpen(std::shared_ptr<game::WrapperLevelData> level) {
    Load(std::move(level));
    // There is no time limit here, so the level must be one that can start running.
    while (!controller_->IsLevelRunning()) {
        Tick();
    }
}

// Takes a level number instead of level data. The number is stored before the event goes out, so a
// handler can read it from the model.
void HeadlessWorld::Play(int level) {
    model_->SetLevel(level);
    Publish(game::CreateGamePlaySceneEvent{});
}

void HeadlessWorld::Teardown() {
    Publish(game::LevelDestroyEvent{});
}

bool HeadlessWorld::Loaded() const {
    return Scope() != nullptr;
}

const std::shared_ptr<engine::TaskScope>& HeadlessWorld::Scope() const {
    return levelController_->Scope();
}

// Without a level there is nothing to wait for, which counts as quiet; otherwise the level's scope
// must have run out of tasks.
bool HeadlessWorld::Quiet() const {
    return !Scope() || Scope()->Size() == 0;
}

// LoadAndOpen, Run and RunUntilIdle all step through here, so AfterTick follows each frame they
// run.
void HeadlessWorld::Tick(double dt) {
    loop_.Tick(dt);
    AfterTick();
}

void HeadlessWorld::Run(double seconds, double dt) {
    // The small margin absorbs rounding: 0.1 added ten times gives just under 1.0, which would
    // otherwise cost an eleventh tick.
    const double end = loop_.clock().UnscaledTime() + seconds - 1e-9;
    while (loop_.clock().UnscaledTime() < end) {
        Tick(dt);
    }
}

// Quiet is tested before the limit, so an idle world returns true without a tick even when the
// limit is 0, and so does one that falls idle on the last tick allowed.
bool HeadlessWorld::RunUntilIdle(double limit, double dt) {
    const double end = loop_.clock().UnscaledTime() + limit;
    while (!Quiet()) {
        if (loop_.clock().UnscaledTime() >= end) {
            return false;
        }
        Tick(dt);
    }
    return true;
}

// Queues press and release together and processes them at once, so a tap does not wait for the
// next tick.
void HeadlessWorld::TapAt(engine::Vector2 position) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    input_.QueuePress(position);
    input_.QueueRelease(position);
    input_.Process();
}

engine::Vector2 HeadlessWorld::ScreenPoint(engine::Vector3 world) const {
    const engine::Vector3 at = parts_.board.camera->WorldToScreenPoint(world);
    return {at.x, at.y};
}

// Column becomes x and row becomes y: row 2, column 5 is world (5, 2). GridAddress is the other
// way round, with the row in x.
engine::Vector2 HeadlessWorld::CellScreenPoint(int row, int column) const {
    // The grid container stays at the origin: a cell's world position is (column, row).
    return ScreenPoint({static_cast<float>(column), static_cast<float>(row), 0.0f});
}

// Folds the state of each cell into one number. The result depends on the order of the cells, so
// hashes are comparable only between boards that list their cells alike.
std::uint64_t HeadlessWorld::BoardHash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](long long v) {
        // Takes the low byte first by shifting, so the result does not depend on the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>((v >> (8 * i)) & 0xff);
            h *= 1099511628211ull;
        }
    };
    for (const auto& c : creator_->CellItemModels()) {
        mix(static_cast<long long>(c->GridAddress.x));
        mix(static_cast<long long>(c->GridAddress.y));
        mix(c->CellType);
        mix(c->CellValue);
        // One bit for each flag: an empty, busy cell without a view gives 1 | 4 = 5. The last bit
        // tells only that a view is held, not which.
        mix((c->IsEmpty ? 1 : 0) | (c->IsLock ? 2 : 0) | (c->IsRunnig ? 4 : 0) | (c->Item ? 8 : 0));
        if (c->BlockerItemModel) {
            mix(c->BlockerItemModel->BlockerType);
            mix(c->BlockerItemModel->Health);
        }
    }
    return h;
}

void HeadlessWorld::SavePng(const std::string& path) {
    if (!renderer_) {
        renderer_ = std::make_unique<engine::SoftwareRenderer>();
    }
    // Rendering is the last scene step of a tick, so drawing now shows what the last tick drew.
    renderer_->Render(loop_.scene());
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent and needs no directory. With ec passed in, a failure to
    // create one does not throw here.
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    renderer_->SavePng(path);
}

// Searches by (row, column). Comparing floats exactly works because the addresses are small whole
// numbers; the result is null when no cell matches.
std::shared_ptr<game::CellItemModel> HeadlessWorld::At(int row, int column) const {
    for (const auto& cell : creator_->CellItemModels()) {
        if (cell->GridAddress ==
            engine::Vector2(static_cast<float>(row), static_cast<float>(column))) {
            return cell;
        }
    }
    return nullptr;
}

// Checks the links between cells and views from both ends and returns one readable line for each
// broken rule, so an empty list means that none was found.
std::vector<std::string> HeadlessWorld::Violations() const {
    std::vector<std::string> out;
    auto name = [](const game::CellItemModel& c) {
        return "cell (" + std::to_string(static_cast<int>(c.GridAddress.x)) + ", " +
               std::to_string(static_cast<int>(c.GridAddress.y)) + ")";
    };
    const auto& cells = creator_->CellItemModels();
    const bool quiet = Quiet();
    for (const auto& cell : cells) {
        game::CellItem* view = cell->Item.Get();
        if (view != nullptr && view->ItemModel().get() != cell.get()) {
            out.push_back(name(*cell) + " holds a view bound to another cell");
        }
        if (cell->IsEmpty && view != nullptr) {
            out.push_back(name(*cell) + " is empty but holds a view");
        }
        // The link must run both ways: the cell names its blocker and the blocker lists the cell.
        // Locked cells with a negative CellValue are passed over.
        if (cell->IsLock && cell->CellValue >= 0) {
            const auto& b = cell->BlockerItemModel;
            if (!b) {
                out.push_back(name(*cell) + " is locked without a blocker");
            } else if (std::find(b->CellItemModels.begin(), b->CellItemModels.end(), cell) ==
                       b->CellItemModels.end()) {
                out.push_back(name(*cell) + " is locked by a blocker that does not list it");
            }
        }
        // A busy cell is normal while tasks run; once none is left, nothing in the level's scope
        // remains to clear the flag.
        if (quiet && cell->IsRunnig) {
            out.push_back(name(*cell) + " is busy with no routine left");
        }
    }
    // The second pass starts from the views, which finds an active view whose cell has let go of
    // it; the first pass sees only views that cells still hold.
    for (const auto& handle : creator_->CellList()) {
        game::CellItem* view = handle.Get();
        if (view == nullptr || !view->gameObject().ActiveSelf()) {
            continue;
        }
        const auto model = view->ItemModel();
        if (!model) {
            out.push_back("a listed view has no cell");
            continue;
        }
        const bool onBoard = std::find(cells.begin(), cells.end(), model) != cells.end();
        if (onBoard && model->Item.Get() != view) {
            out.push_back(name(*model) + " does not hold the view bound to it");
        }
        // If cells A and B both hold a view bound to A, the first pass reports B and this count of
        // 2 reports the sharing.
        const long holders = std::count_if(cells.begin(), cells.end(),
                                           [view](const auto& c) { return c->Item.Get() == view; });
        if (holders > 1) {
            out.push_back("a view is held by " + std::to_string(holders) + " cells");
        }
    }
    return out;
}

}  // namespace app::world
