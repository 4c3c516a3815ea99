#pragma once

#include <memory>

class Dialogs;
class MDIForm1;

// Everything a start of the program does once the application object exists: its name and icon,
// the German language, and the main window shown with the welcome window inside. Without dialogs
// the main window shows Qt's message boxes.
std::unique_ptr<MDIForm1> startProgram(std::unique_ptr<Dialogs> dialogs = nullptr);
