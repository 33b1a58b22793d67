#include "apoio/GravadorMensagens.h"
#include "nfeadm/MDFeMontagemDeTeste.h"
#include "nfeadm/RegistroNfeadm.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "nfeadm/uMDFeMontagem.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uFrmMenuMDFeAdm_Montar_teste {

using namespace nfeadm;

// The assembly page of the resident MDF-e screen, made before the business date is known, as at start.
class PaginaMontar : public MDFeMontagemDeTeste {
protected:
    void SetUp() override
    {
        MDFeMontagemDeTeste::SetUp();
        shell::vDataHoje = 0;
        nfeadm::Registrar();
        shell::Registro().ResidenteCriar("FrmMenuMDFeAdm");
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        Documento("V1", "1", "000010", 101);
        Documento("SU", "1", "000012", 102);
    }
    void TearDown() override
    {
        delete FrmMenuMDFeAdm;
        MDFeMontagemDeTeste::TearDown();
    }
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
    bool Ir(TFrmMenuMDFeAdm& f, const std::string& pedido)
    {
        return f.m_montagem->cdsMntPedidoPesq.Locate("Pedido", TValor(pedido));
    }
    ModalTeste::Escopo modal;
};

// "Novo MDFe" opens the page on the business date's period; a participant without state is refused when ticked;
// "Criar MDFe" with the document added opens the transport data, whose "&Cancelar" saves nothing; "&Sair" goes
// back to the list with the page emptied.
TEST_F(PaginaMontar, NovoPesquisaMarcaAdicionaECancelarNadaGrava)
{
    Abrir([&](TFrmMenuMDFeAdm& f) {
        ModalTeste::Clicar(*f.btnMDFeNovo);
        ASSERT_EQ(f.Notebook1->PageIndex(), 1);
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 3, 11));
        EXPECT_EQ(f.Data2->Date(), EncodeDate(2026, 3, 14));
        EXPECT_EQ(f.cbMntOperacao->Text(), "Venda");

        ModalTeste::Clicar(*f.btnMntPesquisar);
        ASSERT_EQ(f.m_montagem->cdsMntPedidoPesq.RecordCount(), 2);
        ASSERT_TRUE(Ir(f, "SU"));
        f.DBGrid1DblClick(&f);
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{std::string(cMsgMntSemUF) + "CLIENTE SEM UF!"});
        ASSERT_TRUE(Ir(f, "V1"));
        Char espaco = ' ';
        f.DBGrid1KeyPress(&f, espaco);
        EXPECT_TRUE(f.m_montagem->cdsMntPedidoPesq.FieldByName("Checar").AsBoolean());
        ModalTeste::Clicar(*f.btnMntPedidoSelecionadoAdd);
        ASSERT_EQ(f.m_montagem->cdsMntPedidoSelecionado.RecordCount(), 1);

        ModalTeste::Registrar<TFrmMenuNfeAdm_Nota01Hist>([](TFrmMenuNfeAdm_Nota01Hist& d) {
            EXPECT_EQ(d.vTipo, ntMDFe_DadosTransp);
            ModalTeste::Clicar(*d.btnCancelar);
        });
        ModalTeste::Clicar(*f.btnMntEnviar);
        EXPECT_TRUE(f.btnMntEnviar->Enabled());
        EXPECT_EQ(Contar("NOTA01_HIST"), 0);
        EXPECT_EQ(Contar("PEDI01TRANSP"), 0);

        ModalTeste::Clicar(*f.btnMntSair);
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        EXPECT_TRUE(f.m_montagem->cdsMntPedidoSelecionado.IsEmpty());
    });
}

// "Criar MDFe" with nothing selected says so and opens no dialog.
TEST_F(PaginaMontar, CriarSemNotasAvisaENaoAbreODialogo)
{
    Abrir([&](TFrmMenuMDFeAdm& f) {
        ModalTeste::Clicar(*f.btnMDFeNovo);
        ModalTeste::Clicar(*f.btnMntEnviar);
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{cMsgMntSemDados});
        ModalTeste::Clicar(*f.btnMntPedidoSelecionadoAdd);
        EXPECT_EQ(gravador.Textos().back(), cMsgMntNenhumNovo);
        ModalTeste::Clicar(*f.btnMntSair);
    });
    EXPECT_EQ(Contar("NOTA01_HIST"), 0);
}

} // namespace uFrmMenuMDFeAdm_Montar_teste
