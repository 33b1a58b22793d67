// Pastas.h - the work root that stands for "C:\Mervan", and Windows paths turned into real ones.
//
// Paths stay Windows texts inside the program ("C:\Mervan\Log\x.txt"); CaminhoReal turns them into files of
// this machine at the point where a file is opened:
//   "C:\Mervan\X\Y"      -> "<root>/X/Y"
//   "D:\X\Y"             -> "<root>/D/X/Y"     (any other drive path, drive letter upper-cased)
//   "\X\Y"               -> "<root>/C/X/Y"     (the root of the current drive, always C:)
//   "\\server\share\X"   -> "<root>/UNC/server/share/X"
//   "/real/path"         -> unchanged          (already a path of this machine)
//   "relative\path"      -> "relative/path"    (stays relative)
// Backslashes and slashes both separate; "." is dropped and ".." climbs one level but never above the drive,
// share or root, as Windows collapses "C:\.."; a final separator is kept. Each level is matched without regard
// to case against what already exists, so "c:\mervan\LOG" and "C:\Mervan\Log" name one folder. The root's
// one-letter folders and its folder "UNC" are therefore reserved for those mappings.
#pragma once
#include <string>

// The work root, absolute and without a final slash: MERVAN_HOME when set, else the station setting
// "PastaTrabalho", else "<user data folder>/Quintorra/Mervan". It is not created here.
std::string RaizMervan();

std::string CaminhoReal(const std::string& caminhoWindows);

// The way back for a real path: under the root it becomes "C:\Mervan\...", "D:\..." or "\\server\..."; any
// other path comes back as it is, which CaminhoReal also leaves alone.
std::string CaminhoWindows(const std::string& caminhoReal);

// As Windows answers them, for a Windows path: a folder is not a file, and a missing or unreadable path is
// neither.
bool FileExists(const std::string& arquivoWindows);
bool DirectoryExists(const std::string& pastaWindows);

// A real folder and the missing levels above it, each level made here owner-only (0700) as it is created; levels
// that exist are closed too when they lie inside the work root, else left as they are. False when it could not be
// made.
bool Pastas_CriarSoDoDono(const std::string& pastaReal);
// A real file made owner-only (0600): customers' receipts and documents are no other user's to read.
void Pastas_ArquivoSoDoDono(const std::string& arquivoReal);
