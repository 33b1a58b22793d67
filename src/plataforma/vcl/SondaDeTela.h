// SondaDeTela.h - what a test driving the real program over a display reads of it.
#pragma once

// With MERVAN_SONDA_TELA=<file> set, the program rewrites that file twenty times a second with its state on the
// screen, each picture numbered on its first line ("geracao=N"): the active window and modal window, the focused
// control and its text (a password field as its mask, with "mascarado=1") and the name of the control it belongs
// to, the texts of the modal window's labels, the highlighted menu entry and the entries the arrow keys stop on,
// the places of the menu bar's entries and of the active window's buttons, and the active window's named lists
// (their row counts) and named labels (their texts). Without the variable, nothing.
void SondaDeTela_Iniciar();
