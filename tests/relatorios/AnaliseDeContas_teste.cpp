#include "relatorios/AnaliseDeContas.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/ResumoConsignadoDeTeste.h"
#include "shell/uDMMaster.h"
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

class AnaliseDeContasDados : public ComConsignados {
protected:
    void SetUp() override
    {
        ComConsignados::SetUp();
        a.reset(new TAnaliseDeContas(nullptr));
    }
    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    // "dd receipts purchases expenses total" per line.
    std::string Dias()
    {
        std::string s;
        TClientDataSet& t = a->cdsAnaliseDeContas;
        for (t.First(); !t.Eof(); t.Next()) {
            s += (s.empty() ? "" : " | ") + IntToStr(DecodeDate(t.FieldByName("Data").AsDateTime()).dia);
            for (const char* c : {"lkRece01Valor", "lkPaga01ValorF", "lkPaga01ValorD", "lkTotal"})
                s += " " + t.FieldByName(c).AsCurrency().Formatar(2, false);
        }
        return s;
    }

    std::unique_ptr<TAnaliseDeContas> a;
};

TEST_F(AnaliseDeContasDados, EachDaySetsWhatCameInAgainstWhatWasPaid)
{
    const TDateTime fev1 = EncodeDate(2026, 2, 1), fev28 = EncodeDate(2026, 2, 28);
    const struct {
        const char* nome;
        TDateTime ini, fim;
        std::vector<std::string> lojas;
        const char* dias;  // nullptr: nothing
    } casos[] = {
        // A January sale's installment paid on the 3rd counts there; the installments paid 0 or null are out;
        // the return lowers the 6th by its net 90,00; another payment type leaves a line of zeros on the 7th.
        {"February", fev1, fev28, {},
         "3 1000,00 300,00 200,00 500,00 | 5 0,00 0,00 100,00 -100,00 | 6 -90,00 0,00 0,00 -90,00"
         " | 7 0,00 0,00 0,00 0,00"},
        {"store 02", fev1, fev28, {"02"}, "6 -90,00 0,00 0,00 -90,00"},
        {"store 01", fev1, fev28, {"01"},
         "3 1000,00 300,00 200,00 500,00 | 5 0,00 0,00 100,00 -100,00 | 7 0,00 0,00 0,00 0,00"},
        {"the paid day of March", EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), {}, "2 70,00 0,00 0,00 70,00"},
        {"a hostile store code", fev1, fev28, {"'"}, nullptr},
        {"a month without accounts", EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30), {}, nullptr},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(a->Gerar(Conexao(), c.ini, c.fim, c.lojas), c.dias != nullptr) << c.nome;
        if (c.dias) {
            EXPECT_EQ(Dias(), c.dias) << c.nome;
        }
    }
    EXPECT_TRUE(gravador.Caixas().empty()) << "the statement ran";
    EXPECT_EQ(AnaliseDeContas_Total(Currency(1000), Currency(300), Currency(200)), Currency(500));
}

TEST_F(AnaliseDeContasDados, TheLayoutRunsTheBalanceAndSumsTheColumns)
{
    shell::vNomeUsr = "JOÃO";
    a->vLojaTitulo = "01 CENTRO";
    a->vLojaCabecalho = "01";
    ASSERT_TRUE(a->Gerar(Conexao(), EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28), {"01"}));
    a->QuickRep4->Prepare();
    const std::string texto = a->QuickRep4->Documento().Texto();
    // "Acumulado": 500,00 on the 3rd, 400,00 on the 5th, kept on the 7th.
    for (const char* linha : {"03/02/2026 - terça-feira 1.000,00 300,00 200,00 500,00 500,00\r\n",
                              "05/02/2026 - quinta-feira 0,00 0,00 100,00 -100,00 400,00\r\n",
                              "07/02/2026 - sábado 0,00 0,00 0,00 0,00 400,00\r\n",
                              "Total: 1.000,00 300,00 300,00 400,00\r\nOperador: JOÃO"})
        EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;
    // A second preparation starts the running balance again.
    a->QuickRep4->Prepare();
    EXPECT_EQ(a->QuickRep4->Documento().Texto().substr(texto.find("03/02")), texto.substr(texto.find("03/02")));

    const std::string pdf = Temporaria() + "/analise.pdf";
    a->QuickRep4->ExportToPDF(pdf);
    const std::string lido = LeitorPdf(pdf).Texto();
    for (const char* trecho : {"Análise de Contas", "Somente contas quitadas - 01/02/2026 até 28/02/2026 - Loja(s) 01 CENTRO",
                               "Receitas", "Compras", "Despesas", "Acumulado", "400,00", "Operador: JOÃO"})
        EXPECT_NE(lido.find(trecho), std::string::npos) << trecho << "\n" << lido;
    a->Esvaziar();
    EXPECT_TRUE(a->cdsAnaliseDeContas.IsEmpty());
}

} // namespace
