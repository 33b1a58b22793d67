// uFrmVendasFidelidade.cpp
#include "fidelidade/uFrmVendasFidelidade.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTransacao.h"
#include "fidelidade/WebServFidelidade.h"
#include "fidelidade/ufrmVendasFidelidadeRecibo.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/web/Json.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uSessao.h"
#include <cmath>

namespace fidelidade {

// Shows one customer's loyalty installments, works out how many bonuses their balance is worth and
// redeems them. FormShow reads the programme's rules into vPrograma first, and CarregarCliente
// then fills vCliente, vParcelas and vQtDisponivel, which the grid, the totals and the buttons are
// drawn from. Confirming takes one of two ways: with a sale total in vpTotalProd the form only
// hands back vpDesconto and mrOk, while without one ResgatarForaDaVenda writes the consumption in
// its own transaction and prints the receipt. Installments are read and saved through the database
// or through the web service, as vCfg_UsaBancoOffLine says. The quantity being redeemed travels
// between the steps in edQt_dos_Bonus, so the order in which that field is set and cleared
// matters.
TfrmVendasFidelidade* frmVendasFidelidade = nullptr;

namespace {

// Returns the label so that a caller can keep it, as for the captions FormShow hides, or go on
// setting it up, as the grid's heading does with Align.
TLabel* Rotulo(TWinControl* pai, const char* texto, int x, int y, int w = 110)
{
    auto* l = core::Controle_NaTela<TLabel>(pai, x, y, w, 18);
    l->Caption(texto);
    return l;
}

TBitBtn* Botao(TWinControl* pai, const char* nome, const char* legenda)
{
    auto* b = core::Controle_NaTela<TBitBtn>(pai, 0, 3, 90, 31);
    b->Name(nome);
    b->Caption(legenda);
    return b;
}

// The grid's data link is off while the rows change, and on again whatever happens.
struct TSemControles {
    // Held by reference: the dataset has to outlive the guard, which is why the guard is used as a
    // local around a dataset that is a member of the form.
    TDataSet& ds;
    explicit TSemControles(TDataSet& d) : ds(d) { ds.DisableControls(); }
    ~TSemControles() { ds.EnableControls(); }
};

// The screen stays disabled while a redemption runs.
struct TTelaOcupada {
    TForm* f;
    explicit TTelaOcupada(TForm* form) : f(form) { f->Enabled(false); }
    ~TTelaOcupada() { f->Enabled(true); }
};

} // namespace

// Builds the whole screen in code. The frame comes first because its panels are the parents of
// what follows, the datasets get their fields before CreateDataSet, and Limpar runs last because
// it touches the edits, the buttons and both datasets.
TfrmVendasFidelidade::TfrmVendasFidelidade(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendasFidelidade");
    Caption("Premiação por Fidelidade");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 720, .Altura = 500, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");

    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    pnlCliente = core::Controle_NaTela<TPanel>(conteudo, 0, 0, 720, 74);
    pnlCliente->Name("pnlCliente");
    pnlCliente->Align(alTop);
    pnlCliente->Caption("");
    Rotulo(pnlCliente, "Cliente", 8, 4);
    // The last argument marks a box the user only reads; the one input of the screen is the spin
    // edit edQt_dos_Bonus, which Limpar disables and CarregarCliente enables in a single case.
    edtCodClie = core::Controle_Caixa<TEdit>(pnlCliente, "edtCodClie", 8, 22, 70, 24, true);
    edtNome = core::Controle_Caixa<TEdit>(pnlCliente, "edtNome", 82, 22, 300, 24, true);
    Rotulo(pnlCliente, "Cartão Fidelidade", 388, 4);
    edtDocClie = core::Controle_Caixa<TEdit>(pnlCliente, "edtDocClie", 388, 22, 110, 24, true);
    Rotulo(pnlCliente, "CPF/CNPJ", 504, 4);
    edtCpfCnpj = core::Controle_Caixa<TEdit>(pnlCliente, "edtCpfCnpj", 504, 22, 140, 24, true);
    Rotulo(pnlCliente, "Tel.Celular", 8, 48, 70);
    edtTele = core::Controle_Caixa<TEdit>(pnlCliente, "edtTele", 82, 48, 110, 24, true);
    Rotulo(pnlCliente, "Expira em", 200, 48, 70);
    edtDtaExpira = core::Controle_Caixa<TEdit>(pnlCliente, "edtDtaExpira", 274, 48, 90, 24, true);

    pnlPrograma = core::Controle_NaTela<TPanel>(conteudo, 0, 0, 720, 60);
    pnlPrograma->Name("pnlPrograma");
    pnlPrograma->Align(alBottom);
    pnlPrograma->Caption("");
    Rotulo(pnlPrograma, "Programa de fidelizaçâo", 8, 2, 200);
    Rotulo(pnlPrograma, "Venda min. por bonus", 8, 18, 130);
    edVl_VndPorBonus = core::Controle_Caixa<TCurrencyEdit>(pnlPrograma, "edVl_VndPorBonus", 8, 34, 120, 24, true);
    Rotulo(pnlPrograma, "Valor por bonus", 140, 18);
    edVl_por_Bonus = core::Controle_Caixa<TCurrencyEdit>(pnlPrograma, "edVl_por_Bonus", 140, 34, 100, 24, true);
    Rotulo(pnlPrograma, "Qt. bonus", 252, 18, 80);
    edQt_dos_Bonus = core::Controle_NaTela<TSpinEdit>(pnlPrograma, 252, 34, 70, 24);
    edQt_dos_Bonus->Name("edQt_dos_Bonus");
    Rotulo(pnlPrograma, "Valor do bonus", 334, 18);
    edVl_dos_Bonus = core::Controle_Caixa<TCurrencyEdit>(pnlPrograma, "edVl_dos_Bonus", 334, 34, 100, 24, true);

    pnlTotais = core::Controle_NaTela<TPanel>(conteudo, 0, 0, 720, 30);
    pnlTotais->Name("pnlTotais");
    pnlTotais->Align(alBottom);
    pnlTotais->Caption("");
    Rotulo(pnlTotais, "Total", 276, 6, 40);
    edtTVlDevi = core::Controle_Caixa<TCurrencyEdit>(pnlTotais, "edtTVlDevi", 316, 3, 100, 24, true);
    lblTDeviReal = Rotulo(pnlTotais, "Vl.B.", 422, 6, 40);
    edtTDeviReal = core::Controle_Caixa<TCurrencyEdit>(pnlTotais, "edtTDeviReal", 462, 3, 100, 24, true);
    lblTVlDiferenca = Rotulo(pnlTotais, "Bonus", 568, 6, 40);
    // The left position 608 is repeated in FormShow, which moves this box and puts it back; change
    // both together.
    edtTVlDiferenca = core::Controle_Caixa<TCurrencyEdit>(pnlTotais, "edtTVlDiferenca", 608, 3, 100, 24, true);

    pnlGrid = core::Controle_NaTela<TPanel>(conteudo, 0, 74, 720, 300);
    pnlGrid->Name("pnlGrid");
    pnlGrid->Align(alClient);
    pnlGrid->Caption("");
    Rotulo(pnlGrid, "Conta a Receber", 8, 2, 200)->Align(alTop);
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);

    BtnConfirmar = Botao(pnlBotoes, "BtnConfirmar", "Con&firmar");
    BtnCancelar = Botao(pnlBotoes, "BtnCancelar", "&Cancelar");
    BtnPesquisar = Botao(pnlBotoes, "BtnPesquisar", "&Pesquisar");
    BtnRecibo = Botao(pnlBotoes, "BtnRecibo", "&Recibo");
    BtnRecibo->Visible(false);
    BtnSair = Botao(pnlBotoes, "BtnSair", "&Sair");

    // Both datasets live in memory and are only a display copy. The redemption works on vCliente
    // and vParcelas, so a change made to the rows alone would not reach what is saved.
    cdsClie01.AddField("CodClie", ftString, 6);
    cdsClie01.AddField("Nome", ftString, 50);
    cdsClie01.AddField("DocClie", ftString, 10);
    cdsClie01.AddField("Cgc", ftString, 18);
    cdsClie01.AddField("Cpf", ftString, 11);
    cdsClie01.AddField("lkCpfCnpj", ftString, 20);
    cdsClie01.AddField("Tele", ftString, 11);
    cdsClie01.AddField("Vendedor", ftInteger);
    cdsClie01.AddField("DtaExpira", ftDate);
    cdsClie01.CreateDataSet();
    cdsRece01.AddField("Pedido", ftString, 10);
    cdsRece01.AddField("Parcela", ftString, 3);
    cdsRece01.AddField("Data", ftDate);
    cdsRece01.AddField("Venci_Real", ftDate);
    cdsRece01.AddField("Vl_Devi", ftCurrency);
    cdsRece01.AddField("Devi_Real", ftCurrency);
    cdsRece01.AddField("Bonus", ftCurrency);
    cdsRece01.CreateDataSet();
    // Shows thousands separators and two decimals: 1234.5 appears as 1,234.50, with the separators
    // of the locale.
    for (const char* c : {"Vl_Devi", "Devi_Real", "Bonus"})
        cdsRece01.FieldByName(c).DisplayFormat(",0.00");
    dsRece01 = new TDataSource(this);
    dsRece01->DataSet(&cdsRece01);
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {{"Pedido", "Pedido", 90},        {"Parcela", "Parcela", 50},     {"Data", "Data", 80},
                   {"Venci_Real", "Dt.Bonus", 80},  {"Vl_Devi", "Vl. Parc.", 100}, {"Devi_Real", "Vl.B.", 100},
                   {"Bonus", "Bonus", 100}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsRece01);
    DBGrid1->Modelo(m_modelo.get());
    // Selecting a row in the grid moves the dataset's cursor to it, so that the current record and
    // the highlighted row stay the same.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    BtnConfirmar->OnClick = [this](TObject* s) { BtnConfirmarClick(s); };
    BtnCancelar->OnClick = [this](TObject* s) { BtnCancelarClick(s); };
    BtnPesquisar->OnClick = [this](TObject* s) { BtnPesquisarClick(s); };
    BtnSair->OnClick = [this](TObject* s) { BtnSairClick(s); };
    btnClose->OnClick = [this](TObject* s) { BtnSairClick(s); };
    edQt_dos_Bonus->OnChange = [this](TObject* s) { edQt_dos_BonusChange(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    Limpar();
}

TfrmVendasFidelidade::~TfrmVendasFidelidade()
{
    // m_modelo is a member and is destroyed before the TForm base class releases the controls, so
    // the grid must drop its pointer to the model here or it would be left with a dangling one.
    DBGrid1->Modelo(nullptr);
    // The global pointer is cleared only when it points to this instance; another instance that
    // was stored there meanwhile keeps its place.
    if (frmVendasFidelidade == this)
        frmVendasFidelidade = nullptr;
}

// Prepares each showing. vPrograma has to be read before CarregarCliente, which uses it for the
// refusal check, the window of dates and the bonus count. An empty vpCodClie just leaves the
// screen clear, ready for a search.
void TfrmVendasFidelidade::FormShow(TObject*)
{
    // Drops the discount of an earlier showing, so that leaving without confirming cannot hand it
    // to the caller again.
    vpDesconto = Currency();
    vPrograma = TFidelidadePrograma::DosParametros();
    edVl_VndPorBonus->Value(vPrograma.VlVndPorBonus);
    edVl_por_Bonus->Value(vPrograma.VlPorBonus);
    // Per product the bonus total stands where the hidden total of the non-counting part was.
    core::DBGrid_MostraColuna(DBGrid1, "Devi_Real", !vPrograma.PorProduto);
    core::DBGrid_MostraColuna(DBGrid1, "Bonus", vPrograma.PorProduto);
    edtTDeviReal->Visible(!vPrograma.PorProduto);
    lblTDeviReal->Visible(!vPrograma.PorProduto);
    lblTVlDiferenca->Visible(!vPrograma.PorProduto);
    // Per product the box moves from 608 to 462, the place of the edtTDeviReal just hidden;
    // otherwise it returns to 608, since the same form can be shown again under other parameters.
    edtTVlDiferenca->Left(vPrograma.PorProduto ? edtTDeviReal->Left() : 608);
    Moldura.Aplicar({btnClose}, {BtnSair, BtnRecibo, BtnPesquisar, BtnCancelar, BtnConfirmar});
    CarregarCliente(vpCodClie);
    // Focusing a control that is hidden or disabled is an error in the VCL, and AjustarBotoes
    // hides this button when the customer was given by the caller.
    if (BtnPesquisar->Visible() && BtnPesquisar->CanFocus())
        BtnPesquisar->SetFocus();
}

// Clears what FechamentoBonusPedir passed in, so that a later direct showing does not start with
// an old customer or sale total. vpDesconto is left alone because it is the result the caller
// reads.
void TfrmVendasFidelidade::FormClose(TObject*, TCloseAction&)
{
    vpCodClie.clear();
    vpTotalProd = Currency();
    vPermiteConfirmar = true;
}

// KeyPreview lets the form see the keys before the focused control. Ctrl+Del, the grid's shortcut
// for deleting a row, is swallowed by zeroing Key; Esc closes with mrCancel.
void TfrmVendasFidelidade::FormKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    }
}

// Empties the customer, the installments and the available quantity together with their display.
// The inputs of the caller (vpCodClie, vpTotalProd, vPermiteConfirmar) and vpDesconto are not
// touched, so CarregarCliente can start with it in the middle of a request.
void TfrmVendasFidelidade::Limpar()
{
    vCliente.reset();
    vParcelas.clear();
    vQtDisponivel = 0;
    cdsClie01.EmptyDataSet();
    cdsRece01.EmptyDataSet();
    for (TEdit* e : {edtCodClie, edtNome, edtDocClie, edtCpfCnpj, edtTele, edtDtaExpira})
        e->Text("");
    for (TCurrencyEdit* e : {edtTVlDevi, edtTDeviReal, edtTVlDiferenca, edVl_dos_Bonus})
        e->Value(Currency());
    BtnConfirmar->Visible(false);
    BtnCancelar->Visible(false);
    edQt_dos_Bonus->MinValue(0);
    edQt_dos_Bonus->MaxValue(0);
    edQt_dos_Bonus->Value(0);
    edQt_dos_Bonus->Enabled(false);
}

// Rebuilds the grid and the totals from vParcelas, so it has to be called after each change to
// that list. With amounts of 200.00 and 100.00, of which 120.00 is in Devi_Real, the totals read
// 300.00, 120.00 and 180.00.
void TfrmVendasFidelidade::MostrarParcelas()
{
    TSemControles sem(cdsRece01);
    cdsRece01.EmptyDataSet();
    Currency total, devi;
    for (const TFidelidadeParcela& p : vParcelas) {
        cdsRece01.Append();
        cdsRece01.FieldByName("Pedido").AsString(p.Pedido);
        cdsRece01.FieldByName("Parcela").AsString(p.Parcela);
        // A zero TDateTime means "no date" here. The field is left null; writing the zero would
        // show the day on which the calendar starts, 30/12/1899.
        if (p.Data != 0)
            cdsRece01.FieldByName("Data").AsDateTime(p.Data);
        if (p.Venci_Real != 0)
            cdsRece01.FieldByName("Venci_Real").AsDateTime(p.Venci_Real);
        cdsRece01.FieldByName("Vl_Devi").AsCurrency(p.Vl_Devi);
        cdsRece01.FieldByName("Devi_Real").AsCurrency(p.Devi_Real);
        cdsRece01.FieldByName("Bonus").AsCurrency(p.Bonus);
        cdsRece01.Post();
        total += p.Vl_Devi;
        devi += p.Devi_Real;
    }
    cdsRece01.First();
    edtTVlDevi->Value(total);
    edtTDeviReal->Value(devi);
    edtTVlDiferenca->Value(total - devi);
}

// Derives the buttons from the state, so it is called again whenever vQtDisponivel changes. A
// customer given by the caller hides the search and exit buttons, leaving confirm and cancel as
// the way out.
void TfrmVendasFidelidade::AjustarBotoes()
{
    const bool dado = !vpCodClie.empty();
    // In a per-product programme confirming needs a sale total: with 3 bonuses available and
    // vpTotalProd at zero the button stays hidden, while the same 3 bonuses can be confirmed in
    // the other kind of programme.
    BtnConfirmar->Visible(vQtDisponivel > 0 && (vpTotalProd != Currency() || !vPrograma.PorProduto) &&
                          vPermiteConfirmar);
    BtnCancelar->Visible((vQtDisponivel > 0 || dado) && vPermiteConfirmar);
    BtnPesquisar->Visible(!dado);
    BtnRecibo->Visible(false);
    BtnSair->Visible(!dado);
    Moldura.Barras({btnClose}, {BtnSair, BtnRecibo, BtnPesquisar, BtnCancelar, BtnConfirmar});
}

// Reads the installments from the web service, looking the customer up by the digits of the
// CPF/CNPJ rather than by the code. On false vParcelas is unchanged; as CarregarCliente has just
// cleared it, a failed call ends up as a customer without bonuses.
bool TfrmVendasFidelidade::CarregarDoServico(const TFidelidadeCliente& pCliente, TDateTime pInicio)
{
    TWebServFidelidade ws(this);
    if (!ws.consultarFidelidadeCliente(core::LimpaCnpjCpf(pCliente.lkCpfCnpj()), pInicio)) {
        if (!ws.pMsgErro.empty())
            core::Msg_Informacao(ws.pMsgErro, core::cCaixaPadrao);
        return false;
    }
    // Filled apart and moved into vParcelas only after the last row is converted, so an invalid
    // value halfway through does not leave a partial balance that could be redeemed.
    std::vector<TFidelidadeParcela> lista;
    try {
        for (const auto& o : ws.pRetorno) {
            if (!o.is_object())
                continue;
            // A field that is absent yields an empty text, which the date fields test for before
            // converting.
            const auto texto = [&](const char* campo) { return web::Json_Texto(o, campo).value_or(""); };
            TFidelidadeParcela p;
            p.Pedido = texto("PEDIDO");
            p.Parcela = texto("PARCELA");
            if (WsConv_TemValor(texto("DATA")))
                p.Data = WsConv_StrToData(texto("DATA"));
            if (WsConv_TemValor(texto("VENCI_REAL")))
                p.Venci_Real = WsConv_StrToData(texto("VENCI_REAL"));
            p.Vl_Devi = WsConv_StrToCurr(texto("VL_DEVI"));
            p.Devi_Real = WsConv_StrToCurr(texto("DEVI_REAL"));
            p.Bonus = WsConv_StrToCurr(texto("BONUS"));
            // Keeps the consumed amount as it was read, apart from Devi_Real, which a redemption
            // changes.
            p.DeviRealLido = p.Devi_Real;
            lista.push_back(p);
        }
    } catch (const EConvertError& e) {
        core::Msg_Informacao("Serviço web 'consultarFidelidadeCliente' respondeu um valor inválido: " + e.Message(),
                             core::cCaixaPadrao);
        return false;
    }
    vParcelas = std::move(lista);
    return true;
}

// Loads a customer from a clean screen; an empty code only clears, which is how the cancel button
// and the end of a redemption use it. vpCodClie, not the parameter, tells whether the customer
// came from the caller or from the search.
void TfrmVendasFidelidade::CarregarCliente(const std::string& pCodClie)
{
    Limpar();
    MostrarParcelas();
    if (!Trim(pCodClie).empty() && shell::DMMaster) {
        vCliente = Fidelidade_LerCliente(shell::DMMaster->IBServer, pCodClie);
        if (vCliente) {
            TFidelidadeCliente& c = *vCliente;
            edtCodClie->Text(c.CodClie);
            edtNome->Text(c.Nome);
            edtDocClie->Text(c.DocClie);
            edtCpfCnpj->Text(c.lkCpfCnpj());
            edtTele->Text(c.Tele);
            const std::string recusa = Fidelidade_ClienteRecusado(c, vPrograma.CnpjCpf);
            if (!recusa.empty()) {
                core::Msg_Informacao(recusa, core::cCaixaPadrao);
                // A refused customer given by the caller closes the form, as there is no other one
                // to choose. One picked in the search stays on the screen without installments,
                // and the user can search again.
                if (!vpCodClie.empty()) {
                    ModalResult(mrCancel);
                    return;
                }
            } else {
                const TDateTime inicio = Fidelidade_InicioJanela(vPrograma, shell::vDataHoje);
                if (shell::vCfg_UsaBancoOffLine)
                    CarregarDoServico(c, inicio);
                else {
                    vParcelas = Fidelidade_CarregarParcelas(shell::DMMaster->IBServer, c.CodClie, inicio,
                                                            shell::vDataHoje, vPrograma);
                    c.DtaExpira = Fidelidade_DataExpira(vParcelas, Date(), vPrograma);
                }
                edtDtaExpira->Text(c.DtaExpira != 0 ? core::Data_Texto(c.DtaExpira) : "");
            }
            cdsClie01.Append();
            cdsClie01.FieldByName("CodClie").AsString(c.CodClie);
            cdsClie01.FieldByName("Nome").AsString(c.Nome);
            cdsClie01.FieldByName("DocClie").AsString(c.DocClie);
            cdsClie01.FieldByName("Cgc").AsString(c.Cgc);
            cdsClie01.FieldByName("Cpf").AsString(c.Cpf);
            cdsClie01.FieldByName("lkCpfCnpj").AsString(c.lkCpfCnpj());
            cdsClie01.FieldByName("Tele").AsString(c.Tele);
            cdsClie01.FieldByName("Vendedor").AsInteger(c.Vendedor);
            if (c.DtaExpira != 0)
                cdsClie01.FieldByName("DtaExpira").AsDateTime(c.DtaExpira);
            cdsClie01.Post();
            MostrarParcelas();
            if (!vParcelas.empty()) {
                const Currency saldo = Fidelidade_Saldo(vParcelas);
                vQtDisponivel = Fidelidade_QtBonus(saldo, vpTotalProd, vPrograma);
                // Limpar left the maximum at 0, so it is raised before the value is set; in the
                // other order the spin edit would hold the value down. With 3 bonuses at 10.00
                // each the value beside it becomes 30.00.
                edQt_dos_Bonus->MaxValue(vQtDisponivel);
                edQt_dos_Bonus->Value(vQtDisponivel);
                edVl_dos_Bonus->Value(vPrograma.VlPorBonus * int64_t(vQtDisponivel));
                if (shell::Empresa_Perfil("QOX") && vPrograma.PorProduto && vPermiteConfirmar) {
                    // The minimum becomes 1 only when there is something to redeem; with nothing
                    // available it stays 0, so that it does not exceed the maximum.
                    edQt_dos_Bonus->MinValue(vQtDisponivel > 0 ? 1 : 0);
                    edQt_dos_Bonus->Enabled(true);
                }
                const std::string faltam = Fidelidade_MensagemFaltam(saldo, vPrograma);
                if (!faltam.empty())
                    core::Msg_Informacao(faltam, core::cCaixaPadrao);
            }
        }
    }
    AjustarBotoes();
}

// Keeps the value in step with the quantity: going from 3 to 4 bonuses of 5.00 changes it from
// 15.00 to 20.00. It also runs when the code sets the quantity, not just when the user does.
void TfrmVendasFidelidade::edQt_dos_BonusChange(TObject*)
{
    if (pnlPrograma->Enabled())
        edVl_dos_Bonus->Value(vPrograma.VlPorBonus * int64_t(edQt_dos_Bonus->Value()));
}

// Decides how many bonuses to redeem: the whole available quantity, unless the profile asks the
// user. Cancelling the question returns nullopt, which is distinct from a number. With 3
// available, "abc" and "0" are refused as incorrect, "4" as above the available quantity, and "2"
// is returned; the question comes back with the text typed.
std::optional<int> TfrmVendasFidelidade::QtParaResgatar(int pDisponivel)
{
    if (!shell::Empresa_Perfil("WQY"))
        return pDisponivel;
    std::string valor = std::to_string(pDisponivel);
    for (;;) {
        if (!InputQuery("Bonus", "Qt. bonus:", valor))
            return std::nullopt;
        int qt = 0;
        if (!TryStrToInt(Trim(valor), qt) || qt <= 0)
            core::Msg_Informacao("Valor digitado incorreto,\r\nverifique!", core::cCaixaPequena);
        else if (qt > pDisponivel)
            core::Msg_Informacao("Valor digitado acima da \"Qt. bônus\" disponível,\r\nverifique!",
                                 core::cCaixaPequena);
        else
            return qt;
    }
}

// Checks that there is something to redeem, settles the quantity and asks for the manager's access
// before anything is changed. Each early return leaves vpDesconto at zero, and the guard enables
// the screen again.
void TfrmVendasFidelidade::BtnConfirmarClick(TObject*)
{
    TTelaOcupada ocupada(this);
    vpDesconto = Currency();
    const int disponivel = vQtDisponivel;
    if (vParcelas.empty() || !vCliente || disponivel == 0) {
        core::Msg_Informacao("Não existe itens selecionado ou qt. de bonus é 0!", core::cCaixaPadrao);
        return;
    }
    const std::optional<int> qt = QtParaResgatar(disponivel);
    if (!qt)
        return;
    if (!shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            this, "cbGerente,FidelidadeConfResgate",
            "Gerente ou portador do acesso\r\n\"Confirmar resgate (7KD)\" deverá confirmar\n\rentregas dos vales "
            "presentes!",
            true))
        return;
    // The settled quantity goes into the spin edit because ResgatarForaDaVenda,
    // ProcessaBonusRecibo and ImprimirRecibo read it from there; the maximum is set first so that
    // the value fits.
    edQt_dos_Bonus->MaxValue(std::max(disponivel, *qt));
    edQt_dos_Bonus->Value(*qt);
    edVl_dos_Bonus->Value(vPrograma.VlPorBonus * int64_t(*qt));
    // Inside a sale nothing is written at this point: the bonuses become a discount, and
    // ProcessaBonusRecibo takes the query of whoever calls it so that the consumption can share
    // that save.
    if (vpTotalProd != Currency()) {
        vpDesconto = edVl_dos_Bonus->Value();
        ModalResult(mrOk);
        return;
    }
    ResgatarForaDaVenda();
}

// Redeems, commits and prints. The result tells whether the consumption was recorded, not whether
// the receipt came out, so a failed print still returns true.
bool TfrmVendasFidelidade::ResgatarForaDaVenda()
{
    const int disponivel = vQtDisponivel;
    const int qt = edQt_dos_Bonus->Value();
    // ProcessaBonusRecibo replaces vParcelas before the commit is known, so the old list is kept
    // to put the screen back if the commit fails.
    const std::vector<TFidelidadeParcela> antes = vParcelas;
    bool gravado = false;
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        if (t.Iniciada() && ProcessaBonusRecibo(this, t.Query())) {
            try {
                gravado = t.Confirmar();
            } catch (const EDatabaseError& e) {
                // A lost commit answer: the rows themselves say whether it landed.
                if (e.ResultadoIncerto())
                    gravado = Fidelidade_ConsumoGravado(shell::DMMaster->IBServer, vParcelas, vTocadas);
                if (!gravado)
                    core::Msg_Erro(e.Message(), core::cCaixaPadrao);
            }
        }
    }
    if (!gravado) {
        vParcelas = antes;
        MostrarParcelas();
        edQt_dos_Bonus->Value(disponivel);
        return false;
    }
    // The rows now hold the new amounts, so these become the values "as read" for a further
    // redemption without reloading.
    for (TFidelidadeParcela& p : vParcelas)
        p.DeviRealLido = p.Devi_Real;
    if (!ImprimirRecibo(this)) {
        // Consumed and committed: the screen shows what is left.
        vQtDisponivel = Fidelidade_QtBonus(Fidelidade_Saldo(vParcelas), vpTotalProd, vPrograma);
        // The maximum is not lowered, so the spin edit goes on showing the quantity just redeemed:
        // after redeeming 4 of 5 it keeps the maximum 5 and the value 4, although fewer are left.
        edQt_dos_Bonus->MaxValue(std::max(vQtDisponivel, edQt_dos_Bonus->MaxValue()));
        AjustarBotoes();
        return true;
    }
    if (!vpCodClie.empty()) {
        ModalResult(mrOk);
        return true;
    }
    // Clearing sets the quantity and its maximum to 0, which is why both numbers were copied at
    // the top. The maximum goes back first, then what is left: 5 available less 2 redeemed shows
    // 3.
    CarregarCliente("");
    edQt_dos_Bonus->MaxValue(disponivel);
    edQt_dos_Bonus->Value(disponivel - qt);
    return true;
}

// Consumes the quantity on the screen and records it, without committing: the transaction belongs
// to the owner of pQuery, which is not used when the web service saves. False means it was not
// recorded, and vParcelas and vTocadas are then unchanged. With no quantity or no installments
// there is nothing to do, and that counts as success.
bool TfrmVendasFidelidade::ProcessaBonusRecibo(TForm* pChamadoPeloForm, TIBCQuery& pQuery)
{
    const int qt = edQt_dos_Bonus->Value();
    if (qt <= 0 || vParcelas.empty())
        return true;
    TSemControles sem(cdsRece01);
    // The consumption is worked out on a copy and takes the place of vParcelas only after the
    // write is accepted, so a refusal needs no undoing here.
    std::vector<TFidelidadeParcela> consumo = vParcelas;
    const std::vector<size_t> tocadas = Fidelidade_Consumir(consumo, qt, vPrograma.VlVndPorBonus, shell::vDataHoje);
    if (shell::vCfg_UsaBancoOffLine) {
        TWebServFidelidade ws(pChamadoPeloForm);
        if (!ws.salvarFidelidadeCliente(Fidelidade_ConsumoJson(consumo, tocadas))) {
            if (!ws.pMsgErro.empty())
                core::Msg_Informacao(ws.pMsgErro, core::cCaixaPadrao);
            return false;
        }
    } else {
        // Inside a sale a failed write must not end the program: the closing rolls its one save back.
        const bool fecharNoErro = vpTotalProd == Currency();
        try {
            if (!Fidelidade_GravarConsumo(pQuery, consumo, tocadas, fecharNoErro))
                return false;
        } catch (const EFidelidadeResgate& e) {
            core::Msg_Informacao(e.Message(), core::cCaixaPadrao);
            return false;
        }
    }
    vParcelas = std::move(consumo);
    // Positions of the changed installments within vParcelas. The two are replaced together
    // because ResgatarForaDaVenda uses both to check the rows after an uncertain commit.
    vTocadas = tocadas;
    MostrarParcelas();
    return true;
}

// Takes the numbers from the screen's own fields, so it must run before CarregarCliente clears
// them. The receipt form has no owner and is released by the unique_ptr when the method returns.
bool TfrmVendasFidelidade::ImprimirRecibo(TForm* pChamadoPeloForm)
{
    std::unique_ptr<TfrmVendasFidelidadeRecibo> recibo(NovoForm<TfrmVendasFidelidadeRecibo>(nullptr));
    recibo->vCliente = FidelidadeRecibo_Cliente(vCliente ? vCliente->CodClie : "", vCliente ? vCliente->Nome : "");
    recibo->LblCartFidelidade->Caption(vCliente ? vCliente->DocClie : "");
    recibo->edVl_VndPorBonus->Value(edVl_VndPorBonus->Value());
    recibo->edVl_por_Bonus->Value(edVl_por_Bonus->Value());
    recibo->edQt_dos_Bonus->Value(Currency(edQt_dos_Bonus->Value()));
    recibo->edVl_dos_Bonus->Value(edVl_dos_Bonus->Value());
    return recibo->Imprimir(pChamadoPeloForm);
}

// With a customer given by the caller it gives the request up; otherwise it only clears the screen
// for another search.
void TfrmVendasFidelidade::BtnCancelarClick(TObject*)
{
    if (vParcelas.empty() && vpCodClie.empty()) {
        core::Msg_Informacao("Conta a receber não selecionada!", core::cCaixaPadrao);
        return;
    }
    if (!vpCodClie.empty()) {
        ModalResult(mrCancel);
        return;
    }
    CarregarCliente("");
}

// Leaving the search without a choice keeps the customer already on the screen. The one chosen
// still passes the refusal check in CarregarCliente.
void TfrmVendasFidelidade::BtnPesquisarClick(TObject*)
{
    cadastros::TPesquisaDeClientesOpcoes opcoes;
    opcoes.Como = core::TModalComo::SobreChamador;
    opcoes.OcultarSoAtivos = false;
    opcoes.SoCartFidelidade = true;
    opcoes.Propria = true;
    cadastros::TPesquisaDeClientesEscolha c;
    if (cadastros::PesquisaDeClientes_Escolher(this, opcoes, c))
        CarregarCliente(c.Codigo);
}

void TfrmVendasFidelidade::BtnSairClick(TObject*)
{
    ModalResult(mrCancel);
}

// Entry for a caller that already has the customer. The inputs are set before the form is shown
// because FormShow loads from them. True means mrOk; with a sale total other than zero the
// discount granted is then in vpDesconto.
bool TfrmVendasFidelidade::FechamentoBonusPedir(TForm* pDono, const std::string& pCodClie, Currency pTotalProd)
{
    vpCodClie = pCodClie;
    vpTotalProd = pTotalProd;
    vPermiteConfirmar = true;
    return core::MostraModal(pDono, this, true) == mrOk;
}

} // namespace fidelidade
