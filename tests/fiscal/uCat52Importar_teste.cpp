/*
 * Tests the reading and importing of Cat52 text files, first in memory and then against a test
 * database. Small builders make fixed-width records whose defaults fit together, so a test changes
 * just the value it is about. The Cat52Ler tests pass records straight to Cat52_Ler with a store
 * lookup function. The Cat52Importar tests write them to a folder, run the import, then check
 * table rows, result fields and the folder where the file ended up. The thread tests must wait
 * with Cat52_ImportacaoAguardar before they check anything.
 */
#include "fiscal/uCat52Importar.h"
#include "esquema/Esquema.h"
#include "fiscal/bibliotecaEcf.h"
#include "shell/MestreDeTeste.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFile>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace uCat52Importar_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// A record of the given type with texts at 1-based positions, blanks elsewhere.
std::string Registro(const std::string& tipo, const std::map<size_t, std::string>& campos, size_t largura = 240)
{
    // The width is only a starting size, since a field that ends past it makes the record grow.
    // Positions must be at least 1: pos is unsigned, so pos - 1 would wrap around for 0.
    std::string l(largura, ' ');
    l.replace(0, 3, tipo);
    for (const auto& [pos, utf8] : campos) {
        // Converting before measuring keeps one character per column. "CAFÉ TORRADO 500G" is 18
        // bytes in UTF-8 but 17 in the code page, so unconverted text would spill into the next
        // column.
        const std::string texto = Utf8ParaCp1252(utf8);  // the files are in the Windows code page
        if (l.size() < pos - 1 + texto.size())
            l.resize(pos - 1 + texto.size(), ' ');
        l.replace(pos - 1, texto.size(), texto);
    }
    return l;
}

// The last character is a blank that fills the field; the reader is expected to return the 19
// characters without it.
const std::string kSerie = "BE0909SC12345678901 ";  // 20 characters

std::string E01(const std::string& cnpj = "11222333000181") { return Registro("E01", {{4, kSerie}, {97, "07"}, {99, cnpj}}); }
// The amount has two implied decimals, so 000000000012345678 reads as 123456,78. It fills
// positions 253 to 270, past the default width of 240, hence the 280.
std::string E02(const std::string& gt = "000000000012345678") { return Registro("E02", {{4, kSerie}, {253, gt}}, 280); }
// The parameters are the two values that decide whether the day had sales: a zero or blank coo, or
// a zero gross, empties the whole reading. The gross is in cents, so 00000000011000 is 110,00. The
// date at 65 is the only one these builders write, and items and payments are expected to carry it
// too.
std::string E12(const std::string& coo = "000321", const std::string& bruta = "00000000011000")
{
    return Registro("E12", {{4, kSerie}, {47, "000045"}, {53, coo}, {59, "000002"}, {65, "20260313"}, {87, bruta}});
}
// The amounts are in cents but differ in width: the gross takes 14 digits, the discount and the
// surcharge 13. The coo is what ties E15 items to this coupon.
std::string E14(const std::string& coo, const std::string& bruto, const std::string& desconto = "0000000000000",
                const std::string& acrescimo = "0000000000000", const std::string& cancelado = "N")
{
    return Registro("E14", {{4, kSerie}, {53, coo}, {67, bruto}, {81, desconto}, {95, acrescimo}, {123, cancelado}});
}
// The quantity is fixed at 0002000, which reads as 2 with three implied decimals. The unit value
// and the discount are 8 digits in cents, so 00000500 is 5,00.
std::string E15(const std::string& coo, const std::string& item, const std::string& codigo, const std::string& unitario,
                const std::string& desconto = "00000000")
{
    // Fourteen characters fill positions 62 to 75, right up to the description at 76. A longer
    // code would be cut here.
    std::string cod = codigo;
    cod.resize(14, ' ');
    return Registro("E15", {{4, kSerie}, {47, coo}, {59, item}, {62, cod}, {76, "CAFÉ TORRADO 500G"}, {176, "0002000"},
                            {186, unitario}, {194, desconto}, {224, "T1800  "}});
}
// The name is padded to 15 to fill positions 53 to 67, just before the value at 68. The 000045 at
// 47 is the same Crz that E12 writes.
std::string E18(const std::string& meio, const std::string& valor)
{
    std::string m = meio;
    m.resize(15, ' ');
    return Registro("E18", {{4, kSerie}, {47, "000045"}, {53, m}, {68, valor}});
}

// Takes the place of the store table for the in-memory tests. It knows a single CNPJ; for another
// one it returns no store, which the reader must report through CnpjSemLoja.
TCat52LojaDoCnpj Loja01()
{
    return [](const std::string& cnpj) -> std::optional<TCat52Loja> {
        if (cnpj == "11222333000181")
            return TCat52Loja{"01", cnpj};
        return std::nullopt;
    };
}

TEST(Cat52Ler, CamposDosRegistrosNasPosicoes)
{
    // The coupon discount of 1,00 and the first item's 0,50 add up to the 1,50 expected below. Coo
    // 000999 has no E14, the Cartao payment is zero and the E13 adds nothing, so one coupon, two
    // items and one payment remain.
    const TCat52Leitura r = Cat52_Ler(
        {E01(), E02(), E12(), E14("000320", "00000000010000", "0000000000100"), E15("000320", "001", "12345", "00000500", "00000050"),
         E15("000320", "002", "7891234567895", "00000250"), E15("000999", "003", "12345", "00000100"),
         E18("Dinheiro", "0000000011000"), E18("Cartao", "0000000000000"), Registro("E13", {{4, kSerie}})},
        Loja01());
    ASSERT_EQ(r.Reducoes.size(), 1u);
    const TCat52Reducao& z = r.Reducoes[0];
    EXPECT_EQ(z.Loja, "01");
    EXPECT_EQ(z.NumFabricacao, "BE0909SC12345678901");
    EXPECT_EQ(z.NumSequencial, "07");
    EXPECT_EQ(z.DataMovi, EncodeDate(2026, 3, 13));
    EXPECT_EQ(z.Crz, "000045");
    EXPECT_EQ(z.Coo, "000321");
    EXPECT_EQ(z.Cro, "000002");
    EXPECT_EQ(z.Gt, Currency::DeDouble(123456.78));
    EXPECT_EQ(z.VendaBruta, Currency::DeDouble(110.00));
    ASSERT_EQ(r.Cupons.size(), 1u);
    EXPECT_EQ(r.Cupons[0].Bruto, Currency(100));
    // the coupon's discount gathers its items' discounts; every item carries the whole of it
    EXPECT_EQ(r.Cupons[0].Desconto, Currency::DeDouble(1.50));
    ASSERT_EQ(r.Itens.size(), 2u) << "an item without its coupon is skipped";
    for (const TCat52Item& i : r.Itens) {
        EXPECT_EQ(i.Desconto, Currency::DeDouble(1.50));
        EXPECT_EQ(i.DataMovi, EncodeDate(2026, 3, 13));
        EXPECT_EQ(i.Cancelado, "N");
        EXPECT_EQ(i.Totalizador_Parcial, "T1800");
        EXPECT_DOUBLE_EQ(i.Qtdade, 2.0);
        EXPECT_EQ(i.Descricao, "CAFÉ TORRADO 500G");
    }
    EXPECT_EQ(r.Itens[0].Item, 1);
    // This is the unit value, not the line total: the quantity is 2 and the expected value is
    // still 5.
    EXPECT_EQ(r.Itens[0].ValorItem, Currency(5));
    ASSERT_EQ(r.Pagamentos.size(), 1u) << "a payment of 0 is not kept";
    EXPECT_EQ(r.Pagamentos[0].Descricao, "Dinheiro");
    EXPECT_EQ(r.Pagamentos[0].Crz, "000045");
    EXPECT_EQ(r.Pagamentos[0].ValorAcumulado, Currency(110));
    EXPECT_EQ(r.Pagamentos[0].DataMovi, EncodeDate(2026, 3, 13));
}

TEST(Cat52Ler, CodigoDoProdutoDaCodBarraCodProdENumero)
{
    // Five digits are a product code and gain 001 to form the bar code, and 12345001 splits back
    // into the same parts. The other codes, among them 12345002 with its different ending, stay
    // whole in CodBarra and leave CodProd and Numero empty.
    struct Caso {
        std::string codigo, codBarra, codProd, numero;
    } casos[] = {
        {"12345", "12345001", "12345", "001"},
        {"12345001", "12345001", "12345", "001"},
        {"12345002", "12345002", "", ""},
        {"7891234567895", "7891234567895", "", ""},
        {"123", "123", "", ""},
    };
    for (const Caso& c : casos) {
        const TCat52Leitura r =
            Cat52_Ler({E01(), E02(), E12(), E14("000320", "00000000001000"), E15("000320", "A", c.codigo, "00001000")},
                      Loja01());
        ASSERT_EQ(r.Itens.size(), 1u) << c.codigo;
        EXPECT_EQ(r.Itens[0].CodBarra, c.codBarra) << c.codigo;
        EXPECT_EQ(r.Itens[0].CodProd, c.codProd) << c.codigo;
        EXPECT_EQ(r.Itens[0].Numero, c.numero) << c.codigo;
        EXPECT_EQ(r.Itens[0].Item, 0) << "an item number that is not a number counts 0";
    }
}

TEST(Cat52Ler, AcrescimoRepartidoTruncadoNosCentavos)
{
    // The surcharge is shared in proportion to the coupon's gross. For 3,33 on a gross of 100 with
    // a surcharge of 10 the share is 0,33, giving 3,66.
    struct Caso {
        double unitario, bruto, acrescimo, esperado;
    } casos[] = {
        {3.33, 100, 10, 3.66},   // 0,333 truncated to 0,33
        {10.00, 100, 10, 11.00},
        {9.99, 30, 1, 10.32},    // ratio 0,0333: 0,3327 -> 0,33
        {5.00, 100, 0, 5.00},
        {5.00, 0, 2, 5.00},      // no gross: no share, no division by zero
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Cat52_ValorComAcrescimo(Currency::DeDouble(c.unitario), Currency::DeDouble(c.bruto),
                                          Currency::DeDouble(c.acrescimo)),
                  Currency::DeDouble(c.esperado))
            << c.unitario << " " << c.bruto << " " << c.acrescimo;
}

TEST(Cat52Ler, ReducaoSemVendasEsvaziaALeitura)
{
    // Three ways for a day to have no sales: a zero coo, a blank coo and a zero gross. The coupon
    // and item that follow are valid, which shows that the reduction alone discards them.
    for (const std::string& e12 : {E12("000000"), E12("      "), E12("000321", "00000000000000")}) {
        const TCat52Leitura r =
            Cat52_Ler({E01(), E02(), e12, E14("000320", "00000000010000"), E15("000320", "001", "12345", "00000500")},
                      Loja01());
        // Offset 46 is position 47, so the 12 characters shown on failure are the Crz and the coo
        // of the E12 in use.
        EXPECT_TRUE(r.Reducoes.empty() && r.Itens.empty() && r.Cupons.empty()) << e12.substr(46, 12);
        EXPECT_FALSE(r.TemMovimento());
    }
}

TEST(Cat52Ler, CnpjSemLojaParaALeitura)
{
    // The E02 and E12 after the unknown CNPJ are complete, yet no reduction may come out, because
    // reading stops at the E01.
    const TCat52Leitura r = Cat52_Ler({E01("99888777000166"), E02(), E12()}, Loja01());
    ASSERT_TRUE(r.CnpjSemLoja.has_value());
    EXPECT_EQ(*r.CnpjSemLoja, "99888777000166");
    EXPECT_TRUE(r.Reducoes.empty());
}

// The import on a connection of its own to the test database, the folder under the work root.
class Cat52Importar : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The CNPJ is stored with punctuation while the E01 holds digits only, so the import has
        // to match the two forms.
        Banco_Escrever(mestre->Arquivo(),
                       "insert into loja01 (CodLoja, DescLoja, Cnpj) values ('01', 'LOJA 01', '11.222.333/0001-81')");
        esquema::Banco_Conectar(conexao, mestre->Arquivo(), {"SYSDBA", ""});
        QDir().mkpath(QString::fromStdString(CaminhoReal(pasta)));
        // This global outlives a test. It is cleared before and after each one so that a CNPJ set
        // by CnpjQueRepresentaALoja01 can't make an unknown store pass elsewhere.
        vCat52_CnpjLoja01.clear();
    }
    void TearDown() override
    {
        // The connection is closed before the base class takes down what it set up, the reverse of
        // the order in SetUp.
        conexao.Disconnect();
        vCat52_CnpjLoja01.clear();
        ComOsMestres::TearDown();
    }
    void Escrever(const std::string& nome, const Linhas& linhas)
    {
        // Binary mode keeps the explicit \r\n as written; text mode on Windows would turn it into
        // \r\r\n.
        std::ofstream f(CaminhoReal(pasta + "\\" + nome), std::ios::binary);
        for (const std::string& l : linhas)
            f << l << "\r\n";
    }
    bool Existe(const std::string& caminho) { return QFile::exists(QString::fromStdString(CaminhoReal(caminho))); }
    std::vector<std::string> Ler(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    // A day with a gross of 100,00 and a surcharge of 10,00, so each unit value rises by a tenth:
    // 5,00 is stored as 5,5 and 3,33 as 3,66. The Cheque payment is zero and must leave no row.
    Linhas Dia(const std::string& unitario = "00000500")
    {
        return {E01(), E02(), E12(), E14("000320", "00000000010000", "0000000000000", "0000000001000"),
                E15("000320", "001", "12345", unitario), E15("000320", "002", "7891234567895", "00000333"),
                E18("Dinheiro", "0000000011000"), E18("Cheque", "0000000000000")};
    }

    const std::string pasta = "C:\\Mervan\\ArquivosFiscais\\Cat52\\ParaImportar";
    TIBCConnection conexao;
};

TEST_F(Cat52Importar, GravaAsTabelasEUmaSegundaImportacaoAtualizaAsMesmasLinhas)
{
    Escrever("A.txt", Dia());
    TCat52Resultado res;
    ASSERT_TRUE(Cat52_Importar(conexao, pasta + "\\A.txt", res)) << res.Mensagem;
    EXPECT_TRUE(Existe(pasta + "\\Pronto\\A.txt"));
    EXPECT_FALSE(Existe(pasta + "\\A.txt"));
    EXPECT_EQ(Ler("select Loja, NumFabricacao, NumSequencial, DataMovi, Cro, Crz, Coo, Gt, VendaBruta from Reducao_Ecf"),
              Linhas({"01|BE0909SC12345678901|07|13/03/2026|000002|000045|000321|123456,78|110"}));
    EXPECT_EQ(Ler("select Item, Coo, CodProd, Numero, Descricao, Qtdade, ValorItem, Desconto, Totalizador_Parcial, "
                  "Cancelado, CodBarra from Movimento_Ecf order by Item"),
              Linhas({"1|000320|12345|001|CAFÉ TORRADO 500G|2|5,5|0|T1800|N|12345001",
                      "2|000320|||CAFÉ TORRADO 500G|2|3,66|0|T1800|N|7891234567895"}));
    EXPECT_EQ(Ler("select Crz, Descricao, ValorAcumulado from Pagamento_Ecf"), Linhas({"000045|Dinheiro|110"}));

    // the same day again, one value changed: the same rows, updated
    Escrever("A.txt", Dia("00000600"));
    ASSERT_TRUE(Cat52_Importar(conexao, pasta + "\\A.txt", res)) << res.Mensagem;
    EXPECT_EQ(Ler("select count(*) from Reducao_Ecf"), Linhas({"1"}));
    EXPECT_EQ(Ler("select count(*) from Pagamento_Ecf"), Linhas({"1"}));
    EXPECT_EQ(Ler("select Item, ValorItem from Movimento_Ecf order by Item"), Linhas({"1|6,6", "2|3,66"}));
    EXPECT_TRUE(Existe(pasta + "\\Pronto\\A.txt"));
}

TEST_F(Cat52Importar, ReducaoSemVendasVaiParaErroSemGravar)
{
    Escrever("Z.txt", {E01(), E02(), E12("000000"), E14("000320", "00000000010000"),
                       E15("000320", "001", "12345", "00000500")});
    TCat52Resultado res;
    // A day without sales still returns true although nothing is saved: the file is set aside in
    // "Erro" and does not count as a failed import.
    EXPECT_TRUE(Cat52_Importar(conexao, pasta + "\\Z.txt", res));
    EXPECT_TRUE(Existe(pasta + "\\Erro\\Z.txt"));
    EXPECT_EQ(Ler("select count(*) from Reducao_Ecf"), Linhas({"0"}));
    EXPECT_EQ(Ler("select count(*) from Movimento_Ecf"), Linhas({"0"}));
    for (const char* s : {"Pronto", "Erro", "NaoImp"})
        EXPECT_TRUE(Existe(pasta + "\\" + s)) << s;
}

TEST_F(Cat52Importar, CnpjSemLojaParaAExecucaoEDeixaOsArquivos)
{
    Escrever("1.txt", {E01("99888777000166"), E02(), E12()});
    Escrever("2.txt", Dia());
    const TCat52Resultado res = Cat52_ImportarTodos(conexao, pasta);
    // Ok and Erro are separate: a CNPJ without a store stops the run with a message, but is not
    // flagged as an error. A failed write or a file that can't be moved sets Erro.
    EXPECT_FALSE(res.Ok);
    EXPECT_FALSE(res.Erro);
    EXPECT_EQ(res.Mensagem,
              "Arquivo: 1.txt\r\n\r\nO CNPJ \"99888777000166\" não foi encontrado em seu cadastro de loja,\r\nverifique!");
    EXPECT_TRUE(Existe(pasta + "\\1.txt"));
    EXPECT_TRUE(Existe(pasta + "\\2.txt")) << "the run stops at the first failing file";
    EXPECT_EQ(Ler("select count(*) from Reducao_Ecf"), Linhas({"0"}));
}

TEST_F(Cat52Importar, CnpjQueRepresentaALoja01)
{
    // This CNPJ is not in loja01. With the global set, the import accepts it as store 01 instead
    // of stopping as in the test above.
    vCat52_CnpjLoja01 = "99888777000166";
    Linhas l = Dia();
    l[0] = E01("99888777000166");
    Escrever("A.txt", l);
    TCat52Resultado res;
    ASSERT_TRUE(Cat52_Importar(conexao, pasta + "\\A.txt", res)) << res.Mensagem;
    EXPECT_EQ(Ler("select Loja from Reducao_Ecf"), Linhas({"01"}));
}

TEST_F(Cat52Importar, SemLojasTentaLerDeNovoUmNumeroLimitadoDeVezes)
{
    Banco_Escrever(mestre->Arquivo(), "delete from loja01");
    Escrever("A.txt", Dia());
    TCat52Resultado res;
    EXPECT_FALSE(Cat52_Importar(conexao, pasta + "\\A.txt", res));
    // There is a pause of 5000 ms between attempts and none after the last, so three attempts
    // would mean two pauses and 10000 ms. The count comes from relogio.
    EXPECT_EQ(relogio.Pausas(), CAT52_LOJAS_TENTATIVAS - 1);
    EXPECT_EQ(relogio.Dormido(), (CAT52_LOJAS_TENTATIVAS - 1) * 5000LL);
    EXPECT_TRUE(Existe(pasta + "\\A.txt"));
}

TEST_F(Cat52Importar, FalhaDeGravacaoDesfazTudoEPara)
{
    // a description longer than the column refuses the payment row after the reduction and items ran
    Linhas l = Dia();
    l.push_back(E18("Dinheiro", "0000000011000"));
    // The Dinheiro payment of 110 breaks this constraint, so the write fails with something other
    // than a duplicate key. The reduction and the items must then be absent as well, since a file
    // is saved whole or not at all.
    Banco_Escrever(mestre->Arquivo(), "alter table Pagamento_Ecf add constraint CK_TESTE check (ValorAcumulado < 100)");
    Escrever("A.txt", l);
    TCat52Resultado res;
    EXPECT_FALSE(Cat52_Importar(conexao, pasta + "\\A.txt", res));
    EXPECT_TRUE(res.Erro);
    EXPECT_NE(res.Mensagem.find("Arquivo: A.txt"), std::string::npos);
    EXPECT_EQ(Ler("select count(*) from Reducao_Ecf"), Linhas({"0"}));
    EXPECT_EQ(Ler("select count(*) from Movimento_Ecf"), Linhas({"0"}));
    EXPECT_TRUE(Existe(pasta + "\\A.txt")) << "not a key violation: the file stays for the next run";
}

TEST_F(Cat52Importar, ArquivoQueNaoSaiDaPastaParaAExecucaoComAviso)
{
    // a folder of the file's name in "Pronto" keeps the file from getting there
    QDir().mkpath(QString::fromStdString(CaminhoReal(pasta + "\\Pronto\\A.txt\\x")));
    Escrever("A.txt", Dia());
    Escrever("B.txt", Dia());
    // The data is saved before the file is moved, so a failed move leaves the row in place and the
    // file in the folder. B.txt is not tried, as the run ends at A.txt.
    const TCat52Resultado res = Cat52_ImportarTodos(conexao, pasta);
    EXPECT_FALSE(res.Ok);
    EXPECT_TRUE(res.Erro);
    EXPECT_EQ(res.Mensagem, "Arquivo: A.txt\r\n\r\nNão foi possível mover o arquivo para \"Pronto\"!");
    EXPECT_TRUE(Existe(pasta + "\\A.txt"));
    EXPECT_TRUE(Existe(pasta + "\\B.txt"));
    EXPECT_EQ(Ler("select count(*) from Reducao_Ecf"), Linhas({"1"})) << "saved; a later import updates it";
}

TEST_F(Cat52Importar, ThreadComConexaoPropriaEAGeracaoEsperaOFim)
{
    Escrever("A.txt", Dia());
    Escrever("B.txt", {E01(), E02(), E12("000000")});
    // The import runs in the background, so the checks below are valid only after
    // Cat52_ImportacaoAguardar returns. It returns true here even though B.txt goes to "Erro", and
    // no message box may appear.
    Thread_Cat52ImportarTodos();
    EXPECT_TRUE(Cat52_ImportacaoAguardar(nullptr));
    EXPECT_FALSE(vCat52_Importando);
    EXPECT_TRUE(Existe(pasta + "\\Pronto\\A.txt"));
    EXPECT_TRUE(Existe(pasta + "\\Erro\\B.txt"));
    EXPECT_EQ(Ler("select count(*) from Movimento_Ecf"), Linhas({"2"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Cat52Importar, ThreadEntregaOAvisoAoFioDaTela)
{
    Escrever("1.txt", {E01("99888777000166"), E02(), E12()});
    Thread_Cat52ImportarTodos();
    // Waiting also delivers the thread's message: it returns false, and by then exactly one box
    // has been shown.
    EXPECT_FALSE(Cat52_ImportacaoAguardar(nullptr));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Caixas()[0].texto.find("O CNPJ \"99888777000166\""), std::string::npos);
}

} // namespace uCat52Importar_teste
