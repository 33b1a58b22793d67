// TefDedicado.cpp
#include "pagamentos/TefDedicado.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>

namespace pagamentos {

namespace fs = std::filesystem;

namespace {

constexpr int kEsperasGerenciador = 17;
constexpr int kPausaGerenciadorMs = 500;
constexpr int kPausaMs = 100;
constexpr int kPausaGravacaoMs = 1000;
constexpr int kEsperaStsMs = 8000;
constexpr int kPausaStsMs = 10;

// The text as the whole file in the Windows code page, for the user alone or, with pGrupo, also for the
// manager's group; Exception when it cannot be written.
void Gravar(const std::string& arquivo, const std::string& texto, bool pGrupo)
{
    core::Arquivo_GravarInteiro(arquivo, Utf8ParaCp1252(texto));
    core::Arquivo_SoDoDono(arquivo, pGrupo);
}

std::string PrimeiraLinha(const std::string& arquivo)
{
    const std::vector<std::string> linhas = core::ArquivoTexto_LerLinhas(arquivo);
    return linhas.empty() ? std::string() : linhas.front();
}

std::string PastaDoTipo(long long tipo)
{
    switch (tipo) {
    case 0: return "c:\\tef_dial";
    case 1: return "C:\\CLIENT";
    default: return "C:\\HiperTEF";
    }
}

// One rename that never replaces: the manager may still hold the previous request under the final name
// (spelt in any case).
bool RenomearSemSubstituir(const std::string& origem, const std::string& destino)
{
    if (FileExists(destino) || !FileExists(origem))
        return false;
    const std::string o = CaminhoReal(origem), d = CaminhoReal(destino);
    if (::renameat2(AT_FDCWD, o.c_str(), AT_FDCWD, d.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    std::error_code ec;  // a file system without the flag
    fs::rename(o, d, ec);
    return !ec;
}

// Deletes until the file is gone (the core routine pauses 100 ms between attempts).
void Apagar(const std::string& arquivo)
{
    core::Arquivo_Apagar(arquivo, true);
}

std::string Campo(const std::vector<std::string>& linhas, const std::string& codigo)
{
    for (const std::string& l : linhas)
        if (l.size() >= 7 && l.compare(0, 7, codigo) == 0)
            return l.size() > 10 ? l.substr(10) : std::string();
    return {};
}


} // namespace

TTefDedicado::TTefDedicado(TComponent* AOwner) : TComponent(AOwner)
{
    Name("TefDedicado");
    PastaTef();
}

// Folders ------------------------------------------------------------------------------------------------

std::string TTefDedicado::PastaTef()
{
    pasta_tef = PastaDoTipo(Tag());
    return pasta_tef;
}

std::string TTefDedicado::PastaTefResp()
{
    pasta_tefResp = PastaTef() + "\\RESP";
    return pasta_tefResp;
}

std::string TTefDedicado::PastaTefRespBackup()
{
    pasta_tefRespBackup = PastaTef() + "\\RESP_Backup";
    core::Pasta_CriarSoDoDono(pasta_tefRespBackup);
    return pasta_tefRespBackup;
}

std::string TTefDedicado::PastaTefRespMervan()
{
    core::Pasta_CriarSoDoDono("C:\\Mervan");
    pasta_tefRespMervan = std::string("C:\\Mervan") + "\\RespT";
    core::Pasta_CriarSoDoDono(pasta_tefRespMervan);
    return pasta_tefRespMervan;
}

std::string TTefDedicado::PastaTefDaEstacao()
{
    switch (shell::vCfg_TIPO_TEF) {
    case 0: return "C:\\Tef_Dial";
    case 1: return "C:\\CLIENT";
    default: return {};
    }
}

std::string TTefDedicado::DiretorioDeTrabalho() const
{
    std::string d = FDiretorioDeTrabalho;
    if (!d.empty() && d.back() == '\\')
        d.pop_back();
    return d;
}

// Requests -----------------------------------------------------------------------------------------------

bool TTefDedicado::Requisicao(const std::vector<std::string>& linhas, bool pausaAntes)
{
    const std::string pasta = PastaTef();
    if (pausaAntes)
        Relogio::Atual().Dormir(kPausaMs);
    std::string texto;
    for (const std::string& l : linhas)
        texto += l + "\r\n";
    const std::string tmp = pasta + "\\REQ\\IntPos.tmp", final = pasta + "\\REQ\\IntPos.001";
    Gravar(tmp, texto, true);
    Relogio::Atual().Dormir(kPausaGravacaoMs);
    // The manager takes the previous request by removing it; one that never does is told by the caller.
    for (int esperado = 0; !RenomearSemSubstituir(tmp, final); esperado += kPausaMs) {
        if (esperado >= kTef_RenomearTentativasMs) {
            Apagar(tmp);
            return false;
        }
        Relogio::Atual().Dormir(kPausaMs);
    }
    return true;
}

bool TTefDedicado::ADM(const std::string& ID)
{
    return Requisicao({"000-000 = ADM", "001-000 = " + ID, "999-999 = 0"}, false);
}

bool TTefDedicado::CRT(const std::string& ID, const std::string& VrVenda)
{
    return Requisicao({"000-000 = CRT", "001-000 = " + ID, "003-000 = " + VrVenda, "706-000 = 19", "999-999 = 0"},
                      true);
}

bool TTefDedicado::CHQ(const std::string& ID, const std::string& Valor)
{
    return Requisicao({"000-000 = CHQ", "001-000 = " + ID, "003-000 = " + Valor, "999-999 = 0"}, false);
}

bool TTefDedicado::PRE(const std::string& ID, const std::string& Valor)
{
    return Requisicao({"000-000 = PRE", "001-000 = " + ID, "003-000 = " + Valor, "999-999 = 0"}, false);
}

bool TTefDedicado::PGV(const std::string& ID)
{
    return Requisicao({"000-000 = PGV", "001-000 = " + ID, "999-999 = 0"}, false);
}

bool TTefDedicado::FIN(const std::string& ID, const std::string& Valor)
{
    return Requisicao({"000-000 = CRT", "001-000 = " + ID, "003-000 = " + Valor,
                       "501-001 = 0000000000000000000000000000000011", "999-999 = 0"},
                      false);
}

bool TTefDedicado::Confirmacao(const std::string& operacao, const std::string& ID)
{
    const std::string documento = LeCampo("002-000", ID), rede = LeCampo("010-000", ID),
                      nsu = LeCampo("012-000", ID), finalizacao = LeCampo("027-000", ID);
    std::vector<std::string> linhas = {"000-000 = " + operacao, "001-000 = " + ID};
    if (!documento.empty())
        linhas.push_back("002-000 = " + documento);
    linhas.insert(linhas.end(),
                  {"010-000 = " + rede, "012-000 = " + nsu, "027-000 = " + finalizacao, "999-999 = 0"});
    return Requisicao(linhas, false);
}

bool TTefDedicado::CNF(const std::string& ID)
{
    return Confirmacao("CNF", ID);
}

bool TTefDedicado::NCN(const std::string& ID)
{
    return Confirmacao("NCN", ID);
}

// Response reading ---------------------------------------------------------------------------------------

std::string TTefDedicado::ArquivoResposta(const std::string& sCartao)
{
    const std::string copias = PastaTefRespMervan();
    // A card is named by its ordinal: digits only ever become part of the copy's name.
    if (!sCartao.empty() && core::SomenteNumeros(sCartao)) {
        const std::string copia = copias + "\\IntPos" + sCartao + ".001";
        if (FileExists(copia))
            return copia;
    }
    const std::string pasta = PastaTefDaEstacao();
    if (pasta.empty())
        return {};
    const std::string resposta = pasta + "\\RESP\\IntPos.001";
    return FileExists(resposta) ? resposta : std::string();
}

std::string TTefDedicado::LeCampo(const std::string& Campo, const std::string& sCartao)
{
    const std::string arquivo = ArquivoResposta(sCartao);
    if (arquivo.empty())
        return {};
    try {
        return pagamentos::Campo(core::ArquivoTexto_LerLinhas(arquivo), Campo);
    } catch (const Exception&) {
        return {};  // taken away by the manager meanwhile: no response
    }
}

Currency TTefDedicado::Valor(const std::string& sCartao)
{
    return Currency::Ler(LeCampo("003-000", sCartao));
}

Currency TTefDedicado::Troco(const std::string& sCartao)
{
    return Currency::Ler(LeCampo("708-000", sCartao)) / Currency(100);
}

Currency TTefDedicado::Desconto(const std::string& sCartao)
{
    return Currency::Ler(LeCampo("709-000", sCartao)) / Currency(100);
}

int TTefDedicado::NumeroDeLinhasDoCupomTEF(const std::string& sCartao)
{
    const std::string n = LeCampo("028-000", sCartao);
    return n.empty() ? 0 : StrToInt(n);
}

std::vector<std::string> TTefDedicado::LinhasNumeradas(const std::string& pCodigo, int pQuantidade,
                                                       const std::string& sCartao)
{
    std::vector<std::string> valores;
    if (pQuantidade <= 0)
        return valores;
    std::vector<std::string> linhas;
    if (const std::string arquivo = ArquivoResposta(sCartao); !arquivo.empty()) {
        try {
            linhas = core::ArquivoTexto_LerLinhas(arquivo);
        } catch (const Exception&) {
        }
    }
    for (int i = 1; i <= pQuantidade; ++i) {
        std::string l = Campo(linhas, pCodigo + "-" + core::IntParaStrZeros(i, 3));
        std::erase(l, '"');
        valores.push_back(l);
    }
    return valores;
}

std::vector<std::string> TTefDedicado::CupomTEF(const std::string& sCartao)
{
    return LinhasNumeradas("029", NumeroDeLinhasDoCupomTEF(sCartao), sCartao);
}

void TTefDedicado::VerificaConsultaCDC()
{
    FEConsultaCDC = TipoTransacao() == "39";
}

// Identification and marker ------------------------------------------------------------------------------

std::string TTefDedicado::NovoID()
{
    const std::string arquivo = ArquivoContador();
    if (!FileExists(arquivo))
        Gravar(arquivo, "0\r\n", false);
    const std::string id = IntToStr(StrToInt(PrimeiraLinha(arquivo)) + 1LL);
    Gravar(arquivo, id, false);
    return id;
}

void TTefDedicado::IniciaTransacaoTEF(const std::string& NumeroDaVenda, int LinhasCupomTEF)
{
    Gravar(ArquivoMarcador(), NumeroDaVenda + "\r\n" + IntToStr(LinhasCupomTEF) + "\r\n", false);
}

void TTefDedicado::TerminaTransacaoTEF()
{
    Apagar(ArquivoMarcador());
}

// Acknowledgement, kept request and clean-up -------------------------------------------------------------

bool TTefDedicado::RecebeuIntPosSTS()
{
    const std::string sts = PastaTef() + "\\RESP" + "\\IntPos.Sts";
    if (Screen)
        Screen->Cursor(crHourGlass);
    // Elapsed time as the difference of two moments, so the turn of a minute or hour does not cut the wait.
    Relogio& relogio = Relogio::Atual();
    TDateTime inicio = relogio.Agora();
    bool achou = FileExists(sts);
    while (!achou) {
        const TDateTime agora = relogio.Agora();
        if (agora < inicio)
            inicio = agora;  // the clock was set back: count from now
        if ((agora - inicio) * 86400000.0 >= kEsperaStsMs)
            break;
        relogio.Dormir(kPausaStsMs);
        achou = FileExists(sts);
    }
    if (Screen)
        Screen->Cursor(crDefault);
    relogio.Dormir(kPausaMs);
    return achou;
}

void TTefDedicado::ApagaRespostaSTS()
{
    Apagar(PastaTef() + "\\RESP" + "\\IntPos.Sts");
}

void TTefDedicado::ApagaResposta()
{
    const std::string pasta = PastaTef();
    Apagar(pasta + "\\RESP\\IntPos.001");
    Apagar(pasta + "\\RESP_Backup" + "\\IntPos.001");
    Apagar(pasta + "\\RESP" + "\\IntPos.Sts");
    Apagar(pasta + "\\RESP_Backup" + "\\IntPos.001");
}

void TTefDedicado::ApagaRespostaMultiplos(int iQtade)
{
    for (int n = 1; n <= iQtade; ++n) {
        const std::string nome = "\\IntPos" + IntToStr(n) + ".001";
        Apagar(PastaTefRespMervan() + nome);
        Apagar(PastaTefResp() + nome);
    }
}

void TTefDedicado::ApagaRequisicao()
{
    Apagar(PastaTef() + "\\REQ\\IntPos.001");
}

void TTefDedicado::SalvaIntPos001()
{
    const std::string pasta = PastaTef(), req = pasta + "\\REQ\\IntPos.001", guardada = pasta + "\\IntPos.001";
    if (!FileExists(req) || FileExists(guardada))
        return;
    // Taken by the manager meanwhile: nothing to keep.
    if (core::Arquivo_MoverTentar(req, guardada, false))
        core::Arquivo_SoDoDono(guardada);
}

bool TTefDedicado::ExisteArquivoParaReenviar()
{
    return FileExists(PastaTef() + "\\IntPos.001");
}

void TTefDedicado::ReenviaIntPos001()
{
    const std::string pasta = PastaTef(), req = pasta + "\\REQ\\IntPos.001";
    Apagar(req);
    if (core::Arquivo_CopiarTentar(pasta + "\\IntPos.001", req, true))
        core::Arquivo_SoDoDono(req, true);
    Relogio::Atual().Dormir(kPausaMs);
}

void TTefDedicado::ApagaArquivoDeReenvio()
{
    Apagar(PastaTef() + "\\IntPos.001");
}

// Free routines ------------------------------------------------------------------------------------------

bool Tef_ReenviarPendente(TTefDedicado& pTef, bool pMostrar)
{
    pTef.ApagaResposta();
    if (!pTef.ExisteArquivoParaReenviar())
        return true;
    pTef.ReenviaIntPos001();
    if (!pTef.RecebeuIntPosSTS()) {
        if (pMostrar)
            core::Msg_Informacao(kTef_ErroComunicacao, core::cCaixaPadrao);
        pTef.ApagaRequisicao();
        return false;
    }
    pTef.ApagaRespostaSTS();
    pTef.ApagaArquivoDeReenvio();
    return true;
}

namespace {

// Deleted, pausing 500 ms while it is still there (the manager may hold it a moment).
void ApagarEsperando(const std::string& arquivo)
{
    for (int tentativa = 1; FileExists(arquivo) && tentativa <= core::ARQUIVO_TENTATIVAS_MAX; ++tentativa) {
        core::Arquivo_Apagar(arquivo, false);
        if (FileExists(arquivo))
            Relogio::Atual().Dormir(kPausaGerenciadorMs);
    }
}

} // namespace

bool VerificarGerenciadorTefAtivo(TForm* pForm, bool pMostrar, const std::string& pId)
{
    const std::string pasta = TTefDedicado::PastaTefDaEstacao();
    const std::string req = pasta + "\\REQ\\intpos.001", tmp = pasta + "\\REQ\\intpos.Tmp",
                      sts = pasta + "\\RESP\\IntPos.sts";
    const auto limpar = [&] {
        ApagarEsperando(sts);
        ApagarEsperando(req);
        ApagarEsperando(tmp);
    };
    limpar();
    Relogio::Atual().Dormir(kPausaGerenciadorMs);
    try {
        Gravar(req, "000-000 = ATV\r\n001-000 = " + pId + "\r\n999-999 = 0", true);
    } catch (const Exception&) {
        // No folder of the manager: it cannot answer, as a stopped one does not.
    }
    bool ativo = false;
    for (int i = 0; i < kEsperasGerenciador && !ativo; ++i) {
        Relogio::Atual().Dormir(kPausaGerenciadorMs);
        ativo = FileExists(sts);
    }
    if (!ativo && pMostrar) {
        const char* mensagem = shell::vCfg_TIPO_TEF == 0   ? kTef_GerenciadorPadraoInativo
                               : shell::vCfg_TIPO_TEF == 1 ? "Client SiTef não está ativo.\r\nFavor ativá-lo"
                                                           : nullptr;
        if (mensagem) {
            Application->BringToFront();
            core::Msg_InformacaoForm(pForm, mensagem, core::cCaixaPadrao);
        }
    }
    limpar();
    return ativo;
}

void Tef_NsuArquivoConferir()
{
    if (shell::Loja_TefApiCappta())
        return;
    const std::string arquivo = "C:\\Mervan\\NSU.tef";
    if (!FileExists(arquivo))
        return;
    std::string primeira;
    try {
        primeira = PrimeiraLinha(arquivo).substr(0, 20);
    } catch (const Exception&) {
    }
    // -1, the default of an unreadable line, counts as garbage too.
    if (StrToIntDef(primeira, -1) == -1)
        core::Arquivo_Apagar(arquivo, true);
}

std::string Tef_CancelamentoTexto(const std::string& titulo, const std::string& rede, const std::string& nsu,
                                  Currency valor)
{
    std::string msg = titulo;
    if (!rede.empty())
        msg += "\rRede  : " + rede;
    if (!nsu.empty())
        msg += "\rNSU   : " + nsu;
    if (valor != Currency())
        msg += "\rValor : " + core::FormataMoeda(valor);
    return msg;
}

std::string Tef_MensagemCancelada(const std::string& rede, const std::string& nsu, int64_t valorCentesimos)
{
    return Tef_CancelamentoTexto(nsu.empty() ? "A Última transação foi Cancelada:" : "Cancelada a Transação:", rede,
                                 nsu, Currency::DeBruto(valorCentesimos * (Currency::Escala / 100)));
}

TTefDedicado& Tef_DedicadoDoPrincipal()
{
    TComponent* dono = Application->MainForm() ? static_cast<TComponent*>(Application->MainForm()) : Application;
    auto* tef = dynamic_cast<TTefDedicado*>(dono->FindComponent("TefDedicado"));
    if (!tef) {
        tef = new TTefDedicado(dono);
        tef->DiretorioDeTrabalho("C:\\Mervan");
    }
    // The station's kind as it is now.
    tef->Tag(shell::Config_TipoTef());
    return *tef;
}

TTefPendenteAcao Tef_PendenteAcao(const std::string& pLinhasCupom, const std::string& pFinalizacao,
                                  const std::string& pRede, const std::string& pNsu, bool pVendaComCartao)
{
    if (pLinhasCupom == "0")
        return TTefPendenteAcao::Nenhuma;
    if ((pRede.empty() || pNsu.empty()) && pFinalizacao.empty())
        return TTefPendenteAcao::Nenhuma;
    return pVendaComCartao ? TTefPendenteAcao::Confirmar : TTefPendenteAcao::Desfazer;
}

bool Tef_VendaGravadaComCartao(TIBCConnection& pConexao, const std::string& pPedido, const std::string& pNsu)
{
    const std::string pedido = Trim(pPedido), nsu = UpperCase(Trim(pNsu));
    if (pedido.empty() || pedido == "-1" || pedido.size() > 10 || nsu.empty() || !pConexao.Connected())
        return false;
    try {
        TIBCQuery q(pConexao);
        q.SQL("select first 1 PARCELA from RECE01 where PEDIDO = :PEDIDO and upper(trim(RETORNO30)) = :NSU");
        q.ParamByName("PEDIDO").AsString(pedido);
        q.ParamByName("NSU").AsString(nsu);
        q.Open();
        const bool achou = !q.Eof();
        q.Close();
        return achou;
    } catch (const std::exception&) {
        return false;  // as before: undone
    }
}

namespace {

// The check digit rule of card numbers.
bool Luhn(const std::string& digitos)
{
    int soma = 0;
    bool dobrar = false;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        int d = *it - '0';
        if (dobrar && (d *= 2) > 9)
            d -= 9;
        soma += d;
        dobrar = !dobrar;
    }
    return soma % 10 == 0;
}

} // namespace

std::string Tef_MascararCartoes(const std::string& pTexto)
{
    std::string r = pTexto;
    for (size_t i = 0; i < r.size();) {
        if (r[i] < '0' || r[i] > '9') {
            ++i;
            continue;
        }
        size_t fim = i;
        while (fim < r.size() && r[fim] >= '0' && r[fim] <= '9')
            ++fim;
        const size_t n = fim - i;
        if (n >= 13 && n <= 19 && Luhn(r.substr(i, n)))
            for (size_t k = i + 6; k < fim - 4; ++k)
                r[k] = '*';
        i = fim;
    }
    return r;
}

} // namespace pagamentos
