#pragma once
// Bases for components of which one instance is registered at a time:
//   Singleton<T>                  the first registers; a later one warns and destroys itself
//   SingletonDontDestroy<T>       the same, kept across scene loads
//   SingletonDontDestoryQuarn<T>  kept across loads; a later one destroys itself at once, quietly
//   MonoSingleton<T>              made on demand in the current scene, named "[Singleton]T"
// The registration is a handle, so a destroyed instance counts as none.

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace brisvane {

// "MonoHelper" for brisvane::MonoHelper.
std::string ShortTypeName(const std::type_info& type);
void WarnDuplicateSingleton(const Node& registered);

template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return _instance; }

 protected:
  void OnCreated() override {
    if (_instance && _instance.Get() != this) {
      WarnDuplicateSingleton(_instance->GetNode());
      Destroy(&GetNode());
      return;
    }
    _instance = static_cast<T*>(this);
    InitOnAwake();
  }
  virtual void InitOnAwake() {}
  void OnDestroyed() override {
    if (_instance.Get() == this) _instance = nullptr;
  }

 private:
  static inline Ref<T> _instance;
};

template <class T>
class SingletonDontDestroy : public Component {
 public:
  static Ref<T> Instance() { return _instance; }

 protected:
  void OnCreated() override {
    if (_instance && _instance.Get() != this) {
      WarnDuplicateSingleton(_instance->GetNode());
      Destroy(&GetNode());
      return;
    }
    _instance = static_cast<T*>(this);
    Scenes::KeepAcrossLoads(&GetNode());
    InitAwake();
  }
  virtual void InitAwake() {}
  void OnDestroyed() override {
    if (_instance.Get() == this) _instance = nullptr;
  }

 private:
  static inline Ref<T> _instance;
};

template <class T>
class SingletonDontDestoryQuarn : public Component {
 public:
  static Ref<T> Instance() { return mInstance; }
  static inline bool Exists = false;

 protected:
  void OnCreated() override {
    if (mInstance && mInstance.Get() != this) {
      DestroyNow(&GetNode());  // Exists stays as the registered one left it
      return;
    }
    mInstance = static_cast<T*>(this);
    Exists = true;
    Scenes::KeepAcrossLoads(&GetNode());
  }
  void OnDestroyed() override {
    if (mInstance.Get() == this) {
      Exists = false;
      mInstance = nullptr;
    }
  }

 private:
  static inline Ref<T> mInstance;
};

template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!ms_instance) Instantiate();
    return ms_instance;
  }
  static Ref<T> Instantiate() {
    if (ms_instance) return ms_instance;
    ms_instance = Scenes::FindObjectOfType<T>();
    if (!ms_instance) {
      Node* node = Scenes::Current().CreateNode("[Singleton]" + ShortTypeName(typeid(T)));
      MonoSingleton* made = node->AddComponent<T>();
      ms_instance = static_cast<T*>(made);
      made->InitSingleton();
    }
    return ms_instance;
  }

 protected:
  virtual void InitSingleton() {}
  void OnCreated() override {
    if (!ms_instance) ms_instance = static_cast<T*>(this);
  }
  void OnApplicationQuit() override { ms_instance = nullptr; }

 private:
  static inline Ref<T> ms_instance;
};

}  // namespace brisvane
