// uFrmMenuNfeAdm_Nota01Status.cpp
#include "nfeadm/uFrmMenuNfeAdm_Nota01Status.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaPesquisa.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace nfeadm {

TFrmMenuNfeAdm_Nota01Status* FrmMenuNfeAdm_Nota01Status = nullptr;

TNota01StatusHistorico::TNota01StatusHistorico()
{
    cdsNota01Status.Name("cdsNota01Status");
    cdsNota01Status.CriarComCampos({{"Pedido", ftString, 10},
                                    {"Numero", ftString, 9},
                                    {"Modelo", ftString, 3},
                                    {"IdStatus", ftInteger},
                                    {"Descricao", ftString, 200},
                                    {"DataHora", ftDateTime},
                                    {"CodUsr", ftInteger}});
    cdsNota01Status.FieldByName("IdStatus").DisplayLabel("Cód.");
    cdsNota01Status.FieldByName("Descricao").DisplayLabel("Descrição");
    cdsNota01Status.FieldByName("DataHora").DisplayLabel("Data/Hora");
    cdsNota01Status.FieldByName("CodUsr").DisplayLabel("Cod.Usr.");
}

bool TNota01StatusHistorico::Selecionar(TIBCConnection& pConexao, const std::string& pPedido,
                                        const std::string& pNumero, const std::string& pModelo)
{
    core::Vt_Abrir(cdsNota01Status, false);
    core::Vt_Filtrar(cdsNota01Status, "(Pedido = " + core::Sql_Texto(pPedido) + ") and (Numero = " +
                                          core::Sql_Texto(pNumero) + ") and (Modelo = " +
                                          core::Sql_Texto(pModelo) + ")");
    if (!cdsNota01Status.IsEmpty())
        return true;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConexao, q);
    const bool lido = core::Sql_Abrir(*q,
                                      "select ns.* from Nota01_Status ns\r\n"
                                      "where (ns.Pedido = :PEDIDO) and (ns.Numero = :NUMERO) and (ns.Modelo = :MODELO)\r\n"
                                      "order by ns.DataHora, ns.IdStatus, ns.Descricao, ns.CodUsr",
                                      {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumero)},
                                       {"MODELO", TValor(pModelo)}},
                                      true);
    if (lido)
        core::Vt_Carregar(*q, cdsNota01Status, false);
    q->Close();
    return lido;
}

TFrmMenuNfeAdm_Nota01Status::TFrmMenuNfeAdm_Nota01Status(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuNfeAdm_Nota01Status");
    Caption("histórico de status");
    BorderStyle(bsDialog);
    Position(poScreenCenter);
    Width(560);
    Height(320);
    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 240, 560, 46);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    Image1 = core::Controle_NaTela<TImage>(pnlBotoes, 0, 0, 560, 46);
    Image1->Name("Image1");
    btnOK = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 450, 8, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    pnlGrid = core::Controle_NaTela<TPanel>(this, 0, 0, 560, 240);
    pnlGrid->Name("pnlGrid");
    DBGrid1 = core::Pesquisa_Grade(pnlGrid, "DBGrid1",
                                   {{"DataHora", "Data/Hora", 130}, {"IdStatus", "Cód.", 50},
                                    {"Descricao", "Descrição", 351}});
    DBGrid1->Options(DBGrid1->Options() | dgRowSelect);
    m_grade = std::make_unique<core::TGradeLigada>(DBGrid1, cdsNota01Status);
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    FormCreate(this);
}

TFrmMenuNfeAdm_Nota01Status::~TFrmMenuNfeAdm_Nota01Status()
{
    m_grade.reset();
    if (FrmMenuNfeAdm_Nota01Status == this)
        FrmMenuNfeAdm_Nota01Status = nullptr;
}

void TFrmMenuNfeAdm_Nota01Status::FormCreate(TObject*)
{
    core::Vt_Abrir(cdsNota01Status, true);
    core::AlinhaObjetos({pnlGrid, DBGrid1, Image1}, alClient);
    core::Panel_BevelOuter({pnlGrid, pnlBotoes}, bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(Image1, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnOK, core::TDovrNameImagem::REL_OK);
    }
    core::FormataTituloGrid(DBGrid1);
    core::Obj_AlinharNoPai(btnOK, core::cAlinhar_Fim, core::cAlinhar_Centro);
}

void TFrmMenuNfeAdm_Nota01Status::setNota(const std::string& pPedido, const std::string& pNumero,
                                          const std::string& pModelo)
{
    vHistorico.Selecionar(shell::DMMaster->IBServer, pPedido, pNumero, pModelo);
}

void TFrmMenuNfeAdm_Nota01Status::btnOKClick(TObject*)
{
    ModalResult(mrOk);
}

void TFrmMenuNfeAdm_Nota01Status::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Abort();
}

} // namespace nfeadm
