#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Template.h"
#include "framework/pool/ObjectSpawnService.h"
#include "framework/pool/SpawnFunction.h"

namespace qv::drux::framework {

// Registration helpers for the container's builder.
struct DruxLifeTimeExtensions {
    // T under every interface it implements; the caller may add AsSelf().
    template <class T>
    static engine::RegistrationBuilder<T> RegisterSubscribable(engine::ContainerBuilder& builder,
                                                               engine::Lifetime lifetime) {
        return builder.Register<T>(lifetime).AsImplementedInterfaces();
    }

    // The spawn function of a view template, made with RegisterSpawner the first time the
    // container needs it in a scope.
    template <class TTransform, class TItemModel, class TItem>
    static void RegisterObjectSpawner(engine::ContainerBuilder& builder,
                                      const engine::Template& item, engine::Lifetime lifetime,
                                      bool isInjectable) {
        using Func = spawner::SpawnFunction<TTransform, TItemModel, TItem>;
        builder.RegisterFactory<Func>(
            [item, isInjectable](engine::Resolver& resolver) {
                return RegisterSpawner<TTransform, TItemModel, TItem>(resolver, item, isInjectable);
            },
            lifetime);
    }

    // Resolves the spawn service now and returns a function that copies `item` under a parent,
    // bound to a model, through it.
    template <class TTransform, class TItemModel, class TItem>
    static spawner::SpawnFunction<TTransform, TItemModel, TItem> RegisterSpawner(
        engine::Resolver& resolver, const engine::Template& item, bool isInjectable) {
        spawner::ObjectSpawnService* service = &resolver.Resolve<spawner::ObjectSpawnService>();
        return [service, item, isInjectable](TTransform* parent,
                                             std::shared_ptr<TItemModel> model) {
            return service->Spawn<TItem, TItemModel>(item, std::move(model), parent, isInjectable);
        };
    }

    // The same without a parent: the copies are made at the top of the scene.
    template <class TItemModel, class TItem>
    static void RegisterObjectSpawner(engine::ContainerBuilder& builder,
                                      const engine::Template& item, engine::Lifetime lifetime,
                                      bool isInjectable) {
        using Func = spawner::TopSpawnFunction<TItemModel, TItem>;
        builder.RegisterFactory<Func>(
            [item, isInjectable](engine::Resolver& resolver) {
                return RegisterSpawner<TItemModel, TItem>(resolver, item, isInjectable);
            },
            lifetime);
    }

    template <class TItemModel, class TItem>
    static spawner::TopSpawnFunction<TItemModel, TItem> RegisterSpawner(
        engine::Resolver& resolver, const engine::Template& item, bool isInjectable) {
        spawner::ObjectSpawnService* service = &resolver.Resolve<spawner::ObjectSpawnService>();
        return [service, item, isInjectable](std::shared_ptr<TItemModel> model) {
            return service->Spawn<TItem, TItemModel>(item, std::move(model), isInjectable);
        };
    }
};

}  // namespace qv::drux::framework
