// The NFC-e of a saved sale: its content checked by the authority's total rules, its lines' tax figures in MOVI01,
// and the road against the fake tax authority on loopback (stored, sent, signed, validated, its PDF read again).
#include "fechamento/uFecharVendaNFCe.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFecharVendaItens.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "vendas/uVendasCupomTabelas.h"
#include "NFCeDeTeste.h"
#include "VendaDeTeste.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "fiscal/uDmEcf.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmEmissaoDeNotas.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "shell/uPastasSistema.h"
#include <filesystem>
#include <tuple>
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaNFCe_teste {

using NFCeDeTeste::cCsc;
using NFCeDeTeste::cSenha;

// One line of a sale: product, quantity, unit price, and a benefit program's maximum and customer prices.
struct Linha {
    const char* prod;
    const char* qt;
    const char* preco;
    double pmc = 0, liquido = 0;
};

TEST(CpfNaNota_Incluir, PerguntaUmaVezENuncaDesdeOLimite)
{
    const struct { const char* cpf; const char* total; shell::TFrmVenda_CpfNaNota antes; bool resposta, incluir,
                   perguntou; shell::TFrmVenda_CpfNaNota depois; } casos[] = {
        {" ", "50", shell::VCpfNaNotaPerguntar, true, false, false, shell::VCpfNaNotaPerguntar},
        {"12345678909", "9999,99", shell::VCpfNaNotaNao, false, true, false, shell::VCpfNaNotaNao},
        {"12345678909", "9999,98", shell::VCpfNaNotaPerguntar, true, true, true, shell::VCpfNaNotaSim},
        {"12345678909", "9999,98", shell::VCpfNaNotaPerguntar, false, false, true, shell::VCpfNaNotaNao},
        {"12345678909", "10", shell::VCpfNaNotaNao, true, false, false, shell::VCpfNaNotaNao},
        {"12345678909", "10", shell::VCpfNaNotaSim, false, true, false, shell::VCpfNaNotaSim},
    };
    core::TPerguntasCaixas caixas;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cpf) + " " + c.total);
        shell::TFrmVenda_CpfNaNota estado = c.antes;
        int perguntas = 0;
        const auto perguntar = [&](TForm*, const std::string& texto) {
            EXPECT_EQ(texto, "Deseja colocar o\r\n\"CPF\" na nota?");
            ++perguntas;
            return c.resposta;
        };
        EXPECT_EQ(CpfNaNota_Incluir(caixas, c.cpf, M(c.total), estado, perguntar), c.incluir);
        EXPECT_EQ(perguntas, c.perguntou ? 1 : 0);
        EXPECT_EQ(estado, c.depois);
        // Asked at most once: the answer stands for the next document of the sale.
        EXPECT_EQ(CpfNaNota_Incluir(caixas, c.cpf, M(c.total), estado, perguntar), c.incluir);
        EXPECT_EQ(perguntas, c.perguntou ? 1 : 0);
    }
}

TEST(NFCeGravar_NFePrint, SoUmDocumentoDe14CaracteresDaNFe)
{
    const struct { bool nfce; const char* doc; const char* uf; bool nfe, fora; } casos[] = {
        {true, "11444777000161", "SP", true, false},
        {true, "11444777000161", "RJ", true, true},
        {true, "12345678909", "RJ", false, false},
        {true, "11.444.777/0001-61", "RJ", false, false},  // 18 characters: an NFC-e
        {false, "11444777000161", "RJ", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        EXPECT_EQ(NFCeGravar_NFePrint(c.nfce, c.doc), c.nfe);
        EXPECT_EQ(VendaParaForaDoEstado(c.nfce, c.doc, c.uf, "SP"), c.fora);
    }
}

// A sale saved by the full closing's writers at the store of NFCeDeTeste.
class NFCeDaVenda : public NFCeDeTeste::NFCeDaLoja {
protected:
    // The sale saved as the closing saves it; the document's item and installment rows of the same lines.
    void Vender(const std::vector<Linha>& linhas, Currency desconto, Currency frete, Currency pago)
    {
        std::vector<TFecharVendaItem> itens;
        emissao = {};
        Currency bruto;
        for (const Linha& l : linhas) {
            TFecharVendaItem i;
            i.CodProd = l.prod;
            i.Numero = "001";
            i.Qtdade = M(l.qt);
            i.Preco = i.Venda = M(l.preco);
            i.Total = Currency::DeDouble(core::MultiplicaArredondando(2, i.Qtdade.ToDouble(), i.Preco.ToDouble()));
            i.Cst = "0102";
            i.ProdIcm = 18;
            i.Icmi = 12;
            i.ConvPmc = l.pmc;
            i.ConvPrecoLiq = l.liquido;
            bruto += i.Total;
            itens.push_back(i);
            TNFCeItem d;
            d.CodProd = l.prod;
            d.Numero = "001";
            d.Descr = "PRODUTO " + std::string(l.prod);
            d.Ncm = "96081000";
            d.SitTrib = "0102";
            d.Qtdade = i.Qtdade.ToDouble();
            d.Preco = d.PrecoBruto = i.Preco;
            d.PrecoTotal = i.Total;
            d.ProdIcm = 18;
            d.Icmi = 12;
            d.PrecoGravado = FecharVendaItens_Valores(VendaDeTeste::Cabecalho(), i).Preco;
            emissao.Itens.push_back(d);
        }
        ASSERT_NO_FATAL_FAILURE(NFCeDeTeste::VendaGravar(Venda_(), itens, bruto, desconto, frete, pago, emissao.Venda));
        emissao.Parcelas = {{emissao.Venda.TotalLiquido, shell::vDataHoje, "DINHEIRO", "", "", ""}};
        emissao.NumNota = "815";
    }

    TNFCeEmissao emissao;
};

// Weighed lines (three decimals of quantity, four of price): every total is the sum of the items' values, vNF its
// components, the payments less the change vNF, the items' vItem the document's total; shares end on the last line.
TEST_F(NFCeDaVenda, TotaisDeItensPesadosPelasRegrasDaAutoridade)
{
    // With NaoPermitirDescontoEmPromocao the discount goes to the normal lines only (the second is promotional).
    const struct { const char* desconto; const char* frete; bool soNormais; } casos[] = {
        {"1,37", "2,5", false}, {"-0,83", "0", false}, {"0", "0,07", false}, {"1,37", "2,5", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desconto) + " " + c.frete + (c.soNormais ? " normais" : ""));
        shell::vPar_NaoPermitirDescontoEmPromocao = c.soNormais;
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1,235", "12,3456"}, {"00002", "0,587", "7,9999"},
                                        {"00001", "2", "3,3337"}, {"00002", "0,333", "0,1001"}},
                                       M(c.desconto), M(c.frete), M("100")));
        emissao.Itens[1].Pro = true;
        dfe::TNFe n;
        emissao.Venda.CpfIncluir = [](const std::string&, Currency) { return false; };
        ASSERT_TRUE(NFCe_Montar(Venda_(), emissao.Venda, emissao.Itens, emissao.Parcelas, "815", n));
        EXPECT_EQ(dfe::NFe_TotaisConferir(n), "");
        const dfe::TICMSTot& t = n.total.ICMSTot;
        Currency vProd, vDesc, vOutro, vBC, vICMS, vIBS, vCBS, vItem;
        for (const dfe::TDetItem& d : n.det) {
            vProd += d.prod.vProd;
            vDesc += d.prod.vDesc;
            vOutro += d.prod.vOutro;
            vBC += d.imposto.ICMS.vBC;
            vICMS += d.imposto.ICMS.vICMS;
            vIBS += d.imposto.IBSCBS.vIBS;
            vCBS += d.imposto.IBSCBS.vCBS;
            vItem += d.vItem;
            EXPECT_EQ(core::ArredondaCurr(d.prod.vDesc, 2), d.prod.vDesc);
            EXPECT_EQ(core::ArredondaCurr(d.prod.vOutro, 2), d.prod.vOutro);
        }
        const Currency desconto = M(c.desconto) > Currency() ? M(c.desconto) : Currency();
        const Currency acrescimo = M(c.desconto) < Currency() ? Currency() - M(c.desconto) : Currency();
        EXPECT_EQ(vDesc, desconto);  // list price equals the net price: the discount share alone
        if (c.soNormais)
            EXPECT_EQ(n.det[1].prod.vDesc, Currency());
        EXPECT_EQ(vOutro, M(c.frete) + acrescimo);
        EXPECT_EQ(t.vProd, vProd);
        EXPECT_EQ(t.vDesc, vDesc);
        EXPECT_EQ(t.vOutro, vOutro);
        EXPECT_EQ(t.vFrete, Currency());  // freight goes into vOutro
        EXPECT_EQ(t.vBC, vBC);
        EXPECT_EQ(t.vICMS, vICMS);
        EXPECT_EQ(n.total.IBSCBSTot.vIBS, vIBS);
        EXPECT_EQ(n.total.IBSCBSTot.vCBS, vCBS);
        EXPECT_EQ(t.vNF, t.vProd + t.vOutro + t.vFrete - t.vDesc);
        EXPECT_EQ(t.vNF, emissao.Venda.TotalLiquido);
        // IBS and CBS on top of vNF only in the years they are charged (the document is issued today).
        EXPECT_EQ(n.total.vNFTot, t.vNF + (dfe::NFe_IBSCBSNoTotal(n.ide.dhEmi) ? vIBS + vCBS : Currency()));
        EXPECT_EQ(vItem, n.total.vNFTot);
        // The change on the first cash row.
        ASSERT_EQ(n.pag.detPag.size(), 1u);
        EXPECT_EQ(n.pag.detPag[0].vPag, M("100"));
        EXPECT_EQ(n.pag.vTroco, M("100") - t.vNF);
        EXPECT_TRUE(PagamentosFecham(n));
        // The discount share is taken off the ICMS base once.
        for (const dfe::TDetItem& d : n.det)
            EXPECT_EQ(d.imposto.ICMS.vBC, d.prod.vProd - d.prod.vDesc + d.prod.vOutro - (M(c.frete) > Currency()
                                                                                             ? d.prod.vOutro
                                                                                             : Currency()));
    }
}

// The lines the save wrote get their figures, a benefit-program line too (found by its raised price), in the
// normal regime and in the Simples Nacional, whose code the save wrote as a CSOSN.
TEST_F(NFCeDaVenda, ImpostosNasLinhasGravadas)
{
    const struct { int regime; std::vector<std::string> linhas; } tabela[] = {
        {3, {"1|5102|5|18|0,9|0,65|0,03", "2|5102|9,5|18|1,71|0,65|0,06"}},
        {1, {"1|5102|0|0|0|0|0", "2|5102|0|0|0|0|0"}},
    };
    for (const auto& c : tabela) {
        SCOPED_TRACE(c.regime);
        shell::vLojaPar_RegimeTributario[1] = c.regime;
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "5"}, {"00002", "1", "9,5", 12, 10}}, {}, {}, M("14,5")));
        dfe::TNFe n;
        ASSERT_TRUE(NFCe_Montar(Venda_(), emissao.Venda, emissao.Itens, emissao.Parcelas, "815", n));
        EXPECT_EQ(Linhas("select NROITEM, CFOP, VL_BC, ALIQ_ICMS, VL_ICMS, ALIQ_PIS, VL_PIS from MOVI01 where PEDIDO = '" +
                         emissao.Venda.Pedido + "' order by NROITEM"),
                  c.linhas);
    }
}

// From the saved sale to the authorised document: stored in NOTA01, signed, valid by the layout with its IBS/CBS
// groups, its receipt printed and its PDF written; the store's secrets never sent.
TEST_F(NFCeDaVenda, EmitidaDePontaAPontaNaAutoridadeFalsa)
{
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1,5", "10,3337"}, {"00002", "2", "4,5"}}, M("1"), {}, M("30")));
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaPerguntar;
    int perguntas = 0;
    emissao.Perguntar = [&](TForm*, const std::string&) {
        ++perguntas;
        return true;
    };
    ASSERT_TRUE(FecharVendaNFCe_Gravar(nullptr, emissao, recibo, cpf));
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(cpf, shell::VCpfNaNotaSim);
    ASSERT_EQ(emissao.NFeChave.size(), 44u);
    EXPECT_EQ(Ler("select MODELO, NUMERO, CHAVE, substring(XMLSTATUS from 1 for 3) from NOTA01"),
              "65|000815|" + emissao.NFeChave + "|100");
    const std::string xml = Ler("select XML from NOTA01");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    for (const char* grupo : {"<IBSCBS>", "<gIBSCBS>", "<IBSCBSTot>", "<vNFTot>", "<CPF>12345678909</CPF>", "<vTroco>"})
        EXPECT_NE(xml.find(grupo), std::string::npos) << grupo;
    const dfe::TNFe lida = dfe::NFe_LerXml(xml);
    EXPECT_TRUE(PagamentosFecham(lida));
    EXPECT_EQ(dfe::NFe_TotaisConferir(lida), "");
    EXPECT_NE(impresso.find("Protocolo"), std::string::npos) << impresso;
    ASSERT_FALSE(emissao.ArqDFePdf.empty());
    LeitorPdf pdf(emissao.ArqDFePdf);
    EXPECT_TRUE(pdf.Valido());
    EXPECT_NE(Ler("select VL_ICMS from MOVI01 where NROITEM = 1 and PEDIDO = '" + emissao.Venda.Pedido + "'"), "<null>");
    for (const auto& p : autoridade.Pedidos()) {
        EXPECT_EQ(p.corpo.find(cCsc), std::string::npos);
        EXPECT_EQ(p.corpo.find(cSenha), std::string::npos);
    }
}

// A product named with the code page's dashes, curly quotes and ellipsis: the document stands by the schema (it
// used to fail its validation at the send) and is authorised with the name in the layout's characters.
TEST_F(NFCeDaVenda, DescricaoComCaracteresForaDoLeiauteAutorizada)
{
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    emissao.Itens[0].Descr = "CAF\u00C9 \u2013 EXTRA \u201CFORTE\u201D 500G\u2026";
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    ASSERT_TRUE(FecharVendaNFCe_Gravar(nullptr, emissao, recibo, cpf)) << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(Ler("select substring(XMLSTATUS from 1 for 3), iif(XMLDEST is null, 0, 1) from NOTA01"), "100|1");
    const std::string xml = Ler("select XML from NOTA01");
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    EXPECT_NE(xml.find("<xProd>CAF\u00C9 - EXTRA \"FORTE\" 500G...</xProd>"), std::string::npos) << xml;
}

// A send that fails or finds no authority leaves the stored document for the contingency resend and answers true.
TEST_F(NFCeDaVenda, SemAutorizacaoFicaGuardadaParaAContingencia)
{
    for (bool semAutoridade : {false, true}) {
        SCOPED_TRACE(semAutoridade);
        if (semAutoridade) {
            autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
            autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
        } else
            autoridade.ResponderAutorizacao(204);
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
        emissao.NumNota = semAutoridade ? "817" : "816";
        emissao.Perguntar = [](TForm*, const std::string&) { return false; };
        std::string recibo;
        shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaPerguntar;
        impresso.clear();
        EXPECT_TRUE(FecharVendaNFCe_Gravar(nullptr, emissao, recibo, cpf));
        // Printed once, without a question (the confirmation parameter is off).
        size_t vias = 0;
        for (size_t i = impresso.find("Documento Auxiliar"); i != std::string::npos;
             i = impresso.find("Documento Auxiliar", i + 1))
            ++vias;
        EXPECT_EQ(vias, 1u) << impresso;
        EXPECT_EQ(Ler("select iif(XML is null, 0, 1) || '|' || iif(XMLDEST is null, 0, 1) from NOTA01 where PEDIDO = '" +
                      emissao.Venda.Pedido + "'"),
                  "1|0");
        EXPECT_GE(nfe::vPendentesNFCe, 1);
    }
}

// A build that fails stores and sends nothing, and the road answers false.
TEST_F(NFCeDaVenda, MontagemFalhaNadaGuardadoNemEnviado)
{
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    mestre->Escrever("create exception E_TESTE_MOVI01 'linha travada'");
    mestre->Escrever("create trigger T_TESTE_MOVI01 for MOVI01 before update as begin exception E_TESTE_MOVI01; end");
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    EXPECT_FALSE(FecharVendaNFCe_Gravar(nullptr, emissao, recibo, cpf));
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    EXPECT_EQ(Ler("select coalesce(PEDIDOIMP, '') from PEDI01 where PEDIDO = '" + emissao.Venda.Pedido + "'"), "");
    for (const auto& p : autoridade.Pedidos())
        EXPECT_NE(p.caminho, AutoridadeFiscalFalsa::cAutorizacao);
}

// Without a number the store's NFC-e sequence gives the next one.
TEST_F(NFCeDaVenda, NumeroDaSequenciaDaLoja)
{
    autoridade.ResponderAutorizacao(100);
    std::unique_ptr<fiscal::TDmEcf> ecf(NovoForm<fiscal::TDmEcf>(nullptr));
    fiscal::DmEcf = ecf.get();
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    emissao.NumNota = "0";
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    EXPECT_TRUE(FecharVendaNFCe_Gravar(nullptr, emissao, recibo, cpf));
    fiscal::DmEcf = nullptr;
    EXPECT_EQ(emissao.Numero, "1");
    EXPECT_EQ(Ler("select NUMERO from NOTA01"), "000001");
}

// The company customer's road: the recipient check refuses an incomplete address; nothing is numbered and the
// resolver settles both models again.
TEST_F(NFCeDaVenda, NFeDoClienteEmpresaRecusadoPeloDestinatario)
{
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    mestre->Escrever("update CLIE01 set CPF = null, CGC = '11444777000161', ENDE = null where CODCLIE = '000123'");
    emissao.NFe = true;
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    EXPECT_FALSE(FecharVendaNFCe_Gravar(nullptr, emissao, recibo, cpf));
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    EXPECT_TRUE(host->parResolver55);
    EXPECT_TRUE(host->parResolver65);
    EXPECT_EQ(nfe::frmEmissaoDeNotas, nullptr);
    EXPECT_EQ(nfe::frmPedidosDeVenda_NFe_Integracao, nullptr);
}

// Product codes: a GTIN of the GS1 table is the code and the EAN, one outside it only the code, none the product
// and variant; a gift line (net price 0) gives its whole value as discount and takes no share of the sale's.
TEST_F(NFCeDaVenda, CodigosDosProdutosEBrinde)
{
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}, {"00002", "1", "6"}, {"00001", "2", "0"}}, M("1,6"), {},
                                   M("14,4")));
    emissao.Itens[0].CodBarra = "7891000315507";
    emissao.Itens[1].CodBarra = "1500000000011";
    emissao.Itens[2].CodBarra = "123";
    emissao.Itens[2].PrecoBruto = M("2,5");
    dfe::TNFe n;
    ASSERT_TRUE(NFCe_Montar(Venda_(), emissao.Venda, emissao.Itens, emissao.Parcelas, "815", n));
    ASSERT_EQ(n.det.size(), 3u);
    const struct { const char* cProd; const char* cEAN; const char* vDesc; } casos[] = {
        // 1.60 of discount over an items total of 21 (the gift's list value counts in it); the last priced line
        // takes the rest.
        {"7891000315507", "7891000315507", "0,76"},
        {"1500000000011", "SEM GTIN", "0,84"},
        {"00001001", "SEM GTIN", "5"},  // the gift's own 2 x 2.50
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n.det[i].prod.cProd, casos[i].cProd);
        EXPECT_EQ(n.det[i].prod.cEAN, casos[i].cEAN);
        EXPECT_EQ(n.det[i].prod.cEANTrib, casos[i].cEAN);
        EXPECT_EQ(n.det[i].prod.vDesc, M(casos[i].vDesc));
    }
    EXPECT_EQ(n.total.ICMSTot.vNF, M("14,4"));
    EXPECT_EQ(dfe::NFe_TotaisConferir(n), "");
}

// Payments: the card rows carry how they were taken, the exchange value left out of the discount is paid by
// transfer for its truncated value.
TEST_F(NFCeDaVenda, PagamentosComCartaoETroca)
{
    for (const char* sql : {"insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('7', 'VISA TEF', 4, 'A')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('8', 'POS MASTER', 3, 'A')"})
        mestre->Escrever(sql);
    shell::DMMaster->cdsTipo_DocAbrir();
    shell::vCfg_TROCANODESCONTO = false;
    shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj = "01.027.058/0001-91";
    const struct { int tipoTef; dfe::TpcnTipoIntegracaoPagamento tef; } casos[] = {{1, dfe::tiPagIntegrado},
                                                                                  {2, dfe::tiPagNaoIntegrado}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoTef);
        shell::vCfg_TIPO_TEF = c.tipoTef;
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "3", "10"}}, {}, {}, M("30")));
        emissao.Venda.TrocaVlr = M("4,999");
        emissao.Parcelas = {{M("10"), shell::vDataHoje, "VISA TEF", "C", "VISA", "A1B2"},
                            {M("10"), shell::vDataHoje, "POS MASTER", "", "", "777"},
                            {M("5,01"), shell::vDataHoje, "DINHEIRO", "", "", ""}};
        dfe::TNFe n;
        ASSERT_TRUE(NFCe_Montar(Venda_(), emissao.Venda, emissao.Itens, emissao.Parcelas, "815", n));
        ASSERT_EQ(n.pag.detPag.size(), 4u);
        const dfe::TDetPag& tef = n.pag.detPag[0];
        EXPECT_EQ(tef.tPag, dfe::fpCartaoCredito);
        EXPECT_TRUE(tef.ComCard);
        EXPECT_EQ(tef.tpIntegra, c.tef);
        EXPECT_EQ(tef.tBand, dfe::bcVisa);
        EXPECT_EQ(tef.cAut, "A1B2");
        EXPECT_EQ(tef.CNPJ, "01027058000191");
        EXPECT_EQ(n.pag.detPag[1].tpIntegra, dfe::tiPagNaoIntegrado);
        EXPECT_EQ(n.pag.detPag[1].tBand, dfe::bcMasterCard);
        EXPECT_EQ(n.pag.detPag[2].tPag, dfe::fpDinheiro);
        EXPECT_EQ(n.pag.detPag[3].tPag, dfe::fpTransfBancario);
        EXPECT_EQ(n.pag.detPag[3].vPag, M("4,99"));
        EXPECT_TRUE(PagamentosFecham(n));
    }
}

// A TEF card goes as the kind its answer names, by the manager's code too; its acquirer is the row's when valid,
// else the store's; with none the group goes as not integrated, keeping its brand and authorisation.
TEST_F(NFCeDaVenda, CartaoPeloTefECredenciadora)
{
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('7', 'VISA TEF', 4, 'A')");
    shell::DMMaster->cdsTipo_DocAbrir();
    shell::vCfg_TIPO_TEF = 1;
    shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj.clear();
    const struct {
        const char* caso;
        const char* tipo;
        const char* credenciadora;
        dfe::TpcnFormaPagamento tPag;
        dfe::TpcnTipoIntegracaoPagamento integracao;
        const char* cnpj;
    } casos[] = {
        {"credit by the manager's code, no acquirer", "10", "", dfe::fpCartaoCredito, dfe::tiPagNaoIntegrado, ""},
        {"debit with the answer's acquirer", "20", "60.701.190/0001-04", dfe::fpCartaoDebito, dfe::tiPagIntegrado,
         "60701190000104"},
        {"credit kind, an acquirer of wrong digits", "CV", "11111111111111", dfe::fpCartaoCredito,
         dfe::tiPagNaoIntegrado, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "3", "10"}}, {}, {}, M("30")));
        emissao.Parcelas = {{M("30"), shell::vDataHoje, "VISA TEF", c.tipo, "VISA", "A1B2", c.credenciadora}};
        dfe::TNFe n;
        ASSERT_TRUE(NFCe_Montar(Venda_(), emissao.Venda, emissao.Itens, emissao.Parcelas, "815", n));
        ASSERT_EQ(n.pag.detPag.size(), 1u);
        const dfe::TDetPag& d = n.pag.detPag[0];
        EXPECT_EQ(d.tPag, c.tPag);
        EXPECT_TRUE(d.ComCard);
        EXPECT_EQ(d.tpIntegra, c.integracao);
        EXPECT_EQ(d.CNPJ, c.cnpj);
        EXPECT_EQ(d.tBand, dfe::bcVisa);
        EXPECT_EQ(d.cAut, "A1B2");
        EXPECT_TRUE(PagamentosFecham(n));
    }
}

// The company customer's road: the item taxes written, the note numbered and its row made, the NF-e sent.
TEST_F(NFCeDaVenda, NFeDoClienteEmpresa)
{
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    mestre->Escrever("update CLIE01 set CPF = null, CGC = '11444777000161', INSCR = '110042490114' where CODCLIE = "
                     "'000123'");
    emissao.NFe = true;
    shell::vLojaMod_UtilizarNFe_Acbr = true;
    std::string recibo;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    EXPECT_TRUE(FecharVendaNFCe_Gravar(nullptr, emissao, recibo, cpf)) << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(Ler("select MODELO, NUMERO from NOTA01"), "55|" + emissao.Numero);
    EXPECT_NE(Ler("select VL_ICMS from MOVI01 where PEDIDO = '" + emissao.Venda.Pedido + "'"), "<null>");
    EXPECT_TRUE(PagamentosFecham(dfe::NFe_LerXml(Ler("select XML from NOTA01"))));
}

// A driving-school sale: outside "DF" the notice and no document; in "DF" the order's NF-e without the item-tax
// write, false whenever the recipient or the NF-e failed, the resolver back to both models and the forms released.
TEST_F(NFCeDaVenda, NFSeDaAutoEscolaSoNoDF)
{
    core::TPerguntasCaixas caixas;
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "1", "10"}}, {}, {}, M("10")));
    mestre->Escrever("update CLIE01 set CPF = null, CGC = '11444777000161', INSCR = '110042490114' where CODCLIE = "
                     "'000123'");
    shell::vLojaMod_UtilizarNFe_Acbr = true;
    const std::string pedido = emissao.Venda.Pedido;

    EXPECT_TRUE(FecharVendaNFSe_Gravar(caixas, nullptr, pedido, "000123", "01", "SP"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Falta fazer NFSe, para esse caso!"});
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");

    gravador.Esquecer();
    EXPECT_FALSE(FecharVendaNFSe_Gravar(caixas, nullptr, pedido, "000999", "01", "DF"));
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    IntegracaoLiberada();

    // The NF-e not issued: a store not set up for it.
    shell::vLojaMod_UtilizarNFe_Acbr = false;
    gravador.Esquecer();
    EXPECT_FALSE(FecharVendaNFSe_Gravar(caixas, nullptr, pedido, "000123", "01", "df"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Essa loja não foi configurada no sistema para emitir NF-e!"});
    IntegracaoLiberada();

    shell::vLojaMod_UtilizarNFe_Acbr = true;
    mestre->Escrever("delete from NOTA01");
    autoridade.ResponderAutorizacao(100);
    gravador.Esquecer();
    EXPECT_TRUE(FecharVendaNFSe_Gravar(caixas, nullptr, pedido, "000123", "01", "DF"))
        << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(Ler("select MODELO from NOTA01 where PEDIDO = '" + pedido + "'"), "55");
    IntegracaoLiberada();
}

// The closing screen's entry: its fields and the sale's coupon tables make the document, whose key, PDF and number
// the screen keeps.
TEST_F(NFCeDaVenda, TelaDeFechamentoEmiteDasSuasTabelas)
{
    autoridade.ResponderAutorizacao(100);
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "2", "10"}, {"00002", "1", "5"}}, M("1"), {}, M("30")));
    std::unique_ptr<TfrmFecharVenda> f(NovoForm<TfrmFecharVenda>(nullptr));
    f->FPedido = emissao.Venda.Pedido;
    f->edCodClie->Text("000123");
    f->Vendedor->Text("ANA");
    f->edDesconto->Value(M("1"));
    f->TotalLiquido->Value(M("24"));
    f->VrPago->Value(M("30"));
    f->Troco->Value(M("6"));
    TMemDataSet itens, parcelas;
    NFCeDeTeste::CupomTabelas_Preencher(emissao.Itens, M("24"), itens, parcelas);
    f->vCpfNaNota = shell::VCpfNaNotaNao;
    std::string recibo;
    TFecharVendaEmissaoDados d = FecharVendaEmissao_Dados(*f, *f, f->Sessao, f->vTroca_Vlr, fdfNFCe, itens,
                                                          NFCeParcelas_DaTabela(parcelas), false);
    d.CpfNaNota = &f->vCpfNaNota;
    ASSERT_TRUE(NFCe_Gravar(d, "0815", recibo, {vNumDocFiscal, f->vArqDFePdf, f->vNFeChave}));
    EXPECT_EQ(f->vNFeChave.size(), 44u);
    EXPECT_TRUE(std::filesystem::exists(f->vArqDFePdf));
    const dfe::TNFe n = dfe::NFe_LerXml(Ler("select XML from NOTA01"));
    EXPECT_TRUE(PagamentosFecham(n));
    EXPECT_EQ(n.total.ICMSTot.vNF, M("24"));
    EXPECT_EQ(n.pag.vTroco, M("6"));
    EXPECT_TRUE(n.dest.CPF.empty());  // the cashier said no
    EXPECT_EQ(Linhas("select VL_ICMS from MOVI01 where PEDIDO = '" + emissao.Venda.Pedido + "' order by NROITEM"),
              (std::vector<std::string>{"3,46", "0,86"}));
}

// The full closing's document step run by its model alone: the values a screen hands (no key among them), the
// order the save drew as the document's one key, the NFC-e signed and stored under it, the number drawn and the
// key and PDF kept on the model; the driving-school document routed by the model too.
TEST_F(NFCeDaVenda, PassoDoDocumentoPeloModeloSemTela)
{
    autoridade.ResponderAutorizacao(100);
    std::unique_ptr<fiscal::TDmEcf> ecf(NovoForm<fiscal::TDmEcf>(nullptr));
    fiscal::DmEcf = ecf.get();
    ASSERT_NO_FATAL_FAILURE(Vender({{"00001", "2", "10"}, {"00002", "1", "5"}}, M("1"), {}, M("30")));
    class Tela : public TFecharVendaSessaoTela {
    public:
        TFecharVendaEmissaoDados dados;
        std::vector<TFecharVendaDocumentoFiscal> pedidos;
        TFecharVendaEmissaoDados DocumentoDados(TFecharVendaDocumentoFiscal pDocumento) override
        {
            pedidos.push_back(pDocumento);
            return dados;
        }
    } tela;
    shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
    tela.dados.Venda = emissao.Venda;
    tela.dados.Venda.Pedido.clear();
    tela.dados.Itens = emissao.Itens;
    tela.dados.Parcelas = emissao.Parcelas;
    tela.dados.CpfNaNota = &cpf;
    TFecharVendaSessao s;
    s.Cabecalho.Pedido = emissao.Venda.Pedido;
    vNumDocFiscal.clear();
    const bool emitido = s.DocumentoEmitir(tela, fdfNFCe);
    fiscal::DmEcf = nullptr;
    ASSERT_TRUE(emitido);
    EXPECT_EQ(tela.pedidos, std::vector<TFecharVendaDocumentoFiscal>{fdfNFCe});
    EXPECT_EQ(vNumDocFiscal, "1");
    ASSERT_EQ(s.OK.NFeChave.size(), 44u);
    EXPECT_TRUE(std::filesystem::exists(s.OK.ArqDFePdf));
    EXPECT_EQ(Ler("select PEDIDO || '|' || MODELO || '|' || NUMERO || '|' || CHAVE from NOTA01"),
              emissao.Venda.Pedido + "|65|000001|" + s.OK.NFeChave);
    const std::string xml = Ler("select XML from NOTA01");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    const dfe::TNFe n = dfe::NFe_LerXml(xml);
    EXPECT_EQ(n.total.ICMSTot.vNF, M("24"));
    EXPECT_TRUE(PagamentosFecham(n));
    EXPECT_TRUE(n.dest.CPF.empty());  // the cashier's answer kept for the sale: no

    // A driving-school station outside "DF" takes the notice, no document.
    gravador.Esquecer();
    EXPECT_TRUE(s.DocumentoEmitir(tela, fdfNFSe));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Falta fazer NFSe, para esse caso!"});
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "1");
}

// The return of a settled consignment documented by an NF-e of its order: issued (signed, by the layout, totals that
// add up) the answer is true; refused by the authority it is false, whatever the recipient check said.
TEST_F(NFCeDaVenda, ConsignadoDevolvidoPorNFe)
{
    shell::vLojaMod_UtilizarNFe_Acbr = true;
    shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe = true;
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DATA, BRUTO, FRETE, DESCONTO, QTPARCELA, CODACES, "
                     "PEDIDOORIGEM) values ('0100000900', 'K', '01', '000123', '2026-03-10', 30, 0, 0, 0, 'F', "
                     "'0100000777')");
    for (auto [nro, prod, qt, sol] : {std::tuple{1, "00001", "2", "1"}, std::tuple{2, "00002", "1", "0"}})
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, "
                                     "QTDADESOL, PRECO, CST) values ('0100000900', '01', 'K', ") +
                         std::to_string(nro) + ", '" + prod + "', '001', '2026-03-10', " + qt + ", " + sol +
                         ", 10, '0102')");
    mestre->Escrever("update PROD01 set NCM = '96081000'");
    TFrmVendasConsignadoDelvol f(nullptr);
    f.cdsPedi01.Append();
    f.cdsPedi01.FieldByName("Pedido").AsString("0100000900");
    f.cdsPedi01.FieldByName("Loja").AsString("01");
    f.cdsPedi01.FieldByName("Tipo").AsString("K");
    f.cdsPedi01.FieldByName("CodForn").AsString("000123");
    f.cdsPedi01.Post();
    f.cdsMovi01.Append();
    f.cdsMovi01.FieldByName("Pedido").AsString("0100000900");
    f.cdsMovi01.FieldByName("NroItem").AsInteger(1);
    f.cdsMovi01.FieldByName("lkCodigo").AsString("00001001");
    f.cdsMovi01.FieldByName("Qtdade").AsFloat(2);
    f.cdsMovi01.FieldByName("QtdadeDevolvido").AsFloat(1);
    f.cdsMovi01.FieldByName("QtdadeSol").AsFloat(1);
    f.cdsMovi01.Post();
    f.vPedido = "0100000900";

    DanfeEmPdf desviar(Temporaria());
    autoridade.ResponderAutorizacao(100);
    ASSERT_TRUE(f.ConsignadoConcluirImprimir(nullptr)) << ::testing::PrintToString(gravador.Textos());
    IntegracaoLiberada();
    EXPECT_EQ(Ler("select MODELO, substring(XMLSTATUS from 1 for 3) from NOTA01 where PEDIDO = '0100000900'"),
              "55|100");
    const std::string xml = Ler("select XML from NOTA01 where PEDIDO = '0100000900'");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    EXPECT_EQ(dfe::NFe_TotaisConferir(dfe::NFe_LerXml(xml)), "");
    EXPECT_TRUE(PagamentosFecham(dfe::NFe_LerXml(xml)));
    EXPECT_NE(xml.find("<mod>55</mod>"), std::string::npos);

    // Refused by the authority: not issued, and said so.
    mestre->Escrever("delete from NOTA01");
    mestre->Escrever("delete from NOTA01_STATUS");
    autoridade.ResponderAutorizacao(539);
    autoridade.ResponderConsulta(217);
    gravador.Esquecer();
    EXPECT_FALSE(f.ConsignadoConcluirImprimir(nullptr));
    IntegracaoLiberada();
    shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe = false;
}

// A consigned sale whose store has the order's NF-e issued instead of the declaration: issued (signed, by the
// layout, totals that add up) the answer is true; refused by the authority, or a recipient that fails its check,
// it is false and the closing's confirmation stops.
TEST_F(NFCeDaVenda, ConsignadoDeclaradoPorNFe)
{
    shell::vLojaMod_UtilizarNFe_Acbr = true;
    shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe = true;
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, DATA, BRUTO, FRETE, DESCONTO, QTPARCELA) "
                     "values ('0100000901', 'K', '01', '000123', '2026-03-14', 25, 0, 0, 0)");
    for (auto [nro, prod, qt, preco] : {std::tuple{1, "00001", "2", "10"}, std::tuple{2, "00002", "1", "5"}})
        mestre->Escrever(std::string("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, "
                                     "QTDADE, QTDADESOL, PRECO, CST) values ('0100000901', '01', 'K', ") +
                         std::to_string(nro) + ", '" + prod + "', '001', '2026-03-14', " + qt + ", " + qt + ", " +
                         preco + ", '0102')");
    mestre->Escrever("update PROD01 set NCM = '96081000'");
    std::unique_ptr<TfrmFecharVenda> f(NovoForm<TfrmFecharVenda>(nullptr));
    f->FPedido = "0100000901";
    f->edCodClie->Text("000123");
    DanfeEmPdf desviar(Temporaria());

    autoridade.ResponderAutorizacao(100);
    ASSERT_TRUE(f->ECF_CupomConsignado(f.get())) << ::testing::PrintToString(gravador.Textos());
    IntegracaoLiberada();
    EXPECT_EQ(Ler("select MODELO, substring(XMLSTATUS from 1 for 3) from NOTA01 where PEDIDO = '0100000901'"),
              "55|100");
    const std::string xml = Ler("select XML from NOTA01 where PEDIDO = '0100000901'");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    const dfe::TNFe n = dfe::NFe_LerXml(xml);
    EXPECT_TRUE(PagamentosFecham(n));
    EXPECT_EQ(dfe::NFe_TotaisConferir(n), "");
    EXPECT_EQ(n.total.ICMSTot.vNF, M("25"));
    EXPECT_EQ(n.dest.CPF, "12345678909");

    // Refused by the authority: not issued, and the answer says so.
    mestre->Escrever("delete from NOTA01");
    mestre->Escrever("delete from NOTA01_STATUS");
    autoridade.ResponderAutorizacao(539);
    autoridade.ResponderConsulta(217);
    gravador.Esquecer();
    EXPECT_FALSE(f->ECF_CupomConsignado(f.get()));
    IntegracaoLiberada();

    // A recipient that is not registered: nothing numbered or recorded.
    mestre->Escrever("delete from NOTA01");
    mestre->Escrever("delete from NOTA01_STATUS");
    f->edCodClie->Text("999999");
    gravador.Esquecer();
    EXPECT_FALSE(f->ECF_CupomConsignado(f.get()));
    IntegracaoLiberada();
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "0");
    shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe = false;
}


// The recipient record: the customer's address only when complete in the store's state, else the store's
// municipality with no street; a company's CNPJ without the CPF question; a CPF only when it is to go on.
TEST_F(NFCeDaVenda, DestinatarioDoClienteOuMunicipioDaLoja)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    TNFCeLoja loja;
    ASSERT_TRUE(NFCe_LojaLer(q, "01", loja));
    const struct {
        const char* nome;
        const char* ajuste;
        bool cpfSim;
        const char *documento, *bairro, *endereco, *cep;
        bool doCliente, perguntado;
    } casos[] = {
        {"completo no estado", "", true, "12345678909", "MOOCA", "RUA A", "03101000", true, true},
        {"cpf recusado", "", false, "", "MOOCA", "RUA A", "03101000", true, true},
        {"sem rua", "update CLIE01 set ENDE = null", true, "12345678909", "", "", "", false, true},
        {"empresa", "update CLIE01 set CPF = null, CGC = '11.444.777/0001-61'", true, "11444777000161", "MOOCA",
         "RUA A", "03101000", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        mestre->Escrever("update CLIE01 set CPF = '12345678909', CGC = null, ENDE = 'RUA A' where CODCLIE = '000123'");
        if (*c.ajuste)
            mestre->Escrever(std::string(c.ajuste) + " where CODCLIE = '000123'");
        TNFCeVenda v;
        v.CodClie = "000123";
        bool perguntado = false;
        v.CpfIncluir = [&](const std::string&, Currency) {
            perguntado = true;
            return c.cpfSim;
        };
        TNFCeDestinatario d;
        ASSERT_TRUE(NFCe_DestinatarioCarregar(q, v, loja, d));
        EXPECT_EQ(d.Documento, c.documento);
        EXPECT_EQ(d.Empresa, std::string(c.documento).size() == 14);
        EXPECT_EQ(d.EnderecoDoCliente, c.doCliente);
        EXPECT_EQ(d.Bairro, c.bairro);
        EXPECT_EQ(d.Endereco, c.endereco);
        EXPECT_EQ(d.Cep, c.cep);
        EXPECT_EQ(d.CodUf + "|" + d.UF + "|" + d.CodCida + "|" + d.Cidade, "35|SP|3550308|SÃO PAULO");
        EXPECT_EQ(perguntado, c.perguntado);
    }
}

} // namespace uFecharVendaNFCe_teste
