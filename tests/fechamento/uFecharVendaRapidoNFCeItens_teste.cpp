// The items of a quick-closed sale's NFC-e: the pools shared to the cent, the codes and tax groups by regime, each
// line's figures on its own MOVI01 row, and a whole document of them valid by the layout and its total rules.
#include "fechamento/uFecharVendaRapidoNFCeItens.h"
#include "VendaDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/ProxyDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/sistema/Relogio.h"
#include <atomic>
#include "core/bibliotecaPerguntas.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaRapidoNFCeItens_teste {

// The pass tells its failures as the screen's boxes do (the recorder sees them).
core::TPerguntasCaixas caixas;

std::vector<Currency> Ms(std::initializer_list<const char*> l)
{
    std::vector<Currency> r;
    for (const char* t : l)
        r.push_back(M(t));
    return r;
}

TEST(NFCeRapido_Ratear, CentavosComORestoNaLinhaDosContadores)
{
    const struct { const char* pool; std::vector<Currency> pesos; const char* base; int ultima;
                   std::vector<Currency> partes; } casos[] = {
        {"10", Ms({"10", "10", "10"}), "30", 3, Ms({"3,33", "3,33", "3,34"})},
        {"0,01", Ms({"10", "10", "10"}), "30", 3, Ms({"0", "0", "0,01"})},
        // The counters say fewer lines: the remainder goes there, the lines after it get nothing.
        {"10", Ms({"10", "10", "10"}), "30", 2, Ms({"3,33", "6,67", "0"})},
        {"10", Ms({"10", "10", "10"}), "30", 0, Ms({"10", "0", "0"})},
        // More lines counted than there are: no remainder line, the rest stays unshared.
        {"10", Ms({"10", "10", "10"}), "30", 5, Ms({"3,33", "3,33", "3,33"})},
        // A base below the weights: never past what is left.
        {"1", Ms({"10", "10", "10"}), "20", 5, Ms({"0,5", "0,5", "0"})},
        {"7", Ms({"1", "2"}), "0", 2, Ms({"0", "7"})},
        {"0,05", Ms({"1", "1"}), "2", 3, Ms({"0,02", "0,02"})},  // 0.025 to the even cent
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.pool) + " / " + c.base + " ultima " + std::to_string(c.ultima));
        EXPECT_EQ(NFCeRapido_Ratear(M(c.pool), c.pesos, M(c.base), c.ultima), c.partes);
    }
}

TNFCeItem Item(const char* preco, bool pro = false, const char* qt = "1")
{
    TNFCeItem i;
    i.Preco = i.PrecoBruto = M(preco);
    i.Qtdade = M(qt).ToDouble();
    i.Pro = pro;
    return i;
}

// Normal 10.00, promotional 10.00, normal 10.00, a gift, and a returned line that counts for nothing.
TEST(NFCeRapido_PartesVenda, PorParametroDescontoEmPromocao)
{
    std::vector<TNFCeItem> itens{Item("10"), Item("10", true), Item("10"), Item("0")};
    itens.push_back(Item("4"));
    itens.back().Tipo = "5";
    TNFCeRapidoItensEntrada e;
    e.DescontoVenda = M("3");
    e.TotalTrocas = M("1,5");
    e.TotalItens = M("30");
    e.LinhasNormais = 2;
    e.LinhasContadas = 3;
    e.BaseNormal = M("21,5");
    e.BaseCupom = M("31,5");
    // Off: the whole pool over every priced line. On: the exchange over them all, the sale discount over the
    // normal lines only, each pool's last line taking its remainder.
    EXPECT_EQ(NFCeRapido_PartesVenda(e, itens, false), Ms({"1,5", "1,5", "1,5", "0"}));
    EXPECT_EQ(NFCeRapido_PartesVenda(e, itens, true), Ms({"1,88", "0,48", "2,14", "0"}));
    // The discount of a sale whose only normal line is the last.
    itens[0].Pro = true;
    e.LinhasNormais = 1;
    EXPECT_EQ(NFCeRapido_PartesVenda(e, itens, true), Ms({"0,48", "0,48", "3,54", "0"}));
}

// One line of the sale: product, quantity, price, list price, situation code, FCP rate, base reduction, barcode.
struct Linha {
    const char* prod;
    const char* qt;
    const char* preco;
    const char* bruto = nullptr;
    const char* sitTrib = "000";
    double fcp = 0, reducao = 0;
    const char* codBarra = "";
    bool pro = false;
};

// Store 01 (SP) in the normal regime; a sale saved by the closing's writers and its coupon rows.
class ItensDaNFCe : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        Venda::SetUp();
        shell::vLojaPar_RegimeTributario[1] = 3;
        shell::vPar_NaoPermitirDescontoEmPromocao = false;
        shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = false;
        shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins[1] = false;
        shell::vLojaPar_ReducaoDeBaseDeCalculo_cBenef[1] = "";
    }

    // Saves the lines; the coupon rows and the pools of a sale discount (negative: a surcharge) and freight.
    void Vender(const std::vector<Linha>& linhas, Currency desconto = {}, Currency frete = {})
    {
        std::vector<TFecharVendaItem> gravar;
        itens.clear();
        entrada = {};
        Currency bruto;
        for (const Linha& l : linhas) {
            TFecharVendaItem g;
            g.CodProd = l.prod;
            g.Numero = "001";
            g.Qtdade = M(l.qt);
            g.Preco = M(l.preco);
            g.Venda = M(l.bruto ? l.bruto : l.preco);
            g.Total = Currency::DeDouble(core::MultiplicaArredondando(2, g.Qtdade.ToDouble(), g.Preco.ToDouble()));
            g.Cst = "0102";
            g.ProdIcm = 18;
            g.Icmi = 12;
            bruto += g.Total;
            gravar.push_back(g);
            TNFCeItem i;
            i.NroItem = int(itens.size()) + 1;
            i.CodProd = l.prod;
            i.Numero = "001";
            i.CodBarra = l.codBarra;
            i.Descr = "PRODUTO " + std::string(l.prod);
            i.Ncm = "96081000";
            i.SitTrib = l.sitTrib;
            i.Qtdade = g.Qtdade.ToDouble();
            i.Preco = g.Preco;
            i.PrecoBruto = g.Venda;
            i.PrecoTotal = g.Total;
            i.Pro = l.pro;
            i.ProdIcm = 18;
            i.Icmi = 12;
            i.IcmReducao = l.reducao;
            i.TaxaFcp = l.fcp;
            itens.push_back(i);
            if (i.Preco != Currency()) {
                ++entrada.LinhasContadas;
                entrada.BaseCupom += g.Total;
                if (!l.pro) {
                    ++entrada.LinhasNormais;
                    entrada.BaseNormal += g.Total;
                }
            }
        }
        TFecharVendaCabecalho cab = VendaDeTeste::Cabecalho();
        cab.Bruto = bruto;
        cab.Desconto = desconto;
        cab.Liquido = bruto - desconto + frete;
        cab.Troco = Currency();
        const TFecharVendaResultado r = FecharVenda_Gravar(Venda_(), cab, gravar, VendaDeTeste::Parcelas(cab.Liquido));
        ASSERT_TRUE(r.Gravada) << r.Mensagem;
        entrada.Pedido = r.Pedido;
        entrada.Loja = "01";
        entrada.UFLoja = "SP";
        entrada.DescontoVenda = desconto > Currency() ? desconto : Currency();
        entrada.Acrescimo = desconto < Currency() ? Currency() - desconto : Currency();
        entrada.Frete = frete;
        entrada.TotalItens = bruto;
    }

    bool Montar() { return NFCeRapido_ItensMontar(Venda_(), entrada, itens, nfe, totais, caixas); }

    std::vector<std::string> Gravados(const std::string& colunas)
    {
        return Linhas("select NROITEM, " + colunas + " from MOVI01 where PEDIDO = '" + entrada.Pedido +
                      "' order by NROITEM");
    }

    // The document around the items, its totals made from them, signed.
    std::string Documento(dfe::TpcnCRT crt)
    {
        nfe.ide.natOp = "VENDA";
        nfe.ide.modelo = dfe::moNFCe;
        nfe.ide.serie = 1;
        nfe.ide.nNF = 815;
        nfe.ide.dhEmi = nfe.ide.dhSaiEnt = EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7);
        nfe.ide.cUF = 35;
        nfe.ide.cMunFG = 3550308;
        nfe.ide.tpImp = dfe::tiNFCe;
        nfe.ide.tpAmb = dfe::taHomologacao;
        nfe.ide.indFinal = dfe::cfConsumidorFinal;
        nfe.ide.indPres = dfe::pcPresencial;
        nfe.ide.indIntermed = dfe::iiSemOperacao;
        nfe.ide.verProc = "Mervan";
        nfe.Emit.CNPJ = "12345678000195";
        nfe.Emit.xNome = nfe.Emit.xFant = "LOJA CENTRO LTDA";
        nfe.Emit.IE = "111222333444";
        nfe.Emit.enderEmit = {"AV PAULISTA", "1000", "", "BELA VISTA", 3550308, "SAO PAULO", "SP", "01310100", 1058,
                              "BRASIL", "1132323232"};
        nfe.Emit.CRT = crt;
        nfe.FusoHorario = "-03:00";
        nfe.transp.modFrete = dfe::mfSemFrete;
        dfe::NFe_Totalizar(nfe);
        dfe::TDetPag dinheiro;
        dinheiro.tPag = dfe::fpDinheiro;
        dinheiro.vPag = nfe.total.ICMSTot.vNF;
        nfe.pag.detPag = {dinheiro};
        CertificadoA1Falso certificado(Temporaria(), "senha", "12345678000195", 86400, true);
        const dfe::TAssinador assinador(certificado.Bytes(), "senha");
        return assinador.Assinar(dfe::NFe_GerarXml(nfe));
    }

    std::vector<TNFCeItem> itens;
    TNFCeRapidoItensEntrada entrada;
    dfe::TNFe nfe;
    TNFCeRapidoItensTotais totais;
};

// The sale's pools: a discount shared to the cent, freight and a surcharge as other expenses; the surcharge in
// the ICMS base; each line's figures on its row.
TEST_F(ItensDaNFCe, PoolsDaVendaNasLinhas)
{
    const struct { const char* desconto; const char* frete; std::vector<Currency> vDesc, vOutro, vBC;
                   std::vector<std::string> gravados; } casos[] = {
        {"10", "0", Ms({"3,33", "3,33", "3,34"}), Ms({"0", "0", "0"}), Ms({"6,67", "6,67", "6,66"}),
         {"1|5102|6,67|18|1,2", "2|5102|6,67|18|1,2", "3|5102|6,66|18|1,2"}},
        {"0", "7", Ms({"0", "0", "0"}), Ms({"2,33", "2,33", "2,34"}), Ms({"10", "10", "10"}),
         {"1|5102|10|18|1,8", "2|5102|10|18|1,8", "3|5102|10|18|1,8"}},
        {"-2", "0", Ms({"0", "0", "0"}), Ms({"0,67", "0,67", "0,66"}), Ms({"10,67", "10,67", "10,66"}),
         {"1|5102|10,67|18|1,92", "2|5102|10,67|18|1,92", "3|5102|10,66|18|1,92"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desconto) + " " + c.frete);
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}, {"00002", "1", "10"}, {"00001", "1", "10"}},
                                       M(c.desconto), M(c.frete)));
        nfe = {};
        ASSERT_TRUE(Montar());
        ASSERT_EQ(nfe.det.size(), 3u);
        std::vector<Currency> vDesc, vOutro, vBC;
        for (const dfe::TDetItem& d : nfe.det) {
            vDesc.push_back(d.prod.vDesc);
            vOutro.push_back(d.prod.vOutro);
            vBC.push_back(d.imposto.ICMS.vBC);
            EXPECT_EQ(d.prod.vFrete, Currency());
            EXPECT_EQ(d.imposto.ICMS.CST, dfe::cst00);
            EXPECT_EQ(d.imposto.IBSCBS.vBC, d.imposto.ICMS.vBC);
        }
        EXPECT_EQ(vDesc, c.vDesc);
        EXPECT_EQ(vOutro, c.vOutro);
        EXPECT_EQ(vBC, c.vBC);
        EXPECT_EQ(totais.vDesc, M(c.desconto) > Currency() ? M(c.desconto) : Currency());
        EXPECT_EQ(totais.vOutro, M(c.frete) + (M(c.desconto) < Currency() ? Currency() - M(c.desconto) : Currency()));
        EXPECT_EQ(totais.vFrete, Currency());
        EXPECT_EQ(Gravados("CFOP, VL_BC, ALIQ_ICMS, VL_ICMS"), c.gravados);
    }
}

// Codes by the product's situation: "10" sent as CST 00 with its full base, "20" with its reduced base and cBenef,
// FCP only with its switch on, PIS/COFINS on the net less the ICMS when the store asks.
TEST_F(ItensDaNFCe, CodigosIcmsFcpEPisCofins)
{
    shell::vLojaPar_ReducaoDeBaseDeCalculo_cBenef[1] = "SP820001";
    const struct { const char* sitTrib; double reducao, fcp; bool fcpLigado, reducaoPis; dfe::TCSTIcms cst;
                   const char* vBC; double pRedBC; const char* vICMS; const char* vFCP; const char* cBenef;
                   const char* basePis; } casos[] = {
        {"010", 0, 2, false, false, dfe::cst00, "100", 0, "18", "0", "", "100"},
        {"010", 0, 2, true, false, dfe::cst00, "100", 0, "18", "2", "", "100"},
        // pRedBC is the share taken off the base: 100 x (1 - 0.6667).
        {"020", 12, 0, false, false, dfe::cst20, "66,67", 33.33, "12", "0", "SP820001", "100"},
        {"020", 12, 2.5, true, false, dfe::cst20, "66,67", 33.33, "12", "1,66", "SP820001", "100"},
        {"040", 0, 2, true, false, dfe::cst40, "0", 0, "0", "0", "", "100"},
        {"000", 0, 0, false, true, dfe::cst00, "100", 0, "18", "0", "", "82"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sitTrib) + (c.fcpLigado ? " fcp" : "") + (c.reducaoPis ? " pis" : ""));
        shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = c.fcpLigado;
        shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins[1] = c.reducaoPis;
        Linha l{"00001", "1", "100"};
        l.sitTrib = c.sitTrib;
        l.reducao = c.reducao;
        l.fcp = c.fcp;
        ASSERT_NO_FATAL_FAILURE(Vender({l}));
        nfe = {};
        ASSERT_TRUE(Montar());
        ASSERT_EQ(nfe.det.size(), 1u);
        const dfe::TDetItem& d = nfe.det[0];
        const dfe::TICMS& icms = d.imposto.ICMS;
        EXPECT_EQ(icms.CST, c.cst);
        EXPECT_EQ(icms.vBC, M(c.vBC));
        EXPECT_NEAR(icms.pRedBC, c.pRedBC, 1e-9);
        EXPECT_EQ(icms.vICMS, M(c.vICMS));
        EXPECT_EQ(icms.vFCP, M(c.vFCP));
        EXPECT_EQ(totais.vFCP, M(c.vFCP));
        EXPECT_EQ(d.prod.cBenef, c.cBenef);
        EXPECT_EQ(d.imposto.PIS.vBC, M(c.basePis));
        EXPECT_EQ(d.imposto.COFINS.vBC, M(c.basePis));
        EXPECT_EQ(d.imposto.IBSCBS.CST, "000");
        EXPECT_EQ(d.imposto.IBSCBS.cClassTrib, "000001");
        EXPECT_EQ(d.imposto.IBSCBS.vBC, M(c.vBC));
        EXPECT_EQ(d.imposto.IBSCBS.vIBSUF, core::MultiplicaCurr(M(c.vBC), 0.001, 2));
        EXPECT_EQ(d.imposto.IBSCBS.vCBS, core::MultiplicaCurr(M(c.vBC), 0.009, 2));
        EXPECT_EQ(Gravados("VL_BC, VL_BC_PIS_COFINS"),
                  std::vector<std::string>{"1|" + std::string(c.vBC) + "|" + c.basePis});
    }
}

// Barcodes: kept as cEAN only with a GS1 prefix; a gift line's list price all discounted and no pool share.
TEST_F(ItensDaNFCe, CodigosDosProdutosEBrinde)
{
    Linha gs1{"00001", "1", "4"}, fora{"00002", "1", "4"}, invalido{"00001", "1", "4"};
    Linha brinde{"00002", "2", "0", "2,5"};
    gs1.codBarra = "7891234567895";
    fora.codBarra = "1500000000011";
    invalido.codBarra = "7891234567890";
    ASSERT_NO_FATAL_FAILURE(Vender({gs1, fora, invalido, brinde}, M("1,2")));
    ASSERT_TRUE(Montar());
    ASSERT_EQ(nfe.det.size(), 4u);
    const struct { const char* cProd; const char* cEAN; const char* vProd; const char* vDesc; } esperado[] = {
        {"7891234567895", "7891234567895", "4", "0,4"},
        {"1500000000011", "SEM GTIN", "4", "0,4"},
        {"00001001", "SEM GTIN", "4", "0,4"},
        {"00002001", "SEM GTIN", "5", "5"},
    };
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const dfe::TProd& p = nfe.det[k].prod;
        EXPECT_EQ(nfe.det[k].nItem, int(k) + 1);
        EXPECT_EQ(p.cProd, esperado[k].cProd);
        EXPECT_EQ(p.cEAN, esperado[k].cEAN);
        EXPECT_EQ(p.cEANTrib, esperado[k].cEAN);
        EXPECT_EQ(p.vProd, M(esperado[k].vProd));
        EXPECT_EQ(p.vDesc, M(esperado[k].vDesc));
        EXPECT_EQ(p.uCom, "UN");
    }
    EXPECT_EQ(nfe.det[3].imposto.ICMS.vBC, Currency());
    EXPECT_EQ(totais.vDesc, M("6,2"));
}

// Weighed lines (three decimals of quantity, four of price) in both regimes: every item value is in cents, the
// totals are the sums of the items' values, the document is valid by the layout with its signature and IBS/CBS
// and FCP groups (IBS/CBS left out in the Simples Nacional, whose code 201 goes as 102) and meets the authority's
// total rules.
TEST_F(ItensDaNFCe, DocumentoDeItensPesadosValidoEPelosTotais)
{
    for (const int regime : {3, 1}) {
        SCOPED_TRACE(regime);
        shell::vLojaPar_RegimeTributario[1] = regime;
        shell::vPar_NaoPermitirDescontoEmPromocao = regime == 1;
        Linha a{"00001", "1,235", "12,3456", "12,9"}, b{"00002", "0,587", "7,9999"}, c{"00001", "2", "3,3337"},
            d{"00002", "0,333", "0,1001"};
        b.pro = true;
        a.fcp = 2;
        d.fcp = 1;
        shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = true;
        c.sitTrib = "070";
        d.sitTrib = "020";
        d.reducao = 12;
        ASSERT_NO_FATAL_FAILURE(Vender({a, b, c, d}, M("1,37"), M("2,5")));
        nfe = {};
        ASSERT_TRUE(Montar());
        const std::string xml = Documento(regime == 1 ? dfe::crtSimplesNacional : dfe::crtRegimeNormal);
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
        EXPECT_EQ(dfe::NFe_TotaisConferir(dfe::NFe_LerXml(xml)), "");
        EXPECT_TRUE(PagamentosFecham(dfe::NFe_LerXml(xml)));
        TNFCeRapidoItensTotais somas;
        Currency vItem;
        for (const dfe::TDetItem& i : nfe.det) {
            for (const Currency v : {i.prod.vProd, i.prod.vDesc, i.prod.vOutro, i.imposto.ICMS.vBC,
                                     i.imposto.ICMS.vICMS, i.imposto.ICMS.vFCP, i.imposto.PIS.vPIS,
                                     i.imposto.COFINS.vCOFINS, i.imposto.IBSCBS.vCBS})
                EXPECT_EQ(core::ArredondaCurr(v, 2), v);
            somas.vProd += i.prod.vProd;
            somas.vDesc += i.prod.vDesc;
            somas.vOutro += i.prod.vOutro;
            somas.vBC += i.imposto.ICMS.vBC;
            somas.vICMS += i.imposto.ICMS.vICMS;
            somas.vIBS += i.imposto.IBSCBS.vIBS;
            somas.vCBS += i.imposto.IBSCBS.vCBS;
            vItem += i.vItem;
        }
        const dfe::TICMSTot& t = nfe.total.ICMSTot;
        EXPECT_EQ(totais.vProd, somas.vProd);
        EXPECT_EQ(totais.vDesc, somas.vDesc);
        EXPECT_EQ(totais.vDesc, M("1,37") + nfe.det[0].prod.vProd - Currency::DeDouble(core::MultiplicaArredondando(
                                                                          2, 1.235, 12.3456)));
        EXPECT_EQ(totais.vOutro, M("2,5"));
        EXPECT_EQ(totais.vBC, somas.vBC);
        EXPECT_EQ(totais.vICMS, somas.vICMS);
        EXPECT_EQ(totais.vIBS, somas.vIBS);
        EXPECT_EQ(totais.vCBS, somas.vCBS);
        EXPECT_EQ(t.vProd, totais.vProd);
        EXPECT_EQ(t.vBC, totais.vBC);
        EXPECT_EQ(t.vNF, t.vProd + t.vOutro - t.vDesc);
        if (regime == 1) {
            EXPECT_EQ(nfe.det[2].imposto.ICMS.CSOSN, dfe::csosn102);
            EXPECT_EQ(totais.vBC, Currency());
            EXPECT_EQ(nfe.total.vNFTot, Currency());
            EXPECT_EQ(xml.find("IBSCBS"), std::string::npos);
        } else {
            EXPECT_EQ(nfe.det[3].imposto.ICMS.CST, dfe::cst20);
            EXPECT_NE(xml.find("<gIBSCBS>"), std::string::npos);
            EXPECT_GT(totais.vFCP, Currency());
            EXPECT_EQ(t.vFCP, totais.vFCP);
            // IBS and CBS on top of vNF only in the years they are charged (the document is issued today).
            EXPECT_EQ(nfe.total.vNFTot,
                      t.vNF + (dfe::NFe_IBSCBSNoTotal(nfe.ide.dhEmi) ? totais.vIBS + totais.vCBS : Currency()));
            EXPECT_EQ(vItem, nfe.total.vNFTot);
        }
    }
}

// Two lines of one product at one price each get their own figures (by the item number); a line whose row is
// not in the sale fails the pass, with a message, and what the lines before it wrote is rolled back.
TEST_F(ItensDaNFCe, CadaLinhaNaSuaLinhaDoMovi01)
{
    Linha tributada{"00001", "1", "10"}, isenta{"00001", "1", "10"};
    isenta.sitTrib = "040";
    ASSERT_NO_FATAL_FAILURE(Vender({tributada, isenta}));
    ASSERT_TRUE(Montar());
    EXPECT_EQ(Gravados("VL_BC, VL_ICMS"), (std::vector<std::string>{"1|10|1,8", "2|0|0"}));

    ASSERT_NO_FATAL_FAILURE(Vender({tributada, isenta}));
    itens[1].NroItem = 9;
    nfe = {};
    const std::vector<std::string> antes = Gravados("CFOP, VL_BC, VL_ICMS");
    GravadorMensagens gravador;
    EXPECT_FALSE(Montar());
    EXPECT_EQ(nfe.det.size(), 1u);
    ASSERT_EQ(gravador.Textos().size(), 1u);
    EXPECT_NE(gravador.Textos()[0].find("item 9"), std::string::npos) << gravador.Textos()[0];
    EXPECT_EQ(Gravados("CFOP, VL_BC, VL_ICMS"), antes);
}

// The pass's entry and lines for the first two items of the saved order, on the server tests' store.
void DuasLinhasDoPedido(const std::string& pPedido, const std::vector<TFecharVendaItem>& pItens,
                        TNFCeRapidoItensEntrada& e, std::vector<TNFCeItem>& linhas)
{
    e.Pedido = pPedido;
    e.Loja = "01";
    e.UFLoja = "SP";
    e.TotalItens = M("30");
    e.LinhasContadas = e.LinhasNormais = 2;
    linhas.assign(2, TNFCeItem{});
    for (size_t k = 0; k < 2; ++k) {
        linhas[k].NroItem = int(k) + 1;
        linhas[k].CodProd = pItens[k].CodProd;
        linhas[k].Numero = "001";
        linhas[k].SitTrib = "000";
        linhas[k].Qtdade = pItens[k].Qtdade.ToDouble();
        linhas[k].Preco = linhas[k].PrecoBruto = pItens[k].Preco;
    }
}

// A commit of the lines' figures whose answer was lost, on the test server: read back, answered written, no box.
TEST(ItensDaNFCeNoServidor, CommitSemRespostaResolvidoPelaLeituraDasLinhas)
{
    std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    for (const std::string& sql : VendaDeTeste::Cadastros())
        banco->Conexao().ExecSQL(sql);
    VendaDeTeste::Estacao();
    GravadorMensagens gravador;
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    TIBCTransaction tr(c);
    auto itens = VendaDeTeste::Itens();
    itens.pop_back();  // the line of quantity 0
    const TFecharVendaResultado r = FecharVenda_Gravar(tr, VendaDeTeste::Cabecalho(), itens, VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    banco->Conexao().ExecSQL("update MOVI01 set VL_BC_PIS_COFINS = null");
    const auto escritas = [&] {
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from MOVI01 where VL_BC_PIS_COFINS is not null");
        q.Open();
        return q.Fields(0).AsInteger();
    };
    TNFCeRapidoItensEntrada e;
    std::vector<TNFCeItem> linhas;
    DuasLinhasDoPedido(r.Pedido, itens, e, linhas);
    proxy.CortarQuandoSalvo([&] { return escritas() == 2; });
    dfe::TNFe n;
    TNFCeRapidoItensTotais totais;
    EXPECT_TRUE(NFCeRapido_ItensMontar(tr, e, linhas, n, totais, caixas));
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_EQ(escritas(), 2);
    EXPECT_EQ(n.det.size(), 2u);
    EXPECT_TRUE(gravador.Textos().empty()) << gravador.Textos()[0];
    c.Disconnect();
}

// The link cut at each answer of the pass: the lines are written whole or the pass fails telling the link lost,
// never that a line of the saved sale is missing.
TEST(ItensDaNFCeNoServidor, LigacaoCortadaEmCadaRespostaNaoDizItemFaltando)
{
    std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    for (const std::string& sql : VendaDeTeste::Cadastros())
        banco->Conexao().ExecSQL(sql);
    VendaDeTeste::Estacao();
    GravadorMensagens gravador;
    auto itens = VendaDeTeste::Itens();
    itens.pop_back();  // the line of quantity 0
    std::string pedido;
    {
        TIBCTransaction tr(banco->Conexao());
        const TFecharVendaResultado r =
            FecharVenda_Gravar(tr, VendaDeTeste::Cabecalho(), itens, VendaDeTeste::Parcelas());
        ASSERT_TRUE(r.Gravada) << r.Mensagem;
        pedido = r.Pedido;
    }
    TNFCeRapidoItensEntrada e;
    std::vector<TNFCeItem> linhas;
    DuasLinhasDoPedido(pedido, itens, e, linhas);
    // The lost link's pauses on a clock of the test.
    RelogioDeTeste relogio{Now()};
    Relogio::Definir(&relogio);
    struct Volta {
        ~Volta() { Relogio::Definir(nullptr); }
    } volta;
    // Answers 2 to 7 are the pass's own (1 starts its transaction).
    for (int corte = 2; corte <= 7; ++corte) {
        SCOPED_TRACE("cut at answer " + std::to_string(corte));
        const size_t antes = gravador.Textos().size();
        ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
        TIBCConnection c;
        banco->LigarPor(c, proxy.Servidor());
        TIBCTransaction tr(c);
        std::atomic<int> respostas{0};
        proxy.CortarQuandoSalvo([&] { return ++respostas == corte; });
        dfe::TNFe n;
        TNFCeRapidoItensTotais totais;
        bool r = false;
        try {
            r = NFCeRapido_ItensMontar(tr, e, linhas, n, totais, caixas);
        } catch (const EAbort&) {
        }
        EXPECT_EQ(proxy.Cortes(), 1);
        if (r)
            EXPECT_EQ(n.det.size(), 2u);
        const std::vector<std::string> textos = gravador.Textos();
        for (size_t k = antes; k < textos.size(); ++k)
            EXPECT_EQ(textos[k].find("não foi encontrado"), std::string::npos) << textos[k];
        c.Disconnect();
    }
}

} // namespace uFecharVendaRapidoNFCeItens_teste
