#pragma once

#include "engine/Component.h"

/// Gives the component `T` a static Instance: the last one to wake. It reads null once that one is destroyed, and an
/// earlier one lives on unregistered. A class with an Awake of its own calls this one first.
template <class T>
class Singleton : public Component
{
public:
    static Ref<T> Instance() { return Instance_; }

protected:
    void Awake() override { Instance_ = static_cast<T*>(this); }

private:
    static inline Ref<T> Instance_;
};

/// As Singleton, but the first to wake keeps the place for as long as it lives.
template <class T, class Base = Component>
class FirstSingleton : public Base
{
public:
    static Ref<T> Instance() { return Instance_; }

protected:
    void Awake() override
    {
        if (!Instance_)
            Instance_ = static_cast<T*>(this);
    }

    bool IsTheInstance() const { return Instance_ == static_cast<const T*>(this); }

private:
    static inline Ref<T> Instance_;
};
