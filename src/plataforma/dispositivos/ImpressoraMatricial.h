// ImpressoraMatricial.h - a matrix printer driven in text mode: the text goes by line and column, moving down by line
// feeds (CR LF) and right by blanks, never back; a column behind the head writes right after the text before it.
// Every blank and every text goes with its print code: SI (condensed) or ESC SO (double width for the rest of the
// line). The bytes go in the Windows code page to a file (a device file or any path), written and flushed at each
// text, or, for "cups:<queue>", to a raw queue of the system's print service through "lp" when the printer is closed.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <memory>
#include <string>

class QFile;

// The printer could not be opened or did not take the text; the text says which and why.
class EImpressoraMatricial : public Exception {
public:
    using Exception::Exception;
};

class TImpressoraMatricial {
public:
    static constexpr char SI = '\x0F';
    static constexpr const char* ESC_SO = "\x1B\x0E";

    TImpressoraMatricial();
    ~TImpressoraMatricial();
    TImpressoraMatricial(const TImpressoraMatricial&) = delete;
    TImpressoraMatricial& operator=(const TImpressoraMatricial&) = delete;

    // The head before the first line (line 0, column 0): the first text of line 1 starts with a line end.
    void Reiniciar();
    // Starts a job for the destination, the head reset: a real file path, or "cups:<queue>". Raises
    // EImpressoraMatricial for a file that cannot be created.
    void Abrir(const std::string& pDestino);
    // msg at the line (from 1) and column (from 0); tipo "N" condensed, any other double width. Raises
    // EImpressoraMatricial when the file does not take the bytes.
    void escreve(int linha, int coluna, const std::string& msg, const std::string& tipo);
    // Ends the job: the file closed, or the text handed to the queue. Raises EImpressoraMatricial when the queue
    // refuses it.
    void Fechar();

    int Linha() const { return m_linha; }
    int Coluna() const { return m_coluna; }
    // The job's bytes so far.
    const std::string& Texto() const { return m_texto; }

private:
    void Gravar(const std::string& pBytes);

    std::string m_destino, m_texto;
    std::unique_ptr<QFile> m_arquivo;
    // The column counts from 1 after a line end: blanks go while it is not past the column asked.
    int m_linha = 0, m_coluna = 0;
    bool m_aberta = false;
};
