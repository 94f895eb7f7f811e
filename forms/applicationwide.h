#pragma once
// One object of type T for the whole application, made on first use. It goes
// with the QApplication, before Qt is torn down, not at the process's exit:
// pixmaps, icons and windows must not outlive the window system.
#include <QCoreApplication>

namespace forms {

template <class T>
T& applicationWide()
{
    static T* object = nullptr;
    if (!object) {
        object = new T;
        qAddPostRoutine([] {
            delete object;
            object = nullptr;
        });
    }
    return *object;
}

} // namespace forms
