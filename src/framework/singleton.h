#pragma once
// Single-instance bases of the game's managers.
//
// Singleton<T>: one process-wide instance per type, created on first access of Instance().
// SingletonBehavior<T>: the single instance of a scene component; found in the scene or
// created on a new object named after the type.
//
// Every creation is recorded in SingletonRegistry, so that tests and shutdown can tear all
// instances down (newest first) and a clean game can start in the same process.
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <functional>
#include <string>
#include <vector>

namespace warden {

class SingletonRegistry {
public:
    // Records an instance; `destroy` releases it and clears the type's static pointer.
    static void Record(const std::string& typeName, std::function<void()> destroy);
    // Destroys every recorded instance, newest first.
    static void DestroyAll();
    // Type names in creation order (for tests and diagnostics).
    static std::vector<std::string> CreationOrder();

private:
    struct Entry {
        std::string typeName;
        std::function<void()> destroy;
    };
    static std::vector<Entry>& Entries();
};

class ISingleton {
public:
    virtual ~ISingleton() = default;
};

template <typename T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!instance_) {
            instance_ = new T();
            SingletonRegistry::Record(engine::TypeName<T>(), [] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

template <typename T>
class SingletonBehavior : public engine::Component {
public:
    static T& Instance() {
        if (!instance_) {
            if (T* found = engine::Scene::Current().FindObjectOfType<T>(true)) {
                Register(found);
            } else {
                engine::GameObject* go = engine::Scene::Current().CreateObject(engine::TypeName<T>());
                // Register before Awake runs so that the new component is the instance.
                auto owned = std::make_unique<T>();
                T* raw = owned.get();
                Register(raw);
                go->AttachComponent(std::move(owned));
            }
        }
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }

    void Awake() override {
        if (!instance_) {
            Register(static_cast<T*>(this));
        } else if (instance_ != this) {
            engine::Log::Warning("has instance destory " + engine::TypeName<T>());
            engine::Scene::Destroy(&gameObject());
            return;
        }
        OnSingletonAwake();
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

protected:
    // Awake of the registered instance.
    virtual void OnSingletonAwake() {}

private:
    static void Register(T* t) {
        instance_ = t;
        SingletonRegistry::Record(engine::TypeName<T>(), [t] {
            if (instance_ == t) {
                instance_ = nullptr;
                if (!t->destroyed()) engine::Scene::Destroy(&t->gameObject());
            }
        });
    }
    static inline T* instance_ = nullptr;
};

}  // namespace warden
