// uFrmQtda01Lote.cpp
#include "farmacia/uFrmQtda01Lote.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "core/bibliotecaData.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>

namespace farmacia {

namespace {

// Lets a user pick or register the lots of one medicine, using a single form that shows a
// different panel for a sale, a choice of quantities, or the registration and maintenance of lots.
// Abrir checks its arguments, loads the lots into cdsQtda01Lote and runs the form modally;
// FormShow then picks the panel from vTipoTela. On confirmation the screen is validated,
// CamposFarmaciaLer copies the visible fields into the param members, and DadosGravar writes them
// beside the values kept when the product was loaded. The chosen lot is left in members such as
// vIdLote, vnLote and vLoja for the caller. Both grids sit on the same table, so they share its
// cursor.
TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }
// Answers null while the data module does not exist, so the constructor can still build the form
// and its lists. Conexao dereferences DMMaster without a test and is meant for work that needs the
// database.
TIBCConnection* ConexaoSeHouver() { return shell::DMMaster ? &shell::DMMaster->IBServer : nullptr; }

// A code as the lists key it: "2" for 2, 2.0, "02"; empty for null or a blank text.
std::string CodigoDe(const TValor& v)
{
    if (v.IsNull())
        return "";
    // A numeric field can arrive as a real, and its text might then carry decimals. A whole value
    // such as 2.0 goes through an integer and gives "2"; 2.5 is not whole and falls through to the
    // text path below.
    if (v.tipo() == TValor::Real || v.tipo() == TValor::Moeda) {
        const double d = v.AsFloat();
        if (d == std::floor(d))
            return std::to_string(static_cast<long long>(d));
    }
    const std::string s = Trim(v.AsString());
    // The default of -1 marks a text that is no number. "02" converts to 2 and comes back as "2",
    // while a code with letters comes back trimmed and otherwise unchanged.
    const int n = core::StrParaInteiroPadrao(s, -1);
    return n >= 0 ? std::to_string(n) : s;
}

} // namespace

// Builds every control in code. The order matters: the lists are filled before the lookup fields
// made from them, the lots table is created before the grid models that point at it, and the
// default choices come last, when their fields exist.
TfrmQtda01Lote::TfrmQtda01Lote(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    Name("frmQtda01Lote");
    Caption("");
    Position(poScreenCenter);
    KeyPreview(true);
    OnShow = [this](TObject*) { FormShow(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
    OnKeyDown = [this](TObject*, Word& k, TShiftState s) { FormKeyDown(k, s); };

    Qtda01Lote_ListaCriar(cdsQtda01Lote);
    cdsQtda01Lote.Name("cdsQtda01Lote");
    // Runs before each row is stored, so a quantity typed as -3 is kept as 3. A null quantity
    // stays null, which keeps a row nobody filled apart from one filled with zero.
    cdsQtda01Lote.BeforePost = [](TDataSet& ds) {
        TField& q = ds.FieldByName("Qtdade");
        if (!q.IsNull() && q.AsFloat() < 0)
            q.AsFloat(std::fabs(q.AsFloat()));
    };
    // These lists must be loaded before the first lookup field is created, because Lista copies
    // their rows into the field's items once. Rows loaded afterwards would not appear in the
    // fields.
    Qtda01Lote_ListasCopiar(ConexaoSeHouver(),
                            {cdsProd01_UnFarm, cdsProd01_Conselho, cdsProd01_Receituario, cdsProd01_UsoMedicamento,
                             cdsProd01_ClasseTerapeutica, cdsProd01_UsoProlongado, cdsSngpcItem_MotivoPerda, cdsUF});

    // The label is 18 high beside a field of 22, so it is placed 3 pixels lower to line up with
    // the field of the same row.
    const auto rotulo = [](TWinControl* pai, const std::string& texto, int x, int y, int w) {
        return core::Controle_RotuloNomeado(pai, "", texto, x, y + 3, w, 18);
    };
    const auto edit = [](TWinControl* pai, const char* nome, int x, int y, int w, int tam) {
        TEdit* e = core::Controle_NaTela<TEdit>(pai, x, y, w, 22);
        e->Name(nome);
        if (tam > 0)
            e->MaxLength(tam);
        return e;
    };
    // Creates the field and registers it through Lista in one step. A combo created without that
    // registration would make Chave answer an empty text and ChaveDefinir clear its choice.
    const auto lookup = [this](TWinControl* pai, const char* nome, int x, int y, int w, TVirtualTable& lista,
                               const std::string& chave, const std::string& mostrado) {
        auto* c = core::Controle_NaTela<TDBLookupComboBox>(pai, x, y, w, 22);
        c->Name(nome);
        c->Style(csDropDownList);
        Lista(c, lista, chave, mostrado);
        return c;
    };
    const auto painel = [](TWinControl* pai, const char* nome, int x, int y, int w, int h) {
        TPanel* p = core::Controle_NaTela<TPanel>(pai, x, y, w, h);
        p->Name(nome);
        p->Caption("");
        return p;
    };
    const auto botao = [](TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w) {
        TButton* b = core::Controle_NaTela<TButton>(pai, x, y, w, 26);
        b->Name(nome);
        b->Caption(legenda);
        return b;
    };
    // Each key goes through the numeric filter and is replaced by what the filter returns. The
    // handler captures the field pointer by value because it runs long after this helper's
    // parameter is gone.
    const auto digitos = [](TEdit* e) {
        e->OnKeyPress = [e](TObject*, Char& k) { k = core::TeclaNumericaTEdit(e, k, false); };
    };

    // The product, read only, above every panel.
    edtCodProd = edit(this, "edtCodProd", 8, 6, 60, 0);
    edtNumero = edit(this, "edtNumero", 72, 6, 40, 0);
    edtDescr = edit(this, "edtDescr", 116, 6, 360, 0);
    edtRefe = edit(this, "edtRefe", 480, 6, 132, 0);
    for (TEdit* e : {edtCodProd, edtNumero, edtDescr, edtRefe}) {
        e->ReadOnly(true);
        e->TabStop(false);
    }

    // ---- sale panel
    PnlConsultarLote = painel(this, "PnlConsultarLote", 0, 32, 620, 430);
    rotulo(PnlConsultarLote, "Nº lote", 8, 6, 60);
    EdtCons_nLote = edit(PnlConsultarLote, "EdtCons_nLote", 70, 6, 180, 20);
    EdtCons_nLote->CharCase(ecUpperCase);
    EdtCons_nLote->OnChange = [this](TObject*) { EdtCons_nLoteChange(); };
    // FormKeyDown leaves this field's keys alone, so Enter has to be handled here: it moves to the
    // list, on the row the search has already reached. Zeroing the key marks it as used.
    EdtCons_nLote->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_RETURN) {
            k = 0;
            if (DBGrid1->CanFocus())
                DBGrid1->SetFocus();
        }
    };
    DBGrid1 = new TDBGrid(PnlConsultarLote);
    DBGrid1->Parent(PnlConsultarLote);
    DBGrid1->Name("DBGrid1");
    DBGrid1->SetBounds(8, 34, 604, 150);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(DBGrid1->Options() | dgRowSelect);
    DBGrid1->TabNasCelulas(false);  // a list to pick from: Tab goes on to the prescription
    // This table of columns is used twice: here for the sale list, and again for the transfer
    // grid, which adds Qtdade after them. A change here therefore alters both grids, and DBGrid2's
    // list of read-only columns must follow it.
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"Loja", "Loja", 50}, {"nLote", "Nº lote", 180}, {"dFab", "Fabricação", 110}, {"dVal", "Validade", 110},
        {"Estoque", "Estoque", 100}};
    for (auto [campo, titulo, largura] : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, campo, titulo, largura, false);
    // The form owns the model and the grid only points at it, so the destructor detaches the grid
    // first. The second model is built over the same cdsQtda01Lote; moving or sorting through one
    // grid is seen by the other.
    m_modelo1 = std::make_unique<TDataSetModel>(&cdsQtda01Lote);
    DBGrid1->Modelo(m_modelo1.get());
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    // A pick in this list confirms the sale only while the sale's buttons are shown. In the
    // maintenance the same grid appears with Panel1 hidden, and a pick must not run the sale's
    // validation there.
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject*) {
        if (Panel1->Visible())
            btnOKClick();
    });

    Panel4 = painel(PnlConsultarLote, "Panel4", 8, 190, 604, 188);
    // The fields sit in a grid of columns 200 pixels wide and rows 29 high, each cell holding a
    // label of 100 and a field of 92. Column 2 of row 3 thus starts at x = 408, y = 95. The
    // helpers are reused for the transfer and registration panels.
    const auto x = [](int col) { return 8 + col * 200; };
    const auto y = [](int linha) { return 8 + linha * 29; };
    rotulo(Panel4, "CID", x(0), y(0), 100);
    edtPaciente_Cid = edit(Panel4, "edtPaciente_Cid", x(0) + 100, y(0), 92, 10);
    edtPaciente_Cid->CharCase(ecUpperCase);
    rotulo(Panel4, "Id", x(1), y(0), 100);
    edtPrescritor_IdPrescritor = edit(Panel4, "edtPrescritor_IdPrescritor", x(1) + 100, y(0), 92, 6);
    edtPrescritor_IdPrescritor->ReadOnly(true);
    edtPrescritor_IdPrescritor->TabStop(false);
    rotulo(Panel4, "UF", x(2), y(0), 100);
    edtPrescritor_UF = lookup(Panel4, "edtPrescritor_UF", x(2) + 100, y(0), 92, cdsUF, "UF_COD_IBGE", "UF");
    rotulo(Panel4, "Conselho", x(0), y(1), 100);
    edtPrescritor_ProfConselho =
        lookup(Panel4, "edtPrescritor_ProfConselho", x(0) + 100, y(1), 92, cdsProd01_Conselho, "Sigla", "Sigla");
    // Entering and leaving the council work as a pair: the entry keeps the council in vTmpOld, and
    // the exit compares with it to decide between clearing the prescriber and looking it up.
    edtPrescritor_ProfConselho->OnEnter = [this](TObject*) { edtPrescritor_ProfConselhoEnter(); };
    edtPrescritor_ProfConselho->OnExit = [this](TObject*) { edtPrescritor_ProfConselhoExit(); };
    rotulo(Panel4, "Nº Reg.", x(1), y(1), 100);
    edtPrescritor_ProfNRegistro = edit(Panel4, "edtPrescritor_ProfNRegistro", x(1) + 100, y(1), 92, 8);
    edtPrescritor_ProfNRegistro->CharCase(ecUpperCase);
    edtPrescritor_ProfNRegistro->OnEnter = [this](TObject*) { edtPrescritor_ProfNRegistroEnter(); };
    edtPrescritor_ProfNRegistro->OnExit = [this](TObject*) { edtPrescritor_ProfNRegistroExit(); };
    rotulo(Panel4, "Prescritor", x(0), y(2), 100);
    // As long as the customer's name column.
    edtPrescritor_Nome = edit(Panel4, "edtPrescritor_Nome", x(0) + 100, y(2), 492, 60);
    edtPrescritor_Nome->CharCase(ecUpperCase);
    rotulo(Panel4, "Tipo receituario", x(0), y(3), 100);
    edtProd01_Receituario = lookup(Panel4, "edtProd01_Receituario", x(0) + 100, y(3), 92, cdsProd01_Receituario,
                                   "Id", "Descricao");
    rotulo(Panel4, "Uso", x(1), y(3), 100);
    edtProd01_UsoMedicamento = lookup(Panel4, "edtProd01_UsoMedicamento", x(1) + 100, y(3), 92,
                                      cdsProd01_UsoMedicamento, "Id", "Descricao");
    rotulo(Panel4, "Unidade", x(2), y(3), 100);
    edtProd01_UnFarm = lookup(Panel4, "edtProd01_UnFarm", x(2) + 100, y(3), 92, cdsProd01_UnFarm, "Id", "Descr");
    rotulo(Panel4, "Registro MS", x(0), y(4), 100);
    edtProd01_RegistroMS = edit(Panel4, "edtProd01_RegistroMS", x(0) + 100, y(4), 92, 14);
    digitos(edtProd01_RegistroMS);
    rotulo(Panel4, "Nº notificação", x(1), y(4), 100);
    edtSngpc_NNotifMed = edit(Panel4, "edtSngpc_NNotifMed", x(1) + 100, y(4), 92, 10);
    edtSngpc_NNotifMed->Hint("Nº notificação medicamento");
    digitos(edtSngpc_NNotifMed);
    rotulo(Panel4, "Data prescrição", x(2), y(4), 100);
    edtSngpc_DPrescrMed = Controle_NaTela<TDateEdit>(Panel4, x(2) + 100, y(4), 92, 22);
    edtSngpc_DPrescrMed->Name("edtSngpc_DPrescrMed");
    edtSngpc_DPrescrMed->Hint("Data prescrição do medicamento");
    rotulo(Panel4, "Classe terapêutica", x(0), y(5), 100);
    edtProd01_ClasseTerapeutica = lookup(Panel4, "edtProd01_ClasseTerapeutica", x(0) + 100, y(5), 92,
                                         cdsProd01_ClasseTerapeutica, "Id", "Nome");
    rotulo(Panel4, "Uso prolongado", x(1), y(5), 100);
    edtSngpc_usoProlongado = lookup(Panel4, "edtSngpc_usoProlongado", x(1) + 100, y(5), 92, cdsProd01_UsoProlongado,
                                    "Id", "Nome");

    Panel1 = painel(PnlConsultarLote, "Panel1", 8, 384, 604, 38);
    btnOkSemLote = botao(Panel1, "btnOkSemLote", "&Vender sem lote", 6, 6, 130);
    btnOkSemLote->OnClick = [this](TObject*) { btnOkSemLoteClick(); };
    btnOK = botao(Panel1, "btnOK", "&Ok", 412, 6, 90);
    btnOK->OnClick = [this](TObject*) { btnOKClick(); };
    btnCancelar = botao(Panel1, "btnCancelar", "&Cancelar", 508, 6, 90);
    btnCancelar->Cancel(true);
    btnCancelar->OnClick = [this](TObject*) { btnCancelarClick(); };
    // The order in which Enter walks the sale's fields, used by ProximoCampo. It is kept apart
    // from the layout: the prescriber's name comes before the state here, though the state sits
    // higher on the panel. A new field must be added here to be reached with Enter.
    m_ordemVenda = {EdtCons_nLote,
                    DBGrid1,
                    edtPaciente_Cid,
                    edtPrescritor_ProfConselho,
                    edtPrescritor_ProfNRegistro,
                    edtPrescritor_Nome,
                    edtPrescritor_UF,
                    edtProd01_Receituario,
                    edtProd01_UsoMedicamento,
                    edtProd01_UnFarm,
                    edtProd01_RegistroMS,
                    edtSngpc_NNotifMed,
                    edtSngpc_DPrescrMed,
                    edtProd01_ClasseTerapeutica,
                    edtSngpc_usoProlongado,
                    btnOK};

    // ---- transfer panel
    PnlLoteSelQt = painel(this, "PnlLoteSelQt", 0, 32, 620, 320);
    DBGrid2 = new TDBGrid(PnlLoteSelQt);
    DBGrid2->Parent(PnlLoteSelQt);
    DBGrid2->Name("DBGrid2");
    DBGrid2->SetBounds(8, 8, 604, 180);
    for (auto [campo, titulo, largura] : colunas)
        core::DBGrid_AdicionaColuna(DBGrid2, campo, titulo, largura, false);
    core::DBGrid_AdicionaColuna(DBGrid2, "Qtdade", "Qtdade", 90, false);
    m_modelo2 = std::make_unique<TDataSetModel>(&cdsQtda01Lote);
    DBGrid2->Modelo(m_modelo2.get());
    // The lot's own data is locked and just Qtdade takes typing, since this panel distributes a
    // quantity among existing lots and does not correct them.
    core::DBGrid_ColunasEditaveis(DBGrid2, {"Loja", "nLote", "dFab", "dVal", "Estoque"}, false, true);
    core::DBGrid_ColunaEditavel(DBGrid2, "Qtdade", true, true);
    DBGrid2->OnKeyDown = [this](TObject*, Word& k, TShiftState s) { DBGrid2KeyDown(k, s); };

    Panel7 = painel(PnlLoteSelQt, "Panel7", 8, 194, 604, 70);
    rotulo(Panel7, "Classe terapêutica", x(0), y(0), 100);
    edtProd01_ClasseTerapeutica2 = lookup(Panel7, "edtProd01_ClasseTerapeutica2", x(0) + 100, y(0), 92,
                                          cdsProd01_ClasseTerapeutica, "Id", "Nome");
    rotulo(Panel7, "Uso", x(1), y(0), 100);
    edtProd01_UsoMedicamento2 = lookup(Panel7, "edtProd01_UsoMedicamento2", x(1) + 100, y(0), 92,
                                       cdsProd01_UsoMedicamento, "Id", "Descricao");
    rotulo(Panel7, "Tipo receituario", x(2), y(0), 100);
    edtProd01_Receituario2 = lookup(Panel7, "edtProd01_Receituario2", x(2) + 100, y(0), 92, cdsProd01_Receituario,
                                    "Id", "Descricao");
    rotulo(Panel7, "Unidade", x(0), y(1), 100);
    edtProd01_UnFarm2 = lookup(Panel7, "edtProd01_UnFarm2", x(0) + 100, y(1), 92, cdsProd01_UnFarm, "Id", "Descr");
    rotulo(Panel7, "Registro MS", x(1), y(1), 100);
    edtProd01_RegistroMS2 = edit(Panel7, "edtProd01_RegistroMS2", x(1) + 100, y(1), 92, 14);
    digitos(edtProd01_RegistroMS2);
    rotulo(Panel7, "Motivo da perda", x(2), y(1), 100);
    edtSngpcItem_PerdaTipo2 = lookup(Panel7, "edtSngpcItem_PerdaTipo2", x(2) + 100, y(1), 92,
                                     cdsSngpcItem_MotivoPerda, "Id", "Nome");

    Panel5 = painel(PnlLoteSelQt, "Panel5", 8, 272, 604, 38);
    SpeedButton2 = botao(Panel5, "SpeedButton2", "&Ok", 412, 6, 90);
    SpeedButton2->OnClick = [this](TObject*) { SpeedButton2Click(); };
    SpeedButton1 = botao(Panel5, "SpeedButton1", "&Cancelar", 508, 6, 90);
    SpeedButton1->OnClick = [this](TObject*) { SpeedButton1Click(); };

    // ---- registration panel: the lot, the product's pharmacy fields and the buttons
    cdsLoja.FieldDefs().Add("CODLOJA", ftString, 2);
    cdsLoja.FieldDefs().Add("DESCLOJA", ftString, 60);
    cdsLoja.Open();
    // The stores must be in cdsLoja before Edt_Loja is created below, for the same reason as the
    // other lists: the field takes its items at creation.
    Qtda01Lote_LojasLer(ConexaoSeHouver(), cdsLoja);
    PnlCadastrarLote = painel(this, "PnlCadastrarLote", 0, 32, 620, 170);
    rotulo(PnlCadastrarLote, "Loja", x(0), y(0), 100);
    Edt_Loja = lookup(PnlCadastrarLote, "Edt_Loja", x(0) + 100, y(0), 92, cdsLoja, "CODLOJA", "DESCLOJA");
    rotulo(PnlCadastrarLote, "Nº lote", x(1), y(0), 100);
    Edt_nLote = edit(PnlCadastrarLote, "Edt_nLote", x(1) + 100, y(0), 292, 20);
    Edt_nLote->CharCase(ecUpperCase);
    Edt_nLote->OnExit = [this](TObject*) { Edt_nLoteExit(); };
    // An invisible field that carries the id of the lot being edited. CamposCadastroPreencher
    // fills it, CamposCadastroLimpar empties it, and LoteGravar reads it: an empty text there
    // means a lot without an id yet.
    Edt_Id = edit(PnlCadastrarLote, "Edt_Id", 0, 0, 10, 0);
    Edt_Id->Visible(false);
    rotulo(PnlCadastrarLote, "Fabricação", x(0), y(1), 100);
    Edt_dFab = Controle_NaTela<TDateEdit>(PnlCadastrarLote, x(0) + 100, y(1), 92, 22);
    Edt_dFab->Name("Edt_dFab");
    rotulo(PnlCadastrarLote, "Validade ", x(1), y(1), 100);
    Edt_dVal = Controle_NaTela<TDateEdit>(PnlCadastrarLote, x(1) + 100, y(1), 92, 22);
    Edt_dVal->Name("Edt_dVal");
    // The label is kept because CadastroMostrar shows or hides it together with the stock field.
    m_rotuloEstoque = rotulo(PnlCadastrarLote, "Estoque", x(2), y(1), 100);
    Edt_Estoque = edit(PnlCadastrarLote, "Edt_Estoque", x(2) + 100, y(1), 92, 12);
    rotulo(PnlCadastrarLote, "Código ANVISA", x(0), y(2), 100);
    edt_cProdANVISA = edit(PnlCadastrarLote, "edt_cProdANVISA", x(0) + 100, y(2), 92, 13);
    edt_cProdANVISA->CharCase(ecUpperCase);
    edt_cProdANVISA->OnExit = [this](TObject*) { edt_cProdANVISAExit(); };
    rotulo(PnlCadastrarLote, "Registro MS", x(1), y(2), 100);
    edt_Prod01_RegistroMS = edit(PnlCadastrarLote, "edt_Prod01_RegistroMS", x(1) + 100, y(2), 92, 14);
    digitos(edt_Prod01_RegistroMS);
    rotulo(PnlCadastrarLote, "Unidade", x(2), y(2), 100);
    edt_Prod01_UnFarm =
        lookup(PnlCadastrarLote, "edt_Prod01_UnFarm", x(2) + 100, y(2), 92, cdsProd01_UnFarm, "Id", "Descr");
    rotulo(PnlCadastrarLote, "Tipo de Receituario", x(0), y(3), 100);
    edt_Receituario = lookup(PnlCadastrarLote, "edt_Receituario", x(0) + 100, y(3), 92, cdsProd01_Receituario, "Id",
                             "Descricao");
    rotulo(PnlCadastrarLote, "Tipo de Uso", x(1), y(3), 100);
    edt_UsoMedicamento = lookup(PnlCadastrarLote, "edt_UsoMedicamento", x(1) + 100, y(3), 92,
                                cdsProd01_UsoMedicamento, "Id", "Descricao");
    rotulo(PnlCadastrarLote, "Classe terapêutica", x(2), y(3), 100);
    edt_Prod01_ClasseTerapeutica = lookup(PnlCadastrarLote, "edt_Prod01_ClasseTerapeutica", x(2) + 100, y(3), 92,
                                          cdsProd01_ClasseTerapeutica, "Id", "Nome");
    btnSalvarLimpar = botao(PnlCadastrarLote, "btnSalvarLimpar", "Limpar", 8, y(4) + 6, 90);
    btnSalvarLimpar->OnClick = [this](TObject*) { btnSalvarLimparClick(); };
    btnSalvarOK = botao(PnlCadastrarLote, "btnSalvarOK", "&Salvar", 412, y(4) + 6, 90);
    btnSalvarOK->OnClick = [this](TObject*) { btnSalvarOKClick(); };
    btnSalvarCancelar = botao(PnlCadastrarLote, "btnSalvarCancelar", "&Cancelar", 508, y(4) + 6, 90);
    btnSalvarCancelar->OnClick = [this](TObject*) { btnSalvarCancelarClick(); };
    // The Enter order of the registration. In practice FormKeyDown saves at the last lot field, so
    // the pharmacy fields after it are walked when the focus is already among them.
    m_ordemCadastro = {Edt_Loja,        Edt_nLote,          Edt_dFab,         Edt_dVal,
                       Edt_Estoque,     edt_cProdANVISA,    edt_Prod01_RegistroMS, edt_Prod01_UnFarm,
                       edt_Receituario, edt_UsoMedicamento, edt_Prod01_ClasseTerapeutica, btnSalvarOK};
    DBGrid1->OnDblClick = [this](TObject*) { DBGrid1DblClick(); };

    vPnlCadastrarLote_Width = PnlCadastrarLote->Width();
    vPnlCadastrarLote_Height = PnlCadastrarLote->Height();
    vPnlConsultarLote_Width = PnlConsultarLote->Width();
    vPnlConsultarLote_Height = PnlConsultarLote->Height();
    vPnlLoteSelQt_Width = PnlLoteSelQt->Width();
    vPnlLoteSelQt_Height = PnlLoteSelQt->Height();
    // All panels start hidden; FormShow reveals the one the screen type asks for.
    for (TPanel* p : {PnlConsultarLote, PnlLoteSelQt, PnlCadastrarLote})
        p->Visible(false);
    // The provisional size is that of the sale panel plus the 32 pixels of the product line above
    // it, 620 by 462. FormShow sets the size again for the panel it shows.
    ClientWidth(vPnlConsultarLote_Width);
    ClientHeight(vPnlConsultarLote_Height + 32);
    // The sale panel's medicine use starts on the first use; name and state open only for a new prescriber.
    ChaveDefinir(edtProd01_UsoMedicamento, "1");
    // Two blank values select the council "CRM" and leave the number empty, the usual start of a
    // prescription.
    setPrescritor_Conselho("", "");
    edtPrescritor_Nome->Enabled(false);
    edtPrescritor_UF->Enabled(false);
}

// The models are members of the form and the grids still point at them, so the grids let go before
// the members are destroyed.
TfrmQtda01Lote::~TfrmQtda01Lote()
{
    DBGrid1->Modelo(nullptr);
    DBGrid2->Modelo(nullptr);
}

// ---------------------------------------------------------------- lookup fields

void TfrmQtda01Lote::Lista(TDBLookupComboBox* pCampo, TVirtualTable& pLista, const std::string& pChave,
                           const std::string& pMostrado)
{
    pCampo->KeyField(pChave);
    pCampo->ListField(pMostrado);
    // Keeps the address of the list, not a copy, so the list must live as long as the field. The
    // link between them is by position: item 0 is row 1. A list reordered or filtered after this
    // point would make Chave answer the key of another row.
    m_listas[pCampo] = {&pLista, pChave, pMostrado};
    pCampo->Items().Clear();
    for (pLista.First(); !pLista.Eof(); pLista.Next())
        pCampo->Items().Add(pLista.FieldByName(pMostrado).AsString());
    pCampo->ItemIndex(-1);
}

// Turns the selected item back into its key by going to the row of the same position, item i being
// row i + 1. It answers an empty text when nothing is selected, the field was not registered or
// the position is past the last row. It moves the list's cursor, and several fields share one
// list, so a loop over a list must not call it for a field of that list.
std::string TfrmQtda01Lote::Chave(TDBLookupComboBox* pCampo)
{
    const auto it = m_listas.find(pCampo);
    const int i = pCampo->ItemIndex();
    if (it == m_listas.end() || i < 0 || i >= it->second.lista->RecordCount())
        return "";
    it->second.lista->RecNo(i + 1);
    return Trim(it->second.lista->FieldByName(it->second.chave).AsString());
}

// Selects the item whose key equals pChave, or clears the choice when the key is empty or not in
// the list. The list's side is trimmed but pChave is compared as it comes, so "02" does not find
// "2"; callers normalise codes with CodigoDe first.
void TfrmQtda01Lote::ChaveDefinir(TDBLookupComboBox* pCampo, const std::string& pChave)
{
    const auto it = m_listas.find(pCampo);
    int indice = -1;
    if (it != m_listas.end() && !pChave.empty()) {
        TVirtualTable& l = *it->second.lista;
        int i = 0;
        for (l.First(); !l.Eof(); l.Next(), ++i)
            if (Trim(l.FieldByName(it->second.chave).AsString()) == pChave) {
                indice = i;
                break;
            }
    }
    pCampo->ItemIndex(indice);
}

// The text is read only when an item is selected, so nothing left in the field can pass for a
// description.
std::string TfrmQtda01Lote::TextoMostrado(TDBLookupComboBox* pCampo)
{
    return pCampo->ItemIndex() < 0 ? "" : Trim(pCampo->Text());
}

int TfrmQtda01Lote::UnFarm_UnRefParaId(const std::string& pUnRef)
{
    // The namespace prefix is needed: inside the class the plain name means this method, which
    // hides the free function that takes the list. The same holds for the reverse conversion
    // below.
    return farmacia::UnFarm_UnRefParaId(cdsProd01_UnFarm, pUnRef);
}

std::string TfrmQtda01Lote::UnFarm_IdParaUnRef(int pId)
{
    return farmacia::UnFarm_IdParaUnRef(cdsProd01_UnFarm, pId);
}

// ---------------------------------------------------------------- presets

void TfrmQtda01Lote::setPrescritor_Conselho(const std::string& pProfConselho, const std::string& pProfNRegistro)
{
    ChaveDefinir(edtPrescritor_ProfConselho, Trim(pProfConselho).empty() ? "CRM" : Trim(pProfConselho));
    edtPrescritor_ProfNRegistro->Text(pProfNRegistro);
}

void TfrmQtda01Lote::setPrescritor_ConselhoCds(TDataSet& pDataSet, const std::string& pFieldProfConselho,
                                               const std::string& pFieldProfNRegistro)
{
    setPrescritor_Conselho(pDataSet.FieldByName(pFieldProfConselho).AsString(),
                           pDataSet.FieldByName(pFieldProfNRegistro).AsString());
}

void TfrmQtda01Lote::setRemSngpcItem(const std::string& pCid, const std::string& pNNotifMed,
                                     const TValor& pDPrescrMed)
{
    edtPaciente_Cid->Text(pCid);
    edtSngpc_NNotifMed->Text(pNNotifMed);
    // The value is tested as text before it is read as a date, so a blank one sets 0, meaning no
    // prescription date, and is not converted.
    if (Trim(pDPrescrMed.AsString()).empty())
        edtSngpc_DPrescrMed->Date(0);
    else
        edtSngpc_DPrescrMed->Date(pDPrescrMed.AsDateTime());
}

void TfrmQtda01Lote::setRemSngpcItemCds(TDataSet& pDataSet, const std::string& pFieldCid,
                                        const std::string& pFieldNNotifMed, const std::string& pFieldDPrescrMed)
{
    setRemSngpcItem(pDataSet.FieldByName(pFieldCid).AsString(), pDataSet.FieldByName(pFieldNNotifMed).AsString(),
                    pDataSet.FieldByName(pFieldDPrescrMed).Value());
}

// Like the setters after it, stores the value both as the current one and as the Old one.
// Carregados later hands the Old values to the writing together with those read from the screen,
// so calling a setter means "this is what the product has", not "the user changed this".
void TfrmQtda01Lote::setProd01_cProdANVISA(const std::string& pValue)
{
    paramcProdANVISA = paramcProdANVISAOld = pValue;
    edt_cProdANVISA->Text(pValue);
}

void TfrmQtda01Lote::setProd01_RegistroMS(const std::string& pRegistroMS)
{
    paramRegistroMS = paramRegistroMSOld = pRegistroMS;
    // Each panel has its own field for the registration number. All three are filled because
    // CamposFarmaciaLer reads the one of the panel in use.
    for (TEdit* e : {edtProd01_RegistroMS, edtProd01_RegistroMS2, edt_Prod01_RegistroMS})
        e->Text(pRegistroMS);
}

void TfrmQtda01Lote::setProd01_UnFarm(const std::string& pUnFarm)
{
    // The unit is kept as its stored text, while the fields work with the list's id.
    // CamposFarmaciaLer needs the Old text to give back a unit the user did not touch.
    paramProd01_Un = paramProd01_UnOld = pUnFarm;
    const std::string id = std::to_string(UnFarm_UnRefParaId(pUnFarm));
    for (TDBLookupComboBox* c : {edtProd01_UnFarm, edtProd01_UnFarm2, edt_Prod01_UnFarm})
        ChaveDefinir(c, id);
}

void TfrmQtda01Lote::setProd01_FarmRec(const TValor& pFarmRec)
{
    // The code is normalised before the search because the lists compare keys as text: a stored
    // 2.0 or "02" becomes "2" and finds its item. A null becomes an empty code and clears the
    // three fields.
    paramProd01_FarmRec = paramProd01_FarmRecOld = CodigoDe(pFarmRec);
    for (TDBLookupComboBox* c : {edtProd01_Receituario, edtProd01_Receituario2, edt_Receituario})
        ChaveDefinir(c, paramProd01_FarmRec);
    // Read back from the sale field, so it must come after the loop that selects the item; before
    // it, the description would be the previous product's.
    paramProd01_FarmRecDescricao = TextoMostrado(edtProd01_Receituario);
}

void TfrmQtda01Lote::setProd01_FarmUso(const TValor& pFarmUso)
{
    // A product without a use clears the fields, including the first use that the constructor had
    // selected.
    paramProd01_FarmUso = paramProd01_FarmUsoOld = CodigoDe(pFarmUso);
    for (TDBLookupComboBox* c : {edtProd01_UsoMedicamento, edtProd01_UsoMedicamento2, edt_UsoMedicamento})
        ChaveDefinir(c, paramProd01_FarmUso);
    paramProd01_FarmUsoDescricao = TextoMostrado(edtProd01_UsoMedicamento);
}

void TfrmQtda01Lote::setProd01_ClasseTerapeutica(const TValor& pValue)
{
    paramProd01_ClasseTerapeutica = paramProd01_ClasseTerapeuticaOld = CodigoDe(pValue);
    for (TDBLookupComboBox* c :
         {edtProd01_ClasseTerapeutica, edtProd01_ClasseTerapeutica2, edt_Prod01_ClasseTerapeutica})
        ChaveDefinir(c, paramProd01_ClasseTerapeutica);
}

// The loss reason exists on the transfer panel alone. LotesCarregar does not set it, so a value
// given by the caller survives the loading of the product.
void TfrmQtda01Lote::setSngpcItem_Perda(const TValor& pTipoId)
{
    paramSngpcItem_PerdaTipo = paramSngpcItem_PerdaTipoOld = CodigoDe(pTipoId);
    ChaveDefinir(edtSngpcItem_PerdaTipo2, paramSngpcItem_PerdaTipo);
}

void TfrmQtda01Lote::setProd01_cProdANVISACds(TDataSet& d, const std::string& f)
{
    setProd01_cProdANVISA(d.FieldByName(f).AsString());
}
void TfrmQtda01Lote::setProd01_RegistroMSCds(TDataSet& d, const std::string& f)
{
    setProd01_RegistroMS(d.FieldByName(f).AsString());
}
void TfrmQtda01Lote::setProd01_UnFarmCds(TDataSet& d, const std::string& f) { setProd01_UnFarm(d.FieldByName(f).AsString()); }
void TfrmQtda01Lote::setProd01_FarmRecCds(TDataSet& d, const std::string& f) { setProd01_FarmRec(d.FieldByName(f).Value()); }
void TfrmQtda01Lote::setProd01_FarmUsoCds(TDataSet& d, const std::string& f) { setProd01_FarmUso(d.FieldByName(f).Value()); }
void TfrmQtda01Lote::setProd01_ClasseTerapeuticaCds(TDataSet& d, const std::string& f)
{
    setProd01_ClasseTerapeutica(d.FieldByName(f).Value());
}
void TfrmQtda01Lote::setSngpcItem_PerdaCds(TDataSet& d, const std::string& f)
{
    setSngpcItem_Perda(d.FieldByName(f).Value());
}

// ---------------------------------------------------------------- product, store, lots

bool TfrmQtda01Lote::setProduto(const std::string& pCodProd, const std::string& pNumero)
{
    // The check answers a text, empty when the product and number are accepted. The members change
    // only after it passes, so a refused call keeps the previous product.
    const std::string erro = Qtda01Lote_ProdutoConferir(pCodProd, pNumero);
    if (!erro.empty()) {
        core::Msg_InformacaoForm(this, erro, core::cCaixaPadrao);
        return false;
    }
    vCodProd = Trim(pCodProd);
    vNumero = Trim(pNumero);
    return true;
}

bool TfrmQtda01Lote::setLoja(const std::string& pLoja)
{
    const std::string erro = Qtda01Lote_LojaConferir(pLoja);
    if (!erro.empty()) {
        core::Msg_InformacaoForm(this, erro, core::cCaixaPadrao);
        return false;
    }
    vLoja = Trim(pLoja);
    return true;
}

// Leaves one lot in the members the caller reads after the form closes. A lot that comes without a
// store does not erase vLoja, so the store given on opening stays valid.
void TfrmQtda01Lote::Escolher(const TQtda01LoteEscolhido& pLote)
{
    vIdLote = pLote.IdLote;
    vnLote = pLote.nLote;
    vdFab = pLote.dFab;
    vdVal = pLote.dVal;
    vEstoque = pLote.Estoque;
    if (!pLote.Loja.empty())
        vLoja = pLote.Loja;
}

// Reads the product into the heading and the pharmacy fields, then its lots into cdsQtda01Lote.
// False covers a failed read as well as a product without lots; the message appears only for the
// latter and only when asked for.
bool TfrmQtda01Lote::LotesCarregar(bool pShowMessage)
{
    // The lot chosen before is remembered so that a reload can put the cursor back on it. Only the
    // cursor returns: vIdLote stays empty until a lot is chosen again through Escolher.
    const std::string lembrado = Trim(vIdLote);
    vIdLote.clear();
    cdsQtda01Lote.EmptyTable();
    TQtda01LoteProduto produto;
    if (!Qtda01Lote_ProdutoLer(Conexao(), vCodProd, produto))
        return false;
    edtCodProd->Text(vCodProd);
    edtNumero->Text(vNumero);
    edtDescr->Text(produto.Descr);
    edtRefe->Text(produto.Refe);
    // These setters overwrite both the fields and their Old values. A reload therefore discards
    // whatever was typed in the pharmacy fields and not yet saved, and must come after the saving.
    setProd01_cProdANVISA(produto.cProdANVISA);
    setProd01_RegistroMS(produto.RegistroMS);
    setProd01_UnFarm(produto.Un);
    setProd01_FarmRec(TValor(produto.FarmRec));
    setProd01_FarmUso(TValor(produto.FarmUso));
    setProd01_ClasseTerapeutica(TValor(produto.ClasseTerapeutica));
    // A sale and the choice of quantities see the lots of vLoja alone. The registration and the
    // maintenance pass an empty store, which asks for the lots without that restriction.
    const bool daLoja = vTipoTela == TpVenda || TipoTela_SelecionaQuantidades(vTipoTela);
    if (!Qtda01Lote_LotesLer(Conexao(), vCodProd, vNumero, daLoja ? vLoja : "", cdsQtda01Lote))
        return false;
    if (cdsQtda01Lote.IsEmpty()) {
        if (pShowMessage)
            core::Msg_InformacaoForm(this, "Lotes não encontrados!", core::cCaixaPadrao);
        return false;
    }
    if (!lembrado.empty())
        Qtda01Lote_LocalizarId(cdsQtda01Lote, lembrado);
    return true;
}

bool TfrmQtda01Lote::Abrir(TForm* pChamadoPeloForm, TFrmQtda01LoteTela pTipoTela, const std::string& pCodProd,
                           const std::string& pNumero, const std::string& pLoja, const std::string& pIdLote,
                           double pQtMax)
{
    // Set before anything else because LotesCarregar and the checks below depend on it.
    vTipoTela = pTipoTela;
    if (vTipoTela == TpNda) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Não foi selecionada tipo de tela a ser usada!",
                                 core::cCaixaPadrao);
        return false;
    }
    // When quantities are typed, pQtMax is the figure they are checked against in
    // LoteSelQtValidar, so it must be above 0. When a whole row is chosen instead, the quantity is
    // not needed here.
    if (TipoTela_SelecionaQuantidades(vTipoTela) && pQtMax <= 0 && vLoteSelQt_HabDig) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "A quantidade ser não pode ser zero!", core::cCaixaPadrao);
        return false;
    }
    if (!setProduto(pCodProd, pNumero))
        return false;
    // The maintenance works on the product's lots in every store, so it opens without one and
    // pLoja is not checked.
    if (vTipoTela != TpCadProduto && !setLoja(pLoja))
        return false;
    if (vTipoTela == TpVenda || TipoTela_SelecionaQuantidades(vTipoTela)) {
        // The lots are loaded before the form is shown, so a product without any does not open an
        // empty list. True is then answered either at once, with vMovimentarSemLote, or when the
        // user agrees to go on. vIdLote is empty in both cases, so the caller must read true with
        // an empty vIdLote as "go on without a lot".
        if (!LotesCarregar(false)) {
            if (vMovimentarSemLote)
                return true;
            return core::Msg_Confirmacao(pChamadoPeloForm,
                                         "Lotes não encontrados,\r\n" + TipoTela_Acao(vTipoTela) + " assim mesmo?",
                                         core::cCaixaMedia);
        }
    } else if (vTipoTela == TpCadProduto) {
        LotesCarregar(false);
    }
    vQtMax = pQtMax;
    // FormShow reads this while the form is being shown, so it has to be set before MostraModal.
    vIdLoteDefault = pIdLote;
    return core::MostraModal(pChamadoPeloForm, this, false) == mrOk;
}

// Looks for a lot without showing the form. What it finds stays in cdsQtda01Lote; vIdLote is
// cleared and not filled, so a caller takes the lot from the table.
bool TfrmQtda01Lote::Pesquisar(TForm* pChamadoPeloForm, const std::string& pCodProd, const std::string& pNumero,
                               const std::string& pLoja, const std::string& pIdLote, bool pShowMessage)
{
    vIdLote.clear();
    cdsQtda01Lote.EmptyTable();
    if (!setProduto(pCodProd, pNumero) || !setLoja(pLoja))
        return false;
    if (Qtda01Lote_LotePesquisar(Conexao(), vCodProd, vNumero, vLoja, pIdLote, cdsQtda01Lote))
        return true;
    if (pShowMessage)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Lotes não encontrados!", core::cCaixaPadrao);
    return false;
}

bool TfrmQtda01Lote::Lote_Tipo3ToTipo4(int pTipo3IdLote, const std::string& pTipo4Loja)
{
    // Cleared first, so that a failed conversion does not leave the id of an earlier choice
    // looking like its result.
    vIdLote.clear();
    TQtda01LoteEscolhido lote;
    if (!Qtda01Lote_Tipo3ToTipo4(Conexao(), pTipo3IdLote, pTipo4Loja, lote))
        return false;
    Escolher(lote);
    return true;
}

// ---------------------------------------------------------------- showing, keys

void TfrmQtda01Lote::FormShow()
{
    // The same form may be shown again with another type, so what the last showing left visible is
    // hidden first.
    for (TPanel* p : {PnlConsultarLote, PnlLoteSelQt, PnlCadastrarLote})
        p->Visible(false);
    TPanel* painel = nullptr;
    if (vTipoTela == TpVenda) {
        Caption("Selecionar lote da mercadoria");
        painel = PnlConsultarLote;
        // The maintenance hides both of these parts of the same panel, so a sale has to show them
        // again.
        Panel1->Visible(true);
        Panel4->Visible(true);
    } else if (TipoTela_SelecionaQuantidades(vTipoTela)) {
        Caption("Selecionar lote/Qt. da mercadoria");
        painel = PnlLoteSelQt;
        Panel5->Visible(true);
        core::DBGrid_MostraColuna(DBGrid2, "Qtdade", vLoteSelQt_HabDig);
        // Loading again at each showing fills the grid from the database, without quantities typed
        // in an earlier showing. It also reloads the pharmacy fields of the transfer panel.
        LotesCarregar(false);
    } else if (Registro()) {
        painel = PnlCadastrarLote;
    } else {
        Caption("");
    }
    if (painel) {
        painel->Visible(true);
        // The height counts the panel's top, where the product line stands: a transfer panel 320
        // high at 32 gives 352.
        ClientWidth(painel->Width());
        ClientHeight(painel->Height() + painel->Top());
    }
    // The registration arranges its own size, fields and focus, so the prescriber and grid steps
    // below are skipped for it.
    if (Registro()) {
        CadastroMostrar();
        return;
    }
    // Fills in the prescriber the caller preset. The default council alone is enough to get here,
    // but PrescritorPesquisar stops before the database while the number is blank.
    if (vTipoTela == TpVenda && (!Chave(edtPrescritor_ProfConselho).empty() ||
                                 !Trim(edtPrescritor_ProfNRegistro->Text()).empty()))
        PrescritorPesquisar();
    if (!cdsQtda01Lote.IsEmpty() && !vIdLoteDefault.empty())
        Qtda01Lote_LocalizarId(cdsQtda01Lote, vIdLoteDefault);
    TWinControl* inicio = vTipoTela == TpVenda                         ? static_cast<TWinControl*>(DBGrid1)
                          : TipoTela_SelecionaQuantidades(vTipoTela) ? DBGrid2
                                                                     : nullptr;
    if (inicio && inicio->CanFocus())
        inicio->SetFocus();
}

// The type and the permission to move goods without a lot count for one showing. Abrir gives the
// type again; the permission must be set again by whoever wants it. Code that runs after the form
// closes finds vTipoTela already reset.
void TfrmQtda01Lote::FormClose()
{
    vTipoTela = TpNda;
    vMovimentarSemLote = false;
}

// Goes round the order list from the field in focus, skipping those that cannot take it, and ends
// after one full turn if none can. With the name and state disabled, Enter on the registration
// number, position 4, passes 5 and 6 and lands on 7, the prescription type.
void TfrmQtda01Lote::ProximoCampo()
{
    const TWinControl* atual = ActiveControl();
    const std::vector<TWinControl*>& ordem = Registro() ? m_ordemCadastro : m_ordemVenda;
    size_t i = 0;
    while (i < ordem.size() && ordem[i] != atual)
        ++i;
    for (size_t n = 1; n <= ordem.size(); ++n) {
        TWinControl* c = ordem[(i + n) % ordem.size()];
        if (c->CanFocus() && !(c == edtPrescritor_IdPrescritor)) {
            c->SetFocus();
            return;
        }
    }
}

void TfrmQtda01Lote::FormKeyDown(Word& Key, TShiftState Shift)
{
    // The lot search and the quantity grid take their own Enter and Esc.
    const TWinControl* atual = ActiveControl();
    // The EditorMode test covers a cell being edited, when the focus may be on the cell's editor
    // and not on the grid itself.
    if (atual == EdtCons_nLote || atual == DBGrid2 || DBGrid2->EditorMode())
        return;
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    } else if (Key == VK_RETURN && Shift.Empty()) {
        if (atual == DBGrid1 && Panel1->Visible()) {
            Key = 0;
            btnOKClick();
        } else if (Registro() && (atual == Edt_Estoque || (atual == Edt_dVal && !Edt_Estoque->Visible()))) {
            // The last lot field saves at once: the stock in the maintenance, or the expiry date
            // when the stock field is hidden. The pharmacy fields further down do not have to be
            // walked first.
            Key = 0;
            btnSalvarOKClick();
        } else if (atual != btnOK && atual != btnCancelar && atual != btnOkSemLote && atual != SpeedButton1 &&
                   atual != SpeedButton2 && atual != btnSalvarOK && atual != btnSalvarCancelar &&
                   atual != btnSalvarLimpar && atual != DBGrid1) {
            // The buttons are left out above so that Enter still presses them. For the other
            // fields Enter is turned into a move to the next one.
            Key = 0;
            ProximoCampo();
        }
    }
}

void TfrmQtda01Lote::DBGrid2KeyDown(Word& Key, TShiftState Shift)
{
    // In this kind of grid Ctrl+Del deletes the current row. The lots here are only chosen from,
    // so the key is swallowed.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    // No rows can be added.
    if ((Key == VK_DOWN || Key == VK_RIGHT) && cdsQtda01Lote.RecNo() >= cdsQtda01Lote.RecordCount() &&
        (Key == VK_DOWN || DBGrid2->SelectedIndex() >= DBGrid2->Columns().Count() - 1)) {
        // Going down from the last row, or right from its last column, is where such a grid would
        // append a row. For a quantity typed in the last lot the cursor simply stays there.
        Key = 0;
        return;
    }
    core::DBGrid_TeclaEnter(DBGrid2, Key, Shift, false);
}

void TfrmQtda01Lote::EdtCons_nLoteChange()
{
    // Each typed character moves the table's cursor, so the current row, which is what the sale
    // takes, follows the search text.
    Qtda01Lote_LocalizarNumero(cdsQtda01Lote, EdtCons_nLote->Text());
}

// ---------------------------------------------------------------- prescriber

void TfrmQtda01Lote::edtPrescritor_ProfConselhoEnter()
{
    // Name and state are locked while the council or number may change, since they would belong to
    // the earlier pair. PrescritorNovoHabilitar opens them again when the new pair is not found.
    edtPrescritor_Nome->Enabled(false);
    edtPrescritor_UF->Enabled(false);
    vTmpOld = Chave(edtPrescritor_ProfConselho);
}

void TfrmQtda01Lote::edtPrescritor_ProfConselhoExit()
{
    const std::string conselho = Chave(edtPrescritor_ProfConselho);
    if (conselho != vTmpOld) {
        // A new council makes the old number, name and state meaningless. PrescritorLimpar erases
        // the council too, so the choice read above is put back right after it.
        PrescritorLimpar();
        ChaveDefinir(edtPrescritor_ProfConselho, conselho);
    } else {
        PrescritorPesquisar();
    }
    core::FocaObjeto(edtPrescritor_ProfNRegistro, false);
}

void TfrmQtda01Lote::edtPrescritor_ProfNRegistroEnter()
{
    edtPrescritor_Nome->Enabled(false);
    edtPrescritor_UF->Enabled(false);
    vTmpOld = Chave(edtPrescritor_ProfConselho);
}

void TfrmQtda01Lote::edtPrescritor_ProfNRegistroExit()
{
    PrescritorPesquisar();
}

// Erases the council and number along with the rest, so a caller that wants to keep them reads
// them first and sets them again. It also forgets the last pair found, which makes the next
// complete pair go to the database.
void TfrmQtda01Lote::PrescritorLimpar()
{
    edtPrescritor_IdPrescritor->Text("");
    ChaveDefinir(edtPrescritor_ProfConselho, "");
    edtPrescritor_ProfNRegistro->Text("");
    edtPrescritor_Nome->Text("");
    ChaveDefinir(edtPrescritor_UF, "");
    vPrescritor_ProfConselhoOld.clear();
    vPrescritor_ProfNRegistroOld.clear();
    edtPrescritor_Nome->Enabled(false);
    edtPrescritor_UF->Enabled(false);
}

void TfrmQtda01Lote::PrescritorNovoHabilitar()
{
    edtPrescritor_Nome->Enabled(true);
    edtPrescritor_UF->Enabled(true);
    // The station's store number is an index into the table of states, so it is checked against
    // the table's size. Outside it, no state is suggested and the user picks one.
    const int loja = shell::vCfg_LojaNum;
    if (loja >= 0 && loja < int(shell::vLoja01_COD_UF.size()))
        ChaveDefinir(edtPrescritor_UF, shell::vLoja01_COD_UF[size_t(loja)]);
    core::FocaObjeto(edtPrescritor_Nome, false);
}

// False means only that the search failed. A blank pair, a known prescriber and one not registered
// yet all answer true; the difference shows in the id field and in whether name and state are
// enabled.
bool TfrmQtda01Lote::PrescritorPesquisar()
{
    const std::string conselho = Trim(Chave(edtPrescritor_ProfConselho));
    const std::string numero = Trim(edtPrescritor_ProfNRegistro->Text());
    // Both leaving a field and confirming the sale call this, so a pair already found is not
    // searched twice and its fields stay as they are. Only a found pair is remembered; one not
    // found is searched again.
    if (conselho == vPrescritor_ProfConselhoOld && numero == vPrescritor_ProfNRegistroOld)
        return true;
    PrescritorLimpar();
    ChaveDefinir(edtPrescritor_ProfConselho, conselho);
    edtPrescritor_ProfNRegistro->Text(numero);
    // Half a pair identifies nobody, so the fields stay cleared apart from the half that was
    // given.
    if (conselho.empty() || numero.empty())
        return true;
    TPrescritor p;
    switch (Prescritor_Pesquisar(Conexao(), conselho, numero, p)) {
    case TPrescritorBusca::Falhou:
        return false;
    case TPrescritorBusca::NaoAchado:
        PrescritorNovoHabilitar();
        return true;
    case TPrescritorBusca::Achado:
        break;
    }
    edtPrescritor_IdPrescritor->Text(p.Id);
    ChaveDefinir(edtPrescritor_ProfConselho, Trim(p.Conselho));
    edtPrescritor_ProfNRegistro->Text(Trim(p.NRegistro));
    edtPrescritor_Nome->Text(p.Nome);
    ChaveDefinir(edtPrescritor_UF, Trim(p.CodUf));
    // The pair remembered is the one searched for, set after PrescritorLimpar has cleared it; set
    // earlier it would be lost.
    vPrescritor_ProfConselhoOld = conselho;
    vPrescritor_ProfNRegistroOld = numero;
    return true;
}

bool TfrmQtda01Lote::PrescritorCadastrar()
{
    TPrescritor p;
    p.Conselho = Trim(Chave(edtPrescritor_ProfConselho));
    p.NRegistro = Trim(edtPrescritor_ProfNRegistro->Text());
    // There is nothing to register when the prescriber already has an id or the pair is
    // incomplete, and that counts as success.
    if (!Trim(edtPrescritor_IdPrescritor->Text()).empty() || p.Conselho.empty() || p.NRegistro.empty())
        return true;
    p.Nome = Trim(edtPrescritor_Nome->Text());
    p.CodUf = Chave(edtPrescritor_UF);
    // The generator of the new code comes from the customers' data module. If that module is not
    // open, a temporary one is made inside the call and destroyed on return.
    const bool gravado = Prescritor_Cadastrar(Conexao(), p, shell::vDataHoje, [] {
        if (cadastros::DMMasterClie01)
            return cadastros::DMMasterClie01->genClie01_Inc();
        cadastros::TDMMasterClie01 clientes(nullptr);
        return clientes.genClie01_Inc();
    });
    // Only a saved prescriber's code goes to the item.
    edtPrescritor_IdPrescritor->Text(gravado ? p.Id : "");
    return gravado;
}

// ---------------------------------------------------------------- confirming and saving

bool TfrmQtda01Lote::VendaValidar()
{
    // Cleared first, so a sale refused by any check below leaves no lot chosen. LoteGravar fills
    // it again once everything has passed.
    vIdLote.clear();
    // Leaving the council or the number runs the prescriber's lookup before anything is checked (once more here,
    // which changes nothing when the leave already ran it).
    if (edtPrescritor_ProfConselho->Focused() || edtPrescritor_ProfNRegistro->Focused()) {
        core::FocaObjeto(edtPaciente_Cid, false);
        if (!PrescritorPesquisar())
            return false;
    }
    // The name is demanded only for a complete pair of council and number. A sale without a
    // prescriber passes.
    if (!Chave(edtPrescritor_ProfConselho).empty() && !Trim(edtPrescritor_ProfNRegistro->Text()).empty()) {
        const std::string nome = Trim(edtPrescritor_Nome->Text());
        edtPrescritor_Nome->Text(nome);
        if (nome.empty()) {
            core::Msg_InformacaoEFocar(edtPrescritor_Nome, "É necessário preencher o nome do prescritor!",
                                       core::cCaixaPadrao);
            return false;
        }
        // Lengths up to 3 are refused: "ANA" is turned down and "JOSE" passes. The name is already
        // trimmed, so blanks do not help to reach the length.
        if (nome.size() <= 3) {
            core::Msg_InformacaoEFocar(edtPrescritor_Nome, "O nome do prescritor não pode ser tão curto!",
                                       core::cCaixaPadrao);
            return false;
        }
    }
    if (cdsQtda01Lote.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não foi selecionado nenhum cadastro, verifique!", core::cCaixaPadrao);
        return false;
    }
    // A date the item cannot carry is refused here, not at the sale.
    try {
        (void)edtSngpc_DPrescrMed->Date();
    } catch (const EConvertError&) {
        core::Msg_InformacaoEFocar(edtSngpc_DPrescrMed, "Data prescrição inválida, verifique!", core::cCaixaPadrao);
        return false;
    }
    // The store of the chosen row replaces the one given on opening. The fields are then read into
    // the param members, which DadosGravar writes, so the reading must come first.
    vLoja = cdsQtda01Lote.FieldByName("Loja").AsString();
    CamposFarmaciaLer();
    if (!DadosGravar())
        return false;
    // Done last, so a sale refused earlier registers nobody. Its answer does not decide the sale:
    // if the prescriber cannot be saved, the id field is left blank and the sale goes on.
    PrescritorCadastrar();
    return true;
}

bool TfrmQtda01Lote::LoteSelQtValidar()
{
    vIdLote.clear();
    if (cdsQtda01Lote.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não foi selecionado nenhum cadastro, verifique!", core::cCaixaPadrao);
        return false;
    }
    // Without typed quantities the current row is the choice, and LoteGravar takes it; there are
    // no amounts to check.
    if (!vLoteSelQt_HabDig)
        return true;
    // The quantity in the cell being edited is not in the table until it is posted. Without this
    // the check would miss the last one typed, and BeforePost would not have made it positive.
    if (cdsQtda01Lote.State() == dsEdit || cdsQtda01Lote.State() == dsInsert)
        cdsQtda01Lote.Post();
    const std::string erro = Qtda01Lote_QuantidadesConferir(cdsQtda01Lote, vQtMax);
    if (!erro.empty()) {
        core::Msg_InformacaoForm(this, erro, core::cCaixaPadrao);
        return false;
    }
    return true;
}

void TfrmQtda01Lote::CamposFarmaciaLer()
{
    // Everything is emptied first because no panel shows all the fields. After a sale, for
    // example, the ANVISA code and the loss reason stay empty, and no value of an earlier reading
    // slips into the writing.
    paramcProdANVISA.clear();
    paramRegistroMS.clear();
    paramProd01_Un.clear();
    paramProd01_FarmRec.clear();
    paramProd01_FarmUso.clear();
    paramProd01_ClasseTerapeutica.clear();
    paramSngpcItem_PerdaTipo.clear();
    // An item whose description is blank counts as no choice, even if it has a key.
    const auto comTexto = [this](TDBLookupComboBox* c) { return TextoMostrado(c).empty() ? "" : Chave(c); };
    // The unit shares the product's sale-unit column: a unit left as loaded keeps the stored code, which may be
    // none of the two pharmacy codes.
    const auto unidade = [this](TDBLookupComboBox* c) {
        const std::string chave = Chave(c);
        if (chave == std::to_string(UnFarm_UnRefParaId(paramProd01_UnOld)))
            return paramProd01_UnOld;
        return UnFarm_IdParaUnRef(core::StrParaInteiroPadrao(chave, -1));
    };
    // Each branch reads the fields of its own panel. The other panels hold copies from the loading
    // and would give back values the user did not edit. The two descriptions are refreshed for the
    // sale alone.
    if (vTipoTela == TpVenda) {
        paramRegistroMS = Trim(edtProd01_RegistroMS->Text());
        paramProd01_Un = unidade(edtProd01_UnFarm);
        paramProd01_FarmRec = comTexto(edtProd01_Receituario);
        paramProd01_FarmUso = comTexto(edtProd01_UsoMedicamento);
        paramProd01_ClasseTerapeutica = Chave(edtProd01_ClasseTerapeutica);
        paramProd01_FarmRecDescricao = TextoMostrado(edtProd01_Receituario);
        paramProd01_FarmUsoDescricao = TextoMostrado(edtProd01_UsoMedicamento);
    } else if (TipoTela_SelecionaQuantidades(vTipoTela)) {
        paramRegistroMS = Trim(edtProd01_RegistroMS2->Text());
        paramProd01_Un = unidade(edtProd01_UnFarm2);
        paramProd01_FarmRec = comTexto(edtProd01_Receituario2);
        paramProd01_FarmUso = comTexto(edtProd01_UsoMedicamento2);
        paramProd01_ClasseTerapeutica = Chave(edtProd01_ClasseTerapeutica2);
        paramSngpcItem_PerdaTipo = Chave(edtSngpcItem_PerdaTipo2);
    } else if (vTipoTela == TpEntrada || vTipoTela == TpCadProduto) {
        paramcProdANVISA = Trim(edt_cProdANVISA->Text());
        paramRegistroMS = Trim(edt_Prod01_RegistroMS->Text());
        paramProd01_Un = unidade(edt_Prod01_UnFarm);
        paramProd01_FarmRec = comTexto(edt_Receituario);
        paramProd01_FarmUso = comTexto(edt_UsoMedicamento);
        paramProd01_ClasseTerapeutica = Chave(edt_Prod01_ClasseTerapeutica);
    }
}

namespace {

// Reads a date that may be left blank: the mask's slashes are removed, and if nothing remains the
// answer is 0, meaning no date. A text that does not convert also gives 0 here, so a wrong date
// must be refused earlier, as CadastroValidar does.
TDateTime DataDoCampo(TDateEdit* e)
{
    try {
        return Trim(core::SubstituiTexto(e->Text(), "/", "")).empty() ? 0 : e->Date();
    } catch (const std::exception&) {
        return 0;
    }
}

// Whole numbers with thousands separators; a text that is no number counts as 0.
double EstoqueDoCampo(TEdit* e)
{
    // The dots are removed before the conversion, so "1.250" reads as 1250.
    return core::TextoParaFloatPadrao(core::SubstituiTexto(Trim(e->Text()), ".", ""), 0);
}

} // namespace

// The values are given by position, so their order must match the fields of TQtda01LoteFarmacia
// and the lists called novos in the two writing methods.
TQtda01LoteFarmacia TfrmQtda01Lote::Carregados() const
{
    return {paramcProdANVISAOld,           paramRegistroMSOld,        paramProd01_UnOld,
            paramProd01_FarmRecOld,        paramProd01_FarmUsoOld,    paramProd01_ClasseTerapeuticaOld,
            paramSngpcItem_PerdaTipoOld};
}

bool TfrmQtda01Lote::DadosGravar()
{
    // Empty until LoteGravar chooses a lot, so a failed writing is not followed by a stale id.
    vIdLote.clear();
    const TQtda01LoteFarmacia novos{paramcProdANVISA,      paramRegistroMS,
                                    paramProd01_Un,        paramProd01_FarmRec,
                                    paramProd01_FarmUso,   paramProd01_ClasseTerapeutica,
                                    paramSngpcItem_PerdaTipo};
    // The registration writes the product's values with the lot in the lot's one transaction.
    if (Registro())
        return LoteGravar();
    // Outside the registration the product's pharmacy values are written first. If that fails the
    // lot is not chosen and the screen stays open.
    if (!Qtda01Lote_DadosGravar(Conexao(), vCodProd, novos, Carregados(), false))
        return false;
    return LoteGravar();
}

bool TfrmQtda01Lote::LoteGravar()
{
    // One row is the answer for a sale or for a choice without typed quantities. With typed
    // quantities several lots may be involved, so none is chosen and the amounts stay in the rows
    // of cdsQtda01Lote.
    if (vTipoTela == TpVenda || (TipoTela_SelecionaQuantidades(vTipoTela) && !vLoteSelQt_HabDig))
        Escolher(Qtda01Lote_LinhaAtual(cdsQtda01Lote));
    if (!Registro())
        return true;
    TQtda01LoteCadastro lote;
    lote.Loja = Chave(Edt_Loja);
    // Both an empty field and "0" mean that the lot has no id yet.
    lote.IdLote = Trim(Edt_Id->Text()) == "0" ? "" : Trim(Edt_Id->Text());
    lote.nLote = UpperCase(Trim(Edt_nLote->Text()));
    lote.dFab = DataDoCampo(Edt_dFab);
    lote.dVal = DataDoCampo(Edt_dVal);
    // The stock is part of the saving only when its field was shown, which happens in the
    // maintenance. In a goods entry the field is hidden and its content must not count as a stock
    // correction.
    lote.ComEstoque = Edt_Estoque->Visible();
    lote.Estoque = EstoqueDoCampo(Edt_Estoque);
    // The stock as loaded goes along with the typed one, so the writing has both figures to
    // compare.
    lote.EstoqueOld = vEstoqueOld;
    const TQtda01LoteFarmacia novos{paramcProdANVISA,    paramRegistroMS,     paramProd01_Un,
                                    paramProd01_FarmRec, paramProd01_FarmUso, paramProd01_ClasseTerapeutica,
                                    paramSngpcItem_PerdaTipo};
    TQtda01LoteSessao sessao;
    sessao.CodUsr = shell::vCodUsr;
    sessao.DataHoje = shell::vDataHoje;
    if (!Qtda01Lote_CadastroGravar(Conexao(), vCodProd, vNumero, novos, Carregados(), lote, sessao))
        return false;
    // Without a lot number just the product's pharmacy data were filled in, so there is no lot to
    // choose and vIdLote stays empty.
    if (!lote.nLote.empty()) {
        TQtda01LoteEscolhido e{lote.IdLote, lote.Loja, lote.nLote, lote.dFab, lote.dVal, lote.Estoque};
        Escolher(e);
    }
    return true;
}

// ---------------------------------------------------------------- registration and maintenance

void TfrmQtda01Lote::CadastroMostrar()
{
    // A store given by the caller is fixed and cannot be changed on screen; otherwise the
    // station's store is suggested. The flag takes effect in CamposCadastroLimpar, so it must be
    // decided before that call.
    vEdtLoja_Enabled = false;
    if (!vLoja.empty()) {
        ChaveDefinir(Edt_Loja, vLoja);
    } else {
        ChaveDefinir(Edt_Loja, shell::vCfg_LOJA);
        // A user with the day's summary per operator works on the station's store only.
        vEdtLoja_Enabled = !shell::Acesso_Modulo("ResumodoDiaPorOperador");
    }
    const bool manutencao = vTipoTela == TpCadProduto;
    Caption(manutencao ? "Manutenção de lotes" : "Salvar lote da mercadoria");
    btnSalvarCancelar->Caption(manutencao ? "Fechar" : "&Cancelar");
    // This visibility is more than looks: LoteGravar, CadastroValidar and the Enter key all test
    // it to know whether the stock takes part.
    Edt_Estoque->Visible(manutencao);
    m_rotuloEstoque->Visible(manutencao);
    if (manutencao) {
        // The list of the product's lots in every store, under the registration panel, without the sale's parts.
        Panel1->Visible(false);
        Panel4->Visible(false);
        // The lots go right below the registration: 32 + 170 puts the list at 202. It is cut after
        // the grid, 34 + 150 + 8 = 192, so the form ends 394 high.
        PnlConsultarLote->Top(PnlCadastrarLote->Top() + PnlCadastrarLote->Height());
        PnlConsultarLote->Height(DBGrid1->Top() + DBGrid1->Height() + 8);
        PnlConsultarLote->Visible(true);
        ClientWidth(std::max(PnlCadastrarLote->Width(), PnlConsultarLote->Width()));
        ClientHeight(PnlConsultarLote->Top() + PnlConsultarLote->Height());
    } else {
        // In the maintenance Abrir has already loaded the product and its lots. A goods entry is
        // opened without that, so they are read here.
        LotesCarregar(false);
    }
    CamposCadastroLimpar();
    // Only the store and the number of the default lot are filled in. Leaving the number field
    // then runs LoteLocalizar, which brings the remaining data and locks the fields.
    if (!vIdLoteDefault.empty() && Qtda01Lote_LocalizarId(cdsQtda01Lote, vIdLoteDefault)) {
        ChaveDefinir(Edt_Loja, cdsQtda01Lote.FieldByName("Loja").AsString());
        Edt_nLote->Text(cdsQtda01Lote.FieldByName("nLote").AsString());
    }
    CadastroFocar();
}

void TfrmQtda01Lote::CadastroFocar()
{
    core::FocaObjeto(Edt_Loja->Enabled() ? static_cast<TControl*>(Edt_Loja) : Edt_nLote, false);
}

// Returns the panel to the state of a new lot: no id, no loaded stock, and the fields that
// CamposCadastroPreencher had locked open again. The pharmacy fields are left alone, as they
// belong to the product.
void TfrmQtda01Lote::CamposCadastroLimpar()
{
    Edt_Id->Text("");
    Edt_nLote->Text("");
    Edt_dFab->Text("");
    Edt_dVal->Text("");
    Edt_Estoque->Text("");
    // Changing this text runs the search, which moves the cursor of the lots, so a field already
    // empty is not written.
    if (!EdtCons_nLote->Text().empty())
        EdtCons_nLote->Text("");
    vEstoqueOld = 0;
    Edt_Loja->Enabled(vEdtLoja_Enabled);
    Edt_nLote->Enabled(true);
    Edt_dFab->Enabled(true);
    Edt_dVal->Enabled(true);
}

// Shows an existing lot for editing. Store and number are locked because they tell which lot it
// is; the stock shown is also kept in vEstoqueOld, against which the validation and the saving
// compare the typed one.
void TfrmQtda01Lote::CamposCadastroPreencher(const TQtda01LoteEscolhido& pLote)
{
    Edt_Id->Text(pLote.IdLote);
    ChaveDefinir(Edt_Loja, pLote.Loja);
    Edt_nLote->Text(pLote.nLote);
    // A date of 0 means that the lot has none; the field is emptied, as otherwise it would show
    // the date that 0 stands for.
    if (pLote.dFab != 0)
        Edt_dFab->Date(pLote.dFab);
    else
        Edt_dFab->Text("");
    if (pLote.dVal != 0)
        Edt_dVal->Date(pLote.dVal);
    else
        Edt_dVal->Text("");
    Edt_Estoque->Text(core::FormataFloatCasas(0, pLote.Estoque, true));
    vEstoqueOld = pLote.Estoque;
    Edt_Loja->Enabled(false);
    Edt_nLote->Enabled(false);
    // Only the maintenance corrects an existing lot's dates.
    const bool datas = PnlConsultarLote->Visible();
    Edt_dFab->Enabled(datas);
    Edt_dVal->Enabled(datas);
    if (Edt_Estoque->Visible())
        core::FocaObjeto(Edt_Estoque, true);
}

// Looks for the typed number, trimmed and in capitals, in the store selected on screen. When it is
// found the registration turns into the editing of that lot. False, for a blank or unknown number,
// leaves the fields as typed, ready for a new lot.
bool TfrmQtda01Lote::LoteLocalizar(const std::string& pnLote)
{
    TQtda01LoteEscolhido lote;
    if (Trim(pnLote).empty() ||
        !Qtda01Lote_LoteLocalizar(Conexao(), vCodProd, vNumero, Chave(Edt_Loja), UpperCase(Trim(pnLote)), lote))
        return false;
    Escolher(lote);
    CamposCadastroPreencher(lote);
    return true;
}

bool TfrmQtda01Lote::setnLote(const std::string& pnLote)
{
    vnLote = UpperCase(Trim(pnLote));
    if (!vnLote.empty())
        return true;
    core::Msg_InformacaoForm(this, "Nº lote não foi preenchido!", core::cCaixaPadrao);
    core::FocaObjeto(Edt_nLote, false);
    return false;
}

// Decides what is to be saved: pharmacy data, a lot, or both. Lot data start to be checked as soon
// as a number or one of the dates is filled in, and then the store, the number and both dates are
// examined in turn. The first refusal puts the focus on its field.
bool TfrmQtda01Lote::CadastroValidar()
{
    const auto semBarras = [](TDateEdit* e) { return Trim(core::SubstituiTexto(e->Text(), "/", "")); };
    // The unit and the therapeutic class are not counted, so a form with nothing but these filled
    // in is treated as having no pharmacy data.
    const bool farmacia = !Trim(edt_cProdANVISA->Text()).empty() || !Trim(edt_Prod01_RegistroMS->Text()).empty() ||
                          !TextoMostrado(edt_Receituario).empty() || !TextoMostrado(edt_UsoMedicamento).empty();
    const bool dadosLote =
        !Trim(Edt_nLote->Text()).empty() || !semBarras(Edt_dFab).empty() || !semBarras(Edt_dVal).empty();
    // Always answers false, so a check can show its message, move the focus and return in one
    // statement. A null field leaves the focus where it is.
    const auto recusar = [this](const std::string& texto, TWinControl* campo) {
        core::Msg_InformacaoForm(this, texto, core::cCaixaPadrao);
        if (campo)
            core::FocaObjeto(campo, false);
        return false;
    };
    if (shell::vLojaMod_FrmFarmacia && !farmacia && !dadosLote) {
        TWinControl* primeiro = nullptr;
        // The store and the lot number may be locked, so the focus goes to the first of these
        // fields that is enabled.
        for (TWinControl* c : std::initializer_list<TWinControl*>{edt_cProdANVISA, edt_Prod01_RegistroMS, Edt_Loja,
                                                                  Edt_nLote})
            if (!primeiro && c->Enabled())
                primeiro = c;
        return recusar("Não foi selecionado informações para serem gravadas!", primeiro);
    }
    // Pharmacy data may be saved without a lot; the checks below concern the lot alone.
    if (!dadosLote)
        return true;
    if (Chave(Edt_Loja).empty())
        return recusar("Selectione uma loja", Edt_Loja->Enabled() ? Edt_Loja : nullptr);
    if (!setnLote(Edt_nLote->Text()))
        return false;
    // The texts are checked before the limits below read them as dates, because reading a text
    // that is not a date raises an error.
    for (TDateEdit* e : {Edt_dFab, Edt_dVal})
        if (!core::Data_EditValidar(e, true, true)) {
            core::FocaObjeto(e, false);
            return false;
        }
    if (!core::Data_DentroDoLimite(2, 10, 0, Edt_dFab->Date(), "Fabricação", true)) {
        core::FocaObjeto(Edt_dFab, false);
        return false;
    }
    if (!core::Data_DentroDoLimite(2, 10, 10, Edt_dVal->Date(), "Validade ", true)) {
        core::FocaObjeto(Edt_dVal, false);
        return false;
    }
    // Equal dates pass; just an expiry before the manufacture is refused.
    if (Edt_dVal->Date() < Edt_dFab->Date())
        return recusar("A data de fabricação não pode ser superior a validade!", Edt_dFab);
    if (Edt_Estoque->Visible()) {
        const double estoque = EstoqueDoCampo(Edt_Estoque);
        // A negative stock is refused only when it was changed. A lot loaded with -5 can have its
        // dates corrected with the stock left at -5, while typing -6 is refused and 0 is accepted.
        // The small margin keeps rounding from looking like a change.
        if (std::fabs(estoque - vEstoqueOld) > 1e-9 && estoque < 0)
            return recusar("Não é possível cadastrar estoque negativo!", Edt_Estoque);
    }
    return true;
}

void TfrmQtda01Lote::Edt_nLoteExit() { LoteLocalizar(Edt_nLote->Text()); }

void TfrmQtda01Lote::edt_cProdANVISAExit()
{
    // The lot number is locked once a lot is loaded. Searching again then would write the stored
    // data over the dates or stock just typed, so the search runs only while the number is still
    // open.
    if (Edt_nLote->Enabled())
        LoteLocalizar(Edt_nLote->Text());
}

void TfrmQtda01Lote::DBGrid1DblClick()
{
    // The same grid serves the sale, where a double click must not fill the registration panel.
    if (vTipoTela != TpCadProduto || cdsQtda01Lote.IsEmpty())
        return;
    CamposCadastroPreencher(Qtda01Lote_LinhaAtual(cdsQtda01Lote));
}

void TfrmQtda01Lote::btnSalvarOKClick()
{
    if (!CadastroValidar())
        return;
    CamposFarmaciaLer();
    if (!DadosGravar())
        return;
    // A goods entry registers one lot and closes, leaving it in the members set by Escolher.
    if (vTipoTela == TpEntrada) {
        ModalResult(mrOk);
        return;
    }
    // The maintenance stays open for the next lot. The reload finds the id just set by the saving
    // and puts the cursor on that lot. When the product has no lots a message says so and the
    // fields are not cleared.
    if (LotesCarregar(true)) {
        CamposCadastroLimpar();
        CadastroFocar();
    }
}

void TfrmQtda01Lote::btnSalvarCancelarClick() { ModalResult(mrCancel); }

void TfrmQtda01Lote::btnSalvarLimparClick()
{
    CamposCadastroLimpar();
    CadastroFocar();
}

// The form closes only when the whole validation and saving passed; after a refusal it stays open
// with what was typed.
void TfrmQtda01Lote::btnOKClick()
{
    if (VendaValidar())
        ModalResult(mrOk);
}

void TfrmQtda01Lote::btnOkSemLoteClick()
{
    // Answers OK with no id and an empty table, which is how the caller sees a sale without a lot.
    // VendaValidar is not run, so neither the pharmacy data nor the prescriber on the screen are
    // saved.
    vIdLote.clear();
    cdsQtda01Lote.EmptyTable();
    ModalResult(mrOk);
}

void TfrmQtda01Lote::btnCancelarClick() { ModalResult(mrCancel); }

void TfrmQtda01Lote::SpeedButton2Click()
{
    if (!LoteSelQtValidar())
        return;
    // Reads the fields only after LoteSelQtValidar has posted and checked the quantities, and
    // closes only when the product's data were written.
    CamposFarmaciaLer();
    if (DadosGravar())
        ModalResult(mrOk);
}

void TfrmQtda01Lote::SpeedButton1Click() { ModalResult(mrCancel); }

} // namespace farmacia
