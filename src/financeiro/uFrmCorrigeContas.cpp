// uFrmCorrigeContas.cpp
#include "financeiro/uFrmCorrigeContas.h"
#include "financeiro/uCorrigeContasGravar.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include <algorithm>
#include <cstdio>
#include <vector>

namespace financeiro {

// Runs the screen that corrects a recorded sale: it finds the sale, edits a working copy held in
// Conta and saves that copy. EstadoIr moves between searching, choosing from several matches and
// editing, and each state shows its own panels. The datasets and controls only display Conta's
// lists, and ParcelasMostrar and CabecalhoMostrar refill them. Instalment edits reach Conta
// through ParcelaPostar, which must succeed before the row changes or the sale is saved. m_atual
// is the current instalment, -1 for none, and m_mostrando marks controls being filled by code, so
// that their events are not taken for user input.
TFrmCorrigeContas* FrmCorrigeContas = nullptr;

namespace {

// The drop-down style allows no free text, so a box is read and set by its row.
TComboBox* CorrigeLista(TWinControl* pai, const char* nome, int x, int y, int w)
{
    auto* c = core::Controle_Nomeado<TComboBox>(pai, nome, x, y, w, 24);
    c->Style(csDropDownList);
    return c;
}

// Exact comparison, first match wins. The -1 for no match can go straight to ItemIndex, where it
// means no selection.
int CorrigeIndiceDe(TComboBox* c, const std::string& texto)
{
    for (int i = 0; i < c->Items().Count(); ++i)
        if (c->Items()[i] == texto)
            return i;
    return -1;
}

// No selection and a blank row both come back as an empty text, which the acquirer, brand and
// operation lists use to mean none.
std::string CorrigeEscolhido(TComboBox* c)
{
    const int i = c->ItemIndex();
    return i < 0 ? "" : c->Items()[i];
}

} // namespace

// Conta is built on DMMaster's connection in the initialiser list, so DMMaster must exist before
// this form is created.
TFrmCorrigeContas::TFrmCorrigeContas(TComponent* AOwner) : TForm(AOwner), Conta(shell::DMMaster->IBServer)
{
    Name("FrmCorrigeContas");
    Caption("Manutenção de Venda");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(900);

    Pnl_Menu = core::Controle_Nomeado<TPanel>(this, "Pnl_Menu", 0, 0, 900, 44);
    core::Controle_Rotulo(Pnl_Menu, "Pedido", 8, 12, 50);
    edtPedidoLocate = core::Controle_Caixa<TEdit>(Pnl_Menu, "edtPedidoLocate", 60, 8, 140, 26);
    TbPesquisarPedido = core::Controle_Botao(Pnl_Menu, "TbPesquisarPedido", "...", 204, 7, 32);
    TbPesquisarPedido->Hint("Pesquisa de Vendas");
    cbLoja = core::Controle_Nomeado<TCheckBox>(Pnl_Menu, "cbLoja", 260, 10, 60, 22);
    cbLoja->Caption("Loja");
    ComboLOJA = CorrigeLista(Pnl_Menu, "ComboLOJA", 320, 8, 60);
    // Fills 01 to 60 in order, so the row is the store number less one. cbLojaClick counts on
    // that.
    for (int i = 1; i <= 60; ++i) {
        char b[4];
        std::snprintf(b, sizeof b, "%02d", i);
        ComboLOJA->Items().Add(b);
    }
    SbSair = core::Controle_Botao(Pnl_Menu, "SbSair", "&Sair", 800, 7);

    PnlBolintoBoletos = core::Controle_Nomeado<TPanel>(this, "PnlBolintoBoletos", 0, 0, 900, 200);
    PnlBolintoBoletos->Visible(false);
    cdsPedi01Boletos.CriarComCampos({{"Pedido", ftString, 10},
                                     {"Loja", ftString, 2},
                                     {"Data", ftDate},
                                     {"lkClie01_Nome", ftString, 80},
                                     {"Bruto", ftCurrency},
                                     {"Desconto", ftCurrency},
                                     {"Liquito", ftCurrency}});
    for (const char* c : {"Bruto", "Desconto", "Liquito"})
        cdsPedi01Boletos.FieldByName(c).DisplayFormat(",0.00");
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(PnlBolintoBoletos, "DBGrid1", 4, 4, 780, 190);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgColLines | dgRowLines | dgRowSelect);
    // The grid reads the dataset through the model, and the row event moves the dataset's cursor.
    // BtnBolintoBoletosOkClick can then simply read the current record as the chosen sale.
    m_modeloBoletos = std::make_unique<TDataSetModel>(&cdsPedi01Boletos);
    DBGrid1->Modelo(m_modeloBoletos.get());
    DBGrid1->AoMudarLinha = [this](int l) { m_modeloBoletos->IrParaLinha(l); };
    BtnBolintoBoletosOk = core::Controle_Botao(PnlBolintoBoletos, "BtnBolintoBoletosOk", "&Gravar", 796, 4);
    BtnBolintoBoletosCancelar = core::Controle_Botao(PnlBolintoBoletos, "BtnBolintoBoletosCancelar", "&Cancelar", 796, 40);

    Pnl_Cabecalho = core::Controle_Nomeado<TPanel>(this, "Pnl_Cabecalho", 0, 44, 900, 230);
    TPanel* h = Pnl_Cabecalho;
    core::Controle_Rotulo(h, "Pedido", 8, 4);
    dbPedido = core::Controle_Caixa<TEdit>(h, "dbPedido", 8, 22, 100, 24, true);
    core::Controle_Rotulo(h, "Data", 112, 4);
    dbData = core::Controle_Caixa<TDateEdit>(h, "dbData", 112, 22, 90, 24);
    core::Controle_Rotulo(h, "Hora", 206, 4);
    edtHora = core::Controle_Caixa<TEdit>(h, "edtHora", 206, 22, 70, 24, true);
    lblCodClie = core::Controle_Rotulo(h, "Cliente", 280, 4);
    dbCodClie = core::Controle_Caixa<TEdit>(h, "dbCodClie", 280, 22, 70, 24);
    dbCodClie->MaxLength(6);
    btnPesquisar = core::Controle_Botao(h, "btnPesquisar", "...", 352, 21, 28);
    dbClie01Nome = core::Controle_Caixa<TEdit>(h, "dbClie01Nome", 382, 22, 300, 24, true);
    pnlPedi01TipoB = core::Controle_Nomeado<TPanel>(h, "pnlPedi01TipoB", 600, 0, 180, 20);
    pnlPedi01TipoB->Caption("Pré-venda");
    pnlPedi01TipoB->Visible(false);
    lblPedi01TipoBTpVenda = core::Controle_Rotulo(pnlPedi01TipoB, "", 100, 1, 78);
    lblPedi01TipoBTpVenda->Name("lblPedi01TipoBTpVenda");
    core::Controle_Rotulo(h, "Vendedor", 8, 50);
    dbVendedor = CorrigeLista(h, "dbVendedor", 8, 68, 200);
    lblOperador = core::Controle_Rotulo(h, "Operador", 212, 50);
    dbOperador = CorrigeLista(h, "dbOperador", 212, 68, 160);
    core::Controle_Rotulo(h, "Bruto", 376, 50);
    dbBruto = core::Controle_Caixa<TCurrencyEdit>(h, "dbBruto", 376, 68, 90, 24, true);
    core::Controle_Rotulo(h, "Desconto", 470, 50);
    dbDesconto = core::Controle_Caixa<TCurrencyEdit>(h, "dbDesconto", 470, 68, 90, 24);
    core::Controle_Rotulo(h, "Total Liquido", 564, 50);
    edtTotalPedido2 = core::Controle_Caixa<TCurrencyEdit>(h, "edtTotalPedido2", 564, 68, 90, 24, true);
    core::Controle_Rotulo(h, "Condição", 8, 96);
    DBLookupComboBox2 = CorrigeLista(h, "DBLookupComboBox2", 8, 114, 200);
    Lbl_Cond01MaxPgto = core::Controle_Rotulo(h, "", 8, 140, 200);
    Lbl_Cond01MaxPgto->Name("Lbl_Cond01MaxPgto");
    core::Controle_Rotulo(h, "Documento", 212, 96);
    DBLookupComboBox1 = CorrigeLista(h, "DBLookupComboBox1", 212, 114, 160);
    Pnl_Boleto = core::Controle_Nomeado<TPanel>(h, "Pnl_Boleto", 376, 94, 120, 46);
    core::Controle_Rotulo(Pnl_Boleto, "Nº do Boleto", 0, 2, 110);
    DbEdt_NumNota = core::Controle_Caixa<TEdit>(Pnl_Boleto, "DbEdt_NumNota", 0, 20, 110, 24);
    DbEdt_NumNota->MaxLength(10);
    lblDadosDoPedido = core::Controle_Rotulo(h, "", 8, 162, 480);
    lblDadosDoPedido->Name("lblDadosDoPedido");
    lblCampanha = core::Controle_Rotulo(h, "Qual canal de \"Marketing\" \ntrouxe o cliente até a loja?", 690, 4, 200);
    lblCampanha->Height(34);
    cdsClie01Promo_TipoM.CriarComCampos({{"Id", ftInteger}, {"Nome", ftString, 80}, {"lkDesconto", ftString, 20},
                                         {"VlVendaMin", ftCurrency}});
    DBGrid2 = core::Controle_Nomeado<TDBGrid>(h, "DBGrid2", 690, 40, 200, 130);
    lblCampanhaTipo = core::Controle_Rotulo(h, "", 690, 174, 20);
    lblCampanhaTipo->Name("lblCampanhaTipo");
    lblCampanhaDesconto = core::Controle_Rotulo(h, "", 712, 174, 178);
    lblCampanhaDesconto->Name("lblCampanhaDesconto");
    lblCampanhaVendaMin = core::Controle_Rotulo(h, "", 690, 194, 200);
    lblCampanhaVendaMin->Name("lblCampanhaVendaMin");
    DBGrid2->ReadOnly(true);
    DBGrid2->Options(dgTitles | dgRowSelect);
    core::DBGrid_AdicionaColuna(DBGrid2, "Nome", "Canal de Marketing", 120, true);
    core::DBGrid_AdicionaColuna(DBGrid2, "lkDesconto", "Desconto", 70, true);
    m_modeloCampanhas = std::make_unique<TDataSetModel>(&cdsClie01Promo_TipoM);
    DBGrid2->Modelo(m_modeloCampanhas.get());
    DBGrid2->Color(clWhite);
    DBGrid2->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        core::DBGrid_PintaCelula(DBGrid2, r, col, c, st, true, clWhite, clBlack);
    };
    // CabecalhoMostrar also sets the row. Without the m_mostrando test, showing a sale would count
    // as choosing a campaign. The labels under the grid are refreshed in both cases.
    DBGrid2->AoMudarLinha = [this](int l) {
        m_modeloCampanhas->IrParaLinha(l);
        if (!m_mostrando && l >= 0)
            Conta.CampanhaEscolher(l);
        CampanhaMostrar(l);
    };

    Panel3 = core::Controle_Nomeado<TPanel>(this, "Panel3", 0, 274, 900, 250);
    csContasReceber.CriarComCampos({{"PARCELA", ftString, 3},
                                    {"DTA_VENCI", ftDate},
                                    {"VL_DEVI", ftCurrency},
                                    {"DESCRICAO", ftString, 15},
                                    {"lkTipoCartao", ftString, 2},
                                    {"TefNomeAdquirente", ftString, 40},
                                    {"TefNomeBandeiraCartao", ftString, 30},
                                    {"lkTefTipoDaTransacao_Descr", ftString, 100},
                                    {"DOCUMENTO", ftString, 6},
                                    {"RETORNO30", ftString, 80},
                                    {"VL_PAGO", ftCurrency}});
    csContasReceber.FieldByName("VL_DEVI").DisplayFormat(",0.00");
    csContasReceber.FieldByName("VL_PAGO").DisplayFormat(",0.00");
    DBCtrlGrid1 = core::Controle_Nomeado<TDBGrid>(Panel3, "DBCtrlGrid1", 4, 4, 780, 130);
    // The grid itself is read-only; the boxes below it edit the selected instalment.
    DBCtrlGrid1->ReadOnly(true);
    DBCtrlGrid1->Options(dgTitles | dgColLines | dgRowLines | dgRowSelect);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"PARCELA", "Parc.", 40},
        {"DTA_VENCI", "Vencimento", 80},
        {"VL_DEVI", "Valor", 80},
        {"DESCRICAO", "Tipo de documento", 120},
        {"lkTipoCartao", "D/C", 30},
        {"TefNomeAdquirente", "Adquirente", 90},
        {"TefNomeBandeiraCartao", "Bandeira do cartão", 90},
        {"lkTefTipoDaTransacao_Descr", "Tipo Op.", 80},
        {"DOCUMENTO", "Nº Doc", 60},
        {"RETORNO30", "NSU", 60},
        {"VL_PAGO", "Pago", 60},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBCtrlGrid1, c.campo, c.titulo, c.largura, true);
    m_modeloParcelas = std::make_unique<TDataSetModel>(&csContasReceber);
    DBCtrlGrid1->Modelo(m_modeloParcelas.get());
    // Leaving a row posts it first, and m_atual moves on only when that is accepted. The tests on
    // m_mostrando and on an unchanged row keep code that sets the row from posting again.
    DBCtrlGrid1->AoMudarLinha = [this](int l) {
        m_modeloParcelas->IrParaLinha(l);
        if (m_mostrando || l == m_atual)
            return;
        if (!ParcelaPostar()) {
            // After a refusal the grid goes back to the row being edited. m_mostrando is set
            // around it so that this move does not start another post.
            m_mostrando = true;
            DBCtrlGrid1->Row(m_atual);
            m_mostrando = false;
            return;
        }
        m_atual = l;
        ParcelaMostrar();
    };
    // Tab stays in the grid; Right and Down stop on the last row.
    DBCtrlGrid1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        const bool ultima = DBCtrlGrid1->Row() >= DBCtrlGrid1->RowCount() - 1;
        if (k == VK_TAB || ((k == VK_RIGHT || k == VK_DOWN) && ultima))
            k = 0;
    };
    dbRece01DtaVenci = core::Controle_Caixa<TDateEdit>(Panel3, "dbRece01DtaVenci", 4, 140, 90, 24);
    dbRece01VlDevi = core::Controle_Caixa<TCurrencyEdit>(Panel3, "dbRece01VlDevi", 98, 140, 80, 24);
    dbRece01TipoDoc = CorrigeLista(Panel3, "dbRece01TipoDoc", 182, 140, 130);
    dbTefNomeAdquirente = CorrigeLista(Panel3, "dbTefNomeAdquirente", 316, 140, 110);
    dbTefNomeBandeiraCartao = CorrigeLista(Panel3, "dbTefNomeBandeiraCartao", 430, 140, 110);
    dbTefTipoDaTransacao = CorrigeLista(Panel3, "dbTefTipoDaTransacao", 544, 140, 100);
    dbRece01Documento = core::Controle_Caixa<TEdit>(Panel3, "dbRece01Documento", 648, 140, 60, 24);
    dbRece01Documento->CharCase(ecUpperCase);
    dbRece01Documento->MaxLength(6);
    dbRece01Retorno30 = core::Controle_Caixa<TEdit>(Panel3, "dbRece01Retorno30", 712, 140, 72, 24);
    dbRece01Retorno30->CharCase(ecUpperCase);
    BtnNovaConta = core::Controle_Botao(Panel3, "BtnNovaConta", "Nova", 796, 4);
    BtnApagarConta = core::Controle_Botao(Panel3, "BtnApagarConta", "Apagar", 796, 36);
    BtnOrdenaParaCima = core::Controle_Botao(Panel3, "BtnOrdenaParaCima", "Subir parcela", 796, 68);
    core::Controle_Rotulo(Panel3, "Total das Parcelas . . :", 500, 176, 160);
    edtRece01Total = core::Controle_Caixa<TCurrencyEdit>(Panel3, "edtRece01Total", 660, 172, 100, 24, true);
    core::Controle_Rotulo(Panel3, "Total do Pedido . . . . :", 500, 206, 160);
    edtTotalPedido = core::Controle_Caixa<TCurrencyEdit>(Panel3, "edtTotalPedido", 660, 202, 100, 24, true);

    Pnl_BtnGravar = core::Controle_Nomeado<TPanel>(this, "Pnl_BtnGravar", 0, 524, 900, 44);
    btnGravar = core::Controle_Botao(Pnl_BtnGravar, "btnGravar", "&Gravar", 8, 8);
    btnCancelar = core::Controle_Botao(Pnl_BtnGravar, "btnCancelar", "&Cancelar", 104, 8);

    vPnlMenu_Height = Pnl_Menu->Height();
    vPnlCabecalho_Height = Pnl_Cabecalho->Height();
    vPnlBolintoBoletos_Height = PnlBolintoBoletos->Height();
    vPnlRece01_Height = Panel3->Height();
    vPnlConfirmar_Height = Pnl_BtnGravar->Height();

    // The sales search is created once and kept for the life of this screen, so that its result
    // rows can be updated after a sale is saved. The destructor releases it.
    core::Form_CriarSeNil(frmPesquisaDeVendas, 3);

    OnShow = [this](TObject* s) { FormShow(s); };
    edtPedidoLocate->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtPedidoLocateKeyDown(s, k, sh); };
    TbPesquisarPedido->OnClick = [this](TObject* s) { TbPesquisarPedidoClick(s); };
    cbLoja->OnClick = [this](TObject* s) { cbLojaClick(s); };
    SbSair->OnClick = [this](TObject*) { Close(); };
    BtnBolintoBoletosOk->OnClick = [this](TObject* s) { BtnBolintoBoletosOkClick(s); };
    BtnBolintoBoletosCancelar->OnClick = [this](TObject* s) { BtnBolintoBoletosCancelarClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { BtnBolintoBoletosOkClick(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
        if (k == VK_RETURN)
            BtnBolintoBoletosOkClick(s);
    };
    dbCodClie->OnExit = [this](TObject* s) { dbCodClieExit(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    dbDesconto->OnExit = [this](TObject* s) { dbDescontoExit(s); };
    DBLookupComboBox2->OnSelect = [this](TObject* s) { DBLookupComboBox2Click(s); };
    DBLookupComboBox1->OnEnter = [this](TObject* s) { DBLookupComboBox1Enter(s); };
    DBLookupComboBox1->OnSelect = [this](TObject* s) { DBLookupComboBox1Click(s); };
    // While the box has the focus it offers only documents usable in sales. Its exit restores the
    // full list and selects again, because an instalment may carry a document outside the short
    // list and would show blank.
    dbRece01TipoDoc->OnEnter = [this](TObject* s) { dbRece01TipoDocEnter(s); };
    dbRece01TipoDoc->OnSelect = [this](TObject* s) { dbRece01TipoDocExit(s); };
    dbRece01TipoDoc->OnExit = [this](TObject*) { DocumentosListar(dbRece01TipoDoc, false); ParcelaMostrar(); };
    for (TComboBox* c : {dbTefNomeAdquirente, dbTefNomeBandeiraCartao})
        c->OnEnter = [c](TObject*) { c->DroppedDown(true); };
    // A document, an acquirer or a brand is only chosen from its list.
    for (TComboBox* c : {dbRece01TipoDoc, dbTefNomeAdquirente, dbTefNomeBandeiraCartao})
        c->IgnorarDigitacao(true);
    // Leaving one of these boxes posts the instalment. The document box is not among them because
    // its choice goes through DocParcelaSair.
    for (TWinControl* c : std::initializer_list<TWinControl*>{dbRece01DtaVenci, dbRece01VlDevi, dbTefNomeAdquirente,
                                                             dbTefNomeBandeiraCartao, dbTefTipoDaTransacao,
                                                             dbRece01Documento, dbRece01Retorno30})
        c->OnExit = [this](TObject*) { ParcelaPostar(); };
    BtnNovaConta->OnClick = [this](TObject*) { Rece01Incluir(); };
    BtnApagarConta->OnClick = [this](TObject*) { Rece01Apagar(); };
    BtnOrdenaParaCima->OnClick = [this](TObject*) { Rece01SubirParcela(); };
    btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    // Ctrl+Delete is swallowed in the grids.
    OnKeyDown = [this](TObject*, Word& k, TShiftState sh) {
        if (k == VK_DELETE && sh.Contains(ssCtrl) && (DBGrid1->Focused() || DBCtrlGrid1->Focused() || DBGrid2->Focused()))
            k = 0;
        else if (k == VK_RETURN && Estado == TCorrigeEstado::Editando)
            EnterProximo(k);
        else if (k == VK_ESCAPE) {
            // Esc steps back: the list or the loaded sale to the search, the search closes the screen.
            k = 0;
            // From the search Esc closes the screen. In the other two states it does what the
            // cancel button does.
            if (Estado == TCorrigeEstado::Pesquisando)
                Close();
            else
                btnCancelarClick(this);
        }
    };
}

TFrmCorrigeContas::~TFrmCorrigeContas()
{
    // The models are members and are destroyed before the base form, so the grids are detached
    // first and never hold a pointer to a destroyed model.
    DBGrid1->Modelo(nullptr);
    DBGrid2->Modelo(nullptr);
    DBCtrlGrid1->Modelo(nullptr);
    // The global is set to null after the release, so that a later screen creates its own search
    // form and does not use a dead pointer.
    if (frmPesquisaDeVendas) {
        frmPesquisaDeVendas->Release();
        frmPesquisaDeVendas = nullptr;
    }
    if (FrmCorrigeContas == this)
        FrmCorrigeContas = nullptr;
}

// Enter moves through the header, then along the instalment's fields; past the last one to the next instalment,
// adding one after the last.
void TFrmCorrigeContas::EnterProximo(Word& Key)
{
    TWinControl* ativo = ActiveControl();
    // With the client code blank, Enter opens the client search and does not move on.
    if (ativo == dbCodClie && Trim(dbCodClie->Text()).empty()) {
        Key = 0;
        btnPesquisarClick(dbCodClie);
        return;
    }
    // Gives the next visible and enabled control after the active one, or the last of the order
    // when none is left. Null means that the active control is not in the list, and the caller
    // then tries the instalment fields.
    auto proximo = [](const std::vector<TWinControl*>& ordem, TWinControl* de) -> TWinControl* {
        auto i = std::find(ordem.begin(), ordem.end(), de);
        if (i == ordem.end())
            return nullptr;
        for (++i; i != ordem.end(); ++i)
            if ((*i)->Visible() && (*i)->Enabled())
                return *i;
        return ordem.back();
    };
    const std::vector<TWinControl*> cabecalho{dbCodClie,   dbVendedor,        dbOperador,        dbDesconto,
                                              dbData,      DbEdt_NumNota,     DBLookupComboBox2, DBLookupComboBox1,
                                              DBCtrlGrid1};
    const std::vector<TWinControl*> parcela{dbRece01DtaVenci,     dbRece01VlDevi,    dbRece01TipoDoc,
                                            dbTefNomeAdquirente,  dbTefNomeBandeiraCartao, dbTefTipoDaTransacao,
                                            dbRece01Documento,    dbRece01Retorno30};
    if (TWinControl* c = proximo(cabecalho, ativo)) {
        Key = 0;
        c->SetFocus();
        return;
    }
    if (ativo == DBCtrlGrid1) {
        Key = 0;
        if (dbRece01DtaVenci->Visible())
            dbRece01DtaVenci->SetFocus();
        return;
    }
    auto i = std::find(parcela.begin(), parcela.end(), ativo);
    if (i == parcela.end())
        return;
    Key = 0;
    if (ativo == dbRece01TipoDoc) {
        // The chosen document taken, on to the card or cheque fields; without them a new instalment.
        dbRece01TipoDocExit(dbRece01TipoDoc);
        // The choice just made has set which of these fields are visible, so the first usable one
        // is where the entry continues.
        for (TWinControl* c : std::initializer_list<TWinControl*>{dbTefNomeAdquirente, dbTefNomeBandeiraCartao,
                                                                 dbRece01Documento, dbRece01Retorno30})
            if (c->Visible() && c->Enabled()) {
                c->SetFocus();
                return;
            }
        // None of the extra fields applies, so the instalment is finished and a new one is added,
        // unless the current one is already paid. The focus then goes to the first usable box of
        // the row now current.
        const bool editando = m_atual >= 0 && !Conta.csContasReceber[size_t(m_atual)].Paga();
        if (editando)
            Rece01Incluir();
        for (TWinControl* c : std::initializer_list<TWinControl*>{dbRece01DtaVenci, dbRece01VlDevi, dbRece01TipoDoc})
            if (c->Visible() && c->Enabled()) {
                c->SetFocus();
                return;
            }
        return;
    }
    for (++i; i != parcela.end(); ++i)
        if ((*i)->Visible() && (*i)->Enabled()) {
            (*i)->SetFocus();
            return;
        }
    // The last field is done. A refused instalment keeps the user on it, since Mostrar has already
    // focused the field at fault.
    if (!ParcelaPostar())
        return;
    // With three instalments, row 1 goes on to row 2 because 2 < 3. From row 2 the test 3 < 3
    // fails, and a new instalment is added.
    if (m_atual + 1 < int(Conta.csContasReceber.size())) {
        ParcelaIr(m_atual + 1);
        dbRece01DtaVenci->SetFocus();
    } else
        Rece01Incluir();
}

// Shows a refusal and puts the focus on the field it names. An empty message means there is
// nothing to report, so callers can pass on a refusal without testing it. The refusal also carries
// the box size and whether it is an error or information.
void TFrmCorrigeContas::Mostrar(const TCorrigeRecusa& pRecusa)
{
    if (pRecusa.Mensagem.empty())
        return;
    if (pRecusa.Erro)
        core::Msg_ErroForm(this, pRecusa.Mensagem, core::TCaixa{pRecusa.Largura, pRecusa.Altura});
    else
        core::Msg_InformacaoForm(this, pRecusa.Mensagem, core::TCaixa{pRecusa.Largura, pRecusa.Altura});
    TWinControl* foco = nullptr;
    switch (pRecusa.Campo) {
    case TCorrigeCampo::Pedido: foco = edtPedidoLocate; break;
    case TCorrigeCampo::CodClie: foco = dbCodClie; break;
    case TCorrigeCampo::Desconto: foco = dbDesconto; break;
    case TCorrigeCampo::Documento: foco = DBLookupComboBox1; break;
    case TCorrigeCampo::Parcelas: foco = DBCtrlGrid1; break;
    case TCorrigeCampo::Vencimento: foco = dbRece01DtaVenci; break;
    case TCorrigeCampo::Valor: foco = dbRece01VlDevi; break;
    case TCorrigeCampo::DocParcela: foco = dbRece01TipoDoc; break;
    case TCorrigeCampo::Nenhum: break;
    }
    if (foco && foco->Visible() && foco->Enabled())
        foco->SetFocus();
}

// Sets the visible panels, their positions and the form height for the state. It does not touch
// the sale, so callers clear or load Conta themselves.
void TFrmCorrigeContas::EstadoIr(TCorrigeEstado pEstado)
{
    Estado = pEstado;
    const bool editando = pEstado == TCorrigeEstado::Editando;
    if (pEstado == TCorrigeEstado::Escolhendo) {
        Pnl_Menu->Visible(false);
        PnlBolintoBoletos->Top(0);
        PnlBolintoBoletos->Visible(true);
        // The list takes the menu's place, so the form grows by the difference: 200 - 44 = 156.
        // BtnBolintoBoletosOkClick takes the same amount off again.
        ClientHeight(ClientHeight() + vPnlBolintoBoletos_Height - vPnlMenu_Height);
        core::CentralizaFormNaTela(this);
        DBGrid1->SetFocus();
        return;
    }
    PnlBolintoBoletos->Visible(false);
    Pnl_Menu->Visible(!editando);
    Pnl_Cabecalho->Visible(editando);
    Panel3->Visible(editando);
    Pnl_BtnGravar->Visible(editando);
    int y = 0;
    // Stacks the visible panels without gaps. Editing gives 230 + 250 + 44 = 524 and a client
    // height of 549, while searching leaves the 44 of the menu and a height of 69.
    for (TPanel* p : {Pnl_Menu, Pnl_Cabecalho, Panel3, Pnl_BtnGravar})
        if (p->Visible()) {
            p->Top(y);
            y += p->Height();
        }
    ClientHeight(y + 25);
    core::CentralizaFormNaTela(this);
    // The focus is moved only on a form that is showing.
    if (!Showing())
        return;
    if (editando) {
        // The client code is disabled for one company profile, and the instalment grid then takes
        // the focus.
        if (dbCodClie->Enabled())
            dbCodClie->SetFocus();
        else
            DBCtrlGrid1->SetFocus();
    } else
        edtPedidoLocate->SetFocus();
}

void TFrmCorrigeContas::FormShow(TObject*)
{
    // The company profile decides which header fields can be changed. This one locks client,
    // salesperson and discount and hides the operator.
    const bool kwx = estado::Empresa_Perfil("KWX");
    edtHora->ReadOnly(true);
    // One profile may correct the date, and the blank at the end of its name is part of the text
    // compared. CabecalhoLer tests the same ReadOnly flag before it takes the date.
    dbData->ReadOnly(!estado::Empresa_Perfil("XW "));
    lblCodClie->Enabled(!kwx);
    dbCodClie->Enabled(!kwx);
    btnPesquisar->Visible(!kwx);
    dbDesconto->ReadOnly(kwx);
    dbVendedor->Enabled(!kwx);
    lblOperador->Visible(!kwx);
    dbOperador->Visible(!kwx);
    Pnl_Boleto->Visible(estado::Empresa_PerfilEntre({"ZUV", "QUV"}));
    DbEdt_NumNota->Text("");

    // A user restricted to the station's store gets the store filter ticked and locked, so each
    // search passes that store.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        cbLoja->Checked(true);
        cbLoja->Enabled(false);
        ComboLOJA->Enabled(false);
    } else
        cbLoja->Checked(false);
    cbLojaClick(cbLoja);

    TCorrigeRecusa r;
    // The result is kept and reported after the lists are filled, so a failure here still leaves
    // the boxes ready.
    const bool comVendedores = Conta.Preparar(r);
    dbOperador->Items().Clear();
    for (const auto& u : Conta.CdsUsuario)
        dbOperador->Items().Add(u.NOME);
    DBLookupComboBox1->Items().Clear();
    dbRece01TipoDoc->Items().Clear();
    // Both boxes get the same descriptions. They are matched by text and not by row, because the
    // instalment's box is later cut down to a shorter list.
    for (const auto& d : Conta.CSTIPODOC) {
        DBLookupComboBox1->Items().Add(d.DESCRICAO);
        dbRece01TipoDoc->Items().Add(d.DESCRICAO);
    }
    dbTefNomeAdquirente->Items().Clear();
    dbTefNomeBandeiraCartao->Items().Clear();
    // The blank first row lets the user remove an acquirer or a brand that was chosen.
    dbTefNomeAdquirente->Items().Add("");
    dbTefNomeBandeiraCartao->Items().Add("");
    if (shell::DmMasterCadGerais) {
        // Both lists come from shared datasets. One that is not open is skipped, and its box then
        // offers the blank row alone.
        for (auto* t : {&shell::DmMasterCadGerais->cdsAdquirente, &shell::DmMasterCadGerais->cdsBandeira}) {
            TComboBox* c = t == &shell::DmMasterCadGerais->cdsAdquirente ? dbTefNomeAdquirente : dbTefNomeBandeiraCartao;
            if (!t->Active())
                continue;
            for (t->First(); !t->Eof(); t->Next())
                c->Items().Add(t->FieldByName("Nome").AsString());
        }
    }
    dbTefTipoDaTransacao->Items().Clear();
    dbTefTipoDaTransacao->Items().Add("");
    for (const auto& d : Conta.vListTefTipoDaTransacaoDescr)
        dbTefTipoDaTransacao->Items().Add(d);
    if (!comVendedores)
        Mostrar(r);
    LimparTela();
    EstadoIr(TCorrigeEstado::Pesquisando);
    ActiveControl(edtPedidoLocate);
}

// Drops the working copy and empties the instalments and totals. With m_atual at -1, ParcelaPostar
// has no row to write and simply returns true.
void TFrmCorrigeContas::LimparTela()
{
    Conta.Limpar();
    m_atual = -1;
    csContasReceber.EmptyTable();
    Lbl_Cond01MaxPgto->Caption("");
    edtTotalPedido->Value(Currency());
    edtTotalPedido2->Value(Currency());
    edtRece01Total->Value(Currency());
    pnlPedi01TipoB->Visible(false);
}

void TFrmCorrigeContas::cbLojaClick(TObject*)
{
    // The store box opens only when the filter is ticked and the tick is not locked.
    ComboLOJA->Enabled(cbLoja->Checked() && cbLoja->Enabled());
    // Store 07 selects row 6. A station code that is not a number counts as store 1, row 0.
    // Without the tick there is no row, and CarregarVenda searches with an empty store.
    ComboLOJA->ItemIndex(cbLoja->Checked() ? StrToIntDef(shell::vCfg_LOJA, 1) - 1 : -1);
}

void TFrmCorrigeContas::edtPedidoLocateKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_RETURN || Trim(edtPedidoLocate->Text()).empty())
        return;
    Key = 0;
    CarregarVenda(edtPedidoLocate->Text());
}

// Searches for a sale and takes one of three ways: several matches go to the list, one loaded sale
// goes to editing, and anything else returns to the search with the reason. True means that a sale
// is now being edited. The previous sale is cleared before the search, so a failed one leaves
// nothing of it behind.
bool TFrmCorrigeContas::CarregarVenda(const std::string& pTexto, bool pPorPedido)
{
    btnPesquisar->Enabled(false);
    LimparTela();
    TCorrigeRecusa r;
    const std::string loja = cbLoja->Checked() ? Trim(CorrigeEscolhido(ComboLOJA)) : "";
    const TCorrigeCarga carga = Conta.CarregarVenda(pTexto, loja, r, pPorPedido);
    btnPesquisar->Enabled(true);
    if (carga == TCorrigeCarga::Varias) {
        // The matches are copied from Conta's list into the dataset behind the grid, and the user
        // picks one there.
        cdsPedi01Boletos.EmptyTable();
        for (const auto& v : Conta.cdsPedi01Boletos) {
            cdsPedi01Boletos.Append();
            cdsPedi01Boletos.FieldByName("Pedido").AsString(v.Pedido);
            cdsPedi01Boletos.FieldByName("Loja").AsString(v.Loja);
            cdsPedi01Boletos.FieldByName("Data").AsDateTime(v.Data);
            cdsPedi01Boletos.FieldByName("lkClie01_Nome").AsString(v.lkClie01_Nome);
            cdsPedi01Boletos.FieldByName("Bruto").AsCurrency(v.Bruto);
            cdsPedi01Boletos.FieldByName("Desconto").AsCurrency(v.Desconto);
            cdsPedi01Boletos.FieldByName("Liquito").AsCurrency(v.Liquito);
            cdsPedi01Boletos.Post();
        }
        cdsPedi01Boletos.First();
        EstadoIr(TCorrigeEstado::Escolhendo);
        return false;
    }
    if (carga != TCorrigeCarga::Carregada) {
        // The state comes before the message, because Mostrar can focus a field only once its
        // panel is visible.
        EstadoIr(TCorrigeEstado::Pesquisando);
        Mostrar(r);
        return false;
    }
    // Header and instalments are filled before the panels appear, and the first instalment becomes
    // the current one.
    CabecalhoMostrar();
    ParcelasMostrar(0);
    EstadoIr(TCorrigeEstado::Editando);
    DBCtrlGrid1->SetFocus();
    if (dbCodClie->Enabled())
        dbCodClie->SetFocus();
    return true;
}

// Fills the header from the working copy, with m_mostrando set throughout so that the boxes'
// handlers do not write the same values back. The salesperson and condition boxes are rebuilt for
// each sale.
void TFrmCorrigeContas::CabecalhoMostrar()
{
    m_mostrando = true;
    const TCorrigeCabecalho& c = Conta.CSPEDI01;
    dbPedido->Text(c.PEDIDO);
    dbData->Date(c.DATA);
    const THoraPartes hp = DecodeTime(c.Hora);
    char b[16];
    // Each part gets two digits, so five past nine and seven seconds reads 09:05:07.
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", hp.hora, hp.minuto, hp.segundo);
    edtHora->Text(b);
    dbCodClie->Text(c.CodFornNew);
    dbClie01Nome->Text(c.lkClie01_NomeNew);
    dbVendedor->Items().Clear();
    int iv = -1;
    // The box rows follow this list. CabecalhoLer asks for the list again and uses the row as an
    // index, so both calls must give the same order.
    const auto vendedores = Conta.VendedoresDaVenda();
    for (size_t i = 0; i < vendedores.size(); ++i) {
        dbVendedor->Items().Add(vendedores[i].NomeVend);
        if (vendedores[i].Vendedor == c.VENDEDOR)
            iv = int(i);
    }
    dbVendedor->ItemIndex(iv);
    int io = -1;
    // Both operator codes are trimmed before the comparison, so padding does not hide a match.
    for (size_t i = 0; i < Conta.CdsUsuario.size(); ++i)
        if (Trim(Conta.CdsUsuario[i].CODIGO) == Trim(c.OPERADOR))
            io = int(i);
    dbOperador->ItemIndex(io);
    dbBruto->Value(c.BRUTO);
    dbDesconto->Value(c.DESCONTO);
    DBLookupComboBox2->Items().Clear();
    int ic = -1;
    for (size_t i = 0; i < Conta.csCOND01.size(); ++i) {
        DBLookupComboBox2->Items().Add(Conta.csCOND01[i].DESCR);
        if (Conta.csCOND01[i].CONDICAO == c.CONDICAO)
            ic = int(i);
    }
    DBLookupComboBox2->ItemIndex(ic);
    // The sale keeps the document's code while the box is searched by description. An unknown code
    // leaves the box without a choice.
    const TCorrigeDocumento* d = Conta.Documento(c.TPG);
    DBLookupComboBox1->ItemIndex(d ? CorrigeIndiceDe(DBLookupComboBox1, d->DESCRICAO) : -1);
    DbEdt_NumNota->Text(c.NUMNOTA);
    lblDadosDoPedido->Caption("Dados do Pedido: " + c.CONDDESC + "  " + c.TIPODOC);
    Lbl_Cond01MaxPgto->Caption(Conta.Lbl_Cond01MaxPgto());
    pnlPedi01TipoB->Visible(Conta.PreVenda());
    lblPedi01TipoBTpVenda->Caption(Conta.lblPedi01TipoBTpVenda());
    cdsClie01Promo_TipoM.EmptyTable();
    for (const auto& p : Conta.cdsClie01Promo_TipoM) {
        cdsClie01Promo_TipoM.Append();
        cdsClie01Promo_TipoM.FieldByName("Id").AsInteger(p.Id);
        cdsClie01Promo_TipoM.FieldByName("Nome").AsString(p.Nome);
        cdsClie01Promo_TipoM.FieldByName("lkDesconto").AsString(p.lkDesconto);
        cdsClie01Promo_TipoM.FieldByName("VlVendaMin").AsCurrency(p.VlVendaMin);
        cdsClie01Promo_TipoM.Post();
    }
    DBGrid2->Row(Conta.CampanhaAtual);
    // Called directly so that the labels fit this sale even if the grid's row did not change.
    CampanhaMostrar(Conta.CampanhaAtual);
    TotaisMostrar();
    m_mostrando = false;
}

// The header's choices into the copy.
void TFrmCorrigeContas::CabecalhoLer()
{
    // Runs just before saving and writes straight into Conta through this reference. Client,
    // condition and document are not read here because their own handlers have already passed them
    // on.
    TCorrigeCabecalho& c = Conta.CSPEDI01;
    const auto vendedores = Conta.VendedoresDaVenda();
    const int iv = dbVendedor->ItemIndex();
    // With no row chosen the sale keeps the salesperson it had, and the operator below is treated
    // the same way.
    if (iv >= 0 && iv < int(vendedores.size()))
        c.VENDEDOR = vendedores[size_t(iv)].Vendedor;
    const int io = dbOperador->ItemIndex();
    if (io >= 0 && io < int(Conta.CdsUsuario.size()))
        c.OPERADOR = Conta.CdsUsuario[size_t(io)].CODIGO;
    if (!dbData->ReadOnly())
        c.DATA = dbData->Date();
    c.NUMNOTA = DbEdt_NumNota->Text();
    c.DESCONTO = dbDesconto->Value();
}

void TFrmCorrigeContas::TotaisMostrar()
{
    edtTotalPedido->Value(Conta.TotalPedido);
    edtTotalPedido2->Value(Conta.TotalPedido);
    edtRece01Total->Value(Conta.TotalParcelas);
}

// Rebuilds the instalment grid from Conta and makes pAtual the current row. It is called after
// each change to the instalments, and also after refusals, so that the screen shows what Conta
// holds.
void TFrmCorrigeContas::ParcelasMostrar(int pAtual)
{
    m_mostrando = true;
    csContasReceber.EmptyTable();
    for (const auto& p : Conta.csContasReceber) {
        csContasReceber.Append();
        csContasReceber.FieldByName("PARCELA").AsString(p.PARCELA);
        csContasReceber.FieldByName("DTA_VENCI").AsDateTime(p.DTA_VENCI);
        csContasReceber.FieldByName("VL_DEVI").AsCurrency(p.VL_DEVI);
        csContasReceber.FieldByName("DESCRICAO").AsString(p.DESCRICAO);
        csContasReceber.FieldByName("lkTipoCartao").AsString(p.lkTipoCartao);
        csContasReceber.FieldByName("TefNomeAdquirente").AsString(p.TefNomeAdquirente);
        csContasReceber.FieldByName("TefNomeBandeiraCartao").AsString(p.TefNomeBandeiraCartao);
        csContasReceber.FieldByName("lkTefTipoDaTransacao_Descr").AsString(p.lkTefTipoDaTransacao_Descr);
        csContasReceber.FieldByName("DOCUMENTO").AsString(p.DOCUMENTO);
        csContasReceber.FieldByName("RETORNO30").AsString(p.RETORNO30);
        csContasReceber.FieldByName("VL_PAGO").AsCurrency(p.VL_PAGO);
        csContasReceber.Post();
    }
    const int n = int(Conta.csContasReceber.size());
    // The position is held within the rows. After the last of three instalments is deleted, 2
    // becomes 1. An empty list is handled apart and gives -1, since clamp needs an upper limit not
    // below the lower.
    m_atual = n == 0 ? -1 : std::clamp(pAtual, 0, n - 1);
    if (m_atual >= 0)
        DBCtrlGrid1->Row(m_atual);
    m_mostrando = false;
    ParcelaMostrar();
    TotaisMostrar();
}

int TFrmCorrigeContas::ParcelaAtual() const { return m_atual; }

void TFrmCorrigeContas::ParcelaIr(int pIndice)
{
    // Setting the row goes through the grid's row event, which posts the instalment being left.
    DBCtrlGrid1->Row(pIndice);
}

// The row's edits and their states.
void TFrmCorrigeContas::ParcelaMostrar()
{
    // The flag's old value is put back at the end and not simply cleared, so a caller that is
    // itself filling the screen keeps its protection.
    const bool m = m_mostrando;
    m_mostrando = true;
    // Conta decides which fields this instalment offers, and this is asked for -1 too. The
    // visibility set here also steers EnterProximo, which skips hidden fields.
    const TCorrigeCamposParcela c = Conta.Campos(m_atual);
    dbRece01DtaVenci->ReadOnly(!c.Vencimento);
    dbRece01VlDevi->ReadOnly(!c.Valor);
    dbRece01TipoDoc->Enabled(c.Documento);
    dbTefNomeAdquirente->Visible(c.Adquirente);
    dbTefNomeBandeiraCartao->Visible(c.Bandeira);
    dbTefTipoDaTransacao->Visible(c.TipoOperacao);
    dbRece01Documento->Visible(c.NumDoc);
    dbRece01Retorno30->Visible(c.Nsu);
    BtnApagarConta->Visible(c.Apagar);
    if (m_atual >= 0) {
        const TCorrigeParcela& p = Conta.csContasReceber[size_t(m_atual)];
        dbRece01DtaVenci->Date(p.DTA_VENCI);
        dbRece01VlDevi->Value(p.VL_DEVI);
        // Found by description, so the document must be among the rows now in the box or the
        // selection goes blank.
        dbRece01TipoDoc->ItemIndex(CorrigeIndiceDe(dbRece01TipoDoc, p.DESCRICAO));
        dbTefNomeAdquirente->ItemIndex(CorrigeIndiceDe(dbTefNomeAdquirente, p.TefNomeAdquirente));
        dbTefNomeBandeiraCartao->ItemIndex(CorrigeIndiceDe(dbTefNomeBandeiraCartao, p.TefNomeBandeiraCartao));
        dbTefTipoDaTransacao->ItemIndex(CorrigeIndiceDe(dbTefTipoDaTransacao, p.lkTefTipoDaTransacao_Descr));
        dbRece01Documento->Text(p.DOCUMENTO);
        dbRece01Retorno30->Text(p.RETORNO30);
    }
    m_mostrando = m;
}

// Writes the boxes into the current instalment if Conta's rules accept them. True also means there
// was nothing to write: the screen is being filled, there is no row, or the instalment is paid.
// False means the user has been told why, and the caller must stop.
bool TFrmCorrigeContas::ParcelaPostar()
{
    if (m_mostrando || m_atual < 0 || m_atual >= int(Conta.csContasReceber.size()) ||
        Conta.csContasReceber[size_t(m_atual)].Paga())
        return true;
    const TCorrigeParcela& velha = Conta.csContasReceber[size_t(m_atual)];
    // The edits go into a copy, so a refused value never reaches the stored instalment.
    TCorrigeParcela p = velha;
    try {
        // A text that is not a date raises an exception here, which becomes a message on the due
        // date field.
        p.DTA_VENCI = dbRece01DtaVenci->Date();
    } catch (const Exception&) {
        Mostrar({"Digite o Vencimento!", 250, 220, TCorrigeCampo::Vencimento});
        return false;
    }
    p.VL_DEVI = dbRece01VlDevi->Value();
    p.TefNomeAdquirente = CorrigeEscolhido(dbTefNomeAdquirente);
    p.TefNomeBandeiraCartao = CorrigeEscolhido(dbTefNomeBandeiraCartao);
    p.lkTefTipoDaTransacao_Descr = CorrigeEscolhido(dbTefTipoDaTransacao);
    p.DOCUMENTO = dbRece01Documento->Text();
    p.RETORNO30 = dbRece01Retorno30->Text();
    // An untouched instalment is accepted without running the rules, so moving through the fields
    // does not bring up messages. The document is missing from the comparison because it is
    // changed elsewhere.
    if (p.DTA_VENCI == velha.DTA_VENCI && p.VL_DEVI == velha.VL_DEVI &&
        p.TefNomeAdquirente == velha.TefNomeAdquirente && p.TefNomeBandeiraCartao == velha.TefNomeBandeiraCartao &&
        p.lkTefTipoDaTransacao_Descr == velha.lkTefTipoDaTransacao_Descr && p.DOCUMENTO == velha.DOCUMENTO &&
        p.RETORNO30 == velha.RETORNO30)
        return true;
    TCorrigeRecusa r;
    if (!Conta.csContasReceberBeforePost(m_atual, p, false, r)) {
        Mostrar(r);
        return false;
    }
    // The list is shown again from Conta, so grid and totals include the accepted change.
    ParcelasMostrar(m_atual);
    return true;
}

void TFrmCorrigeContas::BtnBolintoBoletosOkClick(TObject*)
{
    if (cdsPedi01Boletos.IsEmpty())
        return;
    // The number is copied out before the dataset is emptied. Double click and Enter in the list
    // arrive here too.
    const std::string pedido = cdsPedi01Boletos.FieldByName("Pedido").AsString();
    cdsPedi01Boletos.EmptyTable();
    // Takes back the 156 that EstadoIr added for the list, before CarregarVenda sets the next
    // state. If that state is the list again, the height grows from the right base.
    ClientHeight(ClientHeight() - vPnlBolintoBoletos_Height + vPnlMenu_Height);
    edtPedidoLocate->Text(pedido);
    CarregarVenda(pedido, true);
}

void TFrmCorrigeContas::BtnBolintoBoletosCancelarClick(TObject*)
{
    cdsPedi01Boletos.EmptyTable();
    // No height correction is needed here, because the search state works its height out from the
    // visible panels.
    EstadoIr(TCorrigeEstado::Pesquisando);
}

void TFrmCorrigeContas::TbPesquisarPedidoClick(TObject*)
{
    if (!frmPesquisaDeVendas)
        return;
    // The order box is disabled while the search is open and enabled again before it can be given
    // the focus.
    edtPedidoLocate->Enabled(false);
    frmPesquisaDeVendas->Caption("Pesquisa de Vendas");
    frmPesquisaDeVendas->vLojaDefault = cbLoja->Checked() ? Trim(CorrigeEscolhido(ComboLOJA)) : "";
    frmPesquisaDeVendas->setChamadoPeloForm(this);
    const int r = core::MostraModal(this, frmPesquisaDeVendas, true);
    std::string pedido;
    // The search form outlives its modal run, so the chosen sale is read from its current record
    // afterwards. Any result but mrOk leaves the number empty and sends the user back to the order
    // box.
    if (r == mrOk && !frmPesquisaDeVendas->cdsPedi01.IsEmpty())
        pedido = frmPesquisaDeVendas->cdsPedi01.FieldByName("PEDIDO").AsString();
    edtPedidoLocate->Enabled(true);
    core::TrazJanelaParaFrente(this);
    if (!pedido.empty()) {
        edtPedidoLocate->Text("");
        CarregarVenda(pedido, true);
    } else
        edtPedidoLocate->SetFocus();
}

void TFrmCorrigeContas::dbCodClieExit(TObject*)
{
    // Leaving the field as the sale is shown or after it is closed must not count as a change of
    // client.
    if (m_mostrando || Estado != TCorrigeEstado::Editando)
        return;
    TCorrigeRecusa r;
    const bool ok = Conta.dbCodClieExit(dbCodClie->Text(), r);
    // Code and name are shown from Conta whether or not the code was accepted, so the screen
    // cannot keep a client that Conta does not hold. The message comes after that.
    dbCodClie->Text(Conta.CSPEDI01.CodFornNew);
    dbClie01Nome->Text(Conta.CSPEDI01.lkClie01_NomeNew);
    if (!ok)
        Mostrar(r);
}

void TFrmCorrigeContas::btnPesquisarClick(TObject*)
{
    cadastros::TPesquisaDeClientesOpcoes opcoes;
    opcoes.Como = core::TModalComo::Proprio;
    opcoes.OcultarSoAtivos = false;
    cadastros::TPesquisaDeClientesEscolha c;
    if (cadastros::PesquisaDeClientes_Escolher(this, opcoes, c)) {
        dbCodClie->Text(c.Codigo);
        // A client picked in the search passes the same check as a typed one.
        dbCodClieExit(dbCodClie);
    }
    dbCodClie->SetFocus();
}

void TFrmCorrigeContas::dbDescontoExit(TObject*)
{
    if (m_mostrando)
        return;
    // The discount goes into the sale first, because Conta's own dbDescontoExit takes no argument
    // and works from the stored value. The totals are shown after it.
    Conta.CSPEDI01.DESCONTO = dbDesconto->Value();
    Conta.dbDescontoExit();
    TotaisMostrar();
}

void TFrmCorrigeContas::DBLookupComboBox2Click(TObject*)
{
    const int i = DBLookupComboBox2->ItemIndex();
    if (i >= 0 && i < int(Conta.csCOND01.size()))
        Conta.CondicaoEscolher(Conta.csCOND01[size_t(i)].CONDICAO);
    // Refreshed from Conta, as the text depends on the condition just chosen.
    Lbl_Cond01MaxPgto->Caption(Conta.Lbl_Cond01MaxPgto());
}

void TFrmCorrigeContas::DBLookupComboBox1Enter(TObject*)
{
    // Called on entry, and again by DBLookupComboBox1Click after an accepted choice, since the box
    // can be changed once more without being left.
    Conta.DocumentoEntrar();
}

void TFrmCorrigeContas::DBLookupComboBox1Click(TObject*)
{
    if (m_mostrando)
        return;
    // A description that is not found gives a null document, passed on as an empty code for Conta
    // to judge.
    const TCorrigeDocumento* d = Conta.DocumentoPorDescricao(CorrigeEscolhido(DBLookupComboBox1));
    TCorrigeRecusa r;
    const bool ok = Conta.DocumentoEscolher(d ? d->CODIGO : "", r);
    m_mostrando = true;
    // The box is set to the document Conta now holds, so a refused choice jumps back to the one in
    // force. m_mostrando keeps this from being taken for another choice.
    const TCorrigeDocumento* atual = Conta.Documento(Conta.CSPEDI01.TPG);
    DBLookupComboBox1->ItemIndex(atual ? CorrigeIndiceDe(DBLookupComboBox1, atual->DESCRICAO) : -1);
    m_mostrando = false;
    if (!ok) {
        Mostrar(r);
        return;
    }
    // An accepted document may change the instalments, so they are shown again from the first.
    ParcelasMostrar(0);
    Conta.DocumentoEntrar();
}

void TFrmCorrigeContas::dbRece01TipoDocEnter(TObject*)
{
    Conta.DocParcelaEntrar(m_atual);
    DocumentosListar(dbRece01TipoDoc, true);
    // Rebuilding the list loses the selection, so the instalment's document is selected again
    // before the list drops down.
    if (m_atual >= 0)
        dbRece01TipoDoc->ItemIndex(
            CorrigeIndiceDe(dbRece01TipoDoc, Conta.csContasReceber[size_t(m_atual)].DESCRICAO));
    dbRece01TipoDoc->DroppedDown(true);
}

// The documents' descriptions; while choosing an instalment's, only those usable in sales.
void TFrmCorrigeContas::DocumentosListar(TComboBox* pLista, bool pSoDeVendas)
{
    const bool m = m_mostrando;
    m_mostrando = true;
    pLista->Items().Clear();
    for (const auto& d : Conta.CSTIPODOC)
        if (!pSoDeVendas || d.UsavelEmVendas())
            pLista->Items().Add(d.DESCRICAO);
    m_mostrando = m;
}

void TFrmCorrigeContas::CampanhaMostrar(int pLinha)
{
    const auto& lista = Conta.cdsClie01Promo_TipoM;
    // A row outside the list, such as -1 for no campaign, blanks the three labels.
    const bool tem = pLinha >= 0 && pLinha < int(lista.size());
    lblCampanhaTipo->Caption(tem ? lista[size_t(pLinha)].lkTipoDesc : "");
    lblCampanhaDesconto->Caption(tem ? "Desconto " + lista[size_t(pLinha)].lkDesconto : "");
    lblCampanhaVendaMin->Caption(tem ? "Venda mínima " + lista[size_t(pLinha)].VlVendaMin.Formatar(2) : "");
}

// Despite its name this runs when a document is selected, and when EnterProximo calls it, not when
// the box loses the focus.
void TFrmCorrigeContas::dbRece01TipoDocExit(TObject*)
{
    if (m_mostrando || m_atual < 0)
        return;
    TCorrigeRecusa r;
    const bool ok = Conta.DocParcelaSair(m_atual, CorrigeEscolhido(dbRece01TipoDoc), r);
    // The row is shown again before the result is looked at. An accepted document brings up its
    // own fields, and a refused one gives way to what Conta holds.
    ParcelasMostrar(m_atual);
    if (!ok)
        Mostrar(r);
    else
        Conta.DocParcelaEntrar(m_atual);
}

void TFrmCorrigeContas::Rece01Incluir()
{
    // The open instalment is posted first, since the list is rebuilt below and unposted typing
    // would be lost.
    if (!ParcelaPostar())
        return;
    int novo = -1;
    TCorrigeRecusa r;
    const bool incluiu = Conta.Rece01Incluir(novo, r);
    if (!incluiu) {
        // A refusal without a message moves to the next row, and one with a message stays on the
        // current row. From row 1 that is row 2 or row 1, and ParcelasMostrar limits the result to
        // the last row.
        ParcelasMostrar(m_atual + (r.Mensagem.empty() ? 1 : 0));
        Mostrar(r);
        return;
    }
    ParcelasMostrar(novo);
    dbRece01DtaVenci->SetFocus();
}

void TFrmCorrigeContas::Rece01Apagar()
{
    // No question for a paid instalment: it cannot be deleted.
    if (m_atual < 0 || !Conta.Campos(m_atual).Apagar)
        return;
    // A negative value becomes zero before the post, so the rules see zero and not the negative
    // amount.
    if (dbRece01VlDevi->Value() < Currency())
        dbRece01VlDevi->Value(Currency());
    if (!ParcelaPostar())
        return;
    if (!core::Msg_Confirmacao(this, "Deseja apagar a \"Conta a receber\" Selecionada?", core::TCaixa{400, 220}))
        return;
    Conta.Rece01Apagar(m_atual);
    // The same position now holds the instalment that followed. When the last one was deleted,
    // ParcelasMostrar falls back to the new last row, or to none.
    ParcelasMostrar(m_atual);
}

void TFrmCorrigeContas::Rece01SubirParcela()
{
    // Row 0 has nothing above it, and -1 means no row. Conta returns the new position, so the
    // moved instalment stays selected.
    if (m_atual < 1 || !ParcelaPostar())
        return;
    ParcelasMostrar(Conta.Rece01SubirParcela(m_atual));
}

void TFrmCorrigeContas::btnGravarClick(TObject*)
{
    if (Conta.csContasReceber.empty()) {
        Mostrar({"Não existe constas a ser alterada!", 350, 220, TCorrigeCampo::Pedido});
        return;
    }
    // An instalment still open in the boxes goes into Conta before the save, and a refusal stops
    // the save.
    if (!ParcelaPostar())
        return;
    // The header is read first, so that the discount step after it works on the value now in the
    // box. Both must come before Gravar, which saves what Conta holds.
    CabecalhoLer();
    Conta.dbDescontoExit();
    TCorrigeRecusa r;
    if (!Conta.Gravar(shell::DMMaster->IBCTransaction_Venda, r)) {
        // After a failed save the sale stays open for editing, with the instalments shown as Conta
        // now has them.
        ParcelasMostrar(m_atual);
        Mostrar(r);
        return;
    }
    // The sale's row of the sales search, as saved.
    if (frmPesquisaDeVendas)
        CorrigeContas_PesquisaAtualizar(frmPesquisaDeVendas->cdsPedi01, Conta);
    // Cleared only after the search row has been updated, because that update reads the saved sale
    // from Conta.
    LimparTela();
    EstadoIr(TCorrigeEstado::Pesquisando);
    edtPedidoLocate->SetFocus();
}

void TFrmCorrigeContas::btnCancelarClick(TObject*)
{
    // Gravar is not called, so the edits go with the working copy. Esc comes here as well.
    LimparTela();
    EstadoIr(TCorrigeEstado::Pesquisando);
}

} // namespace financeiro
