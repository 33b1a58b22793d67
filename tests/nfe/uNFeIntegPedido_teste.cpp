#include "nfe/uNFeIntegPedido.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include <gtest/gtest.h>

namespace {

using namespace nfe;

// 44 digits for a test key.
std::string Chave(const std::string& inicio) { return inicio + std::string(44 - inicio.size(), '0'); }

const std::string kChaveNFCe = Chave("3526031234567800019565001000000777");
const std::string kChaveCompra = Chave("3326023300016700010155001000004321");

// Store 01 in SP, store 02 in Bahia; customers: a company with its IE in SP, a person without IE in SP, an exempt
// person in RJ; a supplier in RJ. The business date is 14.03.2026; orders are of 10.03.2026.
class PedidoNFe : public ComOsMestres {
protected:
    // The stores, places and people go into the suite's model once; each test copies it.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        TIBCConnection& c = modelo->Conexao();
        for (const char* sql : {
             "insert into CAD_UF values ('35', 'SAO PAULO', 'SP')",
             "insert into CAD_UF values ('33', 'RIO DE JANEIRO', 'RJ')",
             "insert into CAD_UF values ('29', 'BAHIA', 'BA')",
             "insert into CAD_CIDADE values ('3550308', '35', 'SÃO PAULO')",
             "insert into CAD_CIDADE values ('3304557', '33', 'RIO DE JANEIRO')",
             "insert into CAD_CIDADE values ('2927408', '29', 'SALVADOR')",
             "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, IM, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, "
             "BAIRRO, NUMERO, CEP, TELEFONE, EMAIL) values ('01', 'LOJA CENTRO LTDA', '12.345.678/0001-95', "
             "'111.222.333.444', '998877', 'SP', '35', '3550308', 'SÃO PAULO', 'AV PAULISTA', 'BELA VISTA', "
             "'1000', '01310100', '(11)32323232', 'loja@centro.com.br')",
             "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, "
             "BAIRRO, NUMERO, CEP, TELEFONE) values ('02', 'LOJA SALVADOR LTDA', '11222333000181', '12345678', "
             "'BA', '29', '2927408', 'SALVADOR', 'AV SETE', 'CENTRO', '50', '40020000', '7133334444')",
             "insert into CLIE01 (CODCLIE, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, TELE, OBS8VUZEL, "
             "FRETEPORCONTA) values ('000001', 'MERCADO A & B LTDA', '11.444.777/0001-61', '110.042.490.114', "
             "'35', '3550308', 'RUA DAS FLORES-10/2', 'CENTRO', '01001000', '11 33334444', "
             "' compras@mercado.com.br ', '0')",
             "insert into CLIE01 (CODCLIE, NOME, CPF, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FRETEPORCONTA) values "
             "('000002', 'JOÃO DA SILVA', '12345678909', '35', '3550308', 'RUA A', 'MOOCA', '03101000', '0')",
             "insert into CLIE01 (CODCLIE, NOME, CPF, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FRETEPORCONTA) "
             "values ('000003', 'MARIA SOUZA', '98765432100', 'ISENTO', '33', '3304557', 'RUA B', 'LAPA', "
             "'20031000', '0')",
             "insert into CLIE01 (CODCLIE, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FRETEPORCONTA) "
             "values ('000004', 'OBRAS RIO LTDA', '22333444000155', 'ISENTO', '33', '3304557', 'RUA E', 'CENTRO', "
             "'20040000', '0')",
             "insert into FORN01 (CODFORN, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, EMAIL) values "
             "('000010', 'DISTRIBUIDORA RIO', '33.000.167/0001-01', '81.281.620', '33', '3304557', 'RUA C', "
             "'SAUDE', '20081000', 'vendas@rio.com.br')",
         })
        {
            TIBCQuery q(c);
            q.SQL(sql);
            q.ExecSQL();
        }
    }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        esquema::Banco_Conectar(banco, mestre->Arquivo(), {"SYSDBA", ""});
        cad.reset(NovoForm<shell::TDmMasterCadGerais>(nullptr));
        cadAntes = shell::DmMasterCadGerais;
        shell::DmMasterCadGerais = cad.get();
        cad->PreencheTableCfop();
        cad->PreencheTablePaises();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_SerieNFe = "001";
        shell::vCfg_NFeGeral_FormaEmis = 0;
        shell::vCfg_NFeWebServ_TpAmb = 1;
        shell::vLoja01_COD_UF[1] = "35";
        shell::vLoja01_COD_UF[2] = "29";
        shell::vLojaMod_UtilizarNFe_Acbr = true;
        shell::vLojaPar_RegimeTributario[1] = 1;
        shell::vLojaPar_RegimeTributario[2] = 3;
    }
    void TearDown() override
    {
        banco.Disconnect();
        shell::DmMasterCadGerais = cadAntes;
        cad.reset();
        ComOsMestres::TearDown();
    }

    // An order of 10.03.2026 with its items' total; columns and values added as written.
    void Pedido(const std::string& pedido, const std::string& tipo, const std::string& loja,
                const std::string& codforn, const std::string& colunas = "", const std::string& valores = "")
    {
        Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CODFORN, BRUTO" + colunas +
                         ") values ('" + pedido + "', '" + tipo + "', '2026-03-10', '2026-03-10 08:00:00', '" + loja +
                         "', '" + codforn + "', 150" + valores + ")");
    }
    void Item(const std::string& pedido, const std::string& loja, const std::string& tipo, const std::string& prod,
              const std::string& qtdade, const std::string& preco)
    {
        Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, VL_BC) values ('" +
                         pedido + "', '" + loja + "', '" + tipo + "', '" + prod + "', '001', " + qtdade + ", " +
                         preco + ", " + qtdade + " * " + preco + ")");
    }
    void Nota(const std::string& pedido, const std::string& numero, const std::string& modelo,
              const std::string& cfop, const std::string& chave = "")
    {
        Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, CFOP, CHAVE, DATA, HORA) values ('" + pedido +
                         "', '" + numero + "', '" + modelo + "', '" + cfop + "', " +
                         (chave.empty() ? "null" : "'" + chave + "'") + ", '2026-03-10', '10:00')");
    }

    // The header built into a fresh component; the document when it was filled.
    bool Carregar(const std::string& pedido, bool previa = false, const std::string& loja = "01")
    {
        nfe = std::make_unique<TACBrNFe>();
        return estado.NFeInteg_PedidoCarregar(nullptr, *nfe, estado.QryConsulta1, loja, pedido, previa);
    }
    dfe::TNFe& Nota0() { return nfe->NotasFiscais[0].NFe; }
    // The document's XML: its header with the items, totals and payment of a test document (another builder's);
    // once signed it must stand by the layout's schema.
    std::string Xml()
    {
        dfe::TNFe n = NotaDeTeste_NFe();
        n.ide = Nota0().ide;
        n.Emit = Nota0().Emit;
        n.dest = Nota0().dest;
        n.autXML = Nota0().autXML;
        const std::string xml = dfe::NFe_GerarXml(n);
        const dfe::TAssinador assinador(CertificadoDeTeste().Bytes(), cSenhaDeTeste);
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", assinador.Assinar(xml)), "");
        return xml;
    }

    // Each statement committed on its own, on a connection of the test.
    void Escrever(const std::string& sql)
    {
        TIBCQuery q(banco);
        q.SQL(sql);
        q.ExecSQL();
    }

    TIBCConnection banco;
    std::unique_ptr<shell::TDmMasterCadGerais> cad;
    shell::TDmMasterCadGerais* cadAntes = nullptr;
    TNFeIntegPedido estado;
    std::unique_ptr<TACBrNFe> nfe;
};

TEST_F(PedidoNFe, TiposDePedido)
{
    // Sales: by an NF-e of its own; with an NFC-e and a coupon; of a fiscal coupon only.
    Pedido("0100000001", "1", "01", "000001", ", NF, PEDIDOORIGEM", ", '0', 'PC-778'");
    Nota("0100000001", "000101", "55", "5102");
    Item("0100000001", "01", "1", "00001", "2", "50");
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
    // The sale's products total rounds each row to cents; the customer's order number is kept.
    ASSERT_TRUE(Carregar("0100000001"));
    EXPECT_EQ(estado.c_bruto, Currency::Ler("150,01"));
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

} // namespace
