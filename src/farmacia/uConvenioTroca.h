// uConvenioTroca.h - the file exchange of a benefit program with its operator's client on the station: the old
// answer removed, the request written whole under a temporary name and then moved to the name the client
// watches, the answer waited for on the program's clock and read back, a copy of it kept. The client sees only
// whole files, and the texts cross the files in the Windows code page.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace farmacia {

// The answer is tested for this many times, this far apart (about 10.5 s in all).
inline constexpr int cConvenioRespostaTestes = 21;
inline constexpr int cConvenioRespostaIntervaloMs = 500;

// A program's folder: the station setting pConfiguracao, else pPadrao (a Windows path, under the work root).
std::string Convenio_Pasta(const std::string& pConfiguracao, const std::string& pPadrao);

// Removes a file (a Windows path), trying again while it stays (the client may still hold it); true when it is
// gone or was never there.
bool Convenio_ArquivoApagar(const std::string& pArquivo);

// One exchange: every path is a Windows path.
struct TConvenioTrocaArquivos {
    std::string Temporario;  // where the request is written (its folder is made when missing)
    std::string Requisicao;  // the name the client watches, reached by a move from Temporario
    std::string Resposta;    // the client's answer
    std::string Copia;       // the copy of the answer kept by the system; none when empty
    std::string Arquivo;     // the copy of the request kept by the system; none when empty
};

enum class TConvenioTrocaFim { Respondida, SemResposta, NaoGravada };

class TConvenioTroca {
public:
    explicit TConvenioTroca(TConvenioTrocaArquivos pArquivos) : m_arq(std::move(pArquivos)) {}

    const TConvenioTrocaArquivos& Arquivos() const { return m_arq; }

    // The old answer removed; false when it stays.
    bool RespostaApaga() const { return Convenio_ArquivoApagar(m_arq.Resposta); }
    // The request's lines, each ended by CR LF, in the code page, written to Temporario and moved to
    // Requisicao; false, nothing left for the client, when either step failed.
    bool RequisicaoGrava(const std::vector<std::string>& pLinhas) const;
    // True when the answer came within the tests; the wait panel stays up and the screen is kept alive.
    bool RespostaAguarda(const std::string& pAguarde) const;
    // The answer's lines (CR LF or LF), back from the code page; the copy is kept first. False when it cannot
    // be read.
    bool RespostaLe(std::vector<std::string>& pLinhas) const;

    // The whole exchange: the old answer removed, the request written and moved, the answer waited for and read.
    TConvenioTrocaFim Trocar(const std::vector<std::string>& pRequisicao, const std::string& pAguarde,
                             std::vector<std::string>& pResposta) const;

private:
    TConvenioTrocaArquivos m_arq;
};

} // namespace farmacia
