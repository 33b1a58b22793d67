#include "vendas/uFrmVendas_ParcelaPorCond01.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace {

Currency Valor(const char* texto)
{
    return Currency::Ler(texto);
}

TParcelaPorCond01 Regras(int venda)
{
    TParcelaPorCond01 r;
    r.Condicoes({{"001", "02", "CARTAO 2X", 2.5}, {"001", "03", "Cartao 3x", 5}, {"001", "04", "CHEQUE 30", 1.5}});
    r.VlVenda(Currency(venda));
    return r;
}

TParcelaPorCond01_Linha Parte(const char* descr, const char* valor)
{
    TParcelaPorCond01_Linha l;
    l.Descr = descr;
    l.VlBruto = Valor(valor);
    return l;
}

TEST(ParcelaPorCond01, DuasCondicoesEODinheiro)
{
    TParcelaPorCond01 r = Regras(1000);
    TParcelaPorCond01_Linha a = Parte("cartao 2x", "600");  // found regardless of case
    TParcelaPorCond01_Linha b = Parte("CARTAO 3X", "300");
    r.Postar(a, nullptr);
    r.Postar(b, nullptr);
    EXPECT_EQ(a.Condicao, "02");
    EXPECT_EQ(a.Descr, "CARTAO 2X");
    EXPECT_EQ(a.Percentual, 2.5);
    EXPECT_EQ(a.VlAcrescimo, Valor("15"));
    EXPECT_EQ(a.VlLiquido, Valor("615"));
    EXPECT_EQ(b.VlAcrescimo, Valor("15"));
    EXPECT_EQ(r.SomaBruto(), Valor("900"));
    EXPECT_EQ(r.SomaAcrescimo(), Valor("30"));
    EXPECT_EQ(r.SomaLiquido(), Valor("930"));
    EXPECT_EQ(r.Dinheiro(), Valor("100"));
    EXPECT_EQ(r.Total(), Valor("1000"));
    EXPECT_TRUE(r.FaltaParcelar());
    std::string msg;
    Currency acrescimo;
    double perc = 0;
    ASSERT_TRUE(r.Confirmar(msg, acrescimo, perc));
    EXPECT_EQ(acrescimo, Valor("30"));
    EXPECT_DOUBLE_EQ(perc, 3);

    // The rest under a third condition covers the sale: no cash, nothing left to split.
    TParcelaPorCond01_Linha c = Parte("CHEQUE 30", "100");
    r.Postar(c, nullptr);
    EXPECT_EQ(r.Dinheiro(), Currency());
    EXPECT_EQ(r.Total(), Valor("1000"));
    EXPECT_FALSE(r.FaltaParcelar());
}

TEST(ParcelaPorCond01, EdicaoMudaSomasPelaDiferencaEExclusao)
{
    TParcelaPorCond01 r = Regras(1000);
    TParcelaPorCond01_Linha a = Parte("CARTAO 2X", "600");
    r.Postar(a, nullptr);
    const TParcelaPorCond01_Linha antes = a;
    a.VlBruto = Valor("400");
    a.Descr = "CARTAO 3X";
    r.Postar(a, &antes);
    EXPECT_EQ(a.VlAcrescimo, Valor("20"));
    EXPECT_EQ(r.SomaBruto(), Valor("400"));
    EXPECT_EQ(r.SomaAcrescimo(), Valor("20"));
    EXPECT_EQ(r.SomaLiquido(), Valor("420"));
    r.Excluir(a);
    EXPECT_EQ(r.SomaBruto(), Currency());
    EXPECT_EQ(r.SomaLiquido(), Currency());
    EXPECT_EQ(r.Dinheiro(), Valor("1000"));
}

TEST(ParcelaPorCond01, AcrescimoNaUnidadeDaMoedaEValores)
{
    const struct { const char* valor; double perc; const char* acrescimo; } casos[] = {
        {"33,31", 1.5, "0,4996"},   // 0.49965: half to even on the fourth decimal, not to cents
        {"33,33", 1.5, "0,5000"},   // 0.49995 goes up to the even 0.5000
        {"10", 0, "0"},
        {"0,01", 2.5, "0,0002"},    // 0.00025 to even
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        TParcelaPorCond01 r;
        r.Condicoes({{"001", "09", "X", c.perc}});
        r.VlVenda(Currency(1000));
        TParcelaPorCond01_Linha l = Parte("X", c.valor);
        r.Postar(l, nullptr);
        EXPECT_EQ(l.VlAcrescimo, Valor(c.acrescimo));
    }
    TParcelaPorCond01 r = Regras(250);
    EXPECT_EQ(r.ValorRecusado(Currency()), "Valor digitado tem que ser acima de zero!");
    EXPECT_EQ(r.ValorRecusado(Valor("-1")), "Valor digitado tem que ser acima de zero!");
    EXPECT_EQ(r.ValorRecusado(Valor("250,01")), "Valor digitado não pode ser superior ao valor da venda!");
    EXPECT_EQ(r.ValorRecusado(Valor("250")), "");
}

// The sale's value is money: the cent a floating value drops from a large sale is left to cash.
TEST(ParcelaPorCond01, VendaGrandeDeixaOCentavoNoDinheiro)
{
    TParcelaPorCond01 r;
    r.Condicoes({{"001", "09", "X", 0}});
    r.VlVenda(Valor("10000000000000,01"));
    TParcelaPorCond01_Linha l = Parte("X", "10000000000000");
    EXPECT_EQ(r.ValorRecusado(l.VlBruto), "");
    r.Postar(l, nullptr);
    EXPECT_EQ(r.Dinheiro(), Valor("0,01"));
    EXPECT_TRUE(r.FaltaParcelar());
}

TEST(ParcelaPorCond01, ConfirmarAcimaDaVendaOuVendaZero)
{
    TParcelaPorCond01 r = Regras(100);
    TParcelaPorCond01_Linha a = Parte("CARTAO 2X", "80"), b = Parte("CARTAO 3X", "30");
    r.Postar(a, nullptr);
    r.Postar(b, nullptr);
    std::string msg;
    Currency acrescimo = Currency(-1);
    double perc = -1;
    EXPECT_FALSE(r.Confirmar(msg, acrescimo, perc));
    EXPECT_EQ(msg, "O Valor informado para parcelamento não \r\npode ser superior ao valor da venda!");
    EXPECT_EQ(r.Dinheiro(), Currency());

    // A sale of 0 with nothing split: no surcharge instead of a division by zero.
    TParcelaPorCond01 zero = Regras(0);
    ASSERT_TRUE(zero.Confirmar(msg, acrescimo, perc));
    EXPECT_EQ(acrescimo, Currency());
    EXPECT_EQ(perc, 0);
}

// Conditions of area 001 in the database; the dialog shown through the modal hook.
class ParcelaPorCond01Banco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PROMOCAO, MARCAO, PERCENTUAL) values "
                 "('001', '01', 'A VISTA', 1, 'N', 'S', 0)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PROMOCAO, MARCAO, PERCENTUAL) values "
                 "('001', '02', 'CARTAO 2X', 2, null, null, 2.5)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PROMOCAO, MARCAO, PERCENTUAL) values "
                 "('001', '03', 'MULTIPLA', 99, 'N', 'S', 0)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PROMOCAO, MARCAO, PERCENTUAL) values "
                 "('001', '04', 'ESCONDIDA', 1, 'N', 'N', 0)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PROMOCAO, MARCAO, PERCENTUAL) values "
                 "('001', '05', 'PROMO 5X', 5, 'S', 'S', 5)",
                 "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PROMOCAO, MARCAO, PERCENTUAL) values "
                 "('002', '06', 'OUTRA AREA', 1, 'N', 'S', 0)"})
            mestre->Escrever(sql);
    }
    ModalTeste::Escopo modal;
};

TEST_F(ParcelaPorCond01Banco, CondicoesOferecidas)
{
    auto descricoes = [] {
        std::vector<std::string> r;
        for (const auto& c : ParcelaPorCond01_Condicoes())
            r.push_back(c.CodArea + c.Condicao + " " + c.Descr);
        return r;
    };
    shell::vLojaPar_VendaCond01Promocao = false;
    EXPECT_EQ(descricoes(), (std::vector<std::string>{"00101 A VISTA", "00102 CARTAO 2X"}))
        << "marked (null is marked), not promotional (null is not), never the multiple one";
    shell::vLojaPar_VendaCond01Promocao = true;
    EXPECT_EQ(descricoes(), (std::vector<std::string>{"00105 PROMO 5X"}));
}

TEST_F(ParcelaPorCond01Banco, DialogoRespondeOAcrescimo)
{
    shell::vLojaPar_VendaCond01Promocao = false;
    const struct { const char* caso; const char* valor; const char* acrescimo; int resultado; double perc; } casos[] = {
        {"parte aceita", "400", "10,00", mrOk, 1.25},  // 10.00 of 800.00
        {"acima da venda", "900", "22,50", mrNone, 0},  // refused: the dialog stays
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::unique_ptr<TFrmVendas_ParcelaPorCond01> f(NovoForm<TFrmVendas_ParcelaPorCond01>(nullptr));
        f->setVlVenda(Currency(800));
        ModalTeste::Registrar<TFrmVendas_ParcelaPorCond01>([&](TFrmVendas_ParcelaPorCond01& d) {
            EXPECT_EQ(d.cbxCond01Descr->Items().Linhas(), (std::vector<std::string>{"A VISTA", "CARTAO 2X"}));
            EXPECT_EQ(d.edtVlVenda->Text(), "800,00");
            EXPECT_EQ(d.cdsParcPorCond.State(), dsInsert) << "a first row to fill";
            d.cdsParcPorCond.FieldByName("TblCond01Descr").AsString("CARTAO 2X");
            d.cdsParcPorCond.FieldByName("VlBruto").AsCurrency(Valor(c.valor));
            ModalTeste::Clicar(*d.btnOK);
            EXPECT_EQ(d.cdsParcPorCond.FieldByName("TblCond01Condicao").AsString(), "02");
            EXPECT_EQ(d.edtParcPorCondVlAcrescimo->Text(), c.acrescimo);
            if (d.ModalResult() == mrNone)
                d.ModalResult(mrCancel);
        });
        const int r = f->ShowModal();
        if (c.resultado == mrOk) {
            EXPECT_EQ(r, mrOk);
            EXPECT_EQ(f->getAcrescimo(), Currency(10));
            EXPECT_DOUBLE_EQ(f->getAcrescimoPerc(), c.perc);
        } else {
            EXPECT_EQ(r, mrCancel);
            EXPECT_EQ(gravador.Ultima().texto,
                      "O Valor informado para parcelamento não \r\npode ser superior ao valor da venda!");
        }
    }
}

TEST_F(ParcelaPorCond01Banco, EnterNoValorEdicaoEExclusao)
{
    shell::vLojaPar_VendaCond01Promocao = false;
    std::unique_ptr<TFrmVendas_ParcelaPorCond01> f(NovoForm<TFrmVendas_ParcelaPorCond01>(nullptr));
    f->setVlVenda(Currency(800));
    ModalTeste::Registrar<TFrmVendas_ParcelaPorCond01>([&](TFrmVendas_ParcelaPorCond01& d) {
        auto& t = d.cdsParcPorCond;
        t.FieldByName("TblCond01Descr").AsString("CARTAO 2X");
        t.FieldByName("VlBruto").AsCurrency(Currency(300));
        EXPECT_TRUE(d.VlBrutoConfirmar());
        EXPECT_EQ(t.State(), dsInsert) << "the parts leave some of the sale: a new row";

        t.FieldByName("TblCond01Descr").AsString("A VISTA");
        EXPECT_FALSE(d.VlBrutoConfirmar());
        EXPECT_EQ(gravador.Ultima().texto, "Valor digitado tem que ser acima de zero!");
        EXPECT_EQ(t.State(), dsEdit) << "back to edit";
        t.FieldByName("VlBruto").AsCurrency(Currency(900));
        EXPECT_FALSE(d.VlBrutoConfirmar());
        EXPECT_EQ(gravador.Ultima().texto, "Valor digitado não pode ser superior ao valor da venda!");
        t.FieldByName("VlBruto").AsCurrency(Currency(500));
        EXPECT_TRUE(d.VlBrutoConfirmar());
        EXPECT_EQ(t.State(), dsBrowse) << "the sale is covered: no new row";
        EXPECT_EQ(t.RecordCount(), 2);
        EXPECT_EQ(d.edtParcPorCondVlBruto->Text(), "800,00");
        EXPECT_EQ(d.edtVlDinheiro->Text(), "0,00");

        // The first part edited changes the sums by the difference; then deleted by its button column.
        t.First();
        t.Edit();
        t.FieldByName("VlBruto").AsCurrency(Currency(200));
        t.Post();
        EXPECT_EQ(d.edtParcPorCondVlBruto->Text(), "700,00");
        EXPECT_EQ(d.edtParcPorCondVlAcrescimo->Text(), "5,00");
        EXPECT_EQ(d.edtVlDinheiro->Text(), "100,00");
        t.First();
        d.DBGrid1CellClick(d.DBGrid1->Columns()[d.DBGrid1->Columns().IndexOf("BtnDelete")]);
        EXPECT_EQ(t.RecordCount(), 1);
        EXPECT_EQ(d.edtParcPorCondVlBruto->Text(), "500,00");
        EXPECT_EQ(d.edtParcPorCondVlAcrescimo->Text(), "0,00");
        EXPECT_EQ(d.edtVlDinheiro->Text(), "300,00");
        ModalTeste::Clicar(*d.btnOK);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->getAcrescimo(), Currency());
}

} // namespace
