/*
 * Exercises the correction of a sale and its instalments, both in TCorrigeContas, which holds the
 * rules and the loaded tables, and in the form built on it. Preparar fills the lists,
 * CarregarVenda brings a sale into memory, edits pass through the field routines or
 * csContasReceberBeforePost, and Gravar checks and writes. Totals and a change counter follow the
 * edits. The tests set these against the stored rows, above all to show that a refused save writes
 * nothing and that a settled instalment is kept. The form tests take the same path through modal
 * handlers, and one test puts a relay in front of a real server.
 */
#include "financeiro/uFrmCorrigeContasRegras.h"
#include "core/bibliotecaForms.h"
#include "financeiro/uFrmCorrigeContas.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "apoio/ProxyDeTeste.h"
#include <cstdlib>
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "estado/EmpresaPerfil.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace financeiro;

namespace {

// The name is found by the exact type: "B" has one and "b" has none, and an empty text or "11"
// gives an empty name instead of an error. A cancelled type takes the name of its base type plus "
// cancelada", which is why "S", whose base has no name, begins with a blank.
TEST(Pedi01_TipoDescricao, BaseCanceladosESemNome)
{
    const struct { const char* tipo; const char* nome; } casos[] = {
        {"1", "Venda"},
        {"7", "Orçamento"},
        {"B", "Pré-venda"},
        {"L", "Pedido de compras p/ franquias"},
        {"Z", "Venda cancelada"},
        {"W", "Pré-venda cancelada"},
        {"O", "Orçamento cancelada"},
        {"S", " cancelada"},  // "4" has no name
        {"\\", "Pre-transferência cancelada"},
        {"b", ""},
        {"E", ""},
        {"4", ""},
        {"V", ""},
        {"", ""},
        {"11", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(Pedi01_TipoDescricao(c.tipo), c.nome);
    }
}

// Documents: 1 cash, 2 cheque, 3 debit card on a terminal (mark 1), 4 credit card on a terminal (mark 2),
// 8 TEF card, 9 inactive. Area 001 condition 03 of three instalments. Sale 0000000001: 100.00 less 10.00, two
// open instalments of 45.00 in cash; sale 0000000002 with instalment 001 settled (key CHAVE-1) and 002, 003 open.
class CorrigeContas : public ComOsMestres {
protected:
    // Runs once, before the first test of the fixture, and writes through modelo. The tests change
    // and save the same few sales and still expect these values at their start, so an edit to one
    // row here reaches the expectations of many tests.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // TIPO_DOC is emptied first because a test counts exactly six documents and the form test
        // picks the cheque by its position. DEV1 gets no RECE01 row, which the test of the added
        // instalment needs. The due dates 10.03 and 11.03 lie before the business day, so the cash
        // instalments can be saved as they are.
        for (const char* sql : {
                 "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (5, 'GERENTE', '1', 'A') "
                 "matching (CODIGO)",
                 "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (7, 'CAIXA', '1', 'A') "
                 "matching (CODIGO)",
                 "delete from TIPO_DOC",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO, VER_VENDA) values "
                 "('1', 'DINHEIRO', 1, 'A', '', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO, VER_VENDA) values "
                 "('2', 'CHEQUE', 2, 'A', '', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO, VER_VENDA) values "
                 "('3', 'POS DÉBITO', 3, 'A', '1', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO, VER_VENDA) values "
                 "('4', 'POS CRÉDITO', 3, 'A', '2', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO, VER_VENDA) values "
                 "('8', 'TEF', 4, 'A', '2', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, CARTAO, VER_VENDA) values "
                 "('9', 'ANTIGO', 1, 'I', '', 'S')",
                 "update or insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '03', '3X', 3) "
                 "matching (CODAREA, CONDICAO)",
                 "update or insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '01', 'A VISTA', 1) "
                 "matching (CODAREA, CONDICAO)",
                 "update or insert into CLIE01 (CODCLIE, NOME, CEP, FRETEPORCONTA) values "
                 "('000001', 'ANA', '01001000', '0') matching (CODCLIE)",
                 "update or insert into CLIE01 (CODCLIE, NOME, CEP, FRETEPORCONTA) values "
                 "('000042', 'JOÃO D''ÁVILA', '01001000', '0') matching (CODCLIE)",
                 "update or insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values "
                 "('0001', 'ANA VENDAS', 'A', '01') matching (VENDEDOR)",
                 "update or insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values "
                 "('0002', 'BETO', 'I', '01') matching (VENDEDOR)",
                 "update or insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, TIPOVEND) values "
                 "('0003', 'CAIO', 'A', '01', 'E') matching (VENDEDOR)",
                 "update or insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, TIPO, DESCONTO, VLVENDAMIN, ATIVO) "
                 "values (1, 'RÁDIO', '2026-03-01', '2026-03-31', 'M%', 5, 50, 'A') matching (ID)",
                 "update or insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, TIPO, DESCONTO, VLVENDAMIN, ATIVO) "
                 "values (2, 'JORNAL', '2025-01-01', '2025-12-31', 'M$', 3, 0, 'A') matching (ID)",
                 "update or insert into CLIE01_PROMO (ID, NOME, TIPO, DESCONTO, ATIVO) "
                 "values (3, 'FOLHETO', 'M$', 2, 'A') matching (ID)",
                 // sales
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, CPF, LOJA, BRUTO, DESCONTO, VENDEDOR, CODFORN, CODAREA,"
                 " CONDICAO, TPG, OPERADOR, BANCO, CLIEPROMOID) values ('0000000001', '1', '2026-03-10', '10:20:30',"
                 " '01', 100, 10, '0002', '000001', '001', '03', '1', '7', '341', 2)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values"
                 " ('0000000001', '001', '01', '1', '000001', '2026-03-10', '2026-03-10', 45, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values"
                 " ('0000000001', '002', '01', '1', '000001', '2026-03-10', '2026-03-11', 45, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, CPF, LOJA, BRUTO, DESCONTO, VENDEDOR, CODFORN, CODAREA,"
                 " CONDICAO, TPG, OPERADOR, BANCO) values ('0000000002', '1', '2026-03-10', 'xx', '01', 90, 0,"
                 " '0001', '000001', '001', '03', '1', '7', '341')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI,"
                 " VL_PAGO, RETORNO20, OBS) values ('0000000002', '001', '01', '1', '000001', '2026-03-10',"
                 " '2026-03-10', '2026-03-12', 30, 30, 'CHAVE-1', 'RECEBIDA')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values"
                 " ('0000000002', '002', '01', '1', '000001', '2026-03-10', '2026-03-11', 30, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values"
                 " ('0000000002', '003', '01', '1', '000001', '2026-03-10', '2026-03-12', 30, 0)",
                 "insert into HISTORICO_RECE01 (PEDIDO, PARCELA, VL_DEVI) values ('0000000002', '003', 30)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG, TPVENDA)"
                 " values ('PB1', 'B', '2026-03-10', '01', 20, 0, '000001', '001', '1', 'A')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG, TPVENDA)"
                 " values ('PBX', 'B', '2026-03-10', '01', 20, 0, '000001', '001', '1', 'X')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG)"
                 " values ('DEV1', '5', '2026-03-10', '01', 20, 0, '000001', '001', '1')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG)"
                 " values ('DEV2', '5', '2026-03-10', '01', 20, 0, '000001', '001', '77')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, TPG)"
                 " values ('ORC', '7', '2026-03-10', '01', 20, 0, '000001', '1')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, TPG)"
                 " values ('CANC', 'Z', '2026-03-10', '01', 20, 0, '000001', '1')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, TPG)"
                 " values ('EEE', 'E', '2026-03-10', '01', 20, 0, '000001', '1')",
                 // boletos of the "ZUV" installation
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG, NUMNOTA)"
                 " values ('BOL1', '1', '2026-02-01', '01', 20, 0, '000001', '001', '1', '00587')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG, NUMNOTA)"
                 " values ('BOL2', '1', '2026-03-01', '02', 20, 0, '000001', '001', '1', '587/2')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG, NUMNOTA)"
                 " values ('BOL3', '1', '2026-03-01', '01', 20, 0, '000001', '001', '1', '5870')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG, NUMNOTA)"
                 " values ('BOLVELHO', '1', '2026-01-10', '01', 20, 0, '000001', '001', '1', '587')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO, CODFORN, CODAREA, TPG, NUMNOTA)"
                 " values ('BOL9', '1', '2026-03-01', '01', 20, 0, '000001', '001', '1', '0991')",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The business day is the limit for cash due dates and the date put on deletions; the user
        // code ends up in CODUSR_UPDATE and in the campaign's record. Both are globals that a save
        // reads, so a test that changes them changes the expected rows.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        shell::vCodUsr = 5;
        estado::empresa.vEmpresaIni = "";
        conta = std::make_unique<TCorrigeContas>(shell::DMMaster->IBServer);
        TCorrigeRecusa r;
        // Preparar fills the lists before a sale is loaded. A fatal failure in SetUp keeps the
        // test body from running, so no test goes on without them.
        ASSERT_TRUE(conta->Preparar(r)) << r.Mensagem;
    }
    void TearDown() override
    {
        // conta works on the shared connection, so it is released before the base fixture is torn
        // down. The profile is a global that two tests set to "ZUV", so it is put back for
        // whatever runs next.
        conta.reset();
        estado::empresa.vEmpresaIni = "";
        ComOsMestres::TearDown();
    }
    // Loads a sale that is expected to load. The fatal assertion returns from this helper only:
    // the calling test goes on with whatever conta holds, so after a failure here the later
    // failures of the same test say little.
    void Carregar(const std::string& pedido)
    {
        TCorrigeRecusa r;
        ASSERT_EQ(conta->CarregarVenda(pedido, "", r), TCorrigeCarga::Carregada) << r.Mensagem;
    }
    // Saves through the shared sale transaction. A false result carries its reason in r, which the
    // tests compare word for word.
    bool Gravar(TCorrigeRecusa& r) { return conta->Gravar(shell::DMMaster->IBCTransaction_Venda, r); }
    // Reads stored rows, not the tables that conta keeps in memory, so it shows what a save really
    // wrote. A row comes back as one text with its columns joined by a bar and nulls as "<null>".
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    // Gives one text per stored instalment in number order: number, due value, paid value,
    // settlement key, customer, due date. Taken before and after a refused save, two equal lists
    // show that none of these columns changed.
    std::vector<std::string> Parcelas(const std::string& pedido)
    {
        return Linhas("select PARCELA, VL_DEVI, VL_PAGO, RETORNO20, CODCLIE, DTA_VENCI from RECE01 where PEDIDO = '" +
                      pedido + "' order by PARCELA");
    }
    int Indice(const std::string& descricao)
    {
        for (size_t i = 0; i < conta->CSTIPODOC.size(); ++i)
            if (conta->CSTIPODOC[i].DESCRICAO == descricao)
                return int(i);
        return -1;
    }

    // Made anew in SetUp, so the loaded sale, the totals and the change counter do not pass from
    // one test to the next.
    std::unique_ptr<TCorrigeContas> conta;
};

TEST_F(CorrigeContas, PrepararOrdenaDocumentosEListas)
{
    // Six includes the inactive ANTIGO, which is listed and refused only when someone chooses it.
    // The kinds come in the order 1, 4, 3, 2, and within kind 1 ANTIGO stands before DINHEIRO
    // although its code 9 is the higher one. The size is a fatal check because the positions are
    // read next.
    ASSERT_EQ(conta->CSTIPODOC.size(), 6u);
    // cash first, then TEF cards, terminal cards, cheques
    EXPECT_EQ(conta->CSTIPODOC[0].DESCRICAO, "ANTIGO");
    EXPECT_EQ(conta->CSTIPODOC[1].DESCRICAO, "DINHEIRO");
    EXPECT_EQ(conta->CSTIPODOC[2].DESCRICAO, "TEF");
    EXPECT_EQ(conta->CSTIPODOC[5].DESCRICAO, "CHEQUE");
    EXPECT_EQ(conta->vListTefTipoDaTransacao, (std::vector<std::string>{"CV", "CP", "D"}));
    EXPECT_EQ(conta->vListTefTipoDaTransacaoDescr,
              (std::vector<std::string>{"Cart A Vista", "Cart Parcelado", "Cart Debito"}));
    ASSERT_FALSE(conta->CdsUsuario.empty());
    // CAIXA has code 7 and still comes ahead of GERENTE with code 5, so the list does not go by
    // code.
    EXPECT_EQ(conta->CdsUsuario.front().NOME, "CAIXA");
}

TEST_F(CorrigeContas, CarregarRecusasComONomeDoTipo)
{
    // DEV1 and DEV2 are both of type 5 and differ in their document: 1 exists and the sale loads,
    // 77 is not in TIPO_DOC and the sale is refused with the name of its type. The type of EEE has
    // no name, so it gets the general message. "-1" is turned away without a message, and the
    // caller has only the result to go by.
    const struct { const char* texto; TCorrigeCarga carga; const char* mensagem; } casos[] = {
        {"  ", TCorrigeCarga::Recusada, "Digite o Pedido!"},
        {"-1", TCorrigeCarga::Silencio, ""},
        {"ORC", TCorrigeCarga::Recusada, "Esse pedido é uma operação de \"Orçamento\",\r\nVetifique!"},
        {"CANC", TCorrigeCarga::Recusada, "Esse pedido é uma operação de \"Venda cancelada\",\r\nVetifique!"},
        {"EEE", TCorrigeCarga::Recusada, "Esse pedido não é uma venda, verifique!"},
        {"DEV2", TCorrigeCarga::Recusada, "Esse pedido é uma operação de \"Devolução de cliente\",\r\nVetifique!"},
        {"Ação O'Brien @ ;:!", TCorrigeCarga::Recusada, "Venda não encontrada, Verifique!"},
        {"DEV1", TCorrigeCarga::Carregada, ""},
        {"PB1", TCorrigeCarga::Carregada, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TCorrigeRecusa r;
        EXPECT_EQ(conta->CarregarVenda(c.texto, "", r), c.carga);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        // The flag follows the result of the attempt, so a refused text cannot pass for a loaded
        // sale.
        EXPECT_EQ(conta->Carregado, c.carga == TCorrigeCarga::Carregada);
    }
}

TEST_F(CorrigeContas, CarregarVendaComParcelasCampanhaEPreVenda)
{
    Carregar("0000000001");
    const TCorrigeCabecalho& c = conta->CSPEDI01;
    EXPECT_EQ(c.lkClie01_NomeNew, "ANA");
    EXPECT_EQ(c.TIPODOC, "DINHEIRO");
    EXPECT_EQ(c.CONDDESC, "3X");
    // The hour of the sale is taken from the CPF column of PEDI01, where this sale holds
    // "10:20:30".
    EXPECT_EQ(c.Hora, EncodeTime(10, 20, 30));
    // Gross 100 less discount 10 on one side, two instalments of 45 on the other. The save demands
    // that these two totals are equal, so a sale that loads balanced can be saved without touching
    // its instalments.
    EXPECT_EQ(conta->TotalPedido, Currency(90));
    EXPECT_EQ(conta->TotalParcelas, Currency(90));
    EXPECT_EQ(conta->vCond01Pagto, 3);
    EXPECT_EQ(conta->Lbl_Cond01MaxPgto(), "Qt. max. parcelas: 3");
    // Filling the tables during the load does not count as editing; the counter starts at zero.
    EXPECT_EQ(conta->vRece01_ChangeCount, 0);
    ASSERT_EQ(conta->csContasReceber.size(), 2u);
    EXPECT_EQ(conta->csContasReceber[1].DESCRICAO, "DINHEIRO");
    EXPECT_EQ(conta->csContasReceber[1].lkTipoDocTpDoc, 1);
    // The ended campaign of the sale is listed and chosen; the running one and the one without dates too.
    std::vector<std::string> nomes;
    // Entry 0 is the choice of no campaign and the others follow by name. JORNAL ended on
    // 31.12.2025 and is listed because the sale carries its id 2. The second character of the type
    // picks the format of the discount: M% gives "5,00 %", M$ gives "R$ 3,00".
    for (const auto& p : conta->cdsClie01Promo_TipoM)
        nomes.push_back(p.Nome + " " + p.lkDesconto);
    EXPECT_EQ(nomes, (std::vector<std::string>{"Nenhuma campanha 0,00 %", "FOLHETO R$ 2,00", "JORNAL R$ 3,00",
                                               "RÁDIO 5,00 %"}));
    // CampanhaAtual is a position in this list, not a campaign id; the id has to be read from the
    // entry found there.
    EXPECT_EQ(conta->cdsClie01Promo_TipoM[conta->CampanhaAtual].Id, 2);
    // The inactive seller without a kind is left out but the sale's own; the one with a kind is left out.
    std::vector<std::string> vend;
    for (const auto& v : conta->VendedoresDaVenda())
        vend.push_back(v.Vendedor);
    EXPECT_EQ(vend, (std::vector<std::string>{"0001", "0002"}));
    EXPECT_FALSE(conta->PreVenda());

    Carregar("PB1");
    EXPECT_TRUE(conta->PreVenda());
    EXPECT_EQ(conta->lblPedi01TipoBTpVenda(), "não recebida");
    // A sale without a campaign points to the entry with id -1, which stands for none and is not a
    // row of CLIE01_PROMO.
    EXPECT_EQ(conta->cdsClie01Promo_TipoM[conta->CampanhaAtual].Id, -1);
    Carregar("PBX");
    // A TPVENDA without a text of its own leaves the label empty instead of showing the raw letter
    // or the text of the sale loaded before.
    EXPECT_EQ(conta->lblPedi01TipoBTpVenda(), "");
}

TEST_F(CorrigeContas, VendaSemParcelasGanhaUmaDoTotal)
{
    Carregar("DEV1");
    ASSERT_EQ(conta->csContasReceber.size(), 1u);
    // The instalment is in RECE01 right after the load, without a call to Gravar: loading a sale
    // that has no instalments writes to the database. Its value is 20 less 0 and its due date is
    // the sale's own 10.03, while paid value and settlement key stay null.
    EXPECT_EQ(Parcelas("DEV1"), (std::vector<std::string>{"001|20|<null>|<null>|000001|10/03/2026"}));
    // Document, date and store of the new row come from TPG, DATA and LOJA of the sale.
    EXPECT_EQ(Linhas("select TIPODOC, DATA, LOJA from RECE01 where PEDIDO = 'DEV1'"),
              (std::vector<std::string>{"1|10/03/2026|01"}));
    EXPECT_EQ(conta->csContasReceber[0].DESCRICAO, "DINHEIRO");
}

TEST_F(CorrigeContas, BoletoNoPerfilZUV)
{
    // Changed after SetUp has already called Preparar; it is the load that looks at the profile.
    estado::empresa.vEmpresaIni = "ZUV";
    TCorrigeRecusa r;
    // 587 with or without zeros, or 587 and a slash, in the last two months; 5870 and an older one are not.
    EXPECT_EQ(conta->CarregarVenda("00587", "", r), TCorrigeCarga::Varias);
    // BOL1 with '00587' and BOL2 with '587/2' match. BOL3 has '5870', another number, and BOLVELHO
    // has the right number but is dated 10.01, too far back from 14.03.
    std::vector<std::string> achados;
    for (const auto& v : conta->cdsPedi01Boletos)
        achados.push_back(v.Pedido + " " + v.Liquito.Formatar(2));
    // Sorted here, so the comparison does not depend on the order in which the search returns the
    // sales.
    std::sort(achados.begin(), achados.end());
    EXPECT_EQ(achados, (std::vector<std::string>{"BOL1 20,00", "BOL2 20,00"}));
    // With several hits nothing is loaded; the choice is left to the caller.
    EXPECT_FALSE(conta->Carregado);
    // With the store filter only one is left and loads at once.
    EXPECT_EQ(conta->CarregarVenda("587", "02", r), TCorrigeCarga::Carregada) << r.Mensagem;
    EXPECT_EQ(conta->Pedido, "BOL2");
    // BOL9 is stored as '0991', so zeros in front are ignored in the stored number as well as in
    // the typed one.
    EXPECT_EQ(conta->CarregarVenda("991", "", r), TCorrigeCarga::Carregada) << r.Mensagem;
    EXPECT_EQ(conta->Pedido, "BOL9");
    // Ten characters are an order number; a value with quotes is bound.
    EXPECT_EQ(conta->CarregarVenda("0000000001", "", r), TCorrigeCarga::Carregada) << r.Mensagem;
    EXPECT_EQ(conta->CarregarVenda("5' or '1'='1", "", r), TCorrigeCarga::Recusada);
    EXPECT_EQ(r.Mensagem, "Venda não encontrada, Verifique!");
}

TEST_F(CorrigeContas, ClienteDescontoECondicao)
{
    Carregar("0000000001");
    // 42 is filled up to 000042. Text that is no number gives 000001, not the 000042 accepted a
    // moment before. An unknown 999 is refused, yet its padded code stays in CodFornNew with the
    // name emptied. An empty code is accepted and clears both. The rows run on one loaded sale, so
    // each starts from what the last one left.
    const struct { const char* digitado; bool aceito; const char* codigo; const char* nome; } casos[] = {
        {"42", true, "000042", "JOÃO D'ÁVILA"},
        {"abc", true, "000001", "ANA"},
        {"999", false, "000999", ""},
        {"", true, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        TCorrigeRecusa r;
        EXPECT_EQ(conta->dbCodClieExit(c.digitado, r), c.aceito);
        EXPECT_EQ(r.Mensagem, c.aceito ? "" : "Cliente não cadastrado!");
        EXPECT_EQ(conta->CSPEDI01.CodFornNew, c.codigo);
        EXPECT_EQ(conta->CSPEDI01.lkClie01_NomeNew, c.nome);
    }
    // The total is recomputed from the discount set in the header: 100 - 10 = 90, then 100 - 120 =
    // -20. A discount above the gross value is not refused at this step.
    conta->CSPEDI01.DESCONTO = Currency(10);
    conta->dbDescontoExit();
    EXPECT_EQ(conta->TotalPedido, Currency(90));
    conta->CSPEDI01.DESCONTO = Currency(120);
    conta->dbDescontoExit();
    EXPECT_EQ(conta->TotalPedido, Currency(-20));
    conta->CondicaoEscolher("01");
    EXPECT_EQ(conta->vCond01Pagto, 1);
    // A condition that does not exist sets the maximum to 0; the 1 of the condition chosen before
    // is not kept.
    conta->CondicaoEscolher("77");
    EXPECT_EQ(conta->vCond01Pagto, 0);
}

TEST_F(CorrigeContas, DocumentoDoCabecalho)
{
    const struct { const char* antes; const char* novo; bool aceito; const char* mensagem; } casos[] = {
        {"1", "2", false, "Não é possível mudar para o \"CHEQUE\""},
        {"2", "1", false, "Não é possível modificar o \"CHEQUE\", para outra forma de pagamento!"},
        {"1", "1", true, ""},
        {"1", "4", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + ">" + c.novo);
        // The reload brings back the document and the instalments that an accepted case has
        // changed. TPG is then set by hand, to stage the document that the sale had before.
        Carregar("0000000001");
        conta->CSPEDI01.TPG = c.antes;
        // Entering comes before choosing, as it does on the screen: a refusal returns TPG to the
        // document that was there at this point.
        conta->DocumentoEntrar();
        TCorrigeRecusa r;
        EXPECT_EQ(conta->DocumentoEscolher(c.novo, r), c.aceito);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_EQ(conta->CSPEDI01.TPG, c.aceito ? c.novo : c.antes);
    }
    // cash to the credit card: every instalment follows, due dates by its mark
    for (const auto& p : conta->csContasReceber) {
        // This is what the last case, 1 to 4, left behind. Mark 2 sets the due date to the sale's
        // 10.03 plus 30 days, which is 09.04, for both instalments, although theirs were 10.03 and
        // 11.03. Each of them counts as one change since the reload, hence the 2 after the loop.
        EXPECT_EQ(p.TIPODOC, "4");
        EXPECT_EQ(p.DESCRICAO, "POS CRÉDITO");
        EXPECT_EQ(p.DTA_VENCI, EncodeDate(2026, 4, 9));
    }
    EXPECT_EQ(conta->vRece01_ChangeCount, 2);
}

TEST_F(CorrigeContas, VencimentoDeCartaoPelaMarca)
{
    // The sale is dated 10.03. Mark 1 sets the due date to the following day, 11.03, even from
    // 25.03. Mark 2 moves 10.03 and 11.03 to 30 days after the sale but leaves 20.03 alone. TEF
    // carries mark 2 as well, but it is of kind 4 and keeps its date.
    const struct { const char* doc; TDateTime venci, esperado; } casos[] = {
        {"POS DÉBITO", EncodeDate(2026, 3, 25), EncodeDate(2026, 3, 11)},
        {"POS CRÉDITO", EncodeDate(2026, 3, 10), EncodeDate(2026, 4, 9)},
        {"POS CRÉDITO", EncodeDate(2026, 3, 11), EncodeDate(2026, 4, 9)},
        {"POS CRÉDITO", EncodeDate(2026, 3, 20), EncodeDate(2026, 3, 20)},
        {"TEF", EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 10)},
    };
    Carregar("0000000001");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        // A copy of the row is edited and handed over. When the routine accepts it, the row in the
        // table receives the values with the due date adjusted, so the check below reads the table
        // and not the copy.
        TCorrigeParcela p = conta->csContasReceber[0];
        p.DESCRICAO = c.doc;
        p.DTA_VENCI = c.venci;
        TCorrigeRecusa r;
        ASSERT_TRUE(conta->csContasReceberBeforePost(0, p, false, r));
        EXPECT_EQ(conta->csContasReceber[0].DTA_VENCI, c.esperado);
    }
}

TEST_F(CorrigeContas, ParcelasValoresDocumentosEQuantidade)
{
    Carregar("0000000001");
    // 45 -> 35 lowers the total by 10 and counts one change; a negative value is refused and changes nothing.
    TCorrigeParcela p = conta->csContasReceber[0];
    // The other row keeps its 45, so the total goes from 90 to 35 + 45 = 80.
    p.VL_DEVI = Currency(35);
    TCorrigeRecusa r;
    ASSERT_TRUE(conta->csContasReceberBeforePost(0, p, false, r));
    EXPECT_EQ(conta->TotalParcelas, Currency(80));
    EXPECT_EQ(conta->vRece01_ChangeCount, 1);
    p.VL_DEVI = Currency(-1);
    // The refusal comes before the row or the total is touched: the copy holds -1, the table still
    // 35.
    EXPECT_FALSE(conta->csContasReceberBeforePost(0, p, false, r));
    EXPECT_EQ(r.Mensagem, "O valor da parcela não pode ser negativo!");
    EXPECT_EQ(conta->TotalParcelas, Currency(80));

    // The instalment's document: cheque and an inactive one refused, the card passes; card data follow the kind.
    const struct { const char* desc; bool aceito; const char* mensagem; } docs[] = {
        {"CHEQUE", false, "Não é possível mudar para o \"CHEQUE\""},
        {"ANTIGO", false, "Não é possível mudar para o \"ANTIGO\", não está ativo ou habilitado para essa operação!"},
        {"DINHEIRO", true, ""},
        {"TEF", true, ""},
    };
    for (const auto& d : docs) {
        SCOPED_TRACE(d.desc);
        // Entering comes first here too: after the refused CHEQUE and ANTIGO the row must read
        // DINHEIRO again, the document it had on entry. TEF is the last case, so the checks after
        // the loop find row 1 on a card and row 0 still in cash.
        conta->DocParcelaEntrar(1);
        TCorrigeRecusa rd;
        EXPECT_EQ(conta->DocParcelaSair(1, d.desc, rd), d.aceito);
        EXPECT_EQ(rd.Mensagem, d.mensagem);
        EXPECT_EQ(conta->csContasReceber[1].DESCRICAO, d.aceito ? d.desc : "DINHEIRO");
    }
    // Campos answers for one row at a time and goes by its document: acquirer and NSU belong to
    // the card in row 1 and are off for the cash in row 0.
    EXPECT_TRUE(conta->Campos(1).Adquirente);
    EXPECT_TRUE(conta->Campos(1).Nsu);
    EXPECT_FALSE(conta->Campos(0).Adquirente);
    EXPECT_FALSE(conta->Campos(0).NumDoc);

    // Adding: 80 of 90 in two rows, a third of 10 fits the condition of three, a fourth does not.
    int novo = -1;
    ASSERT_TRUE(conta->Rece01Incluir(novo, r)) << r.Mensagem;
    // The index 2 goes with the number 003: positions in the table start at 0 and PARCELA at 001.
    ASSERT_EQ(novo, 2);
    const TCorrigeParcela& n = conta->csContasReceber[2];
    EXPECT_EQ(n.PARCELA, "003");
    EXPECT_EQ(n.DESCRICAO, "DINHEIRO");
    EXPECT_EQ(n.DTA_VENCI, EncodeDate(2026, 4, 10));  // latest due date plus 30
    EXPECT_EQ(n.BANCO, "001");
    // Only 80 of the 90 are covered at this point, so it is the maximum of the condition that
    // refuses the fourth row, not the total.
    EXPECT_EQ(conta->Rece01Incluir(novo, r), false);
    EXPECT_EQ(r.Mensagem, "O numero máximo de parcelas é 3 para essa venda");
    p = conta->csContasReceber[2];
    p.VL_DEVI = Currency(10);
    ASSERT_TRUE(conta->csContasReceberBeforePost(2, p, false, r));
    // Emptied because r may still hold the message about the maximum. The total is looked at
    // before the count: with 35 + 45 + 10 = 90 in three of three rows, the refusal comes without
    // any message, so a caller has to go by the result.
    r = {};
    EXPECT_FALSE(conta->Rece01Incluir(novo, r));  // the total is reached: nothing, no message
    EXPECT_EQ(r.Mensagem, "");

    // Deleting the second of three renumbers the third to 002.
    conta->Rece01Apagar(1);
    // Taking out the 45 of the second row leaves 35 + 10 = 45, half of what the sale needs. The
    // deletion does not object to that; it is the save that compares the totals.
    ASSERT_EQ(conta->csContasReceber.size(), 2u);
    EXPECT_EQ(conta->csContasReceber[1].PARCELA, "002");
    EXPECT_EQ(conta->csContasReceber[1].VL_DEVI, Currency(10));
    EXPECT_EQ(conta->TotalParcelas, Currency(45));
}

TEST_F(CorrigeContas, ParcelaPagaNaoSeEditaESubirTrocaAsGravadas)
{
    Carregar("0000000002");
    const TCorrigeCamposParcela paga = conta->Campos(0);
    // A payment closes the row: due date, value, document, number and deletion are off together,
    // while an open row of the same sale can still be deleted.
    EXPECT_FALSE(paga.Vencimento || paga.Valor || paga.Documento || paga.Apagar || paga.NumDoc);
    EXPECT_TRUE(conta->Campos(1).Apagar);
    // The paid row is not deleted, whoever asks: rows, numbers and total stay.
    const int mudancas = conta->vRece01_ChangeCount;
    // The routine has to refuse by itself, whatever the screen shows or hides. The counter noted
    // just before the call shows that the attempt is not even counted as a change.
    EXPECT_FALSE(conta->Rece01Apagar(0));
    ASSERT_EQ(conta->csContasReceber.size(), 3u);
    EXPECT_EQ(conta->csContasReceber[0].PARCELA, "001");
    EXPECT_TRUE(conta->csContasReceber[0].Paga());
    EXPECT_EQ(conta->TotalParcelas, Currency(90));
    EXPECT_EQ(conta->vRece01_ChangeCount, mudancas);
    // An unsaved edit of row 3 is lost: the stored rows 2 and 3 swap numbers.
    TCorrigeParcela p = conta->csContasReceber[2];
    p.VL_DEVI = Currency(1);
    TCorrigeRecusa r;
    ASSERT_TRUE(conta->csContasReceberBeforePost(2, p, false, r));
    // Moving up works on the stored rows and reads the sale again, so the 1 set above is gone and
    // the total is 90, not 30 + 30 + 1 = 61. The result 1 is the new position of the moved row:
    // its due date 12.03 now stands under 002, and 11.03 under 003.
    EXPECT_EQ(conta->Rece01SubirParcela(2), 1);
    ASSERT_EQ(conta->csContasReceber.size(), 3u);
    EXPECT_EQ(conta->csContasReceber[1].PARCELA, "002");
    EXPECT_EQ(conta->csContasReceber[1].DTA_VENCI, EncodeDate(2026, 3, 12));
    EXPECT_EQ(conta->csContasReceber[2].PARCELA, "003");
    EXPECT_EQ(conta->csContasReceber[2].DTA_VENCI, EncodeDate(2026, 3, 11));
    EXPECT_EQ(conta->TotalParcelas, Currency(90));
}

TEST_F(CorrigeContas, GravarValidarNaOrdem)
{
    Carregar("0000000001");
    TCorrigeRecusa r;
    // The faults are put straight into the table, around csContasReceberBeforePost, and each is
    // put right before the next one is made, so each message belongs to a single cause.
    conta->csContasReceber[1].DESCRICAO = "";
    EXPECT_FALSE(conta->GravarValidar(r));
    EXPECT_EQ(r.Mensagem, "Escolha o Tipo de Documento!");
    EXPECT_EQ(r.Largura, 350);
    conta->csContasReceber[1].DESCRICAO = "DINHEIRO";
    conta->csContasReceber[1].PARCELA = "005";
    EXPECT_FALSE(conta->GravarValidar(r));
    EXPECT_EQ(r.Mensagem, "As parcelas tem que seguir a sequencia! exp. 1, 2, 3...");
    // Renumerar gives the rows their numbers by position again, which turns the 005 back into 002.
    conta->Rece01Renumerar();
    // A date of zero counts as not filled in.
    conta->csContasReceber[1].DTA_VENCI = 0;
    EXPECT_FALSE(conta->GravarValidar(r));
    EXPECT_EQ(r.Mensagem, "Digite o Vencimento!");
    // deleting the last instalment: the total check refuses
    Carregar("0000000001");
    // After the reload documents, numbers and dates are in order again, so 45 against 90 is the
    // one thing left to refuse.
    conta->Rece01Apagar(1);
    EXPECT_FALSE(conta->GravarValidar(r));
    EXPECT_EQ(r.Mensagem, "Valor das parcelas diferente do total do pedido!");
}

TEST_F(CorrigeContas, GravarSoOVendedorECampanha)
{
    Carregar("0000000001");
    conta->CSPEDI01.VENDEDOR = "0001";
    conta->CSPEDI01.OPERADOR = "5";
    // Position 3 of the list, not id 3: after no campaign, FOLHETO and JORNAL comes RÁDIO. The
    // stored CLIEPROMOID is its id, 1.
    conta->CampanhaEscolher(3);  // RÁDIO
    TCorrigeRecusa r;
    ASSERT_TRUE(Gravar(r)) << r.Mensagem;
    // OPERADOR was 7 and takes the corrected value, while CODUSR_UPDATE comes from vCodUsr; both
    // happen to be 5. The hour in CPF and the discount were not edited and must come back as they
    // were.
    EXPECT_EQ(Linhas("select VENDEDOR, OPERADOR, CODFORN, CLIEPROMOID, CPF, CODUSR_UPDATE, DESCONTO from PEDI01"
                     " where PEDIDO = '0000000001'"),
              (std::vector<std::string>{"0001|5|000001|1|10:20:30|5|10"}));
    // Seller and campaign belong to the sale, so the instalments must be the same as before. They
    // are in cash, and their due dates are not past 14.03, so the save accepts them.
    EXPECT_EQ(Parcelas("0000000001"), (std::vector<std::string>{"001|45|0|<null>|000001|10/03/2026",
                                                                "002|45|0|<null>|000001|11/03/2026"}));
    // Saving a campaign also records the customer's participation, with the user who saved it.
    EXPECT_EQ(Linhas("select PROMOID, CODCLIE, COD_USR from CLIE01_PROMOPARTIC"),
              (std::vector<std::string>{"1|000001|5"}));
    // again, the same campaign: no second participation; then none: the column goes null
    ASSERT_TRUE(Gravar(r)) << r.Mensagem;
    EXPECT_EQ(Linhas("select count(*) from CLIE01_PROMOPARTIC"), (std::vector<std::string>{"1"}));
    // Position 0 is the entry for no campaign. Its id of -1 must not reach the column, which
    // becomes null instead.
    conta->CampanhaEscolher(0);
    ASSERT_TRUE(Gravar(r)) << r.Mensagem;
    EXPECT_EQ(Linhas("select CLIEPROMOID from PEDI01 where PEDIDO = '0000000001'"),
              (std::vector<std::string>{"<null>"}));
}

TEST_F(CorrigeContas, GravarClienteNovoEmTodasAsParcelas)
{
    Carregar("0000000001");
    TCorrigeRecusa r;
    // The code goes into CodFornNew first and nothing is stored yet. The save then carries it to
    // the sale and to its instalments, so the distinct query below must return one code and not a
    // mix of old and new.
    ASSERT_TRUE(conta->dbCodClieExit("42", r));
    ASSERT_TRUE(Gravar(r)) << r.Mensagem;
    EXPECT_EQ(Linhas("select CODFORN from PEDI01 where PEDIDO = '0000000001'"), (std::vector<std::string>{"000042"}));
    EXPECT_EQ(Linhas("select distinct CODCLIE from RECE01 where PEDIDO = '0000000001'"),
              (std::vector<std::string>{"000042"}));
}

TEST_F(CorrigeContas, DinheiroComVencimentoFuturoNaoGravaNada)
{
    Carregar("0000000001");
    // Taken before any edit, and with select *, so a write to a column that the test does not name
    // would show as well.
    const auto antes = Linhas("select * from PEDI01 where PEDIDO = '0000000001'");
    const auto parcelasAntes = Parcelas("0000000001");
    // Seller, customer and campaign are changed along with the due date, so the refusal has
    // something to hold back in PEDI01, in RECE01 and in CLIE01_PROMOPARTIC.
    conta->CSPEDI01.VENDEDOR = "0001";
    TCorrigeRecusa r;
    ASSERT_TRUE(conta->dbCodClieExit("42", r));
    conta->CampanhaEscolher(3);
    TCorrigeParcela p = conta->csContasReceber[1];
    p.DTA_VENCI = EncodeDate(2026, 3, 15);  // tomorrow, in cash
    // The row itself accepts the future date; the limit for cash is applied by the save.
    ASSERT_TRUE(conta->csContasReceberBeforePost(1, p, false, r));
    EXPECT_FALSE(Gravar(r));
    EXPECT_EQ(r.Mensagem, "A condição a vista deve ter no maximo a data de hoje");
    EXPECT_EQ(Linhas("select * from PEDI01 where PEDIDO = '0000000001'"), antes);
    EXPECT_EQ(Parcelas("0000000001"), parcelasAntes);
    EXPECT_EQ(Linhas("select count(*) from CLIE01_PROMOPARTIC"), (std::vector<std::string>{"0"}));
    // corrected on screen, the same screen saves
    p.DTA_VENCI = EncodeDate(2026, 3, 14);
    // 15.03 was one day too late, 14.03 equals the business day and passes. Seller and customer
    // given before the refusal are still in conta, so they are stored without being entered again.
    ASSERT_TRUE(conta->csContasReceberBeforePost(1, p, false, r));
    ASSERT_TRUE(Gravar(r)) << r.Mensagem;
    EXPECT_EQ(Linhas("select VENDEDOR, CODFORN from PEDI01 where PEDIDO = '0000000001'"),
              (std::vector<std::string>{"0001|000042"}));
}

TEST_F(CorrigeContas, ApagarDepoisDaPagaRemoveEAntesRecusa)
{
    // After the settled one: 003 goes, its history is marked, 001 keeps its settlement and 002 its new value.
    Carregar("0000000002");
    // The sale is 90 in three instalments of 30. Without 003, instalment 002 has to carry 60 for
    // the totals to match again: 30 + 60.
    conta->Rece01Apagar(2);
    TCorrigeParcela p = conta->csContasReceber[1];
    p.VL_DEVI = Currency(60);
    p.DTA_VENCI = EncodeDate(2026, 3, 13);
    TCorrigeRecusa r;
    ASSERT_TRUE(conta->csContasReceberBeforePost(1, p, false, r));
    ASSERT_TRUE(Gravar(r)) << r.Mensagem;
    EXPECT_EQ(Parcelas("0000000002"), (std::vector<std::string>{"001|30|30|CHAVE-1|000001|10/03/2026",
                                                                "002|60|0|<null>|000001|13/03/2026"}));
    EXPECT_EQ(Linhas("select OBS, DTA_PAGTO from RECE01 where PEDIDO = '0000000002' and PARCELA = '001'"),
              (std::vector<std::string>{"RECEBIDA|12/03/2026"}));
    // One history row was seeded, for 003. After the save there are two, and both carry the user,
    // the business day and the time of the deletion.
    EXPECT_EQ(Linhas("select USUARIO_EXCLUSAO, DATA_EXCLUSAO, HORA_EXCLUSAO from HISTORICO_RECE01"),
              (std::vector<std::string>{"5|14/03/2026|09:05:07", "5|14/03/2026|09:05:07"}));

    // Before the settled one: the settled instalment would move to 001... refused, nothing written.
    Banco_Escrever(mestre->Arquivo(), "update RECE01 set VL_PAGO = 0, DTA_PAGTO = null where PEDIDO = '0000000002'"
                                      " and PARCELA = '001'");
    // Moves the settlement to 002, which holds 60 since the save above. It is written to the
    // stored rows behind conta's back, so the sale has to be loaded again before the next step.
    Banco_Escrever(mestre->Arquivo(), "update RECE01 set VL_PAGO = 60, RETORNO20 = 'CHAVE-2' where PEDIDO = "
                                      "'0000000002' and PARCELA = '002'");
    Carregar("0000000002");
    const auto antes = Parcelas("0000000002");
    conta->Rece01Apagar(0);
    p = conta->csContasReceber[0];
    // With 90 in the one row left the totals agree, so the save gets as far as the settled
    // numbers. The row was stored as 002 and is 001 after the deletion, and a settled instalment
    // has to keep the number it was received under.
    p.VL_DEVI = Currency(90);
    ASSERT_TRUE(conta->csContasReceberBeforePost(0, p, false, r));
    EXPECT_FALSE(Gravar(r));
    EXPECT_EQ(r.Mensagem, "A parcela 002 já foi recebida e não pode mudar de número (agora 001), verifique!");
    EXPECT_EQ(Parcelas("0000000002"), antes);
}

TEST_F(CorrigeContas, TelaRecusaOTextoCarregaCorrigeEGrava)
{
    ModalTeste::Escopo modal;
    // Registered before the form is shown at the end of the test: the handler runs inside that
    // modal call and has to close the form itself. The scope is local because the fixture has
    // none.
    ModalTeste::Registrar<TFrmCorrigeContas>([&](TFrmCorrigeContas& f) {
        EXPECT_EQ(f.Estado, TCorrigeEstado::Pesquisando);
        EXPECT_EQ(f.ActiveControl(), f.edtPedidoLocate);
        f.edtPedidoLocate->Digitar("Ação O'Brien @ ;:!");
        f.edtPedidoLocate->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Venda não encontrada, Verifique!"}));
        EXPECT_EQ(f.Estado, TCorrigeEstado::Pesquisando);
        EXPECT_EQ(f.ActiveControl(), f.edtPedidoLocate);

        f.edtPedidoLocate->Text("0000000001");
        f.edtPedidoLocate->PressionarTecla(VK_RETURN, {}, Char(13));
        // Fatal, but only for the handler: it returns from the lambda, and the checks after the
        // modal call still run.
        ASSERT_EQ(f.Estado, TCorrigeEstado::Editando);
        EXPECT_FALSE(f.Pnl_Menu->Visible());
        EXPECT_EQ(f.dbClie01Nome->Text(), "ANA");
        EXPECT_EQ(f.edtHora->Text(), "10:20:30");
        EXPECT_EQ(f.Lbl_Cond01MaxPgto->Caption(), "Qt. max. parcelas: 3");
        EXPECT_EQ(f.edtRece01Total->Value(), Currency(90));
        EXPECT_EQ(f.csContasReceber.RecordCount(), 2);
        // a customer code typed short is filled and named
        f.dbCodClie->Text("42");
        // Setting Text does not leave the field, so the exit routine that pads and looks up the
        // code is called by hand.
        f.dbCodClieExit(f.dbCodClie);
        EXPECT_EQ(f.dbCodClie->Text(), "000042");
        EXPECT_EQ(f.dbClie01Nome->Text(), "JOÃO D'ÁVILA");
        // the cheque is refused and the cash comes back
        f.DBLookupComboBox1Enter(f.DBLookupComboBox1);
        // Position 5 is the cheque, the last document in the order that Preparar gives. The entry
        // routine was called first, so the refusal has a document to go back to.
        f.DBLookupComboBox1->ItemIndex(5);
        f.DBLookupComboBox1Click(f.DBLookupComboBox1);
        EXPECT_EQ(gravador.Ultima().texto, "Não é possível mudar para o \"CHEQUE\"");
        EXPECT_EQ(f.DBLookupComboBox1->Items()[f.DBLookupComboBox1->ItemIndex()], "DINHEIRO");
        // the second instalment's value lowered: the save refuses the totals, then 10 more on a new one saves
        f.ParcelaIr(1);
        // 35 instead of 45 leaves 80 of the 90. The refused save keeps the form in editing with
        // what was typed, and the new instalment of 10 below closes the gap.
        f.dbRece01VlDevi->Value(Currency(35));
        ModalTeste::Clicar(*f.btnGravar);
        EXPECT_EQ(gravador.Ultima().texto, "Valor das parcelas diferente do total do pedido!");
        EXPECT_EQ(f.Estado, TCorrigeEstado::Editando);
        ModalTeste::Clicar(*f.BtnNovaConta);
        EXPECT_EQ(f.csContasReceber.RecordCount(), 3);
        f.dbRece01VlDevi->Value(Currency(10));
        // The new row is in cash and comes with the latest due date plus 30 days, 11.03 to 10.04.
        // The save refuses cash due after the business day, so the date is brought back to 14.03.
        f.dbRece01DtaVenci->Date(EncodeDate(2026, 3, 14));
        ModalTeste::Clicar(*f.btnGravar);
        // A good save goes back to the search and leaves the form open, so the handler closes it
        // with the exit button.
        EXPECT_EQ(f.Estado, TCorrigeEstado::Pesquisando);
        ModalTeste::Clicar(*f.SbSair);
    });
    // Shows the form and frees it, so the global pointer is null afterwards. The handler has
    // finished by the time this returns, and the stored rows can be read.
    core::Form_MostrarModalELiberar(FrmCorrigeContas, nullptr, core::TModalComo::Proprio);
    EXPECT_EQ(FrmCorrigeContas, nullptr);
    EXPECT_EQ(Linhas("select CODFORN from PEDI01 where PEDIDO = '0000000001'"), (std::vector<std::string>{"000042"}));
    // The new customer has reached the added instalment 003 too, and 45 + 35 + 10 make up the 90.
    EXPECT_EQ(Parcelas("0000000001"), (std::vector<std::string>{"001|45|0|<null>|000042|10/03/2026",
                                                                "002|35|0|<null>|000042|11/03/2026",
                                                                "003|10|0|<null>|000042|14/03/2026"}));
}

TEST_F(CorrigeContas, TelaEscolheEntreVariasEApagaComConfirmacao)
{
    // Set before the form is shown, because the panel for this profile is already expected when it
    // opens.
    estado::empresa.vEmpresaIni = "ZUV";
    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmCorrigeContas>([&](TFrmCorrigeContas& f) {
        EXPECT_TRUE(f.Pnl_Boleto->Visible());
        f.edtPedidoLocate->Text("00587");
        f.edtPedidoLocate->PressionarTecla(VK_RETURN, {}, Char(13));
        ASSERT_EQ(f.Estado, TCorrigeEstado::Escolhendo);
        EXPECT_EQ(f.cdsPedi01Boletos.RecordCount(), 2);
        EXPECT_FALSE(f.Pnl_Menu->Visible());
        // Confirms the sale on which the list stands. The checks that follow hold for either of
        // the two.
        ModalTeste::Clicar(*f.BtnBolintoBoletosOk);
        ASSERT_EQ(f.Estado, TCorrigeEstado::Editando);
        // The list of choices is emptied once one of them has been loaded.
        EXPECT_EQ(f.cdsPedi01Boletos.RecordCount(), 0);
        f.dbCodClie->PressionarTecla(VK_ESCAPE);  // Esc drops the loaded sale
        EXPECT_EQ(f.Estado, TCorrigeEstado::Pesquisando);

        // "Não" keeps the instalment, "Sim" deletes it and renumbers
        f.edtPedidoLocate->Text("0000000002");
        // Ten characters are taken as an order number under this profile too, so no choice comes
        // up.
        f.edtPedidoLocate->PressionarTecla(VK_RETURN, {}, Char(13));
        ASSERT_EQ(f.Estado, TCorrigeEstado::Editando);
        f.ParcelaIr(1);
        // The "Não" is queued before the click, because the question is asked inside it.
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.BtnApagarConta);
        EXPECT_EQ(gravador.Ultima().texto, "Deseja apagar a \"Conta a receber\" Selecionada?");
        EXPECT_EQ(f.csContasReceber.RecordCount(), 3);
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.BtnApagarConta);
        ASSERT_EQ(f.csContasReceber.RecordCount(), 2);
        // The instalment that was 003 has moved up to the second row and taken the number 002. The
        // total falls by the 30 deleted, from 90 to 60.
        EXPECT_EQ(f.DBCtrlGrid1->Celula(1, 0), "002");
        EXPECT_EQ(f.edtRece01Total->Value(), Currency(60));
        // the settled first row offers no deletion
        f.ParcelaIr(0);
        EXPECT_FALSE(f.BtnApagarConta->Visible());
        // ... nor by the screen's routine: no question, the row stays
        const size_t caixas = gravador.Caixas().size();
        // A settled row is turned away before the question is put, so the number of boxes has to
        // stay what it was just before the call.
        f.Rece01Apagar();
        EXPECT_EQ(gravador.Caixas().size(), caixas);
        EXPECT_EQ(f.csContasReceber.RecordCount(), 2);
        // The deletion was made in memory only. Cancelling discards it, which is why the three
        // instalments are still stored at the end.
        ModalTeste::Clicar(*f.btnCancelar);
        f.edtPedidoLocate->PressionarTecla(VK_ESCAPE);  // and closes the screen from the search
    });
    core::Form_MostrarModalELiberar(FrmCorrigeContas, nullptr, core::TModalComo::Proprio);
    EXPECT_EQ(Parcelas("0000000002").size(), 3u);
}

TEST_F(CorrigeContas, TelaTeclasDasParcelasEPainelDaCampanha)
{
    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmCorrigeContas>([&](TFrmCorrigeContas& f) {
        f.edtPedidoLocate->Text("0000000001");
        f.edtPedidoLocate->PressionarTecla(VK_RETURN, {}, Char(13));
        ASSERT_EQ(f.Estado, TCorrigeEstado::Editando);
        // the sale's own campaign, ended, with its kind, discount and minimum sale
        EXPECT_EQ(f.lblCampanhaTipo->Caption(), "$");
        EXPECT_EQ(f.lblCampanhaDesconto->Caption(), "Desconto R$ 3,00");
        EXPECT_EQ(f.lblCampanhaVendaMin->Caption(), "Venda mínima 0,00");
        // Only checks that a drawing handler is attached to the grid; what it draws is not looked
        // at.
        EXPECT_TRUE(f.DBGrid2->OnDrawColumnCell);

        // typed letters pick nothing in the document, acquirer and brand lists
        f.ParcelaIr(0);
        f.dbRece01TipoDoc->SetFocus();
        const int antes = f.dbRece01TipoDoc->ItemIndex();
        ASSERT_GE(antes, 0);
        EXPECT_EQ(f.dbRece01TipoDoc->Items()[antes], "DINHEIRO");
        // C, P and T begin CHEQUE, the two POS documents and TEF. A list that reacted to typing
        // would jump to one of them and change the instalment's document by a stray key.
        for (const char* t : {"C", "P", "T", " "})
            f.dbRece01TipoDoc->Digitar(t);
        EXPECT_EQ(f.dbRece01TipoDoc->ItemIndex(), antes);
        for (TComboBox* c : {f.dbRece01TipoDoc, f.dbTefNomeAdquirente, f.dbTefNomeBandeiraCartao})
            EXPECT_TRUE(c->IgnoraDigitacao()) << c->Name();
        // The kind of transaction is the list that does take typed letters.
        EXPECT_FALSE(f.dbTefTipoDaTransacao->IgnoraDigitacao());
        EXPECT_TRUE(gravador.Textos().empty());

        // Enter on a cash document: the totals are reached, so on to the next row's due date
        f.dbRece01TipoDoc->PressionarTecla(VK_RETURN, {}, Char(13));
        // 45 + 45 cover the 90, so Enter adds no instalment and goes on to the row at index 1.
        EXPECT_EQ(f.ParcelaAtual(), 1);
        EXPECT_EQ(f.ActiveControl(), f.dbRece01DtaVenci);
        EXPECT_EQ(f.csContasReceber.RecordCount(), 2);
        // a card document chosen with Enter goes to the acquirer
        f.dbRece01TipoDoc->SetFocus();
        f.dbRece01TipoDoc->ItemIndex(f.dbRece01TipoDoc->Items().IndexOf("POS CRÉDITO"));
        f.dbRece01TipoDoc->PressionarTecla(VK_RETURN, {}, Char(13));
        // Read from Conta and not from the list, to see that the choice has reached the table that
        // the save works on.
        EXPECT_EQ(f.Conta.csContasReceber[1].DESCRICAO, "POS CRÉDITO");
        EXPECT_EQ(f.ActiveControl(), f.dbTefNomeAdquirente);

        // the grid keeps Tab, and Right and Down on its last row
        const struct { Word tecla; int linha; int fica; } teclas[] = {
            {VK_TAB, 0, 0}, {VK_TAB, 1, 1}, {VK_RIGHT, 1, 1}, {VK_DOWN, 1, 1}};
        // The row is set first and the grid focused after it, because the keys act on the focused
        // grid. The sale has two rows, so index 1 is the last one and Right and Down have nowhere
        // to go. Tab must neither change the row nor leave the grid.
        for (const auto& t : teclas) {
            f.ParcelaIr(t.linha);
            f.DBCtrlGrid1->SetFocus();
            f.DBCtrlGrid1->PressionarTecla(t.tecla);
            EXPECT_EQ(f.ActiveControl(), f.DBCtrlGrid1) << t.tecla;
            EXPECT_EQ(f.DBCtrlGrid1->Row(), t.fica) << t.tecla;
        }
        // Drops the card chosen above; the two stored instalments stay.
        ModalTeste::Clicar(*f.btnCancelar);
        ModalTeste::Clicar(*f.SbSair);
    });
    core::Form_MostrarModalELiberar(FrmCorrigeContas, nullptr, core::TModalComo::Proprio);
    EXPECT_EQ(Parcelas("0000000001").size(), 2u);
}

TEST_F(CorrigeContas, TelaPesquisasDeVendaEDeCliente)
{
    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmCorrigeContas>([&](TFrmCorrigeContas& f) {
        // the sales search cancelled leaves the search; a sale chosen there loads by its number
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([](auto& p) { p.ModalResult(mrCancel); });
        // The correction form is already open here and the search opens on top of it. Each opening
        // gets its own handler, registered just before the click that needs it.
        ModalTeste::Clicar(*f.TbPesquisarPedido);
        EXPECT_EQ(f.Estado, TCorrigeEstado::Pesquisando);
        EXPECT_TRUE(f.edtPedidoLocate->Enabled());
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendas>([](cadastros::TfrmPesquisaDeVendas& p) {
            EXPECT_EQ(p.Caption(), "Pesquisa de Vendas");
            // The result table is filled by hand, so no search has to run. The form takes the
            // order from the row on which the table stands when the dialog closes with mrOk, so
            // the row has to be posted first.
            p.cdsPedi01.EmptyTable();
            p.cdsPedi01.Append();
            p.cdsPedi01.FieldByName("PEDIDO").AsString("0000000001");
            p.cdsPedi01.Post();
            p.ModalResult(mrOk);
        });
        ModalTeste::Clicar(*f.TbPesquisarPedido);
        ASSERT_EQ(f.Estado, TCorrigeEstado::Editando);
        EXPECT_EQ(f.dbPedido->Text(), "0000000001");

        // Enter on an empty customer code opens the customer search by name; the chosen one is named
        int chave = -1;
        // chave starts at -1, so a search that never opened could not pass for position 1, the
        // search by name.
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeClientes>([&](cadastros::TfrmPesquisaDeClientes& p) {
            chave = p.cbOpcoes->ItemIndex();
            p.QPesquisaCliente.EmptyTable();
            p.QPesquisaCliente.Append();
            p.QPesquisaCliente.FieldByName("CODCLIE").AsString("000042");
            p.QPesquisaCliente.Post();
            p.ModalResult(mrOk);
        });
        f.dbCodClie->SetFocus();
        f.dbCodClie->Text("");
        // Enter on an empty code asks for a customer. The routine on leaving the field, by
        // contrast, accepts an empty code and clears the name.
        f.dbCodClie->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(chave, 1);
        EXPECT_EQ(f.dbCodClie->Text(), "000042");
        EXPECT_EQ(f.dbClie01Nome->Text(), "JOÃO D'ÁVILA");
        EXPECT_EQ(f.ActiveControl(), f.dbCodClie);
        ModalTeste::Clicar(*f.btnCancelar);
        ModalTeste::Clicar(*f.SbSair);
    });
    core::Form_MostrarModalELiberar(FrmCorrigeContas, nullptr, core::TModalComo::Proprio);
    // The correction was cancelled, so the customer picked in the search stays out of the sale.
    EXPECT_EQ(Linhas("select CODFORN from PEDI01 where PEDIDO = '0000000001'"), (std::vector<std::string>{"000001"}));
}

// The commit's answer dropped on its way back (a relay in front of the test server): the save reads the sale back
// and answers saved, once, with nothing shown.
TEST(CorrigeContasNoServidor, CommitSemRespostaResolvidoPelaLeituraDaVenda)
{
    // The cut has to happen on a real connection, so this test needs a server. Without one it is
    // skipped and does not count as a failure.
    auto banco = BancoDeTeste::NoServidor();
    if (!banco)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    // A plain TEST has no fixture behind it, so the recorder of message boxes, the globals and the
    // rows are set up here.
    GravadorMensagens gravador;
    shell::vCodUsr = 5;
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    estado::empresa.vEmpresaIni = "";
    for (const char* sql : {
             "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values "
             "('1', 'DINHEIRO', 1, 'A', 'S') matching (CODIGO)",
             "update or insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0001', 'ANA', 'A', '01') "
             "matching (VENDEDOR)",
             "insert into PEDI01 (PEDIDO, TIPO, DATA, CPF, LOJA, BRUTO, DESCONTO, VENDEDOR, CODFORN, CODAREA, CONDICAO,"
             " TPG, OPERADOR) values ('0000000001', '1', '2026-03-10', '10:20:30', '01', 90, 0, '0009', '000001',"
             " '001', '03', '1', '7')",
             "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI, VL_PAGO) values"
             " ('0000000001', '001', '01', '1', '000001', '2026-03-10', '2026-03-10', 90, 0)",
         })
        banco->Conexao().ExecSQL(sql);
    // Reads one value over the test database's own connection, not over the one through the relay,
    // so it still answers after the cut. A new query is opened on each call, so no earlier result
    // is reused.
    auto ler = [&](const std::string& sql) {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    };
    ProxyDeTeste proxy(std::getenv("MERVAN_FB_SERVIDOR"));
    TIBCConnection c;
    // c reaches the server through the relay, while banco is connected apart from it. The sale
    // transaction and conta both work on c, so the cut falls on the connection that the save is
    // using.
    banco->LigarPor(c, proxy.Servidor());
    std::unique_ptr<TIBCTransaction> venda;
    ASSERT_TRUE(core::Sql_TransacaoCriar(c, venda));
    TCorrigeContas conta(c);
    TCorrigeRecusa r;
    ASSERT_TRUE(conta.Preparar(r));
    ASSERT_EQ(conta.CarregarVenda("0000000001", "", r), TCorrigeCarga::Carregada) << r.Mensagem;
    conta.CSPEDI01.VENDEDOR = "0001";
    TCorrigeParcela p = conta.csContasReceber[0];
    // 12.03 is not past the business day, so the cash rule lets it through. It also differs from
    // the stored 10.03, which makes the instalment part of what has to be found saved.
    p.DTA_VENCI = EncodeDate(2026, 3, 12);
    ASSERT_TRUE(conta.csContasReceberBeforePost(0, p, false, r));

    // Armed before the save. The relay cuts once another connection reads the new seller, which
    // means the commit has taken effect on the server and just its answer is still on the way
    // back. The stored seller is 0009, so the condition cannot be true too early.
    proxy.CortarQuandoSalvo([&] { return ler("select VENDEDOR from PEDI01 where PEDIDO = '0000000001'") == "0001"; });
    EXPECT_TRUE(conta.Gravar(*venda, r)) << r.Mensagem << ::testing::PrintToString(gravador.Textos());
    // Shows that the cut did take place; without this check an undisturbed save would pass the
    // test as well.
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_TRUE(gravador.Textos().empty());
    EXPECT_EQ(ler("select DTA_VENCI from RECE01 where PEDIDO = '0000000001'"), "12/03/2026");
    // The transaction belongs to c, so it is released before the connection is closed.
    venda.reset();
    c.Disconnect();
}

// A settled instalment is never removed nor written over: gone from the screen's table (the button is hidden and
// the deletion refuses it; the save checks again), or settled at a till while the sale was open here, the save is
// refused and nothing is written.
TEST_F(CorrigeContas, RecebidaNaoSeApagaNemSeSobrescreve)
{
    const auto antes = Parcelas("0000000002");
    TCorrigeRecusa r;
    Carregar("0000000002");
    EXPECT_FALSE(conta->Rece01Apagar(0));
    // Does by hand what Rece01Apagar has just refused, to bring about a state that the save must
    // catch by itself: the settled row is gone, its 30 is off the total, and the two open rows are
    // renumbered 001 and 002.
    conta->TotalParcelas -= conta->csContasReceber[0].VL_DEVI;
    conta->csContasReceber.erase(conta->csContasReceber.begin());
    conta->Rece01Renumerar();
    conta->CSPEDI01.VENDEDOR = "0003";
    for (int i : {0, 1}) {
        TCorrigeParcela p = conta->csContasReceber[i];
        // Twice 45 makes 90 again, so the refusal cannot come from the totals.
        p.VL_DEVI = Currency(45);
        ASSERT_TRUE(conta->csContasReceberBeforePost(i, p, false, r)) << r.Mensagem;
    }
    EXPECT_FALSE(Gravar(r));
    // The 001 in the message is the stored, settled instalment, not the open row that carries this
    // number in memory by now.
    EXPECT_EQ(r.Mensagem, "A parcela 001 já foi recebida e não pode ser apagada, verifique!");
    EXPECT_EQ(Parcelas("0000000002"), antes);
    EXPECT_EQ(Linhas("select VENDEDOR from PEDI01 where PEDIDO = '0000000002'"), std::vector<std::string>{"0001"});

    Carregar("0000000002");
    // Settles 002 in the database while conta already holds the sale with 002 open, as another
    // till would do it.
    Banco_Escrever(mestre->Arquivo(), "update RECE01 set VL_PAGO = 30, DTA_PAGTO = '2026-03-13', RETORNO20 = "
                                      "'CHAVE-2' where PEDIDO = '0000000002' and PARCELA = '002'");
    // The edit concerns the open 003, not the 002 that was settled meanwhile, and the save is
    // refused all the same.
    TCorrigeParcela p = conta->csContasReceber[2];
    p.DTA_VENCI = EncodeDate(2026, 3, 13);
    ASSERT_TRUE(conta->csContasReceberBeforePost(2, p, false, r)) << r.Mensagem;
    EXPECT_FALSE(Gravar(r));
    EXPECT_EQ(r.Mensagem, "A parcela 002 foi recebida depois que a venda foi carregada, carregue a venda de novo!");
    // The payment made meanwhile is intact, and 003 still has 12.03 instead of the new 13.03: the
    // refusal covers the whole sale, not just the settled row.
    EXPECT_EQ(Linhas("select VL_PAGO, RETORNO20, DTA_VENCI from RECE01 where PEDIDO = '0000000002' and PARCELA in "
                     "('002', '003') order by PARCELA"),
              (std::vector<std::string>{"30|CHAVE-2|11/03/2026", "0|<null>|12/03/2026"}));
}

} // namespace
