// ACBrTEFD.cpp
#include "plataforma/dispositivos/ACBrTEFD.h"
#include "plataforma/dispositivos/ACBrTEFDArquivos.h"
#include "plataforma/dispositivos/ACBrTEFDEmulador.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kNomesGP[] = {
    "gpNenhum", "gpTefDial", "gpTefDisc", "gpHiperTef", "gpCliSiTef", "gpTefGpu", "gpVeSPague", "gpBanese",
    "gpTefAuttar", "gpGoodCard", "gpFoxWin", "gpCliDTEF", "gpPetrocard", "gpCrediShop", "gpTicketCar",
    "gpConvCard", "gpCappta", "gpPayGo", "gpPayGoWeb", "gpCliSiTefModular", "gpTefDirecao",
    "gpTefDialScopeGetcard", "gpTefElgin"};

// Reached through a vendor library or a local service, not through files.
bool EhAPI(TACBrTEFDTipo gp)
{
    return gp == gpCliSiTef || gp == gpVeSPague || gp == gpPayGoWeb || gp == gpCliDTEF || gp == gpCappta;
}

std::string LerArquivo(const std::string& arquivoWindows)
{
    std::ifstream f(CaminhoReal(arquivoWindows), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The managers reached through a library: every step goes through the binding.
class TACBrTEFDGerenciadorAPI : public TACBrTEFDGerenciador {
public:
    TACBrTEFDGerenciadorAPI(TACBrTEFD& pTEF, TACBrTEFDTipo pGP) : m_tef(pTEF), m_gp(pGP) {}
    void ATV() override
    {
        TACBrTEFDResposta r;
        if (!m_tef.API().Executar(m_tef, m_gp, "ATV", 0, r))
            throw EACBrTEFDErro("Gerenciador Padrão não está ativo !");
    }
    bool Transacao(const std::string& pHeader, double pValor, const std::string& pDocumentoVinculado,
                   TACBrTEFDResposta& pResp) override
    {
        pResp.DocumentoVinculado = pDocumentoVinculado;
        return m_tef.API().Executar(m_tef, m_gp, pHeader, pValor, pResp);
    }
    bool CNF(TACBrTEFDResposta& pResp) override
    {
        TACBrTEFDResposta r = pResp;
        r.Header = "CNF";
        return m_tef.API().Executar(m_tef, m_gp, "CNF", pResp.ValorTotal, r);
    }
    bool NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao, double pValor,
             const std::string& pDocumentoVinculado) override
    {
        TACBrTEFDResposta r;
        r.Header = "NCN";
        r.Rede = pRede;
        r.NSU = pNSU;
        r.Finalizacao = pFinalizacao;
        r.ValorTotal = pValor;
        r.DocumentoVinculado = pDocumentoVinculado;
        return m_tef.API().Executar(m_tef, m_gp, "NCN", pValor, r);
    }

private:
    TACBrTEFD& m_tef;
    TACBrTEFDTipo m_gp;
};

} // namespace

std::string ACBrTEFD_NomeGP(TACBrTEFDTipo gp)
{
    return gp >= gpNenhum && gp <= gpTefElgin ? kNomesGP[gp] : IntToStr(int(gp));
}

std::string ACBrTEFD_NomeOperacaoECF(TACBrTEFDOperacaoECF op)
{
    static const char* const nomes[] = {"opeAbreGerencial", "opeFechaGerencial", "opePulaLinhas",
                                        "opeSubTotalizaCupom", "opeFechaCupom", "opeFechaVinculado",
                                        "opeCancelaCupom", "opeImprimePagamentos"};
    return nomes[op];
}

std::string ACBrTEFD_NomePinPad(TACBrTEFDPayGoWebPinPad op)
{
    static const char* const nomes[] = {"ppGetCard", "ppGetPIN", "ppGetData", "ppGoOnChip", "ppFinishChip",
                                        "ppConfirmData", "ppGenericCMD", "ppDataConfirmation", "ppDisplay",
                                        "ppGetUsrData", "ppWaitEvent", "ppRemoveCard", "ppGenerateKey",
                                        "ppTestKey", "ppLerQRCode"};
    return nomes[op];
}

// ---- Responses.

TACBrTEFDResposta& TACBrTEFDResposta::operator=(const TACBrTEFDResposta& o)
{
    if (this == &o)
        return *this;
    Header = o.Header; ID = o.ID;
    Agencia = o.Agencia; AgenciaDC = o.AgenciaDC; Autenticacao = o.Autenticacao; ArqBackup = o.ArqBackup;
    ArqRespPendente = o.ArqRespPendente; Banco = o.Banco; Cheque = o.Cheque; ChequeDC = o.ChequeDC; CMC7 = o.CMC7;
    ViaClienteReduzida = o.ViaClienteReduzida; CNFEnviado = o.CNFEnviado;
    CodigoAutorizacaoTransacao = o.CodigoAutorizacaoTransacao; CodigoOperadoraCelular = o.CodigoOperadoraCelular;
    Conta = o.Conta; ContaDC = o.ContaDC;
    DataCheque = o.DataCheque; DataHoraTransacaoCancelada = o.DataHoraTransacaoCancelada;
    DataHoraTransacaoComprovante = o.DataHoraTransacaoComprovante; DataHoraTransacaoHost = o.DataHoraTransacaoHost;
    DataHoraTransacaoLocal = o.DataHoraTransacaoLocal; DataPreDatado = o.DataPreDatado;
    DataVencimento = o.DataVencimento; DataEntradaCDC = o.DataEntradaCDC;
    DocumentoPessoa = o.DocumentoPessoa; Finalizacao = o.Finalizacao; Moeda = o.Moeda;
    NomeAdministradora = o.NomeAdministradora; NomeOperadoraCelular = o.NomeOperadoraCelular; NSU = o.NSU;
    NSUTransacaoCancelada = o.NSUTransacaoCancelada; NumeroLoteTransacao = o.NumeroLoteTransacao;
    NumeroRecargaCelular = o.NumeroRecargaCelular; QtdLinhasComprovante = o.QtdLinhasComprovante;
    QtdParcelas = o.QtdParcelas; Rede = o.Rede; StatusTransacao = o.StatusTransacao;
    TextoEspecialCliente = o.TextoEspecialCliente; TextoEspecialOperador = o.TextoEspecialOperador;
    TipoPessoa = o.TipoPessoa; TipoTransacao = o.TipoTransacao; Trailer = o.Trailer; BIN = o.BIN;
    ValorTotal = o.ValorTotal; ValorOriginal = o.ValorOriginal; ValorRecargaCelular = o.ValorRecargaCelular;
    Saque = o.Saque; Desconto = o.Desconto; TaxaServico = o.TaxaServico; ValorEntradaCDC = o.ValorEntradaCDC;
    DocumentoVinculado = o.DocumentoVinculado; TipoParcelamento = o.TipoParcelamento;
    ImagemComprovante1aVia.Assign(o.ImagemComprovante1aVia.Linhas());
    ImagemComprovante2aVia.Assign(o.ImagemComprovante2aVia.Linhas());
    Instituicao = o.Instituicao; ModalidadePagto = o.ModalidadePagto;
    ModalidadePagtoDescrita = o.ModalidadePagtoDescrita; ModalidadePagtoExtenso = o.ModalidadePagtoExtenso;
    CodigoRedeAutorizada = o.CodigoRedeAutorizada;
    Debito = o.Debito; Credito = o.Credito; Digitado = o.Digitado; Confirmar = o.Confirmar; Sucesso = o.Sucesso;
    ParceladoPor = o.ParceladoPor; TipoOperacao = o.TipoOperacao; IdPagamento = o.IdPagamento;
    IdRespostaFiscal = o.IdRespostaFiscal; SerialPOS = o.SerialPOS; Estabelecimento = o.Estabelecimento;
    CodigoBandeiraPadrao = o.CodigoBandeiraPadrao; QRCode = o.QRCode; IdCarteiraDigital = o.IdCarteiraDigital;
    NomeCarteiraDigital = o.NomeCarteiraDigital; CodigoPSP = o.CodigoPSP; NSU_TEF = o.NSU_TEF;
    NFCeSAT = o.NFCeSAT;
    m_info = o.m_info;
    return *this;
}

std::string TACBrTEFDResposta::LeInformacao(int id, int seq) const
{
    auto it = m_info.find({id, seq});
    return it == m_info.end() ? std::string() : it->second;
}

void TACBrTEFDRespostasPendentes::Remove(const TACBrTEFDResposta& r)
{
    m_lista.erase(std::remove_if(m_lista.begin(), m_lista.end(), [&](const auto& p) { return p.get() == &r; }),
                  m_lista.end());
}

double TACBrTEFDRespostasPendentes::TotalPago() const
{
    double total = 0;
    for (const auto& r : m_lista)
        total += r->ValorTotal;
    return total;
}

void TACBrTEFDReq::GravaInformacao(int id, int seq, const std::string& valor)
{
    for (auto& c : m_campos)
        if (c.first == std::make_pair(id, seq)) {
            c.second = valor;
            return;
        }
    m_campos.push_back({{id, seq}, valor});
}

std::string TACBrTEFDReq::LeInformacao(int id, int seq) const
{
    for (const auto& c : m_campos)
        if (c.first == std::make_pair(id, seq))
            return c.second;
    return {};
}

// Backup: the manager's fields and the component's own, one "key=value" a line; the receipts' lines escaped
// by their index.
std::string ACBrTEFD_RespParaTexto(const TACBrTEFDResposta& r)
{
    std::ostringstream o;
    o.precision(17);
    o << "Header=" << r.Header << "\nID=" << r.ID << "\nRede=" << r.Rede << "\nNSU=" << r.NSU
      << "\nFinalizacao=" << r.Finalizacao << "\nValorTotal=" << r.ValorTotal
      << "\nDocumentoVinculado=" << r.DocumentoVinculado << "\nCNFEnviado=" << (r.CNFEnviado ? 1 : 0)
      << "\nNomeAdministradora=" << r.NomeAdministradora << "\nTipoTransacao=" << r.TipoTransacao << "\n";
    for (const auto& [k, v] : r.Informacoes())
        o << "I" << k.first << "." << k.second << "=" << v << "\n";
    return o.str();
}

TACBrTEFDResposta ACBrTEFD_RespDeTexto(const std::string& texto)
{
    TACBrTEFDResposta r;
    std::istringstream in(texto);
    std::string l;
    while (std::getline(in, l)) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string k = l.substr(0, eq), v = l.substr(eq + 1);
        if (k == "Header") r.Header = v;
        else if (k == "ID") r.ID = v;
        else if (k == "Rede") r.Rede = v;
        else if (k == "NSU") r.NSU = v;
        else if (k == "Finalizacao") r.Finalizacao = v;
        else if (k == "ValorTotal") r.ValorTotal = std::atof(v.c_str());
        else if (k == "DocumentoVinculado") r.DocumentoVinculado = v;
        else if (k == "CNFEnviado") r.CNFEnviado = v == "1";
        else if (k == "NomeAdministradora") r.NomeAdministradora = v;
        else if (k == "TipoTransacao") r.TipoTransacao = StrToIntDef(v, 0);
        else if (k.size() > 1 && k[0] == 'I') {
            const size_t ponto = k.find('.');
            if (ponto != std::string::npos)
                r.GravaInformacao(StrToIntDef(k.substr(1, ponto - 1), 0), StrToIntDef(k.substr(ponto + 1), 0), v);
        }
    }
    return r;
}

// ---- Component.

TACBrTEFD::TACBrTEFD(TComponent* AOwner) : TComponent(AOwner)
{
    auto emu = std::make_unique<TACBrTEFDEmulador>();
    emu->Ligado = false;
    m_emulador = std::move(emu);
}

TACBrTEFD::~TACBrTEFD() = default;

void TACBrTEFD::DefinirAPI(TACBrTEFDAPI* pAPI)
{
    m_api = pAPI;
}

TACBrTEFDAPI& TACBrTEFD::API()
{
    return m_api ? *m_api : *m_emulador;
}

void TACBrTEFD::GravarLog(const std::string& pLinha)
{
    bool tratado = false;
    if (OnGravarLog)
        OnGravarLog(m_gpAtual, pLinha, tratado);
    if (tratado || ArqLOG.empty())
        return;
    if (ACBrTEFD_GravarLinha(ArqLOG, pLinha) && AoCriarArquivo)
        AoCriarArquivo(ArqLOG);
}

bool ACBrTEFD_GravarLinha(const std::string& pArquivo, const std::string& pLinha)
{
    const fs::path real = CaminhoReal(pArquivo);
    std::error_code ec;
    fs::create_directories(real.parent_path(), ec);
    const bool novo = !fs::exists(real, ec);
    std::ofstream f(real, std::ios::binary | std::ios::app);
    f << Utf8ParaCp1252(pLinha) << "\r\n";
    return novo;
}

int TACBrTEFD::ExibirMsg(TACBrTEFDOperacaoMensagem pOp, const std::string& pMensagem)
{
    int resultado = 0;
    if (OnExibeMsg)
        OnExibeMsg(pOp, pMensagem, resultado);
    return resultado;
}

bool TACBrTEFD::AguardarTurno(const std::string& pArquivo, int pSegundos)
{
    bool interromper = false;
    if (OnAguardaResp)
        OnAguardaResp(pArquivo, pSegundos, interromper);
    return interromper;
}

void TACBrTEFD::BloquearMouseTeclado(bool pBloquear)
{
    m_bloqueado = pBloquear;
    bool tratado = false;
    if (OnBloqueiaMouseTeclado)
        OnBloqueiaMouseTeclado(pBloquear, tratado);
    GravarLog(std::string("BloquearMouseTeclado: ") + (pBloquear ? "SIM" : "NAO") + (tratado ? "" : " (componente)"));
}

void TACBrTEFD::AntesFinalizarRequisicao(TACBrTEFDReq& pReq)
{
    if (OnAntesFinalizarRequisicao)
        OnAntesFinalizarRequisicao(pReq);
}

std::string TACBrTEFD::PastaBackup() const
{
    return "C:\\Mervan\\TEF\\" + ACBrTEFD_NomeGP(m_gpAtual);
}

std::string TACBrTEFD::NovoArqBackup()
{
    const fs::path pasta = CaminhoReal(PastaBackup());
    std::error_code ec;
    fs::create_directories(pasta, ec);
    for (int n = 1;; ++n) {
        const std::string nome = PastaBackup() + "\\ACBr_" + IntToStr(n) + ".tef";
        if (!FileExists(nome))
            return nome;
    }
}

void TACBrTEFD::GuardarPendente(const TACBrTEFDResposta& pResp)
{
    auto r = std::make_unique<TACBrTEFDResposta>(pResp);
    if (r->ArqBackup.empty())
        r->ArqBackup = NovoArqBackup();
    {
        std::ofstream f(CaminhoReal(r->ArqBackup), std::ios::binary | std::ios::trunc);
        f << ACBrTEFD_RespParaTexto(*r);
    }
    if (AoCriarArquivo)
        AoCriarArquivo(r->ArqBackup);
    m_pendentes.Add(std::move(r));
}

void TACBrTEFD::ApagarBackup(const TACBrTEFDResposta& pResp)
{
    if (pResp.ArqBackup.empty())
        return;
    std::error_code ec;
    fs::remove(CaminhoReal(pResp.ArqBackup), ec);
}

void TACBrTEFD::ExigirInicializado() const
{
    if (!m_ger)
        throw EACBrTEFDErro("Gerenciador TEF não inicializado");
}

void TACBrTEFD::Inicializar(TACBrTEFDTipo gp)
{
    if (m_ger && m_gpAtual == gp)
        return;
    if (m_ger)
        DesInicializar(m_gpAtual);
    TACBrTEFDArquivosGP arquivos;
    std::unique_ptr<TACBrTEFDGerenciador> ger;
    if (EhAPI(gp))
        ger = std::make_unique<TACBrTEFDGerenciadorAPI>(*this, gp);
    else if (ACBrTEFD_ArquivosDoGP(gp, arquivos))
        ger = std::make_unique<TACBrTEFDGerenciadorArquivos>(*this, gp, arquivos);
    else
        throw EACBrTEFDErro("Gerenciador TEF não suportado: " + ACBrTEFD_NomeGP(gp));
    m_gpAtual = gp;
    m_ger = std::move(ger);
    GravarLog("Inicializar: " + ACBrTEFD_NomeGP(gp));
    m_ger->Inicializar();
    RecuperarPendentes();
}

void TACBrTEFD::DesInicializar(TACBrTEFDTipo gp)
{
    if (!m_ger || gp != m_gpAtual)
        return;
    GravarLog("DesInicializar: " + ACBrTEFD_NomeGP(gp));
    m_ger->DesInicializar();
    m_ger.reset();
    m_gpAtual = gpNenhum;
}

// What a crash left: the backups of responses never settled. A confirmed one has its confirmation sent again,
// any other is undone; PayGo Web asks the program about the transactions its manager still holds.
void TACBrTEFD::RecuperarPendentes()
{
    if (m_gpAtual == gpPayGoWeb) {
        for (const TACBrTEFDResposta& r : API().Pendentes(m_gpAtual)) {
            int status = TEFPayGoWeb.ConfirmarTransacoesPendentes ? PWCNF_CNF_AUTO : PWCNF_REV_MANU_AUT;
            const std::string msg = "Transação pendente: Rede " + r.Rede + ", NSU " + r.NSU;
            GravarLog(msg);
            if (TEFPayGoWeb.OnAvaliarTransacaoPendente)
                TEFPayGoWeb.OnAvaliarTransacaoPendente(status, msg, r);
            API().ResolverPendente(m_gpAtual, r, status);
        }
        return;
    }
    const fs::path pasta = CaminhoReal(PastaBackup());
    std::error_code ec;
    if (!fs::is_directory(pasta, ec))
        return;
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(pasta, ec))
        if (e.path().extension() == ".tef")
            arquivos.push_back(e.path());
    std::sort(arquivos.begin(), arquivos.end());
    for (const auto& a : arquivos) {
        const TACBrTEFDResposta r = ACBrTEFD_RespDeTexto(LerArquivo(a.string()));
        bool feito;
        if (r.CNFEnviado) {
            TACBrTEFDResposta c = r;
            feito = m_ger->CNF(c);
        } else {
            feito = m_ger->NCN(r.Rede, r.NSU, r.Finalizacao, r.ValorTotal, r.DocumentoVinculado);
            if (feito) {
                char valor[32];
                std::snprintf(valor, sizeof valor, "%.2f", r.ValorTotal);
                std::string v = valor;
                std::replace(v.begin(), v.end(), '.', ',');
                ExibirMsg(opmOK, "Transação TEF não confirmada foi desfeita.\r\nRede: " + r.Rede + "\r\nNSU: " +
                                     r.NSU + "\r\nValor: " + v);
            }
        }
        GravarLog(std::string(feito ? "Pendente resolvida: " : "Pendente não resolvida: ") + r.Rede + " " + r.NSU);
        if (feito)
            fs::remove(a, ec);
    }
}

void TACBrTEFD::ATV()
{
    ExigirInicializado();
    GravarLog("ATV");
    m_ger->ATV();
}

bool TACBrTEFD::Operacao(const std::string& pHeader, double pValor, const std::string& pDocumentoVinculado,
                         bool pPendente)
{
    ExigirInicializado();
    if (pPendente && !MultiplosCartoes && m_pendentes.Count() > 0)
        throw EACBrTEFDErro("Multiplos Cartões não habilitado");
    if (pPendente && m_pendentes.Count() >= NumeroMaximoCartoes)
        throw EACBrTEFDErro("Número máximo de cartões atingido");
    char valor[32];
    std::snprintf(valor, sizeof valor, "%.2f", pValor);
    GravarLog(pHeader + ": Valor " + valor);
    m_resp = TACBrTEFDResposta();
    m_resp.Header = pHeader;
    m_resp.Moeda = m_moeda;
    m_moeda = 0;
    const bool aprovada = m_ger->Transacao(pHeader, pValor, pDocumentoVinculado, m_resp);
    m_resp.Header = pHeader;
    m_resp.Sucesso = aprovada;
    GravarLog(pHeader + (aprovada ? ": aprovada, Rede " + m_resp.Rede + ", NSU " + m_resp.NSU : ": não aprovada"));
    if (!aprovada)
        return false;
    if (pPendente)
        GuardarPendente(m_resp);
    return true;
}

bool TACBrTEFD::ObtemDadoPinPadDiretoEx(int pTipoDocumento, const std::string& pChave,
                                        const std::string& pIdentificador, std::string& pDado)
{
    pDado.clear();
    if (m_gpAtual != gpCliSiTef && m_gpAtual != gpCliSiTefModular)
        return false;
    return API().ObtemDadoPinPadDiretoEx(m_gpAtual, pTipoDocumento, pChave, pIdentificador, pDado) && !pDado.empty();
}

bool TACBrTEFD::ADM()
{
    if (!Operacao("ADM", 0, "", false))
        return false;
    // The administrative receipt is printed and the operation confirmed at once.
    if (m_resp.ImagemComprovante1aVia.Count() > 0 || m_resp.ImagemComprovante2aVia.Count() > 0)
        ImprimirComprovante(m_resp, true);
    if (!m_resp.NSU.empty() || !m_resp.Finalizacao.empty())
        m_resp.CNFEnviado = m_ger->CNF(m_resp);
    return true;
}

bool TACBrTEFD::CRT(double Valor, const std::string& IndiceFPG_ECF, const std::string& DocumentoVinculado, int Moeda)
{
    (void)IndiceFPG_ECF;
    m_moeda = Moeda;
    return Operacao("CRT", Valor, DocumentoVinculado, true);
}

bool TACBrTEFD::CHQ(double Valor, const std::string& IndiceFPG_ECF, const std::string& DocumentoVinculado,
                    const std::string& CMC7, const std::string& TipoPessoa, const std::string& DocumentoPessoa,
                    TDateTime DataCheque, const std::string& Banco, const std::string& Agencia,
                    const std::string& AgenciaDC, const std::string& Conta, const std::string& ContaDC,
                    const std::string& Cheque, const std::string& ChequeDC, const std::string& Compensacao)
{
    (void)IndiceFPG_ECF; (void)CMC7; (void)TipoPessoa; (void)DocumentoPessoa; (void)DataCheque; (void)Banco;
    (void)Agencia; (void)AgenciaDC; (void)Conta; (void)ContaDC; (void)Cheque; (void)ChequeDC; (void)Compensacao;
    return Operacao("CHQ", Valor, DocumentoVinculado, true);
}

bool TACBrTEFD::NCN(const std::string& Rede, const std::string& NSU, const std::string& Finalizacao, double Valor,
                    const std::string& DocumentoVinculado)
{
    ExigirInicializado();
    GravarLog("NCN: Rede " + Rede + ", NSU " + NSU);
    return m_ger->NCN(Rede, NSU, Finalizacao, Valor, DocumentoVinculado);
}

bool TACBrTEFD::ConfirmarTransacoesPendentes(bool ApagarRespostasPendentes)
{
    if (m_pendentes.Count() == 0)
        return true;
    ExigirInicializado();
    bool todas = true;
    for (int i = 0; i < m_pendentes.Count(); ++i) {
        TACBrTEFDResposta& r = m_pendentes[i];
        if (r.CNFEnviado)
            continue;
        GravarLog("CNF: Rede " + r.Rede + ", NSU " + r.NSU);
        if (m_ger->CNF(r)) {
            r.CNFEnviado = true;
            if (!r.ArqBackup.empty()) {
                std::ofstream f(CaminhoReal(r.ArqBackup), std::ios::binary | std::ios::trunc);
                f << ACBrTEFD_RespParaTexto(r);
            }
        } else {
            todas = false;
        }
    }
    if (OnDepoisConfirmarTransacoes)
        OnDepoisConfirmarTransacoes(m_pendentes);
    if (ApagarRespostasPendentes) {
        // The confirmed ones are settled; one the manager did not take stays for the next attempt.
        for (int i = m_pendentes.Count() - 1; i >= 0; --i)
            if (m_pendentes[i].CNFEnviado) {
                ApagarBackup(m_pendentes[i]);
                m_pendentes.Remove(m_pendentes[i]);
            }
    }
    return todas;
}

bool TACBrTEFD::CancelarTransacoesPendentes()
{
    if (m_pendentes.Count() == 0)
        return true;
    ExigirInicializado();
    bool todas = true;
    TACBrTEFDRespostasPendentes canceladas;
    TACBrTEFDRespostasPendentes restantes;
    for (int i = 0; i < m_pendentes.Count(); ++i) {
        TACBrTEFDResposta& r = m_pendentes[i];
        bool feito = r.CNFEnviado;  // a confirmed one can no longer be undone here
        if (!r.CNFEnviado) {
            GravarLog("NCN: Rede " + r.Rede + ", NSU " + r.NSU);
            feito = m_ger->NCN(r.Rede, r.NSU, r.Finalizacao, r.ValorTotal, r.DocumentoVinculado);
        }
        if (!feito)
            todas = false;
        auto copia = std::make_unique<TACBrTEFDResposta>(r);
        if (feito && !r.CNFEnviado) {
            ApagarBackup(r);
            canceladas.Add(std::move(copia));
        } else if (!feito) {
            restantes.Add(std::move(copia));
        } else {
            ApagarBackup(r);
        }
    }
    m_pendentes = std::move(restantes);
    if (OnDepoisCancelarTransacoes && canceladas.Count() > 0)
        OnDepoisCancelarTransacoes(canceladas);
    return todas;
}

void TACBrTEFD::ImprimirComprovante(TACBrTEFDResposta& pResp, bool pGerencial)
{
    int ret = 1;
    if (OnComandaECF)
        OnComandaECF(opeAbreGerencial, pResp, ret);
    if (ret != 1)
        return;
    const TStrings* vias[] = {&pResp.ImagemComprovante1aVia, &pResp.ImagemComprovante2aVia};
    for (int v = 0; v < 2; ++v) {
        if (vias[v]->Count() == 0)
            continue;
        ret = 1;
        if (OnComandaECFImprimeVia)
            OnComandaECFImprimeVia(pGerencial ? trGerencial : trVinculado, v + 1, *vias[v], ret);
    }
    ret = 1;
    if (OnComandaECF)
        OnComandaECF(opeFechaGerencial, pResp, ret);
}

void TACBrTEFD::ImprimirTransacoesPendentes()
{
    if (m_pendentes.Count() == 0)
        return;
    if (ConfirmarAntesDosComprovantes)
        ConfirmarTransacoesPendentes(false);
    for (int i = 0; i < m_pendentes.Count(); ++i)
        ImprimirComprovante(m_pendentes[i], true);
    if (!ConfirmarAntesDosComprovantes)
        ConfirmarTransacoesPendentes(false);
    for (int i = m_pendentes.Count() - 1; i >= 0; --i)
        if (m_pendentes[i].CNFEnviado) {
            ApagarBackup(m_pendentes[i]);
            m_pendentes.Remove(m_pendentes[i]);
        }
}
