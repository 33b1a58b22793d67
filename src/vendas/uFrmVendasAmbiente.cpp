// uFrmVendasAmbiente.cpp
#include "vendas/uFrmVendasAmbiente.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"

namespace vendas {

TFrmVendasAmbiente* FrmVendasAmbiente = nullptr;

bool VendasAmbiente_ModoAmbiente()
{
    return shell::vPar_Venda_SepararEmAmbientes || !shell::vLojaMod_FrmRestaurante;
}

bool VendasAmbiente_Conferir(bool pModoAmbiente, std::string& pTexto, std::string& pMensagem)
{
    pTexto = Trim(pTexto);
    pMensagem.clear();
    if (pModoAmbiente && pTexto.empty()) {
        pMensagem = "O campo Ambiente não está preenchido";
        return false;
    }
    return true;
}

TFrmVendasAmbiente::TFrmVendasAmbiente(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasAmbiente");
    Caption("Selecionar Ambiente");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    ClientWidth(360);
    ClientHeight(300);
    KeyPreview(true);

    pnlEdit = core::Controle_NaTela<TPanel>(this, 0, 0, 360, 52);
    pnlEdit->Name("pnlEdit");
    pnlEdit->Align(alTop);
    pnlEdit->ShowCaption(false);
    LblAmbiente = core::Controle_NaTela<TLabel>(pnlEdit, 8, 4, 200, 16);
    LblAmbiente->Name("LblAmbiente");
    LblAmbiente->Caption("Ambiente");
    EdtAmbiente = core::Controle_NaTela<TEdit>(pnlEdit, 8, 22, 344, 24);
    EdtAmbiente->Name("EdtAmbiente");
    EdtAmbiente->CharCase(ecUpperCase);
    EdtAmbiente->MaxLength(40);
    LblAmbiente->FocusControl(EdtAmbiente);

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 262, 360, 38);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->ShowCaption(false);
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 168, 4, 90, 30);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 264, 4, 90, 30);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");

    Panel3 = core::Controle_NaTela<TPanel>(this, 0, 238, 360, 24);
    Panel3->Name("Panel3");
    Panel3->Align(alBottom);
    Panel3->ShowCaption(false);
    Label1 = core::Controle_NaTela<TLabel>(Panel3, 8, 4, 340, 16);
    Label1->Name("Label1");
    Label1->Caption("Dê um duplo click para selecionar um ambiente");

    DbGridAmbiente = core::Controle_NaTela<TDBGrid>(this, 0, 52, 360, 186);
    DbGridAmbiente->Name("DbGridAmbiente");
    DbGridAmbiente->Align(alClient);
    DbGridAmbiente->ReadOnly(true);
    DbGridAmbiente->Options(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    core::DBGrid_AdicionaColuna(DbGridAmbiente, "Descricao", "Descrição", 320, true);

    OnShow = [this](TObject* s) { FormShow(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    EdtAmbiente->OnKeyPress = [this](TObject* s, Char& k) { EdtAmbienteKeyPress(s, k); };
    DbGridAmbiente->OnDblClick = [this](TObject* s) { DbGridAmbienteDblClick(s); };
    DbGridAmbiente->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DbGridAmbienteKeyDown(s, k, sh); };
}

TFrmVendasAmbiente::~TFrmVendasAmbiente()
{
    DbGridAmbiente->Modelo(nullptr);
    if (FrmVendasAmbiente == this)
        FrmVendasAmbiente = nullptr;
}

void TFrmVendasAmbiente::Ambientes(TDataSet* pCdsAmbiente)
{
    DbGridAmbiente->Modelo(nullptr);
    m_modelo.reset();
    m_ambientes = pCdsAmbiente;
    if (!pCdsAmbiente)
        return;
    m_modelo = std::make_unique<TDataSetModel>(pCdsAmbiente);
    DbGridAmbiente->Modelo(m_modelo.get());
    DbGridAmbiente->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
}

void TFrmVendasAmbiente::FormShow(TObject*)
{
    m_modoAmbiente = VendasAmbiente_ModoAmbiente();
    if (!m_modoAmbiente) {
        Caption("Selecionar Observação");
        LblAmbiente->Caption("Observação");
        Label1->Caption("Dê um duplo click para selecionar uma Observação");
        Panel3->Visible(false);
        DbGridAmbiente->Visible(false);
        ClientHeight(pnlEdit->Height() + pnlBotoes->Height());
    }
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    EdtAmbiente->Text(vAmbiente);
    if (EdtAmbiente->CanFocus())
        EdtAmbiente->SetFocus();
}

void TFrmVendasAmbiente::btnOKClick(TObject*)
{
    std::string texto = EdtAmbiente->Text();
    std::string mensagem;
    const bool ok = VendasAmbiente_Conferir(m_modoAmbiente, texto, mensagem);
    EdtAmbiente->Text(texto);
    if (!ok) {
        core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
        if (EdtAmbiente->CanFocus())
            EdtAmbiente->SetFocus();
        return;
    }
    vAmbiente = texto;
    ModalResult(mrOk);
}

void TFrmVendasAmbiente::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmVendasAmbiente::EdtAmbienteKeyPress(TObject* Sender, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        btnOKClick(Sender);
    }
}

void TFrmVendasAmbiente::DbGridAmbienteDblClick(TObject* Sender)
{
    if (!m_ambientes || m_ambientes->IsEmpty())
        return;
    EdtAmbiente->Text(m_ambientes->FieldByName("Descricao").AsString());
    btnOKClick(Sender);
}

void TFrmVendasAmbiente::DbGridAmbienteKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
    } else if (Key == VK_RETURN) {
        Key = 0;
        DbGridAmbienteDblClick(Sender);
    } else if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    }
}

void FrmVendasAmbiente_Abrir(TForm* pChamadoPeloForm, TClientDataSet& pCdsAmbiente, const std::string& pAmbiente,
                             std::string& pResultado, bool& pOk)
{
    pResultado = pAmbiente;
    pOk = false;
    core::Form_CriarSeNil(FrmVendasAmbiente, 3);
    if (!FrmVendasAmbiente)
        return;
    struct Liberar {
        ~Liberar()
        {
            if (FrmVendasAmbiente) {
                // The caller's table may go before the form does.
                FrmVendasAmbiente->Ambientes(nullptr);
                FrmVendasAmbiente->Release();
                FrmVendasAmbiente = nullptr;
            }
        }
    } liberar;
    FrmVendasAmbiente->vAmbiente = pAmbiente;
    FrmVendasAmbiente->Ambientes(&pCdsAmbiente);
    if (core::MostraModal(pChamadoPeloForm, FrmVendasAmbiente, false) != mrOk)
        return;
    pResultado = FrmVendasAmbiente->vAmbiente;
    pOk = true;
}

void FrmVendasAmbiente_Adicionar(TClientDataSet& pCdsAmbiente, const std::string& pDescricao)
{
    pCdsAmbiente.IndexFieldNames("");
    if (!pCdsAmbiente.Locate("Descricao", TValor(pDescricao))) {
        pCdsAmbiente.Append();
        pCdsAmbiente.FieldByName("Descricao").AsString(pDescricao);
        pCdsAmbiente.Post();
    }
    pCdsAmbiente.IndexFieldNames("Descricao");
}

} // namespace vendas
