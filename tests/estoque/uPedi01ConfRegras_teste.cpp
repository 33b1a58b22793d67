/*
 * Exercises the rules for counting goods against order lines, on lines built by the tests
 * themselves. Tests that need lines start a Conferencia, which sets the type and adds them; those
 * on counting scan through its Contar and compare the table as one text from Contagens. The typed
 * quantity and the F5 subtraction mode are state kept between scans, so the order of calls in a
 * test is part of what it checks. Refusals arrive as EPedi01Conf and their texts are compared word
 * for word.
 */
#include "estoque/uPedi01ConfRegras.h"
#include <gtest/gtest.h>
#include <map>

using namespace estoque;

namespace {

// Tipo and Numero are the same on every line, so a scan code is the product code followed by
// "001": Linha("A", "00001", 5) is reached by "00001001".
TPedi01ConfLinha Linha(const char* pedido, const char* codProd, double qt, double conf = 0, const char* lote = "")
{
    TPedi01ConfLinha l;
    l.Pedido = pedido;
    l.Tipo = "3";
    l.CodProd = codProd;
    l.Numero = "001";
    l.IdLote = lote;
    l.Qtdade = qt;
    l.QtdadeConf = conf;
    return l;
}

// The counted quantity of each line, "order/lot=count", in table order.
std::string Contagens(TPedi01ConfRegras& r)
{
    std::string s;
    TDataSet& d = r.cdsMovi01Conf;
    // The walk leaves the cursor past the last row, so a check on the current row has to come
    // before a call to this. An empty lot leaves nothing after the slash, as in "A/=5".
    for (d.First(); !d.Eof(); d.Next())
        s += (s.empty() ? "" : " ") + d.FieldByName("Pedido").AsString() + "/" + d.FieldByName("IdLote").AsString() +
             "=" + d.FieldByName("QtdadeConf").AsString();
    return s;
}

struct Conferencia {
    explicit Conferencia(TFrmPedi01Conf_Tipo tipo, std::initializer_list<TPedi01ConfLinha> linhas)
    {
        // The type is set before the lines go in, so it is already in force while LinhaAcrescentar
        // runs.
        r.vTipoConf = tipo;
        for (const auto& l : linhas)
            r.LinhaAcrescentar(l);
    }
    // "n*" (the text before the star) and then a code, as the product field takes them.
    void Contar(const std::string& qt, const std::string& codigo)
    {
        // With an empty text the quantity stays as the last call left it, which after a finished
        // count makes the next scan worth one unit.
        if (!qt.empty())
            r.QuantidadeDefinir(qt);
        r.Contar(codigo, {}, {});
    }
    TPedi01ConfRegras r;
};

TEST(Pedi01ConfRegras, CodigoLidoViraProdutoETamanho)
{
    const std::map<std::string, TPedi01ConfCodigo> barras = {
        {"123456", {"00077", "002"}},          // characters 9 to 14 of a 16-character text
        {"789100000001", {"00001", "001"}},    // characters 3 to 14 of a 15-character text
        {"7891000000014", {"00001", "001"}},
    };
    // A barcode that is not in the map gives an empty list, not an error; what an empty answer
    // means is left to CodigoResolver.
    auto buscar = [&](const std::string& c) {
        const auto i = barras.find(c);
        return i == barras.end() ? std::vector<TPedi01ConfCodigo>{} : std::vector<TPedi01ConfCodigo>{i->second};
    };
    // The length picks the reading: 16 and 15 characters are cut to the barcode inside them and 13
    // are looked up whole, while "X10002" loses its X and "10002" is filled with zeros to
    // "00010002". With GradeUnica, "45" is filled to five digits and gets the size "001".
    const struct { const char* texto; bool gradeUnica; const char* codigo; } casos[] = {
        {"XXXXXXXX123456YY", false, "00077002"},
        {"XX789100000001Y", false, "00001001"},
        {"7891000000014", false, "00001001"},
        {"00010002", false, "00010002"},  // no barcode: taken as it is
        {"X10002", false, "00010002"},    // six characters lose the first
        {"45", true, "00045001"},         // single size
        {"12345", true, "12345001"},
        {"45", false, "0000045"},         // too short for a size: nothing found later
    };
    TPedi01ConfRegras r;
    for (const auto& c : casos) {
        const TPedi01ConfCodigo k = r.CodigoResolver(c.texto, {.GradeUnica = c.gradeUnica}, buscar);
        EXPECT_EQ(k.CodProd + k.Numero, c.codigo) << c.texto;
    }
    // Company profiles: "XW" reads six characters as a barcode, "ZK" cuts eleven to six and, with the "ZK "
    // installation, drops the last characters of a long code down to ten while nothing is found.
    const struct { TPedi01ConfPerfil perfil; const char* texto; const char* codigo; } perfis[] = {
        {{.EmpresaXW = true}, "123456", "00077002"},
        {{.EmpresaZK = true, .PerfilZK = true}, "12345699999", "00077002"},
        {{.EmpresaZK = true, .PerfilZK = true}, "78910000000149", "00001001"},
        {{.EmpresaZK = true}, "00010002", "00010002"},  // eight characters: a barcode not found, taken as the code
    };
    // "12345699999" is cut to "123456", which is in the map. "78910000000149" has fourteen
    // characters and is not there; without its last one it is "7891000000014", which is.
    for (const auto& p : perfis) {
        const TPedi01ConfCodigo k = r.CodigoResolver(p.texto, p.perfil, buscar);
        EXPECT_EQ(k.CodProd + k.Numero, p.codigo) << p.texto;
    }
    // Thirteen characters with no match are refused, not taken as a code the way "00010002" is.
    // FAIL is reached only if nothing was thrown.
    try {
        r.CodigoResolver("7890000000000", {}, buscar);
        FAIL();
    } catch (const EPedi01Conf& e) {
        EXPECT_STREQ(e.what(), "Codigo de Barras não foi encontrado");
    }
}

TEST(Pedi01ConfRegras, CodigoDeBarrasDeVariosProdutosFicaComODaConferencia)
{
    Conferencia c(Tp3, {Linha("A", "00002", 1)});
    auto varios = [](const std::string&) {
        return std::vector<TPedi01ConfCodigo>{{"00001", "001"}, {"00002", "001"}};
    };
    // The barcode answers with 00001 and 00002, and only 00002 is on a line of this count, so it
    // wins although it comes second. In outra neither is on a line, and the scan is refused.
    const TPedi01ConfCodigo k = c.r.CodigoResolver("7891000000014", {}, varios);
    EXPECT_EQ(k.CodProd, "00002");
    Conferencia outra(Tp3, {Linha("A", "00003", 1)});
    try {
        outra.r.CodigoResolver("7891000000014", {}, varios);
        FAIL();
    } catch (const EPedi01Conf& e) {
        EXPECT_STREQ(e.what(), "Código de barras não está nessa conferência,\r\nVerifique!");
    }
}

TEST(Pedi01ConfRegras, QuantidadeSeDistribuiPelasLinhasDoProduto)
{
    Conferencia lotes(Tp3, {Linha("A", "00001", 5, 0, "11"), Linha("A", "00001", 5, 0, "12")});
    // Seven units fill the first lot to its 5 and the remaining 2 go to the next lot.
    lotes.Contar("7", "00001001");
    EXPECT_EQ(Contagens(lotes.r), "A/11=5 A/12=2");
    // The first line counted to its quantity; the excess of the next scan lands on the last one.
    Conferencia c(Tp3, {Linha("A", "00001", 5), Linha("B", "00001", 5)});
    // The 5 fills A, the scan without a quantity adds 1 to B, and the 9 bring B to 10, past its
    // ordered 5, because no later line is left to take them.
    c.Contar("5", "00001001");
    c.Contar("", "00001001");
    c.Contar("9", "00001001");
    EXPECT_EQ(Contagens(c.r), "A/=5 B/=10");
    EXPECT_DOUBLE_EQ(c.r.TotalQtdadeConf(), 15);
    // The difference is ordered less counted, 10 - 15, so an excess is negative.
    EXPECT_DOUBLE_EQ(c.r.TotalDiferenca(), -5);
    EXPECT_EQ(c.r.CorDaLinha(5, 10, "A", false), cPedi01Conf_CorAcima);
    // The 9 was used up by its scan; if it stayed, the next scan without a quantity would count
    // nine again.
    EXPECT_EQ(c.r.vQtdade_Conf, 0);
}

TEST(Pedi01ConfRegras, SubtrairTiraDaLinhaDoMaiorPedidoERecusaAbaixoDoMinimo)
{
    Conferencia c(Tp3, {Linha("A", "00001", 5, 3), Linha("B", "00001", 5, 1)});
    // F5 turns the next scan into a subtraction. With no quantity typed it takes 1 from B, the
    // highest order, which goes from 1 to 0.
    c.r.F5Alternar();
    c.Contar("", "00001001");
    EXPECT_EQ(Contagens(c.r), "A/=3 B/=0");
    EXPECT_FALSE(c.r.pF5Press);
    // Line by line: the first line visited (B, now 0) cannot give 2 although A holds more.
    c.r.F5Alternar();
    try {
        c.Contar("2", "00001001");
        FAIL();
    } catch (const EPedi01Conf& e) {
        EXPECT_STREQ(e.what(), "Não é possível registrar essa quantidade por está abaixo do mínimo!");
    }
    // A refusal leaves the counts as they were but still ends the subtraction and puts the
    // quantity back to 1, so the 2 does not carry into the next scan.
    EXPECT_EQ(Contagens(c.r), "A/=3 B/=0");
    EXPECT_FALSE(c.r.pF5Press);
    EXPECT_EQ(c.r.vQtdade_Conf, 1);
    try {
        c.Contar("", "00009001");
        FAIL();
    } catch (const EPedi01Conf& e) {
        EXPECT_STREQ(e.what(), "Não foi possível localizar o produto (00009001),\r\nVerifique!");
    }
}

TEST(Pedi01ConfRegras, Tp2SubtraiSoDosPedidosContadosAteOTotal)
{
    // From the highest order down, over the orders that hold counts (B holds none); at most their sum.
    Conferencia c(Tp2, {Linha("A", "00001", 5, 4), Linha("B", "00001", 5, 0), Linha("C", "00001", 5, 2)});
    c.r.F5Alternar();
    // Five units are 2 from C, none from B and 3 from A, which keeps 1. Tp3 would stop at the
    // first line visited if it held too little.
    c.Contar("5", "00001001");
    EXPECT_EQ(Contagens(c.r), "A/=1 B/=0 C/=0");
    c.r.F5Alternar();
    // Only 1 is left over all the orders, so 2 is refused whole and not even that 1 is taken.
    try {
        c.Contar("2", "00001001");
        FAIL();
    } catch (const EPedi01Conf& e) {
        EXPECT_STREQ(e.what(), "Não é possível registrar essa quantidade por está abaixo do mínimo!");
    }
    EXPECT_EQ(Contagens(c.r), "A/=1 B/=0 C/=0");
}

TEST(Pedi01ConfRegras, VerificacaoAntesDoOkPorTipo)
{
    // Both lines order 5. naoConfirmadas counts the lines below their quantity: 4 and 0 give 2,
    // but 6 and 0 give 1, since a line in excess is not pending.
    const struct {
        TFrmPedi01Conf_Tipo tipo;
        double conf1, conf2;
        TPedi01ConfDecisao::Estado estado;
        const char* mensagem;
        int naoConfirmadas;
    } casos[] = {
        {Tp3Confirma, 5, 0, TPedi01ConfDecisao::Segue, "", 1},  // uncounted lines stay pending
        {Tp3Confirma, 0, 0, TPedi01ConfDecisao::Fica, "Conferencia não foi informada!", 2},
        {Tp3Confirma, 4, 0, TPedi01ConfDecisao::Pergunta,
         "A quantidade conferida,\r\nesta menor que a quantidade do pedido,\r\ndeseja continuar assim mesmo?", 2},
        {Tp3ConfirmaPreTransf, 4, 0, TPedi01ConfDecisao::Fica,
         "A quantidade conferida,\r\nesta diferente da quantidade do pedido!", 2},
        {Tp3ImportarPreTransf, 6, 0, TPedi01ConfDecisao::Fica,
         "A quantidade conferida,\r\nesta diferente da quantidade do pedido!", 1},
        {Tp3, 6, 5, TPedi01ConfDecisao::Segue, "", 0},  // above the quantity is accepted
        {Tp3, 5, 4, TPedi01ConfDecisao::Pergunta,
         "A quantidade conferida,\r\nesta menor que a quantidade do pedido,\r\ndeseja continuar assim mesmo?", 0},
    };
    for (const auto& k : casos) {
        Conferencia c(k.tipo, {Linha("A", "00001", 5, k.conf1), Linha("A", "00002", 5, k.conf2)});
        const TPedi01ConfDecisao d = c.r.VerificarAntesDoOk();
        SCOPED_TRACE(int(k.tipo));
        EXPECT_EQ(d.estado, k.estado);
        EXPECT_EQ(d.mensagem, k.mensagem);
        // The counter is compared only for types that check differences; for the others the number
        // in the case has no effect.
        if (Pedi01Conf_TipoVerificaDiferencas(k.tipo))
            EXPECT_EQ(c.r.vListConfQtNaoConfimada, k.naoConfirmadas);
    }
}

TEST(Pedi01ConfRegras, CoresDaLinhaEDaOrdemDosPedidos)
{
    // Two orders are needed because shading follows the order: A gets the plain colours and B the
    // shaded ones. The quantities come from the arguments, so the rows' own counts of 0 do not
    // matter.
    Conferencia c(Tp3, {Linha("A", "00001", 5), Linha("B", "00001", 5)});
    EXPECT_EQ(c.r.CorDaLinha(5, 0, "A", false), cPedi01Conf_CorNaoAtendida);
    EXPECT_EQ(c.r.CorDaLinha(5, 2, "A", false), cPedi01Conf_CorAtendidaParcialmente);
    EXPECT_EQ(c.r.CorDaLinha(5, 5, "A", false), cPedi01Conf_CorAtendida);
    EXPECT_EQ(c.r.CorDaLinha(5, 5, "B", false), cPedi01Conf_CorAtendidaSombreada);
    EXPECT_NE(c.r.CorDaLinha(5, 0, "B", false), cPedi01Conf_CorNaoAtendida);
    EXPECT_NE(c.r.CorDaLinha(5, 0, "A", true), cPedi01Conf_CorNaoAtendida);
}

TEST(Pedi01ConfRegras, LimparZeraTudoSemMoverELocalizarPelaReferencia)
{
    TPedi01ConfLinha a = Linha("A", "00001", 5, 3), b = Linha("B", "00002", 5, 5);
    a.Refe = "CAMISA-01";
    b.Refe = "CALCA-02";
    b.CodUsrConf = 7;
    b.NomeUsrConf = "ANA";
    Conferencia c(Tp1, {a, b});
    // "  CALCA" finds "CALCA-02": blanks in front are ignored and the beginning is enough. The
    // cursor check after Limpar relies on this row being current.
    ASSERT_TRUE(c.r.LocalizarRefe("  CALCA"));
    c.r.pF5Press = true;
    c.r.Limpar();
    EXPECT_EQ(c.r.cdsMovi01Conf.FieldByName("Pedido").AsString(), "B") << "the cursor stays";
    EXPECT_TRUE(c.r.cdsMovi01Conf.FieldByName("lkUsuarioConf_Nome").IsNull());
    EXPECT_EQ(Contagens(c.r), "A/=0 B/=0");
    EXPECT_DOUBLE_EQ(c.r.TotalQtdadeConf(), 0);
    EXPECT_FALSE(c.r.pF5Press);
    EXPECT_FALSE(c.r.LocalizarRefe("BERMUDA"));
}

TEST(Pedi01ConfRegras, TeclasDoCampoProduto)
{
    // The ends of each accepted range are tried, and among the refused keys "/" and "@" sit just
    // before "0" and "A" in ASCII. The code is printed as a number because backspace and carriage
    // return would not show.
    for (char k : std::string("09AZaz*,.\b\r"))
        EXPECT_TRUE(TPedi01ConfRegras::TeclaAceita(k)) << int(k);
    for (char k : std::string("@'-;/ \"%"))
        EXPECT_FALSE(TPedi01ConfRegras::TeclaAceita(k)) << k;
}

} // namespace
