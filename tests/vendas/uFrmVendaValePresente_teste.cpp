/*
 * Exercises the gift-voucher functions and their dialog in three steps: text and receipt-line
 * helpers that need no database, then lookup, dialog and recording on a seeded master database,
 * and last the dialog opened from the sales screen. A voucher lives in PEDI01_CPL under module
 * VALEPRESENTEVALOR, with CAMPO holding "order|number"; a positive VALOR is its sale and a
 * negative one its taking back. Dialog cases register a callback with ModalTeste before showing
 * the form, because ShowModal returns only once the dialog is closed. Message boxes are answered
 * and read through gravador, and the limits and deadlines checked come from shell globals set in
 * SetUp.
 */
#include "vendas/uFrmVendaValePresente.h"
#include "ReciboDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "esquema/Esquema.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;

namespace uFrmVendaValePresente_teste {

// Amounts are typed with a decimal comma, as "20,5" or "1000,01"; the VALOR texts in the database
// rows use a point, as '50.00'.
Currency M(const char* texto) { return Currency::Ler(texto); }

// ---------------------------------------------------------------- without the database

TEST(ValePresente_NumeroDigitado, BarraDepoisDoDecimoDigito)
{
    // The caret goes in and comes back through the same argument, so a row gives it before and
    // after. What counts is the digits left of it: in "012/3456789001" the caret 4 stands after
    // three digits and the misplaced bar, so once the bar has moved behind the tenth digit the
    // caret is 3.
    const struct {
        const char* texto;
        int cursor;
        bool backspace;
        const char* esperado;
        int cursorEsperado;
    } casos[] = {
        {"012345678", 9, false, "012345678", 9},            // nine digits: no bar yet
        {"0123456789", 10, false, "0123456789/", 11},       // the tenth brings it, the caret after it
        {"0123456789/1", 12, false, "0123456789/1", 12},
        {"01234567891", 11, false, "0123456789/1", 12},
        {"0123456789", 10, true, "012345678", 9},           // Backspace over the bar takes the tenth digit too
        {"0123456789/12", 13, true, "0123456789/12", 13},   // any other Backspace is the edit's own
        {"0123456789/123", 3, false, "0123456789/123", 3},  // a caret before the bar stays
        {"012/3456789001", 4, false, "0123456789/001", 3},  // a bar anywhere else goes back after the tenth
        {"", 0, true, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A copy, because the function writes the new caret into its argument and the table is
        // const.
        int cursor = c.cursor;
        EXPECT_EQ(ValePresente_NumeroDigitado(c.texto, cursor, c.backspace), c.esperado);
        EXPECT_EQ(cursor, c.cursorEsperado);
    }
}

TEST(ValePresente_Campo, DezDigitosBarraETres)
{
    // After the outer spaces are trimmed the text must be exactly 14 characters: ten digits, the
    // bar, three digits. The result has '|' for the bar, the form stored in CAMPO, and an empty
    // result means the text was refused.
    const struct {
        const char* texto;
        const char* campo;
    } casos[] = {
        {"0100730001/001", "0100730001|001"}, {" 0100730001/001 ", "0100730001|001"},
        {"0100730001/01", ""},                 // 13 characters
        {"010073000/0011", ""},                // nine digits before the bar
        {"01007300010011", ""},                // no bar
        {"01007300a1/001", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ValePresente_Campo(c.texto), c.campo);
    }
}

TEST(ValePresente_NumeroSeguinte, TresDigitos)
{
    // With no number yet the count starts at "001", and a carry keeps the three digits: "009"
    // gives "010". The first pair fixes the element type as two const char*, and the braces after
    // it convert to that.
    for (auto [ultimo, seguinte] : {std::pair{"", "001"}, {"001", "002"}, {"009", "010"}, {"099", "100"}})
        EXPECT_EQ(ValePresente_NumeroSeguinte(ultimo), seguinte) << ultimo;
}

// Sets code, quantity and unit price and leaves the other fields at their defaults, so the
// functions that read the coupon in these cases must manage with those three.
TCupomLinha Linha(const char* codigo, const char* qt, const char* preco)
{
    TCupomLinha l;
    l.Codigo = codigo;
    l.Qtdade = M(qt);
    l.Preco = M(preco);
    return l;
}

TEST(ValePresenteVirtual_Vendidos, SoOsValesVendidosNaOrdem)
{
    // A voucher line is known by its code, VALES followed by the three-digit number, and by a
    // positive quantity. VALES001 stands here twice, once with -1 and once with 1, so the code
    // alone cannot decide. The result keeps the coupon's order, which is why 002 comes before 001,
    // and drops the prefix.
    TCupomFiscal c;
    c.Adicionar(Linha("VALES002", "1", "50"), 0);
    c.Adicionar(Linha("00001001", "2", "3"), 0);
    c.Adicionar(Linha("VALES001", "-1", "30"), 0);  // taken back
    c.Adicionar(Linha("VALES001", "1", "20,5"), 0);
    const std::vector<TValePresenteVendido> v = ValePresenteVirtual_Vendidos(c);
    // ASSERT rather than EXPECT, since the lines after it index the vector.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Numero, "002");
    EXPECT_EQ(v[0].Valor, M("50"));
    EXPECT_EQ(v[1].Numero, "001");
    EXPECT_EQ(v[1].Valor, M("20,5"));
}

// ---------------------------------------------------------------- with the database

// Business day 14.03.2026, vouchers of 15,00 to 1.000,00 valid 30 days. Vouchers: 0100730001/001 (50,00, sold on
// 12.02 to JOSE), 0100730001/002 (40,00, taken back on 01.03 in store 02 by MARIA, operator BETO), 0100730002/001
// (a cancelled sale), 0100730003/001 (sold on 11.02). A complement of another module shares a field name and holds
// no number.
class ValePresente : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The sale dates of the seeded vouchers hang on this day and on the 30 days: 12.02 plus 30
        // is 14.03, the last valid day, while 11.02 plus 30 is 13.03, one day late. Changing the
        // day or the period turns the expected results around.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vPar_Venda_ValePresente_VlMin = M("15");
        shell::vPar_Venda_ValePresente_VlMAx = M("1000");
        shell::vPar_Venda_ValePresente_ValQtDias = 30;
        Dados_Escrever(*mestre);
    }
    // The taking back is a second row, stored under the order that took the voucher back
    // (0200730005), while its CAMPO still names the order that sold it (0100730001|002). Lookup
    // therefore goes by CAMPO and not by PEDIDO. The users in COD_USR must exist in USUARIO for
    // their names to be found.
    static void Dados_Escrever(MestreDeTeste& m)
    {
        for (const char* sql : {
                 "insert into USUARIO (CODIGO, NOME) values (5, 'ANA')",
                 "insert into USUARIO (CODIGO, NOME) values (7, 'BETO')",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000123', 'JOSE DA SILVA', 'D')",
                 "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000124', 'MARIA', 'D')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0100730001', '1', '2026-02-12', '01', '000123')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0100730002', 'Z', '2026-03-01', '01', '000123')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0100730003', '1', '2026-02-11', '01', '000123')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0200730005', '1', '2026-03-01', '02', '000124')",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values ('0100730001', 'VALEPRESENTEVALOR', '0100730001|001', '50.00', 5)",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values ('0100730001', 'VALEPRESENTEVALOR', '0100730001|002', '40.00', 5)",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values ('0200730005', 'VALEPRESENTEVALOR', '0100730001|002', '-40.00', 7)",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values ('0100730002', 'VALEPRESENTEVALOR', '0100730002|001', '30.00', 5)",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values ('0100730003', 'VALEPRESENTEVALOR', '0100730003|001', '25.00', 5)",
                 "insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values ('0100730001', 'TROCA', '0100730001|001', 'RP', 5)",
             })
            m.Escrever(sql);
    }
    // The negative rows of a voucher: "order|value".
    std::vector<std::string> Devolucoes(const std::string& campo)
    {
        // VALOR is a text column that also holds entries such as 'RP' for another module, so a
        // taking back is recognised by its first character and not by a numeric comparison.
        return Banco_Linhas(mestre->Arquivo(), "select PEDIDO, VALOR from PEDI01_CPL where MODULO = 'VALEPRESENTEVALOR' "
                                               "and CAMPO = '" + campo + "' and VALOR starting with '-' order by PEDIDO");
    }
    ModalTeste::Escopo modais;
};

TEST_F(ValePresente, ConsultaDaVendaEDaDevolucao)
{
    // The same struct serves the queries below, so a lookup has to overwrite what the one before
    // left: Devolvido goes from true to false between the first two.
    TValePresenteConsulta v;
    ASSERT_TRUE(ValePresente_Consultar("0100730001|002", v));
    EXPECT_EQ(v.VndLoja, "01");
    EXPECT_EQ(v.VndClie01Nome, "JOSE DA SILVA");
    EXPECT_EQ(v.VndValor, M("40"));
    EXPECT_EQ(v.VndUsuario, "ANA");
    EXPECT_TRUE(v.Devolvido);
    EXPECT_EQ(v.DevLoja, "02");
    EXPECT_EQ(v.DevClie01Nome, "MARIA");
    // The value taken back keeps the sign it is stored with, unlike the positive sale value above.
    EXPECT_EQ(v.DevValor, M("-40"));
    EXPECT_EQ(v.DevUsuario, "BETO");
    EXPECT_EQ(v.DevData, EncodeDate(2026, 3, 1));
    ASSERT_TRUE(ValePresente_Consultar("0100730001|001", v));
    EXPECT_FALSE(v.Devolvido);
    EXPECT_EQ(v.VndData, EncodeDate(2026, 2, 12));
    EXPECT_EQ(ValePresente_Validade(v.VndData), EncodeDate(2026, 3, 14));  // up to and including D + 30
    EXPECT_FALSE(ValePresente_Consultar("0100730002|001", v));             // not a finished sale
    EXPECT_FALSE(ValePresente_Consultar("0100730001|009", v));
    // A key that contains a quote simply matches nothing. The last check shows that lookup reports
    // a missing voucher by its return value and raises no message; wording one is left to the
    // dialog.
    EXPECT_FALSE(ValePresente_Consultar("' or 1=1 --", v));
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(ValePresente, DevolverNoDialogo)
{
    std::unique_ptr<TFrmVendaValePresente> f(NovoForm<TFrmVendaValePresente>(nullptr));
    // The rows run in this order in one open dialog and build on each other: the third is a
    // duplicate because the second was accepted. The fourth number is in no table, yet it gets the
    // "já está incluso na venda" answer, so the check against the sale comes before the lookup.
    const struct {
        const char* digitado;
        const char* mensagem;  // nullptr: taken into the list
        int largura;
    } casos[] = {
        {"123", "Digite um \"Vale presente nº\" valido!", 350},
        {"0100730001/001", nullptr, 0},
        {"0100730001/001", "Não é possível incluir \"Vale presente nº 0100730001/001\",\r\njá está incluso na lista abaixo!", 400},
        {"0100730004/001", "Não é possível incluir \"Vale presente nº 0100730004/001\",\r\njá está incluso na venda!", 400},
        {"0100730001/009", "Não foi encontrado \"Vale presente nº\" 0100730001/009 !", 350},
        {"0100730002/001", "Não foi encontrado \"Vale presente nº\" 0100730002/001 !", 350},
        {"0100730001/002", "O cliente MARIA já devolveu esse vale presente no dia 01/03/2026 na loja 02, e realizada "
                           "pelo operador BETO.", 400},
        {"0100730003/001", "O prazo máximo para resgatar o Vale Presente foi dia 13/03/2026", 400},
    };
    // Runs while ShowModal below is active. It captures by reference, which holds because casos
    // and f outlive that call.
    ModalTeste::Registrar<TFrmVendaValePresente>([&](TFrmVendaValePresente& d) {
        EXPECT_EQ(d.lblPnlCaption->Caption(), "Vale presente - [Vender]");
        ModalTeste::Clicar(*d.BtnDevolverVale);
        EXPECT_EQ(d.lblPnlCaption->Caption(), "Vale presente - [Devolver]");
        EXPECT_FALSE(d.BtnDevolverVale->Enabled());
        for (const auto& c : casos) {
            SCOPED_TRACE(c.digitado);
            // Counting the boxes before the click shows that a refused entry raised exactly one
            // and an accepted entry none.
            const size_t antes = gravador.Caixas().size();
            d.edtDevolverValeNr->Text(c.digitado);
            ModalTeste::Clicar(*d.btnDevolverValeNrAdd);
            EXPECT_EQ(d.edtDevolverValeNr->Text(), "");  // cleared either way
            if (!c.mensagem) {
                EXPECT_EQ(gravador.Caixas().size(), antes);
                continue;
            }
            // A failing ASSERT leaves the callback and not the test, so the click on btnCancelar
            // at its end is then skipped.
            ASSERT_EQ(gravador.Caixas().size(), antes + 1);
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            EXPECT_EQ(gravador.Ultima().largura, c.largura);
        }
        ModalTeste::Clicar(*d.btnCancelar);
    });
    // Vouchers that the running sale has already taken back, in the stored "order|number" form. It
    // must be filled before ShowModal, as the fourth row relies on it.
    f->vDevolverSelNr = {"0100730004|001"};
    f->ShowModal();
    // One of the eight entries was accepted, and closing with Cancel leaves it in the set. Its
    // value is the sale's 50,00 with the sign turned.
    ASSERT_EQ(f->CdsVales.RecordCount(), 1);
    f->CdsVales.First();
    EXPECT_EQ(f->CdsVales.FieldByName("Pedido").AsString(), "0100730001");
    EXPECT_EQ(f->CdsVales.FieldByName("Numero").AsString(), "001");
    EXPECT_EQ(f->CdsVales.FieldByName("Valor").AsCurrency(), M("-50"));
    EXPECT_EQ(f->CdsVales.FieldByName("Ordem").AsInteger(), 1);
}

TEST_F(ValePresente, VenderNoDialogoEOkRegistraOProduto)
{
    // Two products have 11111111 and one has 22222222, while three have no NCM, one null and two
    // empty. Those blanks would outnumber the winner if they took part in the count, so they must
    // be left out.
    for (const char* sql : {"insert into PROD01 (CODPROD, DESCR, NCM) values ('00001', 'A', '11111111')",
                            "insert into PROD01 (CODPROD, DESCR, NCM) values ('00002', 'B', '11111111')",
                            "insert into PROD01 (CODPROD, DESCR, NCM) values ('00003', 'C', '22222222')",
                            "insert into PROD01 (CODPROD, DESCR) values ('00004', 'D')",
                            "insert into PROD01 (CODPROD, DESCR, NCM) values ('00005', 'E', '')",
                            "insert into PROD01 (CODPROD, DESCR, NCM) values ('00006', 'F', '')",
                            "insert into PROD01_NCM (NCM, CEST) values ('11111111', '1234567')"})
        mestre->Escrever(sql);
    std::unique_ptr<TFrmVendaValePresente> f(NovoForm<TFrmVendaValePresente>(nullptr));
    f->vVenderNumeroUltimo = "002";  // two vouchers already sold in this sale
    ModalTeste::Registrar<TFrmVendaValePresente>([&](TFrmVendaValePresente& d) {
        // Both limits are inclusive: 14,99 is refused under the 15,00 and 1000 passes where
        // 1000,01 does not. A refused value uses up no number, so the two accepted ones become 003
        // and 004.
        const struct {
            const char* valor;
            const char* mensagem;
        } casos[] = {
            {"-20", nullptr},  // a value typed negative is its absolute value
            {"14,99", "Valor não pode ser menor que 15,00!"},
            {"1000,01", "Valor não pode ser maior que 1.000,00!"},
            {"1000", nullptr},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.valor);
            const size_t antes = gravador.Caixas().size();
            d.edtVenderValorAdd->Value(M(c.valor));
            // Enter in the value field adds the voucher as btnVenderValorAdd does; the button
            // itself is clicked in the deletion case further down.
            d.edtVenderValorAdd->PressionarTecla(VK_RETURN, {}, u'\r');
            ASSERT_EQ(gravador.Caixas().size(), antes + (c.mensagem ? 1 : 0));
            if (c.mensagem) {
                EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
                EXPECT_EQ(gravador.Ultima().largura, 300);
            }
        }
        ModalTeste::Clicar(*d.BtnDevolverVale);
        d.edtDevolverValeNr->Text("0100730001/001");
        ModalTeste::Clicar(*d.btnDevolverValeNrAdd);
        ModalTeste::Clicar(*d.btnOK);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    // The last number given out: 002 from before the dialog plus the two vouchers added in it.
    EXPECT_EQ(f->vTmpVenderNumero, "004");
    // The filter of the sold vouchers is gone again.
    ASSERT_EQ(f->CdsVales.RecordCount(), 3);
    // The sold rows have an empty Pedido, so the key of a new voucher can be made only once the
    // sale has its order number; the row taken back carries the order that sold it.
    std::vector<std::string> linhas;
    for (f->CdsVales.First(); !f->CdsVales.Eof(); f->CdsVales.Next())
        linhas.push_back(f->CdsVales.FieldByName("Pedido").AsString() + "|" + f->CdsVales.FieldByName("Numero").AsString() +
                         "|" + f->CdsVales.FieldByName("Valor").AsCurrency().Formatar(2));
    EXPECT_EQ(linhas, (std::vector<std::string>{"|003|20,00", "|004|1.000,00", "0100730001|001|-50,00"}));
    // The voucher product with the catalogue's most frequent NCM and its CEST, a grade per voucher sold.
    EXPECT_EQ(f->vNcm, "11111111");
    EXPECT_EQ(f->vNcmCest, "1234567");
    // The columns come back joined by '|'. The casts fix the number of decimals, so the comparison
    // does not depend on how the numeric columns are stored.
    EXPECT_EQ(mestre->Ler("select DESCR, REFE, UN, DTECE, NCM, cast(VENDA as numeric(18,2)), "
                          "cast(CUSTO as numeric(18,2)), cast(LUCRO as numeric(18,0)) from PROD01 where CODPROD = 'VALES'"),
              "VALE PRESENTE|VALE PRESENTE|2|A|11111111|0,02|0,01|100");
    // Voucher 001, taken back in the same dialog, gets no row here.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select NUMERO from QTDA01 where CODPROD = 'VALES' order by NUMERO"),
              (std::vector<std::string>{"003", "004"}));
}

TEST_F(ValePresente, ExcluirLinhaPerguntaAntes)
{
    std::unique_ptr<TFrmVendaValePresente> f(NovoForm<TFrmVendaValePresente>(nullptr));
    ModalTeste::Registrar<TFrmVendaValePresente>([&](TFrmVendaValePresente& d) {
        d.edtVenderValorAdd->Value(M("30"));
        ModalTeste::Clicar(*d.btnVenderValorAdd);
        d.edtVenderValorAdd->Value(M("40"));
        ModalTeste::Clicar(*d.btnVenderValorAdd);
        // Found by its field name, so the case does not depend on the order of the grid's columns.
        TColumn* excluir = d.DBGrid1->Columns()[d.DBGrid1->Columns().IndexOf("BtnCadExcluir")];
        // The answers are used in the order given: the first click gets No and changes nothing,
        // the second gets Yes and deletes. Both have to be queued before the clicks.
        gravador.Responder(core::tmbNao).Responder(core::tmbSim);
        d.CdsVales.First();
        d.DBGrid1CellClick(excluir);
        EXPECT_EQ(d.CdsVales.RecordCount(), 2);
        d.DBGrid1CellClick(excluir);
        EXPECT_EQ(gravador.Ultima().texto, "Deseja excluir o registro?");
        EXPECT_EQ(gravador.Ultima().largura, 250);
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    // The deleted row is the current one, the 30,00 that First moved to. Cancelling the dialog
    // does not bring it back.
    ASSERT_EQ(f->CdsVales.RecordCount(), 1);
    f->CdsVales.First();
    EXPECT_EQ(f->CdsVales.FieldByName("Valor").AsCurrency(), M("40"));
}

// Recording: an own transaction is committed and printed at once; the closing's sale transaction keeps the rows
// until its own commit, and the print-outs wait for it.
TEST_F(ValePresente, GravarVendaEmTransacaoPropriaOuDaVenda)
{
    Recibo_EstacaoTermica();
    TImpressoraReciboEmuladorEscopo impressora;
    // An ordinary product stands between the two vouchers; it must yield neither a row nor a
    // print-out.
    TCupomFiscal cupom;
    cupom.Adicionar(Linha("VALES001", "1", "50"), 0);
    cupom.Adicionar(Linha("00001001", "1", "9"), 0);
    cupom.Adicionar(Linha("VALES002", "1", "25"), 0);
    const std::string sql = "select PEDIDO, CAMPO, VALOR, COD_USR from PEDI01_CPL where PEDIDO = '0300730009' order by CAMPO";

    // Handed over without being started. The function starts it, commits it and leaves it
    // inactive, so the rows can be read at once.
    TIBCTransaction propria(shell::DMMaster->IBServer);
    ASSERT_TRUE(TFrmVendaValePresente::ValePresenteVirtual_Venda(nullptr, "0300730009", cupom, propria));
    EXPECT_FALSE(propria.Active());
    // CAMPO is the order passed in plus the number from the coupon line, so VALES002 in order
    // 0300730009 becomes 0300730009|002. The value is written with a point and two decimals.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), sql),
              (std::vector<std::string>{"0300730009|0300730009|001|50.00|5", "0300730009|0300730009|002|25.00|5"}));
    ASSERT_EQ(impressora->Trabalhos().size(), 2u);
    EXPECT_TRUE(Recibo_Contem(Recibo_Linhas(impressora->Trabalhos()[1]), "nº 0300730009/002"));

    // The same calls with a transaction that is already active: they add their rows to it and
    // leave committing to the owner.
    TIBCTransaction& venda = shell::DMMaster->IBCTransaction_Venda;
    ASSERT_TRUE(venda.Active());
    ASSERT_TRUE(TFrmVendaValePresente::ValePresenteVirtual_Venda(nullptr, "0300730010", cupom, venda));
    // The keys and the values are parallel lists: the value at an index belongs to the key at the
    // same index, and it is passed already negative.
    ASSERT_TRUE(TFrmVendaValePresente::ValePresenteVirtual_Devolve("0300730010", {"0100730001|001"}, {M("-50")}, venda));
    EXPECT_TRUE(venda.Active());
    const std::string sql2 = "select CAMPO, VALOR from PEDI01_CPL where PEDIDO = '0300730010' order by CAMPO";
    EXPECT_TRUE(Banco_Linhas(mestre->Arquivo(), sql2).empty());  // nothing before the closing commits
    // Still the two print-outs of the first sale; printing before the commit could hand out
    // vouchers of a sale that is then undone.
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);
    venda.CommitRetaining();
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), sql2),
              (std::vector<std::string>{"0100730001|001|-50.00", "0300730010|001|50.00", "0300730010|002|25.00"}));
    EXPECT_TRUE(gravador.Textos().empty());
}

// Two tills take back one voucher: the second taking back is refused by the database, whether the first is still
// in its sale's transaction or already committed, and the first stays the only one.
TEST_F(ValePresente, DuasCaixasNaoResgatamOMesmoVale)
{
    // Left uncommitted on purpose, to be the rival of caixa2.
    TIBCTransaction& caixa1 = shell::DMMaster->IBCTransaction_Venda;
    ASSERT_TRUE(TFrmVendaValePresente::ValePresenteVirtual_Devolve("0300730011", {"0100730001|001"}, {M("-50")}, caixa1));

    // The second till needs a connection of its own, so that the two takings back are separate
    // transactions on the same database file.
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, mestre->Arquivo(), {"SYSDBA", ""});
    TIBCTransaction caixa2(outra);
    // The order differs from the first till's, so what clashes is the voucher key and not the
    // order. A check by select could not see the uncommitted row of caixa1; the refusal has to
    // come from the database.
    EXPECT_FALSE(TFrmVendaValePresente::ValePresenteVirtual_Devolve("0400730001", {"0100730001|001"}, {M("-50")}, caixa2));
    EXPECT_FALSE(caixa2.Active());  // its own transaction rolled back
    const size_t mensagens = gravador.Caixas().size();
    EXPECT_GE(mensagens, 1u);

    caixa1.CommitRetaining();
    TIBCTransaction caixa3(outra);
    EXPECT_FALSE(TFrmVendaValePresente::ValePresenteVirtual_Devolve("0400730002", {"0100730001|001"}, {M("-50")}, caixa3));
    EXPECT_GT(gravador.Caixas().size(), mensagens);
    EXPECT_EQ(Devolucoes("0100730001|001"), std::vector<std::string>{"0300730011|-50.00"});
    // The same till writing its own row again is the same row.
    ASSERT_TRUE(TFrmVendaValePresente::ValePresenteVirtual_Devolve("0300730011", {"0100730001|001"}, {M("-50")}, caixa1));
    caixa1.CommitRetaining();
    EXPECT_EQ(Devolucoes("0100730001|001"), std::vector<std::string>{"0300730011|-50.00"});
    // The last message is still the one from caixa3, as the accepted repetition added none.
    EXPECT_NE(gravador.Ultima().texto.find("Já existe \"PEDI01_CPL\" cadastrado com '0100730001|001'!"),
              std::string::npos);
    outra.Disconnect();
}

// ---------------------------------------------------------------- from the sales screen

class ValePresenteNaVenda : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        shell::vPar_Venda_ValePresente_VlMin = M("15");
        shell::vPar_Venda_ValePresente_VlMAx = M("1000");
        shell::vPar_Venda_ValePresente_ValQtDias = 30;
        // This sale has an empty customer code, so the voucher must be found without a customer
        // row to match.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('0100730001', '1', '2026-02-20', '01', '')");
        mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR, COD_USR) values ('0100730001', "
                         "'VALEPRESENTEVALOR', '0100730001|001', '50.00', 5)");
        // Shown last, when the parameters and the voucher are in place.
        form->Show();
    }
};

TEST_F(ValePresenteNaVenda, LinhasDoCupomENumerosGuardados)
{
    ModalTeste::Registrar<TFrmVendaValePresente>([](TFrmVendaValePresente& d) {
        d.edtVenderValorAdd->Value(M("30"));
        ModalTeste::Clicar(*d.btnVenderValorAdd);
        ModalTeste::Clicar(*d.BtnDevolverVale);
        d.edtDevolverValeNr->Text("0100730001/001");
        ModalTeste::Clicar(*d.btnDevolverValeNrAdd);
        ModalTeste::Clicar(*d.btnOK);
    });
    // The click opens the dialog and returns after it is closed, hence the registration before it.
    ModalTeste::Clicar(*form->btnValePresenteVirtual);
    ASSERT_EQ(form->Cupom.Count(), 2);
    // The code holds just the three-digit number, so the voucher sold now and the one taken back
    // from order 0100730001 share VALES001. They differ by the sign of the quantity: the price
    // stays positive and the line is -1 times 50,00.
    EXPECT_EQ(Coluna(ccCodigo), (std::vector<std::string>{"VALES001", "VALES001"}));
    EXPECT_EQ(Coluna(ccQt), (std::vector<std::string>{"1", "-1"}));
    EXPECT_EQ(Coluna(ccVlUni), (std::vector<std::string>{"30,00", "50,00"}));
    EXPECT_EQ(Coluna(ccDescricao), (std::vector<std::string>{"VALE PRESENTE", "VALE PRESENTE"}));
    EXPECT_EQ(Coluna(ccCst), (std::vector<std::string>{"000", "000"}));
    EXPECT_EQ(form->vValePresenteVirtual_VenderNumeroUltimo, "001");
    // The coupon line cannot tell which order sold the voucher taken back, so the screen keeps the
    // full key here and the value at the same index in vValePresenteVirtual_DevolverValor.
    EXPECT_EQ(form->vValePresenteVirtual_DevolverNr, std::vector<std::string>{"0100730001|001"});
    EXPECT_EQ(form->vValePresenteVirtual_DevolverValor, std::vector<Currency>{M("-50")});

    // The closing records them in its sale transaction.
    TIBCTransaction& venda = shell::DMMaster->IBCTransaction_Venda;
    // These two variants take the screen and find in it the coupon and the stored lists. They must
    // run before the screen is initialised for the next sale, which empties them.
    ASSERT_TRUE(TFrmVendaValePresente::ECF_ValePresenteVirtual_Venda(form.get(), "0300730012", venda));
    ASSERT_TRUE(TFrmVendaValePresente::ECF_ValePresenteVirtual_Devolve(form.get(), "0300730012", venda));
    venda.CommitRetaining();
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(),
                           "select CAMPO, VALOR from PEDI01_CPL where PEDIDO = '0300730012' order by CAMPO"),
              (std::vector<std::string>{"0100730001|001|-50.00", "0300730012|001|30.00"}));

    // A new sale forgets them.
    form->Inicializar(form.get(), true, false);
    // Left over, the list would refuse the voucher as already in the sale, and the stored number
    // would make the next sale start at 002 instead of 001.
    EXPECT_TRUE(form->vValePresenteVirtual_DevolverNr.empty());
    EXPECT_EQ(form->vValePresenteVirtual_VenderNumeroUltimo, "");
}

} // namespace uFrmVendaValePresente_teste
