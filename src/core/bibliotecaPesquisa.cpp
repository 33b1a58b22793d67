// bibliotecaPesquisa.cpp
#include "core/bibliotecaPesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/Teclas.h"
#include <algorithm>

namespace core {

namespace {

constexpr int cAlturaBotao = 31;

TPanel* Painel(TWinControl* pPai, const std::string& pNome, TAlign pAlinhamento, int pLargura, int pAltura)
{
    TPanel* p = Controle_NaTela<TPanel>(pPai, 0, 0, pLargura, pAltura);
    p->Name(pNome);
    p->Caption("");
    p->Align(pAlinhamento);
    p->BevelOuter(bvNone);
    return p;
}

TBitBtn* Botao(TWinControl* pPai, const std::string& pNome, const std::string& pLegenda, int pEsquerda, int pLargura)
{
    TBitBtn* b = Controle_NaTela<TBitBtn>(pPai, pEsquerda, 3, pLargura, cAlturaBotao);
    b->Name(pNome);
    b->Caption(pLegenda);
    b->Flat(true);
    return b;
}

// Without BibliotecaImagens loaded the button simply keeps its caption and gets no picture.
void Icone(TBitBtn* pBotao, TDovrNameImagem pImagem)
{
    if (pBotao && BibliotecaImagens)
        BibliotecaImagens->ImageDinamicoIconeTBitBtn(pBotao, pImagem);
}

} // namespace

// Each table entry pairs the member that receives the button with the dataset move it makes, so
// one loop builds all four. Every handler keeps its own copy of pDados, which must stay callable
// as long as the buttons live.
void TNavegador::Montar(TWinControl* pPai, int pEsquerda, int pTopo, std::function<TDataSet*()> pDados)
{
    const struct { TSpeedButton** b; const char* nome; const char* legenda; void (TDataSet::*mover)(); } botoes[] = {
        {&btnPrimeiro, "btnPrimeiro", "|<", &TDataSet::First}, {&btnAnterior, "btnAnterior", "<", &TDataSet::Prior},
        {&btnProximo, "btnProximo", ">", &TDataSet::Next}, {&btnUltimo, "btnUltimo", ">|", &TDataSet::Last}};
    int x = pEsquerda;
    for (const auto& n : botoes) {
        *n.b = Controle_NaTela<TSpeedButton>(pPai, x, pTopo, 28, 25);
        (*n.b)->Name(n.nome);
        (*n.b)->Caption(n.legenda);
        (*n.b)->Flat(true);
        (*n.b)->OnClick = [pDados, mover = n.mover](TObject*) {
            // The dataset is asked for at the click, not at building time: TPesquisa builds its
            // navigator in its constructor, when no list is attached yet.
            if (TDataSet* d = pDados(); d && d->Active())
                (d->*mover)();
        };
        x += 30;
    }
}

TDBGrid* Pesquisa_Grade(TWinControl* pPai, const std::string& pNome, const std::vector<TPesquisaColuna>& pColunas)
{
    auto* g = new TDBGrid(pPai);
    g->Parent(pPai);
    g->Name(pNome);
    g->Align(alClient);
    g->ReadOnly(true);
    g->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    for (const TPesquisaColuna& c : pColunas)
        DBGrid_AdicionaColuna(g, c.Campo, c.Titulo, c.Largura, c.SoLeitura);
    FormataTituloGrid(g);
    return g;
}

// Ties the two both ways: the grid draws its rows through the model, and a row change in the grid
// moves the dataset to that row. The handler holds a bare pointer to the model, so it must be
// cleared before the model goes, as the destructor does.
TGradeLigada::TGradeLigada(TDBGrid* pGrade, TDataSet* pDados)
    : m_grade(pGrade), m_dados(pDados), m_modelo(std::make_unique<TDataSetModel>(pDados))
{
    m_grade->Modelo(m_modelo.get());
    m_grade->AoMudarLinha = [m = m_modelo.get()](int linha) { m->IrParaLinha(linha); };
}

TGradeLigada::~TGradeLigada()
{
    // From the outside in: first the row handler, so that taking the model off cannot move the
    // dataset, then the grid's model, then the model's dataset. The grid may live on after this,
    // so it must keep no pointer to the model that is freed next.
    m_grade->AoMudarLinha = nullptr;
    m_grade->Modelo(nullptr);
    m_modelo->DataSet(nullptr);
}

void TGradeLigada::Mostrar(TDataSet* pDados)
{
    // The grid is off the model while the dataset changes, so it never draws from a half-made
    // switch. After a null dataset, Preencher, SemGrade and Recarregar must not be called, since
    // they dereference m_dados; the callers here test Dados() first.
    m_grade->Modelo(nullptr);
    m_dados = pDados;
    m_modelo->DataSet(pDados);
    m_grade->Modelo(m_modelo.get());
}

void TGradeLigada::Desligar()
{
    m_grade->Modelo(nullptr);
}

void TGradeLigada::Religar()
{
    m_grade->Modelo(m_modelo.get());
}

// The grid must exist already, which holds when the list is a member of a class derived from
// TPesquisa: the base constructor has then built DBGrid1.
TListaPesquisa::TListaPesquisa(TPesquisa& pPesquisa, TDataSet* pDados)
    : TGradeLigada(pPesquisa.DBGrid1, pDados), m_pesquisa(pPesquisa)
{
    m_pesquisa.m_lista = this;
}

TListaPesquisa::~TListaPesquisa()
{
    // Runs before the base destructor lets go of the grid, so the dialog's handlers see no list
    // from here on and do nothing with it.
    m_pesquisa.m_lista = nullptr;
}

TPesquisa::TPesquisa(TComponent* AOwner, const TPesquisaAjuste& pAjuste) : TForm(AOwner), m_ajuste(pAjuste)
{
    // The settings are read from the dialog's own copy, because the handlers wired below still use
    // them long after the caller's object is gone.
    const TPesquisaAjuste& a = m_ajuste;
    Name(a.Nome);
    Caption(a.Titulo);
    Position(a.Posicao);
    if (a.Moldura) {
        Moldura.Montar(this, {.Largura = a.Largura, .Altura = a.Altura,
                              .ArrastaSoBotaoEsquerdo = a.ArrastaSoBotaoEsquerdo, .DentroDaTela = true,
                              .NomeBotoes = m_ajuste.NomeBotoes.c_str()});
        std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
        pnlBotoes->BevelOuter(bvNone);
        if (a.BotaoFechar) {
            // With a width of 460 the "X" starts at 434 and ends at 457, 3 short of the edge.
            btnClose = Controle_NaTela<TSpeedButton>(pnlCaption, a.Largura - 26, 1, 23, 23);
            btnClose->Name("btnClose");
            btnClose->Caption("X");
            btnClose->Flat(true);
            btnClose->OnClick = [this](TObject*) { Close(); };
        }
    } else {
        ClientWidth(a.Largura);
        ClientHeight(a.Altura);
        // Without the frame the button bar is there only for what goes in it.
        if (a.Navegador || !a.Ok.empty() || !a.Cancelar.empty() || !a.Exportar.empty() ||
            (a.Multiselecao && a.MarcarTodasNoRodape))
            pnlBotoes = Painel(this, a.NomeBotoes, alBottom, a.Largura, 37);
    }
    // The order matters: the button bar, where there is one, must stand before MontarGrade, which
    // may put the "tick all" box in it, and before MontarRodape, which fills it.
    MontarPesquisa();
    MontarGrade();
    MontarRodape();
}

TPesquisa::~TPesquisa() = default;

void TPesquisa::MontarPesquisa()
{
    const TPesquisaAjuste& a = m_ajuste;
    // Without the panel the combo, the text and the search button stay null, which is why Chave,
    // MudarChave, ExecutarPesquisa and FocarTexto test for them.
    if (a.AlturaPesquisa <= 0)
        return;
    TWinControl* pai = pnlForm ? static_cast<TWinControl*>(pnlForm) : this;
    pnlPesquisa = Painel(pai, a.NomePesquisa, alTop, a.Largura, a.AlturaPesquisa);
    const bool rotulos = !a.RotuloChaves.empty() || !a.RotuloTexto.empty();
    const int topo = rotulos ? 24 : 14;
    // x runs from left to right over the parts that are made. With the default widths the combo is
    // at 8, the text at 166 (8 + 150 + 8) and the button at 422 (166 + 250 + 6); without a combo
    // the text starts at 8.
    int x = 8;
    if (!a.Chaves.empty() || a.ChavesDoChamador) {
        if (!a.RotuloChaves.empty()) {
            lblOpcoes = Controle_NaTela<TLabel>(pnlPesquisa, x, 6, a.LarguraChaves, 16);
            lblOpcoes->Caption(a.RotuloChaves);
        }
        cbxOpcoes = Controle_NaTela<TComboBox>(pnlPesquisa, x, topo, a.LarguraChaves, 24);
        cbxOpcoes->Name(a.NomeChaves);
        cbxOpcoes->Style(csDropDownList);
        for (const TPesquisaChave& c : a.Chaves)
            cbxOpcoes->Items().Add(c.Legenda);
        // The test is needed: without keys the upper bound would be -1, below the lower one, and
        // std::clamp is undefined for that.
        if (!a.Chaves.empty())
            cbxOpcoes->ItemIndex(std::clamp(a.ChaveInicial, 0, int(a.Chaves.size()) - 1));
        if (lblOpcoes)
            lblOpcoes->FocusControl(cbxOpcoes);
        // Set after the initial ItemIndex, so choosing the first key while building cannot run
        // MudarChave.
        cbxOpcoes->OnChange = [this](TObject*) { MudarChave(); };
        x += a.LarguraChaves + 8;
    }
    if (a.Texto) {
        if (!a.RotuloTexto.empty()) {
            lblPesquisa = Controle_NaTela<TLabel>(pnlPesquisa, x, 6, a.LarguraTexto, 16);
            lblPesquisa->Caption(a.RotuloTexto);
        }
        edPesquisa = a.TextoComMascara ? Controle_NaTela<TMaskEdit>(pnlPesquisa, x, topo, a.LarguraTexto, 24)
                                       : Controle_NaTela<TEdit>(pnlPesquisa, x, topo, a.LarguraTexto, 24);
        edPesquisa->Name(a.NomeTexto);
        if (a.TextoMaiusculo)
            edPesquisa->CharCase(ecUpperCase);
        if (lblPesquisa)
            lblPesquisa->FocusControl(edPesquisa);
        edPesquisa->OnKeyPress = [this](TObject*, Char& Key) {
            if (Key == TECLA_ENTER) {
                // Enter is used up here, so nothing after this handler acts on it. For other keys
                // AoDigitar gets Key by reference and may change or drop it.
                Key = TECLA_NULA;
                ExecutarPesquisa();
                return;
            }
            FecharAviso();
            if (AoDigitar)
                AoDigitar(Key);
        };
        x += a.LarguraTexto + 6;
    }
    if (!a.Pesquisar.empty()) {
        // 4 higher than the text centres the taller button on it: at topo 14 the text spans 14 to
        // 38 and the button 10 to 41.
        btnPesquisar = Controle_NaTela<TBitBtn>(pnlPesquisa, x, topo - 4, 100, cAlturaBotao);
        btnPesquisar->Name("btnPesquisar");
        btnPesquisar->Caption(a.Pesquisar);
        btnPesquisar->Flat(true);
        Icone(btnPesquisar, TDovrNameImagem::PESQUISAR);
        btnPesquisar->OnClick = [this](TObject*) { ExecutarPesquisa(); };
    }
}

void TPesquisa::MontarGrade()
{
    const TPesquisaAjuste& a = m_ajuste;
    pnlGrid = a.Moldura ? Moldura.CriarConteudo(a.NomePainelGrade.c_str())
                        : Painel(this, a.NomePainelGrade, alClient, a.Largura, a.Altura);
    pnlGrid->BevelOuter(bvNone);
    DBGrid1 = Pesquisa_Grade(pnlGrid, a.NomeGrade, a.Colunas);
    if (a.Faixa)
        vMsgScreenDialogs = new TMsgScreenDialogs(pnlGrid, MsgDlgATop);
    DBGrid1->OnDblClick = [this](TObject*) {
        if (m_ajuste.Multiselecao)
            Alternar();
        else
            EscolherLinha();
    };
    if (a.Multiselecao) {
        DBGrid_TeclasDeEscolha(DBGrid1, nullptr);
        DBGrid1->OnKeyPress = [this](TObject*, Char& Key) {
            if (Key == ' ') {
                Key = TECLA_NULA;
                Alternar();
            }
        };
    } else {
        // The key goes through OnDblClick as it is set at that moment, so a dialog that replaces
        // the double click changes the key's effect as well.
        DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject* s) { DBGrid1->OnDblClick(s); });
    }
    // The tick column sorts nothing.
    if (a.Ordenar)
        DBGrid1->OnTitleClick = [this](TColumn* c) {
            if (c && !SameText(c->FieldName(), "lk_Checar"))
                DBGrid_OrdenaPelaColuna(DBGrid1, c);
        };
    if (!a.Multiselecao)
        return;
    if (a.MarcarTodasNoRodape) {
        // The constructor makes the button bar for this setting even without a frame, so pnlBotoes
        // is never null here.
        cbMarcarTodas = Controle_NaTela<TCheckBox>(pnlBotoes, 8, 9, 120, 18);
        cbMarcarTodas->Caption("Marcar todas");
    } else {
        // Over the title of the tick column.
        cbMarcarTodas = Controle_NaTela<TCheckBox>(pnlGrid, 14, 3, 14, 14);
        cbMarcarTodas->Caption("");
    }
    cbMarcarTodas->Name("cbMarcarTodas");
    cbMarcarTodas->Color(DBGrid1->FixedColor());
    cbMarcarTodas->OnClick = [this](TObject*) {
        // Alternar clears the box by code when one row loses its tick. Without this test that
        // change could come back as a click and untick all the other rows.
        if (!m_marcando)
            MarcarTodas();
    };
}

void TPesquisa::MontarRodape()
{
    const TPesquisaAjuste& a = m_ajuste;
    if (a.Navegador)
        Navegador.Montar(pnlBotoes, 4, 5, [this]() -> TDataSet* { return m_lista ? m_lista->Dados() : nullptr; });
    // x runs from the right edge, each step being the button's width plus a gap of 8. At a width
    // of 460 Cancelar is at 362, OK at 264 and the export at 116; a part left out gives its place
    // to the next. The minimum of 200 keeps Cancelar and OK at positive positions, the lower being
    // 4.
    int x = std::max(a.Largura, 200);
    if (!a.Cancelar.empty()) {
        x -= 98;
        btnCancelar = Botao(pnlBotoes, a.NomeCancelar, a.Cancelar, x, 90);
        btnCancelar->Cancel(true);
        Icone(btnCancelar, a.IconeCancelar);
        btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    }
    if (!a.Ok.empty()) {
        x -= 98;
        btnOk = Botao(pnlBotoes, "btnOk", a.Ok, x, 90);
        Icone(btnOk, TDovrNameImagem::REL_OK);
        btnOk->OnClick = [this](TObject*) {
            if (m_ajuste.Multiselecao)
                Confirmar();
            else
                EscolherLinha();
        };
    }
    if (!a.Exportar.empty()) {
        x -= 148;
        btnExportar = Botao(pnlBotoes, a.NomeExportar, a.Exportar, x, 140);
        Icone(btnExportar, TDovrNameImagem::EXCEL);
        btnExportar->OnClick = [this](TObject*) {
            // Nothing is exported by default: the button only works once the dialog sets
            // AoExportar, which may call ExportarExcel.
            if (AoExportar)
                AoExportar();
        };
    }
}

void TPesquisa::AplicarMoldura()
{
    if (!m_ajuste.Moldura)
        return;
    // Collects only the buttons that were made, the component's first and then the dialog's own.
    // BotoesDoRodape must therefore be called before this, or its buttons are left out.
    std::vector<TControl*> titulo, rodape;
    if (btnClose)
        titulo.push_back(btnClose);
    for (TControl* b : {static_cast<TControl*>(btnCancelar), static_cast<TControl*>(btnOk),
                        static_cast<TControl*>(btnExportar)})
        if (b)
            rodape.push_back(b);
    rodape.insert(rodape.end(), m_botoesRodape.begin(), m_botoesRodape.end());
    Moldura.Aplicar(titulo, rodape);
}

int TPesquisa::Chave() const
{
    if (!cbxOpcoes || cbxOpcoes->Items().Count() == 0)
        return 0;
    // A combo with nothing chosen answers -1, which counts as the first key.
    return std::clamp(cbxOpcoes->ItemIndex(), 0, cbxOpcoes->Items().Count() - 1);
}

void TPesquisa::MudarChave()
{
    if (edPesquisa) {
        const size_t chave = size_t(Chave());
        // With ChavesDoChamador the combo can hold more keys than the settings describe, hence the
        // bounds test; for such a key the length limit stays as it was.
        if (chave < m_ajuste.Chaves.size() && m_ajuste.Chaves[chave].Tamanho > 0)
            edPesquisa->MaxLength(m_ajuste.Chaves[chave].Tamanho);
        edPesquisa->Text("");
        FocarTexto();
    }
    if (AoMudarChave)
        AoMudarChave();
}

void TPesquisa::ExecutarPesquisa()
{
    // The hook replaces the whole search: closing the strip, filling with the grid off its model
    // and calling Listou are then its own task.
    if (AoPesquisar) {
        AoPesquisar();
        return;
    }
    if (!m_ajuste.Consulta || !m_lista || !m_lista->Dados())
        return;
    FecharAviso();
    const std::string texto = edPesquisa ? edPesquisa->Text() : std::string();
    // Preencher puts the grid back on its model before Listou looks at the rows and moves the
    // focus. The lambda ignores the dataset it is handed, so Consulta must fill the very dataset
    // the list shows, or TemLinhas judges the wrong one. A false answer leaves focus and strip
    // alone.
    if (m_lista->Preencher([&](TDataSet&) { return m_ajuste.Consulta(Chave(), texto); }))
        Listou();
}

bool TPesquisa::TemLinhas() const
{
    return m_lista && m_lista->Dados() && m_lista->Dados()->Active() && !m_lista->Dados()->IsEmpty();
}

void TPesquisa::EscolherLinha()
{
    // The hook is called even when no rows are listed and has to set ModalResult itself; only
    // Escolher tests for rows.
    if (AoEscolher)
        AoEscolher();
    else
        Escolher();
}

void TPesquisa::Escolher()
{
    if (TemLinhas())
        ModalResult(mrOk);
}

bool TPesquisa::Listou(bool pMostrarMsg, bool pFocar)
{
    if (TemLinhas()) {
        if (pFocar)
            FocarGrade();
        return true;
    }
    if (pMostrarMsg)
        Avisar(msddtWarning, "Não foi possível encontrar informações para essa consulta!");
    if (pFocar)
        FocarTexto();
    return false;
}

bool TPesquisa::TextoPreenchido()
{
    // A dialog without a text box passes. The text is not trimmed, so blanks alone count as
    // filled.
    if (!edPesquisa || !edPesquisa->Text().empty())
        return true;
    const char* const texto = "Preenchimento de filtro é obrigatório para realização da pesquisa!";
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Show(msddtError, texto);
    else
        Msg_Informacao(texto, cCaixaPadrao);
    FocarTexto();
    return false;
}

void TPesquisa::Avisar(TMsgScreenDialogsDlgType pTipo, const std::string& pTexto)
{
    // Without the strip the message is dropped, unlike in TextoPreenchido, which then shows a box.
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Show(pTipo, pTexto);
}

void TPesquisa::FecharAviso()
{
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
}

void TPesquisa::FocarTexto()
{
    // SetFocus on a hidden or disabled control is an error in the VCL, hence the question first.
    if (edPesquisa && edPesquisa->CanFocus())
        edPesquisa->SetFocus();
}

void TPesquisa::FocarGrade()
{
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TPesquisa::Alternar()
{
    if (!m_lista || !m_lista->Dados())
        return;
    TDataSet& lista = *m_lista->Dados();
    // False means a tick taken off, a tick refused by the list's own rule or an empty list;
    // IsEmpty sorts out the last. With "tick all" set over 10 rows, unticking one clears the box
    // and leaves the other 9 ticked.
    if (!Multiselecao_Alternar(lista) && !lista.IsEmpty() && cbMarcarTodas && cbMarcarTodas->Checked()) {
        m_marcando = true;
        cbMarcarTodas->Checked(false);
        m_marcando = false;
    }
}

void TPesquisa::MarcarTodas()
{
    if (!m_lista || !m_lista->Dados() || !cbMarcarTodas)
        return;
    TCursorEspera espera;
    // The grid is off its model during the walk, so it does not follow every step, and it comes
    // back once the current row is restored.
    m_lista->Preencher([this](TDataSet& d) { Multiselecao_MarcarTodas(d, cbMarcarTodas->Checked()); });
    // Handles the messages that piled up during the walk, so other handlers of the program may run
    // before this returns.
    Application->ProcessMessages();
}

void TPesquisa::NadaMarcado(TCaixa pCaixa)
{
    Msg_Informacao("Nenhum registro foi selecionado!", pCaixa);
    FocarTexto();
}

void TPesquisa::Confirmar()
{
    FecharAviso();
    // Without AoConfirmar OK leaves the dialog open, as it does when the hook answers false.
    if (AoConfirmar && AoConfirmar())
        ModalResult(mrOk);
}

bool TPesquisa::ExportarExcel(const std::string& pTitulo, std::optional<std::pair<TDateTime, TDateTime>> pPeriodo)
{
    const int linha = DBGrid1->Row();
    // Its destructor puts the grid's row back on every way out, the early returns and an exception
    // included.
    struct Volta {
        TDBGrid* g;
        int linha;
        ~Volta() { g->Row(linha); }
    } volta{DBGrid1, linha};
    if (!Excel_Abre() || !Excel_EscreveCelula(1, 1, pTitulo, 0))
        return false;
    if (pPeriodo && !Excel_EscrevePeriodo(2, 1, "Período de : ", pPeriodo->first, pPeriodo->second))
        return false;
    // One row stays blank above the grid: with a period the title is in row 1, the period in row 2
    // and the grid from row 4; without one the grid starts in row 3. The workbook is shown only
    // when the export succeeded.
    return Excel_ExportaDBGrid(pPeriodo ? 4 : 3, 1, DBGrid1, false, false) && Excel_Mostra(true);
}

// ---- ticks

void Multiselecao_AntesDeGravar(TDataSet& pLista, TDataSet& pSelecao, const std::string& pChave,
                                const std::vector<const char*>& pCampos)
{
    TField& checar = pLista.FieldByName("Checar");
    // Locate also moves pSelecao to the row it finds, and the tick read and the Delete below rely
    // on that position. pChave must name a single field, since it goes to FieldByName as well.
    const bool naSelecao = pSelecao.Locate(pChave, pLista.FieldByName(pChave).Value());
    if (pLista.State() == dsInsert) {
        checar.AsBoolean(naSelecao && pSelecao.FieldByName("Checar").AsBoolean());
    } else if (!checar.AsBoolean()) {
        if (naSelecao)
            pSelecao.Delete();
    } else if (!naSelecao) {
        // Appended only when the key is not there yet, so posting a ticked row again makes no
        // duplicate and does not refresh the copied fields. pCampos must include pChave, or a
        // later Locate could not find the row.
        pSelecao.Append();
        pSelecao.FieldByName("Checar").AsBoolean(true);
        for (const char* campo : pCampos)
            pSelecao.FieldByName(campo).Value(pLista.FieldByName(campo).Value());
        pSelecao.Post();
    }
    // Last, because an inserted row may have got its tick just above. The list is already being
    // posted, so its fields are set here without a Post.
    Multiselecao_Marca(pLista);
}

void Multiselecao_Marca(TDataSet& pLista)
{
    pLista.FieldByName("lk_Checar").AsString(pLista.FieldByName("Checar").AsBoolean() ? "X" : "");
}

bool Multiselecao_Alternar(TDataSet& pLista)
{
    if (pLista.IsEmpty())
        return false;
    const bool marcar = !pLista.FieldByName("Checar").AsBoolean();
    pLista.Edit();
    pLista.FieldByName("Checar").AsBoolean(marcar);
    pLista.Post();
    // the list's own rule may have refused the tick
    return pLista.FieldByName("Checar").AsBoolean();
}

void Multiselecao_MarcarTodas(TDataSet& pLista, bool pMarcar)
{
    // Taken before the Cancel and the walk, which both can move the current row.
    const int linha = pLista.RecNo();
    // A half-edited row is dropped first, because moving off it would post it.
    if (pLista.Active() && pLista.State() != dsBrowse)
        pLista.Cancel();
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        pLista.Edit();
        pLista.FieldByName("Checar").AsBoolean(pMarcar);
        // Posting row by row runs the list's BeforePost rule for each, so a selection table kept
        // by Multiselecao_AntesDeGravar follows, and a row whose tick is refused stays unticked.
        pLista.Post();
    }
    if (linha > 0)
        pLista.RecNo(linha);
}

std::string Multiselecao_NomeDetalhe(const std::string& pNome)
{
    // Trimmed before the cut, so a name cut at 30 may still end in a blank. "Silva, Ana" becomes
    // "Silva  Ana" with two blanks, the comma's and its own.
    return TextoCopia(Trim(SubstituiTexto(pNome, ",", " ")), 1, 30);
}

} // namespace core
