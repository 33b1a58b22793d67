// NotasDeTeste.h - documents of a store for the tests: an NF-e to a company in another state with ICMS, ST, IPI,
// PIS, COFINS, transport, bills and a lot; an NFC-e of a counter sale paid by cash and card. The test program's
// temporary folder and the store's RSA certificate (made once: a key costs).
#pragma once
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/DataHora.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

inline constexpr const char* cSenhaDeTeste = "segredo-teste-certificado-nfe";

inline std::string PastaDeTeste()
{
    static QTemporaryDir pasta;
    return pasta.path().toStdString();
}

inline const CertificadoA1Falso& CertificadoDeTeste()
{
    static CertificadoA1Falso c(PastaDeTeste(), cSenhaDeTeste, "12345678000195", 86400, true);
    return c;
}

// The authority's rule on the payments of a document: those less the change come to vNF to the cent, but on
// adjustment and return documents and where a payment says none (tPag 90). Every test that builds a document
// asserts it: EXPECT_TRUE(PagamentosFecham(nfe)).
inline testing::AssertionResult PagamentosFecham(const dfe::TNFe& n)
{
    if (n.ide.finNFe == dfe::fnAjuste || n.ide.finNFe == dfe::fnDevolucao)
        return testing::AssertionSuccess();
    // In cents as the XML writes each value.
    const auto centavos = [](Currency c) { return std::llround(double(c.Bruto()) / (Currency::Escala / 100)); };
    long long pago = -centavos(n.pag.vTroco);
    for (const dfe::TDetPag& p : n.pag.detPag) {
        if (p.tPag == dfe::fpSemPagamento)
            return testing::AssertionSuccess();
        pago += centavos(p.vPag);
    }
    if (n.pag.detPag.empty() || pago != centavos(n.total.ICMSTot.vNF))
        return testing::AssertionFailure() << "payments less change " << pago << " cents for a vNF of "
                                           << centavos(n.total.ICMSTot.vNF) << " (" << n.pag.detPag.size()
                                           << " payments)";
    return testing::AssertionSuccess();
}

inline void NotaDeTeste_Emitente(dfe::TNFe& n, dfe::TpcnCRT crt)
{
    n.Emit.CNPJ = "12345678000195";
    n.Emit.xNome = "LOJA DE TESTE LTDA";
    n.Emit.xFant = "LOJA DE TESTE AÇÃO";
    n.Emit.enderEmit = {"RUA DAS FLORES", "100", "SALA 2", "CENTRO", 3550308, "SAO PAULO", "SP", "01001000", 1058,
                        "BRASIL", "1133334444"};
    n.Emit.IE = "111222333444";
    n.Emit.CRT = crt;
    n.FusoHorario = "-03:00";
}

inline dfe::TDetItem NotaDeTeste_Item(int i, double qtd, double preco)
{
    dfe::TDetItem d;
    d.prod.cProd = "A" + std::to_string(1000 + i);
    d.prod.xProd = "PRODUTO DE TESTE " + std::to_string(i) + " & CIA <1>";
    d.prod.NCM = "30049099";
    d.prod.CFOP = "5102";
    d.prod.uCom = d.prod.uTrib = "UN";
    d.prod.qCom = d.prod.qTrib = qtd;
    d.prod.vUnCom = d.prod.vUnTrib = preco;
    d.prod.vProd = Currency::DeDouble(qtd * preco);
    d.imposto.PIS.CST = dfe::pis01;
    d.imposto.PIS.vBC = d.prod.vProd;
    d.imposto.PIS.pPIS = 1.65;
    d.imposto.PIS.vPIS = Currency::DeDouble(std::round(qtd * preco * 1.65) / 100);
    d.imposto.COFINS.CST = dfe::cof01;
    d.imposto.COFINS.vBC = d.prod.vProd;
    d.imposto.COFINS.pCOFINS = 7.6;
    d.imposto.COFINS.vCOFINS = Currency::DeDouble(std::round(qtd * preco * 7.6) / 100);
    return d;
}

inline dfe::TNFe NotaDeTeste_NFe()
{
    using namespace dfe;
    TNFe n;
    n.ide.natOp = "VENDA DE MERCADORIA";
    n.ide.modelo = moNFe;
    n.ide.serie = 1;
    n.ide.nNF = 4711;
    n.ide.cNF = 31415926;
    n.ide.dhEmi = EncodeDate(2026, 12, 17) + EncodeTime(9, 20, 5);
    n.ide.dhSaiEnt = n.ide.dhEmi;
    n.ide.idDest = doInterestadual;
    n.ide.cMunFG = 3550308;
    n.ide.tpAmb = taHomologacao;
    n.ide.indFinal = cfNao;
    n.ide.indPres = pcPresencial;
    n.ide.indIntermed = iiOperacaoSemIntermediador;
    n.ide.verProc = "Mervan 1.0";
    NotaDeTeste_Emitente(n, crtRegimeNormal);
    n.dest.CNPJ = "11222333000181";
    n.dest.xNome = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
    n.dest.enderDest = {"AV BRASIL", "1", "", "CENTRO", 3304557, "RIO DE JANEIRO", "RJ", "20000000", 1058,
                        "BRASIL", ""};
    n.dest.indIEDest = inContribuinte;
    n.dest.IE = "12345678";
    n.dest.email = "compras@cliente.com.br";

    TDetItem a = NotaDeTeste_Item(1, 2, 10.5);
    a.prod.cEAN = a.prod.cEANTrib = "7891234567895";
    a.prod.CFOP = "6102";
    a.prod.vDesc = Currency::DeDouble(1);
    a.imposto.ICMS.CST = cst00;
    a.imposto.ICMS.vBC = Currency::DeDouble(20);
    a.imposto.ICMS.pICMS = 12;
    a.imposto.ICMS.vICMS = Currency::DeDouble(2.4);
    a.imposto.ComIPI = true;
    a.imposto.IPI.CST = ipi50;
    a.imposto.IPI.vBC = Currency::DeDouble(21);
    a.imposto.IPI.pIPI = 5;
    a.imposto.IPI.vIPI = Currency::DeDouble(1.05);
    a.prod.rastro.push_back({"L123", 2, EncodeDate(2026, 1, 10), EncodeDate(2027, 1, 10), ""});
    a.prod.ComMed = true;
    a.prod.med = {"1234567890123", "", Currency::DeDouble(15.9)};
    a.infAdProd = "LOTE L123";

    TDetItem b = NotaDeTeste_Item(2, 1.5, 3.1234567891);
    b.prod.CFOP = "6403";
    b.prod.CEST = "1300100";
    b.imposto.ICMS.orig = oeEstrangeiraAdquiridaBrasil;
    b.imposto.ICMS.CST = cst10;
    b.imposto.ICMS.vBC = Currency::DeDouble(4.69);
    b.imposto.ICMS.pICMS = 12;
    b.imposto.ICMS.vICMS = Currency::DeDouble(0.56);
    b.imposto.ICMS.modBCST = dbisMargemValorAgregado;
    b.imposto.ICMS.pMVAST = 35.12;
    b.imposto.ICMS.vBCST = Currency::DeDouble(6.33);
    b.imposto.ICMS.pICMSST = 18;
    b.imposto.ICMS.vICMSST = Currency::DeDouble(0.58);
    b.imposto.PIS.CST = pis06;
    b.imposto.COFINS.CST = cof06;
    n.det = {a, b};

    TICMSTot& t = n.total.ICMSTot;
    t.vBC = Currency::DeDouble(24.69);
    t.vICMS = Currency::DeDouble(2.96);
    t.vBCST = Currency::DeDouble(6.33);
    t.vST = Currency::DeDouble(0.58);
    t.vProd = a.prod.vProd + b.prod.vProd;
    t.vDesc = Currency::DeDouble(1);
    t.vIPI = Currency::DeDouble(1.05);
    t.vPIS = a.imposto.PIS.vPIS;
    t.vCOFINS = a.imposto.COFINS.vCOFINS;
    t.vNF = t.vProd - t.vDesc + t.vST + t.vIPI;

    n.transp.modFrete = mfContaEmitente;
    n.transp.transporta = {"99888777000166", "", "TRANSPORTES TESTE LTDA", "ISENTO", "RUA A, 1", "SAO PAULO", "SP"};
    n.transp.vol.push_back({2, "CAIXA", "TESTE", "1", 1.5, 1.75, {}});
    n.cobr.fat = {"4711", t.vNF, Currency(), t.vNF};
    n.cobr.dup.push_back({"001", EncodeDate(2027, 1, 16), t.vNF});
    TDetPag p;
    p.indPag = ipPrazo;
    p.tPag = fpBoletoBancario;
    p.vPag = t.vNF;
    n.pag.detPag.push_back(p);
    n.infAdic.infCpl = "PEDIDO 123";
    n.infAdic.obsCont.push_back({"Pedido", "123"});
    n.ComInfRespTec = true;
    n.infRespTec = {"11222333000181", "SUPORTE", "suporte@casa.com.br", "1133335555", 0, ""};
    return n;
}

inline dfe::TNFe NotaDeTeste_NFCe(int itens = 2)
{
    using namespace dfe;
    TNFe n;
    n.ide.natOp = "VENDA";
    n.ide.modelo = moNFCe;
    n.ide.serie = 2;
    n.ide.nNF = 815;
    n.ide.dhEmi = EncodeDate(2026, 12, 17) + EncodeTime(10, 1, 2);
    n.ide.cMunFG = 3550308;
    n.ide.tpImp = tiNFCe;
    n.ide.tpAmb = taHomologacao;
    n.ide.indFinal = cfConsumidorFinal;
    n.ide.indPres = pcPresencial;
    n.ide.indIntermed = iiOperacaoSemIntermediador;
    n.ide.verProc = "Mervan 1.0";
    NotaDeTeste_Emitente(n, crtSimplesNacional);
    Currency total;
    for (int i = 1; i <= itens; ++i) {
        TDetItem d = NotaDeTeste_Item(i, i % 3 + 1, 1.99 * i);
        d.prod.CFOP = "5405";
        d.imposto.ICMS.CSOSN = i % 2 ? csosn102 : csosn500;
        d.imposto.PIS.CST = pis99;
        d.imposto.COFINS.CST = cof99;
        d.imposto.PIS.vBC = d.imposto.COFINS.vBC = Currency();
        d.imposto.PIS.pPIS = d.imposto.COFINS.pCOFINS = 0;
        d.imposto.PIS.vPIS = d.imposto.COFINS.vCOFINS = Currency();
        total += d.prod.vProd;
        n.det.push_back(d);
    }
    n.total.ICMSTot.vProd = total;
    n.total.ICMSTot.vNF = total;
    n.transp.modFrete = mfSemFrete;
    TDetPag dinheiro;
    dinheiro.tPag = fpDinheiro;
    dinheiro.vPag = Currency(10);
    TDetPag cartao;
    cartao.tPag = fpCartaoCredito;
    cartao.vPag = total - Currency(10) + Currency(5);
    cartao.ComCard = true;
    cartao.tpIntegra = tiPagNaoIntegrado;
    cartao.ComBandeira = true;
    cartao.tBand = bcElo;
    cartao.cAut = "123456";
    n.pag.detPag = {dinheiro, cartao};
    n.pag.vTroco = Currency(5);
    return n;
}
