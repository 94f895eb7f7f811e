#pragma once
// Run-time errors, event dispatch and ending the program.
#include "forms/runtimeerror.h"

#include <functional>

namespace forms {

// Runs one event handler. A run-time error that the handler does not catch
// shows the error box and ends the program at once.
void handle(const std::function<void()>& handler) noexcept;

// Ends the program at once: no Unload event of any window runs.
void End();

// What ending means. The program exits the process; tests put recorders here.
using Action = std::function<void()>;
void setEndAction(Action action);            // End(): default exits the process
void setLastFormUnloadedAction(Action action); // default quits the event loop
void lastFormUnloaded();                     // called by Form when none is left

} // namespace forms
