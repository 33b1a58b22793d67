#include "nfe/uNFeConversoes.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uLojaParametros.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace nfe;
using namespace dfe;

TEST(NFeConv_ModeloParaTpDOCe, ModeloDaChaveENomes)
{
    const struct { const char* modelo; TTpDOCe tipo; const char* nome; } casos[] = {
        {"65", docNFCe, "NFCe"},
        {"55", docNFe, "NFe"},
        {"59", docLimpar, "documento"},
        {"", docLimpar, "documento"},
        {" 65", docLimpar, "documento"},  // compared whole
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        EXPECT_EQ(NFeConv_ModeloParaTpDOCe(c.modelo), c.tipo);
        EXPECT_EQ(NFeConv_TpDOCeNome(c.tipo), c.nome);
    }
    EXPECT_EQ(NFeConv_ModeloDFParaTexto(moNFe), "55");
    EXPECT_EQ(NFeConv_ModeloDFParaTexto(moNFCe), "65");
    EXPECT_EQ(NFeConv_ChaveModelo("35260312345678000190650010000001231000001234"), "65");
    EXPECT_EQ(NFeConv_ChaveModelo("3526031234"), "");  // too short for a model
}

TEST(NFeConv_Chave, ChaveModeloETipoDoPrimeiroDocumento)
{
    TComponenteNFe nfe;
    EXPECT_EQ(NFeConv_Chave(nfe), "");  // no document: no key, no kind, nothing read past the list
    EXPECT_EQ(NFeConv_ModeloDaChave(nfe), "");
    EXPECT_EQ(NFeConv_TpDOCeDoDocumento(nfe), docLimpar);

    TNotaFiscal& nfce = nfe.NotasFiscais.Add();
    nfce.NFe.Id = "NFe35260312345678000190650010000001231000001234";
    nfce.NFe.ide.modelo = moNFCe;
    TNotaFiscal& outra = nfe.NotasFiscais.Add();
    outra.NFe.Id = "NFe35260312345678000190550010000009991000009999";
    outra.NFe.ide.modelo = moNFe;
    EXPECT_EQ(NFeConv_Chave(nfe), "35260312345678000190650010000001231000001234");
    EXPECT_EQ(NFeConv_ModeloDaChave(nfe), "65");
    EXPECT_EQ(NFeConv_TpDOCeDoDocumento(nfe), docNFCe);
}

TEST(NFeConv_StrToCST, CodigosEPadroes)
{
    const struct { const char* texto; TCSTIcms cst; } icms[] = {
        {"00", cst00}, {"10", cst10}, {"41", cst41}, {"45", cst45}, {"60", cst60}, {"81", cst81}, {"90", cst90},
        {"99", cst00},   // no such code
        {"02", cst00},   // a code of the layout the program does not issue
        {"060", cst00},  // with the origin digit: not a code
        {"", cst00},
    };
    for (const auto& c : icms)
        EXPECT_EQ(NFeConv_StrToCSTIcms(c.texto), c.cst) << c.texto;

    const struct { const char* texto; TCSOSNIcms csosn; } csosn[] = {
        {"101", csosn101}, {"102", csosn102}, {"203", csosn203}, {"300", csosn300},
        {"400", csosn400}, {"40", csosn400},  {"500", csosn500}, {"900", csosn900},
        {"0102", csosn101}, {"999", csosn101}, {"", csosn101},
    };
    for (const auto& c : csosn)
        EXPECT_EQ(NFeConv_StrToCSOSN(c.texto), c.csosn) << c.texto;

    const struct { const char* texto; TpcnCstIpi ipi; } ipi[] = {
        {"00", ipi00}, {"05", ipi05}, {"49", ipi49}, {"50", ipi50}, {"55", ipi55},
        {"99", ipi99}, {"98", ipi99}, {"06", ipi99}, {"", ipi99},
    };
    for (const auto& c : ipi)
        EXPECT_EQ(NFeConv_StrToCSTIpi(c.texto), c.ipi) << c.texto;

    const struct { const char* texto; TCSTPis pis; TCSTCofins cofins; } pisCofins[] = {
        {"01", pis01, cof01}, {"09", pis09, cof09}, {"49", pis49, cof49}, {"56", pis56, cof56},
        {"60", pis60, cof60}, {"67", pis67, cof67}, {"70", pis70, cof70}, {"75", pis75, cof75},
        {"98", pis98, cof98}, {"99", pis99, cof99}, {"57", pis99, cof99}, {"10", pis99, cof99},
        {"1", pis99, cof99},  {"", pis99, cof99},
    };
    for (const auto& c : pisCofins) {
        EXPECT_EQ(NFeConv_StrToCSTPis(c.texto), c.pis) << c.texto;
        EXPECT_EQ(NFeConv_StrToCSTCofins(c.texto), c.cofins) << c.texto;
    }
}

TEST(NFeConv_ItemServico, AutoEscolaOuServicoNoDF)
{
    const struct { bool autoEscola; const char* tipo; const char* uf; bool servico; } casos[] = {
        {false, "09", "DF", true},  {false, "09", "SP", false}, {false, "00", "DF", false},
        {true, "00", "SP", true},   {false, "9", "DF", false},
    };
    for (const auto& c : casos) {
        shell::vPar_TpNegAutoEscola = c.autoEscola;
        EXPECT_EQ(NFeConv_ItemServico(c.tipo, c.uf), c.servico) << c.autoEscola << " " << c.tipo << " " << c.uf;
    }
}

TEST(NFeConv_DescricaoOutros, SoParaOutros)
{
    EXPECT_EQ(NFeConv_DescricaoOutros(fpOutro, "PIX API"), "PIX API");
    for (TpcnFormaPagamento f : {fpDinheiro, fpCartaoCredito, fpTransfBancario, fpSemPagamento})
        EXPECT_EQ(NFeConv_DescricaoOutros(f, "PIX API"), "") << f;
    for (TpcnFormaPagamento f : {fpDinheiro, fpPagamentoInstantaneo, fpTransfBancario, fpOutro})
        EXPECT_EQ(NFeConv_FormaPagamentoVigente(f), f) << f;
}

// The payment documents of the main data module, on a real database; the clock at 14 March 2026, 09:05.
class NFeConvDocumentos : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        const char* const linhas[] = {
            "('01', 'DINHEIRO', null, 1)",       "('02', 'CHEQUE', null, 2)",
            "('03', 'CARTAO TEF', null, 4)",     "('04', 'CARTAO POS', 'Visa Electron', 3)",
            "('05', 'CARTAO VR', null, 3)",      "('06', 'POS DEBITO', '', 101)",
            "('07', 'DUPLICATA', null, 6)",      "('08', 'CREDIARIO', null, 13)",
            "('09', 'PIX API', null, 111)",      "('10', 'OUTROS DOC', null, 0)",
            "('11', 'CARTAO ELO', 'ALELO REFEICAO', 4)",
        };
        for (const char* l : linhas)
            mestre->Escrever(std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, BANDEIRA, TP_DOC) values ") + l);
        ASSERT_TRUE(shell::DMMaster->cdsTipo_DocAbrir());
        shell::vDataHoje = EncodeDate(2026, 3, 14);
    }
};

TEST_F(NFeConvDocumentos, BandeiraPeloNomeDocumentoOuDescricao)
{
    const struct { const char* nome; const char* descricao; TpcnBandeiraCartao bandeira; } casos[] = {
        {"Visa Electron", "", bcVisa},
        {"ALELO REFEICAO", "", bcAlelo},       // "ALELO" is looked for before "ELO"
        {"ELO DEBITO", "", bcElo},
        {"HIPERCARD", "", bcHipercard},        // before "HIPER"
        {"HIPER", "", bcHiper},
        {"mastercard", "", bcMasterCard},      // in capitals
        {"XYZ", "CARTAO VR", bcOutros},        // the name given wins over the document
        {"XYZ", "", bcOutros},
        {"", "CARTAO VR", bcVR},               // document without BANDEIRA: its description
        {"", "POS DEBITO", bcOutros},          // an empty BANDEIRA is none
        {"", "CARTAO POS", bcVisa},            // the document's BANDEIRA
        {"", "CARTAO ELO", bcAlelo},
        {"", "TICKET REST", bcTicket},         // no such document: the description
        {"", "", bcOutros},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NFeConv_BandeiraCartao(c.nome, c.descricao), c.bandeira) << c.nome << " / " << c.descricao;
}

TEST_F(NFeConvDocumentos, FormaDePagamentoPeloTipoDoDocumento)
{
    const TDateTime hoje = shell::vDataHoje;
    const struct {
        bool nfce;
        const char* area;
        const char* descricao;
        const char* autorizacao;
        int diasVencimento;
        const char* transacao;
        TpcnFormaPagamento forma;
    } casos[] = {
        {true, "001", "DINHEIRO", "", 0, "", fpDinheiro},
        {true, "001", "CHEQUE", "", 30, "", fpCheque},
        {true, "001", "CARTAO TEF", "123456", 5, "Debito", fpCartaoDebito},
        {true, "001", "CARTAO TEF", "123456", 30, "Debito", fpCartaoCredito},   // due after the limit
        {true, "001", "CARTAO TEF", "123456", 10, "Debito", fpCartaoDebito},    // the limit day itself
        {true, "001", "CARTAO TEF", "123456", 11, "Debito", fpCartaoCredito},
        {true, "001", "CARTAO TEF", "123456", 0, "Credito", fpCartaoCredito},   // transaction kind
        {true, "001", "CARTAO TEF", "123456", 0, "CP", fpCartaoCredito},
        {false, "001", "CARTAO TEF", "123456", 0, "CV", fpCartaoCredito},
        {true, "001", "CARTAO TEF", "123456", 0, "10", fpCartaoCredito},        // the manager's credit codes
        {true, "001", "CARTAO TEF", "123456", 0, "11", fpCartaoCredito},
        {true, "001", "CARTAO TEF", "123456", 0, "20", fpCartaoDebito},         // and a debit one
        {true, "001", "CARTAO TEF", "123456", 0, "D", fpCartaoDebito},
        {true, "001", "CARTAO TEF", "", 5, "Debito", fpOutro},                  // no authorization
        {true, "001", "CARTAO TEF", "   ", 5, "Credito", fpOutro},              // blank one too
        {true, "001", "CARTAO POS", "9", 0, "", fpCartaoDebito},
        {true, "001", "POS DEBITO", "9", 5, "Credito", fpCartaoDebito},         // kind 101: by the date only
        {true, "001", "POS DEBITO", "9", 30, "", fpCartaoCredito},
        {true, "001", "POS DEBITO", "", 30, "", fpOutro},
        {true, "001", "DUPLICATA", "", 30, "", fpTransfBancario},
        {false, "001", "DUPLICATA", "", 30, "", fpBoletoBancario},
        {true, "001", "CREDIARIO", "", 30, "", fpTransfBancario},               // store credit, kind 13
        {true, "998", "CREDIARIO", "", 30, "", fpSemPagamento},
        {true, "001", "PIX API", "", 0, "", fpOutro},
        {true, "001", "OUTROS DOC", "", 0, "", fpOutro},
        {true, "001", "NAO CADASTRADO", "", 0, "", fpOutro},                   // not found: kind 0
        {true, "001", "", "", 0, "", fpSemPagamento},                          // no description: kind -1
    };
    for (const auto& c : casos)
        EXPECT_EQ(NFeConv_TipoDocParaFormaPagamento(c.nfce, c.area, c.descricao, c.autorizacao,
                                                    hoje + c.diasVencimento, c.transacao),
                  c.forma)
            << c.descricao << " aut '" << c.autorizacao << "' +" << c.diasVencimento << " " << c.transacao
            << (c.nfce ? " NFC-e" : " NF-e") << " area " << c.area;
}

TEST_F(NFeConvDocumentos, AntesDeComparaODiaDoComputador)
{
    // The computer's day is 14 March 2026; the business date does not count.
    shell::vDataHoje = EncodeDate(2026, 1, 1);
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    EXPECT_TRUE(NFeConv_AntesDe(true, hoje + 1));
    EXPECT_FALSE(NFeConv_AntesDe(false, hoje + 1));
    EXPECT_FALSE(NFeConv_AntesDe(true, hoje + EncodeTime(23, 0, 0)));  // later today is not a later day
    EXPECT_FALSE(NFeConv_AntesDe(true, hoje - 1));
}

// Payments saved from the sale's own rounding come to the document's total to the cent: each stands as paid and
// the last takes the difference; a last that would be left nothing makes every one proportional.
TEST(NFeConv_PagamentosAoTotal, ADiferencaNaUltima)
{
    const auto M = [](const char* v) { return Currency::Ler(v); };
    const struct {
        const char* caso;
        std::vector<Currency> valores;
        const char* total;
        std::vector<Currency> esperado;
    } casos[] = {
        {"one installment two cents short", {M("21,90")}, "21,92", {M("21,92")}},
        {"only the last moves", {M("10,00"), M("11,90")}, "21,92", {M("10,00"), M("11,92")}},
        {"a cent over", {M("5,00"), M("5,00"), M("5,01")}, "15,00", {M("5,00"), M("5,00"), M("5,00")}},
        {"already equal", {M("7,50"), M("2,50")}, "10,00", {M("7,50"), M("2,50")}},
        {"a last that would be nothing", {M("20,00"), M("0,50")}, "10,00", {M("9,76"), M("0,24")}},
        {"none", {}, "10,00", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::vector<Currency> r = NFeConv_PagamentosAoTotal(c.valores, M(c.total));
        EXPECT_EQ(r, c.esperado);
        if (!r.empty()) {
            Currency soma;
            for (Currency v : r)
                soma += v;
            EXPECT_EQ(soma, M(c.total));
        }
    }
}

// The document's payments: the change rides on top, payments of no value stay 0 and take no share.
TEST(NFeConv_PagamentosAoTotal, ComTrocoESemPagamento)
{
    TPag pag;
    pag.detPag.resize(3);
    pag.detPag[0].tPag = fpCartaoDebito;
    pag.detPag[0].vPag = Currency::Ler("10,00");
    pag.detPag[1].tPag = fpSemPagamento;
    pag.detPag[2].tPag = fpDinheiro;
    pag.detPag[2].vPag = Currency::Ler("20,00");  // 11.90 of the sale and 8.10 of change
    pag.vTroco = Currency::Ler("8,10");
    NFeConv_PagamentosAoTotal(pag, Currency::Ler("21,92"));
    EXPECT_EQ(pag.detPag[0].vPag, Currency::Ler("10,00"));
    EXPECT_EQ(pag.detPag[1].vPag, Currency());
    EXPECT_EQ(pag.detPag[2].vPag, Currency::Ler("20,02"));
    EXPECT_EQ(pag.vTroco, Currency::Ler("8,10"));
}

// A card group says integrated only with its acquirer: the TEF answer's CNPJ when valid, else the store's; with
// none it goes as not integrated with brand and authorisation, and the day's NF-e log says so once.
TEST(NFeConv_CartaoCredenciadora, DaRespostaDaLojaOuNaoIntegrado)
{
    const struct {
        const char* caso;
        const char* daResposta;
        const char* daLoja;
        const char* cAut;
        const char* cnpj;
        TpcnTipoIntegracaoPagamento integracao;
    } casos[] = {
        {"the answer's", "04.962.772/0001-65", "01.027.058/0001-91", "123", "04962772000165", tiPagIntegrado},
        {"an invalid answer: the store's", "04962772000100", "01.027.058/0001-91", "123", "01027058000191",
         tiPagIntegrado},
        {"the store's", "", "01027058000191", "123", "01027058000191", tiPagIntegrado},
        {"none", "", "", "123", "", tiPagNaoIntegrado},
        {"no authorisation", "", "01027058000191", " ", "01027058000191", tiPagNaoIntegrado},
    };
    const std::string log = CaminhoReal(NFeConv_LogArquivo());
    std::filesystem::remove(log);
    vNFeConv_CredenciadoraAvisada = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj = c.daLoja;
        TDetPag d;
        d.tPag = fpCartaoCredito;
        d.ComCard = d.ComBandeira = true;
        d.tpIntegra = tiPagIntegrado;
        d.tBand = bcVisa;
        d.cAut = c.cAut;
        NFeConv_CartaoCredenciadora(d, c.daResposta);
        EXPECT_EQ(d.CNPJ, c.cnpj);
        EXPECT_EQ(d.tpIntegra, c.integracao);
        EXPECT_EQ(d.tBand, bcVisa);
    }
    // A second payment without acquirer writes no second line.
    shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj.clear();
    TDetPag outro;
    outro.cAut = "9";
    NFeConv_CartaoCredenciadora(outro, "");
    std::ifstream f(log);
    const std::string texto((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 1) << texto;
    EXPECT_NE(texto.find("FrenteDeCaixa_OperadoraTefCnpj"), std::string::npos) << texto;
}
