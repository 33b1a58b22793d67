// uFrmFecharVendaRapido.cpp
#include "fechamento/uFrmFecharVendaRapido.h"
#include "core/bibliotecaControles.h"
#include "pagamentos/uFrmVendas_MercadoPago.h"
#include "shell/uConfiguracaoEstacao.h"
#include "plataforma/vcl/Teclas.h"
#include <algorithm>
#include <vector>

namespace fechamento {

TFrmFecharVendaRapido* FrmFecharVendaRapido = nullptr;

TFrmFecharVendaRapido::TFrmFecharVendaRapido(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharVendaRapido");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
    ClientWidth(420);
    ClientHeight(80);
    KeyPreview(true);
    edCodClie = core::Controle_NaTela<TEdit>(this, 10, 10, 120, 24);
    edCodClie->Name("edCodClie");
    CodCondicao = core::Controle_NaTela<TEdit>(this, 10, 40, 120, 24);
    CodCondicao->Name("CodCondicao");
    // Esc leaves the closing without finishing; the sale goes on.
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_ESCAPE) {
            Key = 0;
            ModalResult(mrCancel);
        }
    };

    // The fields of its recovery line, with the grid's own in grid order: the withdraw button first, the
    // credit-limit mark after the document kind, the status text after the flags.
    std::vector<TFieldDef> campos = vendas::ArqAutoSave_Rece01Campos();
    const auto depoisDe = [&](const char* nome) {
        return std::find_if(campos.begin(), campos.end(), [&](const TFieldDef& c) { return c.Name == nome; }) + 1;
    };
    campos.insert(campos.begin(), {"BtnExcluir", ftString, 10});
    campos.insert(depoisDe("lkTipoDocTpDoc"), {"lkTipoDocLimiteCredito", ftString, 1});
    campos.insert(depoisDe("StsPend"), {"StsDescr", ftString, 50});
    for (const TFieldDef& campo : campos)
        cdsFormaPagamento.AddField(campo.Name, campo.DataType, campo.Size);
    cdsFormaPagamento.CreateDataSet();
    cdsFormaPagamento.BeforePost = [this](TDataSet& ds) { cdsFormaPagamentoBeforePost(ds); };
    vendas::ArqAutoSave_Rece01ReopenCriar(cdsRece01Reopen);
    vendas::ArqAutoSave_Rece01ReopenDefinir(&cdsRece01Reopen);
    TefCriar();
    TotaisCriar();
}

TFrmFecharVendaRapido::~TFrmFecharVendaRapido()
{
    if (vendas::ArqAutoSave_Rece01Reopen() == &cdsRece01Reopen)
        vendas::ArqAutoSave_Rece01ReopenDefinir(nullptr);
    if (FrmFecharVendaRapido == this)
        FrmFecharVendaRapido = nullptr;
}

vendas::TArqAutoSaveRece01 FormaPagamento_Rece01(TDataSet& pTabela)
{
    vendas::TArqAutoSaveRece01 p;
    p.NroItem = pTabela.FieldByName("NroItem").AsInteger();
    p.PgtoCodigo = pTabela.FieldByName("PgtoCodigo").AsString();
    p.PgtoDescricao = pTabela.FieldByName("PgtoDescricao").AsString();
    p.lkIdOrder = pTabela.FieldByName("lkIdOrder").AsInteger();
    p.lkTipoDocCodigo = pTabela.FieldByName("lkTipoDocCodigo").AsString();
    p.lkTipoDocDescricao = pTabela.FieldByName("lkTipoDocDescricao").AsString();
    p.lkTipoDocTpDoc = pTabela.FieldByName("lkTipoDocTpDoc").AsString();
    p.lkTipoCartao = pTabela.FieldByName("lkTipoCartao").AsString();
    p.Valor = pTabela.FieldByName("Valor").AsCurrency();
    p.ValorComDesc = pTabela.FieldByName("ValorComDesc").AsCurrency();
    p.ValorCancel = pTabela.FieldByName("ValorCancel").AsCurrency();
    p.QtParcelas = pTabela.FieldByName("QtParcelas").AsInteger();
    p.NSU = pTabela.FieldByName("NSU").AsString();
    p.NrCartao = pTabela.FieldByName("NrCartao").AsString();
    p.Rede = pTabela.FieldByName("Rede").AsString();
    p.CredenciadoraCNPJ = pTabela.FieldByName("CredenciadoraCNPJ").AsString();
    p.StsCancel = pTabela.FieldByName("StsCancel").AsBoolean();
    p.StsConfir = pTabela.FieldByName("StsConfir").AsBoolean();
    p.StsPend = pTabela.FieldByName("StsPend").AsBoolean();
    p.TefCupomCliente = pTabela.FieldByName("TefCupomCliente").AsString();
    p.TefCupomLoja = pTabela.FieldByName("TefCupomLoja").AsString();
    return p;
}

void TFrmFecharVendaRapido::cdsFormaPagamentoBeforePost(TDataSet& DataSet)
{
    const bool novo = DataSet.State() == dsInsert;
    const bool cancelado = DataSet.FieldByName("StsCancel").AsBoolean();
    DataSet.FieldByName("ValorCancel").AsCurrency(cancelado ? DataSet.FieldByName("Valor").AsCurrency() : Currency());
    // A failed write of the recovery line never stops the post: the payment is taken all the same.
    try {
        // The replayed payments of an interrupted sale are in the file already.
        if (novo && DataSet.RecordCount() >= cdsRece01Reopen.RecordCount())
            vendas::ArqAutoSave_Rece01Adicionar(vArqAutoSave, FormaPagamento_Rece01(DataSet));
        else if (!novo && cancelado)
            vendas::ArqAutoSave_Rece01Excluir(vArqAutoSave, DataSet.FieldByName("NroItem").AsInteger());
    } catch (const std::exception& e) {
        Application->HandleException(this, e);
    }
}

void TFrmFecharVendaRapido::VendaSalva_ArqAutoSaveLimpar()
{
    vendas::ArqAutoSave_Limpar(vArqAutoSave);
}

// TEF

void TFrmFecharVendaRapido::TefCriar()
{
    pMensagem = new TPanel(this);
    pMensagem->Parent(this);
    pMensagem->Name("pMensagem");
    pMensagem->Align(alBottom);
    pMensagem->Height(60);
    pMensagem->Visible(false);
    pMensagemOperador = new TPanel(pMensagem);
    pMensagemOperador->Parent(pMensagem);
    pMensagemOperador->Name("pMensagemOperador");
    pMensagemOperador->Align(alClient);
    pMensagemOperador->Visible(false);
    lMensagemOperador = new TLabel(pMensagemOperador);
    lMensagemOperador->Parent(pMensagemOperador);
    lMensagemOperador->Name("lMensagemOperador");
    lMensagemOperador->AutoSize(false);
    lMensagemOperador->WordWrap(true);
    lMensagemOperador->Alignment(taCenter);
    lMensagemOperador->Layout(tlCenter);
    lMensagemOperador->Align(alClient);
}

// Card on the terminal

bool TFrmFecharVendaRapido::FormaPagamento_MaquinaCartao(int pNroItem, const std::string& pTipoDoc,
                                                        const std::string& pNomeCliente, Currency pValor,
                                                        int pQtParcelas)
{
    std::string txId, cupom;
    if (!pagamentos::TFrmVendas_MercadoPago::Abrir(this, shell::vCfg_LOJA, FPedido, std::to_string(pNroItem), pTipoDoc,
                                                   pNomeCliente, pValor, pQtParcelas, txId, cupom))
        return false;
    cdsFormaPagamento.Append();
    cdsFormaPagamento.FieldByName("NroItem").AsInteger(pNroItem);
    cdsFormaPagamento.FieldByName("PgtoCodigo").AsString(pTipoDoc);
    cdsFormaPagamento.FieldByName("lkTipoDocCodigo").AsString(pTipoDoc);
    cdsFormaPagamento.FieldByName("lkTipoDocTpDoc").AsInteger(pagamentos::cTpDoc_MercadoPago);
    cdsFormaPagamento.FieldByName("Valor").AsCurrency(pValor);
    cdsFormaPagamento.FieldByName("ValorComDesc").AsCurrency(pValor);
    cdsFormaPagamento.FieldByName("QtParcelas").AsInteger(pQtParcelas);
    cdsFormaPagamento.FieldByName("NSU").AsString(txId);
    cdsFormaPagamento.FieldByName("StsConfir").AsBoolean(true);
    cdsFormaPagamento.Post();
    return true;
}

} // namespace fechamento
