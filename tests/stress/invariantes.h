#pragma once
// What must hold of the running program whatever the user did, checked after every
// step of the stress run and at the end of each minimal sequence.
//
// "A press is pending" means: a release (of a mouse button on a window or on a
// button's caption, or Enter in the name box) has reached SoltarBoton with a state
// n other than 0 on a window that has button n - 1, and command n has not returned
// yet: command 1 drawing, command 3 or 5 keeping its modal window up, command 7
// asking its question. The pending button is button n - 1, and what the user does
// next happens inside that command. Outside such a command no press is pending
// between two complete clicks, since each press is followed by its release.
//
//  P1. No press pending: bytBotonPulsado is 0.
//  P2. Presses pending: bytBotonPulsado is 0 or the innermost pending command (a
//      press since then outside every button's column leaves it, a complete click
//      clears it).
//  R.  Every drawn button of every loaded window is raised: its three lines light,
//      its outline dark, its caption at its raised offset from its shape (90 twips
//      down on the pronunciation window, which lays its button out again on load).
//  L.  Button 0 has the enabled look exactly when the name box holds a character
//      other than a blank; buttons 1 to 3 share one look; button 4 and the buttons of
//      the other windows keep theirs; every caption's colour goes with its fill.
//  W.  The main window keeps its size.
// And when no transcription or redraw is under way and no message box is up:
//  S.  Either nothing has been transcribed yet and the sheet keeps its design size
//      3975 x 2175 with buttons 1 to 3 and the check box disabled; or buttons 1 to 3
//      and the check box are enabled, the syllables of the last transcription
//      (strSilabas) draw without failure, the canvas has the size they give (widest
//      line at 660 or 960 twips a glyph, 1095 twips a line) and the sheet's position
//      is after their last glyph; or buttons 1 to 3 and the check box are disabled
//      and the canvas is 0 x 0.
//  B.  Each scroll bar is enabled exactly when the canvas is larger than the viewport
//      that way, then with the Max that the size asks for, a Value within it and the
//      canvas moved by that many units; a disabled bar leaves the canvas at 0 on its
//      axis, so that no part of a sheet is out of reach.
#include <QStringList>

class frmPrincipal;

struct Revision {
    enum class Hoja { NoMirada, Inicial, Dibujada, Reiniciada };
    QStringList fallos;
    Hoja hoja = Hoja::NoMirada;
    bool haTranscrito = false;   // the sheet has left its design size
    bool barraVertical = false;  // an enabled bar was checked
    bool barraHorizontal = false;
};

// `enReposo`: no step of the user is under way. `pendiente`: the innermost pending
// command, or 0. `haTranscrito`: what the last revision of this run of the program said.
Revision Revisar(frmPrincipal* f, bool enReposo, int pendiente, bool haTranscrito);
