/*
 * Builds services on demand from a list of registrations, hands them out by type and tears them
 * down again. The constructor indexes the registrations by service type in byService_; Start must
 * follow, and runs the injections, initialisations and starts in phases. A lookup goes through
 * Instance, which finds or makes the object, and then Cast, which turns the untyped pointer into
 * the requested interface. Instance records what it makes in created_ and disposables_, and
 * Dispose walks these backwards.
 */
#include "engine/di/Container.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

Container::Container(std::vector<std::unique_ptr<detail::Registration>> registrations, Scene* scene)
    : registrations_(std::move(registrations)), scene_(scene) {
    for (auto& r : registrations_) {
        // Without an explicit service list, a registration is made resolvable as its own type.
        if (!r->explicitServices) {
            r->services.emplace_back(r->impl, r->self);
        }
        for (const auto& s : r->services) {
            byService_[s.first].push_back(r.get());
        }
    }
}

Container::~Container() {
    Dispose();
}

void Container::Start() {
    auto inject = [this](detail::Registration& r) {
        if (r.injectable != nullptr) {
            static_cast<IInjectable*>(r.injectable(r.existing))->Inject(*this);
        }
    };
    for (auto& r : registrations_) {
        if (r->kind == detail::Registration::Kind::Component && !r->lateComponent) {
            inject(*r);
        }
    }
    // All of them are built before the first Initialize runs, so none is initialised while another
    // is still unbuilt.
    std::vector<IInitializable*> initializables;
    for (auto& r : registrations_) {
        if (r->RegisteredAs(typeid(IInitializable))) {
            initializables.push_back(
                static_cast<IInitializable*>(Cast(*r, Instance(*r), typeid(IInitializable))));
        }
    }
    for (IInitializable* i : initializables) {
        i->Initialize();
    }
    for (auto& r : registrations_) {
        if (r->kind == detail::Registration::Kind::Component && r->lateComponent) {
            inject(*r);
        }
    }
    for (auto& r : registrations_) {
        if (!r->RegisteredAs(typeid(IAsyncStartable))) {
            continue;
        }
        // The object is built now; only the StartAsync call waits for the scene.
        auto* startable =
            static_cast<IAsyncStartable*>(Cast(*r, Instance(*r), typeid(IAsyncStartable)));
        auto start = [this, startable] {
            if (!disposed_) {
                engine::Detach(startable->StartAsync(CancellationToken{}));
            }
        };
        if (scene_ != nullptr) {
            scene_->QueueStartCall([start] {
                // A start belongs to no level, whatever scope is current.
                if (Scheduler* s = Scheduler::Current()) {
                    Scheduler::ScopeGuard root(*s, s->RootScope());
                    start();
                } else {
                    start();
                }
            });
        } else {
            start();
        }
    }
}

void* Container::Cast(detail::Registration& r, void* impl, std::type_index type) {
    for (const auto& s : r.services) {
        if (s.first == type) {
            // The pointer is untyped, so it has to pass through the stored cast: a base class may
            // sit at a different address than the whole object.
            return s.second(impl);
        }
    }
    throw ResolveError(r.name + " is not registered as " + TypeName(type));
}

void* Container::Instance(detail::Registration& r) {
    if (r.existing != nullptr) {
        return r.existing;
    }
    if (r.lifetime != Lifetime::Transient && r.instance) {
        return r.instance.get();
    }
    // Still being made further up the call stack. If A needs B and B needs A, building_ holds A, B
    // when A is asked for again, and the message reads A -> B -> A.
    if (r.building) {
        std::string chain;
        auto from = std::find(building_.begin(), building_.end(), &r);
        for (auto it = from; it != building_.end(); ++it) {
            chain += (*it)->name + " -> ";
        }
        throw ResolveError("dependency cycle: " + chain + r.name);
    }
    // Checked after the lookups above, so services already built can still be resolved while
    // Dispose runs; only new ones are refused.
    if (disposed_) {
        throw ResolveError("resolving " + r.name + " from a disposed container");
    }
    r.building = true;
    building_.push_back(&r);
    std::shared_ptr<void> obj;
    try {
        obj = r.make(*this);
    } catch (...) {
        // Undone on failure too, or the next attempt would be reported as a cycle.
        r.building = false;
        building_.pop_back();
        throw;
    }
    r.building = false;
    building_.pop_back();
    void* raw = obj.get();
    if (r.lifetime != Lifetime::Transient) {
        r.instance = obj;
    }
    // Added once make has returned, so whatever it built on the way comes earlier in the list.
    // Transient objects are kept here too, until Dispose.
    created_.push_back(obj);
    if (r.disposable != nullptr) {
        disposables_.push_back(static_cast<IDisposable*>(r.disposable(raw)));
    }
    return raw;
}

void* Container::ResolveService(std::type_index type, const std::string& name, bool required) {
    auto it = byService_.find(type);
    if (it == byService_.end() || it->second.empty()) {
        if (required) {
            throw ResolveError("nothing is registered as " + name);
        }
        return nullptr;
    }
    // The latest registration of a type wins.
    detail::Registration& r = *it->second.back();
    return Cast(r, Instance(r), type);
}

std::vector<void*> Container::ResolveAllServices(std::type_index type) {
    std::vector<void*> out;
    auto it = byService_.find(type);
    if (it != byService_.end()) {
        for (detail::Registration* r : it->second) {
            out.push_back(Cast(*r, Instance(*r), type));
        }
    }
    return out;
}

GameObject& Container::Instantiate(const Template& tpl, GameObject* parent) {
    if (scene_ == nullptr) {
        throw ResolveError("copying template '" + tpl.name + "' needs a scene");
    }
    return scene_->Instantiate(tpl, parent, [this](GameObject& root) { InjectGameObject(root); });
}

void Container::InjectGameObject(GameObject& obj) {
    std::vector<IInjectable*> injectables;
    obj.CollectComponents(injectables);
    for (IInjectable* i : injectables) {
        i->Inject(*this);
    }
}

void Container::Dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so a nested call returns at once.
    disposed_ = true;
    for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) {
        (*it)->Dispose();
    }
    disposables_.clear();
    while (!created_.empty()) {
        created_.pop_back();
    }
    // Non-transient objects are held here as well as in created_, so this drops the container's
    // last reference to them.
    for (auto& r : registrations_) {
        r->instance.reset();
    }
}

}  // namespace engine
