// uFrmAutoEscolaMarcarAula_ImprimirHorario.cpp
#include "encomendas/uFrmAutoEscolaMarcarAula_ImprimirHorario.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaRelatorios.h"
#include "encomendas/uAutoEscolaImpressao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uSessao.h"
#include <cstdio>

namespace encomendas {

// Builds and previews three schedule listings: an instructor's booked hours, booked exams, and one
// student's booked lessons. The constructor creates the dialog controls, the in-memory datasets
// and then the three reports bound to them; nothing is read from the agenda or database until
// Imprimir picks a report by vTela and the radio buttons. The chosen Rel method fills its dataset,
// stops if there are no rows, and otherwise sets any period text and opens the preview. Labels
// hold callbacks rather than text, so they see the dataset row and member values current at print
// time. AutoEscolaImprimirHorario_Abrir is the entry point and decides whether the dialog is shown
// at all.
TFrmAutoEscolaMarcarAula_Imprimir* FrmAutoEscolaMarcarAula_Imprimir = nullptr;

namespace {

constexpr TColor cCinzaClaro = RGB(0xF3, 0xF3, 0xF3);

// Pads with a zero to two digits, so 7 becomes "07" while 12 stays "12". The day in long dates and
// the clock parts in the page header rely on this.
std::string ImpDois(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

TQRLabel* ImpRotulo(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, const std::string& pTexto,
                 bool pNegrito = false, int pTamanho = 8)
{
    TQRLabel* l = core::QuickRep_Rotulo(pDono, pBanda, pX, pY, pTexto);
    l->Font().Size(pTamanho);
    if (pNegrito)
        l->Font().Style(fsBold);
    return l;
}

// A label whose text is read when it prints.
TQRLabel* ImpValor(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, std::function<std::string()> pTexto,
                int pLargura = 0, int pTamanho = 8)
{
    TQRLabel* l = core::QuickRep_Rotulo(pDono, pBanda, pX, pY, "", pLargura);
    l->Font().Size(pTamanho);
    // The callback is copied into the label, but whatever it captured by reference is not. Those
    // objects must live as long as the report, which is why callers capture form members and not
    // locals.
    l->OnPrint = [pTexto](TObject*, std::string& v) { v = pTexto(); };
    return l;
}

TQRBand* ImpBanda(TQuickRep* pRel, TQRBandType pTipo, int pAltura)
{
    auto* b = new TQRBand(pRel, pTipo);
    b->Height(pAltura);
    return b;
}

// A QuickReport group starts again when the value of its expression changes from one row to the
// next. Rows therefore have to arrive sorted by that expression, or the same group is printed in
// several pieces. With pNovaPagina the group header begins a new page.
TQRGroup* ImpGrupo(TQuickRep* pRel, const std::string& pExpressao, int pAltura, bool pNovaPagina)
{
    auto* g = new TQRGroup(pRel);
    g->Expression(pExpressao);
    g->Height(pAltura);
    g->ForceNewPage(pNovaPagina);
    return g;
}

} // namespace

// Gives the weekday name, the padded day, the lower-cased month name and the year. With "Março" as
// the month name, 5 March 2024 ends in ", 05 de março de 2024". The month goes to Data_MesNome as
// unpadded text, "3" and not "03".
std::string ImprimirHorario_DataLonga(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    return core::Data_DiaDaSemanaNome(pData) + ", " + ImpDois(d.dia) + " de " +
           LowerCase(core::Data_MesNome(std::to_string(d.mes))) + " de " + std::to_string(d.ano);
}

TFrmAutoEscolaMarcarAula_Imprimir::TFrmAutoEscolaMarcarAula_Imprimir(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAutoEscolaMarcarAula_Imprimir");
    Position(poScreenCenter);
    BorderStyle(bsDialog);

    pnlPrincipal = core::Controle_Nomeado<TPanel>(this, "pnlPrincipal", 0, 0, 345, 170);
    pnlPrincipal->Align(alTop);
    pnlPrincipal->BevelOuter(bvNone);
    lblPeriodo = core::Controle_RotuloNomeado(pnlPrincipal, "lblPeriodo", "Período de", 12, 16, 76);
    edtFiltroDataIni = core::Controle_Caixa<TDateEdit>(pnlPrincipal, "edtFiltroDataIni", 90, 12, 100, 24);
    lblAte = core::Controle_RotuloNomeado(pnlPrincipal, "lblAte", " até ", 196, 16, 28);
    edtFiltroDataFim = core::Controle_Caixa<TDateEdit>(pnlPrincipal, "edtFiltroDataFim", 226, 12, 100, 24);
    grpAgendaDe = core::Controle_Nomeado<TGroupBox>(pnlPrincipal, "grpAgendaDe", 12, 44, 314, 48);
    grpAgendaDe->Caption("Agenda de ");
    rbAgendaMarcadaAula = core::Controle_Nomeado<TRadioButton>(grpAgendaDe, "rbAgendaMarcadaAula", 16, 20, 80, 20);
    rbAgendaMarcadaAula->Caption("Aula");
    rbAgendaMarcadaExame = core::Controle_Nomeado<TRadioButton>(grpAgendaDe, "rbAgendaMarcadaExame", 120, 20, 80, 20);
    rbAgendaMarcadaExame->Caption("Exame");
    // Both radio buttons refresh the store panel, since the store filter matters just to the exam
    // listing.
    rbAgendaMarcadaAula->OnClick = [this](TObject*) { LojaPanelAtualizar(); };
    rbAgendaMarcadaExame->OnClick = [this](TObject*) { LojaPanelAtualizar(); };

    pnlLoja = core::Controle_Nomeado<TPanel>(pnlPrincipal, "pnlLoja", 12, 100, 314, 60);
    pnlLoja->BevelOuter(bvNone);
    lblLojaTitulo = core::Controle_RotuloNomeado(pnlLoja, "lblLojaTitulo", "LOJA", 0, 4, 60);
    LblLoja = core::Controle_RotuloNomeado(pnlLoja, "LblLoja", "", 0, 24, 240);
    btn_FiltroLoja = core::Controle_Botao(pnlLoja, "btn_FiltroLoja", "...", 250, 0, 28);
    btn_FiltroLoja->Hint("Selecionar vários Grupos");
    btn_FiltroLoja->ShowHint(true);
    btn_FiltroLojaApagar = core::Controle_Botao(pnlLoja, "btn_FiltroLojaApagar", "X", 282, 0, 28);
    btn_FiltroLojaApagar->Hint("Limpa Filtro");
    btn_FiltroLojaApagar->ShowHint(true);
    // This label and lblestoque stay hidden and merely carry filter text. The exam query takes its
    // stores from vLojas, so code that changes the filter has to update the labels and vLojas
    // together.
    lbllojas = core::Controle_RotuloNomeado(pnlLoja, "lbllojas", "", 0, 44, 120);
    lbllojas->Visible(false);
    lblestoque = core::Controle_RotuloNomeado(pnlLoja, "lblestoque", "", 120, 44, 120);
    lblestoque->Visible(false);
    btn_FiltroLoja->OnClick = [this](TObject*) { btn_FiltroLojaClick(); };
    btn_FiltroLojaApagar->OnClick = [this](TObject*) { btn_FiltroLojaApagarClick(); };

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 170, 345, 40);
    pnlBotoes->Align(alBottom);
    pnlBotoes->BevelOuter(bvNone);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 150, 6, 85);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 241, 6, 85);
    btnOK->OnClick = [this](TObject*) { btnOKClick(); };
    btnCancelar->OnClick = [this](TObject*) { btnCancelarClick(); };
    // The form's size follows the dialog panel.
    SetBounds(0, 0, 345, pnlPrincipal->Height() + 30 + pnlBotoes->Height());
    OnShow = [this](TObject*) { FormShow(); };

    // The datasets are set up before the Montar methods, which bind the reports to them. The
    // callback passed for exams turns a vehicle type code into its name; it yields an empty string
    // when the data module does not exist or the lookup fails, and reads the field only after a
    // successful lookup has filled cdsTipoVeiculo.
    AutoEscolaHorarioDia_Criar(cdsAgendaHorarioDiaDoInstrutor);
    AutoEscolaExame_Criar(cdsAgendaMarcadaExame, [](int pTipo) {
        if (!shell::DmMasterCadGerais ||
            !shell::DmMasterCadGerais->PreencheTableTipoVeiculoDeFiltroLocaliza(pTipo, false))
            return std::string();
        return shell::DmMasterCadGerais->cdsTipoVeiculo.FieldByName("Nome").AsString();
    });
    MontarInstrutor();
    MontarExame();
    MontarAluno();
}

TFrmAutoEscolaMarcarAula_Imprimir::~TFrmAutoEscolaMarcarAula_Imprimir()
{
    // The global is cleared only if it still points at this instance, so destroying another
    // instance leaves it alone. Without the reset, the next Form_CriarSeNil would find a dangling
    // pointer and create nothing.
    if (FrmAutoEscolaMarcarAula_Imprimir == this)
        FrmAutoEscolaMarcarAula_Imprimir = nullptr;
}

// Reports --------------------------------------------------------------------------------------------------

namespace {

// Store header, title, period and page/date/time; the period line only when asked.
void ImpCabecalho(TComponent* pDono, TQuickRep* pRel, const std::string& pTitulo, const std::string* pPeriodo)
{
    // The band grows from 60 to 78 to make room for the period line at height 44. pPeriodo is kept
    // as a pointer and read when the page prints, so the caller must pass a string that outlives
    // the report; a null pointer leaves the line out.
    TQRBand* b = ImpBanda(pRel, rbPageHeader, pPeriodo ? 78 : 60);
    ImpValor(pDono, b, 0, 0, [] {
        std::string dados;
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, dados, false);
        return dados;
    }, 0, 10);
    TQRLabel* t = ImpRotulo(pDono, b, 0, 24, pTitulo, true, 10);
    // AutoSize goes off before the width is set, because an auto-sized label shrinks to its text
    // and centring would have no visible effect. A band that has no width yet falls back to 700.
    t->AutoSize(false);
    t->Width(b->Width() > 0 ? b->Width() : 700);
    t->Alignment(taCenter);
    if (pPeriodo) {
        TQRLabel* p = ImpValor(pDono, b, 0, 44, [pPeriodo] { return *pPeriodo; }, b->Width() > 0 ? b->Width() : 700, 10);
        p->Alignment(taCenter);
    }
    // Keeps a 130-wide column at the right edge for page, date and time. With the fallback width
    // of 700 it starts at 570.
    const int direita = (b->Width() > 0 ? b->Width() : 700) - 130;
    ImpValor(pDono, b, direita, 0, [pRel] { return "Folha: " + std::to_string(pRel->Documento().PageCount()); });
    ImpValor(pDono, b, direita, 14, [] { return "Data: " + core::Data_Texto(Date()); });
    ImpValor(pDono, b, direita, 28, [] {
        const THoraPartes h = DecodeTime(Time());
        return "Hora: " + ImpDois(h.hora) + ":" + ImpDois(h.minuto) + ":" + ImpDois(h.segundo);
    });
}

void ImpOperador(TComponent* pDono, TQRCustomBand* pBanda, int pY)
{
    ImpValor(pDono, pBanda, 0, pY, [] { return "Operador: " + shell::vNomeUsr; });
}

} // namespace

// Builds the landscape report of booked hours, with one page run per instructor and day. It runs
// once from the constructor, while the dataset has no rows, so every row value goes in as a
// callback.
void TFrmAutoEscolaMarcarAula_Imprimir::MontarInstrutor()
{
    TVirtualTable& t = cdsAgendaHorarioDiaDoInstrutor;
    auto* r = qrInstrutorHorarioDia = new TQuickRep(this);
    r->ReportTitle("Listagem de horas marcadas por instrutor");
    r->Page().Orientation = poLandscape;
    r->DataSet(&t);
    ImpCabecalho(this, r, "Listagem de horas marcadas por instrutor", &m_periodo);
    // Makes a callback that reads one field of the current row. t refers to a form member, so the
    // reference stays valid after this method returns. c is kept as a bare pointer, so pass string
    // literals and not temporary text.
    const auto campo = [&t](const char* c) { return [&t, c] { return t.FieldByName(c).AsString(); }; };

    TQRGroup* g = ImpGrupo(r, "Vendedor+Data", 22, true);
    GrupoInicio(g);
    ImpRotulo(this, g, 0, 4, "Instrutor:", true, 10);
    ImpValor(this, g, 70, 4, campo("lkVend01_NomeVend"), 0, 10);
    ImpRotulo(this, g, 380, 4, "Telefone:", true, 10);
    ImpValor(this, g, 450, 4, campo("lkVend01_TeleVend"), 0, 10);
    ImpRotulo(this, g, 600, 4, "Data:", true, 10);
    ImpValor(this, g, 648, 4, [&t] { return ImprimirHorario_DataLonga(t.FieldByName("Data").AsDateTime()); }, 0, 10);

    // A second group on the same expression carries the column titles. Both groups break together,
    // so the expressions must stay identical. The page break, counter reset and footer belong to
    // the first group alone.
    TQRGroup* titulos = ImpGrupo(r, "Vendedor+Data", 18, false);
    // Left edges of the columns, shared by titles and values. The widths given below fit these
    // gaps: the student name starts at 50 and is 275 wide, ending at 325, just before the CPF at
    // 330. Moving a column means checking the width of the one to its left.
    const int x[] = {0, 50, 330, 440, 490, 700, 880};
    const char* const nomes[] = {"Hora", "Aluno", "CPF", "Visto", "Equipamento", "Tipo de aula", "Observação"};
    for (int i = 0; i < 7; ++i)
        ImpRotulo(this, titulos, x[i], 2, nomes[i], true, 10);

    TQRBand* d = DetalheAlternado(r, 32);
    ImpValor(this, d, x[0], 2, [&t] { return AutoEscolaAgenda_HoraTexto(t.FieldByName("Hora")); });
    ImpValor(this, d, x[1], 2, campo("lkClie01_Nome"), 275);
    ImpValor(this, d, x[2], 2, campo("lkClie01_CPF"));
    // This cell is a drawn shape with no field behind it, 40 wide so that it ends at 480, before
    // the equipment column at 490.
    auto* visto = new TQRShape(this);
    visto->Parent(d);
    visto->SetBounds(x[3], 1, 40, 14);
    ImpValor(this, d, x[4], 2, campo("lkCadVeiculo_NomeComPlaca"), 205);
    ImpValor(this, d, x[5], 2, campo("lkProd01_Descr"), 175);
    ImpValor(this, d, x[6], 2, campo("Obs"));
    // Second text line of the row, under the student name; the detail band is 32 high to hold it.
    ImpValor(this, d, x[1], 16, [&t] { return "Tel: " + t.FieldByName("lkClie01_Telefones").AsString(); });

    TotalDoGrupo(r, g);

    TQRBand* rodape = ImpBanda(r, rbPageFooter, 60);
    auto* linha = new TQRShape(this);
    linha->Parent(rodape);
    linha->Shape(qrsHorLine);
    linha->SetBounds(380, 14, 260, 2);
    TQRLabel* instrutor = ImpRotulo(this, rodape, 380, 18, "Instrutor", false, 8);
    instrutor->AutoSize(false);
    instrutor->Width(260);
    instrutor->Alignment(taCenter);
    ImpOperador(this, rodape, 40);
}

// Same layout scheme as MontarInstrutor, but bound to the exam dataset and grouped by store,
// vehicle type and date. Hora is printed here as the field's own text, without
// AutoEscolaAgenda_HoraTexto.
void TFrmAutoEscolaMarcarAula_Imprimir::MontarExame()
{
    TVirtualTable& t = cdsAgendaMarcadaExame;
    auto* r = qrExameMarcado = new TQuickRep(this);
    r->ReportTitle("Listagem de exames marcados");
    r->Page().Orientation = poLandscape;
    r->DataSet(&t);
    ImpCabecalho(this, r, "Listagem de exames marcados", &m_periodo);
    const auto campo = [&t](const char* c) { return [&t, c] { return t.FieldByName(c).AsString(); }; };

    TQRGroup* g = ImpGrupo(r, "lkClie01_ContaCli+TVeiculo+Data", 22, true);
    GrupoInicio(g);
    ImpRotulo(this, g, 0, 4, "Loja:", true, 10);
    ImpValor(this, g, 40, 4, campo("lkClie01_ContaCli"), 0, 10);
    ImpRotulo(this, g, 200, 4, "Equipamento:", true, 10);
    ImpValor(this, g, 305, 4, campo("lkTVeiculoDescricao"), 0, 10);
    ImpRotulo(this, g, 600, 4, "Data:", true, 10);
    ImpValor(this, g, 648, 4, [&t] { return ImprimirHorario_DataLonga(t.FieldByName("Data").AsDateTime()); }, 0, 10);

    TQRGroup* titulos = ImpGrupo(r, "lkClie01_ContaCli+TVeiculo+Data", 18, false);
    const int x[] = {0, 50, 330, 560, 760};
    const char* const nomes[] = {"Hora", "Aluno", "Telefone", "Tipo de aula", "Observação"};
    for (int i = 0; i < 5; ++i)
        ImpRotulo(this, titulos, x[i], 2, nomes[i], true, 10);

    TQRBand* d = DetalheAlternado(r, 18);
    ImpValor(this, d, x[0], 2, campo("Hora"));
    ImpValor(this, d, x[1], 2, campo("lkClie01_Nome"), 275);
    ImpValor(this, d, x[2], 2, campo("lkClie01_Telefones"), 225);
    ImpValor(this, d, x[3], 2, campo("lkProd01_Descr"), 195);
    ImpValor(this, d, x[4], 2, campo("Obs"));

    TotalDoGrupo(r, g);
    ImpOperador(this, ImpBanda(r, rbPageFooter, 20), 2);
}

// Lists a student's lessons from the same dataset the instructor report uses, so each run replaces
// the rows left by the other. The header gets no period, since this listing is not limited by
// dates, and the group does not force a new page.
void TFrmAutoEscolaMarcarAula_Imprimir::MontarAluno()
{
    TVirtualTable& t = cdsAgendaHorarioDiaDoInstrutor;
    auto* r = qrAlunoHoraMarcada = new TQuickRep(this);
    r->ReportTitle("Listagem de horas marcadas por aluno");
    r->DataSet(&t);
    ImpCabecalho(this, r, "Listagem de horas marcadas por aluno", nullptr);
    const auto campo = [&t](const char* c) { return [&t, c] { return t.FieldByName(c).AsString(); }; };

    TQRGroup* g = ImpGrupo(r, "CodClie", 22, false);
    GrupoInicio(g);
    ImpRotulo(this, g, 0, 4, "Aluno:", true, 10);
    ImpValor(this, g, 50, 4, campo("lkClie01_Nome"), 0, 10);

    const int x[] = {0, 200, 390, 570, 650};
    TQRGroup* titulos = ImpGrupo(r, "CodClie", 20, false);
    // Draws the table lines of a band: top and bottom edges for the titles, or a single bottom
    // line for a detail row. It reads the band height, so the band needs its final height first.
    // Separators sit 4 left of columns 1 to n-1, here at 196, 386, 566 and 646, and the value
    // widths stop 4 short of them.
    const auto molduras = [this](TQRCustomBand* b, const int* xs, int n, bool acima) {
        auto* moldura = new TQRShape(this);
        moldura->Parent(b);
        moldura->Shape(acima ? qrsTopAndBottom : qrsHorLine);
        moldura->SetBounds(0, acima ? 0 : b->Height() - 1, 700, acima ? b->Height() : 1);
        for (int i = 1; i < n; ++i) {
            auto* v = new TQRShape(this);
            v->Parent(b);
            v->Shape(qrsVertLine);
            v->SetBounds(xs[i] - 4, 0, 1, b->Height());
        }
    };
    molduras(titulos, x, 5, true);
    const char* const nomes[] = {"Instrutor", "Equipamento", "Tipo de aula", "Data", "Hora"};
    for (int i = 0; i < 5; ++i)
        ImpRotulo(this, titulos, x[i], 3, nomes[i], true, 10);

    TQRBand* d = DetalheAlternado(r, 18);
    molduras(d, x, 5, false);
    ImpValor(this, d, x[0], 2, [&t] {
        return t.FieldByName("lkVend01_NomeVend").AsString() + " " + t.FieldByName("lkVend01_TeleVend").AsString();
    }, 192);
    ImpValor(this, d, x[1], 2, campo("lkCadVeiculo_NomeComPlaca"), 182);
    ImpValor(this, d, x[2], 2, campo("lkProd01_Descr"), 172);
    ImpValor(this, d, x[3], 2, [&t] { return core::Data_Texto(t.FieldByName("Data").AsDateTime()); });
    ImpValor(this, d, x[4], 2, [&t] { return AutoEscolaAgenda_HoraTexto(t.FieldByName("Hora")); });

    TotalDoGrupo(r, g);
    ImpOperador(this, ImpBanda(r, rbPageFooter, 20), 2);
}

// Resets the colour and row count shared by the three reports. It has to be attached to the group
// whose footer shows the total, otherwise counts and stripes run on from the previous group.
void TFrmAutoEscolaMarcarAula_Imprimir::GrupoInicio(TQRGroup* pGrupo)
{
    // The first detail row under a header is grey.
    pGrupo->BeforePrint = [this](TQRCustomBand*, bool&) {
        m_corDetalhe = clWhite;
        m_linhasGrupo = 0;
    };
}

// Creates the detail band that stripes and counts rows. The colour flips before it is applied, so
// after the white set by GrupoInicio three rows come out grey, white, grey, and the counter ends
// at 3.
TQRBand* TFrmAutoEscolaMarcarAula_Imprimir::DetalheAlternado(TQuickRep* pRel, int pAltura)
{
    TQRBand* d = ImpBanda(pRel, rbDetail, pAltura);
    d->BeforePrint = [this](TQRCustomBand* b, bool&) {
        m_corDetalhe = m_corDetalhe == clWhite ? cCinzaClaro : clWhite;
        b->Color(m_corDetalhe);
        ++m_linhasGrupo;
    };
    return d;
}

// The total is read when the footer prints: after the group's last detail row has been counted and
// before the next header sets the counter back to zero.
TQRBand* TFrmAutoEscolaMarcarAula_Imprimir::TotalDoGrupo(TQuickRep* pRel, TQRGroup* pGrupo)
{
    TQRBand* f = ImpBanda(pRel, rbGroupFooter, 22);
    pGrupo->FooterBand(f);
    ImpRotulo(this, f, 0, 4, "Total de aulas marcadas", true, 10);
    ImpValor(this, f, 180, 4, [this] { return std::to_string(m_linhasGrupo); }, 0, 10);
    return f;
}

// Dialog ---------------------------------------------------------------------------------------------------

void TFrmAutoEscolaMarcarAula_Imprimir::LojaPanelAtualizar()
{
    pnlLoja->Visible(rbAgendaMarcadaExame->Checked());
}

// Sets the period limits, default dates and store filter every time the dialog appears. The
// student listing skips the dialog and so never passes through here.
void TFrmAutoEscolaMarcarAula_Imprimir::FormShow()
{
    const std::vector<std::string> datas =
        vOrigem.Agenda ? vOrigem.Agenda->vTVListAgendaData : std::vector<std::string>{};
    // An agenda without dates (start after end) leaves the sheet on the working date.
    if (datas.empty()) {
        vDataMin = vDataMax = vDataDefault = shell::vDataHoje;
    } else {
        // First and last entries serve as the limits, so the agenda's list must be in ascending
        // date order. Posicao counts from 1: position 3 selects datas[2], while 0 or a value past
        // the end falls back to the first date.
        vDataMin = core::Data_DeTextoDMA(datas.front());
        vDataMax = core::Data_DeTextoDMA(datas.back());
        vDataDefault = vOrigem.Posicao >= 1 && size_t(vOrigem.Posicao) <= datas.size()
                           ? core::Data_DeTextoDMA(datas[size_t(vOrigem.Posicao) - 1])
                           : vDataMin;
    }
    edtFiltroDataIni->Date(vDataDefault);
    edtFiltroDataFim->Date(vDataDefault);

    // Starts with the workstation's own store. For a store "01" the visible label reads "01 Loja
    // 01" and the hidden one LOJA = '01'.
    const std::string loja = shell::vCfg_LOJA;
    LblLoja->Caption(loja + " Loja " + loja);
    lbllojas->Caption("LOJA = '" + loja + "'");
    lblestoque->Caption("q.loja" + std::to_string(shell::vCfg_LojaNum));
    vLojas = {loja};
    // When this access check returns true both filter buttons are disabled, which holds the exam
    // listing to the workstation's store.
    const bool travada = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    btn_FiltroLoja->Enabled(!travada);
    btn_FiltroLojaApagar->Enabled(!travada);

    Caption("Horário do dia de atividades práticas");
    lblPeriodo->Visible(true);
    grpAgendaDe->Visible(true);
    rbAgendaMarcadaAula->Checked(true);
    // Called directly so that the panel matches the selected radio button without depending on
    // Checked firing OnClick.
    LojaPanelAtualizar();
}

void TFrmAutoEscolaMarcarAula_Imprimir::btn_FiltroLojaApagarClick()
{
    lbllojas->Caption("");
    lblestoque->Caption("");
    LblLoja->Caption("");
    vLojas.clear();
}

// The old filter is dropped before the search form opens, so it is already empty if that form
// cannot be created, and cancelling does not bring it back.
void TFrmAutoEscolaMarcarAula_Imprimir::btn_FiltroLojaClick()
{
    btn_FiltroLojaApagarClick();
    core::Form_CriarSeNil(cadastros::FrmBuscaEmpresas, 3);
    if (!cadastros::FrmBuscaEmpresas)
        return;
    // Frees the search form on leaving the method, also when an exception is thrown. The selection
    // is copied out below while the form still exists, and nulling the global lets the next click
    // create a new form.
    struct Liberar {
        ~Liberar()
        {
            if (cadastros::FrmBuscaEmpresas) {
                cadastros::FrmBuscaEmpresas->Release();
                cadastros::FrmBuscaEmpresas = nullptr;
            }
        }
    } liberar;
    core::MostraModal(this, cadastros::FrmBuscaEmpresas, false);
    // Whatever the answer, the dialog's selection is taken.
    cadastros::TFrmBuscaEmpresas& b = *cadastros::FrmBuscaEmpresas;
    lbllojas->Caption(b.EscreveSelecao());
    LblLoja->Caption(b.Tipo());
    lblestoque->Caption(b.MontaEstoque());
    vLojas = b.Codigos();
}

void TFrmAutoEscolaMarcarAula_Imprimir::btnCancelarClick()
{
    ModalResult(mrCancel);
}

// The dialog closes only after a report was previewed. Bad dates, an empty result or a failed read
// leave it open for another try.
void TFrmAutoEscolaMarcarAula_Imprimir::btnOKClick()
{
    if (Imprimir())
        ModalResult(mrOk);
}

// The result means that the preview was opened and closed again, not that anything reached a
// printer.
bool TFrmAutoEscolaMarcarAula_Imprimir::Visualizar(TQuickRep& pRelatorio)
{
    core::QuickRep_VisualizarModal(pRelatorio);
    return true;
}

bool TFrmAutoEscolaMarcarAula_Imprimir::Imprimir()
{
    using T = TFrmAutoEscolaMarcarAula_Imprimir_Tela;
    // Only the dialog-driven listings have a period to check; the limits used here come from
    // FormShow. With limits 10 to 15, a start of 8 becomes 10 and an end of 20 becomes 15.
    if (vTela == T::fRelInstrutorHorarioDia && grpAgendaDe->Visible()) {
        // The sheet never leaves the period the screen has loaded.
        const TDateTime ini = std::max(vDataMin, std::min(vDataMax, edtFiltroDataIni->Date()));
        const TDateTime fim = std::max(vDataMin, std::min(vDataMax, edtFiltroDataFim->Date()));
        // The corrected dates go back into the boxes because the Rel methods read the period from
        // there, and the user sees what was used.
        edtFiltroDataIni->Date(ini);
        edtFiltroDataFim->Date(fim);
        // Order is tested after limiting. With a maximum of 15, a start of 20 and end of 18 both
        // become 15 and pass, whereas 14 and 12 inside the limits are refused.
        if (ini > fim) {
            core::Msg_Informacao(cImprimirHorario_MsgDatas, core::cCaixaPadrao);
            return false;
        }
    }
    bool impresso = false;
    if (vTela == T::fRelInstrutorHorarioDia && rbAgendaMarcadaAula->Checked())
        impresso = RelInstrutorHorarioDia();
    else if (vTela == T::fRelInstrutorHorarioDia && rbAgendaMarcadaExame->Checked())
        impresso = RelExameMarcado();
    else if (vTela == T::fRelAlunoAulasMarcadas)
        impresso = RelAlunoAulasMarcadas();
    else {
        core::Msg_Informacao(cImprimirHorario_MsgSemRelatorio, core::cCaixaPadrao);
        return false;
    }
    return impresso;
}

// Prints the instructor on the current row of the agenda's cdsVend01, from the agenda's own data
// rather than a database query. The store filter plays no part.
bool TFrmAutoEscolaMarcarAula_Imprimir::RelInstrutorHorarioDia()
{
    TAutoEscolaInstrutor instrutor;
    if (vOrigem.Agenda && !vOrigem.Agenda->cdsVend01.IsEmpty()) {
        TDataSet& v = vOrigem.Agenda->cdsVend01;
        // The values fill TAutoEscolaInstrutor by position, so this order must follow the order of
        // its fields.
        instrutor = {v.FieldByName("Vendedor").AsString(), v.FieldByName("NomeVend").AsString(),
                     v.FieldByName("CpfVend").AsString(), v.FieldByName("lkTeleVend").AsString(),
                     v.FieldByName("LojaVend").AsString()};
    }
    const TDateTime ini = edtFiltroDataIni->Date(), fim = edtFiltroDataFim->Date();
    // Having no agenda, no instructor or no matching lessons all end as zero rows and give the
    // user the same message.
    const int linhas = instrutor.Vendedor.empty() || !vOrigem.Agenda
                           ? 0
                           : AutoEscolaHorarioDia_Ler(vOrigem.Agenda->cdsCadVeiculoAgendaTmp, instrutor, ini, fim,
                                                      cdsAgendaHorarioDiaDoInstrutor);
    if (linhas == 0) {
        core::Msg_Informacao(cImprimirHorario_MsgSemDados, core::cCaixaPadrao);
        return false;
    }
    // Must be set before the preview, since the page header reads m_periodo through its pointer
    // while printing.
    m_periodo = "no período " + core::Data_Texto(ini) + " até " + core::Data_Texto(fim);
    return Visualizar(*qrInstrutorHorarioDia);
}

bool TFrmAutoEscolaMarcarAula_Imprimir::RelExameMarcado()
{
    // The connection provider may be unset, so it is tested before it is called. A missing
    // connection or failed read returns false with no message from this method; the no-data
    // message is kept for a read that worked but found nothing.
    TIBCConnection* banco = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
    const TDateTime ini = edtFiltroDataIni->Date(), fim = edtFiltroDataFim->Date();
    if (!banco || !AutoEscolaExame_Ler(*banco, ini, fim, vLojas, cdsAgendaMarcadaExame))
        return false;
    if (cdsAgendaMarcadaExame.IsEmpty()) {
        core::Msg_Informacao(cImprimirHorario_MsgSemDados, core::cCaixaPadrao);
        return false;
    }
    m_periodo = "no período " + core::Data_Texto(ini) + " até " + core::Data_Texto(fim);
    return Visualizar(*qrExameMarcado);
}

// Selects by vOrigem.CodClie alone and leaves m_periodo untouched, as this report's header has no
// period line.
bool TFrmAutoEscolaMarcarAula_Imprimir::RelAlunoAulasMarcadas()
{
    TIBCConnection* banco = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
    if (!banco || !AutoEscolaAlunoAulas_Ler(*banco, vOrigem.CodClie, cdsAgendaHorarioDiaDoInstrutor))
        return false;
    if (cdsAgendaHorarioDiaDoInstrutor.IsEmpty()) {
        core::Msg_Informacao(cImprimirHorario_MsgSemDados, core::cCaixaPadrao);
        return false;
    }
    return Visualizar(*qrAlunoHoraMarcada);
}

bool AutoEscolaImprimirHorario_Abrir(TForm* pChamador, const TAutoEscolaImpressaoOrigem& pOrigem,
                                     TFrmAutoEscolaMarcarAula_Imprimir_Tela pTela)
{
    bool impresso = false;
    // The student listing needs no input, so the form is created but never shown and the preview
    // opens at once. The unique_ptr then deletes the form on every way out, and its destructor
    // clears the global.
    if (pTela == TFrmAutoEscolaMarcarAula_Imprimir_Tela::fRelAlunoAulasMarcadas) {
        core::Form_CriarSeNil(FrmAutoEscolaMarcarAula_Imprimir, 3);
        if (!FrmAutoEscolaMarcarAula_Imprimir)
            return false;
        std::unique_ptr<TFrmAutoEscolaMarcarAula_Imprimir> f(FrmAutoEscolaMarcarAula_Imprimir);
        f->vOrigem = pOrigem;
        f->vTela = pTela;
        impresso = f->Imprimir();
        f->vTela = TFrmAutoEscolaMarcarAula_Imprimir_Tela::fNda;
        return impresso;
    }
    const int r = core::Form_MostrarModalELiberar<TFrmAutoEscolaMarcarAula_Imprimir>(
        FrmAutoEscolaMarcarAula_Imprimir, pChamador, core::TModalComo::SobreChamador,
        [&](TFrmAutoEscolaMarcarAula_Imprimir& f) {
            // Both values must be in place before the form is shown, because FormShow takes the
            // dates from vOrigem and OK chooses the report by vTela.
            f.vOrigem = pOrigem;
            f.vTela = pTela;
            return true;
        });
    // mrOk is set by btnOKClick after a successful preview, so cancelling gives false.
    return r == mrOk;
}

} // namespace encomendas
