// uConvenioTroca.cpp
#include "farmacia/uConvenioTroca.h"
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace farmacia {

namespace fs = std::filesystem;

// Runs one request-and-answer exchange through files: the request lines become one code-page text,
// saved under a temporary name and renamed into place, and the answer file is polled for, copied
// and split back into UTF-8 lines. Trocar runs the steps in their fixed order and reduces a
// failure to one of two results. The steps share only the paths in m_arq, so a caller may also run
// them one at a time.
std::string Convenio_Pasta(const std::string& pConfiguracao, const std::string& pPadrao)
{
    const std::string pasta = Trim(Registro_EstacaoTexto(pConfiguracao, ""));
    return pasta.empty() ? pPadrao : pasta;
}

// Success is judged by the file's absence, not by what remove reports. A file that stays costs 21
// tries of 500 ms before false.
bool Convenio_ArquivoApagar(const std::string& pArquivo)
{
    const fs::path real = CaminhoReal(pArquivo);
    for (int i = 0; i < cConvenioRespostaTestes; ++i) {
        std::error_code ec;
        fs::remove(real, ec);
        if (!fs::exists(real, ec))
            return true;
        Sleep(cConvenioRespostaIntervaloMs);
    }
    return false;
}

namespace {

bool Gravar(const fs::path& pArquivo, const std::string& pTexto)
{
    std::error_code ec;
    fs::create_directories(pArquivo.parent_path(), ec);
    std::ofstream f(pArquivo, std::ios::binary | std::ios::trunc);
    f << pTexto;
    // Flushed before the test, so that a write failing only when the buffer empties, as on a full
    // disk, is still seen.
    f.flush();
    if (f)
        return true;
    f.close();
    fs::remove(pArquivo, ec);
    return false;
}

} // namespace

bool TConvenioTroca::RequisicaoGrava(const std::vector<std::string>& pLinhas) const
{
    const fs::path temporario = CaminhoReal(m_arq.Temporario), requisicao = CaminhoReal(m_arq.Requisicao);
    std::string texto;
    for (const std::string& l : pLinhas)
        texto += Utf8ParaCp1252(l) + "\r\n";
    // The kept copy comes first: when it cannot be written, no request reaches the client.
    if (!m_arq.Arquivo.empty() && !Gravar(CaminhoReal(m_arq.Arquivo), texto))
        return false;
    std::error_code ec;
    fs::create_directories(requisicao.parent_path(), ec);
    if (!Gravar(temporario, texto))
        return false;
    // A rename within one file system is whole: the client finds no file or the complete request.
    fs::rename(temporario, requisicao, ec);
    if (ec) {
        fs::remove(temporario, ec);
        return false;
    }
    return true;
}

bool TConvenioTroca::RespostaAguarda(const std::string& pAguarde) const
{
    const fs::path resposta = CaminhoReal(m_arq.Resposta);
    // A panel the caller already had up stays up after the wait.
    const bool aberto = core::Aguarde_Aberto();
    core::Aguarde_Exibir(true, pAguarde);
    bool veio = false;
    for (int i = 0; i < cConvenioRespostaTestes && !veio; ++i) {
        Sleep(cConvenioRespostaIntervaloMs);
        if (Application)
            Application->ProcessMessages();
        std::error_code ec;
        veio = fs::is_regular_file(resposta, ec);
    }
    if (!aberto)
        core::Aguarde_Exibir(false);
    return veio;
}

bool TConvenioTroca::RespostaLe(std::vector<std::string>& pLinhas) const
{
    pLinhas.clear();
    std::ifstream f(CaminhoReal(m_arq.Resposta), std::ios::binary);
    if (!f)
        return false;
    std::ostringstream s;
    s << f.rdbuf();
    const std::string bruto = s.str();
    // The copy holds the raw bytes, before conversion; if it fails, the answer counts as unread.
    if (!m_arq.Copia.empty() && !Gravar(CaminhoReal(m_arq.Copia), bruto))
        return false;
    std::istringstream linhas(Cp1252ParaUtf8(bruto));
    for (std::string l; std::getline(linhas, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        pLinhas.push_back(l);
    }
    return true;
}

TConvenioTrocaFim TConvenioTroca::Trocar(const std::vector<std::string>& pRequisicao, const std::string& pAguarde,
                                         std::vector<std::string>& pResposta) const
{
    pResposta.clear();
    // An old answer left in place would end the wait at its first test and be taken for the new
    // one.
    if (!RespostaApaga() || !RequisicaoGrava(pRequisicao))
        return TConvenioTrocaFim::NaoGravada;
    if (!RespostaAguarda(pAguarde) || !RespostaLe(pResposta))
        return TConvenioTrocaFim::SemResposta;
    return TConvenioTrocaFim::Respondida;
}

} // namespace farmacia
