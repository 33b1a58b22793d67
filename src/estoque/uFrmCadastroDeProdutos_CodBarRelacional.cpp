// uFrmCadastroDeProdutos_CodBarRelacional.cpp
#include "estoque/uFrmCadastroDeProdutos_CodBarRelacional.h"
#include "core/biblioteca.h"
#include "core/bibliotecaCodigoBarras.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"

namespace estoque {

// Maintains the extra barcodes of one product variant in a modal screen: a list held in memory,
// and an entry panel that takes its place while a barcode is added or changed. Abrir hands over
// the variant before the form shows, FormShow loads the rows, and vOperaBarras then tells a save
// which operation to carry out. Writes go to the database first and reach the in-memory list only
// after they succeed, so the list is not read again. Set or clear vOperaBarras before calling
// EstadoTela, which reads it to lock the barcode box.
TFrmCadastroDeProdutos_CodBarRelacional* FrmCadastroDeProdutos_CodBarRelacional = nullptr;

namespace {

TIBCConnection& Conexao()
{
    // Stands in when the data module does not exist, so that callers still get a valid reference.
    static TIBCConnection semBanco;
    return shell::DMMaster ? shell::DMMaster->IBServer : semBanco;
}

// The constructor places the panels with these heights and EstadoTela adds them up for the form,
// so a change here moves both.
constexpr int kAlturaTitulo = 25, kAlturaMenu = 46, kAlturaCabecalho = 56, kAlturaEntrada = 90, kAlturaLista = 260;

} // namespace

TFrmCadastroDeProdutos_CodBarRelacional::TFrmCadastroDeProdutos_CodBarRelacional(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCadastroDeProdutos_CodBarRelacional");
    Caption("Codigos de Barra Relacionados");
    Position(poScreenCenter);
    ClientWidth(420);
    KeyPreview(true);

    pnlCaption = core::Controle_Nomeado<TPanel>(this, "pnlCaption", 0, 0, 420, kAlturaTitulo);
    pnlCaption->Align(alTop);
    lblCaption = core::Controle_Nomeado<TLabel>(pnlCaption, "lblCaption", 8, 5, 360, 16);
    lblCaption->Caption(Caption());
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 394, 1, 24, 22);
    btnClose->Caption("X");

    pnlMenu = core::Controle_Nomeado<TPanel>(this, "pnlMenu", 0, kAlturaTitulo, 420, kAlturaMenu);
    pnlMenu->Align(alTop);
    int x = 1;
    // Places the buttons from left to right in the order of the calls: the first starts at 1 and
    // is 55 wide, so the next starts at 1 + 55 + 2 = 58.
    auto botao = [&](const char* nome, const char* legenda, int largura) {
        TSpeedButton* b = core::Controle_BotaoMenu(pnlMenu, nome, legenda, x, 2, largura, 42);
        x += largura + 2;
        return b;
    };
    TbNovo = botao("TbNovo", "&Novo", 55);
    TbAlterar = botao("TbAlterar", "A&lterar", 60);
    TbExcluir = botao("TbExcluir", "&Excluir", 60);
    TbGravar = botao("TbGravar", "&Gravar", 60);
    TbCancelar = botao("TbCancelar", "&Cancelar", 65);
    SbSair = botao("SbSair", "&Sair", 55);

    pnlCabecalho = core::Controle_Nomeado<TPanel>(this, "pnlCabecalho", 0, kAlturaTitulo + kAlturaMenu, 420,
                                                  kAlturaCabecalho);
    pnlCabecalho->Align(alTop);
    core::Controle_Rotulo(pnlCabecalho, "Código", 8, 4, 80);
    edCodProd = core::Controle_Caixa<TEdit>(pnlCabecalho, "edCodProd", 8, 22, 90, 24);
    core::Controle_Rotulo(pnlCabecalho, "Número", 110, 4, 80);
    edNumero = core::Controle_Caixa<TEdit>(pnlCabecalho, "edNumero", 110, 22, 70, 24);

    pnlEntrada = core::Controle_Nomeado<TPanel>(this, "pnlEntrada", 0, 0, 420, kAlturaEntrada);
    pnlEntrada->Align(alTop);
    core::Controle_Rotulo(pnlEntrada, "Cod.Barra", 8, 4, 90);
    edBarraRelac = core::Controle_Caixa<TEdit>(pnlEntrada, "edBarraRelac", 8, 22, 200, 24);
    edBarraRelac->MaxLength(19);
    edBarraRelac->CharCase(ecUpperCase);
    core::Controle_Rotulo(pnlEntrada, "Qt. por emb.", 220, 4, 90);
    edDevi01_QtEmb = core::Controle_Caixa<TCurrencyEdit>(pnlEntrada, "edDevi01_QtEmb", 220, 22, 80, 24);
    edDevi01_QtEmb->DecimalPlaces(0);
    cbBarraRelacQtEmbAlterar = core::Controle_Nomeado<TCheckBox>(pnlEntrada, "cbBarraRelacQtEmbAlterar", 220, 52,
                                                                  190, 20);
    cbBarraRelacQtEmbAlterar->Caption("Editar 'Qt. por emb.'");

    pnlLista = core::Controle_Nomeado<TPanel>(this, "pnlLista", 0, 0, 420, kAlturaLista);
    pnlLista->Align(alClient);
    core::Controle_Rotulo(pnlLista, "Lista de Códigos de barras", 8, 4, 200);
    // Created without an owner, hence the explicit delete in the destructor; the data source below
    // belongs to the form.
    cdsBarras = new TClientDataSet();
    cdsBarras->Name("cdsBarras");
    cdsBarras->CriarComCampos(
        {{"CodProd", ftString, 5}, {"CodClie", ftString, 6}, {"Defeito", ftString, 40}, {"QtEmb", ftInteger}});
    for (auto [campo, rotulo] : {std::pair{"CodProd", "Código"}, std::pair{"CodClie", "Numero"},
                                 std::pair{"Defeito", "Cod. Barras"}, std::pair{"QtEmb", "Qt.Emb"}})
        cdsBarras->FieldByName(campo).DisplayLabel(rotulo);
    dsBarras = new TDataSource(this);
    dsBarras->Name("dsBarras");
    dsBarras->DataSet(cdsBarras);
    DBGrid4 = core::Controle_Nomeado<TDBGrid>(pnlLista, "DBGrid4", 8, 24, 404, kAlturaLista - 32);
    DBGrid4->ReadOnly(true);
    DBGrid4->Options(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    // Two of the four fields get a column. The product code and number would repeat on each row,
    // as the list belongs to one variant and the header panel shows them.
    for (auto [campo, titulo, largura] :
         {std::tuple{"Defeito", "Cod. Barras", 280}, std::tuple{"QtEmb", "Qt.Emb", 80}}) {
        TColumn* c = DBGrid4->Columns().Add();
        c->FieldName(campo);
        c->Title().Caption(titulo);
        c->Width(largura);
    }
    // Needs both the grid and the dataset, so it comes after them here and is released before the
    // dataset in the destructor.
    m_grade = std::make_unique<core::TGradeLigada>(DBGrid4, cdsBarras);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbAlterar->OnClick = [this](TObject* s) { TbAlterarClick(s); };
    TbExcluir->OnClick = [this](TObject* s) { TbExcluirClick(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // The four boxes share one key handler: Esc closes the form from each of them, while Enter
    // acts only in the two entry boxes.
    for (TWinControl* c : std::initializer_list<TWinControl*>{edBarraRelac, edDevi01_QtEmb, edCodProd, edNumero})
        c->OnKeyPress = [this](TObject* s, Char& k) { edBarraRelacKeyPress(s, k); };
    cbBarraRelacQtEmbAlterar->OnClick = [this](TObject* s) { cbBarraRelacQtEmbAlterarClick(s); };
    DBGrid4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid4KeyDown(s, k, sh); };
    DBGrid4->OnTitleClick = [this](TColumn* c) { DBGrid4TitleClick(c); };
}

TFrmCadastroDeProdutos_CodBarRelacional::~TFrmCadastroDeProdutos_CodBarRelacional()
{
    m_grade.reset();
    delete cdsBarras;
    // The global is cleared only when it points to this instance, so destroying another one leaves
    // it alone.
    if (FrmCadastroDeProdutos_CodBarRelacional == this)
        FrmCadastroDeProdutos_CodBarRelacional = nullptr;
}

void TFrmCadastroDeProdutos_CodBarRelacional::Abrir(TForm* pChamadoPeloForm, const std::string& pCodProd,
                                                    const std::string& pNumero)
{
    core::Form_MostrarModalELiberar<TFrmCadastroDeProdutos_CodBarRelacional>(
        FrmCadastroDeProdutos_CodBarRelacional, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [&](TFrmCadastroDeProdutos_CodBarRelacional& f) {
            f.vCodProd = pCodProd;
            f.vNumero = pNumero;
            return true;
        });
}

void TFrmCadastroDeProdutos_CodBarRelacional::FormCreate(TObject*)
{
    edCodProd->ReadOnly(true);
    edNumero->ReadOnly(true);
    edCodProd->TabStop(false);
    edNumero->TabStop(false);
    // EstadoTela takes this as the list's share of the form height. The field starts at 0, so it
    // must be set before the first show.
    vHeightMax_Devi01Grid = kAlturaLista;
    vWidthMax_Devi01Grid = pnlLista->Width();
    // The quantity stays locked until the user ticks the box, so that barcodes can be entered one
    // after the other with a quantity of 1.
    cbBarraRelacQtEmbAlterar->Checked(false);
}

void TFrmCadastroDeProdutos_CodBarRelacional::FormShow(TObject*)
{
    vProd01Incluir = vProd01Alterar = vProd01Excluir = vProd01Pesquisa = true;
    Carregar();
    EstadoTela(false);
}

// Empties the in-memory list and fills it again from one query, with the dataset opened first if
// needed. A variant without barcodes leaves it empty, and EstadoTela then disables change and
// delete.
void TFrmCadastroDeProdutos_CodBarRelacional::Carregar()
{
    edCodProd->Text(vCodProd);
    edNumero->Text(vNumero);
    if (!cdsBarras->Active())
        cdsBarras->Open();
    cdsBarras->EmptyTable();
    std::vector<TCodBarRelacional> linhas;
    TCodBarRelacional_Dados(Conexao()).Listar(vCodProd, vNumero, linhas);
    for (const TCodBarRelacional& l : linhas) {
        cdsBarras->Append();
        cdsBarras->FieldByName("CodProd").AsString(l.CodProd);
        cdsBarras->FieldByName("CodClie").AsString(l.CodClie);
        cdsBarras->FieldByName("Defeito").AsString(l.Defeito);
        cdsBarras->FieldByName("QtEmb").AsInteger(l.QtEmb);
        cdsBarras->Post();
    }
    cdsBarras->First();
}

void TFrmCadastroDeProdutos_CodBarRelacional::EstadoTela(bool pEditando)
{
    // Change and delete act on the current row, so they need at least one; a new entry does not.
    const bool linha = cdsBarras->Active() && !cdsBarras->IsEmpty();
    TbNovo->Enabled(!pEditando);
    TbAlterar->Enabled(!pEditando && linha);
    TbExcluir->Enabled(!pEditando && linha);
    TbGravar->Enabled(pEditando);
    TbCancelar->Enabled(pEditando);
    SbSair->Enabled(true);
    pnlEntrada->Visible(pEditando);
    pnlLista->Visible(!pEditando);
    // Editing gives 25 + 46 + 56 + 90 + 10 = 227 pixels, browsing 25 + 46 + 56 + 260 + 10 = 397.
    ClientHeight(kAlturaTitulo + kAlturaMenu + kAlturaCabecalho + (pEditando ? kAlturaEntrada : vHeightMax_Devi01Grid) +
                 10);
    // The height has just changed, so the form is centred again.
    if (Screen)
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
    // The barcode is part of the key by which the row is found, so a change may touch only the
    // quantity.
    edBarraRelac->Enabled(vOperaBarras != "A");
    edDevi01_QtEmb->Enabled(cbBarraRelacQtEmbAlterar->Checked());
}

void TFrmCadastroDeProdutos_CodBarRelacional::FormKeyPress(TObject*, Char&) {}

void TFrmCadastroDeProdutos_CodBarRelacional::TbNovoClick(TObject*)
{
    // Set before EstadoTela, which would otherwise keep the barcode box locked after an earlier
    // change.
    vOperaBarras = "I";
    EstadoTela(true);
    edBarraRelac->Text("");
    edDevi01_QtEmb->Value(Currency(1));
    if (edBarraRelac->CanFocus())
        edBarraRelac->SetFocus();
}

void TFrmCadastroDeProdutos_CodBarRelacional::TbAlterarClick(TObject*)
{
    if (!cdsBarras->Active() || cdsBarras->IsEmpty())
        return;
    vOperaBarras = "A";
    EstadoTela(true);
    // The boxes take the current row's values, and the save later finds the same row by this
    // barcode.
    edBarraRelac->Text(cdsBarras->FieldByName("Defeito").AsString());
    edDevi01_QtEmb->Value(Currency(cdsBarras->FieldByName("QtEmb").AsInteger()));
    if (edDevi01_QtEmb->CanFocus())
        edDevi01_QtEmb->SetFocus();
}

void TFrmCadastroDeProdutos_CodBarRelacional::TbCancelarClick(TObject*)
{
    // Drops the entry without touching the list; the mode goes first because EstadoTela reads it.
    vOperaBarras.clear();
    EstadoTela(false);
}

// Checks in steps: the barcode's form, the pack quantity, then the lookups in the database. Each
// refusal returns with the entry panel still open, and the list changes only after the row is
// stored.
void TFrmCadastroDeProdutos_CodBarRelacional::TbGravarClick(TObject*)
{
    // Reset first, so that the Enter key's handler cannot take an earlier save's success for this
    // one.
    vGravou = false;
    if (vOperaBarras != "I" && vOperaBarras != "A")
        return;
    const auto focarBarra = [this] {
        if (edBarraRelac->CanFocus())
            edBarraRelac->SetFocus();
    };
    const std::string digitado = edBarraRelac->Text();
    const std::string barra = core::CodBarras_Normalizar(digitado, true);
    // A blank code passes here because it has its own message further down. The "KZQ" profile
    // skips the validity check.
    if (!barra.empty() && !shell::Empresa_Perfil("KZQ") && !core::CodigoBarrasValido(barra, true, false))
        return;
    // When normalising altered the text, the box is emptied and the code has to be entered again.
    // Past this point the normalised code equals what was typed.
    if (barra != digitado) {
        edBarraRelac->Text("");
        focarBarra();
        return;
    }
    edBarraRelac->Text(barra);
    if (barra.empty()) {
        core::Msg_InformacaoForm(this, kCodBarRelacEmBranco, core::cCaixaPadrao);
        focarBarra();
        return;
    }
    int qtEmb = 1;
    // A refused quantity is set back to 1 after the message, and the user saves again.
    if (!CodBarRelacional_QtEmb(edDevi01_QtEmb->Value().ToDouble(), qtEmb)) {
        core::Msg_InformacaoForm(this, kCodBarRelacQtEmbAcima, core::cCaixaPadrao);
        edDevi01_QtEmb->Value(Currency(1));
        if (edDevi01_QtEmb->CanFocus())
            edDevi01_QtEmb->SetFocus();
        return;
    }
    edDevi01_QtEmb->Value(Currency(qtEmb));
    // The guard at the top lets only "I" and "A" through, so anything but "I" is a change here.
    const TCodBarRelacionalOperacao op =
        vOperaBarras == "I" ? TCodBarRelacionalOperacao::Novo : TCodBarRelacionalOperacao::Alterar;
    TCodBarRelacional_Dados dados(Conexao());
    // Both lookups run before the loop starts, since the list is built first. An empty text means
    // no objection, and when both object the duplicate's message is the one shown.
    for (const std::string& recusa : {dados.Duplicado(vCodProd, vNumero, barra, op), dados.CodigoDeProduto(barra)})
        if (!recusa.empty()) {
            core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
            focarBarra();
            return;
        }
    const TCodBarRelacional linha{vCodProd, vNumero, barra, qtEmb};
    // On failure the typed values and the mode stay, so the save can be tried again.
    if (!dados.Gravar(linha, op)) {
        core::Msg_ErroForm(this, kCodBarRelacNaoGravado, core::cCaixaEstreita);
        return;
    }
    // Locates by the full key: a change finds its row and edits it, a new barcode is appended.
    if (cdsBarras->Locate("CodProd;CodClie;Defeito", TValores{TValor(vCodProd), TValor(vNumero), TValor(barra)})) {
        cdsBarras->Edit();
    } else {
        cdsBarras->Append();
        cdsBarras->FieldByName("CodProd").AsString(vCodProd);
        cdsBarras->FieldByName("CodClie").AsString(vNumero);
        cdsBarras->FieldByName("Defeito").AsString(barra);
    }
    // Common to both branches: on an existing row the quantity is the only field that changes.
    cdsBarras->FieldByName("QtEmb").AsInteger(qtEmb);
    cdsBarras->Post();
    edBarraRelac->Text("");
    edDevi01_QtEmb->Value(Currency(1));
    vGravou = true;
    vOperaBarras.clear();
    EstadoTela(false);
    if (DBGrid4->CanFocus())
        DBGrid4->SetFocus();
    core::Msg_InformacaoForm(this, kCodBarRelacGravado, core::cCaixaEstreita);
}

void TFrmCadastroDeProdutos_CodBarRelacional::TbExcluirClick(TObject*)
{
    if (!cdsBarras->Active() || cdsBarras->IsEmpty())
        return;
    if (!core::Msg_Confirmacao(this, kCodBarRelacExcluirPergunta, core::cCaixaEstreita))
        return;
    // The barcode comes from the current row; the quantity handed over is a fixed 1, whatever the
    // row holds.
    const TCodBarRelacional linha{vCodProd, vNumero, cdsBarras->FieldByName("Defeito").AsString(), 1};
    if (!TCodBarRelacional_Dados(Conexao()).Excluir(linha)) {
        core::Msg_ErroForm(this, kCodBarRelacNaoApagado, core::cCaixaEstreita);
        return;
    }
    // The row leaves the list only after the database delete succeeded. EstadoTela then disables
    // change and delete if it was the last one.
    cdsBarras->Delete();
    edBarraRelac->Text("");
    edDevi01_QtEmb->Value(Currency(1));
    EstadoTela(false);
    core::Msg_InformacaoForm(this, kCodBarRelacApagado, core::cCaixaEstreita);
}

void TFrmCadastroDeProdutos_CodBarRelacional::SbSairClick(TObject*)
{
    Close();
}

void TFrmCadastroDeProdutos_CodBarRelacional::btnCloseClick(TObject*)
{
    Close();
}

void TFrmCadastroDeProdutos_CodBarRelacional::edBarraRelacKeyPress(TObject* Sender, Char& Key)
{
    // Esc closes the form even in the middle of an entry, which is then not stored.
    if (Key == Char(27)) {
        Key = core::TECLA_NULA;
        Close();
        return;
    }
    if (Key != core::TECLA_ENTER || (Sender != edBarraRelac && Sender != edDevi01_QtEmb))
        return;
    Key = core::TECLA_NULA;
    // With the quantity unlocked, Enter in the barcode box moves on to it; with it locked, Enter
    // saves at once.
    if (Sender == edBarraRelac && edDevi01_QtEmb->Enabled()) {
        if (edDevi01_QtEmb->CanFocus())
            edDevi01_QtEmb->SetFocus();
        return;
    }
    // Barcodes read one after the other: each stored new one starts the next entry.
    const bool novo = vOperaBarras == "I";
    // The mode was read beforehand because a successful save clears it.
    TbGravarClick(TbGravar);
    if (vGravou && novo)
        TbNovoClick(TbNovo);
}

void TFrmCadastroDeProdutos_CodBarRelacional::cbBarraRelacQtEmbAlterarClick(TObject*)
{
    // Unticking locks the box but keeps the quantity typed so far, and the save still uses it.
    edDevi01_QtEmb->Enabled(cbBarraRelacQtEmbAlterar->Checked());
}

void TFrmCadastroDeProdutos_CodBarRelacional::DBGrid4KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Ctrl+Delete is the grid's own key for deleting a row; swallowed, it leaves TbExcluir, with
    // its question and database delete, as the way to remove one.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

void TFrmCadastroDeProdutos_CodBarRelacional::DBGrid4TitleClick(TColumn* Column)
{
    core::DBGrid_OrdenaPelaColuna(DBGrid4, Column);
}

} // namespace estoque
