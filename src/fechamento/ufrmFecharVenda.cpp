// ufrmFecharVenda.cpp
#include "fechamento/ufrmFecharVenda.h"
#include "core/bibliotecaDisco.h"
#include "shell/uConfiguracaoEstacao.h"

namespace fechamento {

TfrmFecharVenda* frmFecharVenda = nullptr;

TfrmFecharVenda::TfrmFecharVenda(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharVenda");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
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
    core::Pasta_CriarNivel(pasta + "\\RESP");
    return pasta + "\\RESP";
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaRespBackup()
{
    const std::string pasta = TefDedicadoSelecionaPasta();
    if (pasta.empty())
        return pasta;
    core::Pasta_CriarNivel(pasta + "\\RESP_Backup");
    return pasta + "\\RESP_Backup";
}

std::string TfrmFecharVenda::TefDedicadoSelecionaPastaRespMervan()
{
    return TefDedicado->PastaTefRespMervan();
}

} // namespace fechamento
