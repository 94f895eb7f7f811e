#pragma once
// Helpers for tests that open the program's windows.
#include <QEvent>
#include <QObject>

// Counts the times a window's enabled state really changes.
class EnableCounter : public QObject {
public:
    int changes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ++changes;
        return false;
    }
};

// Unloads every window still loaded, the secondary ones first since they hand
// the input back to the quiz window as they go, and lets them be deleted.
void UnloadAllWindows();
