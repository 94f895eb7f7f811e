#pragma once
// Run-time errors, event dispatch and ending the program.
#include <functional>
#include <stdexcept>
#include <string>

namespace forms {

// A run-time error: the number and description the error box shows.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// Runs one event handler. A run-time error that the handler does not catch
// shows the error box and ends the program at once.
void Handle(const std::function<void()>& handler) noexcept;

// Ends the program at once: no Unload event of any window runs.
void End();

// What ending means. The program exits the process; tests put recorders here.
using Action = std::function<void()>;
void setEndAction(Action action);            // End(): default exits the process
void setLastFormUnloadedAction(Action action); // default quits the event loop
void lastFormUnloaded();                     // called by Form when none is left

} // namespace forms
