#include "nfe/uNFeIntegPedido.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "nfe/PedidoNFeDeTeste.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/dfe/TotaisDoXml.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "nfe/uMovi01Calc.h"
#include "plataforma/windows/Registro.h"
#include "shell/uDMMaster.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <QByteArray>
#include <openssl/sha.h>
#include <pugixml.hpp>

namespace {

using namespace nfe;
using namespace nfe_teste;

TEST_F(PedidoNFe, TiposDePedido)
{
    // Sales: by an NF-e of its own; with an NFC-e and a coupon; of a fiscal coupon only.
    Pedido("0100000001", "1", "01", "000001", ", NF, PEDIDOORIGEM", ", '0', 'PC-778'");
    Nota("0100000001", "000101", "55", "5102");
    Item("0100000001", "01", "1", "00001", "3", "0.335");
    Item("0100000001", "01", "1", "00002", "1", "50.005");
    Pedido("0100000002", "1", "01", "000001", ", NF", ", '4567'");
    Nota("0100000002", "000777", "65", "5102", kChaveNFCe);
    Nota("0100000002", "000102", "55", "5102");
    Item("0100000002", "01", "1", "00001", "1", "30");
    Pedido("0100000003", "B", "01", "000002", ", NF", ", '345'");
    Nota("0100000003", "000103", "55", "5102");
    Item("0100000003", "01", "B", "00001", "1", "20");
    // A purchase from the supplier, and its return by PEDI01ORIGEM.
    Pedido("0100000004", "2", "01", "000010", ", NF, NFE_CHAVE, PEDIDOIMP", ", '4321', '" + kChaveCompra + "', '55'");
    Nota("0100000004", "4321", "55", "2102");
    Pedido("0100000005", "6", "01", "000010", ", NUMNOTA", ", '000105'");
    Escrever("insert into PEDI01ORIGEM values ('0100000005', '0100000004')");
    Nota("0100000005", "000105", "55", "6202");
    // A customer return of the NFC-e sale.
    Pedido("0100000006", "5", "01", "000001", ", NUMNOTA, PEDIDOORIGEM", ", '000106', '0100000002'");
    Nota("0100000006", "000106", "55", "1202");
    // A transfer to store 02 and a consignment and its return.
    Pedido("0100000007", "3", "01", "", ", NUMNOTA, CONDICAO, OBSP1", ", '000107', '02', '6152-TRANSF. DE MERCADORIA'");
    Nota("0100000007", "000107", "55", "6152");
    Pedido("0100000008", "K", "01", "000002", ", NUMNOTA, CODACES", ", '000108', ''");
    Nota("0100000008", "000108", "55", "5917");
    Pedido("0100000009", "K", "01", "000002", ", NUMNOTA, CODACES", ", '000109', 'F '");
    Nota("0100000009", "000109", "55", "1918");

    const struct {
        const char* pedido;
        const char* natOp;
        dfe::TpcnTipoNFe tpNF;
        dfe::TpcnFinalidadeNFe finNFe;
        dfe::TpcnDestinoOperacao idDest;
        int nNF;
        const char* refs;  // refNFe keys or refECF "2D/nECF/nCOO", ";"-joined
        TPedi01TipoOpr tipoOpr;
    } casos[] = {
        {"0100000001", "VENDA", dfe::tnSaida, dfe::fnNormal, dfe::doInterna, 101, "", shell::TTipo1},
        {"0100000002", "LANCAMENTO EFETUADO EM DECORRENCIA EMISSAO EM ECF", dfe::tnSaida, dfe::fnNormal,
         dfe::doInterna, 102, "NFCE", shell::TTipo1},
        {"0100000003", "LANCAMENTO EFETUADO EM DECORRENCIA EMISSAO EM ECF", dfe::tnSaida, dfe::fnNormal,
         dfe::doInterna, 103, "2D/1/345", shell::TTipoNenhum},
        {"0100000004", "COMPRA", dfe::tnEntrada, dfe::fnNormal, dfe::doInterestadual, 4321, "", shell::TTipo2},
        {"0100000005", "DEVOLUÇÃO", dfe::tnSaida, dfe::fnDevolucao, dfe::doInterestadual, 105, "COMPRA",
         shell::TTipo6},
        {"0100000006", "Devolução de Venda", dfe::tnEntrada, dfe::fnDevolucao, dfe::doInterna, 106, "NFCE",
         shell::TTipo5},
        {"0100000007", "TRANSF. DE MERCADORIA", dfe::tnSaida, dfe::fnNormal, dfe::doInterestadual, 107, "",
         shell::TTipo3},
        {"0100000008", "Remessa de merc. ou bem para demonstração, mostruário", dfe::tnSaida, dfe::fnNormal,
         dfe::doInterna, 108, "", shell::TTipoK},
        {"0100000009", "Retorno de merc. ou bem remetido para demonst. mostru.", dfe::tnEntrada, dfe::fnNormal,
         dfe::doInterna, 109, "", shell::TTipoK_Dev},
    };
    // Returns to the supplier ask for the exit date.
    gravador.Responder(core::tmbSim);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        ASSERT_TRUE(Carregar(c.pedido));
        ASSERT_EQ(nfe->NotasFiscais.Count(), 1);
        const dfe::TIde& ide = Nota0().ide;
        EXPECT_EQ(ide.natOp, c.natOp);
        EXPECT_EQ(ide.tpNF, c.tpNF);
        EXPECT_EQ(ide.finNFe, c.finNFe);
        EXPECT_EQ(ide.idDest, c.idDest);
        EXPECT_EQ(ide.nNF, c.nNF);
        EXPECT_EQ(estado.vTipoOpr, c.tipoOpr);
        std::string refs;
        for (const dfe::TNFref& r : ide.NFref) {
            refs += refs.empty() ? "" : ";";
            refs += r.refNFe == kChaveNFCe     ? "NFCE"
                    : r.refNFe == kChaveCompra ? "COMPRA"
                    : !r.refNFe.empty()        ? r.refNFe
                                               : r.refECF.mod + "/" + std::to_string(r.refECF.nECF) + "/" +
                                              std::to_string(r.refECF.nCOO);
        }
        EXPECT_EQ(refs, c.refs);
        EXPECT_EQ(ide.cNF, std::stoi(std::string(c.pedido).substr(2)));
        EXPECT_EQ(ide.cUF, 35);
        EXPECT_EQ(ide.cMunFG, 3550308);
        EXPECT_EQ(ide.verProc, "201");
        EXPECT_EQ(ide.tpAmb, dfe::taHomologacao);
        EXPECT_EQ(ide.tpEmis, dfe::teNormal);
        EXPECT_DOUBLE_EQ(std::floor(ide.dhEmi), EncodeDate(2026, 3, 14));
    }
    // The sale's products total rounds each row to cents, worked exactly with a half to even: 3 x 0.335 and
    // 50.005 are 1.00 and 50.00 (their binary values, just above the half, would give 1.01 and 50.01), 51.00
    // where the rounded sum would be 51.01. The customer's order number is kept.
    ASSERT_TRUE(Carregar("0100000001"));
    EXPECT_EQ(estado.c_bruto, Currency::Ler("51,00"));
    EXPECT_EQ(estado.vXPed, "PC-778");
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Deseja colocar data/hora da saída na NFe?"});
}

TEST_F(PedidoNFe, DocumentoXmlDoCabecalho)
{
    Pedido("0100000011", "1", "01", "000001", ", OBS", ", 'ENTREGAR À TARDE'");
    Nota("0100000011", "000111", "55", "5102");
    Item("0100000011", "01", "1", "00001", "1", "10");
    ASSERT_TRUE(Carregar("0100000011"));
    const std::string xml = Xml();
    const dfe::TNFe lida = dfe::NFe_LerXml(xml);
    EXPECT_EQ(lida.Emit.CNPJ, "12345678000195");
    EXPECT_EQ(lida.Emit.IE, "111222333444");
    EXPECT_EQ(lida.Emit.xNome, "LOJA CENTRO LTDA");
    EXPECT_EQ(lida.Emit.enderEmit.xMun, "SAO PAULO");
    EXPECT_EQ(lida.Emit.enderEmit.CEP, "01310100");
    EXPECT_EQ(lida.Emit.enderEmit.fone, "1132323232");
    EXPECT_EQ(lida.Emit.IM, "");  // only in DF or for driving schools
    EXPECT_EQ(lida.Emit.CRT, dfe::crtSimplesNacional);
    EXPECT_EQ(lida.dest.CNPJ, "11444777000161");
    EXPECT_EQ(lida.dest.CPF, "");
    EXPECT_EQ(lida.dest.indIEDest, dfe::inContribuinte);
    EXPECT_EQ(lida.dest.IE, "110042490114");
    EXPECT_EQ(lida.ide.indFinal, dfe::cfNao);
    EXPECT_EQ(lida.ide.indPres, dfe::pcPresencial);
    EXPECT_EQ(lida.dest.enderDest.xLgr, "RUA DAS FLORES10 2");
    EXPECT_EQ(lida.dest.enderDest.nro, "0");
    EXPECT_EQ(lida.dest.enderDest.xMun, "SAO PAULO");
    EXPECT_EQ(lida.dest.enderDest.UF, "SP");
    EXPECT_EQ(lida.dest.enderDest.cMun, 3550308);
    EXPECT_EQ(lida.dest.enderDest.cPais, 1058);
    // The store's e-mail goes along only while the store does not send by itself.
    EXPECT_EQ(lida.dest.email, "compras@mercado.com.br");
    EXPECT_TRUE(lida.autXML.empty());
    EXPECT_EQ(estado.vPedidoOBS, "ENTREGAR A TARDE");
    // "&" is escaped once by the writer.
    EXPECT_NE(xml.find("<xNome>MERCADO A &amp; B LTDA</xNome>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("&amp;amp;"), std::string::npos);

    shell::vLojaMod_UtilizarNFe_Acbr = false;
    ASSERT_TRUE(Carregar("0100000011"));
    EXPECT_EQ(Nota0().dest.email, "compras@mercado.com.br;loja@centro.com.br");
}

TEST_F(PedidoNFe, DestinatarioSemInscricaoNaoContribuinteConsumidorFinal)
{
    Pedido("0100000021", "1", "01", "000002");
    Nota("0100000021", "000121", "55", "5102");
    ASSERT_TRUE(Carregar("0100000021"));
    const std::string xml = Xml();
    const dfe::TNFe lida = dfe::NFe_LerXml(xml);
    EXPECT_EQ(lida.dest.CPF, "12345678909");
    EXPECT_EQ(lida.dest.indIEDest, dfe::inNaoContribuinte);
    EXPECT_EQ(lida.ide.indFinal, dfe::cfConsumidorFinal);
    EXPECT_EQ(xml.find("<IE></IE>"), std::string::npos);
    EXPECT_EQ(lida.dest.IE, "");

    // An exempt person of another state: not a contributor, final consumer, interstate.
    Pedido("0100000022", "1", "01", "000003");
    Nota("0100000022", "000122", "55", "6102");
    ASSERT_TRUE(Carregar("0100000022"));
    EXPECT_EQ(Nota0().dest.indIEDest, dfe::inNaoContribuinte);
    EXPECT_EQ(Nota0().ide.indFinal, dfe::cfConsumidorFinal);
    EXPECT_EQ(Nota0().ide.idDest, dfe::doInterestadual);
    EXPECT_EQ(Nota0().ide.indPres, dfe::pcOutros);
    EXPECT_EQ(Nota0().dest.enderDest.UF, "RJ");
}

TEST_F(PedidoNFe, ContingenciaComADataDoPedido)
{
    Pedido("0100000031", "1", "01", "000001");
    Nota("0100000031", "000131", "55", "5102");
    shell::vCfg_NFeGeral_FormaEmis = 1;
    shell::vCfg_NFeWebServ_TpAmb = 0;
    ASSERT_TRUE(Carregar("0100000031"));
    const dfe::TNFe lida = dfe::NFe_LerXml(Xml());
    EXPECT_EQ(lida.ide.tpEmis, dfe::teContingencia);
    EXPECT_EQ(lida.ide.tpAmb, dfe::taProducao);
    EXPECT_DOUBLE_EQ(std::floor(lida.ide.dhEmi), EncodeDate(2026, 3, 10));
    EXPECT_DOUBLE_EQ(lida.ide.dhCont, lida.ide.dhEmi);
    EXPECT_EQ(lida.ide.xJust, "Sem acesso a internet");
    // The exit date stays the business date.
    EXPECT_DOUBLE_EQ(std::floor(lida.ide.dhSaiEnt), EncodeDate(2026, 3, 14));
}

TEST_F(PedidoNFe, SerieDaEstacaoSalvoCompras)
{
    Pedido("0100000041", "1", "01", "000001");
    Nota("0100000041", "000141", "55", "5102");
    Pedido("0100000042", "2", "01", "000010", ", NF", ", '55'");
    Nota("0100000042", "55", "55", "2102");
    const struct { const char* serieEstacao; const char* pedido; int serie; } casos[] = {
        {"001", "0100000041", 1}, {"002", "0100000041", 2}, {"", "0100000041", 1}, {"002", "0100000042", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.serieEstacao) + " " + c.pedido);
        shell::vCfg_SerieNFe = c.serieEstacao;
        ASSERT_TRUE(Carregar(c.pedido));
        EXPECT_EQ(Nota0().ide.serie, c.serie);
    }
}

TEST_F(PedidoNFe, LojaDaBahiaAutorizaUmXml)
{
    Pedido("0200000051", "1", "02", "000001");
    Nota("0200000051", "000151", "55", "6102");
    ASSERT_TRUE(Carregar("0200000051", false, "02"));
    const dfe::TNFe lida = dfe::NFe_LerXml(Xml());
    ASSERT_EQ(lida.autXML.size(), 1u);
    EXPECT_EQ(lida.autXML[0].CNPJ, "13937073000156");
    EXPECT_EQ(lida.ide.cUF, 29);
    EXPECT_EQ(lida.Emit.CRT, dfe::crtRegimeNormal);
}

TEST_F(PedidoNFe, DevolucaoDeCfeDeOutroEstadoTemOEnderecoDaLoja)
{
    Pedido("0100000061", "1", "01", "000003", ", NFE_CHAVE, PEDIDOIMP", ", '', '59'");
    Pedido("0100000062", "5", "01", "000003", ", NUMNOTA, PEDIDOORIGEM", ", '000162', '0100000061'");
    Nota("0100000062", "000162", "55", "1202");
    ASSERT_TRUE(Carregar("0100000062"));
    const dfe::TNFe& n = Nota0();
    EXPECT_EQ(n.ide.natOp, "DEVOLUCAO DE VENDA");
    EXPECT_EQ(n.ide.finNFe, dfe::fnDevolucao);
    EXPECT_EQ(n.ide.idDest, dfe::doInterna);
    EXPECT_TRUE(n.ide.NFref.empty());
    EXPECT_EQ(n.dest.enderDest.UF, "SP");
    EXPECT_EQ(n.dest.enderDest.xLgr, "AV PAULISTA");
    EXPECT_EQ(n.dest.enderDest.nro, "1000");
    EXPECT_EQ(n.dest.enderDest.cMun, 3550308);
    EXPECT_EQ(n.dest.enderDest.CEP, "01310100");
    EXPECT_EQ(n.dest.xNome, "MARIA SOUZA");
}

TEST_F(PedidoNFe, DevolucaoDeNotaDePapelReferenciaModelo1)
{
    Pedido("0100000071", "2", "01", "000010", ", NF, PEDIDOIMP, FONE", ", '9876', '01', '3'");
    Pedido("0100000072", "n", "01", "000010", ", NUMNOTA", ", '000172'");
    Escrever("insert into PEDI01ORIGEM values ('0100000072', '0100000071')");
    Nota("0100000072", "000172", "55", "6202");
    gravador.Responder(core::tmbNao);
    ASSERT_TRUE(Carregar("0100000072"));
    const dfe::TNFe lida = dfe::NFe_LerXml(Xml());
    ASSERT_EQ(lida.ide.NFref.size(), 1u);
    const dfe::TRefNF& r = lida.ide.NFref[0].refNF;
    EXPECT_EQ(r.cUF, 33);
    EXPECT_EQ(r.AAMM, "2603");
    EXPECT_EQ(r.CNPJ, "33000167000101");
    EXPECT_EQ(r.mod, 1);
    EXPECT_EQ(r.serie, 3);
    EXPECT_EQ(r.nNF, 9876);
    EXPECT_EQ(lida.ide.natOp, "DEVOLUCAO");  // kind "n" is not in the CFOP table
}

TEST_F(PedidoNFe, TiposSemNFeOuSemDirecao)
{
    Pedido("0100000081", "G", "01", "");
    Pedido("0100000082", "7", "01", "000001", ", NUMNOTA", ", '000182'");
    Nota("0100000082", "000182", "55", "5102");
    EXPECT_FALSE(Carregar("0100000081"));
    EXPECT_FALSE(Carregar("0100000082"));
    EXPECT_EQ(nfe->NotasFiscais.Count(), 0);
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"Operação de tipo \"G\" não foi programada para emissão de NF-e!",
                                        "Falta definir operação de tipo \"7\" como entrada ou como saída, verifique!"}));
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().largura, 500);

    // Kind "7" by CFOP: a shipment out and its return.
    Pedido("0100000083", "7", "01", "000001", ", NUMNOTA, CODAREA", ", '000183', '996'");
    Nota("0100000083", "000183", "55", "5904");
    Pedido("0100000084", "7", "01", "000001", ", NUMNOTA, CODAREA", ", '000184', '996'");
    Nota("0100000084", "000184", "55", "1904");
    ASSERT_TRUE(Carregar("0100000083"));
    EXPECT_EQ(Nota0().ide.tpNF, dfe::tnSaida);
    EXPECT_EQ(Nota0().ide.natOp, "CONSIGNACAO");
    ASSERT_TRUE(Carregar("0100000084"));
    EXPECT_EQ(Nota0().ide.tpNF, dfe::tnEntrada);
    EXPECT_EQ(Nota0().ide.finNFe, dfe::fnDevolucao);
}

TEST_F(PedidoNFe, SaidaPerguntadaNaDevolucaoPelaArea)
{
    Pedido("0100000091", "1", "01", "000001", ", CODAREA", ", '999'");
    Nota("0100000091", "000191", "55", "5102");
    gravador.Responder(core::tmbNao);
    ASSERT_TRUE(Carregar("0100000091"));
    EXPECT_EQ(Nota0().ide.dhSaiEnt, 0);
    EXPECT_EQ(Nota0().ide.natOp, "DEVOLUCAO");
    EXPECT_EQ(gravador.Ultima().texto, "Deseja colocar data/hora da saída na NFe?");
    EXPECT_EQ(gravador.Ultima().largura, 330);
    gravador.Responder(core::tmbSim);
    ASSERT_TRUE(Carregar("0100000091"));
    EXPECT_DOUBLE_EQ(std::floor(Nota0().ide.dhSaiEnt), EncodeDate(2026, 3, 14));
}

TEST_F(PedidoNFe, PreviaSemNota01)
{
    Pedido("0100000101", "6", "01", "000010", ", BANCO", ", '5102'");
    Item("0100000101", "01", "6", "00001", "3", "10");
    gravador.Responder(core::tmbNao);
    ASSERT_TRUE(Carregar("0100000101", true));
    EXPECT_EQ(estado.vCFOP, "5102");
    EXPECT_EQ(Nota0().ide.natOp, "VENDA DE MERCADORIA");
    EXPECT_EQ(estado.c_bruto, Currency(30));
    Pedido("0100000102", "1", "01", "000001");
    ASSERT_TRUE(Carregar("0100000102", true));
    EXPECT_EQ(Nota0().ide.nNF, 1);
    // Outside preview the order needs its NOTA01 row.
    EXPECT_FALSE(Carregar("0100000102"));
}

TEST_F(PedidoNFe, DescontoSimuladoPelaQuantidadeOuPeloPreco)
{
    Pedido("0100000111", "1", "01", "000001");
    Nota("0100000111", "000111", "55", "5102");
    Item("0100000111", "01", "1", "00001", "10", "10");
    Item("0100000111", "01", "1", "00002", "1", "50");
    // 15 of a gross of 150: a rate of 0.1.
    Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100000111', '" +
                     shell::Pedi01Cpl_ModuloToStr(shell::pcVenda_NFeComDescontoSimulado) + "', 'DESCONTO', '15.00')");
    shell::vPar_Venda_NFeComDescontoSimulado = true;
    const struct { bool porPreco; const char* total; } casos[] = {
        {false, "140"},  // 10 units lose 1, the single unit keeps its one
        {true, "135"},   // every price loses 10%
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porPreco);
        shell::vPar_Venda_NFeComDescontoSimuladoPor = c.porPreco;
        ASSERT_TRUE(Carregar("0100000111"));
        EXPECT_EQ(estado.vDescontoSimulado, Currency(15));
        EXPECT_DOUBLE_EQ(estado.vDescontoSimuladoPerc, 0.1);
        EXPECT_EQ(estado.c_bruto, Currency::Ler(c.total));
    }
    shell::vPar_Venda_NFeComDescontoSimulado = false;
    ASSERT_TRUE(Carregar("0100000111"));
    EXPECT_EQ(estado.c_bruto, Currency(150));
}

TEST_F(PedidoNFe, ImportacaoMostraADeclaracaoNoFormulario)
{
    Pedido("0100000121", "2", "01", "000010", ", NF", ", '777'");
    Nota("0100000121", "777", "55", "3102");
    Pedido("0100000122", "2", "01", "000010", ", NF", ", '778'");
    Nota("0100000122", "778", "55", "2102");
    ModalTeste::Escopo escopo;
    std::unique_ptr<TfrmPedidosDeVenda_NFe_Integracao> form(NovoForm<TfrmPedidosDeVenda_NFe_Integracao>(nullptr));
    form->Edt_nDI->Text("antigo");
    bool marcado = false;
    TDateTime data = 0;
    ModalTeste::Registrar<TfrmPedidosDeVenda_NFe_Integracao>([&](TfrmPedidosDeVenda_NFe_Integracao& f) {
        marcado = f.cbInformarDI->Checked();
        data = f.Edt_dDi->Date();
        EXPECT_EQ(f.Notebook1->PageIndex(), 1);
        EXPECT_EQ(f.Edt_nDI->Text(), "");
        // The page closes with its required fields filled.
        f.Edt_nDI->Text("2601234");
        f.Edt_UFDesemb->ItemIndex(0);
        f.Edt_xLocDesemb->ItemIndex(0);
        f.Edt_cExportador->Text("EXP-1");
        ModalTeste::Clicar(*f.Btn_Ok);
    });
    TACBrNFe componente;
    ASSERT_TRUE(form->NFeInteg_PedidoCarregar(form.get(), componente, form->QryConsulta1, "01", "0100000121", false));
    EXPECT_TRUE(marcado);
    EXPECT_DOUBLE_EQ(data, EncodeDate(2026, 3, 14));
    const dfe::TNFe& n = componente.NotasFiscais[0].NFe;
    EXPECT_EQ(n.ide.idDest, dfe::doExterior);
    EXPECT_EQ(n.dest.CNPJ, "");
    EXPECT_EQ(n.dest.indIEDest, dfe::inNaoContribuinte);
    // Another CFOP resets the page without showing it.
    ASSERT_TRUE(form->NFeInteg_PedidoCarregar(form.get(), componente, form->QryConsulta1, "01", "0100000122", false));
    EXPECT_FALSE(form->cbInformarDI->Checked());
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
}

TEST_F(PedidoNFe, DocumentosReferenciadosETransportadora)
{
    // Two purchases returned together, the one without a NOTA01 row by its own data.
    Pedido("0100000131", "2", "01", "000010", ", NF, NFE_CHAVE, PEDIDOIMP, FONE", ", '9', '" + kChaveCompra +
                                                                                    "', '55', '2'");
    Nota("0100000131", "9", "55", "2102", kChaveCompra);
    Pedido("0100000132", "2", "01", "000010", ", NF, PEDIDOIMP, FONE", ", '12', '01', '4'");
    Pedido("0100000133", "6", "01", "000010", ", NUMNOTA", ", '000133'");
    Escrever("insert into PEDI01ORIGEM values ('0100000133', '0100000131')");
    Escrever("insert into PEDI01ORIGEM values ('0100000133', '0100000132')");
    Nota("0100000133", "000133", "55", "6202");
    Escrever("insert into FORN01 (CODFORN, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP) values "
                     "('000020', 'TRANSPORTES JÁ', '44.555.666/0001-77', '123456', '35', '3550308', 'RUA D', "
                     "'BRAS', '03001000')");
    Escrever("insert into PEDI01TRANSP (PEDIDO, CODTRANSP, PLACA) values ('0100000133', '000020', 'ABC1D23')");
    gravador.Responder(core::tmbNao);
    ASSERT_TRUE(Carregar("0100000133"));

    TVirtualTable& o = estado.Pedi01_PedidoOrigem;
    ASSERT_EQ(o.RecordCount(), 2);
    EXPECT_EQ(o.FieldByName("Pedido").AsString(), "0100000132");  // on the first row: no NOTA01 number sorts first
    EXPECT_EQ(o.FieldByName("Numero").AsString(), "12");
    EXPECT_EQ(o.FieldByName("Modelo").AsString(), "01");
    EXPECT_EQ(o.FieldByName("Serie").AsString(), "4");
    EXPECT_DOUBLE_EQ(o.FieldByName("Emissao").AsDateTime(), EncodeDate(2026, 3, 10));
    o.Next();
    EXPECT_EQ(o.FieldByName("Nfe_Chave").AsString(), kChaveCompra);
    EXPECT_EQ(o.FieldByName("Numero").AsString(), "9");
    const auto& refs = Nota0().ide.NFref;
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].refNF.nNF, 12);
    EXPECT_EQ(refs[0].refNF.serie, 4);
    EXPECT_EQ(refs[1].refNFe, kChaveCompra);

    TVirtualTable& t = estado.cdsPedi01Transp;
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("Placa").AsString(), "ABC1D23");
    EXPECT_EQ(t.FieldByName("lkTransp_Nome").AsString(), "TRANSPORTES JÁ");
    EXPECT_EQ(t.FieldByName("lkTransp_CpfCnpj").AsString(), "44.555.666/0001-77");
    EXPECT_EQ(t.FieldByName("lkTransp_Cidade").AsString(), "SÃO PAULO");
    EXPECT_EQ(t.FieldByName("lkTransp_Uf").AsString(), "SP");
    // The order row stays open for the item builder.
    EXPECT_TRUE(estado.QryConsulta1.Active());
    EXPECT_EQ(estado.QryConsulta1.FieldByName("PEDIDO").AsString(), "0100000133");
}

TEST_F(PedidoNFe, DiferencialDeAliquotaDeIsentosDeOutroEstado)
{
    Pedido("0100000141", "1", "01", "000004");  // company, exempt, RJ
    Nota("0100000141", "000141", "55", "6102");
    Pedido("0100000142", "1", "01", "000003");  // person, exempt, RJ
    Nota("0100000142", "000142", "55", "6102");
    Pedido("0100000143", "1", "01", "000003");
    Nota("0100000143", "000143", "55", "6404");
    Pedido("0100000144", "B", "01", "000004");
    Nota("0100000144", "000144", "55", "6102");
    Pedido("0100000145", "1", "01", "000001");  // company with its IE, SP
    Nota("0100000145", "000145", "55", "5102");
    const struct { const char* pedido; bool parametro, diferencial; } casos[] = {
        {"0100000141", true, true},
        {"0100000141", false, false},  // the store parameter is off
        {"0100000142", true, true},    // a person buying with a CFOP of sale to another state
        {"0100000143", true, false},   // ... with another CFOP
        {"0100000144", true, false},   // an open sale of a company
        {"0100000145", true, false},   // inside the state
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.pedido) + (c.parametro ? " com parâmetro" : ""));
        shell::vLojaPar_NFeDiferencialDeAliquota = c.parametro;
        ASSERT_TRUE(Carregar(c.pedido));
        EXPECT_EQ(estado.vDiferencialDeAliquota, c.diferencial);
    }
}

TEST_F(PedidoNFe, TransferenciaParaOutraLojaESaidaNaDataDeFaturamento)
{
    Pedido("0100000151", "3", "01", "", ", NUMNOTA, CONDICAO", ", '000151', '02'");
    Nota("0100000151", "000151", "55", "6152");
    ASSERT_TRUE(Carregar("0100000151"));
    EXPECT_EQ(Nota0().ide.natOp, "Transferencia");
    EXPECT_EQ(Nota0().dest.CNPJ, "11222333000181");
    EXPECT_EQ(Nota0().dest.xNome, "LOJA SALVADOR LTDA");
    EXPECT_EQ(Nota0().dest.enderDest.UF, "BA");
    EXPECT_EQ(Nota0().dest.enderDest.xMun, "SALVADOR");
    EXPECT_EQ(Nota0().dest.indIEDest, dfe::inContribuinte);
    EXPECT_EQ(Nota0().dest.IE, "12345678");

    // A sale leaves on its invoicing date unless that is already past.
    const struct { const char* fatura; TDateTime saida; } casos[] = {
        {"'2026-03-20'", EncodeDate(2026, 3, 20)},
        {"'2026-03-12'", EncodeDate(2026, 3, 14)},
        {"null", EncodeDate(2026, 3, 14)},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fatura);
        const std::string pedido = "010000016" + std::to_string(n++);
        Pedido(pedido, "1", "01", "000001", ", DTA_FATU", std::string(", ") + c.fatura);
        Nota(pedido, "00016" + std::to_string(n), "55", "5102");
        ASSERT_TRUE(Carregar(pedido));
        EXPECT_DOUBLE_EQ(std::floor(Nota0().ide.dhSaiEnt), c.saida);
        EXPECT_DOUBLE_EQ(std::floor(Nota0().ide.dhEmi), EncodeDate(2026, 3, 14));
    }
}

TEST_F(ItensNFe, DocumentosDeCadaTipoAssinadosEValidos)
{
    // Sale of the Simples store, and a sale of its NFC-e.
    Pedido("0100000201", "1", "01", "000001", ", FRETE, DESCONTO, QTPARCELA", ", 1, 0, 0");
    Nota("0100000201", "000201", "55", "5102");
    ItemN("0100000201", "01", "1", 1, "00001", "001", "1", "10", ", CST", ", '0102'");
    ItemN("0100000201", "01", "1", 2, "00002", "001", "1", "10", ", CST", ", '0102'");
    ItemN("0100000201", "01", "1", 3, "00001", "002", "1", "10.01", ", CST", ", '0102'");
    Pedido("0100000202", "1", "01", "000001", ", NF", ", '4567'");
    Nota("0100000202", "000777", "65", "5102", kChaveNFCe);
    Nota("0100000202", "000202", "55", "5102");
    ItemN("0100000202", "01", "1", 1, "00003", "001", "1.5", "1.2345", ", CST, IDLOTE", ", '0500', 7");
    // Import of the normal store with its declaration.
    Pedido("0200000203", "2", "02", "000010", ", NF, ENCARGOS", ", '203', 30");
    Nota("0200000203", "203", "55", "3102");
    for (int i = 1; i <= 3; ++i)
        ItemN("0200000203", "02", "2", i, "00005", "001", "1", "100",
              ", CST, VL_BC, ALIQ_ICMS, VL_ICMS, VL_BC_PIS_COFINS, ALIQ_PIS, VL_PIS",
              ", '100', 100, 18, 18, 100, 1.65, 1.65");
    // Transfer to the Bahia store with three boxes of 10 kg; customer return of a CF-e; return to the supplier;
    // consignment.
    Pedido("0100000204", "3", "01", "", ", NUMNOTA, CONDICAO, VOLUMEQT, PESOBRT", ", '000204', '02', 3, 10");
    Nota("0100000204", "000204", "55", "6152");
    ItemN("0100000204", "01", "3", 1, "00002", "001", "2", "5", ", CST", ", '0102'");
    Pedido("0100000205", "1", "01", "000002", ", NFE_CHAVE, PEDIDOIMP", ", '" + kChaveNFCe + "', '59'");
    Pedido("0100000206", "5", "01", "000002", ", NUMNOTA, PEDIDOORIGEM, OBS",
           ", '000206', '0100000205', 'DEVOLUCAO DO CUPOM'");
    Nota("0100000206", "000206", "55", "1202");
    Escrever("update PEDI01 set BRUTO = 10 where PEDIDO = '0100000206'");
    ItemN("0100000206", "01", "5", 1, "00002", "001", "1", "10", ", CST, VL_IPI", ", '0102', 1.5");
    Pedido("0100000207", "6", "01", "000010", ", NUMNOTA, FRETE", ", '000207', 2");
    Nota("0100000207", "000207", "55", "6202");
    ItemN("0100000207", "01", "6", 1, "00005", "001", "2", "50", ", CST, ALIQ_IPI", ", '0900', 10");
    Pedido("0100000208", "K", "01", "000002", ", NUMNOTA, CODACES", ", '000208', ''");
    Nota("0100000208", "000208", "55", "5917");
    ItemN("0100000208", "01", "K", 1, "00001", "001", "1", "10", ", CST", ", '060'");
    // A sale of the normal store.
    Pedido("0200000209", "1", "02", "000006", ", QTPARCELA", ", 0");
    Nota("0200000209", "000209", "55", "5102");
    ItemN("0200000209", "02", "1", 1, "00001", "001", "2", "50", ", CST", ", '000'");

    Declaracao("26/0001234-5", "EXP-77", Currency(300));

    const struct { const char* pedido; const char* loja; const char* cfop1; const char* natOp; } casos[] = {
        {"0100000201", "01", "5102", "VENDA"},
        {"0100000202", "01", "5102", "LANCAMENTO EFETUADO EM DECORRENCIA EMISSAO EM ECF"},
        {"0200000203", "02", "3102", "COMPRA"},
        {"0100000204", "01", "6152", "Transferencia"},
        {"0100000206", "01", "1202", "DEVOLUCAO DE VENDA"},
        {"0100000207", "01", "6202", "DEVOLUÇÃO"},
        {"0100000208", "01", "5912", "Remessa de merc. ou bem para demonstração, mostruário"},
        {"0200000209", "02", "5102", "VENDA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        ASSERT_TRUE(Gerar(c.pedido, c.loja));
        Assinado();
        EXPECT_EQ(X("ide/natOp"), c.natOp);
        EXPECT_EQ(X("det/prod/CFOP"), c.cfop1);
        EXPECT_EQ(X("infRespTec/CNPJ"), "07526557000100");
        EXPECT_EQ(X("infRespTec/fone"), "1140040000");
    }

    // The sale: freight 1.00 and discount 1.00 shared 0.33, 0.33 and the rest; the freight inside vOutro.
    ASSERT_TRUE(Gerar("0100000201"));
    Assinado();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const std::string parte = i < 3 ? "0.33" : "0.34";
        EXPECT_EQ(X("det[" + std::to_string(i) + "]/prod/vOutro"), parte);
        EXPECT_EQ(X("det[" + std::to_string(i) + "]/prod/vDesc"), parte);
    }
    EXPECT_EQ(X("det/prod/vFrete"), "<sem det/prod/vFrete>");
    EXPECT_EQ(X("total/ICMSTot/vFrete"), "0.00");
    EXPECT_EQ(X("total/ICMSTot/vOutro"), "1.00");
    EXPECT_EQ(X("total/ICMSTot/vDesc"), "1.00");
    EXPECT_EQ(X("total/ICMSTot/vNF"), "30.01");
    // GTINs: the first code; a wrong first code passed over; a variant's size in the additional text.
    EXPECT_EQ(X("det/prod/cEAN"), "7891000000014");
    EXPECT_EQ(X("det[2]/prod/cEAN"), "7891000000021");
    EXPECT_EQ(X("det/infAdProd"), "EAN: 7891000000014");
    EXPECT_EQ(X("det[3]/infAdProd"), "EAN: 7891000000038, Tam.: 2");
    EXPECT_EQ(X("det/prod/uCom"), "CX");
    EXPECT_EQ(X("det[2]/prod/uCom"), "UN");
    EXPECT_EQ(X("det/imposto/ICMS/ICMSSN102/CSOSN"), "102");
    // A Simples store: no IBS/CBS group, so neither their totals nor vNFTot.
    EXPECT_EQ(X("det/imposto/IBSCBS/CST"), "<sem det/imposto/IBSCBS/CST>");
    EXPECT_EQ(X("total/IBSCBSTot/vBCIBSCBS"), "<sem total/IBSCBSTot/vBCIBSCBS>");
    EXPECT_EQ(X("total/vNFTot"), "<sem total/vNFTot>");
    EXPECT_NE(X("infAdic/infCpl").find("nao gera direito a credito de IPI e ISS. Nos termos do artigo 23 da lei "
                                       "123/2006."),
              std::string::npos);
    EXPECT_EQ(X("ide/indIntermed"), "<sem ide/indIntermed>");  // a sale at the counter

    // The sale of the NFC-e: the truncated price, the lot with its decimals, the medicine's padded code.
    ASSERT_TRUE(Gerar("0100000202"));
    Assinado();
    EXPECT_EQ(X("det/prod/vUnCom"), "1.2345");
    EXPECT_EQ(X("det/prod/vProd"), "1.85");
    EXPECT_EQ(X("det/prod/cEAN"), "SEM GTIN");
    EXPECT_EQ(X("det/prod/rastro/qLote"), "1.500");
    EXPECT_EQ(X("det/prod/rastro/nLote"), "L2026A");
    EXPECT_EQ(X("det/prod/med/cProdANVISA"), "0000001057300");
    EXPECT_EQ(X("ide/NFref/refNFe"), kChaveNFCe);

    // The import: a DI per item, II base 100.00 and II 18.00 each, 54.00 in all; IPI "03" with cEnq "999". The
    // station's store is now of the normal regime.
    shell::vCfg_LOJA = "02";
    ASSERT_TRUE(Gerar("0200000203", "02"));
    Assinado();
    for (int i = 1; i <= 3; ++i) {
        const std::string d = "det[" + std::to_string(i) + "]/";
        EXPECT_EQ(X(d + "imposto/II/vBC"), "100.00");
        EXPECT_EQ(X(d + "imposto/II/vII"), "18.00");
        EXPECT_EQ(X(d + "imposto/IPI/cEnq"), "999");
        EXPECT_EQ(X(d + "imposto/IPI/IPINT/CST"), "03");
        EXPECT_EQ(X(d + "prod/DI/adi/nAdicao"), std::to_string(i));
        EXPECT_EQ(X(d + "prod/DI/adi/cFabricante"), "000010");
        EXPECT_EQ(X(d + "prod/vOutro"), "10.00");  // the charges of 30.00
    }
    EXPECT_EQ(X("det/prod/DI/nDI"), "26 00012345");
    EXPECT_EQ(X("total/ICMSTot/vII"), "54.00");
    EXPECT_EQ(X("total/ICMSTot/vICMS"), "54.00");
    EXPECT_EQ(X("total/ICMSTot/vNF"), "384.00");  // 300 + 30 of charges + 54 of II
    EXPECT_EQ(X("det/imposto/IBSCBS/gIBSCBS/gIBSUF/vIBSUF"), "0.10");
    EXPECT_EQ(X("det/imposto/IBSCBS/gIBSCBS/gCBS/vCBS"), "0.90");
    EXPECT_EQ(X("total/IBSCBSTot/gIBS/vIBS"), "0.30");
    EXPECT_EQ(X("total/IBSCBSTot/gCBS/vCBS"), "2.70");
    // Issued in 2026 the IBS and CBS are not added; from 2027 they are.
    EXPECT_EQ(X("det/vItem"), "128.00");  // 100 + 10 of charges + 18 of II
    EXPECT_EQ(X("total/vNFTot"), "384.00");
    shell::vDataHoje = EncodeDate(2027, 1, 4);
    ASSERT_TRUE(Gerar("0200000203", "02"));
    Assinado();
    EXPECT_EQ(X("det/vItem"), "129.00");  // and 0.10 of IBS and 0.90 of CBS
    EXPECT_EQ(X("total/vNFTot"), "387.00");
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    // Without the check box no declaration.
    estado.vDeclImportacao.Informar = false;
    ASSERT_TRUE(Gerar("0200000203", "02"));
    EXPECT_TRUE(Nota0().det[0].prod.DI.empty());

    // The transfer: three boxes, 10 kg less 3 %.
    ASSERT_TRUE(Gerar("0100000204"));
    Assinado();
    EXPECT_EQ(X("transp/vol/qVol"), "3");
    EXPECT_EQ(X("transp/vol/esp"), "Caixa");
    EXPECT_EQ(X("transp/vol/pesoB"), "10.000");
    EXPECT_EQ(X("transp/vol/pesoL"), "9.700");
    EXPECT_EQ(X("pag/detPag/tPag"), "90");

    // The CF-e's return: the key for the tax authority and the returned IPI.
    ASSERT_TRUE(Gerar("0100000206"));
    Assinado();
    EXPECT_EQ(X("infAdic/infAdFisco"), "DEVOLUCAO DO CUPOM REFERENTE A CHAVE " + kChaveNFCe);
    EXPECT_EQ(X("det/impostoDevol/IPI/vIPIDevol"), "1.50");
    EXPECT_EQ(X("total/ICMSTot/vIPIDevol"), "1.50");

    // The return to the supplier carries its freight in vFrete and its IPI.
    ASSERT_TRUE(Gerar("0100000207"));
    Assinado();
    EXPECT_EQ(X("det/prod/vFrete"), "2.00");
    EXPECT_EQ(X("total/ICMSTot/vFrete"), "2.00");
    EXPECT_EQ(X("det/imposto/IPI/IPINT/CST"), "53");  // a return document

    // Consignment: CFOP 5912 and CSOSN 400 whatever the item says.
    ASSERT_TRUE(Gerar("0100000208"));
    Assinado();
    EXPECT_EQ(X("det/imposto/ICMS/ICMSSN102/CSOSN"), "400");

    // The normal store's sale: IBS/CBS on its base.
    ASSERT_TRUE(Gerar("0200000209", "02"));
    Assinado();
    EXPECT_EQ(X("det/imposto/ICMS/ICMS00/vBC"), "100.00");
    EXPECT_EQ(X("det/imposto/ICMS/ICMS00/vICMS"), "18.00");
    EXPECT_EQ(X("det/imposto/IBSCBS/CST"), "000");
    EXPECT_EQ(X("det/imposto/IBSCBS/cClassTrib"), "000001");
    EXPECT_EQ(X("det/imposto/IBSCBS/gIBSCBS/vBC"), "100.00");
    EXPECT_EQ(X("total/vNFTot"), "100.00");  // in 2026 vNF itself
}

TEST_F(ItensNFe, BasesDoIcmsDoItem)
{
    // Store 02 (normal regime, BA) to a Simples recipient in BA and to a normal one.
    const struct {
        const char* cliente;
        const char* prod;
        const char* cst;
        const char* colunas;
        const char* valores;
        const char* campo;
        const char* esperado;
    } casos[] = {
        // Reduced base: 12 of 18 is 0.6667, 66.67 of 100.00; pRedBC the 33.33 % taken off.
        {"000006", "00004", "020", "", "", "det/imposto/ICMS/ICMS20/vBC", "66.67"},
        {"000006", "00004", "020", "", "", "det/imposto/ICMS/ICMS20/pRedBC", "33.33"},
        {"000006", "00004", "020", "", "", "det/imposto/ICMS/ICMS20/vICMS", "12.00"},
        // ST inside the state without MVA: 1.33 x 0.7059 for a Simples recipient, 1.33 for the others.
        {"000005", "00001", "010", "", "", "det/imposto/ICMS/ICMS10/vBCST", "93.88"},
        {"000006", "00001", "010", "", "", "det/imposto/ICMS/ICMS10/vBCST", "133.00"},
        {"000006", "00001", "010", "", "", "det/imposto/ICMS/ICMS10/vICMSST", "5.94"},
        // ... whose ST less the own ICMS would fall below 0: none.
        {"000005", "00001", "010", "", "", "det/imposto/ICMS/ICMS10/vICMSST", "0.00"},
        // A rate of 4 % is of imported goods.
        {"000006", "00001", "000", ", ALIQ_ICMS", ", 4", "det/imposto/ICMS/ICMS00/orig", "1"},
        // An unknown CST of a normal store is sent as "00".
        {"000006", "00001", "099", "", "", "det/imposto/ICMS/ICMS00/CST", "00"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.cliente);
        const std::string pedido = "02000003" + std::to_string(10 + n++);
        Pedido(pedido, "1", "02", c.cliente);
        Nota(pedido, "0003" + std::to_string(10 + n), "55", "5102");
        ItemN(pedido, "02", "1", 1, c.prod, "001", "1", "100", std::string(", CST") + c.colunas,
              std::string(", '") + c.cst + "'" + c.valores);
        ASSERT_TRUE(Gerar(pedido, "02"));
        Assinado();
        EXPECT_EQ(X(c.campo), c.esperado);
    }
    // Outside the state the margin is 41.01 (a Simples store's CSOSN 202 to SP).
    Pedido("0100000320", "1", "01", "000003");
    Nota("0100000320", "000320", "55", "6102");
    ItemN("0100000320", "01", "1", 1, "00001", "001", "1", "100", ", CST", ", '0202'");
    ASSERT_TRUE(Gerar("0100000320"));
    Assinado();
    EXPECT_EQ(X("det/imposto/ICMS/ICMSSN202/vBCST"), "141.01");
    // In the company WZK a reduced base is always of 12 %, whatever the product says.
    Pedido("0200000330", "1", "02", "000006");
    Nota("0200000330", "000330", "55", "5102");
    ItemN("0200000330", "02", "1", 1, "00001", "001", "1", "100", ", CST", ", '020'");
    const struct { const char* perfil; const char* base; } perfis[] = {{"", "100.00"}, {"WZK", "66.67"}};
    for (const auto& p : perfis) {
        SCOPED_TRACE(p.perfil);
        estado::empresa.vEmpresaIni = p.perfil;
        const bool gerado = Gerar("0200000330", "02");
        estado::empresa.vEmpresaIni.clear();
        ASSERT_TRUE(gerado);
        Assinado();
        EXPECT_EQ(X("det/imposto/ICMS/ICMS20/vBC"), p.base);
    }
    // A driving school sells services: ISS at 2 % of item 08.02, no ICMS, PIS or COFINS.
    shell::vPar_TpNegAutoEscola = true;
    ASSERT_TRUE(Gerar("0100000320"));
    shell::vPar_TpNegAutoEscola = false;
    Assinado();
    EXPECT_EQ(X("det/prod/NCM"), "00");
    EXPECT_EQ(X("det/prod/CFOP"), "6933");
    EXPECT_EQ(X("det/imposto/ISSQN/vAliq"), "2.00");
    EXPECT_EQ(X("det/imposto/ISSQN/vISSQN"), "2.00");
    EXPECT_EQ(X("det/imposto/ISSQN/cListServ"), "08.02");
    EXPECT_EQ(X("det/imposto/PIS/PISOutr/CST"), "<sem det/imposto/PIS/PISOutr/CST>");
    EXPECT_EQ(X("total/ISSQNtot/vServ"), "100.00");
    EXPECT_EQ(X("total/ICMSTot/vProd"), "0.00");
    // Without the rate row in force the build stops with the message.
    auto& aliquotas = Movi01Calc_Aliquotas();
    const auto antes = aliquotas;
    std::erase_if(aliquotas, [](const TTributoAliquota& a) { return a.Tributo == "NFE_MVA"; });
    EXPECT_FALSE(Gerar("0100000320"));
    aliquotas = antes;
    EXPECT_NE(gravador.Ultima().texto.find("NFE_MVA"), std::string::npos);
}

TEST_F(ItensNFe, DiferencialDeAliquotaPeloAnoDaChaveReferenciada)
{
    shell::vLojaPar_NFeDiferencialDeAliquota = true;
    const struct { const char* ano; const char* destino; const char* remetente; } casos[] = {
        {"18", "6.40", "1.60"},
        {"26", "8.00", "0.00"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const std::string pedido = "01000004" + std::to_string(10 + n++);
        const std::string chave = Chave(std::string("35") + c.ano + "031234567800019565001000000777");
        Pedido(pedido, "1", "01", "000003");
        Nota(pedido, "0004" + std::to_string(10 + n), "65", "5102", chave);
        Nota(pedido, "0005" + std::to_string(10 + n), "55", "6102");
        ItemN(pedido, "01", "1", 1, "00001", "001", "1", "100", ", CST, ALIQ_ICMS", ", '0900', 12");
        ASSERT_TRUE(Gerar(pedido));
        Assinado();
        EXPECT_EQ(X("det/imposto/ICMSUFDest/pICMSUFDest"), "20.00");  // RJ
        EXPECT_EQ(X("det/imposto/ICMSUFDest/vICMSUFDest"), c.destino);
        EXPECT_EQ(X("det/imposto/ICMSUFDest/vICMSUFRemet"), c.remetente);
        EXPECT_EQ(X("total/ICMSTot/vICMSUFDest"), c.destino);
        EXPECT_NE(X("infAdic/infCpl").find(std::string("Diferencial de aliquotas [ICMS Destinatário: ") +
                                           (c.destino == std::string("6.40") ? "6,40" : "8,00")),
                  std::string::npos);
    }
}

TEST_F(ItensNFe, PagamentosDuplicatasETextos)
{
    // Cash, a TEF card and a trade bill due before the business date.
    Pedido("0100000501", "1", "01", "000001", ", PEDIDOORIGEM", ", 'PC-1'");
    Nota("0100000501", "000501", "55", "5102");
    ItemN("0100000501", "01", "1", 1, "00001", "001", "3", "10", ", CST", ", '0102'");
    for (const char* r : {"('0100000501', '001', '01', '2026-03-14', 10, null, '')",
                          "('0100000501', '002', '04', '2026-04-14', 10, 'VISA CREDITO', 'AUT123')",
                          "('0100000501', '003', '06', '2026-03-13', 10, null, '')"})
        Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI, "
                             "TEFNOMEBANDEIRACARTAO, RETORNO30) values ") + r);
    ASSERT_TRUE(Gerar("0100000501", "01", false, "ENTREGA RAPIDA"));
    Assinado();
    EXPECT_EQ(X("pag/detPag/tPag"), "01");
    EXPECT_EQ(X("pag/detPag[2]/tPag"), "03");
    EXPECT_EQ(X("pag/detPag[2]/card/CNPJ"), "04962772000165");
    EXPECT_EQ(X("pag/detPag[2]/card/tBand"), "01");
    EXPECT_EQ(X("pag/detPag[2]/card/cAut"), "AUT123");
    EXPECT_EQ(X("pag/detPag[3]/tPag"), "15");
    EXPECT_EQ(X("cobr/dup/nDup"), "001");
    EXPECT_EQ(X("cobr/dup/dVenc"), "2026-03-14");
    EXPECT_EQ(X("cobr/fat/vLiq"), "10.00");
    EXPECT_EQ(X("cobr/dup[2]/nDup"), "<sem cobr/dup[2]/nDup>");
    const std::string cpl = X("infAdic/infCpl");
    EXPECT_NE(cpl.find(" - ENTREGA RAPIDA Pedido do cliente: PC-1"), std::string::npos) << cpl;
    EXPECT_TRUE(cpl.ends_with(" Pedido do cliente: PC-1")) << cpl;

    // The ST (recomputed from its stored base: 100 x 18 % less 18 % of 10.00 = 16.20) without CSOSN 202 goes first
    // as "Outros"; with CSOSN 202 installment 1 carries it.
    const struct { const char* cst; const char* primeiro; size_t entradas; } st[] = {
        {"0201", "16.20", 2},
        {"0202", "26.20", 1},
    };
    int n = 0;
    for (const auto& c : st) {
        SCOPED_TRACE(c.cst);
        const std::string pedido = "01000005" + std::to_string(10 + n++);
        Pedido(pedido, "1", "01", "000001");
        Nota(pedido, "0005" + std::to_string(10 + n), "55", "5102");
        ItemN(pedido, "01", "1", 1, "00001", "001", "1", "10", ", CST, VL_BC_ICMS_ST, VL_ICMS_ST, ALIQ_ST",
              std::string(", '") + c.cst + "', 100, 12.34, 18");
        Escrever("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI) values ('" + pedido +
                 "', '001', '06', '2026-03-20', 10)");
        ASSERT_TRUE(Gerar(pedido));
        Assinado();
        EXPECT_EQ(X("pag/detPag/vPag"), c.primeiro);
        EXPECT_EQ(Nota0().pag.detPag.size(), c.entradas);
        EXPECT_EQ(X("total/ICMSTot/vNF"), "26.20");
    }
    // A bonus of no value: one entry of 0.
    Pedido("0100000520", "1", "01", "000001", ", CODAREA", ", '998'");
    Nota("0100000520", "000520", "55", "5102");
    ItemN("0100000520", "01", "1", 1, "00001", "001", "1", "0", ", CST", ", '0102'");
    ASSERT_TRUE(Gerar("0100000520"));
    Assinado();
    ASSERT_EQ(Nota0().pag.detPag.size(), 1u);
    EXPECT_EQ(X("pag/detPag/vPag"), "0.00");
}

// The payments come to vNF to the cent: installments saved with the sale's own rounding take the difference in
// the last one, its duplicate with it; a sale without installments pays vNF once, its ST in it. A card the TEF
// answer names credit goes as credit though due today; with no acquirer at all it goes as not integrated.
TEST_F(ItensNFe, PagamentosFechamOTotalDaNota)
{
    // 1.235 x 12.3456 and 2 x 3.3337 are 15.25 and 6.67 on the document, 21.92; the sale saved 21.90.
    Pedido("0100000530", "1", "01", "000001");
    Nota("0100000530", "000530", "55", "5102");
    ItemN("0100000530", "01", "1", 1, "00001", "001", "1.235", "12.3456", ", CST", ", '0102'");
    ItemN("0100000530", "01", "1", 2, "00002", "001", "2", "3.3337", ", CST", ", '0102'");
    for (const char* r : {"('0100000530', '001', '04', '2026-03-14', 10, 'VISA', 'AUT9', 'CV')",
                          "('0100000530', '002', '06', '2026-04-14', 11.90, null, '', null)"})
        Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, DTA_VENCI, VL_DEVI, "
                             "TEFNOMEBANDEIRACARTAO, RETORNO30, TEFTIPODATRANSACAO) values ") + r);
    shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj.clear();
    ASSERT_TRUE(Gerar("0100000530"));
    Assinado();
    EXPECT_EQ(X("total/ICMSTot/vNF"), "21.92");
    EXPECT_EQ(X("pag/detPag/vPag"), "10.00");
    EXPECT_EQ(X("pag/detPag/tPag"), "03");
    EXPECT_EQ(X("pag/detPag/card/tpIntegra"), "2");
    EXPECT_EQ(X("pag/detPag/card/CNPJ"), "<sem pag/detPag/card/CNPJ>");
    EXPECT_EQ(X("pag/detPag/card/tBand"), "01");
    EXPECT_EQ(X("pag/detPag/card/cAut"), "AUT9");
    EXPECT_EQ(X("pag/detPag[2]/vPag"), "11.92");
    EXPECT_EQ(X("cobr/dup/vDup"), "11.92");
    EXPECT_EQ(X("cobr/fat/vLiq"), "11.92");

    // The ST of 16.20 and no installment: one payment of the whole 26.20.
    Pedido("0100000531", "1", "01", "000001");
    Nota("0100000531", "000531", "55", "5102");
    ItemN("0100000531", "01", "1", 1, "00001", "001", "1", "10", ", CST, VL_BC_ICMS_ST, VL_ICMS_ST, ALIQ_ST",
          ", '0201', 100, 12.34, 18");
    ASSERT_TRUE(Gerar("0100000531"));
    Assinado();
    ASSERT_EQ(Nota0().pag.detPag.size(), 1u);
    EXPECT_EQ(X("pag/detPag/vPag"), "26.20");
    EXPECT_EQ(X("pag/detPag/tPag"), "99");
    EXPECT_EQ(X("total/ICMSTot/vNF"), "26.20");
}

TEST_F(ItensNFe, GravacaoDasMarcasForaDaPrevia)
{
    Pedido("0100000601", "B", "01", "000001", ", FRETE", ", 0");
    Nota("0100000601", "000601", "55", "5102");
    ItemN("0100000601", "01", "B", 1, "00001", "001", "1", "100", ", CST, VL_BC_ICMS_ST, VL_ICMS_ST, ALIQ_ST",
          ", '0201', 150, 9, 18");
    const auto linhas = [&] {
        return Ler("select coalesce(PEDIDOIMP, '') || '|' || coalesce(FONE, '') || '|' || TIPO from PEDI01 "
                   "where PEDIDO = '0100000601'") +
               "|" + Ler("select TIPO from MOVI01 where PEDIDO = '0100000601'") + "|" +
               Ler("select coalesce(cast(ICMS_SUBTRIB as varchar(20)), 'nulo') from NOTA01 where PEDIDO = "
                   "'0100000601'");
    };
    const std::string antes = linhas();
    shell::vCfg_SerieNFe = "002";
    ASSERT_TRUE(Gerar("0100000601", "01", true));
    EXPECT_EQ(linhas(), antes);
    ASSERT_TRUE(Gerar("0100000601"));
    Assinado();
    EXPECT_EQ(linhas(), "55|002|1|1|9.0000");  // the ST total, no longer 0
}

TEST_F(ItensNFe, ImpostoAproximadoDaVendaEFreteSemValorDosProdutos)
{
    Pedido("0100000801", "1", "01", "000001");
    Nota("0100000801", "000801", "55", "5102");
    ItemN("0100000801", "01", "1", 1, "00001", "001", "1", "100", ", CST", ", '0102'");
    TOlhoNoImposto* antes = vOlhoNoImposto;
    std::unique_ptr<TFBibliotecaMovDeOlhoNoImposto> olho(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    vOlhoNoImposto = olho.get();
    // Without rates a sale is not built, and its NOTA01 row keeps its totals.
    EXPECT_FALSE(Gerar("0100000801"));
    EXPECT_EQ(Ler("select coalesce(cast(VR_VENDA as varchar(20)), 'nulo') from NOTA01 where PEDIDO = '0100000801'"),
              "nulo");
    Escrever("insert into PROD01_NCMTAXA (NCM, UF, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL, FONTE, "
             "CHAVE) values ('96081000', 'SP', 10, 10, 12, 0, 'IBPT', 'SP1')");
    olho.reset(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    vOlhoNoImposto = olho.get();
    std::filesystem::remove(olho->OlhoImposto_ArquivoCache());
    const bool gerado = Gerar("0100000801");
    vOlhoNoImposto = antes;
    ASSERT_TRUE(gerado);
    Assinado();
    EXPECT_NE(X("infAdic/infCpl").find(estado.vMsgNFe_MovDeOlhoNoImposto), std::string::npos);
    EXPECT_NE(estado.vMsgNFe_MovDeOlhoNoImposto.find("R$ 10,00 Federal e R$ 12,00 Estadual"), std::string::npos)
        << estado.vMsgNFe_MovDeOlhoNoImposto;

    // A customer return of no products' value: every item but the last gets no share of the freight.
    Pedido("0100000802", "5", "01", "000002", ", NUMNOTA, FRETE", ", '000802', 1");
    Escrever("update PEDI01 set BRUTO = 0 where PEDIDO = '0100000802'");
    Nota("0100000802", "000802", "55", "1202");
    ItemN("0100000802", "01", "5", 1, "00001", "001", "1", "10", ", CST", ", '0102'");
    ItemN("0100000802", "01", "5", 2, "00002", "001", "1", "10", ", CST", ", '0102'");
    ASSERT_TRUE(Gerar("0100000802"));
    Assinado();
    EXPECT_EQ(X("det/prod/vOutro"), "<sem det/prod/vOutro>");
    EXPECT_EQ(X("det[2]/prod/vOutro"), "1.00");
}

TEST_F(ItensNFe, CsrtDoParanaSoNoHash)
{
    const std::string csrt = "segredo-teste-CSRT0123456789ABCDEFGHIJ";
    std::string gravada;
    core::EmbaralhaTexto(csrt, shell::Config_ChaveSenha(core::TextoTamanho(csrt), 37), gravada);
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString(kNFeInteg_CsrtValor, gravada);
    }
    Pedido("0300000701", "1", "03", "000007");
    Nota("0300000701", "000701", "55", "5102");
    ItemN("0300000701", "03", "1", 1, "00001", "001", "1", "10", ", CST", ", '000'");
    ASSERT_TRUE(Gerar("0300000701", "03"));
    const std::string xml = Assinado();
    EXPECT_EQ(X("infRespTec/idCSRT"), "01");
    const std::string chave = dfe::NFe_Chave(Nota0());
    const std::string dados = csrt + chave;
    unsigned char sha[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), sha);
    QByteArray b64 = QByteArray(reinterpret_cast<const char*>(sha), SHA_DIGEST_LENGTH).toBase64();
    EXPECT_EQ(X("infRespTec/hashCSRT"), b64.toStdString());
    EXPECT_EQ(xml.find("segredo-teste-CSRT"), std::string::npos);
}

// Orders of every road through the builder add up by the authority's rules in the XML as signed: each total the
// sum of what the items write, vNF of those totals, vNFTot and every vItem of their parts; the order's NOTA01 row
// gets the same totals.
TEST_F(ItensNFe, TotaisDosDocumentosPelasRegrasDaAutoridade)
{
    // Weighed goods: 3-decimal quantities at 4-decimal prices, whose exact values fall between cents.
    const auto pesados = [&](const std::string& pedido, const std::string& loja, const std::string& tipo,
                             const std::vector<const char*>& csts) {
        for (int i = 0; i < 20; ++i) {
            char q[16], p[16];
            std::snprintf(q, sizeof q, "%.3f", 0.215 + 0.093 * i);
            std::snprintf(p, sizeof p, "%.4f", 4.9875 + 0.7321 * i);
            ItemN(pedido, loja, tipo, i + 1, i % 4 == 3 && loja == "02" ? "00004" : i % 2 ? "00002" : "00001",
                  "001", q, p, ", CST", std::string(", '") + csts[size_t(i) % csts.size()] + "'");
        }
    };
    // The Simples store's sale with freight and a discount shared among the items.
    Pedido("0100000901", "1", "01", "000001", ", FRETE, DESCONTO", ", 7.77, 3.33");
    Nota("0100000901", "000901", "55", "5102");
    pesados("0100000901", "01", "1", {"0102", "0101", "0500"});
    // The normal store's sale, built at a station of the Simples store: its own ICMS, ST and reduced bases,
    // IBS and CBS.
    Pedido("0200000902", "1", "02", "000006", ", FRETE, DESCONTO", ", 12.34, 5.55");
    Nota("0200000902", "000902", "55", "5102");
    pesados("0200000902", "02", "1", {"000", "010", "000", "020"});
    // The normal store's import: charges shared as other expenses, the duty's base in three parts.
    Pedido("0200000903", "2", "02", "000010", ", NF, ENCARGOS", ", '903', 30.01");
    Nota("0200000903", "903", "55", "3102");
    for (int i = 1; i <= 3; ++i)
        ItemN("0200000903", "02", "2", i, "00005", "001", "1.333", "33.3333",
              ", CST, ALIQ_ICMS, VL_BC_PIS_COFINS, ALIQ_PIS, VL_PIS", ", '100', 18, 44.43, 1.65, 0.7331");
    // The Simples store's return to its supplier: freight as freight, the item discounts, IPI.
    Pedido("0100000904", "6", "01", "000010", ", NUMNOTA, FRETE", ", '000904', 2.01");
    Nota("0100000904", "000904", "55", "6202");
    for (int i = 1; i <= 3; ++i)
        ItemN("0100000904", "01", "6", i, "00005", "001", "0.667", "49.9951", ", CST, ALIQ_IPI, DESCONTO",
              ", '0900', 10, 0.3333");

    Declaracao("26/0009030-1", "EXP-903", Currency::Ler("133,33"));

    const struct {
        const char* pedido;
        const char* loja;
        bool comIbsCbs;
    } casos[] = {
        {"0100000901", "01", false},
        {"0200000902", "02", true},
        {"0200000903", "02", true},
        {"0100000904", "01", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        ASSERT_TRUE(Gerar(c.pedido, c.loja));
        const std::string xml = Assinado();
        EXPECT_EQ(totais_do_xml::Conferir(xml), "");
        EXPECT_EQ(X("total/vNFTot") != "<sem total/vNFTot>", c.comIbsCbs);
        EXPECT_NE(X("det/vItem"), "<sem det/vItem>");
        const auto decimal4 = [&](const std::string& campo) { return X("total/ICMSTot/" + campo) + "00"; };
        EXPECT_EQ(Ler("select cast(BASEICMS as varchar(20)) || '|' || cast(ICMS as varchar(20)) || '|' || "
                      "cast(BASE_SUBTRIB as varchar(20)) || '|' || cast(ICMS_SUBTRIB as varchar(20)) from NOTA01 "
                      "where PEDIDO = '" + std::string(c.pedido) + "'"),
                  decimal4("vBC") + "|" + decimal4("vICMS") + "|" + decimal4("vBCST") + "|" + decimal4("vST"));
    }
}

} // namespace
