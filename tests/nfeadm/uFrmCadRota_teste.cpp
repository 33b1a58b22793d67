/*
 * Plays the user in the route screen, from choosing the two states to the route handed back. The
 * fixture's Escolher registers the user's actions and opens the modal form, which runs them. The
 * search leads from page 0 to the list on page 1 or, when no route exists, to the register on page
 * 2, whose saving returns to the list. The chosen route ends up in rota, and the messages shown
 * are read from gravador.
 */
#include "nfeadm/uFrmCadRota.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace uFrmCadRota_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

// São Paulo to Rio de Janeiro by one route crossing no state and one through Minas Gerais; the first by name
// crosses none.
class TelaDeRotas : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into CAD_UF values ('35', 'SAO PAULO', 'SP')",
                 "insert into CAD_UF values ('33', 'RIO DE JANEIRO', 'RJ')",
                 "insert into CAD_UF values ('31', 'MINAS GERAIS', 'MG')",
                 "insert into CAD_UF values ('29', 'BAHIA', 'BA')",
                 "insert into CAD_ROTA (ID, NOME, UFINI, UFFIM, ATIVO) values (1, 'A DUTRA', 'SP', 'RJ', 'A')",
                 "insert into CAD_ROTA (ID, NOME, UFINI, UFFIM, ATIVO) values (2, 'B POR MINAS', 'SP', 'RJ', 'A')",
                 "insert into CAD_ROTAPER (IDROTA, PERSEQ, UF) values (2, 1, 'MG')",
             })
            mestre->Escrever(sql);
        // Leaves the sequence at 2, after the two routes above, so the first route the screen
        // saves gets id 3.
        mestre->EscreverEsquema("alter sequence GEN_CAD_ROTA restart with 2");
    }
    bool Escolher(const std::function<void(TFrmCadRota&)>& usuario)
    {
        // Registered before the form opens, because CadRota_Escolher does not return until the
        // modal closes: the actions have to run inside it and end by closing it.
        ModalTeste::Registrar<TFrmCadRota>([&](TFrmCadRota& f) { usuario(f); });
        // Cleared so that a route chosen by an earlier call in the same test cannot pass for this
        // one's.
        rota = {};
        const bool r = CadRota_Escolher(nullptr, rota);
        EXPECT_EQ(FrmCadRota, nullptr);
        // Nothing left over means that the form did open and the user's actions ran.
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
        return r;
    }
    static void Ufs(TFrmCadRota& f, const char* ini, const char* fim)
    {
        f.dbUfIni->ItemIndex(f.dbUfIni->Items().IndexOf(ini));
        f.dbUfFim->ItemIndex(f.dbUfFim->Items().IndexOf(fim));
    }
    static void Enter(TWinControl* c)
    {
        // The focus comes first because what Enter does depends on the control: it searches,
        // chooses, moves on or adds a state.
        c->SetFocus();
        c->PressionarTecla(VK_RETURN, {}, u'\r');
    }
    ModalTeste::Escopo modal;
    TRotaEscolhida rota;
};

TEST_F(TelaDeRotas, ListaAbreMesmoComAPrimeiraSemPercursoEEnterEscolhe)
{
    EXPECT_TRUE(Escolher([](TFrmCadRota& f) {
        EXPECT_EQ(f.Caption(), "Cadastro de Rota(Percurso)");
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        EXPECT_EQ(f.dbUfIni->Items().Count(), 4);
        Ufs(f, "SP", "RJ");
        Enter(f.dbUfFim);  // Enter in the destination searches
        ASSERT_EQ(f.Notebook1->PageIndex(), 1);
        EXPECT_EQ(f.DBGrid1->RowCount(), 2);
        EXPECT_EQ(f.DBGrid2->RowCount(), 0);  // A DUTRA crosses no state
        EXPECT_EQ(f.edtConsUfIni->Text() + "|" + f.edtConsUfFim->Text(), "SP|RJ");
        // Moving in the list is enough here: the screen loads the states of the current route by
        // itself, whereas the rules alone need PercursoCarregar.
        f.Regras().cdsCadRota.Next();
        EXPECT_EQ(f.DBGrid2->Celula(0, 0) + "|" + f.DBGrid2->Celula(0, 1), "01|MG");
        Enter(f.DBGrid1);
    }));
    EXPECT_EQ(rota.Id, 2);
    EXPECT_EQ(rota.Nome, "B POR MINAS");
    EXPECT_EQ(rota.PercursoUF, Lista{"MG"});
    EXPECT_TRUE(gravador.Caixas().empty());

    // The route crossing none, by the OK button: an empty list of states.
    EXPECT_TRUE(Escolher([](TFrmCadRota& f) {
        Ufs(f, "SP", "RJ");
        ModalTeste::Clicar(*f.btnOK);
        ModalTeste::Clicar(*f.btnConsOK);
    }));
    EXPECT_EQ(rota.Id, 1);
    EXPECT_TRUE(rota.PercursoUF.empty());
}

TEST_F(TelaDeRotas, MesmaUfRecusadaSemLerOBanco)
{
    EXPECT_FALSE(Escolher([](TFrmCadRota& f) {
        Ufs(f, "SP", "SP");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        EXPECT_TRUE(f.dbUfIni->Focused());
        // The refusal leaves the form open, so the user has to cancel for the modal to end; hence
        // the false.
        ModalTeste::Clicar(*f.btnCancelar);
    }));
    EXPECT_EQ(gravador.Textos(), Lista{cMsgRotaUfsIguais});
}

TEST_F(TelaDeRotas, RotaNovaCadastradaEListadaComAsOutras)
{
    EXPECT_TRUE(Escolher([](TFrmCadRota& f) {
        Ufs(f, "SP", "BA");
        ModalTeste::Clicar(*f.btnOK);
        // None between them: the register page, with the two states.
        ASSERT_EQ(f.Notebook1->PageIndex(), 2);
        EXPECT_EQ(f.edtCadUfIni->Text() + "|" + f.edtCadUfFim->Text(), "SP|BA");
        // Typed in lower case and saved in capitals, accents included: "ç ã" becomes "Ç Ã".
        f.edtCadNome->Digitar("via mg ç ã @");
        // Enter in the name moves on to the state's combo, saving nothing.
        Enter(f.edtCadNome);
        EXPECT_TRUE(f.edtCadUfAdd->Focused());
        // SP is refused as the origin, the first MG is accepted and the second refused as
        // repeated: one row and two messages. The focus stays on the combo in the three cases,
        // ready for another state.
        for (const char* uf : {"SP", "MG", "MG"}) {
            f.edtCadUfAdd->ItemIndex(f.edtCadUfAdd->Items().IndexOf(uf));
            Enter(f.edtCadUfAdd);
            EXPECT_TRUE(f.edtCadUfAdd->Focused());
        }
        EXPECT_EQ(f.DBGrid3->RowCount(), 1);
        ModalTeste::Clicar(*f.btnCadOK);
        // Saved, and the search again lists it.
        ASSERT_EQ(f.Notebook1->PageIndex(), 1);
        EXPECT_EQ(f.DBGrid1->RowCount(), 1);
        EXPECT_EQ(f.DBGrid2->Celula(0, 1), "MG");
        // Saving alone does not choose the new route; it has to be confirmed in the list like the
        // others.
        ModalTeste::Clicar(*f.btnConsOK);
    }));
    EXPECT_EQ(gravador.Textos(), (Lista{cMsgRotaUfOrigem, cMsgRotaUfRepetida}));
    EXPECT_EQ(rota.Id, 3);
    EXPECT_EQ(rota.Nome, "VIA MG Ç Ã @");
    EXPECT_EQ(rota.PercursoUF, Lista{"MG"});
    EXPECT_EQ(mestre->Ler("select count(*) from CAD_ROTA"), "3");
}

} // namespace uFrmCadRota_teste
