/*
 * Runs the item writes of a store transfer against a test database and checks what lands in the
 * tables as well as what the list in memory shows. The first tests call free functions with plain
 * values. The others share a fixture that seeds stores, a product, its stock and a header, loads
 * an empty list, and builds the item writer over that list. From there an entry and its lots
 * become rows of type 3 (leaving the origin) and type 4 (entering the destination), with effects
 * on stock, header, accounts and sums. The list must exist before the writer is built over it.
 */
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "estoque/uTransferenciaDeProdutosSalvar.h"
#include "farmacia/uQtda01LoteDados.h"
#include "estado/EmpresaPerfil.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

// The leading zero does not count, so "02" and "2" name the same column. A code beyond 60, a zero
// code, a code with a stray character such as "1;" and an empty code give an empty name, which
// lets a caller tell that there is no stock column for it.
TEST(TransferenciaItens, ColunaDeEstoqueDaListaFixa)
{
    const struct { const char* loja; const char* coluna; } casos[] = {
        {"02", "LOJA2"}, {"2", "LOJA2"}, {"60", "LOJA60"}, {"61", ""}, {"00", ""}, {"1;", ""}, {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TransferenciaItens_ColunaEstoque(c.loja), c.coluna) << c.loja;
}

TEST(TransferenciaItens, CfopDaEntradaEMensagemDeFalha)
{
    // The entry code is the exit code seen from the receiving store: the first digit 5 becomes 1
    // and 6 becomes 2, with the other digits kept. A code that already is an entry code, or an
    // empty one, comes back unchanged.
    EXPECT_EQ(TransferenciaItens_CfopEntrada("5152"), "1152");
    EXPECT_EQ(TransferenciaItens_CfopEntrada("6102"), "2102");
    EXPECT_EQ(TransferenciaItens_CfopEntrada("1152"), "1152");
    EXPECT_EQ(TransferenciaItens_CfopEntrada(""), "");
    // The database's own text picks the message. Here "deadlock" stands at the end of a longer
    // text and is still recognised, while a foreign key violation falls to the general message.
    EXPECT_EQ(TransferenciaItens_MsgFalha("lock conflict on no wait transaction; deadlock"), cMsgFalhaDeadlock);
    EXPECT_EQ(TransferenciaItens_MsgFalha("violation of FOREIGN KEY"), cMsgFalhaDesconhecida);
}

TEST(TransferenciaItens, DataDoCabecalhoDigitada)
{
    // An untouched mask, with two or four blanks for the year, means that the user wants the date
    // cleared. That differs from an empty string, which is invalid, as are a half-filled mask and
    // a day the month does not have. A two-digit year 26 is read as 2026.
    const struct { const char* texto; TTransfDataTexto r; TDateTime dia; } casos[] = {
        {"  /  /  ", TTransfDataTexto::Limpar, 0},     {"  /  /    ", TTransfDataTexto::Limpar, 0},
        {"14/03/2026", TTransfDataTexto::Data, EncodeDate(2026, 3, 14)},
        {"14/03/26", TTransfDataTexto::Data, EncodeDate(2026, 3, 14)},
        {"31/02/2026", TTransfDataTexto::Invalida, 0}, {"1a/03/2026", TTransfDataTexto::Invalida, 0},
        {"", TTransfDataTexto::Invalida, 0},           {"  /03/2026", TTransfDataTexto::Invalida, 0},
    };
    for (const auto& c : casos) {
        TDateTime dia = 0;
        EXPECT_EQ(TransferenciaItens_DataDoTexto(c.texto, dia), c.r) << c.texto;
        // The date is compared for a valid text alone; the other two results promise nothing here
        // about the output value.
        if (c.r == TTransfDataTexto::Data)
            EXPECT_EQ(dia, c.dia) << c.texto;
    }
}

// A transfer 0126073002 from store 01 (SP) to 02 (SP) of the product 00001 size 001, 10 in store 01 and 4 in 02.
class ItensDaTransferencia : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The profile is a global that one of the tests changes, so its value is kept here and put
        // back in TearDown. Otherwise the tests that run later would inherit it.
        perfilAntes = estado::empresa.vEmpresaIni;
        for (const char* sql : {
                 "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('01', 'CENTRO', '11222333000181', 'SP')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('02', 'BAIRRO', '11222333000262', 'SP')",
                 "insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('11', 'MATRIZ', '11222333000343', 'SP')",
                 "insert into PROD01 (CODPROD, DESCR, NCM) values ('00001', 'CAMISA', '61091000')",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, LOJA2, LOJA11) values ('00001', '001', 10, 4, 8)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO) values "
                 "('0126073002', '3', '2026-03-14', '01', '02', '5', '7')",
             })
            mestre->Escrever(sql);
        regras = std::make_unique<TTransferenciaDeProdutosRegras>(shell::DMMaster->IBServer);
        // Order "-1" matches no document and leaves an open, empty list, into which the adds can
        // then put their rows.
        regras->CarregarItens("-1", "3");
        itens = std::make_unique<TTransferenciaDeProdutosItens>(shell::DMMaster->IBServer, regras->cdsMovi01);
        // Turns the id of a lot in the origin store into the id of the matching lot in the
        // destination. The output is filled on success alone, and std::stoi throws on an id that
        // is not a number, so this must not be reached with the empty id of an item without lots.
        itens->LoteTipo3ToTipo4 = [](const std::string& id, const std::string& loja, std::string& destino) {
            farmacia::TQtda01LoteEscolhido l;
            if (!farmacia::Qtda01Lote_Tipo3ToTipo4(shell::DMMaster->IBServer, std::stoi(id), loja, l))
                return false;
            destino = l.IdLote;
            return true;
        };
    }
    void TearDown() override
    {
        estado::empresa.vEmpresaIni = perfilAntes;
        // The item writer was built over the list owned by the rules object, so it goes first.
        // Both go before the base fixture takes down what they were built on.
        itens.reset();
        regras.reset();
        ComOsMestres::TearDown();
    }
    // A complete entry that the tests alter one field at a time. The parameter is the origin stock
    // as the screen read it, and it ends up in CUSTO of the outgoing row.
    TTransfItemEntrada Item(double estoque = 10)
    {
        TTransfItemEntrada e;
        e.Pedido = "0126073002";
        e.Tipo = "3";
        e.LojaOrigem = "01";
        e.LojaDestino = "02";
        e.Data = EncodeDate(2026, 3, 14);
        e.GravarTipo4 = true;
        // Equal to CodUsr below, so by default the add finds no user change to write into the
        // header, although the stored BANCO is 7.
        e.BancoCabecalho = "5";
        e.CodUsr = 5;
        e.CodProd = "00001";
        e.Numero = "001";
        e.Descricao = "CAMISA";
        e.Preco = Currency::DeDouble(10);
        e.Impostos = {"000", "5152", "SP", "0", true, Currency::DeDouble(10), Currency::DeDouble(18), {}, {}, 0};
        e.Estoque = estoque;
        return e;
    }
    std::vector<std::string> Linhas(const std::string& colunas = "TIPO, LOJA, QTDADE, CFOP, CUSTO, IDLOTE")
    {
        // The order by type, then lot, makes the expected lists stable: outgoing rows come before
        // incoming ones, and lots go by id.
        return Banco_Linhas(mestre->Arquivo(), "select " + colunas +
                                                   " from MOVI01 where PEDIDO = '0126073002' order by TIPO, IDLOTE");
    }
    std::string Estoques() { return mestre->Ler("select LOJA1, LOJA2 from QTDA01 where CODPROD = '00001'"); }

    std::string perfilAntes;
    std::unique_ptr<TTransferenciaDeProdutosRegras> regras;
    std::unique_ptr<TTransferenciaDeProdutosItens> itens;
};

TEST_F(ItensDaTransferencia, DoisSobreTresListadosDeixamUmaLinhaDeCincoEmCadaLoja)
{
    // An item without lot control is passed as one lot with an empty id; the fifth value is the
    // quantity. Moving 3 takes store 01 from 10 to 7 and store 02 from 4 to 7.
    itens->Adicionar(Item(10), {{"", "", 0, 0, 3, false}});
    EXPECT_EQ(Estoques(), "7|7");
    // The screen adds the listed 3 to the typed 2; the stored rows of the item are replaced.
    itens->Adicionar(Item(7), {{"", "", 0, 0, 5, false}});
    // The destination row's Custo is the stock read at its writing (4 again once the old row left), its CFOP
    // the entry's.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"3|01|5|5152|7|<null>", "4|02|5|1152|4|<null>"}));
    // Counted from the first stock, not from 7|7: 10 - 5 = 5 and 4 + 5 = 9. The 3 of the replaced
    // rows went back before the 5 were taken.
    EXPECT_EQ(Estoques(), "5|9");
    // The list holds the outgoing row alone, so the two stored rows show as one and the sums do
    // not count the quantity twice.
    ASSERT_EQ(regras->cdsMovi01.RecordCount(), 1);
    EXPECT_EQ(regras->cdsMovi01.FieldByName("Qtdade").AsFloat(), 5);
    EXPECT_EQ(regras->cdsMovi01.FieldByName("CUSTO").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(regras->SomaQtdade, 5);
    // 5 pieces at 10 each.
    EXPECT_EQ(itens->SomaPedigo(), Currency::DeDouble(50));
    // Each row's base is its own quantity's.
    EXPECT_EQ(Linhas("VL_BC, ALIQ_ICMS, ALIQ_ST"),
              (std::vector<std::string>{"50|18|17", "50|18|17"}));
    // The header's user mark already was the user's.
    EXPECT_EQ(mestre->Ler("select BANCO from PEDI01 where PEDIDO = '0126073002'"), "7");
}

TEST_F(ItensDaTransferencia, ComConfirmacaoNoDestinoSoALinhaDeSaida)
{
    TTransfItemEntrada e = Item();
    // The destination will confirm the goods itself, so no type 4 row is written yet. CUSTO shows
    // 10, the default stock of the entry.
    e.GravarTipo4 = false;
    e.Impostos.Cfop = "6102";
    itens->Adicionar(e, {{"", "", 0, 0, 2, false}});
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"3|01|2|6102|10|<null>"}));
}

TEST_F(ItensDaTransferencia, UsuarioDoCabecalhoSegueAEntrada)
{
    TTransfItemEntrada e = Item();
    // Now the mark in the entry differs from CodUsr 5, and the add writes 5 into the header. The
    // entry's value decides this, not the stored one.
    e.BancoCabecalho = "7";
    e.Impostos.Cfop = "6102";
    itens->Adicionar(e, {{"", "", 0, 0, 1, false}});
    EXPECT_EQ(mestre->Ler("select BANCO from PEDI01 where PEDIDO = '0126073002'"), "5");
    EXPECT_EQ(Linhas("TIPO, CFOP"), (std::vector<std::string>{"3|6102", "4|2102"}));
}

TEST_F(ItensDaTransferencia, DoisLotesCadaUmComSeuIdEOsLotesDoDestino)
{
    mestre->Escrever("insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DVAL, ESTOQUE) values "
                     "(101, '00001', '001', '01', 'L1', '2027-01-31', 5)");
    mestre->Escrever("insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DVAL, ESTOQUE) values "
                     "(102, '00001', '001', '01', 'L2', '2027-02-28', 6)");
    itens->Adicionar(Item(), {{"101", "L1", 0, 0, 4, true}, {"102", "L2", 0, 0, 6, true}});
    // The test does not choose the ids of the destination lots, so they are read back by lot
    // number and put into the expected rows below.
    const std::string d1 = mestre->Ler("select ID from QTDA01LOTE where LOJA = '02' and NLOTE = 'L1'");
    const std::string d2 = mestre->Ler("select ID from QTDA01LOTE where LOJA = '02' and NLOTE = 'L2'");
    ASSERT_NE(d1, "<nada>");
    // Each base follows the quantity of its own lot: 4 x 10 = 40 and 6 x 10 = 60.
    EXPECT_EQ(Linhas("TIPO, QTDADE, IDLOTE, VL_BC"),
              (std::vector<std::string>{"3|4|101|40", "3|6|102|60", "4|4|" + d1 + "|40",
                                        "4|6|" + d2 + "|60"}));
    EXPECT_EQ(regras->cdsMovi01.RecordCount(), 2);
    // One more of the first lot: the stored 4 are added to it.
    itens->Adicionar(Item(), {{"101", "L1", 0, 0, 1, true}});
    EXPECT_EQ(Linhas("TIPO, QTDADE, IDLOTE"),
              (std::vector<std::string>{"3|5|101", "3|6|102", "4|5|" + d1, "4|6|" + d2}));
    // The lot had 5; the first add took 4 and the second 1.
    EXPECT_EQ(mestre->Ler("select ESTOQUE from QTDA01LOTE where ID = 101"), "0");
    // Both rows carry the same product and size, so the lot id is what tells them apart in the
    // list.
    ASSERT_TRUE(regras->cdsMovi01.Locate("IDLOTE", TValor(101)));
    EXPECT_EQ(regras->cdsMovi01.FieldByName("Qtdade").AsFloat(), 5);
    // The second lot, behind the product's first row in the list: its own row takes the new quantity.
    itens->Adicionar(Item(), {{"102", "L2", 0, 0, 2, true}});
    EXPECT_EQ(Linhas("TIPO, QTDADE, IDLOTE"),
              (std::vector<std::string>{"3|5|101", "3|8|102", "4|5|" + d1, "4|8|" + d2}));
    ASSERT_EQ(regras->cdsMovi01.RecordCount(), 2);
    ASSERT_TRUE(regras->cdsMovi01.Locate("IDLOTE", TValor(101)));
    EXPECT_EQ(regras->cdsMovi01.FieldByName("Qtdade").AsFloat(), 5);
    ASSERT_TRUE(regras->cdsMovi01.Locate("IDLOTE", TValor(102)));
    EXPECT_EQ(regras->cdsMovi01.FieldByName("Qtdade").AsFloat(), 8);
}

TEST_F(ItensDaTransferencia, ContasDoPerfilQEZNaLoja11)
{
    estado::empresa.vEmpresaIni = "QEZ";
    mestre->Escrever("update PEDI01 set LOJA = '11' where PEDIDO = '0126073002'");
    TTransfItemEntrada e = Item();
    e.LojaOrigem = "11";
    e.ContasQEZ = true;
    // The header goes through its save in the add's write, with its control number into every item row.
    itens->CabecalhoGravar = [](TIBCQuery& q, Currency total) {
        // The callback writes through the query it is handed, so the header is saved or undone
        // together with the items.
        TTransfGravar g;
        g.Pedido = "0126073002";
        g.PontualNosItens = true;
        g.Pontual = 42;
        g.Colunas = {{"BRUTO", TValor(total)}, {"DESCONTO", TValor(Currency(0))}, {"PONTUAL", TValor(42.0)}};
        // A refused save has to become an exception; a plain return would let the add go on with
        // an unsaved header.
        if (!TTransferenciaDeProdutosSalvar(shell::DMMaster->IBServer).Escrever(q, g))
            throw ETransferenciaItens(cMsgFalhaDesconhecida);
    };
    itens->Adicionar(e, {{"", "", 0, 0, 2, false}});
    e.CodProd = "00002";
    mestre->Escrever("insert into PROD01 (CODPROD, DESCR) values ('00002', 'CALCA')");
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA11) values ('00002', '001', 3)");
    e.Preco = Currency::DeDouble(7.5);
    // The total is now 2 x 10 + 2 x 7.5 = 35. The receivable belongs to the origin store 11 and
    // falls due 60 days after 14/03/2026; the payable belongs to the destination 02.
    itens->Adicionar(e, {{"", "", 0, 0, 2, false}});
    // Each add rewrites one receivable and one payable with the new total.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select PARCELA, LOJA, DTA_VENCI, VL_DEVI, TIPODOC, CODCLIE, OBS from "
                                              "RECE01 where PEDIDO = '0126073002'"),
              (std::vector<std::string>{"001|11|13/05/2026|35|4|000001|TRANSFERENCIA"}));
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select LOJA, VL_DEVI, TIPODOC, CODFORN, TIPO, PLANOCONTA from PAGA01 "
                                              "where PEDIDO = '0126073002'"),
              (std::vector<std::string>{"02|35|21|011661|F|122"}));
    EXPECT_EQ(mestre->Ler("select BRUTO, DESCONTO, PONTUAL from PEDI01 where PEDIDO = '0126073002'"), "35|0|42");
    EXPECT_EQ(Linhas("TIPO, QTDADESOL"), (std::vector<std::string>{"3|42", "3|42", "4|42", "4|42"}));
}

TEST_F(ItensDaTransferencia, UmaFalhaDesfazATudoEALista)
{
    itens->Adicionar(Item(), {{"", "", 0, 0, 3, false}});
    // A payable refused by the database, after the item's rows were written in the same add.
    mestre->EscreverEsquema("create exception E_TESTE 'recusado'");
    // The trigger refuses the payable, which makes the add fail at a late step with earlier writes
    // already pending.
    mestre->EscreverEsquema("create trigger PAGA01_TESTE for PAGA01 before insert as begin exception E_TESTE; end");
    TTransfItemEntrada e = Item();
    e.ContasQEZ = true;
    try {
        itens->Adicionar(e, {{"", "", 0, 0, 5, false}});
        // FAIL leaves the test at once, so the checks after the block run only if the exception
        // came.
        FAIL() << "aceitou";
    } catch (const ETransferenciaItens& x) {
        EXPECT_STREQ(x.what(), cMsgFalhaDesconhecida);
    }
    // Still the 3 of the first add. The new rows, the receivable, the stock and the list must
    // agree on the state before the failed call.
    EXPECT_EQ(Linhas("TIPO, QTDADE"), (std::vector<std::string>{"3|3", "4|3"}));
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01"), "0");
    EXPECT_EQ(Estoques(), "7|7");
    ASSERT_EQ(regras->cdsMovi01.RecordCount(), 1);
    EXPECT_EQ(regras->cdsMovi01.FieldByName("Qtdade").AsFloat(), 3);
}

TEST_F(ItensDaTransferencia, RemoverCancelaAsLinhasComOUsuario)
{
    itens->Adicionar(Item(), {{"", "", 0, 0, 3, false}});
    shell::vCodUsr = 9;
    itens->Remover("0126073002", "3", true, "02", 9);
    // Rows are kept and change type, 3 to R and 4 to S, with the user who removed them.
    EXPECT_EQ(Linhas("TIPO, LOJA, QTDADE, CODUSR_UPDATE"),
              (std::vector<std::string>{"R|01|3|9", "S|02|3|9"}));
    EXPECT_EQ(Estoques(), "10|4");  // cancelled rows move no stock
    EXPECT_TRUE(regras->cdsMovi01.IsEmpty());
    EXPECT_DOUBLE_EQ(regras->SomaQtdade, 0);
}

TEST_F(ItensDaTransferencia, PreTransferenciaSoLinhasBarraEAoRemoverContraBarra)
{
    // The stored header has to become a pre-transfer too, to match the entry's type.
    mestre->Escrever("update PEDI01 set TIPO = '/' where PEDIDO = '0126073002'");
    TTransfItemEntrada e = Item();
    e.Tipo = "/";
    e.GravarTipo4 = false;
    itens->Adicionar(e, {{"", "", 0, 0, 2, false}});
    // A pre-transfer reserves nothing: its row is stored, yet the stock stays at 10|4.
    EXPECT_EQ(Linhas("TIPO, QTDADE"), (std::vector<std::string>{"/|2"}));
    EXPECT_EQ(Estoques(), "10|4");
    itens->Remover("0126073002", "/", false, "02", 5);
    // The C++ escape stands for a single backslash, the cancelled form of the slash.
    EXPECT_EQ(Linhas("TIPO, CODUSR_UPDATE"), (std::vector<std::string>{"\\|5"}));
}

} // namespace
