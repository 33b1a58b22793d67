// The quick closing's NFC-e: its content by the authority's total rules (weighed items, both regimes), its
// payments, and the road against the fake tax authority on loopback (authorised, refused, unreachable), the NF-e of
// a company customer, and the screen's entry.
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "NFCeDeTeste.h"
#include "core/bibliotecaMensagens.h"
#include "estado/EmpresaPerfil.h"
#include "core/bibliotecaNumeros.h"
#include "fakes/EsquemasNFe.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "vendas/uVendasCupomTabelas.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include <algorithm>
#include <cstdlib>
#include "core/bibliotecaPerguntas.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaRapidoNFCe_teste {

struct Linha {
    const char* prod;
    const char* qt;
    const char* preco;
};

// A quick-closed sale at the NFC-e store: its MOVI01 rows saved, the document's item rows of the same lines
// (numbered as saved), and one cash row holding the money handed over.
class NFCeRapida : public NFCeDeTeste::NFCeDaLoja {
protected:
    void SetUp() override
    {
        NFCeDaLoja::SetUp();
        shell::vPar_NaoPermitirDescontoEmPromocao = false;
        shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro = false;
        shell::vCfg_TROCANODESCONTO = true;
    }

    void Vender(const std::vector<Linha>& linhas, Currency desconto, Currency frete, Currency pago)
    {
        std::vector<TFecharVendaItem> gravar;
        emissao = {};
        venda = {};
        Currency bruto;
        for (const Linha& l : linhas) {
            TFecharVendaItem g;
            g.CodProd = l.prod;
            g.Numero = "001";
            g.Qtdade = M(l.qt);
            g.Preco = g.Venda = M(l.preco);
            g.Total = Currency::DeDouble(core::MultiplicaArredondando(2, g.Qtdade.ToDouble(), g.Preco.ToDouble()));
            g.Cst = "0102";
            g.ProdIcm = 18;
            g.Icmi = 12;
            bruto += g.Total;
            gravar.push_back(g);
            TNFCeItem i;
            i.NroItem = int(emissao.Itens.size()) + 1;
            i.CodProd = l.prod;
            i.Numero = "001";
            i.Descr = "PRODUTO " + std::string(l.prod);
            i.Ncm = "96081000";
            i.SitTrib = "0102";
            i.Qtdade = g.Qtdade.ToDouble();
            i.Preco = i.PrecoBruto = g.Preco;
            i.PrecoTotal = g.Total;
            i.ProdIcm = 18;
            i.Icmi = 12;
            emissao.Itens.push_back(i);
            ++venda.TotalDaQtLnSoNormal;
            venda.TotalDoCupom += g.Total;
        }
        venda.TotalDoCupomSoNormal = venda.TotalDoCupom;
        ASSERT_NO_FATAL_FAILURE(NFCeDeTeste::VendaGravar(Venda_(), gravar, bruto, desconto, frete, pago, venda.Venda));
        venda.Venda.CpfIncluir = [](const std::string&, Currency) { return true; };
        emissao.Parcelas = {{pago, shell::vDataHoje, "DINHEIRO", "", "", ""}};
    }

    bool Montar(dfe::TNFe& n, const std::string& numero = "815")
    {
        core::TPerguntasCaixas caixas;
        return FecharVendaRapido_NFCeMontar(Venda_(), venda, emissao.Itens, emissao.Parcelas, numero, n, caixas);
    }

    bool Gravar(shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao)
    {
        std::string recibo = "VIA DO CLIENTE";
        return FecharVendaRapido_NFCeGravar(nullptr, venda, emissao, recibo, cpf);
    }

    std::string Xml() { return Ler("select XML from NOTA01 where PEDIDO = '" + venda.Venda.Pedido + "'"); }

    TNFCeRapidoVenda venda;
    TNFCeEmissao emissao;
};

// Weighed lines (three decimals of quantity, four of price) in both regimes: every total is the sum of the items'
// values as the XML writes them, vNF its components, the payments less the change vNF, the items' vItem the
// document's total; the Simples Nacional store sends no IBS/CBS and no vNFTot; cNF is drawn, never the number.
TEST_F(NFCeRapida, TotaisDeItensPesadosPelasRegrasDaAutoridade)
{
    const struct { int regime; const char* desconto; const char* frete; } casos[] = {
        {3, "1,37", "2,5"}, {3, "-0,83", "0"}, {1, "0,05", "0,07"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.regime) + " " + c.desconto + " " + c.frete);
        shell::vLojaPar_RegimeTributario[1] = c.regime;
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1,235", "12,3456"}, {"00002", "0,587", "7,9999"},
                                        {"00001", "2", "3,3337"}, {"00002", "0,333", "0,1001"}},
                                       M(c.desconto), M(c.frete), M("100")));
        dfe::TNFe n;
        ASSERT_TRUE(Montar(n, "12345678")) << ::testing::PrintToString(gravador.Textos());
        ASSERT_EQ(n.det.size(), 4u);
        EXPECT_EQ(dfe::NFe_TotaisConferir(n), "");
        const dfe::TICMSTot& t = n.total.ICMSTot;
        Currency vProd, vDesc, vOutro, vFrete, vBC, vICMS, vPIS, vCOFINS, vIBS, vCBS, vBCIBS, vItem;
        for (const dfe::TDetItem& d : n.det) {
            for (Currency x : {d.prod.vProd, d.prod.vDesc, d.prod.vOutro, d.prod.vFrete, d.imposto.ICMS.vBC,
                               d.imposto.ICMS.vICMS})
                EXPECT_EQ(core::ArredondaCurr(x, 2), x);  // what the XML writes
            vProd += d.prod.vProd;
            vDesc += d.prod.vDesc;
            vOutro += d.prod.vOutro;
            vFrete += d.prod.vFrete;
            vBC += d.imposto.ICMS.vBC;
            vICMS += d.imposto.ICMS.vICMS;
            vPIS += d.imposto.PIS.vPIS;
            vCOFINS += d.imposto.COFINS.vCOFINS;
            vIBS += d.imposto.IBSCBS.vIBS;
            vCBS += d.imposto.IBSCBS.vCBS;
            vBCIBS += d.imposto.IBSCBS.vBC;
            vItem += d.vItem;
        }
        EXPECT_EQ(t.vProd, vProd);
        EXPECT_EQ(t.vDesc, vDesc);
        EXPECT_EQ(t.vOutro, vOutro);
        EXPECT_EQ(t.vFrete, vFrete);
        EXPECT_EQ(t.vBC, vBC);
        EXPECT_EQ(t.vICMS, vICMS);
        EXPECT_EQ(t.vPIS, vPIS);
        EXPECT_EQ(t.vCOFINS, vCOFINS);
        EXPECT_EQ(t.vSeg, Currency());
        EXPECT_EQ(t.vNF, t.vProd + t.vOutro + t.vFrete - t.vDesc);
        EXPECT_EQ(t.vNF, venda.Venda.TotalLiquido);
        if (c.regime == 1) {
            EXPECT_FALSE(n.total.ComIBSCBSTot);
            EXPECT_EQ(n.total.vNFTot, Currency());
            EXPECT_EQ(vIBS + vCBS, Currency());
        } else {
            EXPECT_EQ(n.total.IBSCBSTot.vBCIBSCBS, vBCIBS);
            EXPECT_EQ(n.total.IBSCBSTot.vIBS, vIBS);
            EXPECT_EQ(n.total.IBSCBSTot.vCBS, vCBS);
            // IBS and CBS on top of vNF only in the years they are charged (the document is issued today).
            EXPECT_EQ(n.total.vNFTot, t.vNF + (dfe::NFe_IBSCBSNoTotal(n.ide.dhEmi) ? vIBS + vCBS : Currency()));
        }
        if (vItem != Currency())
            EXPECT_EQ(vItem, n.total.vNFTot != Currency() ? n.total.vNFTot : t.vNF);
        // The cash row holds what was handed over; the change is told apart.
        ASSERT_EQ(n.pag.detPag.size(), 1u);
        EXPECT_EQ(n.pag.detPag[0].vPag, M("100"));
        EXPECT_TRUE(PagamentosFecham(n));
        EXPECT_EQ(n.ide.verProc, "Mervan");
        dfe::NFe_GerarXml(n);
        EXPECT_NE(n.ide.cNF, n.ide.nNF);
        EXPECT_GE(n.ide.cNF, 1);
        EXPECT_LE(n.ide.cNF, 99999999);
        EXPECT_NE(n.ide.cNF, core::StrParaInteiroPadrao(venda.Venda.Pedido.substr(2, 8), 0));
    }
}

// Payments of the quick closing: the change on the first cash row (none without one), a card's acquirer CNPJ from
// its row when valid else the store's, goods taken back outside the discount paid by transfer and told in infCpl.
TEST_F(NFCeRapida, PagamentosTrocoCredenciadoraETroca)
{
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('7', 'VISA TEF', 4, 'A')");
    shell::DMMaster->cdsTipo_DocAbrir();
    shell::vCfg_TIPO_TEF = 1;
    shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj = "01.027.058/0001-91";
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "3", "10"}}, {}, {}, M("35")));
    const TDateTime hoje = shell::vDataHoje;
    const struct { const char* caso; std::vector<TNFCeParcela> parcelas; const char* vTroco; const char* cnpj; } casos[] = {
        {"card then cash", {{M("10"), hoje, "VISA TEF", "C", "VISA", "A1", "60.701.190/0001-04"},
                            {M("25"), hoje, "DINHEIRO", "", "", ""}}, "5", "60701190000104"},
        {"card with a bad acquirer, no cash", {{M("30"), hoje, "VISA TEF", "C", "VISA", "A1", "11111111111111"}},
         "0", "01027058000191"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        emissao.Parcelas = c.parcelas;
        dfe::TNFe n;
        ASSERT_TRUE(Montar(n));
        EXPECT_EQ(n.pag.vTroco, M(c.vTroco));
        EXPECT_EQ(n.pag.detPag[0].tPag, dfe::fpCartaoCredito);
        EXPECT_EQ(n.pag.detPag[0].CNPJ, c.cnpj);
        EXPECT_EQ(n.pag.detPag[0].tpIntegra, dfe::tiPagIntegrado);
        EXPECT_TRUE(PagamentosFecham(n));
    }

    // Goods taken back pay what the cash does not.
    shell::vCfg_TROCANODESCONTO = false;
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "3", "10"}}, {}, {}, M("10")));
    venda.Venda.TrocaVlr = M("20");
    dfe::TNFe n;
    ASSERT_TRUE(Montar(n));
    ASSERT_EQ(n.pag.detPag.size(), 2u);
    EXPECT_EQ(n.pag.detPag[1].tPag, dfe::fpTransfBancario);
    EXPECT_EQ(n.pag.detPag[1].vPag, M("20"));
    EXPECT_TRUE(PagamentosFecham(n));
    EXPECT_NE(n.infAdic.infCpl.find("Total da troca R$ 20,00"), std::string::npos) << n.infAdic.infCpl;
    EXPECT_EQ(n.infAdic.infCpl.rfind("PV" + venda.Venda.Pedido + ";Vendedor: ANA", 0), 0u) << n.infAdic.infCpl;
}

// The recipient: the address only when complete in the store's state, a CPF with wrong check digits or declined
// leaves no recipient (the layout has none without a document), a CNPJ goes unchanged; and the seller's line.
TEST_F(NFCeRapida, DestinatarioEVendedor)
{
    mestre->Escrever("insert into CAD_UF values ('33', 'RIO DE JANEIRO', 'RJ')");
    mestre->Escrever("insert into CAD_CIDADE values ('3304557', '33', 'RIO DE JANEIRO')");
    const struct { const char* caso; const char* sql; bool incluir; const char* cpf; const char* cnpj; bool endereco;
                   const char* perfil; const char* empresa; const char* vendedor; } casos[] = {
        {"complete in SP", "", true, "12345678909", "", true, "LOJ", "LOJA", "Vendedor: "},
        {"other state", "COD_UF = '33', COD_CIDA = '3304557'", true, "12345678909", "", false, "ZKX", "LOJA",
         "Colaborador: "},
        {"no street", "ENDE = null", true, "12345678909", "", false, "ZKX", "ZKX ZOFRE", "Vendedor: "},
        {"bad CPF", "CPF = '12345678900'", true, "", "", false, "LOJ", "LOJA", "Vendedor: "},
        {"CPF declined", "", false, "", "", false, "LOJ", "LOJA", "Vendedor: "},
        {"company", "CPF = null, CGC = '11.444.777/0001-61'", false, "", "11444777000161", true, "LOJ", "LOJA",
         "Vendedor: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mestre->Escrever("update CLIE01 set CPF = '12345678909', CGC = null, COD_UF = '35', COD_CIDA = '3550308', "
                         "ENDE = 'RUA A', BAIRRO = 'MOOCA', CEP = '03101000' where CODCLIE = '000123'");
        if (*c.sql)
            mestre->Escrever(std::string("update CLIE01 set ") + c.sql + " where CODCLIE = '000123'");
        estado::empresa.vEmpresaIni = c.perfil;
        estado::empresa.vEmpresa = c.empresa;
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
        venda.Venda.CpfIncluir = [&](const std::string&, Currency) { return c.incluir; };
        dfe::TNFe n;
        ASSERT_TRUE(Montar(n));
        EXPECT_EQ(n.dest.CPF, c.cpf);
        EXPECT_EQ(n.dest.CNPJ, c.cnpj);
        if (*c.cpf || *c.cnpj) {
            EXPECT_EQ(n.dest.xNome, "JOSE");
            EXPECT_EQ(n.dest.ComEndereco, c.endereco);
            if (c.endereco)
                EXPECT_EQ(n.dest.enderDest.xLgr, "RUA A");
        }
        EXPECT_NE(n.infAdic.infCpl.find(std::string(";") + c.vendedor + "ANA"), std::string::npos) << n.infAdic.infCpl;
    }
    estado::empresa.vEmpresaIni = "LOJ";
    estado::empresa.vEmpresa = "LOJA";
}

// From the saved sale to the authorised document: the number drawn from the store's NFC-e sequence, stored,
// signed, valid by the layout with its IBS/CBS groups, its PDF read back with the key and the total; a given
// number is used without touching the sequence.
TEST_F(NFCeRapida, EmitidaComONumeroDaSequencia)
{
    autoridade.ResponderAutorizacao(100);
    std::unique_ptr<fiscal::TDmEcf> ecf(NovoForm<fiscal::TDmEcf>(nullptr));
    fiscal::DmEcf = ecf.get();
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1,5", "10,3337"}, {"00002", "2", "4,5"}}, M("1"), {}, M("30")));
    emissao.NumNota = "";
    const bool ok = Gravar(shell::VCpfNaNotaSim);
    fiscal::DmEcf = nullptr;
    ASSERT_TRUE(ok) << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(emissao.Numero, "1");
    ASSERT_EQ(emissao.NFeChave.size(), 44u);
    EXPECT_EQ(Ler("select MODELO, NUMERO, CHAVE, substring(XMLSTATUS from 1 for 3) from NOTA01"),
              "65|000001|" + emissao.NFeChave + "|100");
    const std::string xml = Xml();
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    for (const char* grupo : {"<gIBSCBS>", "<IBSCBSTot>", "<vNFTot>", "<CPF>12345678909</CPF>", "<vTroco>",
                              "<verProc>Mervan</verProc>", "VIA DO CLIENTE"})
        EXPECT_NE(xml.find(grupo), std::string::npos) << "falta " << grupo;
    const dfe::TNFe lida = dfe::NFe_LerXml(xml);
    EXPECT_TRUE(PagamentosFecham(lida));
    EXPECT_EQ(dfe::NFe_TotaisConferir(lida), "");
    EXPECT_NE(lida.ide.cNF, lida.ide.nNF);
    ASSERT_FALSE(emissao.ArqDFePdf.empty());
    LeitorPdf pdf(emissao.ArqDFePdf);
    ASSERT_TRUE(pdf.Valido());
    std::string chave = pdf.Texto();
    chave.erase(std::remove(chave.begin(), chave.end(), ' '), chave.end());
    EXPECT_NE(chave.find(emissao.NFeChave), std::string::npos);
    EXPECT_NE(pdf.Texto().find(core::FormataCurrCasas(2, lida.total.ICMSTot.vNF, true)), std::string::npos);
    for (const auto& p : autoridade.Pedidos()) {
        EXPECT_EQ(p.corpo.find(NFCeDeTeste::cCsc), std::string::npos);
        EXPECT_EQ(p.corpo.find(NFCeDeTeste::cSenha), std::string::npos);
    }

    // A number given: used as it is, the sequence not drawn (no data module for it here).
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    emissao.NumNota = "5";
    ASSERT_TRUE(Gravar());
    EXPECT_EQ(emissao.Numero, "");
    EXPECT_EQ(Ler("select NUMERO from NOTA01 where PEDIDO = '" + venda.Venda.Pedido + "'"), "000005");
}

// Refused by the authority: told, not printed, answered false; no answer at all: stored for the resend, the print
// question asked with the input free, answered true, the input blocked again after it.
TEST_F(NFCeRapida, RecusadaNaoEmitidaSemRespostaPendente)
{
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    emissao.NumNota = "816";
    autoridade.ResponderAutorizacao(539);
    autoridade.ResponderConsulta(217);
    core::Entrada_Bloquear(true);
    impresso.clear();
    EXPECT_FALSE(Gravar());
    EXPECT_TRUE(emissao.Recusada);
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().texto.rfind("NFC-e não autorizada.", 0), 0u) << gravador.Ultima().texto;
    EXPECT_FALSE(gravador.Ultima().bloqueada);
    EXPECT_TRUE(core::vEntradaBloqueada);

    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    emissao.NumNota = "817";
    shell::vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe = true;
    gravador.Esquecer();
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(Gravar());
    shell::vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe = false;
    EXPECT_FALSE(emissao.Recusada);
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas().back().texto, "Quer o cupom impresso?");
    EXPECT_FALSE(gravador.Caixas().back().bloqueada);
    EXPECT_TRUE(core::vEntradaBloqueada);
    EXPECT_NE(impresso.find("Documento Auxiliar"), std::string::npos);
    EXPECT_EQ(Ler("select iif(XML is null, 0, 1) || '|' || iif(XMLDEST is null, 0, 1) from NOTA01 where PEDIDO = '" +
                  venda.Venda.Pedido + "'"),
              "1|0");
    EXPECT_GE(nfe::vPendentesNFCe, 1);
    core::Entrada_Bloquear(false);
}

// A company customer: the NF-e through the order integration (item taxes, recipient, number, note row), its totals
// by the same rules; never an NFC-e.
TEST_F(NFCeRapida, NFeDoClienteEmpresa)
{
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1,235", "12,3456"}, {"00002", "2", "3,3337"}}, {}, {}, M("22")));
    mestre->Escrever("update CLIE01 set CPF = null, CGC = '11444777000161', INSCR = '110042490114' where CODCLIE = "
                     "'000123'");
    mestre->Escrever("update PROD01 set NCM = '96081000'");
    emissao.NFe = NFCeGravar_NFePrint(true, "11444777000161");
    shell::vLojaMod_UtilizarNFe_Acbr = true;
    DanfeEmPdf desviar(Temporaria());
    ASSERT_TRUE(Gravar()) << ::testing::PrintToString(gravador.Textos());
    IntegracaoLiberada();
    EXPECT_EQ(Ler("select MODELO, NUMERO from NOTA01"), "55|" + emissao.Numero);
    const std::string xml = Xml();
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    const dfe::TNFe n = dfe::NFe_LerXml(xml);
    EXPECT_TRUE(PagamentosFecham(n));
    EXPECT_EQ(dfe::NFe_TotaisConferir(n), "");
    EXPECT_EQ(n.dest.CNPJ, "11444777000161");
    EXPECT_NE(Ler("select VL_ICMS from MOVI01 where NROITEM = 1 and PEDIDO = '" + venda.Venda.Pedido + "'"), "<null>");
}

// The screen's entry: its fields and the sale's coupon tables make the document; the screen keeps the drawn
// number, the key and the PDF.
TEST_F(NFCeRapida, TelaEmiteDasSuasTabelas)
{
    autoridade.ResponderAutorizacao(100);
    std::unique_ptr<fiscal::TDmEcf> ecf(NovoForm<fiscal::TDmEcf>(nullptr));
    fiscal::DmEcf = ecf.get();
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "2", "10"}, {"00002", "1", "5"}}, M("1"), {}, M("30")));
    std::unique_ptr<TFrmFecharVendaRapido> f(NovoForm<TFrmFecharVendaRapido>(nullptr));
    f->FPedido = venda.Venda.Pedido;
    f->edCodClie->Text("000123");
    f->Vendedor->Text("ANA");
    f->edDesconto->Value(M("1"));
    f->TotalLiquido->Value(M("24"));
    f->VrPago->Value(M("30"));
    f->Troco->Value(M("6"));
    TMemDataSet itens, parcelas;
    NFCeDeTeste::CupomTabelas_Preencher(emissao.Itens, M("30"), itens, parcelas);
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    const bool ok = f->NFCe_Gravar(f.get(), itens, parcelas, nullptr, 0, recibo, cpf);
    fiscal::DmEcf = nullptr;
    ASSERT_TRUE(ok) << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(f->vNumDocumentoVenda, "1");
    EXPECT_EQ(f->vNFeChave.size(), 44u);
    EXPECT_FALSE(f->vArqDFePdf.empty());
    const dfe::TNFe n = dfe::NFe_LerXml(Xml());
    EXPECT_TRUE(PagamentosFecham(n));
    EXPECT_EQ(n.total.ICMSTot.vNF, M("24"));
    EXPECT_EQ(n.pag.vTroco, M("6"));
    EXPECT_EQ(n.dest.CPF, "");  // the CPF declined
}

// The items' figures written back while the document is built are committed with the stored document: a store
// that fails leaves them as the sale saved them, and nothing is sent; stored, they are there with it.
TEST_F(NFCeRapida, ImpostosDosItensSoComODocumentoGuardado)
{
    mestre->EscreverEsquema("create exception E_NOTA_TESTE 'nota recusada pelo teste'");
    mestre->EscreverEsquema("create trigger T_NOTA_TESTE for NOTA01 before insert as begin "
                            "if (new.NUMERO = '000900') then exception E_NOTA_TESTE; end");
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1,5", "10"}, {"00002", "2", "4,5"}}, {}, {}, M("24")));
    const std::string figuras = "select CFOP, VL_BC, VL_ICMS, VL_BC_PIS_COFINS from MOVI01 where PEDIDO = '" +
                                venda.Venda.Pedido + "' order by NROITEM";
    const std::vector<std::string> salvas = Linhas(figuras);
    emissao.NumNota = "900";
    EXPECT_THROW(Gravar(), EAbort);  // the statement's box, then the action abandoned
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_NE(gravador.Ultima().texto.find("nota recusada pelo teste"), std::string::npos) << gravador.Ultima().texto;
    EXPECT_EQ(Linhas(figuras), salvas);
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    EXPECT_TRUE(autoridade.Pedidos().empty());

    emissao.NumNota = "901";
    ASSERT_TRUE(Gravar()) << ::testing::PrintToString(gravador.Textos());
    const std::vector<std::string> escritas = Linhas(figuras);
    ASSERT_EQ(escritas.size(), 2u);
    EXPECT_NE(escritas, salvas);
    EXPECT_EQ(escritas[0], "5102|15|2,7|15");
    EXPECT_EQ(Ler("select NUMERO, substring(XMLSTATUS from 1 for 3) from NOTA01"), "000901|100");
}

// On the test server, the link cut once the document's one commit (the items' figures and the stored document)
// is there, before its answer: read back as saved, the document is sent and stored once, no box.
TEST_F(NFCeRapida, CommitDoDocumentoSemRespostaResolvidoPelaLeitura)
{
    std::unique_ptr<BancoDeTeste> banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    for (const std::string& sql : VendaDeTeste::Cadastros())
        banco->Conexao().ExecSQL(sql);
    const auto ler = [&](const std::string& sql) {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        return q.Eof() ? std::string() : q.Fields(0).AsString();
    };
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    banco->LigarPor(c, proxy.Servidor());
    // The sale's writes on the server through the relay; the store and its certificate read as before.
    shell::TDMMaster& m = *shell::DMMaster;
    core::TTransacaoEscopo::Descartar(m.IBCTransaction_Venda);
    m.IBCTransaction_Venda.DefaultConnection(&c);
    m.executa.Connection(&c);
    struct Volta {
        shell::TDMMaster& m;
        ~Volta()
        {
            core::TTransacaoEscopo::Descartar(m.IBCTransaction_Venda);
            m.IBCTransaction_Venda.DefaultConnection(&m.IBServer);
            m.executa.Connection(&m.IBServer);
        }
    } volta{m};
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1,5", "10"}, {"00002", "2", "4,5"}}, {}, {}, M("24")));
    ASSERT_EQ(ler("select count(*) from PEDI01"), "1");
    proxy.CortarQuandoSalvo([&] { return ler("select count(*) from NOTA01") == "1"; });
    emissao.NumNota = "902";
    EXPECT_TRUE(Gravar()) << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_EQ(ler("select list(NUMERO || '/' || substring(XMLSTATUS from 1 for 3)) from NOTA01"), "000902/100");
    EXPECT_EQ(ler("select count(*) from MOVI01 where CFOP = '5102' and VL_BC_PIS_COFINS is not null"), "2");
    EXPECT_EQ(autoridade.Pedidos().size(), 1u);
    for (const auto& caixa : gravador.Caixas())
        EXPECT_NE(caixa.tipo, core::cmtError) << caixa.texto;
    c.Disconnect();
}

} // namespace uFecharVendaRapidoNFCe_teste
