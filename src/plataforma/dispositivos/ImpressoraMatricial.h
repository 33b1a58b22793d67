// ImpressoraMatricial.h - a matrix printer driven in text mode: the text goes by line and column, moving down by line
// feeds (CR LF) and right by blanks, never back; a column behind the head writes right after the text before it.
// The bytes go in the Windows code page to a file (a device file or any path) or, for "cups:<queue>", to a raw
// queue of the system's print service through "lp" when the printer is closed.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <string>

// The printer could not be opened or did not take the text; the text says which and why.
class EImpressoraMatricial : public Exception {
public:
    using Exception::Exception;
};

class TImpressoraMatricial {
public:
    // The head at line 1, column 0, nothing written.
    void Reiniciar();
    // Starts a job for the destination: a real file path, or "cups:<queue>". Raises EImpressoraMatricial for a
    // file that cannot be created.
    void Abrir(const std::string& pDestino);
    // The text at the line (from 1) and column (from 0). The mode "N" is the condensed print of the quotes; the
    // text is plain either way.
    void escreve(int pLinha, int pColuna, const std::string& pModo, const std::string& pTexto);
    // Ends the job: the text stands in the file, or is handed to the queue. Raises EImpressoraMatricial when it
    // cannot be written or the queue refuses it.
    void Fechar();

    int Linha() const { return m_linha; }
    int Coluna() const { return m_coluna; }
    // The job's bytes so far.
    const std::string& Texto() const { return m_texto; }

private:
    std::string m_destino, m_texto;
    int m_linha = 1, m_coluna = 0;
    bool m_aberta = false;
};
