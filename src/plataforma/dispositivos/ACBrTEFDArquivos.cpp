// ACBrTEFDArquivos.cpp
#include "plataforma/dispositivos/ACBrTEFDArquivos.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// One turn of a wait.
constexpr int kTurnoMs = 250;

// One row of the table: a manager kind and the files it uses.
struct Linha {
    TACBrTEFDTipo gp;
    TACBrTEFDArquivosGP a;
};

// "<pasta>\req\intpos.tmp" ... for the managers that keep the common layout.
TACBrTEFDArquivosGP Padrao(const std::string& pasta, const std::string& resp, const std::string& programa)
{
    // Request and response share the name intpos.001 and differ only by folder: with "C:\TEF_DIAL"
    // and "resp" they become C:\TEF_DIAL\req\intpos.001 and C:\TEF_DIAL\resp\intpos.001.
    return {pasta + "\\req\\intpos.tmp", pasta + "\\req\\intpos.001", pasta + "\\" + resp + "\\intpos.sts",
            pasta + "\\" + resp + "\\intpos.001", programa};
}

const std::vector<Linha>& Tabela()
{
    // Built on the first call and then shared, so the returned reference stays valid. Three kinds
    // use the same files under C:\TEF_DIAL, so a change to that folder has to be made in each of
    // their rows. An empty last field means there is no program path, and ATV then leaves it out
    // of its message.
    static const std::vector<Linha> t = {
        {gpPayGo, Padrao("C:\\PAYGO", "RESP", "")},
        {gpTefDial, Padrao("C:\\TEF_DIAL", "resp", "C:\\TEF_DIAL\\tef_dial.exe")},
        {gpTefDisc, Padrao("C:\\TEF_Disc", "resp", "C:\\TEF_Disc\\tef_Disc.exe")},
        {gpHiperTef, {"c:\\HiperTEF\\req\\IntPos.tmp", "C:\\HiperTEF\\req\\IntPos.001", "C:\\HiperTEF\\resp\\IntPos.sts",
                      "C:\\HiperTEF\\resp\\IntPos.001", "C:\\HiperTEF\\HiperTEF.exe"}},
        {gpTefGpu, Padrao("C:\\TEF_GPU", "resp", "C:\\TEF_GPU\\GPU.exe")},
        {gpBanese, {"C:\\bcard\\req\\pergunta.tmp", "C:\\bcard\\req\\pergunta.txt", "C:\\bcard\\resp\\status.txt",
                    "C:\\bcard\\resp\\resposta.txt", ""}},
        {gpTefAuttar, Padrao("C:\\Auttar_TefIP", "resp", "C:\\Program Files (x86)\\Auttar\\IntegradorTEF-IP.exe")},
        {gpGoodCard, {"C:\\good\\gettemp.dat", "C:\\good\\getreq.dat", "C:\\good\\getstat.dat", "C:\\good\\getresp.dat",
                      "C:\\good\\GETGoodMed.exe"}},
        {gpFoxWin, Padrao("C:\\FwTEF", "rsp", "C:\\FwTEF\\bin\\FwTEF.exe")},
        {gpPetrocard, Padrao("C:\\CardTech", "resp", "C:\\CardTech\\sac.exe")},
        {gpCrediShop, Padrao("C:\\tef_cshp", "resp", "C:\\tef_cshp\\vpos_tef.exe")},
        {gpTicketCar, {"C:\\TCS\\TX\\INTTCS.tmp", "C:\\TCS\\TX\\INTTCS.001", "C:\\TCS\\RX\\INTTCS.RET",
                       "C:\\TCS\\RX\\INTTCS.001", "C:\\TCS\\tcs.exe"}},
        {gpConvCard, {"C:\\ger_convenio\\tx\\crtsol.tmp", "C:\\ger_convenio\\tx\\crtsol.001",
                      "C:\\ger_convenio\\rx\\crtsol.ok", "C:\\ger_convenio\\rx\\crtsol.001",
                      "C:\\ger_convcard\\convcard.exe"}},
        {gpCliSiTefModular, Padrao("C:\\Client", "resp", "C:\\Client\\ClientSiTef.exe")},
        {gpTefDirecao, Padrao("C:\\TEF_DIAL", "resp", "C:\\DPOS8\\Bin\\GPDirecao.exe")},
        {gpTefDialScopeGetcard, Padrao("C:\\TEF_DIAL", "resp", "C:\\TEF_DIAL\\tef_dial.exe")},
        {gpTefElgin, Padrao("C:\\Cliente", "resp", "C:\\ELGIN\\TEFPassivo\\E1_TEFPay_Passivo.exe")},
    };
    return t;
}

std::string Ler(const std::string& arquivo)
{
    // A file that cannot be opened reads as empty text. Binary mode keeps the CR of each CR LF,
    // which is why the code that splits the text into lines strips it.
    std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
    return Cp1252ParaUtf8(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()));
}

void Apagar(const std::string& arquivo)
{
    // With the error code, removing an absent or locked file does not throw; the callers are not
    // told whether anything was removed.
    std::error_code ec;
    fs::remove(CaminhoReal(arquivo), ec);
}

void Escrever(const std::string& arquivo, const std::string& texto)
{
    const fs::path real = CaminhoReal(arquivo);
    std::error_code ec;
    fs::create_directories(real.parent_path(), ec);
    // The stream is a temporary, closed at the end of this statement; Enviar relies on that,
    // because it renames the file right after writing it.
    std::ofstream(real, std::ios::binary | std::ios::trunc) << Utf8ParaCp1252(texto);
}

std::string Campo3(int id, int seq)
{
    char c[16];
    // Pads to three digits, so (2, 0) gives "002-000".
    std::snprintf(c, sizeof c, "%03d-%03d", id, seq);
    return c;
}

// "NNN-NNN = value" lines into (id, seq) -> value.
std::map<std::pair<int, int>, std::string> Campos(const std::string& conteudo)
{
    std::map<std::pair<int, int>, std::string> m;
    std::istringstream in(conteudo);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        // The first dash and the first " = " delimit the key, so a value may contain either. In
        // "012-000 = 12-34" they are found at 3 and 7, which gives id 12, sequence 0 and value
        // "12-34". A line whose dash comes only after the " = " is skipped.
        const size_t traco = l.find('-'), igual = l.find(" = ");
        if (traco == std::string::npos || igual == std::string::npos || traco > igual)
            continue;
        int id = 0, seq = 0;
        if (!TryStrToInt(Trim(l.substr(0, traco)), id) || !TryStrToInt(Trim(l.substr(traco + 1, igual - traco - 1)), seq))
            continue;
        // When a key is repeated, the last line wins.
        m[{id, seq}] = l.substr(igual + 3);
    }
    return m;
}

std::string SemAspas(std::string s)
{
    // Strips a single surrounding pair; a lone quote is kept.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    return s;
}

// Amounts travel as whole cents without a separator: "12345" gives 123.45. Empty or non-numeric
// text gives 0.
double Centavos(const std::string& s)
{
    int64_t v = 0;
    return TryStrToInt64(Trim(s), v) ? double(v) / 100.0 : 0.0;
}

// Collects the sequences 1 to qt of an id. A missing one becomes an empty line, so the later lines
// keep their position; a qt of zero or less gives an empty list.
std::vector<std::string> Linhas(const std::map<std::pair<int, int>, std::string>& m, int id, int qt)
{
    std::vector<std::string> r;
    for (int i = 1; i <= qt; ++i) {
        auto it = m.find({id, i});
        r.push_back(it == m.end() ? std::string() : SemAspas(it->second));
    }
    return r;
}

} // namespace

bool ACBrTEFD_ArquivosDoGP(TACBrTEFDTipo gp, TACBrTEFDArquivosGP& pArquivos)
{
    // A kind without a row leaves pArquivos untouched.
    for (const auto& l : Tabela())
        if (l.gp == gp) {
            pArquivos = l.a;
            return true;
        }
    return false;
}

void ACBrTEFD_LerRespostaArquivo(const std::string& pConteudo, TACBrTEFDResposta& r)
{
    const auto m = Campos(pConteudo);
    // An absent field reads as empty text, so the assignments below need no presence test and fall
    // back to empty, 0 or 0.0.
    auto c = [&](int id, int seq = 0) {
        auto it = m.find({id, seq});
        return it == m.end() ? std::string() : it->second;
    };
    // Every parsed field is also stored raw under its own key, including those that have no member
    // below.
    for (const auto& [k, v] : m)
        r.GravaInformacao(k.first, k.second, v);
    r.Header = c(0);
    r.ID = c(1);
    r.DocumentoVinculado = c(2);
    r.ValorTotal = Centavos(c(3));
    r.Moeda = StrToIntDef(c(4), 0);
    r.StatusTransacao = c(9);
    r.Rede = c(10);
    r.TipoTransacao = StrToIntDef(c(11), 0);
    r.NSU = c(12);
    r.CodigoAutorizacaoTransacao = c(13);
    r.NumeroLoteTransacao = c(14);
    r.TipoParcelamento = StrToIntDef(c(17), 0);
    r.QtdParcelas = StrToIntDef(c(18), 0);
    r.Finalizacao = c(27);
    r.QtdLinhasComprovante = StrToIntDef(c(28), 0);
    r.TextoEspecialOperador = SemAspas(c(30));
    r.TextoEspecialCliente = SemAspas(c(31));
    r.NomeAdministradora = c(40);
    // Needs ValorTotal to be set already. With 003 = 9000 and no 707 both amounts are 90.00; with
    // 707 = 10000 the original is 100.00. A 707 that holds "0" counts as present and gives 0.
    r.ValorOriginal = c(707).empty() ? r.ValorTotal : Centavos(c(707));
    r.Saque = Centavos(c(708));
    r.Desconto = Centavos(c(709));
    r.NFCeSAT.CNPJCredenciadora = c(600);
    // Types 20 to 29 are debit and 10 to 19 credit; any other, including the 0 of a missing field,
    // sets neither flag.
    r.Debito = r.TipoTransacao >= 20 && r.TipoTransacao < 30;
    r.Credito = r.TipoTransacao >= 10 && r.TipoTransacao < 20;
    // The card number travels in 740-000; the component names it information 2021.
    if (!c(740).empty())
        r.GravaInformacao(2021, 0, c(740));
    // The common receipt, used for whichever copy has no line count of its own. The two copies are
    // decided separately, so one may come from 713 or 715 while the other falls back to 029.
    const std::vector<std::string> cupom = Linhas(m, 29, r.QtdLinhasComprovante);
    const int qtCliente = StrToIntDef(c(712), 0), qtEstab = StrToIntDef(c(714), 0);
    r.ImagemComprovante1aVia.Assign(qtCliente > 0 ? Linhas(m, 713, qtCliente) : cupom);
    r.ImagemComprovante2aVia.Assign(qtEstab > 0 ? Linhas(m, 715, qtEstab) : cupom);
}

// Holds a reference to pTEF, so the component must outlive this object.
TACBrTEFDGerenciadorArquivos::TACBrTEFDGerenciadorArquivos(TACBrTEFD& pTEF, TACBrTEFDTipo pGP,
                                                           TACBrTEFDArquivosGP pArquivos)
    : m_tef(pTEF), m_gp(pGP), m_arq(std::move(pArquivos))
{
}

std::string TACBrTEFDGerenciadorArquivos::NovoID()
{
    // Kept between runs, so that a late answer to an old request is never taken for a new one.
    const std::string arquivo = m_tef.PastaBackup() + "\\ID.txt";
    int64_t n = 0;
    TryStrToInt64(Trim(Ler(arquivo)), n);
    // Keeps the number between 1 and 999999: 41 is followed by 42, and 999999 by 1.
    n = n % 999999 + 1;
    // Saved before the request is sent, so a request that fails or is cancelled still uses up its
    // number.
    Escrever(arquivo, IntToStr(n));
    return IntToStr(n);
}

bool TACBrTEFDGerenciadorArquivos::Enviar(TACBrTEFDReq& pReq, bool pAguardarSTS)
{
    // Files left from an earlier exchange must go first: an old status file would be taken at once
    // for the acknowledgement of this request.
    Apagar(m_arq.Status);
    Apagar(m_arq.Resposta);
    // Runs before the text is built, so a change it makes to the request still reaches the file.
    m_tef.AntesFinalizarRequisicao(pReq);
    std::string texto = "000-000 = " + pReq.Header + "\r\n001-000 = " + pReq.ID + "\r\n";
    for (const auto& [k, v] : pReq.Campos())
        texto += Campo3(k.first, k.second) + " = " + v + "\r\n";
    texto += "999-999 = 0\r\n";
    Escrever(m_arq.Temporario, texto);
    std::error_code ec;
    Apagar(m_arq.Requisicao);
    // The request gets its final name only when fully written, so the manager does not pick up
    // half a file. A failure here throws, while a missing acknowledgement returns false.
    fs::rename(CaminhoReal(m_arq.Temporario), CaminhoReal(m_arq.Requisicao), ec);
    if (ec)
        throw EACBrTEFDErro("Erro ao criar o arquivo de requisição: " + m_arq.Requisicao);
    m_tef.GravarLog("Enviando: " + pReq.Header + " ID: " + pReq.ID);
    if (!pAguardarSTS)
        return true;
    const int limiteMs = m_tef.EsperaSTS * 1000;
    // Counts the sleeps and not the clock, so time spent inside AguardarTurno is not included. The
    // file is tested before the limit, so a status that arrives during the last sleep still
    // counts: an EsperaSTS of 7 gives 28 sleeps and 29 tests, and 0 gives a single test.
    for (int esperado = 0;; esperado += kTurnoMs) {
        if (FileExists(m_arq.Status))
            return true;
        if (esperado >= limiteMs)
            break;
        // Receives the whole seconds left, rounded down: 6750 ms is passed as 6. True ends the
        // wait.
        if (m_tef.AguardarTurno(m_arq.Status, (limiteMs - esperado) / 1000))
            break;
        Sleep(kTurnoMs);
    }
    // Reached on timeout and on an operator stop; the request is withdrawn so that a manager
    // started later does not process it.
    Apagar(m_arq.Requisicao);
    return false;
}

bool TACBrTEFDGerenciadorArquivos::AguardarResposta(const std::string& pID, std::string& pConteudo)
{
    // There is no time limit: the loop ends with the matching answer or when AguardarTurno returns
    // true.
    for (int esperado = 0;; esperado += kTurnoMs) {
        if (FileExists(m_arq.Resposta)) {
            const std::string conteudo = Ler(m_arq.Resposta);
            const auto m = Campos(conteudo);
            auto it = m.find({1, 0});
            // The ids are compared as text, so "0042" would not match "42".
            if (it != m.end() && Trim(it->second) == pID) {
                pConteudo = conteudo;
                Apagar(m_arq.Resposta);
                Apagar(m_arq.Status);
                return true;
            }
            // An answer to an older request; a file without its id is still being written.
            if (it != m.end())
                Apagar(m_arq.Resposta);
        }
        // Here the seconds count up from zero, whereas Enviar passes the seconds remaining.
        if (m_tef.AguardarTurno(m_arq.Resposta, esperado / 1000))
            return false;
        Sleep(kTurnoMs);
    }
}

// Checks that the manager is running: the acknowledgement alone is enough and no response is
// awaited. Without it the method throws, where the other operations return false.
void TACBrTEFDGerenciadorArquivos::ATV()
{
    TACBrTEFDReq req;
    req.Header = "ATV";
    req.ID = NovoID();
    if (!Enviar(req, true)) {
        std::string msg = "Gerenciador Padrão não está ativo !";
        if (!m_arq.Programa.empty())
            msg += "\r\n" + m_arq.Programa;
        throw EACBrTEFDErro(msg);
    }
    Apagar(m_arq.Status);
}

// True only for an approved transaction. pResp is also input, since its currency goes into the
// request. It stays unchanged when the request is not acknowledged or the operator cancels, but is
// filled in when the transaction is refused.
bool TACBrTEFDGerenciadorArquivos::Transacao(const std::string& pHeader, double pValor,
                                             const std::string& pDocumentoVinculado, TACBrTEFDResposta& pResp)
{
    TACBrTEFDReq req;
    req.Header = pHeader;
    req.ID = NovoID();
    if (!pDocumentoVinculado.empty())
        req.GravaInformacao(2, 0, pDocumentoVinculado);
    if (pHeader != "ADM") {
        // Rounding matters: 19.99 * 100 is slightly below 1999 in a double, and truncation would
        // send 1998.
        req.GravaInformacao(3, 0, IntToStr(std::llround(pValor * 100)));
        req.GravaInformacao(4, 0, IntToStr(pResp.Moeda));
    }
    req.GravaInformacao(701, 0, m_tef.Identificacao.NomeAplicacao + " " + m_tef.Identificacao.VersaoAplicacao);
    if (!m_tef.Identificacao.SoftwareHouse.empty())
        req.GravaInformacao(716, 0, m_tef.Identificacao.SoftwareHouse);
    if (!Enviar(req, true)) {
        m_tef.ExibirMsg(opmOK, "Gerenciador Padrão não está ativo !");
        return false;
    }
    std::string conteudo;
    if (!AguardarResposta(req.ID, conteudo)) {
        // Removes a request the manager may not have picked up yet, so that it is not carried out
        // after the cancellation.
        Apagar(m_arq.Requisicao);
        m_tef.ExibirMsg(opmOK, "Operação cancelada pelo operador");
        return false;
    }
    ACBrTEFD_LerRespostaArquivo(conteudo, pResp);
    std::istringstream linhas(conteudo);
    for (std::string l; std::getline(linhas, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        m_tef.GravarLog("Resposta: " + l);
    }
    // A missing or empty status counts as refused, since it is not "0".
    const bool aprovada = Trim(pResp.StatusTransacao) == "0";
    if (!aprovada) {
        m_tef.ExibirMsg(opmOK, pResp.TextoEspecialOperador.empty() ? "Transação não autorizada"
                                                                    : pResp.TextoEspecialOperador);
        return false;
    }
    if (!pResp.TextoEspecialOperador.empty())
        m_tef.ExibirMsg(opmExibirMsgOperador, pResp.TextoEspecialOperador);
    return true;
}

bool TACBrTEFDGerenciadorArquivos::CNF(TACBrTEFDResposta& pResp)
{
    TACBrTEFDReq req;
    req.Header = "CNF";
    // Confirms under the id of the transaction's own response; a new number is drawn only when
    // that is empty.
    req.ID = pResp.ID.empty() ? NovoID() : pResp.ID;
    if (!pResp.DocumentoVinculado.empty())
        req.GravaInformacao(2, 0, pResp.DocumentoVinculado);
    req.GravaInformacao(10, 0, pResp.Rede);
    req.GravaInformacao(12, 0, pResp.NSU);
    req.GravaInformacao(27, 0, pResp.Finalizacao);
    const bool ok = Enviar(req, true);
    // The acknowledgement ends the exchange, so its file is removed here; no response file is
    // read.
    Apagar(m_arq.Status);
    return ok;
}

bool TACBrTEFDGerenciadorArquivos::NCN(const std::string& pRede, const std::string& pNSU,
                                       const std::string& pFinalizacao, double pValor,
                                       const std::string& pDocumentoVinculado)
{
    TACBrTEFDReq req;
    req.Header = "NCN";
    // Unlike CNF, this draws a new id, so the transaction is identified by the network, NSU and
    // finalization fields below.
    req.ID = NovoID();
    if (!pDocumentoVinculado.empty())
        req.GravaInformacao(2, 0, pDocumentoVinculado);
    // A value of zero or less leaves field 003 out of the request.
    if (pValor > 0)
        req.GravaInformacao(3, 0, IntToStr(std::llround(pValor * 100)));
    req.GravaInformacao(10, 0, pRede);
    req.GravaInformacao(12, 0, pNSU);
    req.GravaInformacao(27, 0, pFinalizacao);
    const bool ok = Enviar(req, true);
    Apagar(m_arq.Status);
    return ok;
}
