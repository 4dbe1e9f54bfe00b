#pragma once
// What a screen reader finds in the program, through Qt's accessibility interfaces:
// every drawn button as a button with its caption, tooltip, disabled look and a press
// action that runs it as a click does; the shapes and lines that draw the buttons and
// frames left out; the text boxes and check boxes named after what they are for; and
// the sheet with the katakana it shows as its text and the romaji as its description.
namespace modAccesibilidad {

// Installs the program's accessible interfaces. Qt keeps a widget's interface from the
// moment it first needs it (as soon as a text is set), so this must run before any
// window is made.
void Instalar();

}  // namespace modAccesibilidad
