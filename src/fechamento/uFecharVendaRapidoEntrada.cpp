// uFecharVendaRapidoEntrada.cpp
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "fechamento/uFecharVendaRapidoExibicao.h"
#include "fechamento/uFecharVendaRapidoLeitura.h"
#include "fechamento/uFecharVendaRapidoTela.h"
#include "pagamentos/BibliotecaACBrTEFD.VendaClass.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <algorithm>

namespace fechamento {

void FecharVendaRapido_TipoDocAbrir(TRapidoControles& c, TRapidoEstado& e, TIBCQuery* q, const std::string& pRestricao,
                                    const std::string& pDescricao)
{
    TVirtualTable& t = e.cdsTipoDoc;
    e.vTipoDocTrocaCodigo.clear();
    t.EmptyDataSet();
    c.cbTipoDoc->Items().Clear();
    e.m_tipoDocCodigos.clear();
    if (q)
        FecharVendaRapido_TipoDocCarregar(*q, pRestricao, t);
    for (t.First(); !t.Eof(); t.Next()) {
        c.cbTipoDoc->Items().Add(t.FieldByName("Descricao").AsString());
        e.m_tipoDocCodigos.push_back(t.FieldByName("Codigo").AsString());
    }
    t.First();
    e.sTipoDoc = pDescricao;
    if (!e.sTipoDoc.empty())
        t.Locate("Descricao", TValor(e.sTipoDoc));
    if (!t.IsEmpty())
        FecharVendaRapido_TipoDocSelecionar(c, e, t.FieldByName("Codigo").AsString());
    Pagamento_AtualizarEntrada(c, e);
}

void FecharVendaRapido_TipoDocAntesDeGravar(TRapidoEstado& e, TDataSet& pTipoDoc)
{
    TField& tp = pTipoDoc.FieldByName("Tp_Doc");
    // Without the TEF's QR code the TEF cards are passed on a stand-alone terminal.
    if (shell::vLojaPar_FrenteDeCaixaFechamentoRapido && !shell::vCfg_ACBrTefQRCode && tp.AsInteger() == 4)
        tp.AsInteger(3);
    if (cadastros::TipoDoc_TpDocToTipo(pTipoDoc.FieldByName("Descricao").AsString(), tp.AsInteger()) == 0)
        e.vTipoDocTrocaCodigo = pTipoDoc.FieldByName("Codigo").AsString();
    pTipoDoc.FieldByName("ACBrPagId")
        .AsString(FecharVendaRapido_ACBrPagId(tp.AsInteger(), pTipoDoc.FieldByName("Cartao").AsInteger()));
}

bool FecharVendaRapido_TipoDocSelecionar(TRapidoControles& c, TRapidoEstado& e, const std::string& pCodigo)
{
    const auto i = std::find(e.m_tipoDocCodigos.begin(), e.m_tipoDocCodigos.end(), pCodigo);
    if (i == e.m_tipoDocCodigos.end())
        return false;
    e.cdsTipoDoc.Locate("Codigo", TValor(pCodigo));
    c.cbTipoDoc->ItemIndex(int(i - e.m_tipoDocCodigos.begin()));
    return true;
}

std::string FecharVendaRapido_TipoDocEscolhido(const TRapidoControles& c, const TRapidoEstado& e)
{
    const int i = c.cbTipoDoc->ItemIndex();
    return i >= 0 && i < int(e.m_tipoDocCodigos.size()) ? e.m_tipoDocCodigos[size_t(i)] : std::string();
}

std::string FecharVendaRapido_PagIdObter(TRapidoControles& c, TRapidoEstado& e, TComboBox* pTipoDoc,
                                         const TCartaoPerguntar& pPerguntar, const TCartaoParcelas& pParcelas)
{
    TVirtualTable& t = e.cdsTipoDoc;
    const int i = pTipoDoc->ItemIndex();
    if (i < 0 || i >= int(e.m_tipoDocCodigos.size()))
        return {};
    const std::string codigo = e.m_tipoDocCodigos[size_t(i)];
    const bool atual = !t.IsEmpty() && t.FieldByName("Codigo").AsString() == codigo;
    if (!atual)
        return t.Locate("Codigo", TValor(codigo)) ? t.FieldByName("ACBrPagId").AsString() : std::string("99");
    std::string pagId = t.FieldByName("ACBrPagId").AsString();
    if (!pPerguntar || !pagId.empty() || t.FieldByName("Tp_Doc").AsInteger() != 4)
        return pagId;
    std::string dc;
    if (!pPerguntar(dc))
        return pagId;
    pagId = dc == "D" ? "04" : "03";
    if (pagId == "03") {
        const int qt = pParcelas ? pParcelas(dc) : 0;
        c.seQtParcelas->Value(qt > 0 ? qt : 1);
    } else {
        c.seQtParcelas->Value(1);
    }
    return pagId;
}

void Pagamento_AtualizarEntrada(TRapidoControles& c, TRapidoEstado& e)
{
    TPagamentoEntrada p;
    p.DocumentoEscolhido = !FecharVendaRapido_TipoDocEscolhido(c, e).empty();
    p.ACBrPagId = FecharVendaRapido_PagIdObter(c, e, c.cbTipoDoc);
    if (!e.cdsTipoDoc.IsEmpty()) {
        p.TpDoc = e.cdsTipoDoc.FieldByName("Tp_Doc").AsInteger();
        p.Cartao = e.cdsTipoDoc.FieldByName("Cartao").AsInteger();
    }
    p.Troco = c.Troco->Value();
    p.Valor = FecharVendaRapido_ValorPagoLer(c.seValorPago->Text());
    const TPagamentoEntradaEstado r = FecharVendaRapido_EntradaEstado(p);
    FecharVendaRapido_EntradaAplicar(c, r);
    // The amount as money, the caret at the end.
    const std::string texto = FecharVendaRapido_ValorTexto(p.Valor);
    if (c.seValorPago->Text() != texto) {
        c.seValorPago->Text(texto);
        c.seValorPago->SelStart(int(texto.size()));
    }
    c.btGravar->Enabled(r.GravarHabilitado);
}

void ValorPago_SugerirRestante(TRapidoControles& c)
{
    if (FecharVendaRapido_ValorPagoLer(c.seValorPago->Text()) > Currency())
        return;
    const Currency troco = c.Troco->Value();
    c.seValorPago->Text(FecharVendaRapido_ValorTexto(troco < Currency() ? -troco : Currency()));
}

void Pagamento_LimparEntrada(TRapidoControles& c, TRapidoEstado& e)
{
    c.cbTefNomeBandeiraCartao->ItemIndex(-1);
    c.edtNSU->Text("");
    c.edtDocumento->Text("");
    c.seValorPago->Text("");
    ValorPago_SugerirRestante(c);
    c.seQtParcelas->Value(1);
    e.vPix_TxId.clear();
    e.vPix_CupomComprovanteDePagtoText.clear();
    CamposDaVenda_Habilitar(c, e);
}

void CamposDaVenda_Habilitar(TRapidoControles& c, TRapidoEstado& e)
{
    const bool semPagamentos = e.cdsFormaPagamento.IsEmpty();
    c.CodCondicao->Enabled(e.vCodCondicaoHab && semPagamentos);
    c.BtnCondicao->Enabled(c.CodCondicao->Enabled());
    c.lblCondicao->Enabled(c.CodCondicao->Enabled());
    core::EstadoCampo(c.CodCondicao, c.CodCondicao->Enabled(), 0);
    c.VlFrete->Enabled(e.vVlFreteHab && semPagamentos);
    if (TControl* l = FecharVendaRapido_Rotulo(c.pnlPedi01, "lblVlFrete"))
        l->Enabled(c.VlFrete->Enabled());
    core::EstadoCampo(c.VlFrete, c.VlFrete->Enabled(), 0);
}

void EntradaHabilitar(TRapidoControles& c, bool pHabilitar)
{
    for (TControl* x : std::initializer_list<TControl*>{c.btnAdicionarPgtoDinheiro, c.btnAdicionarPgtoCartaoDebito,
                                                        c.btnAdicionarPgtoCartaoCredito, c.btGravar, c.pnlPedi01,
                                                        c.pnlFormaPgto})
        x->Enabled(pHabilitar);
}

TPagamentoConferirEntrada FecharVendaRapido_ConferirEntrada(TRapidoControles& c, TRapidoEstado& e)
{
    TVirtualTable& t = e.cdsTipoDoc;
    TPagamentoConferirEntrada p;
    p.Linhas = e.cdsFormaPagamento.RecordCount();
    p.Restaurados = e.cdsRece01Reopen.RecordCount();
    p.Vendedor = c.CodVendedor->Text();
    p.Cliente = c.edCodClie->Text();
    p.CnpjCpf = e.vTmpClie01.CnpjCpf();
    p.Condicao = c.CodCondicao->Text();
    p.ACBrPagId = FecharVendaRapido_PagIdObter(c, e, c.cbTipoDoc);
    const std::string codigo = FecharVendaRapido_TipoDocEscolhido(c, e);
    if (!codigo.empty() && !t.Locate("Codigo", TValor(codigo)))
        p.ACBrPagId = "99";
    p.Codigo = codigo;
    p.DocumentoTexto = c.cbTipoDoc->Text();
    p.TpDoc = t.IsEmpty() ? 0 : t.FieldByName("Tp_Doc").AsInteger();
    e.m_conferirLimite = t.IsEmpty() ? std::string() : t.FieldByName("Limite_Credito").AsString();
    p.Valor = FecharVendaRapido_ValorPagoLer(c.seValorPago->Text());
    p.Troco = c.Troco->Value();
    p.TotalLiquido = c.TotalLiquido->Value();
    p.VlReceComLimite = c.VlReceComLimite->Value();
    p.PosObrigatorioNsuNDoc = shell::vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc;
    p.BandeiraEscolhida = c.cbTefNomeBandeiraCartao->ItemIndex() >= 0;
    p.NSU = c.edtNSU->Text();
    p.Documento = c.edtDocumento->Text();
    p.RotuloNSU = c.lblNSU->Caption();
    p.RotuloDocumento = c.lblDocumento->Caption();
    p.ClienteFuncionario = e.vTmpClie01.Funcionario;
    p.ConsumidorFinal = cadastros::Clie01_EhConsumidorFinal(c.edCliente->Text());
    p.TrocaVolumes = e.vTroca_Qt_Volumes;
    p.PermutaPaga = TpDocTotais_Valor(e.vTotTipoDoc_TpDoc, e.vTotTipoDoc_TpDocVl, "11");
    p.VlConcedido = c.edtClie01VlConcedido->Value();
    return p;
}

namespace {

void TotaisMover(TRapidoEstado& e, core::TPerguntas& pPerguntas, Currency pValor, int pQt, const std::string& pKind,
                 char pSinal)
{
    TpDocTotais_Somar(pPerguntas, e.vTotTipoDoc_TpDoc, e.vTotTipoDoc_TpDocQt, e.vTotTipoDoc_TpDocVl, pValor, pQt,
                      pKind, pSinal, e.vTotTipoDoc_TpDocVlTotal, e.vTotTipoDoc_TpDocQtTotal);
}

} // namespace

TFormaPagamentoEfeito FecharVendaRapido_PagamentoPostar(TRapidoControles& c, TRapidoEstado& e,
                                                        core::TPerguntas& pPerguntas, TDataSet& pRow,
                                                        const TRapidoTefResposta& pTef)
{
    TFormaPagamentoTela t;
    const std::string codigo = FecharVendaRapido_TipoDocEscolhido(c, e);
    if (pRow.State() == dsInsert && !codigo.empty() && e.cdsTipoDoc.Locate("Codigo", TValor(codigo)))
        FormaPagamento_Documento(e.cdsTipoDoc, t);
    t.QtParcelas = c.seQtParcelas->Value();
    t.Bandeira = c.cbTefNomeBandeiraCartao->ItemIndex() >= 0 ? c.cbTefNomeBandeiraCartao->Text() : std::string();
    t.NSU = c.edtNSU->Text();
    t.Documento = c.edtDocumento->Text();
    t.PixTxId = e.vPix_TxId;
    t.PixCupom = e.vPix_CupomComprovanteDePagtoText;
    t.Cond01Pagto = e.vCond01Pagto;
    t.TemTEF = pTef.TemTEF;
    t.Via1 = pTef.Via1;
    t.Via2 = pTef.Via2;
    const TFormaPagamentoEfeito r =
        FormaPagamento_AntesDeGravar(pRow, t, pRow.RecordCount(), e.cdsRece01Reopen.RecordCount());
    c.VrPago->Value(c.VrPago->Value() + r.Pago);
    if (r.ComLimite)
        c.VlReceComLimite->Value(c.VlReceComLimite->Value() + r.Pago);
    TotaisMover(e, pPerguntas, r.Valor, r.QtValor, r.Kind, '+');
    if (r.Cancelado > Currency())
        TotaisMover(e, pPerguntas, r.Cancelado, 1, r.Kind, '-');
    return r;
}

void FecharVendaRapido_PagamentoGuardar(TRapidoEstado& e, TDataSet& pRow, const TFormaPagamentoEfeito& pEfeito)
{
    if (pEfeito.GravarLinha)
        vendas::ArqAutoSave_Rece01Adicionar(e.vArqAutoSave, FormaPagamento_Rece01(pRow));
    else if (pEfeito.ExcluirLinha)
        vendas::ArqAutoSave_Rece01Excluir(e.vArqAutoSave, pRow.FieldByName("NroItem").AsInteger());
}

void FecharVendaRapido_PagamentoRetirar(TRapidoControles& c, TRapidoEstado& e, core::TPerguntas& pPerguntas,
                                        TDataSet& pRow)
{
    const Currency valor = pRow.FieldByName("Valor").AsCurrency();
    if (!pRow.FieldByName("StsCancel").AsBoolean()) {
        c.VrPago->Value(c.VrPago->Value() - valor);
        if (pRow.FieldByName("lkTipoDocLimiteCredito").AsString() == "S")
            c.VlReceComLimite->Value(c.VlReceComLimite->Value() - valor);
    }
    TotaisMover(e, pPerguntas, valor, 1, pRow.FieldByName("lkTipoDocTpDoc").AsString(), '-');
}

void FecharVendaRapido_PagamentosLimpar(TRapidoControles& c, TRapidoEstado& e)
{
    TVirtualTable& t = e.cdsFormaPagamento;
    auto antes = t.BeforeDelete;
    t.BeforeDelete = nullptr;
    t.EmptyDataSet();
    t.BeforeDelete = antes;
    TpDocTotais_Limpar(e.vTotTipoDoc_TpDoc, e.vTotTipoDoc_TpDocQt, e.vTotTipoDoc_TpDocVl, e.vTotTipoDoc_TpDocVlTotal,
                       e.vTotTipoDoc_TpDocQtTotal);
    c.VrPago->Value({});
    c.VlReceComLimite->Value({});
}

bool Pagamento_PodeExcluir(TRapidoEstado& e)
{
    TVirtualTable& t = e.cdsFormaPagamento;
    if (t.IsEmpty() || t.RecNo() < 1)
        return false;
    return FormaPagamento_PodeExcluir(t.FieldByName("StsPend").AsBoolean(), t.FieldByName("StsConfir").AsBoolean(),
                                      t.FieldByName("lkTipoDocTpDoc").AsInteger(), t.RecNo(),
                                      e.cdsRece01Reopen.RecordCount());
}

TRapidoLinhaDesenho FecharVendaRapido_LinhaDesenho(TRapidoEstado& e, int pLinha)
{
    TRapidoLinhaDesenho r;
    if (pLinha < 0)
        return r;
    TVirtualTable& t = e.cdsFormaPagamento;
    const auto valor = [&](const char* campo) { return t.ValorNaLinha(pLinha, t.FieldByName(campo).Index()); };
    r.Cancelado = valor("StsCancel").AsBoolean();
    r.Excluivel = FormaPagamento_PodeExcluir(valor("StsPend").AsBoolean(), valor("StsConfir").AsBoolean(),
                                             valor("lkTipoDocTpDoc").AsInteger(), pLinha + 1,
                                             e.cdsRece01Reopen.RecordCount());
    return r;
}

namespace {

// The payment registered by the screen itself, confirmed, when no TEF host wrote its row.
void LinhaPropria(TRapidoEstado& e, int pNroItem, const std::string& pKind, Currency pValor, int pQtParcelas)
{
    FormaPagamento_Linha(e.cdsFormaPagamento, e.cdsTipoDoc,
                         {pNroItem, pKind, pagamentos::TipoPagamentoDescricao(pKind), pValor, pValor, pQtParcelas, "",
                          "", "", "", false, true, false, "Confirmada"});
}

} // namespace

void FecharVendaRapido_PagamentoAdicionar(TRapidoControles& c, TRapidoEstado& e, TRapidoTef* tef, int tpDoc,
                                          Currency valor, const TRapidoAdicionarPassos& p)
{
    if (c.pnlRetornoPelaCampanha->Enabled() && !e.cdsClie01Promo_TipoM.IsEmpty())
        e.vCliePromoId = e.cdsClie01Promo_TipoM.FieldByName("Id").AsInteger();
    const bool primeiro = e.cdsFormaPagamento.IsEmpty();
    if (primeiro)
        p.Iniciar();
    if (!p.Conferir())
        return;
    const int nroItem = e.cdsFormaPagamento.RecordCount() + 1;
    const bool trocaNF = c.edTroca_CreditoDisponivelNF_Valor->Value() != Currency();
    const bool reposicao = e.cdsFormaPagamento.RecordCount() < e.cdsRece01Reopen.RecordCount();
    if (!(trocaNF && valor <= Currency())) {
        const TPagamentoOperacao op =
            FecharVendaRapido_Operacao(e.m_conferirACBrPagId, e.m_conferirTpDoc, c.seQtParcelas->Value());
        bool escrita = false;  // the row is written by the payment's own taker
        if (!reposicao && !p.Proprio(tpDoc, nroItem, valor, escrita))
            return;
        bool ok = true;
        if (tef) {
            // The card kind already chosen (debit "04", credit "03") is not asked again by the manager.
            const std::string cartao =
                e.m_conferirACBrPagId == "04" ? "1" : e.m_conferirACBrPagId == "03" ? "2" : "";
            ok = op.Operacao != tefNda || op.TpDoc != 0
                     ? tef->Adicionar(op.Operacao == tefCrt, op.TpDoc, cartao, valor, op.QtParcelas)
                     : tef->AdicionarOutros(valor);
        }
        if (!ok) {
            if (primeiro)
                tef->Reiniciar();
            p.ValorFocar();
            return;
        }
        if (!escrita && !e.cdsFormaPagamento.Locate("NroItem", TValor(nroItem)))
            LinhaPropria(e, nroItem, e.m_conferirACBrPagId.empty() ? std::string("99") : e.m_conferirACBrPagId,
                         valor, op.QtParcelas);
        FecharVendaRapido_TipoDocSelecionar(c, e, e.m_tipoDocCodigos.empty() ? std::string()
                                                                              : e.m_tipoDocCodigos.front());
        Pagamento_LimparEntrada(c, e);
        p.VendaTravar();
        if (reposicao)
            FecharVendaRapido_ReposicaoLinha(e.cdsFormaPagamento, e.cdsRece01Reopen, nroItem);
    }
    const bool pago = c.TotalLiquido->Value() <= c.VrPago->Value();
    if (!pago ||
        ((!trocaNF || valor != Currency()) && e.cdsRece01Reopen.RecordCount() >= e.cdsFormaPagamento.RecordCount())) {
        core::Entrada_Bloquear(false);
        EntradaHabilitar(c, true);
        Application->ProcessMessages();
        p.ValorFocar();
        return;
    }
    if (trocaNF) {
        // The exchange credit with NF closes the sale as one more payment.
        const Currency credito = c.edTroca_CreditoDisponivelNF_Valor->Value();
        FecharVendaRapido_TipoDocSelecionar(c, e, e.vTipoDocTrocaCodigo);
        c.seValorPago->Text(FecharVendaRapido_ValorTexto(credito));
        c.seQtParcelas->Value(1);
        if (tef)
            tef->Adicionar(false, 0, "", credito, 0);
        else
            LinhaPropria(e, e.cdsFormaPagamento.RecordCount() + 1, "99", credito, 0);
        c.Troco->Value(c.Troco->Value() - credito);
    }
    p.Finalizar();
}

bool FecharVendaRapido_DocumentoRapido(TRapidoEstado& e, int pTpDoc, int pCartao)
{
    TVirtualTable& t = e.cdsTipoDoc;
    const int marca = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        const bool tipo = t.FieldByName("Tp_Doc").AsInteger() == pTpDoc;
        const bool cartao = pCartao < 0 || t.FieldByName("Cartao").AsInteger() == pCartao;
        if (tipo && cartao)
            return true;
    }
    if (marca >= 0)
        t.GotoBookmark(marca);
    return false;
}

void FecharVendaRapido_Repor(TRapidoControles& c, TRapidoEstado& e, const std::function<void()>& pAdicionar,
                             const TRapidoAguarde& pAguarde)
{
    const int restaurados = e.cdsRece01Reopen.RecordCount();
    if (restaurados == 0)
        return;
    const std::vector<TFecharVendaRapidoReposicao> r = FecharVendaRapido_Reposicao(e.cdsRece01Reopen);
    pAguarde(true, "...");
    struct Fechar {
        const TRapidoAguarde& a;
        ~Fechar() { a(false, ""); }
    } fechar{pAguarde};
    for (size_t i = 0; i < r.size(); ++i) {
        pAguarde(true, r[i].Mensagem);
        e.cdsRece01Reopen.RecNo(int(i) + 1);
        FecharVendaRapido_TipoDocSelecionar(c, e, r[i].Documento);
        c.seValorPago->Text(r[i].Valor);
        pAdicionar();
    }
    c.spOK->Visible(FecharVendaRapido_OKAposReposicao(restaurados, c.VrPago->Value(), c.TotalLiquido->Value()));
}

void FecharVendaRapido_TipoDocMudou(TRapidoControles& c, TRapidoEstado& e)
{
    const int i = c.cbTipoDoc->ItemIndex();
    if (i >= 0 && i < int(e.m_tipoDocCodigos.size()))
        e.cdsTipoDoc.Locate("Codigo", TValor(e.m_tipoDocCodigos[size_t(i)]));
    Pagamento_AtualizarEntrada(c, e);
}

TRapidoAdicionarSaida::~TRapidoAdicionarSaida()
{
    core::Entrada_Bloquear(false);
    c.pMensagem->Visible(false);
    EntradaHabilitar(c, true);
}

// ---- the payments' grid and withdrawing a payment

bool FecharVendaRapido_GradePintar(TRapidoControles& c, TRapidoEstado& e, const TRect& Rect, int DataCol,
                                   TColumn* Column, TGridDrawState State, bool& pExcluivel)
{
    const int linha = c.DBGrid1->LinhaDesenhada();
    const TRapidoLinhaDesenho d = FecharVendaRapido_LinhaDesenho(e, linha);
    core::DBGrid_PintaCelulaFocada(c.DBGrid1, Rect, DataCol, Column, State,
                                   d.Cancelado ? c.pnlLegPgtoCancelado->Brush().Color() : TColor(0xFFFFFF), clBlack);
    pExcluivel = d.Excluivel;
    return Column && Column->FieldName() == "BtnExcluir" && linha >= 0;
}

bool FecharVendaRapido_PagamentoExcluir(TRapidoControles& c, TRapidoEstado& e, core::TPerguntas& pPerguntas,
                                        const std::function<void(int pIndice)>& pApagar)
{
    if (!Pagamento_PodeExcluir(e))
        return true;
    c.DBGrid1->Enabled(false);
    struct Habilitar {
        TDBGrid* g;
        ~Habilitar() { g->Enabled(true); }
    } habilitar{c.DBGrid1};
    if (e.cdsFormaPagamento.IsEmpty()) {
        pPerguntas.Informacao("Não existe pagamento para ser apagado!", core::cCaixaPadrao);
        return false;
    }
    if (!pPerguntas.Confirmacao("Confirma exclusão da \"Forma de Pagamento\"?", core::cCaixaMedia))
        return false;
    const int nro = e.cdsFormaPagamento.FieldByName("NroItem").AsInteger();
    if (pApagar)
        pApagar(nro - 1);
    else
        FormaPagamento_Cancelar(e.cdsFormaPagamento);
    FecharVendaRapido_FocarSelecionado(c.seValorPago);
    return true;
}

void FecharVendaRapido_GradeClicar(TRapidoControles& c, TColumn* pColuna, const std::function<void()>& pExcluir)
{
    if (!pColuna || pColuna->FieldName() != "BtnExcluir")
        return;
    c.DBGrid1->Enabled(false);
    struct Depois {
        TDBGrid* g;
        ~Depois()
        {
            g->Enabled(true);
            core::DBGrid_SelecionaColuna(g, "NroItem");
        }
    } depois{c.DBGrid1};
    pExcluir();
}

bool FecharVendaRapido_ConferidoMostrar(TRapidoControles& c, TRapidoEstado& e, const TPagamentoConferirResposta& r,
                                        const TPagamentoConferirEntrada& pEntrada, core::TPerguntas& pPerguntas)
{
    if (FecharVendaRapido_ConferidoAplicar(e, r, pEntrada))
        return true;
    if (!r.Mensagem.empty())
        pPerguntas.Informacao(r.Mensagem, r.Largura == 400 ? core::cCaixaMedia : core::cCaixaPadrao);
    EntradaHabilitar(c, true);
    if (TWinControl* foco = FecharVendaRapido_Campo(c, r.Campo))
        FecharVendaRapido_Focar(foco);
    return false;
}

void FecharVendaRapido_RestanteSemNFe(TRapidoControles& c, TRapidoEstado& e, const std::function<void()>& pGravar)
{
    if (c.VrPago->Value() >= c.TotalLiquido->Value())
        return;
    e.vFecharVendaSemNfe = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{e.vFecharVendaSemNfe};
    FecharVendaRapido_PagIdObter(c, e, c.cbTipoDoc);
    if (!e.cdsTipoDoc.IsEmpty() && e.cdsTipoDoc.FieldByName("Tp_Doc").AsInteger() == 4)
        return;
    pGravar();
}

} // namespace fechamento
