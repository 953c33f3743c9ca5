/*
 * Drives a menu manager through published open and close events and checks which views exist,
 * which are shown and which hooks ran. An event goes from the broker to the manager, which picks
 * the concrete presenter for the name and opens or closes it. Presenters write each hook to a log
 * shared through the fixture, together with the view's state at that moment, so the tests can
 * compare both order and visibility. The view templates count how often they run, which tells a
 * reused view from a new one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/broker/BrokerRegistration.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/time/FrameLoop.h"
#include "framework/menu/AbsMenuManager.h"
#include "framework/menu/BaseCloseMenuEvent.h"
#include "framework/menu/BaseMenuPresenter.h"
#include "framework/menu/BaseMenuView.h"
#include "framework/menu/BaseOpenMenuEvent.h"
#include "framework/menu/MenuFactoryExtension.h"

namespace {

namespace menu = qv::drux::framework::menu;
using Mode = menu::MenuMode;

// Zero belongs to no presenter in the fixture; it is the name a presenter reports when it does not
// override MenuName.
enum class Name { Zero = 0, Home = 1, Game = 2, Settings = 3, Win = 4 };

struct Data : menu::MenuData {
    int level = 0;
};
// Valid menu data that is not a Data, used to open a menu with a type its presenter does not take.
struct OtherData : menu::MenuData {};

template <Name N>
class View : public menu::BaseMenuView {};

// Records its hooks as "<menu> <hook> <shown|hidden>", the view's state when the hook ran.
template <Name N, Mode M>
class Presenter : public menu::BaseMenuPresenter<Name, Data, View<N>> {
  public:
    Name MenuName() const override { return N; }
    Mode MenuMode() const override { return M; }
    void UpdatePresenter() override { Note("update"); }
    void OnShow(std::shared_ptr<Data> d) override {
        Note("show " + (d ? std::to_string(d->level) : std::string("none")));
    }
    void OnHide() override { Note("hide"); }

    // Must be set before a hook runs, because Note dereferences it without a check. The fixture
    // does so right after the container is built.
    std::vector<std::string>* log = nullptr;

  private:
    void Note(const std::string& what) {
        // The base class depends on N, so this-> makes the compiler look there for the View method
        // instead of finding the View template. A presenter without a view is logged as hidden.
        // ActiveSelf reads the view's own flag, so an inactive parent would not turn "shown" into
        // "hidden".
        auto* v = this->View();
        log->push_back(Label() + " " + what +
                       (v && v->gameObject().ActiveSelf() ? " shown" : " hidden"));
    }
    static std::string Label() {
        switch (N) {
            case Name::Home:
                return "home";
            case Name::Game:
                return "game";
            case Name::Settings:
                return "settings";
            default:
                return "win";
        }
    }
};

using Home = Presenter<Name::Home, Mode::Additive>;
using Game = Presenter<Name::Game, Mode::Single>;
using Settings = Presenter<Name::Settings, Mode::Additive>;
using Win = Presenter<Name::Win, Mode::Additive>;

struct OpenEvent : menu::BaseOpenMenuEvent<Name, std::shared_ptr<menu::IMenuData>> {
    using BaseOpenMenuEvent::BaseOpenMenuEvent;
};
struct CloseEvent : menu::BaseCloseMenuEvent<Name> {
    using BaseCloseMenuEvent::BaseCloseMenuEvent;
};

class Manager : public menu::AbsMenuManager<Name> {
  public:
    // BrokerSubscribes dereferences opens and closes, so both are resolved ahead of the base call
    // and are ready whatever the base does there.
    void Inject(engine::Resolver& r) override {
        opens = &r.Resolve<engine::ISubscriber<OpenEvent>>();
        closes = &r.Resolve<engine::ISubscriber<CloseEvent>>();
        home = &r.Resolve<Home>();
        game = &r.Resolve<Game>();
        settings = &r.Resolve<Settings>();
        win = &r.Resolve<Win>();
        AbsMenuManager::Inject(r);
    }
    // The callbacks capture this and must not outlive the manager. Putting both subscriptions into
    // the bag lets them be ended together.
    void BrokerSubscribes() override {
        _disposableBagBuilder->Add(
            opens->Subscribe([this](const OpenEvent& e) { OpenMenu(e.MenuName(), e.MenuData()); }));
        _disposableBagBuilder->Add(
            closes->Subscribe([this](const CloseEvent& e) { CloseMenu(e.MenuName()); }));
    }
    // Open needs the presenter type at compile time, so the switch turns the runtime name into
    // one. A name without a case of its own, such as Zero, ends up at Win.
    void OpenMenu(Name n, std::shared_ptr<menu::IMenuData> d) override {
        switch (n) {
            case Name::Home:
                return Open<Home, Data>(*home, d);
            case Name::Game:
                return Open<Game, Data>(*game, d);
            case Name::Settings:
                return Open<Settings, Data>(*settings, d);
            default:
                return Open<Win, Data>(*win, d);
        }
    }

    engine::ISubscriber<OpenEvent>* opens = nullptr;
    engine::ISubscriber<CloseEvent>* closes = nullptr;
    Home* home = nullptr;
    Game* game = nullptr;
    Settings* settings = nullptr;
    Win* win = nullptr;
};

// A scene with a menu root holding three stale children, four presenters, their counted view
// factories and a menu manager, composed in a container as a game composes them.
class MenuTest : public ::testing::Test {
  protected:
    MenuTest() {
        for (int i = 0; i < 3; ++i) {
            loop.scene().CreateObject("stale", &root);
        }
        // Adding the component to an inactive object delays its waking until SetMenuRoot has given
        // it the root to work on.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<Manager>();
        manager->SetMenuRoot(&root);
        managerObject.SetActive(true);

        engine::ContainerBuilder b;
        b.RegisterInstance(loop.scene());
        const auto options = engine::RegisterBrokerOptions(b);
        engine::RegisterMessageBroker<OpenEvent>(b, options);
        engine::RegisterMessageBroker<CloseEvent>(b, options);
        b.Register<menu::MenuFactoryService>(engine::Lifetime::Singleton);
        Presenters<Home, Game, Settings, Win>(b);
        // The manager already lives in the scene, so this instance is registered instead of a type
        // for the container to construct.
        b.RegisterComponent(*manager);
        menu::MenuFactoryExtension::RegisterMenuFactory<Name, View<Name::Home>, Home>(
            b, Tpl<Name::Home>(false), &root, engine::Lifetime::Scoped);
        menu::MenuFactoryExtension::RegisterMenuFactory<Name, View<Name::Game>, Game>(
            b, Tpl<Name::Game>(false), &root, engine::Lifetime::Scoped);
        // Settings is the one menu whose view is destroyed on close; the other three templates
        // pass false and keep theirs for the next open.
        menu::MenuFactoryExtension::RegisterMenuFactory<Name, View<Name::Settings>, Settings>(
            b, Tpl<Name::Settings>(true), &root, engine::Lifetime::Scoped);
        menu::MenuFactoryExtension::RegisterMenuFactory<Name, View<Name::Win>, Win>(
            b, Tpl<Name::Win>(false), &root, engine::Lifetime::Scoped);
        container = b.Build(&loop.scene());
        // The presenters are singletons, so the objects that receive the log here are the same
        // ones the manager resolved.
        container->Resolve<Home>().log = &log;
        container->Resolve<Game>().log = &log;
        container->Resolve<Settings>().log = &log;
        container->Resolve<Win>().log = &log;
    }

    // The fold registers each presenter in turn. AsSelf is needed because the manager and the
    // tests resolve the concrete types.
    template <class... P>
    void Presenters(engine::ContainerBuilder& b) {
        (b.Register<P>(engine::Lifetime::Singleton).AsImplementedInterfaces().AsSelf(), ...);
    }

    // The count goes up inside the builder, so it reflects views really made and not requests. The
    // odd position, scale and rotation are there to be reset: a test expects zero, one and 0 after
    // opening, which an untouched object could satisfy by accident.
    template <Name N>
    engine::Template Tpl(bool destroyWhenClosed) {
        return {"view", [this, destroyWhenClosed](engine::GameObject& o) {
                    ++made[N];
                    o.SetLocalPosition({5, 6, 0});
                    o.SetLocalScale({2, 2, 2});
                    o.SetLocalRotation(30);
                    o.AddComponent<View<N>>().SetDestroyWhenClosed(destroyWhenClosed);
                }};
    }

    void Open(Name n, int level = 0) {
        auto d = std::make_shared<Data>();
        d->level = level;
        container->Resolve<engine::IPublisher<OpenEvent>>().Publish(OpenEvent(n, d));
    }
    void Close(Name n) {
        container->Resolve<engine::IPublisher<CloseEvent>>().Publish(CloseEvent(n));
    }
    // Returns the names in list order, including presenters that are closed but not yet dropped
    // from the list.
    std::vector<Name> Listed() const {
        std::vector<Name> out;
        for (auto* p : manager->MenuList()) {
            out.push_back(p->MenuName());
        }
        return out;
    }
    template <class P>
    P& Get() {
        return container->Resolve<P>();
    }

    // Must stay ahead of root and managerObject, whose initializers create objects in this loop's
    // scene.
    engine::FrameLoop loop;
    engine::GameObject& root = loop.scene().CreateObject("menu root");
    engine::GameObject& managerObject = loop.scene().CreateObject("menus");
    Manager* manager = nullptr;
    std::unique_ptr<engine::Container> container;
    std::vector<std::string> log;
    std::map<Name, int> made;
};

TEST_F(MenuTest, TheManagerClearsTheMenuRootAndViewsAreMadeOnFirstOpenOnly) {
    loop.Tick();
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_TRUE(made.empty());

    Open(Name::Home, 3);
    auto* view = Get<Home>().View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(made[Name::Home], 1);
    EXPECT_EQ(view->gameObject().Parent(), &root);
    EXPECT_EQ(view->gameObject().LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(view->gameObject().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(view->gameObject().Rotation(), 0.0f);

    // Moving the open view shows that a second open resets its position even though no new view is
    // made.
    view->gameObject().SetLocalPosition({1, 1, 0});
    Open(Name::Home, 4);
    EXPECT_EQ(made[Name::Home], 1);
    EXPECT_EQ(view->gameObject().LocalPosition(), engine::Vector3::Zero());
    // The first open runs OnShow alone, while the new view is still hidden. An open that finds an
    // existing view runs UpdatePresenter first and then OnShow, which gives the last two entries.
    EXPECT_EQ(log, (std::vector<std::string>{"home show 3 hidden", "home update shown",
                                             "home show 4 shown"}))
        << "an open Additive menu is refreshed in place, without a hide";
    menu::MenuFactoryService factory(*container);
    // The template passed here is not run, because Home already holds a view; the count therefore
    // stays at 1.
    auto* spawned = factory.SpawnMenu<Name, View<Name::Home>, Home>(Tpl<Name::Home>(false), &root);
    EXPECT_EQ(spawned, view) << "a presenter that holds a view gets that view";
    EXPECT_EQ(made[Name::Home], 1);
}

TEST_F(MenuTest, ASingleMenuClosesEveryOpenMenuItselfIncludedThenOpens) {
    Open(Name::Game);
    Open(Name::Home);
    Open(Name::Win);
    log.clear();
    Open(Name::Game, 7);
    // The hides follow list order, Game, Home, Win, and each runs while its view is still shown.
    // Game had hidden itself too, so its update and show both run hidden, unlike the in-place
    // refresh of an Additive menu.
    EXPECT_EQ(log, (std::vector<std::string>{"game hide shown", "home hide shown", "win hide shown",
                                             "game update hidden", "game show 7 hidden"}));
    EXPECT_TRUE(Get<Game>().IsAlreadyOpened());
    EXPECT_FALSE(Get<Home>().IsAlreadyOpened());
    EXPECT_FALSE(Get<Win>().IsAlreadyOpened());
    EXPECT_EQ(Listed(), (std::vector<Name>{Name::Game, Name::Home, Name::Win}))
        << "closed presenters stay listed until a later pass";

    // The next pass drops the closed ones; the open one stays.
    manager->CloseOthers();
    EXPECT_EQ(Listed(), (std::vector<Name>{Name::Game}));
    Open(Name::Home);  // re-appended at the end
    Open(Name::Settings);
    EXPECT_EQ(Listed(), (std::vector<Name>{Name::Game, Name::Home, Name::Settings}));
}

TEST_F(MenuTest, ASingleMenuWithNothingOpenDropsNothing) {
    Open(Name::Home);
    Close(Name::Home);
    Open(Name::Game);
    // Home is closed but still listed when Game opens. Since no menu is open, no pass over the
    // list drops it, and Game is simply appended.
    EXPECT_EQ(Listed(), (std::vector<Name>{Name::Home, Name::Game}));
    EXPECT_TRUE(Get<Game>().IsAlreadyOpened());
}

TEST_F(MenuTest, ClosingOthersByNameKeepsTheNamedAndTheList) {
    Open(Name::Home);
    Open(Name::Settings);
    Open(Name::Win);
    // With names given, the other open menus are closed, but all three presenters stay in the
    // list.
    manager->CloseOthers({Name::Settings});
    EXPECT_FALSE(Get<Home>().IsAlreadyOpened());
    EXPECT_TRUE(Get<Settings>().IsAlreadyOpened());
    EXPECT_FALSE(Get<Win>().IsAlreadyOpened());
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(MenuTest, ClosingAMenuThatIsNotOpenDoesNothing) {
    Open(Name::Home);
    Close(Name::Home);
    log.clear();
    // Two different cases: Home has a view that is already hidden, while Win was never opened and
    // has no view at all. Neither may run a hook.
    Close(Name::Home);
    Close(Name::Win);
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, ADestroyWhenClosedViewIsHiddenTwiceDestroyedAndMadeAgain) {
    Open(Name::Settings, 1);
    // A handle turns false once its object is destroyed, so it can be tested after the view is
    // gone where a plain pointer would dangle.
    engine::Handle<engine::GameObject> first(Get<Settings>().View()->gameObject());
    log.clear();
    Close(Name::Settings);
    // OnHide runs once with the view still shown and once more after it is hidden, so a hook on
    // such a menu must tolerate a second call.
    EXPECT_EQ(log, (std::vector<std::string>{"settings hide shown", "settings hide hidden"}));
    // The presenter lets go of the view during the close itself; the object is checked after the
    // next tick.
    EXPECT_EQ(Get<Settings>().View(), nullptr);
    EXPECT_FALSE(Get<Settings>().IsAlreadyOpened());
    loop.Tick();
    EXPECT_FALSE(first);
    Open(Name::Settings, 2);
    EXPECT_EQ(made[Name::Settings], 2);
}

TEST_F(MenuTest, DataOfAnotherTypeOpensTheMenuWithNone) {
    container->Resolve<engine::IPublisher<OpenEvent>>().Publish(
        OpenEvent(Name::Win, std::make_shared<OtherData>()));
    // The presenter receives a null pointer instead of the foreign data, and the menu opens all
    // the same.
    EXPECT_EQ(log, std::vector<std::string>{"win show none hidden"});
}

TEST_F(MenuTest, AViewUnderAnInactiveParentOrDestroyedFromOutsideIsNotOpen) {
    Open(Name::Home);
    root.SetActive(false);
    // The view's own flag stays on when the root is switched off, so IsAlreadyOpened has to take
    // the parents into account as well.
    EXPECT_TRUE(Get<Home>().View()->gameObject().ActiveSelf());
    EXPECT_FALSE(Get<Home>().IsAlreadyOpened());
    root.SetActive(true);
    loop.scene().Destroy(Get<Home>().View()->gameObject());
    loop.Tick();
    // The presenter must notice that its view was destroyed behind its back; otherwise the next
    // open would use a dead object instead of making a second one.
    EXPECT_EQ(Get<Home>().View(), nullptr);
    Open(Name::Home);
    EXPECT_EQ(made[Name::Home], 2);
}

TEST_F(MenuTest, AfterTheManagerIsDisabledMenuMessagesNoLongerReachIt) {
    managerObject.SetActive(false);
    // The event is still published, but nothing handles it, so Home never gets a view.
    Open(Name::Home);
    EXPECT_EQ(Get<Home>().View(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(MenuViewTest, DisposingAViewHidesItAndNeverDestroysItUnlessDisposingAClosableOne) {
    engine::FrameLoop loop;
    auto& view = loop.scene().CreateObject("v").AddComponent<View<Name::Home>>();
    view.SetDestroyWhenClosed(true);
    engine::Handle<engine::GameObject> h(view.gameObject());
    // Neither form of Dispose used here destroys the object, even with the destroy flag set: after
    // a tick the handle is still valid and the view is merely inactive.
    view.Dispose();
    view.Dispose(false);
    loop.Tick();
    EXPECT_TRUE(h);
    EXPECT_FALSE(view.gameObject().ActiveSelf());

    // Overrides nothing, so it exposes the defaults of the base: Additive mode and the enum's zero
    // value.
    struct Plain : menu::BaseMenuPresenter<Name, Data, View<Name::Home>> {};
    Plain plain;
    EXPECT_EQ(plain.MenuMode(), Mode::Additive);
    EXPECT_EQ(plain.MenuName(), Name::Zero);
}

}  // namespace
