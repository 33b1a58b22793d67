// ImpressoraFiscal.cpp
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include <string>

namespace {

// How the printer words a command it refused.
constexpr const char* kErroRetornado = "Erro retornado pela impressora: ";

} // namespace

void TImpressoraFiscalEmulador::Receber(const std::string& pNome, std::vector<std::string> pArgumentos)
{
    m_comandos.push_back({pNome, std::move(pArgumentos)});
    for (auto f = m_falhas.begin(); f != m_falhas.end(); ++f) {
        if (!f->comando.empty() && f->comando != pNome)
            continue;
        const std::string mensagem = f->mensagem;
        if (f->vezes > 0 && --f->vezes == 0)
            m_falhas.erase(f);
        throw EImpressoraFiscal(mensagem);
    }
}

void TImpressoraFiscalEmulador::ExigirPapel() const
{
    if (m_papel == TPapelFiscal::Fim)
        throw EImpressoraFiscal(kImpressoraFiscal_FimDePapel);
}

void TImpressoraFiscalEmulador::AbreCupom(const std::string& pCpfCnpj, const std::string& pNome,
                                          const std::string& pEndereco)
{
    Receber("AbreCupom", {pCpfCnpj, pNome, pEndereco});
    ExigirPapel();
    if (m_cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    if (m_relatorioAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Relatório Gerencial aberto"));
    m_cupomAberto = true;
    m_ultimoECupom = true;
    ++m_coo;
}

void TImpressoraFiscalEmulador::CancelaCupom()
{
    Receber("CancelaCupom");
    // An open coupon is closed as cancelled; otherwise only the last document, when it is a coupon.
    if (!m_cupomAberto && !m_ultimoECupom)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cancelamento não permitido"));
    m_cupomAberto = false;
    m_subtotalizado = false;
    m_ultimoECupom = false;
    m_cooCancelado = m_coo;
}

void TImpressoraFiscalEmulador::TestaPodeAbrirCupom()
{
    Receber("TestaPodeAbrirCupom");
    if (m_cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    ExigirPapel();
}

int TImpressoraFiscalEmulador::NumCupom()
{
    Receber("NumCupom");
    return m_coo;
}

void TImpressoraFiscalEmulador::ExigirCupomAberto() const
{
    if (!m_cupomAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cupom Fiscal não está aberto"));
}

void TImpressoraFiscalEmulador::VendeItem(const std::string& pCodigo, const std::string& pDescricao,
                                          const std::string& pAliquota, const std::string& pQtdade,
                                          const std::string& pValorUnitario, const std::string& pDesconto,
                                          const std::string& pUnidade)
{
    Receber("VendeItem", {pCodigo, pDescricao, pAliquota, pQtdade, pValorUnitario, pDesconto, pUnidade});
    ExigirPapel();
    ExigirCupomAberto();
    if (m_subtotalizado)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cupom já subtotalizado"));
}

void TImpressoraFiscalEmulador::SubtotalizaCupom(const std::string& pTipo, const std::string& pValor)
{
    Receber("SubtotalizaCupom", {pTipo, pValor});
    ExigirCupomAberto();
    m_subtotalizado = true;
}

void TImpressoraFiscalEmulador::EfetuaPagamento(const std::string& pFormaPagamento, const std::string& pValor)
{
    Receber("EfetuaPagamento", {pFormaPagamento, pValor});
    ExigirCupomAberto();
    if (!m_subtotalizado)
        throw EImpressoraFiscal(kErroRetornado + std::string("Cupom não subtotalizado"));
}

void TImpressoraFiscalEmulador::FechaCupom(const std::string& pMensagem)
{
    Receber("FechaCupom", {pMensagem});
    ExigirPapel();
    ExigirCupomAberto();
    m_cupomAberto = false;
    m_subtotalizado = false;
}

void TImpressoraFiscalEmulador::AbreRelatorioGerencial(int pIndice)
{
    Receber("AbreRelatorioGerencial", {std::to_string(pIndice)});
    ExigirPapel();
    if (m_cupomAberto)
        throw EImpressoraFiscal(kImpressoraFiscal_CupomAberto);
    m_relatorioAberto = true;
    m_ultimoECupom = false;
    m_relatorio.clear();
    ++m_coo;
}

void TImpressoraFiscalEmulador::LinhaRelatorioGerencial(const std::string& pLinha, int pIndiceBMP)
{
    Receber("LinhaRelatorioGerencial", {pLinha, std::to_string(pIndiceBMP)});
    if (!m_relatorioAberto)
        throw EImpressoraFiscal(kErroRetornado + std::string("Relatório Gerencial não está aberto"));
    ExigirPapel();
    m_relatorio.push_back(pLinha);
}

void TImpressoraFiscalEmulador::FechaRelatorio()
{
    Receber("FechaRelatorio");
    m_relatorioAberto = false;
}

void TImpressoraFiscalEmulador::EstornaCCD()
{
    Receber("EstornaCCD");
    ExigirPapel();
}

bool TImpressoraFiscalEmulador::GavetaAberta()
{
    Receber("GavetaAberta");
    return m_gavetaAberta;
}

void TImpressoraFiscalEmulador::AbreGaveta()
{
    Receber("AbreGaveta");
    m_gavetaAberta = true;
}

bool TImpressoraFiscalEmulador::PoucoPapel()
{
    Receber("PoucoPapel");
    ExigirPapel();
    return m_papel == TPapelFiscal::Pouco;
}

TDateTime TImpressoraFiscalEmulador::DataHora()
{
    Receber("DataHora");
    return m_relogio != 0 ? m_relogio : Now();
}

void TImpressoraFiscalEmulador::Reiniciar()
{
    *this = TImpressoraFiscalEmulador();
}

void TImpressoraFiscalEmulador::Falhar(const std::string& pComando, const std::string& pMensagem, int pVezes)
{
    if (pVezes != 0)
        m_falhas.push_back({pComando, pMensagem, pVezes});
}

std::vector<std::string> TImpressoraFiscalEmulador::Nomes() const
{
    std::vector<std::string> r;
    r.reserve(m_comandos.size());
    for (const auto& c : m_comandos)
        r.push_back(c.nome);
    return r;
}

namespace {

TImpressoraFiscal* g_atual = nullptr;

} // namespace

TImpressoraFiscalEmulador& ImpressoraFiscal_Emulador()
{
    static TImpressoraFiscalEmulador emulador;
    return emulador;
}

TImpressoraFiscal& ImpressoraFiscal_Atual()
{
    return g_atual ? *g_atual : ImpressoraFiscal_Emulador();
}

void ImpressoraFiscal_Definir(TImpressoraFiscal* p)
{
    g_atual = p;
}

TImpressoraFiscalEmuladorEscopo::TImpressoraFiscalEmuladorEscopo()
{
    ImpressoraFiscal_Definir(nullptr);
    ImpressoraFiscal_Emulador().Reiniciar();
}

TImpressoraFiscalEmuladorEscopo::~TImpressoraFiscalEmuladorEscopo()
{
    ImpressoraFiscal_Definir(nullptr);
    ImpressoraFiscal_Emulador().Reiniciar();
}

// ---- connection, tables and identity (the serial "EMULADOR")

void TImpressoraFiscalEmulador::Ativar(const TImpressoraFiscalConfig& pConfig)
{
    Receber("Ativar", {std::to_string(pConfig.Modelo), pConfig.Porta});
    m_config = pConfig;
    m_ativo = true;
}

void TImpressoraFiscalEmulador::Desativar()
{
    Receber("Desativar");
    m_ativo = false;
}

std::vector<TFormaPagamentoFiscal> TImpressoraFiscalEmulador::CarregaFormasPagamento()
{
    Receber("CarregaFormasPagamento");
    if (m_formas.empty())
        return {{"01", "DINHEIRO", false}, {"02", "CHEQUE", false}, {"03", "CARTAO", true}, {"04", "POS", true}};
    return m_formas;
}

std::vector<TComprovanteNaoFiscal> TImpressoraFiscalEmulador::CarregaComprovantesNaoFiscais()
{
    Receber("CarregaComprovantesNaoFiscais");
    if (m_cnfs.empty())
        return {{"01", "-SANGRIA", false}, {"02", "+SUPRIMENTO", false}, {"10", "CARTAO LOJA", true}};
    return m_cnfs;
}

std::string TImpressoraFiscalEmulador::ModeloStr() { Receber("ModeloStr"); return "EMULADOR"; }
std::string TImpressoraFiscalEmulador::SubModeloECF() { Receber("SubModeloECF"); return "EMULADOR"; }
std::string TImpressoraFiscalEmulador::NumSerie() { Receber("NumSerie"); return "EMULADOR"; }
double TImpressoraFiscalEmulador::GrandeTotal() { Receber("GrandeTotal"); return 0; }
std::string TImpressoraFiscalEmulador::NumECF() { Receber("NumECF"); return "001"; }
std::string TImpressoraFiscalEmulador::CNPJ() { Receber("CNPJ"); return ""; }
std::string TImpressoraFiscalEmulador::IE() { Receber("IE"); return ""; }
std::string TImpressoraFiscalEmulador::NumVersao() { Receber("NumVersao"); return "01.00.00"; }
TDateTime TImpressoraFiscalEmulador::DataMovimento() { Receber("DataMovimento"); return 0; }
TDateTime TImpressoraFiscalEmulador::DataHoraUltimaReducaoZ() { Receber("DataHoraUltimaReducaoZ"); return 0; }
std::string TImpressoraFiscalEmulador::NumCCF() { Receber("NumCCF"); return "000000"; }
std::string TImpressoraFiscalEmulador::NumGNF() { Receber("NumGNF"); return "000000"; }
std::string TImpressoraFiscalEmulador::NumGRG() { Receber("NumGRG"); return "000000"; }
std::string TImpressoraFiscalEmulador::NumCDC() { Receber("NumCDC"); return "0000"; }

void TImpressoraFiscalEmulador::CorrigeEstadoErro(bool pReducaoZ)
{
    Receber("CorrigeEstadoErro", {pReducaoZ ? "S" : "N"});
    m_cupomAberto = m_subtotalizado = m_relatorioAberto = false;
}

void TImpressoraFiscalEmulador::PafMF_GerarCAT52(TDateTime, TDateTime, const std::string& pPasta)
{
    Receber("PafMF_GerarCAT52", {pPasta});
}
