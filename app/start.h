#pragma once
// Start of the program: application properties, then the quiz window as the
// start-up window. main() then runs the event loop.
void StartUp();
