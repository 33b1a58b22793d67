/*
 * Tests the store search in its two uses: a lookup by code that fills the form's getters without
 * showing it, and a modal search by name whose double click fills the same getters. The fixture's
 * rows have names in mixed case, wildcard characters and missing states, so that matching and the
 * join to the state table are both exercised.
 */
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Stores with and without a state, of mixed-case names.
class PesquisaDeLojas : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* l : {"insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'São Paulo', 'SP')",
                              "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, CNPJ, COD_UF) values "
                              "('01', 'LOJA CENTRO', 'S', '12.345.678/0001-95', '35')",
                              "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, CNPJ, COD_UF) values "
                              "('02', 'Loja Praça', 'N', null, null)",
                              "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('03', 'DEPÓSITO 50%', 'S')",
                              "insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA) values ('04', 'DEPÓSITO 500', 'S')"})
            mestre->Escrever(l);
        f.reset(NovoForm<TfrmPesquisaDeLojas>(nullptr));
    }
    void TearDown() override
    {
        // The form is destroyed before the base takes down what it set up.
        f.reset();
        ComOsMestres::TearDown();
    }
    // Lists the rows as code|state, so a store without a state shows as "02|". The cursor goes
    // back to the first row, which is the one a later double click takes.
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("CODLOJA").AsString() + "|" + ds.FieldByName("UF").AsString());
        ds.First();
        return r;
    }

    std::unique_ptr<TfrmPesquisaDeLojas> f;
    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaDeLojas, CodigoPublicaOuDeixaVazio)
{
    f->SetCodloja("01");
    EXPECT_EQ(f->getCodloja(), "01");
    EXPECT_EQ(f->getDescloja(), "LOJA CENTRO");
    EXPECT_EQ(f->getCnpj(), "12.345.678/0001-95");
    EXPECT_EQ(f->getUf(), "SP");
    EXPECT_EQ(f->getAtiva(), "S");
    // An unknown code must clear all five values; otherwise those of store 01 would pass for the
    // new code.
    f->SetCodloja("99");
    for (const std::string& v : {f->getCodloja(), f->getDescloja(), f->getCnpj(), f->getUf(), f->getAtiva()})
        EXPECT_EQ(v, "");
    // Bound as a value, this text matches no code. Read as SQL, its condition would be true and a
    // store would be loaded.
    f->SetCodloja("0' or '1'='1");
    EXPECT_EQ(f->getCodloja(), "");
}

TEST_F(PesquisaDeLojas, NomePeloComecoSemCaixaEEscolha)
{
    ModalTeste::Registrar<TfrmPesquisaDeLojas>([](TfrmPesquisaDeLojas& d) {
        EXPECT_TRUE(d.LOJA01.IsEmpty()) << "the list starts empty";
        // Names match from their start without regard to case, and the inactive store 02 is listed
        // too. As a wildcard, "%" would also bring 04, and "_" would find both 03 and 04.
        const struct { const char* texto; Lista lojas; } casos[] = {
            {"LOJA", {"01|SP", "02|"}},  // "Loja Praça" too, and without a state
            {"", {"01|SP", "02|", "03|", "04|"}},
            {"DEPÓSITO 50%", {"03|"}},
            {"DEPÓSITO 50_", {}},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            d.Procura->Text(c.texto);
            d.Procura->PressionarTecla(VK_RETURN, {}, '\r');
            EXPECT_EQ(Codigos(d.LOJA01), c.lojas);
        }
        // Relies on the last case having found nothing.
        d.DBGrid1->OnDblClick(d.DBGrid1);  // empty list: back to the edit
        EXPECT_EQ(d.ModalResult(), mrNone);
        // Only "Loja Praça" starts this way, so the double click can only choose 02.
        d.Procura->Text("loja p");
        d.Procura->PressionarTecla(VK_RETURN, {}, '\r');
        d.DBGrid1->OnDblClick(d.DBGrid1);
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->getCodloja(), "02");
    EXPECT_EQ(f->getDescloja(), "Loja Praça");
    EXPECT_EQ(f->getAtiva(), "N");
}

} // namespace
