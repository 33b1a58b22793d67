/*
 * Checks the sale record that lets an operation survive a restart: its totals, its list of
 * payments and the text file they are stored in. The first tests work in memory on the payment
 * list and the arithmetic. Those on the VendaTef fixture write with Gravar, compare the bytes on
 * disk and read them back with Ler, under a fixed clock and a Windows folder tree redirected to a
 * test directory. Together they fix the file format and the defaults used for missing or
 * unreadable data, so a change to either shows up here.
 */
#include "pagamentos/BibliotecaACBrTEFD.VendaClass.h"
#include "core/bibliotecaArquivoTexto.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace pagamentos;
namespace fs = std::filesystem;

namespace {

class VendaTef : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // The clock is a member of the fixture while the pointer to it is global, so TearDown has
        // to withdraw it before the fixture dies.
        Relogio::Definir(&relogio);
        fs::create_directories(CaminhoReal("C:\\Mervan"));
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    static std::string Bytes(const std::string& caminho)
    {
        // Binary mode keeps the \r\n pairs as they are, since the format test compares exact
        // bytes.
        std::ifstream f(CaminhoReal(caminho), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void Escrever(const std::string& caminho, const std::string& bytes)
    {
        std::ofstream(CaminhoReal(caminho), std::ios::binary) << bytes;
    }

    // What the host does at the start of an operation: the stored number plus one, then saved.
    static int NovaOperacao(double pValor)
    {
        TVenda v(TVenda::ArquivoPadrao());
        v.Ler();
        // Taken before Clear starts the record afresh. With no file Ler leaves 0, so the first
        // operation gets number 1.
        const int numero = v.NumOperacao() + 1;
        v.Clear();
        v.NumOperacao(numero);
        v.DHInicio(Now());
        v.ValorInicial(Currency::DeDouble(pValor));
        v.Status(stsIniciada);
        v.Gravar();
        return numero;
    }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 9) + EncodeTime(14, 5, 30)};
};

TEST(TipoPagamento, DescricoesDaTabelaEVazioParaOutros)
{
    // The lookup is exact: "1" does not stand for "01", and an unknown code gives empty text
    // instead of an error.
    const struct {
        const char* codigo;
        const char* descricao;
    } casos[] = {{"01", "Dinheiro"},         {"02", "Cheque"},           {"03", "Cartão de Crédito"},
                 {"04", "Cartão de Débito"}, {"05", "Carteira Digital"}, {"06", "Vale Refeição"},
                 {"99", "Outros"},           {"07", ""},                 {"1", ""},
                 {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(TipoPagamentoDescricao(c.codigo), c.descricao);
    }
    EXPECT_EQ(TiposPagamento().size(), 7u);
}

TEST(Pagamento, ValoresIniciais)
{
    TListaPagamentos l;
    TPagamento* p = l.New();
    EXPECT_EQ(p->TipoPagamento(), "01");
    EXPECT_EQ(p->ValorPago(), Currency());
    EXPECT_GT(p->Hora(), 0.0);  // New stamps it
    EXPECT_FALSE(p->Confirmada());
    EXPECT_FALSE(p->Cancelada());
    p->NSU("1");
    p->Clear();
    // Clear sets the time to 0 while New sets it to now, so a cleared payment has no time until
    // one is given.
    EXPECT_EQ(p->Hora(), 0.0);
    EXPECT_EQ(p->NSU(), "");
}

TEST(Pagamento, AcharPeloValorComoDinheiro)
{
    TListaPagamentos l;
    TPagamento* a = l.New();
    a->Rede("REDE");
    a->NSU("123");
    a->ValorPago(Currency::DeDouble(12.34));
    TPagamento* b = l.New();
    b->Rede("REDE");
    b->NSU("123");
    b->ValorPago(Currency::DeDouble(20));

    // Network, NSU and value must agree together; these two payments differ by value alone.
    EXPECT_EQ(l.AcharPagamento("REDE", "123", 12.34), a);
    // The sum in binary is not exactly 12.34, yet it matches because both sides are compared to 4
    // decimals. One cent either way is a different payment.
    EXPECT_EQ(l.AcharPagamento("REDE", "123", 0.1 + 0.2 + 12.04), a);  // binary noise below 4 decimals
    EXPECT_EQ(l.AcharPagamento("REDE", "123", 12.35), nullptr);
    EXPECT_EQ(l.AcharPagamento("REDE", "123", 12.33), nullptr);
    EXPECT_EQ(l.AcharPagamento("OUTRA", "123", 12.34), nullptr);
    EXPECT_EQ(l.AcharPagamento("REDE", "124", 12.34), nullptr);
    EXPECT_EQ(l.AcharPagamento("REDE", "123", 20.0), b);

    EXPECT_TRUE(l.ConfirmarPagamento("REDE", "123", 12.34));
    EXPECT_TRUE(a->Confirmada());
    EXPECT_FALSE(b->Confirmada());
    // Confirming and cancelling use the same search, and return false when no payment matches.
    EXPECT_FALSE(l.CancelarPagamento("REDE", "999", 20));
    EXPECT_TRUE(l.CancelarPagamento("REDE", "123", 20));
    EXPECT_TRUE(b->Cancelada());
}

TEST(Venda, TotaisTrocoEPagamentosCancelados)
{
    TVenda v("C:\\Mervan\\x.ini");
    v.ValorInicial(Currency::DeDouble(100));
    v.TotalDesconto(Currency::DeDouble(5));
    v.TotalAcrescimo(Currency::DeDouble(2.5));
    // 100 less the discount of 5 plus the surcharge of 2.5.
    EXPECT_EQ(v.TotalVenda(), Currency::DeDouble(97.5));
    EXPECT_EQ(v.Troco(), Currency::DeDouble(-97.5));  // negative while unpaid

    v.Pagamentos().New()->ValorPago(Currency::DeDouble(50));
    // A cancelled payment stays in the list but leaves the paid total, so the 50 is not counted
    // and the 97.5 alone pays the sale.
    v.Pagamentos()[0]->Cancelada(true);
    v.Pagamentos().New()->ValorPago(Currency::DeDouble(97.5));
    EXPECT_EQ(v.TotalPago(), Currency::DeDouble(97.5));
    EXPECT_EQ(v.Troco(), Currency());

    // The paid total is to cents.
    v.Pagamentos().New()->ValorPago(Currency::DeBruto(1));  // 0.0001
    // The raw amount 1 is 0.0001; the sum 97.5001 is rounded to 97.50.
    EXPECT_EQ(v.TotalPago(), Currency::DeDouble(97.5));
}

TEST(Venda, ListaInsereSubstituiERemove)
{
    TListaPagamentos l;
    l.New()->NSU("a");
    l.New()->NSU("c");
    auto b = std::make_unique<TPagamento>();
    b->NSU("b");
    // The list takes ownership of the payment. Inserting at 1 moves "c" up to 2, while SetObject
    // below replaces "a" in place and moves nothing.
    l.Insert(1, std::move(b));
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[1]->NSU(), "b");
    auto d = std::make_unique<TPagamento>();
    d->NSU("d");
    l.SetObject(0, std::move(d));
    EXPECT_EQ(l.GetObject(0)->NSU(), "d");
    l.Delete(1);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[1]->NSU(), "c");
    // With two payments left, 5 is past the end and is refused with an exception.
    EXPECT_THROW(l.Insert(5, std::make_unique<TPagamento>()), std::out_of_range);
}

TEST_F(VendaTef, NumeroDaOperacaoSegueDeUmaExecucaoParaAOutra)
{
    // The work folder starts without a file, which is what makes the first number 1.
    ASSERT_FALSE(FileExists(TVenda::ArquivoPadrao()));
    EXPECT_EQ(NovaOperacao(10), 1);
    {
        TVenda lida(TVenda::ArquivoPadrao());
        lida.Ler();
        EXPECT_EQ(lida.NumOperacao(), 1);
        EXPECT_EQ(lida.Status(), stsIniciada);
    }
    // A restart: nothing kept in memory, the file alone carries the number.
    EXPECT_EQ(NovaOperacao(20), 2);
    EXPECT_EQ(NovaOperacao(30), 3);
    EXPECT_TRUE(fs::exists(Raiz() + "/Venda.ini"));  // under the work root, not beside the program
}

TEST_F(VendaTef, ArquivoNoFormatoFixoELidoDeVolta)
{
    TVenda v(TVenda::ArquivoPadrao());
    v.NumOperacao(7);
    v.DHInicio(EncodeDate(2026, 3, 9) + EncodeTime(8, 7, 6));
    v.Status(stsOperacaoTEF);
    v.ValorInicial(Currency::DeDouble(1234.5));
    v.TotalDesconto(Currency::DeDouble(0.25));
    v.TotalAcrescimo(Currency::DeBruto(12345));  // 1.2345
    TPagamento* c = v.Pagamentos().New();
    c->TipoPagamento("03");
    c->ValorPago(Currency::DeDouble(50));
    c->NSU("000123");
    // The accented letter checks the code page: it is written as the single byte C7 and must come
    // back equal to this literal.
    c->Rede("REDE Ç");
    c->RedeCNPJ("01425787000104");
    c->Desconto(1.5);
    c->Saque(20);
    c->Cancelada(true);
    TPagamento* d = v.Pagamentos().New();
    d->TipoPagamento("04");
    d->ValorPago(Currency::DeDouble(30));
    d->Hora(EncodeDate(2026, 3, 9) + EncodeTime(14, 0, 1));
    d->Acrescimo(0.1);
    d->Confirmada(true);
    v.Gravar();

    const std::string bytes = Bytes(TVenda::ArquivoPadrao());
    // Decimals use a comma with no grouping and no trailing zeros, the status is stored as its
    // number, and a blank line closes each of these two sections.
    EXPECT_EQ(bytes.substr(0, bytes.find("[Pagto000]")),
              "[Venda]\r\nNumOperacao=7\r\nDHInicio=09/03/2026 08:07:06\r\nStatus=5\r\n\r\n"
              "[Valores]\r\nValorInicial=1234,5\r\nTotalAcrescimo=1,2345\r\nTotalDesconto=0,25\r\n\r\n");
    // No time was set on this payment, so the 14:05:30 comes from the fixture's clock, stamped by
    // New.
    EXPECT_NE(bytes.find("[Pagto000]\r\nTipoPagamento=03\r\nValor=50\r\nHora=09/03/2026 14:05:30\r\n"
                         "NSU=000123\r\nRede=REDE \xC7\r\nRedeCNPJ=01425787000104\r\nAcrescimo=0\r\n"
                         "Desconto=1,5\r\nSaque=20\r\nConfirmada=0\r\nCancelada=1\r\n"),
              std::string::npos)
        << bytes;  // the system code page, the payment's own time
    EXPECT_NE(bytes.find("[Pagto001]\r\nTipoPagamento=04\r\nValor=30\r\nHora=09/03/2026 14:00:01\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("Acrescimo=0,1\r\n"), std::string::npos);

    TVenda l(TVenda::ArquivoPadrao());
    l.Pagamentos().New();  // Ler starts from empty
    l.Ler();
    EXPECT_EQ(l.NumOperacao(), 7);
    EXPECT_EQ(l.DHInicio(), EncodeDate(2026, 3, 9) + EncodeTime(8, 7, 6));
    EXPECT_EQ(l.Status(), stsOperacaoTEF);
    EXPECT_EQ(l.ValorInicial(), Currency::DeDouble(1234.5));
    EXPECT_EQ(l.TotalDesconto(), Currency::DeDouble(0.25));
    EXPECT_EQ(l.TotalAcrescimo(), Currency::DeBruto(12345));
    ASSERT_EQ(l.Pagamentos().Count(), 2);
    const TPagamento& a = *l.Pagamentos()[0];
    EXPECT_EQ(a.TipoPagamento(), "03");
    EXPECT_EQ(a.ValorPago(), Currency::DeDouble(50));
    EXPECT_EQ(a.Hora(), EncodeDate(2026, 3, 9) + EncodeTime(14, 5, 30));
    EXPECT_EQ(a.NSU(), "000123");
    EXPECT_EQ(a.Rede(), "REDE Ç");
    EXPECT_EQ(a.RedeCNPJ(), "01425787000104");
    // These fields are doubles, unlike the paid value, so they are compared with a tolerance.
    EXPECT_DOUBLE_EQ(a.Desconto(), 1.5);
    EXPECT_DOUBLE_EQ(a.Saque(), 20);
    EXPECT_TRUE(a.Cancelada());
    EXPECT_FALSE(a.Confirmada());
    const TPagamento& b = *l.Pagamentos()[1];
    EXPECT_EQ(b.Hora(), EncodeDate(2026, 3, 9) + EncodeTime(14, 0, 1));
    EXPECT_DOUBLE_EQ(b.Acrescimo(), 0.1);
    EXPECT_TRUE(b.Confirmada());
    // The 50 was read back as cancelled, so just the 30 counts as paid.
    EXPECT_EQ(l.TotalPago(), Currency::DeDouble(30));

    // Gravar rewrites the whole file: fewer payments leave no old section behind.
    l.Pagamentos().Delete(1);
    l.Gravar();
    EXPECT_EQ(Bytes(TVenda::ArquivoPadrao()).find("[Pagto001]"), std::string::npos);
}

TEST_F(VendaTef, ArquivoAusenteOuIncompletoLeOsPadroes)
{
    TVenda v(TVenda::ArquivoPadrao());
    v.NumOperacao(3);
    v.Ler();
    // The 3 set in memory is gone: reading a missing file resets the record instead of leaving it
    // as it was.
    EXPECT_EQ(v.NumOperacao(), 0);
    EXPECT_EQ(v.DHInicio(), relogio.Agora());  // missing start: now
    EXPECT_EQ(v.Status(), stsLivre);
    EXPECT_EQ(v.Pagamentos().Count(), 0);

    // Missing keys take their defaults; the payments stop at the first missing number; the sections and keys
    // are found in any letter case.
    Escrever(TVenda::ArquivoPadrao(), "[venda]\r\nnumoperacao=41\r\nStatus=9\r\n"
                                      "[Pagto000]\r\nNSU=1\r\n[Pagto001]\r\nValor=12,345678\r\nHora=lixo\r\n"
                                      "[Pagto003]\r\nNSU=3\r\n");
    v.Ler();
    EXPECT_EQ(v.NumOperacao(), 41);
    // An unknown status number falls back to free.
    EXPECT_EQ(v.Status(), stsLivre);  // not a status
    EXPECT_EQ(v.ValorInicial(), Currency());
    // Sections 000 and 001 are read; 002 is missing, so 003 is not reached.
    ASSERT_EQ(v.Pagamentos().Count(), 2);
    // A stored payment without a type becomes "99", whereas New starts with "01".
    EXPECT_EQ(v.Pagamentos()[0]->TipoPagamento(), "99");
    EXPECT_EQ(v.Pagamentos()[0]->NSU(), "1");
    EXPECT_FALSE(v.Pagamentos()[0]->Confirmada());
    EXPECT_EQ(v.Pagamentos()[1]->ValorPago(), Currency::DeDouble(12.3457));  // to 4 decimals
    // An unreadable payment time gives 0, while the missing start of the sale above gives the
    // current time.
    EXPECT_EQ(v.Pagamentos()[1]->Hora(), 0.0);
}

TEST_F(VendaTef, QuebraDeLinhaNumValorNaoCriaChaves)
{
    TVenda v(TVenda::ArquivoPadrao());
    // Written as it stands, this network name would add a section and be read back as a second
    // payment with NSU 9.
    v.Pagamentos().New()->Rede("REDE\r\n[Pagto001]\r\nNSU=9");
    v.Gravar();
    v.Ler();
    ASSERT_EQ(v.Pagamentos().Count(), 1);
    EXPECT_EQ(v.Pagamentos()[0]->NSU(), "");
}

} // namespace
