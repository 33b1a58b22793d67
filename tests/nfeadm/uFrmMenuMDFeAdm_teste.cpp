#include "apoio/GravadorMensagens.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "nfeadm/MDFeAdmDeTeste.h"
#include "nfeadm/RegistroNfeadm.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "nfeadm/uFrmSenhaInputQuery.h"
#include "nfeadm/uMenuMDFeAdm.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uFrmMenuMDFeAdm_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

class TelaMDFe : public MDFeAdmDeTeste {
protected:
    void SetUp() override
    {
        MDFeAdmDeTeste::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        nfeadm::Registrar();
    }
    void TearDown() override
    {
        delete FrmMenuMDFeAdm;
        MDFeAdmDeTeste::TearDown();
    }
    // The menu's action with what the user does on the screen.
    void Abrir(const std::function<void(TFrmMenuMDFeAdm&)>& usuario)
    {
        ModalTeste::Registrar<TFrmMenuMDFeAdm>([&](TFrmMenuMDFeAdm& f) {
            usuario(f);
            if (f.ModalResult() == mrNone)
                ModalTeste::Clicar(*f.btnMDFeSair);
        });
        shell::Registro().Executar("MenuFuncoesAdministrativasParaMDFe", nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    ModalTeste::Escopo modal;
};

// The entry's action is set by the registration and shows the one screen made at start; "&Sair" only hides it,
// so the list, its ticks and the dates are there on the next showing.
TEST_F(TelaMDFe, EntradaMostraATelaResidenteComoFoiDeixada)
{
    ASSERT_TRUE(shell::Registro().TemAcao("MenuFuncoesAdministrativasParaMDFe"));
    // Made at start, before the business date is answered: the first showing dates the search.
    shell::vDataHoje = 0;
    shell::Registro().ResidenteCriar("FrmMenuMDFeAdm");
    ASSERT_NE(FrmMenuMDFeAdm, nullptr);
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    TFrmMenuMDFeAdm* feita = FrmMenuMDFeAdm;
    const int id = Gravar(Como::Salvo, "000042", "01", EncodeDate(2026, 3, 12));

    Abrir([&](TFrmMenuMDFeAdm& f) {
        EXPECT_EQ(f.Caption(), "Funções administrativas para MDFe");
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        EXPECT_EQ(f.DataIni->Date(), EncodeDate(2026, 3, 7));
        EXPECT_EQ(f.DataFim->Date(), EncodeDate(2026, 3, 14));
        ModalTeste::Clicar(*f.btnMDFePesquisar);
        ASSERT_EQ(f.cdsNota01Hist.RecordCount(), 1);
        f.DBGrid3DblClick(&f);
        EXPECT_TRUE(f.cdsNota01Hist.FieldByName("Checar").AsBoolean());
        ModalTeste::Clicar(*f.btnMDFeNovo);
        EXPECT_EQ(f.Notebook1->PageIndex(), 1);
        Word esc = VK_ESCAPE;
        f.FormKeyDown(&f, esc, {});
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        f.DataIni->Date(EncodeDate(2026, 3, 1));
    });
    EXPECT_EQ(FrmMenuMDFeAdm, feita);
    EXPECT_FALSE(feita->Visible());

    Abrir([&](TFrmMenuMDFeAdm& f) {
        EXPECT_EQ(f.DataIni->Date(), EncodeDate(2026, 3, 1));
        ASSERT_EQ(f.cdsNota01Hist.RecordCount(), 1);
        EXPECT_EQ(f.cdsNota01Hist.FieldByName("Id").AsInteger(), id);
        EXPECT_TRUE(f.cdsNota01Hist.FieldByName("Checar").AsBoolean());
        // Esc on the list leaves as "&Sair" does.
        Word esc = VK_ESCAPE;
        f.FormKeyDown(&f, esc, {});
        EXPECT_NE(f.ModalResult(), mrNone);
    });
    EXPECT_EQ(FrmMenuMDFeAdm, feita);
}

// The dialogs before an event: cancelled, nothing is sent; a search that finds nothing says so.
TEST_F(TelaMDFe, DialogosCanceladosNadaEnviam)
{
    GravadorMensagens gravador;
    shell::Registro().ResidenteCriar("FrmMenuMDFeAdm");
    const int id = Gravar(Como::Autorizado);
    Abrir([&](TFrmMenuMDFeAdm& f) {
        f.DataIni->Date(EncodeDate(2026, 3, 1));
        f.DataFim->Date(EncodeDate(2026, 3, 2));
        ModalTeste::Clicar(*f.btnMDFePesquisar);
        EXPECT_EQ(gravador.Textos(), Lista{cMDFeAdmSemRegistros});
        f.DataFim->Date(EncodeDate(2026, 3, 14));
        ModalTeste::Clicar(*f.btnMDFePesquisar);
        ASSERT_TRUE(f.cdsNota01Hist.Locate("Id", TValor(id)));
        f.DBGrid3DblClick(&f);

        ModalTeste::Registrar<TFrmMenuNfeAdm_Nota01Hist>([](TFrmMenuNfeAdm_Nota01Hist& d) {
            EXPECT_EQ(d.Caption(), "MDFe - Justificativa do cancelamento");
            d.ModalResult(mrCancel);
        });
        ModalTeste::Clicar(*f.btnMDFeCancelar);
        ModalTeste::Registrar<cadastros::TfrmPesquisaDeVendedoresAtivos>(
            [](cadastros::TfrmPesquisaDeVendedoresAtivos& p) { p.ModalResult(mrCancel); });
        ModalTeste::Clicar(*f.btnMDFeIncluirCondutor);
        // The pop-up offers no deletion for an authorised manifest.
        f.PopupMenu1Popup(&f);
        EXPECT_FALSE(f.Menu_Nota01_Delete->Visible());
        EXPECT_TRUE(f.btnMDFeCancelar->Enabled());
        EXPECT_TRUE(f.btnMDFeIncluirCondutor->Enabled());
    });
    EXPECT_TRUE(autoridade.Eventos().empty());
    EXPECT_EQ(Linha(id, "NSEQ"), "2");
}

// A wrong authorisation code deletes nothing; the right one deletes the saved manifest and says so.
TEST_F(TelaMDFe, ApagarPedeOCodigoDeAutorizacao)
{
    GravadorMensagens gravador;
    shell::Registro().ResidenteCriar("FrmMenuMDFeAdm");
    const int id = Gravar(Como::Salvo);
    Abrir([&](TFrmMenuMDFeAdm& f) {
        ModalTeste::Clicar(*f.btnMDFePesquisar);
        f.PopupMenu1Popup(&f);
        ASSERT_TRUE(f.Menu_Nota01_Delete->Visible());
        for (const char* codigo : {"ADMZ518", cCodigoAutorizacaoAdmPadrao}) {
            ModalTeste::Registrar<TFrmSenhaInputQuery>([codigo](TFrmSenhaInputQuery& s) {
                s.edtDigSenha->Digitar(codigo);
                ModalTeste::Clicar(*s.btnOK);
                if (s.ModalResult() == mrNone)
                    ModalTeste::Clicar(*s.btnCancelar);
            });
            f.Menu_Nota01_DeleteClick(&f);
        }
        EXPECT_TRUE(f.cdsNota01Hist.IsEmpty());
    });
    EXPECT_EQ(Linha(id, "ID"), "<nada>");
    ASSERT_FALSE(gravador.Textos().empty());
    EXPECT_EQ(gravador.Textos().back(), cMDFeAdmApagado);
}

} // namespace uFrmMenuMDFeAdm_teste
