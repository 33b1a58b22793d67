// The totals of a document made from its items: whatever the caller left in them, the written document adds up
// by the authority's rules, read back from its own XML.
#include "NotasDeTeste.h"
#include "TotaisDoXml.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NFe.h"
#include <functional>
#include <gtest/gtest.h>

namespace TotaisNFe_teste {

using namespace dfe;

Currency C(double v)
{
    return Currency::DeDouble(v);
}

const TAssinador& Assinador()
{
    static TAssinador a(CertificadoDeTeste().Bytes(), cSenhaDeTeste);
    return a;
}

// 20 weighed goods at the counter: 3-decimal quantities, 4-decimal prices, some with a discount of the same
// kind. Each amount written is rounded on its own, so the products total is the sum of the rounded amounts,
// which here differs from the rounded sum.
TNFe Pesados()
{
    TNFe n = NotaDeTeste_NFCe(0);
    for (int k = 0; k < 20; ++k) {
        const double q = 0.215 + 0.093 * k, p = 4.9875 + 0.7321 * k;
        TDetItem d = NotaDeTeste_Item(k + 1, q, p);
        d.prod.uCom = d.prod.uTrib = "KG";
        d.prod.CFOP = "5102";
        d.imposto.ICMS.CSOSN = csosn102;
        d.imposto.PIS.CST = pis49;
        d.imposto.COFINS.CST = cof49;
        d.imposto.PIS.vBC = d.imposto.COFINS.vBC = Currency();
        d.imposto.PIS.pPIS = d.imposto.COFINS.pCOFINS = 0;
        d.imposto.PIS.vPIS = d.imposto.COFINS.vCOFINS = Currency();
        if (k % 3 == 0)
            d.prod.vDesc = C(0.0135 * (k + 1));
        d.imposto.vTotTrib = C(q * p * 0.1385);
        n.det.push_back(d);
    }
    return n;
}

// The normal regime with every ICMS group of its items, ST and FCP, relieved ICMS, IPI, the destination
// state's share, IBS and CBS, freight, insurance and other expenses, all with 4 decimals: rounding each to
// cents on its own is what the totals add. Ties (…50) go to the even cent.
TNFe TodosOsGrupos()
{
    TNFe n = NotaDeTeste_NFe();
    n.ide.indFinal = cfConsumidorFinal;
    const TDetItem modelo = n.det[0];
    n.det.clear();
    const TCSTIcms csts[] = {cst00, cst10, cst20, cst30, cst40, cst41, cst50, cst51, cst60, cst70, cst90};
    int k = 0;
    for (const TCSTIcms cst : csts) {
        ++k;
        TDetItem d = NotaDeTeste_Item(k, 1.5 + k, 3.3337 + k);
        d.prod.CFOP = "6102";
        d.prod.vFrete = C(1.0050 + k / 100.0);
        d.prod.vSeg = C(0.2250);
        d.prod.vOutro = C(0.3351 * k);
        d.prod.vDesc = C(0.4449 + k / 1000.0);
        d.imposto.vTotTrib = C(1.1150 * k);
        TICMS& c = d.imposto.ICMS;
        c.CST = cst;
        c.pRedBC = 10;
        c.vBC = C(10.0049 + k);
        c.pICMS = 12;
        c.vICMS = C(1.2345 + k / 100.0);
        c.vBCFCP = c.vBC;
        c.pFCP = 2;
        c.vFCP = C(0.2049 + k / 1000.0);
        c.vBCST = C(12.3456 + k);
        c.pICMSST = 18;
        c.vICMSST = C(0.9951 + k / 100.0);
        c.vBCFCPST = c.vBCST;
        c.pFCPST = 2;
        c.vFCPST = C(0.2450);
        c.vICMSDeson = C(0.1250 + k / 1000.0);
        c.motDesICMS = 9;
        c.vBCSTRet = C(4.0051);
        c.pST = 18;
        c.vICMSSubstituto = C(0.5049);
        c.vICMSSTRet = C(0.7251);
        c.vBCFCPSTRet = C(4.0051);
        c.pFCPSTRet = 2;
        c.vFCPSTRet = C(0.0350 + k / 10000.0);
        c.vICMSOp = C(1.2345);
        c.pDif = 33.3333;
        c.vICMSDif = C(0.4115);
        if (k % 2 == 0) {
            d.imposto.ComIPI = true;
            d.imposto.IPI = modelo.imposto.IPI;
            d.imposto.IPI.vBC = C(10.0049 + k);
            d.imposto.IPI.vIPI = C(0.5050 + k / 1000.0);
        } else {
            d.imposto.ComICMSUFDest = true;
            TICMSUFDest& u = d.imposto.ICMSUFDest;
            u.vBCUFDest = u.vBCFCPUFDest = C(10.0049 + k);
            u.pFCPUFDest = 2;
            u.pICMSUFDest = 18;
            u.pICMSInter = 12;
            u.vFCPUFDest = C(0.0150 + k / 10000.0);
            u.vICMSUFDest = C(0.6050 + k / 1000.0);
        }
        d.imposto.ComIBSCBS = true;
        TIBSCBS& t = d.imposto.IBSCBS;
        t.CST = "000";
        t.cClassTrib = "000001";
        t.vBC = d.prod.vProd;
        t.pIBSUF = 0.1;
        t.vIBSUF = C(0.0125 * k);
        t.pIBSMun = 0.05;
        t.vIBSMun = C(0.0065 * k);
        t.vIBS = C(0.0125 * k + 0.0065 * k);
        t.pCBS = 0.9;
        t.vCBS = C(0.0955 * k);
        n.det.push_back(d);
    }
    n.det[0].ComVItem = true;  // one tells its share: all of them do
    return n;
}

// A product and a service: the service's price and ISS in ISSQNtot, out of the ICMS totals, both in vNF.
TNFe ComServico()
{
    TNFe n = NotaDeTeste_NFe();
    n.det.resize(1);
    TDetItem s = NotaDeTeste_Item(2, 1, 150.3349);
    s.prod.NCM = "00";
    s.prod.CFOP = "6933";
    s.prod.vDesc = C(0.0051);
    s.imposto.ComISSQN = true;
    s.imposto.ISSQN.vBC = C(150.3349);
    s.imposto.ISSQN.vAliq = 5;
    s.imposto.ISSQN.vISSQN = C(7.5167);
    s.imposto.ISSQN.cMunFG = 3550308;
    s.imposto.ISSQN.cListServ = "14.01";
    n.det.push_back(s);
    n.total.ISSQNtot.dCompet = n.ide.dhEmi;
    return n;
}

// An item outside the products total (indTot 0) still carries its freight and taxes.
TNFe ForaDoTotal()
{
    TNFe n = NotaDeTeste_NFe();
    n.det[1].prod.indTot = false;
    n.det[1].prod.vFrete = C(2.5049);
    return n;
}

// Imported goods: the import tax and the IPI in vNF with the customs expenses as other expenses.
TNFe Importacao()
{
    TNFe n = NotaDeTeste_NFe();
    n.ide.tpNF = tnEntrada;
    n.det.resize(1);
    TDetItem& d = n.det[0];
    d.prod = NotaDeTeste_Item(1, 3, 100).prod;
    d.prod.CFOP = "3102";
    d.prod.vOutro = C(30.0049);
    d.imposto.ComII = true;
    d.imposto.II.vBC = C(300);
    d.imposto.II.vDespAdu = C(30.0049);
    d.imposto.II.vII = C(54.0051);
    d.imposto.ICMS.vBC = C(384.0100);
    d.imposto.ICMS.vICMS = C(69.1218);
    d.imposto.IPI.vBC = C(354.0051);
    d.imposto.IPI.vIPI = C(17.7003);
    return n;
}

// Goods sent back: the IPI returned in vIPIDevol.
TNFe Devolucao()
{
    TNFe n = NotaDeTeste_NFe();
    n.ide.finNFe = fnDevolucao;
    n.det[1].ComImpostoDevol = true;
    n.det[1].impostoDevol.pDevol = 100;
    n.det[1].impostoDevol.vIPIDevol = C(0.2351);
    return n;
}

// IBS and CBS on one item only: IBSCBSTot and vNFTot from that item, every item with its vItem.
TNFe IbsCbsEmParte()
{
    TNFe n = NotaDeTeste_NFe();
    TIBSCBS& t = n.det[0].imposto.IBSCBS;
    n.det[0].imposto.ComIBSCBS = true;
    t.CST = "000";
    t.cClassTrib = "000001";
    t.vBC = C(20.0049);
    t.pIBSUF = 0.1;
    t.vIBSUF = C(0.0201);
    t.vIBS = C(0.0201);
    t.pCBS = 0.9;
    t.vCBS = C(0.1801);
    n.det[1].ComVItem = true;
    return n;
}

// A small business's document with the IBS and CBS group asked for and no code to it: nothing of them written,
// so neither IBSCBSTot nor vNFTot.
TNFe SimplesSemCst()
{
    TNFe n = NotaDeTeste_NFCe(3);
    for (TDetItem& d : n.det)
        d.imposto.ComIBSCBS = true;
    return n;
}

// Paid in one payment of vNF: the IBS and CBS of vNFTot are not paid in the payments.
void Pagar(TNFe& n)
{
    NFe_Totalizar(n);
    n.pag.detPag.resize(1);
    n.pag.detPag[0].vPag = n.total.ICMSTot.vNF;
    n.pag.vTroco = Currency();
}

// What a total of the items adds up to by the authority's rules: each case written, signed and valid, its
// XML adding up with no help from the program's model, and the document read back agreeing with itself.
// Totals left in the document by hand are not what it writes.
TEST(NFe_Totalizar, ODocumentoSomaPelasRegrasDaAutoridade)
{
    const struct {
        const char* nome;
        std::function<TNFe()> nota;
        bool comIbsCbs;
    } casos[] = {
        {"weighed goods at the counter", Pesados, false},
        {"every ICMS group with 4-decimal values", TodosOsGrupos, true},
        {"a product and a service", ComServico, false},
        {"an item outside the products total", ForaDoTotal, false},
        {"imported goods", Importacao, false},
        {"goods sent back", Devolucao, false},
        {"IBS and CBS on one item", IbsCbsEmParte, true},
        {"small business without an IBS/CBS code", SimplesSemCst, false},
    };
    // Issued in 2026, IBS and CBS stay out of vItem and vNFTot; from 2027 on they are in both.
    for (const auto& c : casos)
        for (const TDateTime emissao : {EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 0), EncodeDate(2027, 1, 1)}) {
            SCOPED_TRACE(std::string(c.nome) + (emissao < EncodeDate(2027, 1, 1) ? " in 2026" : " in 2027"));
            TNFe n = c.nota();
            n.ide.dhEmi = emissao;
            Pagar(n);
            n.total.ICMSTot.vProd = C(1);
            n.total.ICMSTot.vNF = C(999.99);
            n.total.ComIBSCBSTot = true;
            n.total.vNFTot = C(5);
            const std::string xml = Assinador().Assinar(NFe_GerarXml(n));
            EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "nfe_v4.00.xsd", xml), "");
            std::string motivo;
            EXPECT_TRUE(Assinatura_Verificar(xml, motivo)) << motivo;
            EXPECT_EQ(totais_do_xml::Conferir(xml), "");
            EXPECT_EQ(xml.find("<IBSCBSTot>") != std::string::npos, c.comIbsCbs);
            EXPECT_EQ(NFe_TotaisConferir(n), "");
            if (c.comIbsCbs) {
                EXPECT_EQ(n.total.vNFTot == n.total.ICMSTot.vNF, emissao < EncodeDate(2027, 1, 1));
            }
            EXPECT_EQ(NFe_TotaisConferir(NFe_LerXml(xml)), "");
        }
}

// The weighed goods tell the two ways of rounding apart: the products total is the sum of what the items write.
TEST(NFe_Totalizar, SomaDosValoresArredondados)
{
    TNFe n = Pesados();
    Currency bruto, arredondado;
    for (const TDetItem& d : n.det) {
        bruto += d.prod.vProd;
        arredondado += Currency::DeFracao(d.prod.vProd.Bruto(), 100) * 100;
    }
    ASSERT_NE(Currency::DeFracao(bruto.Bruto(), 100) * 100, arredondado) << "the case must tell them apart";
    NFe_Totalizar(n);
    EXPECT_EQ(n.total.ICMSTot.vProd, arredondado);
    EXPECT_EQ(n.total.ICMSTot.vNF, arredondado - n.total.ICMSTot.vDesc);
}

// Optional amounts that read zero as written are left out: the layout refuses 0.00 in them.
TEST(NFe_GerarXml, OpcionaisQueArredondamAZeroFicamDeFora)
{
    TNFe n = NotaDeTeste_NFCe(2);
    TDetItem& d = n.det[0];
    d.prod.vDesc = C(0.0049);
    d.prod.vFrete = C(0.0050);
    d.prod.vSeg = C(0.0001);
    d.prod.vOutro = C(-0.0049);
    d.imposto.vTotTrib = C(0.0040);
    // The change that reads zero as written: the card pays exactly what is left.
    n.pag.vTroco = C(0.0030);
    n.pag.detPag[1].vPag -= Currency(5);
    const std::string xml = Assinador().Assinar(NFe_GerarXml(n));
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "nfe_v4.00.xsd", xml), "");
    const std::string item = xml.substr(0, xml.find("<total>")), depois = xml.substr(xml.find("<total>"));
    for (const char* marca : {"<vDesc>", "<vFrete>", "<vSeg>", "<vOutro>", "<vTotTrib>"})
        EXPECT_EQ(item.find(marca), std::string::npos) << marca;
    EXPECT_EQ(depois.find("<vTotTrib>"), std::string::npos) << "nor their totals, where optional";
    EXPECT_EQ(depois.find("<vTroco>"), std::string::npos);
    EXPECT_EQ(totais_do_xml::Conferir(xml), "");
}

} // namespace TotaisNFe_teste
