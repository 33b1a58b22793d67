// ufrmFecharVenda.cpp
#include "fechamento/ufrmFecharVenda.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"

namespace fechamento {

TfrmFecharVenda* frmFecharVenda = nullptr;

TfrmFecharVenda::TfrmFecharVenda(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharVenda");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
    ClientWidth(420);
    ClientHeight(170);
    KeyPreview(true);
    const char* rotulos[] = {"Vendedor", "Cliente", "Condição", "Forma de pagamento"};
    for (int i = 0; i < 4; ++i)
        core::Controle_NaTela<TLabel>(this, 10, 14 + 30 * i, 130, 16)->Caption(rotulos[i]);
    CodVendedor = core::Controle_NaTela<TEdit>(this, 150, 10, 120, 24);
    CodVendedor->Name("CodVendedor");
    edCodClie = core::Controle_NaTela<TEdit>(this, 150, 40, 120, 24);
    edCodClie->Name("edCodClie");
    CodCondicao = core::Controle_NaTela<TEdit>(this, 150, 70, 120, 24);
    CodCondicao->Name("CodCondicao");
    cbxFormaDePagto = core::Controle_NaTela<TComboBox>(this, 150, 100, 200, 24);
    cbxFormaDePagto->Name("cbxFormaDePagto");
    lblTotal = core::Controle_NaTela<TLabel>(this, 10, 140, 400, 20);
    lblTotal->Name("lblTotal");
    OnShow = [this](TObject*) { lblTotal->Caption("Total: " + core::FormataCurrCasas(2, TotalCupomTmp, true)); };
    // Esc leaves the closing without finishing; the sales screen decides what follows.
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_ESCAPE) {
            Key = 0;
            ModalResult(mrCancel);
        }
    };
    TefCriar();
}

TfrmFecharVenda::~TfrmFecharVenda()
{
    if (frmFecharVenda == this)
        frmFecharVenda = nullptr;
}

void TfrmFecharVenda::TrocaLista_Ini()
{
    vTrocaListaTitulo = false;
    vTrocaLista.clear();
}

void TfrmFecharVenda::TrocaLista_AddTitulo(TForm*) { vTrocaListaTitulo = true; }

void TfrmFecharVenda::TrocaLista_AddItem(TForm*, const std::string& pCodigo, Currency pTotal, Currency pPreco,
                                         double pQtdade, const std::string& pDescr)
{
    vTrocaLista.push_back({pCodigo, pDescr, pTotal, pPreco, pQtdade});
}

// TEF

void TfrmFecharVenda::TefCriar()
{
    pnlFormMSG = new TPanel(this);
    pnlFormMSG->Parent(this);
    pnlFormMSG->Name("pnlFormMSG");
    pnlFormMSG->Align(alBottom);
    pnlFormMSG->Height(60);
    pnlFormMSG->Visible(false);
    pnlFormMSGLabel = new TPanel(pnlFormMSG);
    pnlFormMSGLabel->Parent(pnlFormMSG);
    pnlFormMSGLabel->Name("pnlFormMSGLabel");
    pnlFormMSGLabel->Align(alClient);
    pnlFormMSGLabel->BevelOuter(bvNone);
    lblMSG2 = new TLabel(pnlFormMSGLabel);
    lblMSG2->Parent(pnlFormMSGLabel);
    lblMSG2->Name("lblMSG2");
    lblMSG2->AutoSize(false);
    lblMSG2->WordWrap(true);
    lblMSG2->Alignment(taCenter);
    lblMSG2->Layout(tlCenter);
    lblMSG2->Align(alClient);
    TefDedicado = new pagamentos::TTefDedicado(this);
    TefDedicado->DiretorioDeTrabalho("C:\\Mervan");
}

void TfrmFecharVenda::pnlFormMsgShow(const std::string& pTexto)
{
    lblMSG2->Caption(pTexto);
    pnlFormMSGLabel->Caption("");
    pnlFormMSG->Visible(!pTexto.empty());
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPasta()
{
    TefDedicado->Tag(shell::Config_TipoTef());
    return pagamentos::TTefDedicado::PastaTefDaEstacao();
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaResp()
{
    const std::string pasta = TefDedicadoSelecionaPasta();
    if (pasta.empty())
        return pasta;
    // The manager's group writes its answers there.
    return core::Pasta_CriarSoDoDono(pasta + "\\RESP", true);
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaRespBackup()
{
    const std::string pasta = TefDedicadoSelecionaPasta();
    if (pasta.empty())
        return pasta;
    return core::Pasta_CriarSoDoDono(pasta + "\\RESP_Backup");
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaRespMervan()
{
    return TefDedicado->PastaTefRespMervan();
}

} // namespace fechamento
