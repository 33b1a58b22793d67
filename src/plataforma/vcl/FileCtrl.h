// FileCtrl.h - the file list box: the files of one folder that match a mask, by name.
#pragma once
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

// Names (no folder) of the files in a Windows folder that match the mask ("*.txt;*.xml", letter case
// ignored), sorted without regard to case; empty when the folder does not exist.
std::vector<std::string> ArquivosDaPasta(const std::string& pasta, const std::string& mascara);

class TFileListBox : public TListBox {
public:
    explicit TFileListBox(TComponent* AOwner) : TListBox(AOwner) {}
    // The folder, a Windows path; setting it re-reads the list.
    std::string Directory() const { return m_pasta; }
    void Directory(const std::string& pasta);
    std::string Mask() const { return m_mascara; }
    void Mask(const std::string& mascara);
    // Reads the folder again.
    void Update();
    // The selected file with its folder; empty when none is selected.
    std::string FileName();

private:
    std::string m_pasta, m_mascara = "*.*";
};

// An edit that holds a folder path (the screen offers the folder dialog beside it).
class TDirectoryEdit : public TEdit {
public:
    explicit TDirectoryEdit(TComponent* AOwner) : TEdit(AOwner) {}
};
