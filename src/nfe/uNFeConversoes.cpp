// uNFeConversoes.cpp
#include "nfe/uNFeConversoes.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "shell/uLojaParametros.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <cmath>
#include <filesystem>

namespace nfe {

using namespace dfe;

bool vNFeConv_CredenciadoraAvisada = false;

namespace {

// The ICMS CSTs the program issues; the component knows more, which here give the default.
const char* const cCstIcmsDoPrograma[] = {"00", "10", "20", "30", "40", "41", "45",
                                          "50", "51", "60", "70", "80", "81", "90"};

// First word found wins: "ALELO" before "ELO", "HIPERCARD" before "HIPER".
const struct {
    const char* palavra;
    TpcnBandeiraCartao bandeira;
} cBandeiras[] = {{"VISA", bcVisa},           {"MASTER", bcMasterCard},       {"AMERICAN", bcAmericanExpress},
                  {"SORO", bcSorocred},       {"DINERSCLUB", bcDinersClub},   {"ALELO", bcAlelo},
                  {"ELO", bcElo},             {"HIPERCARD", bcHipercard},     {"AURA", bcAura},
                  {"CABAL", bcCabal},         {"BANESCARD", bcBanesCard},     {"CALCARD", bcCalCard},
                  {"CREDZ", bcCredz},         {"DISCOVER", bcDiscover},       {"GOODCARD", bcGoodCard},
                  {"GREENCARD", bcGreenCard}, {"HIPER", bcHiper},             {"JCB", bcJcB},
                  {"MAIS", bcMais},           {"MAXVAN", bcMaxVan},           {"POLICARD", bcPolicard},
                  {"REDECOMPRAS", bcRedeCompras}, {"SODEXO", bcSodexo},       {"VALECARD", bcValeCard},
                  {"VEROCHEQUE", bcVerocheque}, {"VR", bcVR},                 {"TICKET", bcTicket}};

// The payment document of the description in the main data module's list; false without one.
bool TipoDoc_Localizar(const std::string& pDescricao)
{
    if (!shell::DMMaster || !shell::DMMaster->cdsTipo_Doc.Active())
        return false;
    return cadastros::TipoDoc_DescricaoExiste(shell::DMMaster->cdsTipo_Doc, pDescricao);
}

std::string TipoDoc_Campo(const char* pCampo)
{
    return shell::DMMaster->cdsTipo_Doc.FieldByName(pCampo).AsString();
}

// The member of the code text, or the default for a text of no member.
template <typename E>
E DeTextoOuPadrao(bool (*pDeTexto)(const std::string&, E&), const std::string& pTexto, E pPadrao)
{
    E v = pPadrao;
    return pDeTexto(pTexto, v) ? v : pPadrao;
}

int Dia(TDateTime d)
{
    return int(std::floor(d));
}

} // namespace

std::string NFeConv_Chave(const TComponenteNFe& pACBrNFe)
{
    const TNotasFiscais& notas = pACBrNFe.NotasFiscais;
    return notas.Count() > 0 ? NFe_Chave(notas[0].NFe) : std::string();
}

std::string NFeConv_ModeloDaChave(const TComponenteNFe& pACBrNFe)
{
    return NFeConv_ChaveModelo(NFeConv_Chave(pACBrNFe));
}

std::string NFeConv_ChaveModelo(const std::string& pChave)
{
    return pChave.size() >= 22 ? pChave.substr(20, 2) : std::string();
}

TTpDOCe NFeConv_TpDOCeDoDocumento(const TComponenteNFe& pACBrNFe)
{
    const TNotasFiscais& notas = pACBrNFe.NotasFiscais;
    if (notas.Count() == 0)
        return docLimpar;
    return NFeConv_ModeloParaTpDOCe(NFeConv_ModeloDFParaTexto(notas[0].NFe.ide.modelo));
}

std::string NFeConv_ModeloDFParaTexto(TpcnModeloDF pModelo)
{
    return ModeloDF_Texto(pModelo);
}

TTpDOCe NFeConv_ModeloParaTpDOCe(const std::string& pModelo)
{
    if (pModelo == "65")
        return docNFCe;
    if (pModelo == "55")
        return docNFe;
    return docLimpar;
}

std::string NFeConv_TpDOCeNome(TTpDOCe pTipDoc)
{
    switch (pTipDoc) {
    case docNFe:
        return "NFe";
    case docNFCe:
        return "NFCe";
    default:
        return "documento";
    }
}

bool NFeConv_ItemServico(const std::string& pTipoItem, const std::string& pUF)
{
    return shell::vPar_TpNegAutoEscola || (pTipoItem == "09" && pUF == "DF");
}

TCSTIcms NFeConv_StrToCSTIcms(const std::string& pCst)
{
    for (const char* cst : cCstIcmsDoPrograma)
        if (pCst == cst)
            return DeTextoOuPadrao(CSTIcms_DeTexto, pCst, cst00);
    return cst00;
}

TCSOSNIcms NFeConv_StrToCSOSN(const std::string& pCsosn)
{
    if (pCsosn == "40")
        return csosn400;
    return DeTextoOuPadrao(CSOSNIcms_DeTexto, pCsosn, csosn101);
}

TpcnCstIpi NFeConv_StrToCSTIpi(const std::string& pCst)
{
    return DeTextoOuPadrao(CstIpi_DeTexto, pCst, ipi99);
}

TCSTPis NFeConv_StrToCSTPis(const std::string& pCst)
{
    return DeTextoOuPadrao(CSTPis_DeTexto, pCst, pis99);
}

TCSTCofins NFeConv_StrToCSTCofins(const std::string& pCst)
{
    return DeTextoOuPadrao(CSTCofins_DeTexto, pCst, cof99);
}

bool NFeConv_AntesDe(bool pFlag, TDateTime pData)
{
    return pFlag && Dia(Date()) < Dia(pData);
}

TpcnBandeiraCartao NFeConv_BandeiraCartao(const std::string& pNomeBandeira, const std::string& pDescricao)
{
    std::string bandeira = pNomeBandeira;
    if (bandeira.empty()) {
        if (TipoDoc_Localizar(pDescricao))
            bandeira = TipoDoc_Campo("BANDEIRA");
        if (bandeira.empty())
            bandeira = pDescricao;
    }
    bandeira = UpperCase(bandeira);
    for (const auto& b : cBandeiras)
        if (bandeira.find(b.palavra) != std::string::npos)
            return b.bandeira;
    return bcOutros;
}

TpcnFormaPagamento NFeConv_TipoDocParaFormaPagamento(bool pNFCe, const std::string& pArea,
                                                      const std::string& pDescricao, const std::string& pAutorizacao,
                                                      TDateTime pVencimento, const std::string& pTipoTransacao)
{
    int tpDoc = -1;
    if (!pDescricao.empty())
        tpDoc = TipoDoc_Localizar(pDescricao) ? shell::DMMaster->cdsTipo_Doc.FieldByName("TP_DOC").AsInteger() : 0;
    const bool aPrazo = Dia(pVencimento) > Dia(shell::vDataHoje + 10);

    TpcnFormaPagamento forma;
    switch (tpDoc) {
    case 0:
    case 110:
    case 111:
        forma = fpOutro;
        break;
    case 1:
        forma = fpDinheiro;
        break;
    case 2:
        forma = fpCheque;
        break;
    case 3:
    case 4: {
        bool credito = false;
        if (Trim(pAutorizacao).empty())
            forma = fpOutro;
        else {
            NFeConv_CartaoDaResposta(pTipoTransacao, credito);
            forma = aPrazo || credito ? fpCartaoCredito : fpCartaoDebito;
        }
        break;
    }
    case 101:
    case 102:
    case 103:
        if (pAutorizacao.empty())
            forma = fpOutro;
        else
            forma = aPrazo ? fpCartaoCredito : fpCartaoDebito;
        break;
    case 6:
        forma = pNFCe ? fpTransfBancario : fpBoletoBancario;
        break;
    default:
        forma = pArea == "998" || pDescricao.empty() ? fpSemPagamento : fpTransfBancario;
        break;
    }
    return NFeConv_FormaPagamentoVigente(forma);
}

bool NFeConv_CartaoDaResposta(const std::string& pTipoTransacao, bool& pCredito)
{
    const std::string t = UpperCase(Trim(pTipoTransacao));
    if (t.empty())
        return false;
    if (t[0] == 'C' || t[0] == 'D') {
        pCredito = t[0] == 'C';
        return true;
    }
    // The manager's own codes: its credit transactions are 10 to 19.
    const int codigo = StrToIntDef(t, -1);
    if (codigo < 0)
        return false;
    pCredito = codigo >= 10 && codigo <= 19;
    return true;
}

std::string NFeConv_LogArquivo()
{
    const TDataPartes d = DecodeDate(shell::vDataHoje != 0 ? shell::vDataHoje : Date());
    const std::string mes = core::IntParaStrZeros(d.ano, 4) + "-" + core::IntParaStrZeros(d.mes, 2);
    return "C:\\Mervan\\Log\\" + mes + "\\" + mes + "-" + core::IntParaStrZeros(d.dia, 2) + "_NFe.LOG";
}

void NFeConv_CartaoCredenciadora(TDetPag& pPag, const std::string& pCnpjDaResposta)
{
    const std::string daResposta = core::LimpaCnpj(pCnpjDaResposta);
    std::string cnpj = daResposta.size() == 14 && core::CnpjValido(nullptr, daResposta, false)
                           ? daResposta
                           : core::LimpaCnpj(shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj);
    if (cnpj.size() != 14)
        cnpj.clear();
    pPag.CNPJ = cnpj;
    pPag.cAut = Trim(pPag.cAut);
    if (pPag.tpIntegra == tiPagIntegrado && (cnpj.empty() || pPag.cAut.empty()))
        pPag.tpIntegra = tiPagNaoIntegrado;
    if (!cnpj.empty() || vNFeConv_CredenciadoraAvisada)
        return;
    vNFeConv_CredenciadoraAvisada = true;
    try {
        const std::string arquivo = NFeConv_LogArquivo();
        std::error_code ec;
        std::filesystem::create_directories(CaminhoReal(arquivo.substr(0, arquivo.rfind('\\'))), ec);
        const THoraPartes h = DecodeTime(Now());
        core::ArquivoTexto_Adicionar(
            arquivo,
            core::IntParaStrZeros(h.hora, 2) + ":" + core::IntParaStrZeros(h.minuto, 2) + ":" +
                core::IntParaStrZeros(h.segundo, 2) +
                " Aviso: o CNPJ da credenciadora dos cartões (FrenteDeCaixa_OperadoraTefCnpj) não está "
                "configurado na loja; os pagamentos com cartão vão nas notas como não integrados.",
            true);
    } catch (const std::exception&) {
        // a log that cannot be written loses the line, not the document
    }
}

std::vector<Currency> NFeConv_PagamentosAoTotal(const std::vector<Currency>& pValores, Currency pTotal)
{
    Currency soma;
    for (Currency v : pValores)
        soma += v;
    if (pValores.empty() || soma == pTotal)
        return pValores;
    std::vector<Currency> r = core::Valor_Ratear(pTotal, pValores, soma, core::TRateioResto::NoUltimo,
                                                 [&](size_t i, Currency bruta) {
                                                     return i + 1 < pValores.size() ? pValores[i] : bruta;
                                                 });
    if (r.back() > Currency())
        return r;
    return core::Valor_Ratear(pTotal, pValores, soma, core::TRateioResto::NoUltimo,
                              [](size_t, Currency bruta) { return core::ArredondaCurr(bruta, 2); });
}

void NFeConv_PagamentosAoTotal(TPag& pPag, Currency pVNF)
{
    std::vector<TDetPag*> comValor;
    std::vector<Currency> valores;
    for (TDetPag& d : pPag.detPag)
        if (d.tPag != fpSemPagamento) {
            comValor.push_back(&d);
            valores.push_back(d.vPag);
        }
    if (comValor.empty())
        return;
    const std::vector<Currency> r = NFeConv_PagamentosAoTotal(valores, pVNF + pPag.vTroco);
    for (size_t i = 0; i < r.size(); ++i)
        comValor[i]->vPag = r[i];
}

TpcnFormaPagamento NFeConv_FormaPagamentoVigente(TpcnFormaPagamento pForma)
{
    return pForma;
}

std::string NFeConv_DescricaoOutros(TpcnFormaPagamento pForma, const std::string& pDescricao)
{
    return pForma == fpOutro ? pDescricao : std::string();
}

} // namespace nfe
