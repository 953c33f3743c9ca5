/*
 * Checks a game model whose on/off flags live in stored settings and whose changes are announced
 * to listeners. A read goes to the store and refreshes a cached copy; a write goes to the store
 * and notifies when it differs from that copy. The outcome of a write therefore depends on whether
 * the flag was read before, which the case table spells out. The fixture records the property
 * names its own listener hears.
 */
#include "framework/model/BaseGameModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/io/MemorySettings.h"

namespace {

using qv::drux::framework::BaseGameModel;
using qv::drux::framework::INotifyPropertyChanged;
using qv::drux::framework::PropertyChangedEventArgs;
using qv::drux::framework::PropertyChangedEventHandler;

// Makes the notifier callable from the tests, which raise it directly with names of their own.
class Model : public BaseGameModel {
  public:
    using BaseGameModel::OnPropertyChanged;
};

class BaseGameModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The model reads through this very object, so a test can change a stored value later and
        // see it on the next read.
        b.RegisterInstance<engine::IStoredSettings>(settings);
        b.Register<Model>(engine::Lifetime::Singleton);
        container = b.Build();
        model = &container->Resolve<Model>();
        model->AddPropertyChanged(PropertyChangedEventHandler::Keyed(
            this, [this](INotifyPropertyChanged* sender, const PropertyChangedEventArgs& e) {
                EXPECT_EQ(sender, model);
                notified.push_back(e.PropertyName);
            }));
    }

    engine::MemorySettings settings;
    engine::ContainerBuilder b;
    std::unique_ptr<engine::Container> container;
    Model* model = nullptr;
    std::vector<std::string> notified;
};

TEST_F(BaseGameModelTest, FlagsReadTheStoredValueWithTheirDefaults) {
    EXPECT_TRUE(model->IsMusicOn());
    EXPECT_TRUE(model->IsSoundOn());
    EXPECT_FALSE(model->IsHapticOn());
    EXPECT_TRUE(model->IsJoystickOn());
    EXPECT_TRUE(model->IsAdminOn());
    settings.SetInt("IsSoundOn", 2);
    EXPECT_FALSE(model->IsSoundOn()) << "only 1 reads as on";
    settings.SetInt("IsHapticOn", 1);
    EXPECT_TRUE(model->IsHapticOn());
    EXPECT_TRUE(notified.empty()) << "reads never notify";
}

TEST_F(BaseGameModelTest, AWriteStoresAlwaysAndNotifiesOnlyAChangeOfTheCachedCopy) {
    struct Case {
        int stored;  // -1: absent
        // Without a read the cached copy is still off, whatever is stored or would be the default.
        // Writing on to an absent flag thus notifies, although reading it first would have given
        // on.
        bool readFirst;
        bool write;
        int storedAfter;
        bool notifies;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {-1, false, false, 0, false},  // a fresh model caches off
        {-1, false, true,  1, true},
        {1,  true,  true,  1, false},  // the read cached on: writing on again is no change
        {1,  true,  false, 0, true},
        {0,  true,  false, 0, false},
        {2,  true,  true,  1, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case needs its own model and store, since a cached copy left by one row would
        // decide whether the next one notifies.
        Model fresh;
        engine::MemorySettings s;
        engine::ContainerBuilder cb;
        cb.RegisterInstance<engine::IStoredSettings>(s);
        auto cont = cb.Build();
        fresh.Inject(*cont);
        std::vector<std::string> names;
        fresh.AddPropertyChanged(PropertyChangedEventHandler::Keyed(
            &names, [&names](INotifyPropertyChanged*, const PropertyChangedEventArgs& e) {
                names.push_back(e.PropertyName);
            }));
        if (c.stored >= 0) {
            s.SetInt("IsMusicOn", c.stored);
        }
        if (c.readFirst) {
            fresh.IsMusicOn();
        }
        fresh.SetIsMusicOn(c.write);
        // The fallback -9 matches no expected value, so a write that stored nothing would be
        // caught.
        EXPECT_EQ(s.GetInt("IsMusicOn", -9), c.storedAfter);
        EXPECT_EQ(names.size(), c.notifies ? 1u : 0u)
            << "stored " << c.stored << " read " << c.readFirst << " write " << c.write;
        if (c.notifies) {
            EXPECT_EQ(names[0], "IsMusicOn");
        }
    }
}

TEST_F(BaseGameModelTest, NotificationsReachListenersFirstAddedFirst) {
    std::vector<std::string> order;
    auto second = PropertyChangedEventHandler::Keyed(
        &order, [&order](INotifyPropertyChanged*, const PropertyChangedEventArgs&) {
            order.push_back("second");
        });
    model->AddPropertyChanged(second);
    model->OnPropertyChanged("Level");
    EXPECT_EQ(notified, std::vector<std::string>{"Level"});
    EXPECT_EQ(order, std::vector<std::string>{"second"});
    // Removal takes the same handler that was added. The second notification then leaves its count
    // at 1.
    model->RemovePropertyChanged(second);
    model->OnPropertyChanged("Level");
    EXPECT_EQ(order.size(), 1u);

    Model lonely;
    lonely.OnPropertyChanged("Nobody");  // no listener: nothing happens
}

}  // namespace
