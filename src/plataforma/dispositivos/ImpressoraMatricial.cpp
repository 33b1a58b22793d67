// ImpressoraMatricial.cpp
#include "plataforma/dispositivos/ImpressoraMatricial.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/sistema/Cp1252.h"
#include <QFile>

namespace {

constexpr const char* cCups = "cups:";

// Searching from position 0 only, rfind matches just a prefix: "cups:caixa" is a queue,
// "/tmp/cups:x" is a file.
bool EhFila(const std::string& d) { return d.rfind(cCups, 0) == 0; }

} // namespace

TImpressoraMatricial::TImpressoraMatricial() = default;
TImpressoraMatricial::~TImpressoraMatricial() = default;

void TImpressoraMatricial::Reiniciar()
{
    m_linha = 0;
    m_coluna = 0;
}

void TImpressoraMatricial::Abrir(const std::string& pDestino)
{
    m_destino = pDestino;
    m_texto.clear();
    m_arquivo.reset();
    Reiniciar();
    // For a queue m_arquivo stays null, which is how Gravar and Fechar tell the two kinds of
    // destination apart.
    if (!EhFila(pDestino)) {
        // Opened now, as the device is: a destination that cannot be written says so before printing.
        auto f = std::make_unique<QFile>(QString::fromStdString(pDestino));
        if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EImpressoraMatricial("Erro ao abrir a impressora \"" + pDestino + "\": " +
                                       f->errorString().toStdString());
        m_arquivo = std::move(f);
    }
    m_aberta = true;
}

void TImpressoraMatricial::Gravar(const std::string& pBytes)
{
    // Kept for both kinds of destination; for a queue this text is the whole job, sent only by
    // Fechar.
    m_texto += pBytes;
    if (!m_arquivo)
        return;
    if (m_arquivo->write(pBytes.data(), qint64(pBytes.size())) != qint64(pBytes.size()) || !m_arquivo->flush()) {
        // The message is copied before reset destroys the QFile that holds it. With m_aberta
        // false, a later Fechar returns at once.
        const std::string erro = m_arquivo->errorString().toStdString();
        m_arquivo.reset();
        m_aberta = false;
        throw EImpressoraMatricial("Erro ao gravar na impressora \"" + m_destino + "\": " + erro);
    }
}

void TImpressoraMatricial::escreve(int linha, int coluna, const std::string& msg, const std::string& tipo)
{
    std::string bytes;
    // Paper only moves forward: a line already reached feeds nothing, and the text goes on along
    // the current line.
    for (; m_linha < linha; ++m_linha) {
        bytes += SI;
        bytes += " \r\n";
        m_coluna = 1;
    }
    // After a feed m_coluna is 1, so coluna 5 sends five blanks and leaves 6; a column already
    // passed sends none.
    for (; m_coluna <= coluna; ++m_coluna) {
        bytes += SI;
        bytes += ' ';
    }
    // Converted before counting, since columns are bytes: "ção" takes 5 in UTF-8 but 3 in CP1252.
    const std::string texto = Utf8ParaCp1252(msg);
    bytes += tipo == "N" ? std::string(1, SI) : std::string(ESC_SO);
    bytes += texto;
    m_coluna += int(texto.size());
    Gravar(bytes);
}

void TImpressoraMatricial::Fechar()
{
    if (!m_aberta)
        return;
    // Cleared before the sending, so a second call does nothing even when this one raises.
    m_aberta = false;
    if (m_arquivo) {
        m_arquivo->close();
        m_arquivo.reset();
        return;
    }
    const std::string fila = m_destino.substr(std::string(cCups).size());
    const std::string erro = PortaImpressora_FilaEnviar(fila, m_texto);
    if (erro == kPortaImpressoraSemFila)
        throw EImpressoraMatricial("Erro ao abrir a impressora \"" + m_destino + "\": " + erro);
    if (!erro.empty())
        throw EImpressoraMatricial("Erro ao gravar na impressora \"" + m_destino + "\": " + erro);
}
