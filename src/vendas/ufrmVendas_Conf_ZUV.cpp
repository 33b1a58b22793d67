// ufrmVendas_Conf_ZUV.cpp
#include "vendas/ufrmVendas_Conf_ZUV.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include <algorithm>
#include <cmath>

namespace vendas {

// Runs the dialog in which sold articles are scanned until the counted quantities match. The rows
// sit in cdsConsultaMovi01, an in-memory dataset shared by the form, the grid's model and
// Conferencia: AdicionaItemConferencia appends them, the product edit passes its keys to
// Conferencia, and the grid colours a row from its sold and counted quantities. FormCreate and
// FormClose both empty the dataset, so a caller fills it after creation and again before a further
// show. The outcome leaves through ModalResult. The sales screen enters by
// frmVendas_Conf_ZUV_Abrir, the cash desk through the adapter at the end.
TfrmVendas_Conf_ZUV* frmVendas_Conf_ZUV = nullptr;

TfrmVendas_Conf_ZUV::TfrmVendas_Conf_ZUV(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas_Conf_ZUV");
    Caption("Conferência de Mercadorias");
    BorderStyle(bsNone);
    Position(poScreenCenter);
    // The frame comes first because it makes the panels that the controls below take as parents.
    Moldura.Montar(this, {.Largura = 700, .Altura = 460, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();

    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");
    btn_voltar = core::Controle_NaTela<TButton>(pnlBotoes, 0, 5, 100, 28);
    btn_voltar->Name("btn_voltar");
    btn_voltar->Caption("&Voltar");
    Btn_Limpar = core::Controle_NaTela<TButton>(pnlBotoes, 0, 5, 100, 28);
    Btn_Limpar->Name("Btn_Limpar");
    Btn_Limpar->Caption("&Limpar");

    pnlProduto = Moldura.CriarConteudo("pnlProduto");
    pnlProduto->Align(alTop);
    pnlProduto->Height(70);
    lblNota = core::Controle_NaTela<TLabel>(pnlProduto, 8, 6, 600, 18);
    lblNota->Name("lblNota");
    lblNota->Caption("Essa tela foi desenvolvida para conferir os itens lançados de uma venda");
    edProduto = core::Controle_NaTela<TEdit>(pnlProduto, 8, 32, 300, 28);
    edProduto->Name("edProduto");
    edProduto->CharCase(ecUpperCase);

    pnlGrade = Moldura.CriarConteudo("pnlGrade");
    DBGrid1 = new TDBGrid(pnlGrade);
    DBGrid1->Parent(pnlGrade);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);

    cdsConsultaMovi01.Name("cdsConsultaMovi01");
    // CodProd_Num is as wide as CodProd and Numero together (5 + 3 = 8), since it holds both
    // joined.
    cdsConsultaMovi01.CriarComCampos({{"CodProd", ftString, 5},
                                      {"Numero", ftString, 3},
                                      {"CodProd_Num", ftString, 8},
                                      {"Descr", ftString, 50},
                                      {"Qtdade", ftFloat},
                                      {"Qtdade_Conf", ftFloat},
                                      {"Tipo", ftString, 1},
                                      {"Preco", ftCurrency},
                                      {"lkPrecoTotal", ftCurrency}});
    cdsConsultaMovi01.FieldByName("Preco").DisplayFormat(",0.00");
    cdsConsultaMovi01.FieldByName("lkPrecoTotal").DisplayFormat(",0.00");
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CodProd_Num", "Código", 80}, {"Descr", "Descrição", 300}, {"Qtdade", "Qtdade", 70},
                   {"Qtdade_Conf", "Conferido", 70}, {"Tipo", "Tipo", 40}, {"Preco", "Vl. Unt.", 80},
                   {"lkPrecoTotal", "Vl. Total", 90}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsConsultaMovi01);
    DBGrid1->Modelo(m_modelo.get());
    // Keeps the dataset's current record on the row selected in the grid.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    // Reads the painted row by its number instead of through the current record, which may be on
    // another row.
    DBGrid1->OnCoresCelula = [this](TObject*, int linha, TColumn*, TGridDrawState, TColor& fundo, TColor& fonte) {
        TClientDataSet& c = cdsConsultaMovi01;
        // A row outside the dataset keeps the colours it came with.
        if (linha < 0 || linha >= c.RecordCount())
            return;
        const auto valor = [&](const char* campo) { return c.ValorNaLinha(linha, c.FieldByName(campo).Index()); };
        // The quantities are doubles, so they count as equal within half of the fourth decimal:
        // 0.1 + 0.2 against 0.3 is a match, 1.0001 against 1 is not.
        TConferencia::Cores(std::fabs(valor("Qtdade").AsFloat() - valor("Qtdade_Conf").AsFloat()) < 0.00005,
                            valor("Tipo").AsString(), fundo, fonte);
    };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    edProduto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edProdutoKeyDown(s, k, sh); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    btn_voltar->OnClick = [this](TObject* s) { btn_voltarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    Btn_Limpar->OnClick = [this](TObject* s) { Btn_LimparClick(s); };
}

TfrmVendas_Conf_ZUV::~TfrmVendas_Conf_ZUV()
{
    // m_modelo is a member and dies before the TForm base does, so the grid must let go of it
    // first.
    DBGrid1->Modelo(nullptr);
    // Cleared only when it points to this form; destroying another instance leaves the global
    // alone.
    if (frmVendas_Conf_ZUV == this)
        frmVendas_Conf_ZUV = nullptr;
}

// Splits the joined code and moves the sign of the quantity into Tipo. "00123002" gives product
// "00123" and grade "002"; a quantity of -2 is stored as Qtdade 2 with Tipo "5", while 3 is stored
// as 3 with Tipo "1". Qtdade_Conf starts at 0, as nothing has been scanned yet.
bool TfrmVendas_Conf_ZUV::AdicionaItemConferencia(const std::string& pCODPROD_NUM, const std::string& pDESCR,
                                                  Currency pPreco, double pQTDADE)
{
    const TCursor antes = Screen->Cursor();
    Screen->Cursor(crHourGlass);
    TClientDataSet& c = cdsConsultaMovi01;
    c.Append();
    c.FieldByName("CodProd").AsString(core::TextoCopia(pCODPROD_NUM, 1, 5));
    c.FieldByName("Numero").AsString(core::TextoCopia(pCODPROD_NUM, 6, 3));
    c.FieldByName("CodProd_Num").AsString(core::TextoCopia(pCODPROD_NUM, 1, 8));
    c.FieldByName("Descr").AsString(core::TextoCopia(pDESCR, 1, 50));
    c.FieldByName("Qtdade").AsFloat(std::fabs(pQTDADE));
    c.FieldByName("Qtdade_Conf").AsFloat(0);
    // Zero falls on the returned side, together with the negative quantities.
    c.FieldByName("Tipo").AsString(pQTDADE <= 0 ? "5" : "1");
    c.FieldByName("Preco").AsCurrency(pPreco);
    // The total uses the unsigned quantity as well, so a return of 2 at 10.50 shows 21.00 and not
    // -21.00.
    c.FieldByName("lkPrecoTotal").AsCurrency(Currency::DeDouble(std::fabs(pQTDADE) * pPreco.ToDouble()));
    c.Post();
    Screen->Cursor(antes);
    return true;
}

void TfrmVendas_Conf_ZUV::FormCreate(TObject*)
{
    cdsConsultaMovi01.EmptyTable();
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlBotoes, pnlProduto, pnlGrade}, bvNone);
}

// The order matters: the price columns are switched before the width is taken from the columns,
// and the frame, the edit, the label and the form itself are placed after the size is final.
void TfrmVendas_Conf_ZUV::FormShow(TObject*)
{
    if (vChamadoPeloForm)
        Height(vChamadoPeloForm->Height() - 100);
    core::DBGrid_MostraColuna(DBGrid1, "Preco", vPrecoShow);
    core::DBGrid_MostraColuna(DBGrid1, "lkPrecoTotal", vPrecoShow);
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, Screen->Width() - 2));
    Moldura.Aplicar({btnClose}, {Btn_Limpar, btn_voltar});
    core::CentralizaEditNoPainel(pnlProduto, edProduto);
    // A label wider than the panel would get a negative position; it then starts at 0 and loses
    // its end instead of its beginning.
    lblNota->Left(std::max((pnlProduto->ClientWidth() - lblNota->Width()) / 2, 0));
    if (vChamadoPeloForm)
        core::CentralizaFormSobreForm(vChamadoPeloForm, this);
    else
        core::CentralizaFormNaTela(this);
    // Appending left the current record on the last line added.
    cdsConsultaMovi01.First();
    edProduto->SetFocus();
}

// A complete check closes with mrOk and no question. Otherwise the user is asked: yes closes with
// mrCancel, no keeps the dialog open with its counts.
void TfrmVendas_Conf_ZUV::FormCloseQuery(TObject*, bool& CanClose)
{
    if (Conferencia.Completa()) {
        ModalResult(mrOk);
        return;
    }
    CanClose = core::Msg_Confirmacao(this, "Deseja Sair sem concluir a conferência", core::cCaixaMedia);
    if (CanClose)
        ModalResult(mrCancel);
}

// The rows are gone once the dialog has closed, so a caller learns the outcome from the modal
// result and not from the dataset.
void TfrmVendas_Conf_ZUV::FormClose(TObject*, TCloseAction&)
{
    cdsConsultaMovi01.EmptyTable();
}

void TfrmVendas_Conf_ZUV::FormPaint(TObject*)
{
    // While another dialog has this form disabled, raising it here would cover that dialog.
    if (Visible() && Enabled())
        BringToFront();
}

void TfrmVendas_Conf_ZUV::edProdutoKeyPress(TObject*, Char& Key)
{
    Conferencia_EditTecla(Conferencia, edProduto, Key);
}

// Escape is taken out before the reading routine sees the key. For the other keys, just a reading
// that was counted goes on to the completion test, so the dialog can finish on the last scan
// without a button.
void TfrmVendas_Conf_ZUV::edProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    if (Key == VK_ESCAPE) {
        GeralKeyDown(Sender, Key, Shift);
        return;
    }
    if (Conferencia_EditLer(Conferencia, edProduto, Key) != TConfLeitura::Contado)
        return;
    if (Conferencia.Completa()) {
        ModalResult(mrOk);
        core::Msg_Informacao("Verificação foi concluída!", core::cCaixaPadrao);
    }
    // Reset after a counted reading, so that its value does not carry over to the next article;
    // the other outcomes return above and leave it untouched.
    Conferencia.vQTDADE_CONF = 0;
}

void TfrmVendas_Conf_ZUV::GeralKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Ctrl+Delete is the VCL grid's key for deleting a row; it is swallowed so that no sold line
    // drops out of the check.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
    } else if (Key == VK_ESCAPE) {
        Key = 0;
        // Escape sets the modal result directly, whereas the two buttons go through Close.
        ModalResult(mrCancel);
    }
}

void TfrmVendas_Conf_ZUV::btn_voltarClick(TObject*)
{
    Close();
}

void TfrmVendas_Conf_ZUV::btnCloseClick(TObject*)
{
    Close();
}

void TfrmVendas_Conf_ZUV::Btn_LimparClick(TObject*)
{
    Conferencia.Limpar();
    // In the VCL, SetFocus raises an exception on a control that cannot take the focus.
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

// The empty coupon is turned away before a form is made. setPrecoShow is not called on this path,
// so vPrecoShow stays false and FormShow hides both price columns.
int frmVendas_Conf_ZUV_Abrir(TForm* pChamadoPeloForm, const TCupomFiscal& pCupom)
{
    if (pCupom.Vazio()) {
        core::Msg_Informacao("Não há itens lançados no cupom!", core::cCaixaPadrao);
        return mrNone;
    }
    return core::Form_MostrarModalELiberar<TfrmVendas_Conf_ZUV>(
        frmVendas_Conf_ZUV, pChamadoPeloForm, core::TModalComo::SobreChamador, [&](TfrmVendas_Conf_ZUV& f) {
            f.setChamadoPeloForm(pChamadoPeloForm);
            // Spares the grid an update for each appended line; the call must be paired with
            // EnableControls below.
            f.cdsConsultaMovi01.DisableControls();
            for (const TCupomLinha& l : pCupom.Linhas())
                f.AdicionaItemConferencia(l.Codigo, l.Descricao, l.Preco, l.Qtdade.ToDouble());
            f.cdsConsultaMovi01.EnableControls();
            return true;
        });
}

namespace {

// Adapts the form to the cash desk's interface by passing the calls on. It owns the form, so the
// pointer given by Form() is valid only while this object lives.
class TConfZuvConferencia : public financeiro::IConferenciaDeMercadorias {
public:
    // Made without an owner component, which leaves the unique_ptr as the one that frees it.
    TConfZuvConferencia() : m_form(NovoForm<TfrmVendas_Conf_ZUV>(nullptr)) {}
    TForm* Form() override { return m_form.get(); }
    void setChamadoPeloForm(TForm* pForm) override { m_form->setChamadoPeloForm(pForm); }
    void setPrecoShow(bool pMostrar) override { m_form->setPrecoShow(pMostrar); }
    bool AdicionaItemConferencia(const std::string& pCODPROD_NUM, const std::string& pDESCR, Currency pPreco,
                                 double pQTDADE) override
    {
        return m_form->AdicionaItemConferencia(pCODPROD_NUM, pDESCR, pPreco, pQTDADE);
    }

private:
    std::unique_ptr<TfrmVendas_Conf_ZUV> m_form;
};

} // namespace

// The owner argument is ignored; the lifetime of the check follows the returned pointer.
std::unique_ptr<financeiro::IConferenciaDeMercadorias> frmVendas_Conf_ZUV_Conferencia(TComponent*)
{
    return std::make_unique<TConfZuvConferencia>();
}

} // namespace vendas
