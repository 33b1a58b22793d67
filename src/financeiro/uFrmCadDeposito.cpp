// uFrmCadDeposito.cpp
#include "financeiro/uFrmCadDeposito.h"
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "financeiro/ufrmPesquisaDeCadDeposito.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace financeiro {

// Runs a modal screen that keeps one bank deposit in vDeposito and moves it between the controls
// and TDepositoRegras, which loads, saves and deletes it. Mostrar writes vDeposito to the controls
// and LerCampos reads them back while editing. Editar switches between browsing and editing and
// tells a change from a new deposit by vDeposito.Pedido, so vDeposito has to be cleared or loaded
// before Editar runs. vTp_Doc decides whether the cheque panel shows, and the cheque grid is a
// display copy of vDeposito.Cheques. CadDeposito_Abrir fills the three lists before the form is
// shown.
TFrmCadDeposito* FrmCadDeposito = nullptr;

namespace {

constexpr const char* kModulo = "frmCadastroDeDeposito";
constexpr const char* kNaoSelecionado = "Você deve primeiro selecionar um cliente !";

} // namespace

// Builds the controls in code and wires the events last, when the controls the handlers use
// already exist. Nothing is loaded here: rights, button positions and the empty deposit come with
// FormShow.
TFrmCadDeposito::TFrmCadDeposito(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCadDeposito");
    Caption("Cadastro de depósito");
    Position(poScreenCenter);
    BorderStyle(bsSingle);
    KeyPreview(true);
    ClientWidth(620);

    pnlMenu = core::Controle_NaTela<TPanel>(this, 0, 0, 620, 40);
    pnlMenu->Name("pnlMenu");
    pnlMenu->Align(alTop);
    pnlMenu->ShowCaption(false);
    // Every menu button is created at x 0. Editar lays the visible ones out from the left each
    // time the state changes.
    const auto botao = [this](const char* nome, const char* legenda) {
        return core::Controle_BotaoMenu(pnlMenu, nome, legenda, 0, 4, 74, 32);
    };
    const auto separador = [this](const char* nome) {
        TBevel* s = core::Controle_Nomeado<TBevel>(pnlMenu, nome, 0, 6, 2, 28);
        return s;
    };
    btnNovo = botao("btnNovo", "&Novo");
    btnAlterar = botao("btnAlterar", "A&lterar");
    btnExcluir = botao("btnExcluir", "&Excluir");
    sep1 = separador("sep1");
    btnGravar = botao("btnGravar", "&Gravar");
    btnCancelar = botao("btnCancelar", "&Cancelar");
    sep2 = separador("sep2");
    btnPesquisar = botao("btnPesquisar", "&Pesquisar");
    sep3 = separador("sep3");
    btnSair = botao("btnSair", "&Sair");

    // The two panel heights are kept in fields because TamanhoAtualizar adds them up again when
    // the cheque panel comes or goes. With 170 here, the cheque panel starts at 40 + 170 = 210.
    vHeightCad = 170;
    pnlCadDeposito = core::Controle_NaTela<TPanel>(this, 0, 40, 620, vHeightCad);
    pnlCadDeposito->Name("pnlCadDeposito");
    pnlCadDeposito->ShowCaption(false);
    const auto rotulo = [](TWinControl* pai, int x, int y, const char* texto) {
        TLabel* l = core::Controle_NaTela<TLabel>(pai, x, y, 150, 17);
        l->Caption(texto);
        return l;
    };
    rotulo(pnlCadDeposito, 8, 4, "Pedido");
    dbPedido = core::Controle_Caixa<TEdit>(pnlCadDeposito, "dbPedido", 8, 22, 100, 23, true);
    rotulo(pnlCadDeposito, 114, 4, "Parcela");
    dbParcela = core::Controle_Caixa<TEdit>(pnlCadDeposito, "dbParcela", 114, 22, 80, 23, true);
    rotulo(pnlCadDeposito, 200, 4, "Data");
    dbData = core::Controle_Caixa<TDateEdit>(pnlCadDeposito, "dbData", 200, 22, 100, 23);
    rotulo(pnlCadDeposito, 306, 4, "Nª Envelope");
    dbHistorico = core::Controle_Caixa<TEdit>(pnlCadDeposito, "dbHistorico", 306, 22, 306, 23);
    dbHistorico->MaxLength(70);
    rotulo(pnlCadDeposito, 8, 50, "Loja");
    dbLoja = core::Controle_Caixa<TEdit>(pnlCadDeposito, "dbLoja", 8, 68, 40, 23);
    // Two characters match the store code that dbLojaExit pads to two digits.
    dbLoja->MaxLength(2);
    btnBuscaLojaDestino = core::Controle_Nomeado<TSpeedButton>(pnlCadDeposito, "btnBuscaLojaDestino", 50, 68, 23, 23);
    btnBuscaLojaDestino->Caption("...");
    dbLoja01_DescLoja = core::Controle_Caixa<TEdit>(pnlCadDeposito, "dbLoja01_DescLoja", 76, 68, 224, 23, true);
    rotulo(pnlCadDeposito, 306, 50, "Valor depositado");
    dbValor = core::Controle_Caixa<TCurrencyEdit>(pnlCadDeposito, "dbValor", 306, 68, 120, 23);
    rotulo(pnlCadDeposito, 432, 50, "Data Conf. Deposito");
    dbData_Conciliado = core::Controle_Caixa<TEdit>(pnlCadDeposito, "dbData_Conciliado", 432, 68, 100, 23, true);
    rotulo(pnlCadDeposito, 8, 96, "Conta Depositada");
    dbConta = core::Controle_Nomeado<TComboBox>(pnlCadDeposito, "dbConta", 8, 114, 292, 23);
    dbConta->Style(csDropDownList);
    rotulo(pnlCadDeposito, 306, 96, "Tipo de depósito");
    cbTipoPagto = core::Controle_Nomeado<TComboBox>(pnlCadDeposito, "cbTipoPagto", 306, 114, 150, 23);
    cbTipoPagto->Style(csDropDownList);
    rotulo(pnlCadDeposito, 462, 96, "Operador");
    DbUsuario = core::Controle_Nomeado<TComboBox>(pnlCadDeposito, "DbUsuario", 462, 114, 150, 23);
    DbUsuario->Style(csDropDownList);

    vHeightItem = 200;
    pnlCadDepositoPGrid = core::Controle_NaTela<TPanel>(this, 0, 40 + vHeightCad, 620, vHeightItem);
    pnlCadDepositoPGrid->Name("pnlCadDepositoPGrid");
    pnlCadDepositoPGrid->ShowCaption(false);
    pnlCheque = core::Controle_NaTela<TPanel>(pnlCadDepositoPGrid, 0, 0, 620, 48);
    pnlCheque->Name("pnlCheque");
    pnlCheque->ShowCaption(false);
    rotulo(pnlCheque, 8, 2, "Nº do cheque");
    edtCheque = core::Controle_Caixa<TEdit>(pnlCheque, "edtCheque", 8, 20, 120, 23);
    edtCheque->CharCase(ecUpperCase);
    edtCheque->MaxLength(10);
    rotulo(pnlCheque, 134, 2, "Valor");
    edtValor = core::Controle_Caixa<TCurrencyEdit>(pnlCheque, "edtValor", 134, 20, 100, 23);
    btnAdicionar = core::Controle_Nomeado<TBitBtn>(pnlCheque, "btnAdicionar", 240, 18, 90, 27);
    btnAdicionar->Caption("&Adicionar");
    cdsCheques.Name("cdsCheques");
    // The rows are a copy for the grid and MostrarCheques rebuilds them from vDeposito.Cheques, so
    // a change made only here would be lost. Seq is carried but has no grid column.
    cdsCheques.CriarComCampos({{"Seq", ftInteger},
                               {"Parcela", ftString, 3},
                               {"Cheque", ftString, 20},
                               {"Valor", ftCurrency},
                               {"BtnApagar", ftString, 10}});
    cdsCheques.FieldByName("Valor").DisplayFormat(",0.00;-,0.00");
    // Column order matters: Editar shows and hides BtnApagar by its position, 3, so a column put
    // before it has to change that index too.
    DBGrid1 = core::Pesquisa_Grade(pnlCadDepositoPGrid, "DBGrid1",
                                   {{"Parcela", "Parcela", 60}, {"Cheque", "Nº do cheque", 150},
                                    {"Valor", "Valor", 100}, {"BtnApagar", "", 60}});
    DBGrid1->Align(alNone);
    DBGrid1->SetBounds(8, 50, 440, 140);
    // Created once the grid and the dataset both exist, as it is built from the two of them.
    m_grade = std::make_unique<core::TGradeLigada>(DBGrid1, cdsCheques);
    rotulo(pnlCadDepositoPGrid, 456, 150, "Valor Depositado");
    edtSomaValor = core::Controle_Caixa<TEdit>(pnlCadDepositoPGrid, "edtSomaValor", 456, 168, 120, 23, true);
    edtSomaValor->Alignment(taRightJustify);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnNovo->OnClick = [this](TObject* s) { btnNovoClick(s); };
    btnAlterar->OnClick = [this](TObject* s) { btnAlterarClick(s); };
    btnExcluir->OnClick = [this](TObject* s) { btnExcluirClick(s); };
    btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnSair->OnClick = [this](TObject*) { Close(); };
    btnAdicionar->OnClick = [this](TObject* s) { btnAdicionarClick(s); };
    btnBuscaLojaDestino->OnClick = [this](TObject* s) { btnBuscaLojaDestinoClick(s); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    cbTipoPagto->OnExit = [this](TObject* s) { cbTipoPagtoExit(s); };
    // Passing true marks this as the field's own exit, so an empty store is accepted in silence
    // and the user can leave the field. The result is not used here.
    dbLoja->OnExit = [this](TObject*) {
        if (vEditando)
            dbLojaExit(true);
    };
    // Entering the cheque number posts the header and keeps it in edit.
    edtCheque->OnEnter = [this](TObject*) {
        // The controls are read first so that Postar works on what is typed and not on the values
        // last shown.
        LerCampos();
        vDeposito.Postar();
    };
    // Ctrl+Delete never deletes a cheque row.
    core::DBGrid_TeclasDeEscolha(DBGrid1, nullptr);
}

TFrmCadDeposito::~TFrmCadDeposito()
{
    // Released here while the grid and cdsCheques it was built from still exist.
    m_grade.reset();
    // The global is cleared only when it points to this instance, so destroying one form does not
    // blank the pointer to another.
    if (FrmCadDeposito == this)
        FrmCadDeposito = nullptr;
}

// ---- lists

bool TFrmCadDeposito::UsuarioAbrir(TForm* pChamadoPeloForm)
{
    // The names go into the box in the order of vUsuarios, so row i of the box is vUsuarios[i].
    // Mostrar and LerCampos depend on that match and the box must not be sorted.
    if (TDepositoRegras().UsuarioAbrir(vUsuarios)) {
        DbUsuario->Items().Clear();
        for (const TDepositoUsuario& u : vUsuarios)
            DbUsuario->Items().Add(u.Nome);
        return true;
    }
    core::Msg_InformacaoForm(pChamadoPeloForm, "Não existem contas cadastradas! ", core::cCaixaPadrao);
    return false;
}

// The box is filled by ContasListar and not directly, because the accounts may be filtered by
// store.
bool TFrmCadDeposito::Loja01_CcAbrir(TForm* pChamadoPeloForm)
{
    if (TDepositoRegras().Loja01_CcAbrir(vContas)) {
        ContasListar();
        return true;
    }
    core::Msg_InformacaoForm(pChamadoPeloForm, "Não existem contas cadastradas! ", core::cCaixaPadrao);
    return false;
}

// As with the users, row i of cbTipoPagto is vDocumentos[i]. LerCampos, Mostrar and
// TipoDocAtualizar use the row as an index into the vector.
bool TFrmCadDeposito::TipoDoc_CcAbrir(TForm* pChamadoPeloForm)
{
    if (TDepositoRegras().TipoDoc_CcAbrir(vDocumentos)) {
        cbTipoPagto->Items().Clear();
        for (const TDepositoDocumento& d : vDocumentos)
            cbTipoPagto->Items().Add(d.Descricao);
        return true;
    }
    core::Msg_InformacaoForm(pChamadoPeloForm, "Não existem 'Tipos de documento' válidos nos cadastros! ",
                             core::cCaixaPadrao);
    return false;
}

// Rebuilds the account box and, beside it, vContasListadas, which turns a box row into an index of
// vContas. With accounts of stores 01, 02 and 01 at station 01, a restricted edit gives {0, 2}, so
// box row 1 means vContas[2]. Clearing the items drops the selection, which is why Editar calls
// Mostrar afterwards.
void TFrmCadDeposito::ContasListar()
{
    // A user who deposits only for the station's store sees its accounts alone while editing.
    const bool soDaLoja = vEditando && shell::Acesso_Modulo("ResumodoDiaPorOperador");
    vContasListadas.clear();
    dbConta->Items().Clear();
    for (std::size_t i = 0; i < vContas.size(); ++i) {
        // The account's store is trimmed for the comparison while the station's is taken as it
        // stands.
        if (soDaLoja && Trim(vContas[i].Loja) != shell::vCfg_LOJA)
            continue;
        vContasListadas.push_back(static_cast<int>(i));
        dbConta->Items().Add(vContas[i].LkContaDescricao);
    }
}

// ---- showing and reading the fields

void TFrmCadDeposito::Mostrar()
{
    const TDeposito& d = vDeposito;
    dbPedido->Text(d.Pedido);
    // The text depends on vTp_Doc, so TipoDocAtualizar has to run before Mostrar. A deposit with
    // neither number nor cheques shows a blank.
    dbParcela->Text(d.Pedido.empty() && d.Cheques.empty() ? "" : Deposito_Parcelas(vDeposito, vTp_Doc));
    dbData->Date(d.Data);
    dbHistorico->Text(d.Historico);
    dbLoja->Text(d.Loja);
    dbLoja01_DescLoja->Text(d.LkLoja01_DescLoja);
    dbValor->Value(d.Valor);
    dbData_Conciliado->Text(d.Data_Conciliado ? core::Data_Texto(*d.Data_Conciliado) : "");
    // The search runs over the listed accounts, since the box knows no others. With no account, or
    // one that is not listed, conta stays -1 and the box shows no choice.
    int conta = -1;
    for (std::size_t i = 0; i < vContasListadas.size(); ++i)
        if (d.Conta && vContas[vContasListadas[i]].Id == *d.Conta)
            conta = static_cast<int>(i);
    dbConta->ItemIndex(conta);
    int doc = -1;
    for (std::size_t i = 0; i < vDocumentos.size(); ++i)
        if (vDocumentos[i].Codigo == d.TipoDoc)
            doc = static_cast<int>(i);
    cbTipoPagto->ItemIndex(doc);
    int usr = -1;
    for (std::size_t i = 0; i < vUsuarios.size(); ++i)
        if (vUsuarios[i].Codigo == d.Cod_Usr)
            usr = static_cast<int>(i);
    DbUsuario->ItemIndex(usr);
    MostrarCheques();
}

// Refills the grid from vDeposito.Cheques in vector order, an order DBGrid1CellClick relies on to
// find the cheque that was clicked. It leaves the header fields alone except dbParcela, so typed
// values survive adding or removing a cheque.
void TFrmCadDeposito::MostrarCheques()
{
    m_grade->Preencher([&](TDataSet&) {
        cdsCheques.EmptyDataSet();
        for (const TDepositoCheque& c : vDeposito.Cheques) {
            cdsCheques.Append();
            cdsCheques.FieldByName("Seq").AsInteger(c.Seq);
            cdsCheques.FieldByName("Parcela").AsString(c.Parcela);
            cdsCheques.FieldByName("Cheque").AsString(c.Cheque);
            cdsCheques.FieldByName("Valor").AsCurrency(c.Valor);
            cdsCheques.FieldByName("BtnApagar").AsString("Apagar");
            cdsCheques.Post();
        }
        cdsCheques.First();
        return true;
    });
    // The total is computed from vDeposito and not from the grid rows.
    edtSomaValor->Text(Deposito_SomaCheques(vDeposito).Formatar(2));
    if (!vDeposito.Cheques.empty() || !vDeposito.Pedido.empty())
        dbParcela->Text(Deposito_Parcelas(vDeposito, vTp_Doc));
}

// Copies the controls into vDeposito, and does nothing while browsing. It is called before each
// step that needs what was typed: saving, adding or removing a cheque, and changing the document.
void TFrmCadDeposito::LerCampos()
{
    if (!vEditando)
        return;
    TDeposito& d = vDeposito;
    // A text that is not a date raises EConvertError, and d.Data then keeps its earlier value.
    try {
        d.Data = dbData->Date();
    } catch (const EConvertError&) {
    }
    d.Historico = dbHistorico->Text();
    d.Loja = Trim(dbLoja->Text());
    d.Valor = dbValor->Value();
    // The box row goes through vContasListadas to reach the account. With no row chosen the
    // account is reset to no value, not to a zero Id.
    const int conta = dbConta->ItemIndex();
    if (conta >= 0 && conta < static_cast<int>(vContasListadas.size()))
        d.Conta = vContas[vContasListadas[conta]].Id;
    else
        d.Conta.reset();
    const int doc = cbTipoPagto->ItemIndex();
    d.TipoDoc = doc >= 0 && doc < static_cast<int>(vDocumentos.size()) ? vDocumentos[doc].Codigo : "";
    const int usr = DbUsuario->ItemIndex();
    // Unlike the account and the document, an empty choice keeps the operator already in the
    // deposit.
    if (usr >= 0 && usr < static_cast<int>(vUsuarios.size()))
        d.Cod_Usr = vUsuarios[usr].Codigo;
}

// ---- states

void TFrmCadDeposito::FormShow(TObject*)
{
    // The rights are read before Editar because it decides from them which buttons are visible.
    vMovContas_Incluir = shell::Acesso_ModuloDireito(kModulo, "INCLUIR");
    vMovContas_Alterar = shell::Acesso_ModuloDireito(kModulo, "ALTERAR");
    vMovContas_Excluir = shell::Acesso_ModuloDireito(kModulo, "EXCLUIR");
    vMovContas_Pesquisa = shell::Acesso_ModuloDireito(kModulo, "PESQUISAR");
    Editar(false);
    Limpar();
    if (dbPedido->CanFocus())
        dbPedido->SetFocus();
}

// Replaces the deposit with an empty one and redraws. The document kind is refreshed before
// Mostrar, which needs it for the instalment text. Call it with vEditando off: while editing, the
// kind would come from the document still selected in the box.
void TFrmCadDeposito::Limpar()
{
    vDeposito = TDeposito{};
    edtCheque->Text("");
    edtValor->Value(Currency());
    TipoDocAtualizar();
    Mostrar();
    dbParcela->Text("");
    TamanhoAtualizar();
}

// The state follows from two facts: editing or not, and whether vDeposito has a number. Editing
// with a number is cdEdit and without one is cdInsert, which is what btnGravarClick passes on to
// Gravar. Fields, buttons, account list and size are all set again, so calling it twice with the
// same value is harmless.
void TFrmCadDeposito::Editar(bool pEditando)
{
    vEditando = pEditando;
    const bool carregado = !vDeposito.Pedido.empty();
    vCadDeposito_DbState = !pEditando ? cdBrowse : carregado ? cdEdit : cdInsert;
    // A reconciled deposit can be viewed, but its change and delete buttons stay hidden.
    const bool aberto = carregado && !vDeposito.Conciliado();
    btnNovo->Visible(!pEditando && vMovContas_Incluir);
    btnAlterar->Visible(!pEditando && vMovContas_Alterar && aberto);
    btnExcluir->Visible(!pEditando && vMovContas_Excluir && aberto);
    btnGravar->Visible(pEditando && (vMovContas_Incluir || vMovContas_Alterar));
    btnCancelar->Visible(pEditando && (vMovContas_Incluir || vMovContas_Alterar));
    btnPesquisar->Visible(!pEditando && vMovContas_Pesquisa);
    // Each separator shows only when a button of the group before it does, so no stray bars
    // remain.
    sep1->Visible(btnNovo->Visible() || btnAlterar->Visible() || btnExcluir->Visible());
    sep2->Visible(btnGravar->Visible() || btnCancelar->Visible());
    sep3->Visible(btnPesquisar->Visible());
    // Packs the visible controls with a gap of 2. Browsing an empty screen with all rights, and
    // with buttons 74 and separators 2 wide, puts Novo at 4, sep1 at 80, Pesquisar at 84, sep3 at
    // 160 and Sair at 164.
    int x = 4;
    for (TControl* c : std::initializer_list<TControl*>{btnNovo, btnAlterar, btnExcluir, sep1, btnGravar, btnCancelar,
                                                          sep2, btnPesquisar, sep3, btnSair}) {
        if (!c->Visible())
            continue;
        c->Left(x);
        x += c->Width() + 2;
    }

    // The fields take no typing while browsing; the panel stays enabled so that the keyboard keeps a field.
    pnlCheque->Visible(pEditando);
    DBGrid1->Columns()[3]->Visible(pEditando);
    // Date and operator can be changed only on an existing deposit. A new one gets both from the
    // session in btnNovoClick.
    const bool edicao = vCadDeposito_DbState == cdEdit;
    dbData->ReadOnly(!edicao);
    dbData->TabStop(edicao);
    DbUsuario->Enabled(edicao);
    for (TEdit* e : {dbHistorico, static_cast<TEdit*>(dbValor)})
        e->ReadOnly(!pEditando);
    dbConta->Enabled(pEditando);
    cbTipoPagto->Enabled(pEditando);
    // A user restricted to the station's store cannot type or search another. btnNovoClick reads
    // the same ReadOnly flag to know that it must fill the store itself.
    const bool lojaLivre = pEditando && !shell::Acesso_Modulo("ResumodoDiaPorOperador");
    dbLoja->ReadOnly(!lojaLivre);
    dbLoja->TabStop(lojaLivre);
    btnBuscaLojaDestino->Visible(lojaLivre);
    // The account list depends on vEditando and so is rebuilt here, before Mostrar looks up the
    // selected account in it.
    ContasListar();
    Mostrar();
    TamanhoAtualizar();
    if (!pEditando && Visible() && dbPedido->CanFocus())
        dbPedido->SetFocus();
}

void TFrmCadDeposito::TipoDocAtualizar()
{
    // While editing the kind follows the chosen document; otherwise the deposit's own.
    const int doc = cbTipoPagto->ItemIndex();
    // No chosen document gives kind 0, which keeps the cheque panel hidden.
    if (vEditando)
        vTp_Doc = doc >= 0 && doc < static_cast<int>(vDocumentos.size()) ? vDocumentos[doc].TpDoc : 0;
    else
        vTp_Doc = Deposito_TpDoc(vDocumentos, vDeposito.TipoDoc);
}

// Kind 2 shows the cheque panel. The client height is then 40 + 170 + 30 + 200 = 440, and 240 for
// the other kinds. The form is centred again because its height has changed.
void TFrmCadDeposito::TamanhoAtualizar()
{
    TipoDocAtualizar();
    const bool cheques = vTp_Doc == 2;
    pnlCadDepositoPGrid->Visible(cheques);
    ClientHeight(pnlMenu->Height() + vHeightCad + 30 + (cheques ? vHeightItem : 0));
    if (Screen) {
        // The lower limit of 0 keeps the top left corner on the screen when the form is larger
        // than it.
        Left(std::max(0, (Screen->Width() - Width()) / 2));
        Top(std::max(0, (Screen->Height() - Height()) / 2));
    }
}

// Takes the user to the field a refusal names. CanFocus covers fields that cannot take the focus
// at that moment, such as the cheque entry while its panel is hidden.
void TFrmCadDeposito::Focar(TDepositoCampo pCampo)
{
    TWinControl* c = nullptr;
    switch (pCampo) {
    case TDepositoCampo::Historico: c = dbHistorico; break;
    case TDepositoCampo::Valor: c = dbValor; break;
    case TDepositoCampo::Conta: c = dbConta; break;
    case TDepositoCampo::Loja: c = dbLoja; break;
    case TDepositoCampo::TipoDoc: c = cbTipoPagto; break;
    case TDepositoCampo::Cheque: c = edtCheque; break;
    case TDepositoCampo::ValorCheque: c = edtValor; break;
    case TDepositoCampo::Nenhum: break;
    }
    if (c && c->CanFocus())
        c->SetFocus();
}

// ---- buttons

void TFrmCadDeposito::btnNovoClick(TObject*)
{
    // Limpar comes first so that Editar finds no number and chooses cdInsert. The date and the
    // operator are set after both, and Mostrar is called again to show them.
    Limpar();
    Editar(true);
    vDeposito.Data = shell::vDataHoje;
    vDeposito.Cod_Usr = shell::vCodUsr;
    Mostrar();
    // Done after Mostrar, which would overwrite the text. dbLojaExit puts the station's store and
    // its description into vDeposito, and false makes it report an empty store.
    if (dbLoja->ReadOnly()) {
        dbLoja->Text(shell::vCfg_LOJA);
        dbLojaExit(false);
    }
    if (dbHistorico->CanFocus())
        dbHistorico->SetFocus();
}

void TFrmCadDeposito::btnAlterarClick(TObject*)
{
    if (vDeposito.Pedido.empty()) {
        core::Msg_InformacaoForm(this, kNaoSelecionado, core::cCaixaPadrao);
        return;
    }
    Editar(true);
    TWinControl* c = dbData->ReadOnly() ? static_cast<TWinControl*>(dbHistorico) : dbData;
    if (c->CanFocus())
        c->SetFocus();
}

void TFrmCadDeposito::btnExcluirClick(TObject*)
{
    if (vDeposito.Pedido.empty()) {
        core::Msg_InformacaoForm(this, kNaoSelecionado, core::cCaixaPadrao);
        return;
    }
    if (!core::Msg_Confirmacao(this, "Deseja excluir o registro ?", core::cCaixaMedia))
        return;
    TDepositoRegras regras;
    // When the deletion fails the deposit stays on the screen. A message appears only if the rules
    // left one.
    if (!regras.Excluir(vDeposito)) {
        if (!regras.vErroConfirmar.empty())
            core::Msg_ErroForm(this, regras.vErroConfirmar, core::cCaixaPadrao);
        return;
    }
    // Cleared before Editar, which would otherwise still find a number and offer to change or
    // delete the removed deposit.
    Limpar();
    Editar(false);
}

bool TFrmCadDeposito::DepositoValidar()
{
    if (const auto recusa = Deposito_Validar(vDeposito, vTp_Doc)) {
        core::Msg_ErroForm(this, recusa->Mensagem, core::cCaixaPadrao);
        Focar(recusa->Campo);
        return false;
    }
    return true;
}

// FormKeyPress calls this directly as well as the button, hence the check on vEditando. The fields
// are read, then the kind is derived from the chosen document, and only then is the deposit
// validated against that kind.
void TFrmCadDeposito::btnGravarClick(TObject*)
{
    if (!vEditando)
        return;
    LerCampos();
    TipoDocAtualizar();
    if (!DepositoValidar())
        return;
    TDepositoRegras regras;
    if (!regras.Gravar(vDeposito, vCadDeposito_DbState == cdInsert, vDocumentos)) {
        if (!regras.vErroConfirmar.empty())
            core::Msg_ErroForm(this, regras.vErroConfirmar, core::cCaixaPadrao);
        // After a failure the screen stays in editing and shows what vDeposito now holds.
        Mostrar();
        return;
    }
    Editar(false);
}

void TFrmCadDeposito::btnCancelarClick(TObject*)
{
    // The number is copied because DepositoAbrir takes it by reference and begins with Limpar,
    // which replaces vDeposito. An empty PedidoOld means there is nothing to reload, so the screen
    // is only cleared.
    const std::string pedido = vDeposito.PedidoOld.empty() ? "" : vDeposito.Pedido;
    // Turned off before the reload, because TipoDocAtualizar would otherwise take the kind from
    // the abandoned choice in the box.
    vEditando = false;
    if (!pedido.empty())
        DepositoAbrir(pedido);
    else
        Limpar();
    Editar(false);
}

bool TFrmCadDeposito::DepositoAbrir(const std::string& pPedido)
{
    Limpar();
    if (!TDepositoRegras().DepositoAbrir(pPedido, vDocumentos, vDeposito)) {
        // Whatever a failed load may have put into vDeposito is dropped.
        vDeposito = TDeposito{};
        core::Msg_InformacaoForm(this, "Não existem 'Depositos' cadastrados! ", core::cCaixaPadrao);
        return false;
    }
    TipoDocAtualizar();
    Mostrar();
    TamanhoAtualizar();
    return true;
}

void TFrmCadDeposito::btnPesquisarClick(TObject*)
{
    Limpar();
    Editar(false);
    core::Form_CriarSeNil(frmPesquisaDeCadDeposito, 3);
    if (!frmPesquisaDeCadDeposito)
        return;
    std::unique_ptr<TfrmPesquisaDeCadDeposito> dono(frmPesquisaDeCadDeposito);
    if (core::MostraModal(this, frmPesquisaDeCadDeposito, false) == mrOk) {
        const std::string pedido = frmPesquisaDeCadDeposito->PedidoEscolhido();
        // Editar runs again after the load so that the change and delete buttons follow the
        // deposit now on the screen.
        if (!pedido.empty() && DepositoAbrir(pedido))
            Editar(false);
    }
    dono.reset();
    Repaint();
    if (!ActiveControl() && dbPedido->CanFocus())
        dbPedido->SetFocus();
}

// ---- the store

bool TFrmCadDeposito::dbLojaExit(bool pPelaSaida)
{
    // The messages and SetFocus calls below can make the field lose focus and fire its exit again.
    // m_lojaConferindo stops that second round.
    if (!vEditando || m_lojaConferindo)
        return false;
    m_lojaConferindo = true;
    // Resets the flag on each return path; without it one early return would switch the store
    // check off for good.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{m_lojaConferindo};
    const std::string texto = Trim(dbLoja->Text());
    if (texto.empty()) {
        vDeposito.Loja.clear();
        vDeposito.LkLoja01_DescLoja.clear();
        dbLoja01_DescLoja->Text("");
        if (!pPelaSaida) {
            core::Msg_ErroForm(this, "Favor preencha o campo loja!", core::cCaixaPadrao);
            if (dbLoja->CanFocus())
                dbLoja->SetFocus();
        }
        return false;
    }
    int codigo = 0;
    try {
        codigo = StrToInt(texto);
    } catch (const EConvertError& e) {
        core::Msg_ErroForm(this, e.Message(), core::cCaixaPadrao);
        if (dbLoja->CanFocus())
            dbLoja->SetFocus();
        return false;
    }
    // Pads the code to two digits, so 7 is looked up and shown as 07.
    const std::string loja = core::IntParaStrZeros(codigo, 2);
    dbLoja->Text(loja);
    cadastros::TfrmPesquisaDeLojas* p = nullptr;
    core::Form_CriarSeNil(p, 3);
    if (!p)
        return false;
    std::unique_ptr<cadastros::TfrmPesquisaDeLojas> dono(p);
    // The search form is used here as a lookup and is not shown: the code is set, and an empty
    // getCodloja afterwards means the store was not found.
    p->SetCodloja(loja);
    if (p->getCodloja().empty()) {
        vDeposito.Loja.clear();
        vDeposito.LkLoja01_DescLoja.clear();
        dbLoja01_DescLoja->Text("");
        core::Msg_InformacaoForm(this, "Código  não cadastrado !", core::cCaixaPadrao);
        if (dbLoja->CanFocus())
            dbLoja->SetFocus();
        return false;
    }
    vDeposito.Loja = p->getCodloja();
    vDeposito.LkLoja01_DescLoja = p->getDescloja();
    dbLoja->Text(vDeposito.Loja);
    dbLoja01_DescLoja->Text(vDeposito.LkLoja01_DescLoja);
    return true;
}

void TFrmCadDeposito::btnBuscaLojaDestinoClick(TObject*)
{
    cadastros::TfrmPesquisaDeLojas* p = nullptr;
    core::Form_CriarSeNil(p, 3);
    if (!p)
        return;
    std::unique_ptr<cadastros::TfrmPesquisaDeLojas> dono(p);
    if (p->ShowModal() == mrOk && !p->getCodloja().empty()) {
        vDeposito.Loja = p->getCodloja();
        vDeposito.LkLoja01_DescLoja = p->getDescloja();
        dbLoja->Text(vDeposito.Loja);
        dbLoja01_DescLoja->Text(vDeposito.LkLoja01_DescLoja);
    } else if (dbLoja->CanFocus()) {
        dbLoja->SetFocus();
    }
}

// ---- cheques

void TFrmCadDeposito::cbTipoPagtoExit(TObject*)
{
    // The choice goes into vDeposito before the panel is shown or hidden for the new kind.
    LerCampos();
    TamanhoAtualizar();
}

void TFrmCadDeposito::btnAdicionarClick(TObject*)
{
    if (!vEditando)
        return;
    LerCampos();
    // A returned value is a refusal with its message and field. The entry boxes then keep their
    // contents so that the user can correct them.
    if (const auto recusa =
            Deposito_ChequeAdicionar(vDeposito, edtCheque->Text(), edtValor->Value(), shell::vCodUsr)) {
        core::Msg_InformacaoForm(this, recusa->Mensagem, core::cCaixaPadrao);
        Focar(recusa->Campo);
        return;
    }
    edtCheque->Text("");
    edtValor->Value(Currency());
    MostrarCheques();
    if (edtCheque->CanFocus())
        edtCheque->SetFocus();
}

void TFrmCadDeposito::DBGrid1CellClick(TColumn* Column)
{
    if (vEditando && Column && Column->FieldName() == "BtnApagar" && !cdsCheques.IsEmpty()) {
        // RecNo counts from 1 and the vector from 0, so the third row is index 2. The row is taken
        // before the question is asked.
        const int linha = cdsCheques.RecNo() - 1;
        if (core::Msg_Confirmacao(this, "Deseja excluir o registro ?", core::cCaixaMedia)) {
            LerCampos();
            Deposito_ChequeExcluir(vDeposito, static_cast<std::size_t>(linha));
            MostrarCheques();
        }
    }
    // Moves the selection off the delete column after the click.
    DBGrid1->SelectedIndex(0);
}

// ---- keys

void TFrmCadDeposito::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    // Esc leaves a screen that is only browsing; what is being typed is left with "&Cancelar".
    if (Key != VK_ESCAPE || vEditando)
        return;
    Key = 0;
    Close();
}

void TFrmCadDeposito::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    if (!ativo)
        return;
    // Enter on the document goes straight to the cheque number when the kind has cheques.
    // Otherwise this was the last field to fill, and the deposit is saved.
    if (ativo == cbTipoPagto) {
        LerCampos();
        TamanhoAtualizar();
        if (pnlCadDepositoPGrid->Visible()) {
            if (edtCheque->CanFocus())
                edtCheque->SetFocus();
        } else {
            btnGravarClick(btnGravar);
        }
        return;
    }
    if (ativo == edtValor) {
        btnAdicionarClick(btnAdicionar);
        return;
    }
    // In the other fields Enter acts as Tab.
    ativo->PressionarTecla(VK_TAB);
}

void CadDeposito_Abrir(TForm* pChamadoPeloForm)
{
    core::Form_MostrarModalELiberar<TFrmCadDeposito>(FrmCadDeposito, pChamadoPeloForm,
                                                     core::TModalComo::SobreChamador, [&](TFrmCadDeposito& f) {
                                                         // The first list that fails stops the rest, so the
                                                         // user gets one message and not three.
                                                         return f.UsuarioAbrir(pChamadoPeloForm) &&
                                                                f.Loja01_CcAbrir(pChamadoPeloForm) &&
                                                                f.TipoDoc_CcAbrir(pChamadoPeloForm);
                                                     });
}

} // namespace financeiro
