#pragma once

#include <memory>

class ContentStore;
class Dialogs;
class MDIForm1;

// Everything a start of the program does once the application object exists: its name and icon,
// the German language, writes that fail at the system's file-size limit instead of ending the
// program, and the main window shown with the welcome window inside. Without dialogs the main
// window shows Qt's message boxes.
std::unique_ptr<MDIForm1> startProgram(std::unique_ptr<Dialogs> dialogs = nullptr);
// The same on the given content.
std::unique_ptr<MDIForm1> startProgram(ContentStore content, std::unique_ptr<Dialogs> dialogs);
