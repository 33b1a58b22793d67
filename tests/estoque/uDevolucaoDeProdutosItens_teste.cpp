/*
 * Checks how the items of a goods return are loaded, changed and stored against the sale they come
 * from. CarregaItens builds the list from what the sale still allows; a change of quantity, from a
 * call, a typed code or the grid, then writes the item, the return's gross total and the
 * customer's credit in one transaction or not at all. The header cab is shared with the items
 * object, so the tests change its customer or area between calls and expect the next write to
 * follow. Stored rows, total and credit are read back from the database after each step, beside
 * the list held in memory.
 */
#include "estoque/uDevolucaoDeProdutosItens.h"
#include "core/bibliotecaTransacao.h"
#include "estado/EmpresaPerfil.h"
#include "estoque/DevolucaoDeTeste.h"
#include "nfe/uMovi01Calc.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace estoque;
using estoque_teste::DevolucaoDeTeste;

TEST(DevolucaoItens_CalculaCfop, PorAreaCpfDocumentoEEstados)
{
    const std::string perfilAntes = estado::empresa.vEmpresaIni;
    const struct {
        // The first digit of a CFOP is 1 for goods entering from the same state and 2 from
        // another, so a blank area gives 1202 for SP and 2202 for BA. Under area 996 the rest is
        // 917 without a CPF and 904 with one, or with the KQZ profile. A CPF of only blanks and
        // punctuation, " .-", counts as none.
        const char* area; const char* cpf; const char* pedidoImp; const char* perfil; const char* uf;
        const char* cfop;
    } casos[] = {
        {"", "12345678909", "", "", "SP", "1202"},        {"", "12345678909", "", "", "BA", "2202"},
        {"", "", "59", "", "BA", "1202"},                  // a CF-e sale: the store's own state, always 1202
        {"996", "", "", "", "SP", "1917"},                 {"996", " .-", "", "", "BA", "2917"},
        {"996", "123.456.789-09", "", "", "SP", "1904"},  {"996", "", "", "KQZ", "BA", "2904"},
        {"991", "", "", "", "SP", "1913"},                 {"991", "", "59", "", "BA", "1913"},
        {"991", "", "", "", "BA", "2913"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.area) + "/" + c.cpf + "/" + c.pedidoImp + "/" + c.perfil + "/" + c.uf);
        // The profile is global state that the calculation reads, so it is set for each case and
        // put back after the loop for the tests that follow.
        estado::empresa.vEmpresaIni = c.perfil;
        TDevolucaoItensFatos f{c.pedidoImp, "SP", c.uf, c.cpf};
        EXPECT_EQ(DevolucaoItens_CalculaCfop(c.area, f, f.UfLoja, DevolucaoItens_UfParceiro(f)), c.cfop);
    }
    estado::empresa.vEmpresaIni = perfilAntes;
}

// Builds the items object on the master connection and ties it to the header cab, with a reader
// for one field of a listed product.
class ItensDaDevolucao : public DevolucaoDeTeste {
protected:
    void SetUp() override
    {
        DevolucaoDeTeste::SetUp();
        itens = std::make_unique<TDevolucaoDeProdutosItens>(shell::DMMaster->IBServer);
        // The object keeps the address of the header. That is how a Post made in the grid, which
        // passes no header, knows which return to write.
        itens->Documento(&cab);
    }
    void TearDown() override
    {
        itens.reset();
        DevolucaoDeTeste::TearDown();
    }
    double Campo(const std::string& cod, const char* campo)
    {
        // Also moves the list to the product, so later lines can read other fields of the same row
        // from CdsMovi01. The demo's 00002 is sold in grade 002, everything else used here in 001.
        EXPECT_TRUE(itens->LocalizaItem(cod, cod == "00002" ? "002" : "001")) << cod;
        return itens->CdsMovi01.FieldByName(campo).AsFloat();
    }

    std::unique_ptr<TDevolucaoDeProdutosItens> itens;
};

TEST_F(ItensDaDevolucao, CarregaOQueAVendaAindaPermiteSemGravarNada)
{
    // A row this return already holds, with a CFOP of its own: loading shows it and leaves it as stored.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, CFOP, CUSTO) values "
                     "('0126073002', '01', '5', '00001', '001', 1, 8.5, '9999', 77)");
    const auto antes = Linhas("CODPROD, NUMERO, QTDADE, PRECO, CFOP, CUSTO, NROITEM");
    ASSERT_TRUE(itens->CarregaItens(cab));
    EXPECT_EQ(Linhas("CODPROD, NUMERO, QTDADE, PRECO, CFOP, CUSTO, NROITEM"), antes);
    // 00002 went back in full through the other return and is not listed; VALES is.
    EXPECT_EQ(itens->CdsMovi01.RecordCount(), 2);
    EXPECT_FALSE(itens->LocalizaItem("00002", "002"));
    // Sold 3, the "7"/"T5" return took 1: 2 may come back, 1 of them held here at its own value.
    EXPECT_EQ(Campo("00001", "QtdadeVnd"), 2);
    EXPECT_EQ(Campo("00001", "Qtdade"), 1);
    // A row already held keeps its stored price and CFOP. A fresh line of this product would show
    // 9 and 1202 instead of 8.5 and 9999.
    EXPECT_DOUBLE_EQ(Campo("00001", "Preco"), 8.5);
    EXPECT_DOUBLE_EQ(Campo("00001", "Preco_Bruto"), 12);
    EXPECT_EQ(itens->CdsMovi01.FieldByName("Cfop").AsString(), "9999");
    EXPECT_EQ(itens->TotalDosItens(), Currency::DeDouble(8.5));
    // Two rows are listed but only one has a quantity, so rows at 0 are not counted.
    EXPECT_EQ(itens->QuantidadeDeItens(), 1);
}

TEST_F(ItensDaDevolucao, ValorUnitarioLevaAParteDoDescontoDaVenda)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    // 10.00 in a sale of 100.00 gross with 10.00 of discount.
    EXPECT_DOUBLE_EQ(Campo("00001", "Preco"), 9);
    mestre->Escrever("update PEDI01 set BRUTO = 0 where PEDIDO = '0126073001'");
    ASSERT_TRUE(itens->CarregaItens(cab));
    // With a gross total of 0 there is no proportion to work out, so the full price of 10 is kept
    // instead of dividing by zero.
    EXPECT_DOUBLE_EQ(Campo("00001", "Preco"), 10);
    // A return of a sale with nothing left and nothing held has no row.
    mestre->Escrever("delete from MOVI01 where PEDIDO = '0126073001'");
    EXPECT_FALSE(itens->CarregaItens(cab));
    EXPECT_TRUE(itens->CdsMovi01.IsEmpty());
}

TEST_F(ItensDaDevolucao, UmaMudancaGravaItemTotalECreditoJuntos)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    // Two units at 9 give 18, which must appear alike in the stored total, the credit, the header
    // in memory and the row's PrecoTotal.
    itens->AlteraQuantidade(cab, "00001", "001", 2);
    // CUSTO holds the store's stock when the row was written: 5 less the 3 sold.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"00001|2|9|1202|2"}));
    EXPECT_EQ(Linhas("TIPO, LOJA, QTDADESOL, CST, ALIQ_ICMS, DTA_PED"),
              (std::vector<std::string>{"5|01|2|<null>|18|14/03/2026"}));
    EXPECT_EQ(Bruto(), "18");
    EXPECT_EQ(Credito(), "18.00");
    EXPECT_EQ(cab.Bruto, Currency(18));
    EXPECT_EQ(Campo("00001", "PrecoTotal"), 18);
    // Reads the row that Campo has just selected. The mark is X while a quantity is being returned
    // and is empty again once it goes back to 0.
    EXPECT_EQ(itens->CdsMovi01.FieldByName("lk_Checar").AsString(), "X");

    // Back to 0: the row goes, the total and the credit follow.
    itens->AlteraQuantidade(cab, "00001", "001", 0);
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(Bruto(), "0");
    EXPECT_EQ(Credito(), "0.00");
    EXPECT_EQ(itens->CdsMovi01.FieldByName("lk_Checar").AsString(), "");
}

TEST_F(ItensDaDevolucao, ClienteDeOutroEstadoLevaCfopEAliquotaInterestaduais)
{
    // Only the customer changes, to one in another state. The same product gets 2202 and 12 here,
    // against 1202 and 18 in the test before.
    cab.CodForn = "000003";
    ASSERT_TRUE(itens->CarregaItens(cab));
    itens->AlteraQuantidade(cab, "00001", "001", 1);
    EXPECT_EQ(Linhas("CFOP, ALIQ_ICMS"), (std::vector<std::string>{"2202|12"}));
}

TEST_F(ItensDaDevolucao, QuantidadesRecusadasNaoGravamNada)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    const struct { double qt; const char* msg; } casos[] = {
        {-1, cMsgDevItensAbaixoDeZero},
        {3, cMsgDevItensAcimaDoVendido},  // 2 left of the 3 sold
        {1e18, cMsgDevItensAcimaDoVendido},
        {std::nan(""), cMsgDevItensAbaixoDeZero},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.qt);
        try {
            itens->AlteraQuantidade(cab, "00001", "001", c.qt);
            // Reached only when no exception came, so a quantity that is wrongly accepted fails
            // the case.
            ADD_FAILURE() << "accepted";
        } catch (const EDevolucaoItens& e) {
            EXPECT_STREQ(e.what(), c.msg);
        }
        // The list goes back to the old quantity as well, so the screen does not show something
        // that was never stored.
        EXPECT_EQ(Campo("00001", "Qtdade"), 0);
    }
    // VALES never comes back: its quantity stays 0 and nothing is written.
    itens->AlteraQuantidade(cab, "VALES", "001", 1);
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(Bruto(), "0");
}

TEST_F(ItensDaDevolucao, OutraEstacaoQueDevolveuAntesEVistaDentroDaGravacao)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    ASSERT_EQ(Campo("00001", "QtdadeVnd"), 2);
    // Another station's return of 2 of 00001 commits after this list was loaded.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOORIGEM) values "
                     "('0126073090', '5', '2026-03-14', '01', '0126073001')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                     "values ('0126073090', '01', '5', '00001', '001', 2, 9)");
    try {
        // The list still says 2, but the write counts again inside its own transaction: 3 sold,
        // less 1 and less the 2 just committed, leaves 0. Trusting the loaded figure would return
        // the same goods twice.
        itens->AlteraQuantidade(cab, "00001", "001", 1);
        ADD_FAILURE() << "the same goods returned twice";
    } catch (const EDevolucaoItens& e) {
        EXPECT_STREQ(e.what(), cMsgDevItensAcimaDoVendido);
    }
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(Bruto(), "0");
    // "<nada>" means that no credit row exists, which differs from the 0.00 left when a written
    // return is taken back.
    EXPECT_EQ(Credito(), "<nada>");
    // The row shows what is left.
    EXPECT_EQ(Campo("00001", "QtdadeVnd"), 0);
    EXPECT_EQ(Campo("00001", "Qtdade"), 0);
}

TEST_F(ItensDaDevolucao, VendaPresaPorOutraEstacaoRecusaSemGravar)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    // A second station is writing a return of the same sale: its transaction holds the sale.
    TIBCConnection outra;
    // A lock is held by a transaction, so the other station needs a connection of its own; one
    // taken on the shared connection would not show the conflict.
    esquema::Banco_Conectar(outra, mestre->Arquivo(), {"SYSDBA", ""});
    core::TTransacaoEscopo t(outra);
    ASSERT_TRUE(t.Iniciada());
    t.Query().SQL("select PEDIDO from PEDI01 where PEDIDO = '0126073001' with lock");
    // The sale's row is locked when it is fetched and stays locked until Desfazer ends the
    // transaction, not merely until the query closes.
    t.Query().Open();
    EXPECT_THROW(itens->AlteraQuantidade(cab, "00001", "001", 1), EDevolucaoItens);
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(Campo("00001", "Qtdade"), 0);
    t.Query().Close();
    t.Desfazer();
    // Once it is gone the change goes through.
    itens->AlteraQuantidade(cab, "00001", "001", 1);
    EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"1"}));
}

TEST_F(ItensDaDevolucao, FalhaDoTotalDesfazOItem)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    mestre->EscreverEsquema("create exception E_TESTE 'total recusado'");
    // "is distinct from" also counts a change from null to a value, so the trigger refuses the
    // total even when none was stored before.
    mestre->EscreverEsquema("create trigger T_TESTE for PEDI01 before update as begin "
                            "if (new.BRUTO is distinct from old.BRUTO) then exception E_TESTE; end");
    EXPECT_THROW(itens->AlteraQuantidade(cab, "00001", "001", 2), EDevolucaoItens);
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(Credito(), "<nada>");
    EXPECT_EQ(Campo("00001", "Qtdade"), 0);
    // The header in memory must not run ahead of the database: its total is still zero after the
    // rollback.
    EXPECT_EQ(cab.Bruto, Currency());
}

TEST_F(ItensDaDevolucao, MarcarTodasNumaTransacaoSemVales)
{
    mestre->Escrever("update MOVI01 set QTDADE = 1 where PEDIDO = '0126073081'");  // 1 of 00002 left
    ASSERT_TRUE(itens->CarregaItens(cab));
    // Takes all that is left of each product, 2 of 00001 and 1 of 00002, while VALES stays at 0.
    // Unmarking sets the quantities back to 0, which deletes the rows.
    itens->MarcaTodas(cab, true);
    EXPECT_EQ(Linhas("CODPROD, QTDADE"), (std::vector<std::string>{"00001|2", "00002|1"}));
    // 2 × 9.00 + 1 × 31.50
    EXPECT_EQ(Bruto(), "49,5");
    EXPECT_EQ(Campo("VALES", "Qtdade"), 0);
    itens->MarcaTodas(cab, false);
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(Bruto(), "0");
}

TEST_F(ItensDaDevolucao, EdicaoNaGradeGravaNoPostOuVoltaAtras)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    ASSERT_TRUE(itens->LocalizaItem("00001", "001"));
    itens->CdsMovi01.Edit();
    itens->CdsMovi01.FieldByName("Qtdade").AsFloat(2);
    // Post is the moment of writing: the stored row and the total are already changed when it
    // returns.
    itens->CdsMovi01.Post();
    EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(itens->CdsMovi01.FieldByName("PrecoTotal").AsFloat(), 18);
    EXPECT_EQ(Bruto(), "18");

    itens->CdsMovi01.Edit();
    itens->CdsMovi01.FieldByName("Qtdade").AsFloat(5);
    EXPECT_THROW(itens->CdsMovi01.Post(), EDevolucaoItens);
    // The refused 5 has already been replaced by the last stored 2. Cancel then closes the edit,
    // and the table was not touched.
    EXPECT_EQ(itens->CdsMovi01.FieldByName("Qtdade").AsFloat(), 2);
    itens->CdsMovi01.Cancel();
    EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"2"}));
}

TEST_F(ItensDaDevolucao, EntradaDeCodigosQuantidadesEModoNegativo)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    const TPedi01ConfPerfil perfil{};
    // "2*" then the barcode; then F5 with "1*" and the code and grade typed; a 6-character code loses its first.
    itens->AplicaEntrada(cab, itens->LeEntrada("7890000000017", 2, false, perfil));
    EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"2"}));
    // In negative mode the quantity is subtracted: 2 - 1 = 1.
    itens->AplicaEntrada(cab, itens->LeEntrada("00001001", 1, true, perfil));
    EXPECT_EQ(Linhas("QTDADE"), (std::vector<std::string>{"1"}));
    // A quantity of 0 stands for 1, and the short text is completed to product 00001, grade 001.
    // So 1 - 1 = 0 and the row is deleted.
    itens->AplicaEntrada(cab, itens->LeEntrada("1001", 0, true, perfil));
    EXPECT_TRUE(Linhas().empty());

    // Nothing is held at this point, so taking 1 away falls below the minimum, and adding 3
    // exceeds the 2 that may still come back.
    const struct { const char* texto; double qt; bool negativo; const char* msg; } recusas[] = {
        {"00001001", 1, true, cMsgDevItensAbaixoDoMinimo},
        {"00001001", 3, false, cMsgDevItensAcimaDoVendido},
        {"00009001", 1, false, "Não foi possível localizar o produto (00009001),\r\nVerifique!"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.texto);
        try {
            itens->AplicaEntrada(cab, itens->LeEntrada(r.texto, r.qt, r.negativo, perfil));
            ADD_FAILURE() << "accepted";
        } catch (const EDevolucaoItens& e) {
            EXPECT_STREQ(e.what(), r.msg);
        }
    }
    // An unreadable code fails already while it is interpreted, with another exception type than
    // the refusals above, so callers must expect both.
    EXPECT_THROW(itens->LeEntrada("789000000009", 1, false, perfil), EPedi01Conf);
    // One grade per product: a code alone takes grade 001.
    const TDevolucaoEntrada e = itens->LeEntrada("1", 0, false, {false, false, false, true});
    EXPECT_EQ(e.CodProd + e.Numero, "00001001");
    EXPECT_EQ(e.Quantidade, 1);
    EXPECT_TRUE(Linhas().empty());
}

TEST_F(ItensDaDevolucao, PisCofinsDasRotinasDaNFe)
{
    shell::vLojaPar_RegimeTributario[1] = 3;
    shell::vLojaPar_RegimeTributario3_Real[1] = false;
    // The rates and the store's tax regime are global settings read by the calculation, so they
    // are put in place before any item is written.
    nfe::Movi01Calc_Aliquotas() = {{"PIS", "VENDA", 0, 1.65}, {"COFINS", "VENDA", 0, 7.6}};
    ASSERT_TRUE(itens->CarregaItens(cab));
    itens->AlteraQuantidade(cab, "00001", "001", 2);
    // The base is 2 × 9 = 18. PIS is 18 × 1.65% = 0.297, rounded to 0.30, and COFINS is 18 × 7.6%
    // = 1.368, rounded to 1.37.
    EXPECT_EQ(Linhas("VL_BC_PIS_COFINS, ALIQ_PIS, VL_PIS, ALIQ_COFINS, VL_COFINS"),
              (std::vector<std::string>{"18|1,65|0,3|7,6|1,37"}));
    // Area 991 (CFOP 1913) is no return of the PIS/COFINS rules: no base.
    cab.CodArea = "991";
    itens->AlteraQuantidade(cab, "00001", "001", 1);
    EXPECT_EQ(Linhas("CFOP, VL_BC_PIS_COFINS, VL_PIS"), (std::vector<std::string>{"1913|0|0"}));
}

TEST_F(ItensDaDevolucao, RegravaNaGravacaoDoCabecalhoSoQuandoElaConfirma)
{
    ASSERT_TRUE(itens->CarregaItens(cab));
    itens->AlteraQuantidade(cab, "00001", "001", 2);
    cab.CodArea = "996";  // customer with CPF: 1904
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        // Writes inside the transaction it is given and does not commit, so the items stand or
        // fall with the save of the header. Leaving the block without Confirmar rolls everything
        // back.
        ASSERT_TRUE(itens->RegravaItens(t, cab));
        // Not confirmed: rolled back with the save.
    }
    EXPECT_EQ(Linhas("CFOP, QTDADE"), (std::vector<std::string>{"1202|2"}));
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        ASSERT_TRUE(itens->RegravaItens(t, cab));
        ASSERT_TRUE(t.Confirmar());
    }
    EXPECT_EQ(Linhas("CFOP, QTDADE"), (std::vector<std::string>{"1904|2"}));
    // After the confirmed save the list in memory shows the new CFOP too, without being loaded
    // again.
    EXPECT_EQ(itens->CdsMovi01.FieldByName("Cfop").AsString(), "1904");
}

} // namespace
