// uFrmMenuMDFeAdm.cpp
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaPesquisa.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "nfeadm/uFrmSenhaInputQuery.h"
#include "nfeadm/uMenuMDFeAdm.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace nfeadm {

TFrmMenuMDFeAdm* FrmMenuMDFeAdm = nullptr;

namespace {

constexpr int cPaginaAdministracao = 0, cPaginaMontar = 1;

TPanel* PainelMDFe(TWinControl* pai, const char* nome, TAlign a, int h)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, 0, 0, 970, h);
    p->Caption("");
    p->Align(a);
    return p;
}

// The button off for the time of one action, whatever its outcome.
struct TBotaoParado {
    explicit TBotaoParado(TBitBtn* b) : m_b(b) { m_b->Enabled(false); }
    ~TBotaoParado() { m_b->Enabled(true); }
    TBitBtn* m_b;
};

// The preview of a print: its own print dialog, the station's printer.
void PreviaMDFe(const TQRDocumento& pDocumento)
{
    std::unique_ptr<TQRStandardPreview> previa(
        new TQRStandardPreview(nullptr, pDocumento, TQRPreviewSettings(), TQRPrinterSettings()));
    previa->ShowModal();
}

} // namespace

TFrmMenuMDFeAdm::TFrmMenuMDFeAdm(TComponent* AOwner)
    : TForm(AOwner), m_adm(std::make_unique<TMenuMDFeAdm>(shell::DMMaster->IBServer)),
      cdsNota01Hist(m_adm->cdsNota01Hist)
{
    Name("FrmMenuMDFeAdm");
    Caption("Funções administrativas para MDFe");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    ClientWidth(970);
    ClientHeight(601);
    KeyPreview(true);
    CriarControles();
    FormCreate(this);
    MontarCriar();
}

TFrmMenuMDFeAdm::~TFrmMenuMDFeAdm()
{
    m_grade3.reset();
    if (FrmMenuMDFeAdm == this)
        FrmMenuMDFeAdm = nullptr;
}

void TFrmMenuMDFeAdm::CriarControles()
{
    dsNota01Hist = new TDataSource(this);
    dsNota01Hist->Name("dsNota01Hist");
    dsNota01Hist->DataSet(&cdsNota01Hist);

    Notebook1 = core::Controle_Nomeado<TNotebook>(this, "Notebook1", 0, 0, 970, 601);
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    for (const char* p : {"Administracao", "MontarMDFe"})
        Notebook1->Pages().Add(p);
    TWinControl* adm = Notebook1->Page(cPaginaAdministracao);

    pnlAdmTopo = PainelMDFe(adm, "pnlAdmTopo", alTop, 40);
    core::Controle_Rotulo(pnlAdmTopo, "Data de ", 10, 12, 56);
    DataIni = core::Controle_Nomeado<TDateEdit>(pnlAdmTopo, "DataIni", 68, 8, 110, 23);
    core::Controle_Rotulo(pnlAdmTopo, "até", 186, 12, 28);
    DataFim = core::Controle_Nomeado<TDateEdit>(pnlAdmTopo, "DataFim", 216, 8, 110, 23);
    btnMDFePesquisar = core::Controle_Botao(pnlAdmTopo, "btnMDFePesquisar", "Pesquisar", 336, 6, 110);

    pnlAdmRodape = PainelMDFe(adm, "pnlAdmRodape", alBottom, 40);
    btnMDFeNovo = core::Controle_Botao(pnlAdmRodape, "btnMDFeNovo", "Novo MDFe", 0, 6, 120);
    btnMDFeIncluirCondutor = core::Controle_Botao(pnlAdmRodape, "btnMDFeIncluirCondutor", "Incluir condutor", 0, 6, 130);
    btnMDFeCancelar = core::Controle_Botao(pnlAdmRodape, "btnMDFeCancelar", "Cancelar MDFe", 0, 6, 120);
    btnMDFeEncerramento = core::Controle_Botao(pnlAdmRodape, "btnMDFeEncerramento", "Encerramento", 0, 6, 120);
    btnMDFeImprimir = core::Controle_Botao(pnlAdmRodape, "btnMDFeImprimir", "&Imprimir", 0, 6, 100);
    btnMDFeSair = core::Controle_Botao(pnlAdmRodape, "btnMDFeSair", "&Sair", 0, 6, 90);

    DBGrid3 = core::Pesquisa_Grade(adm, "DBGrid3",
                                   {{"lk_Checar", " ", 16},
                                    {"Data", "Data", 130},
                                    {"Loja", "Loja", 40},
                                    {"lkNSeq_Descricao", "Status", 256},
                                    {"Numero", "Numero", 70},
                                    {"Modelo", "Modelo", 50},
                                    {"Serie", "Série", 45},
                                    {"QtPedido", "Qt. Pedidos", 80}});
    DBGrid3->DefaultDrawing(false);
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name("PopupMenu1");
    Menu_Nota01_Delete = new TMenuItem(this);
    Menu_Nota01_Delete->Name("Menu_Nota01_Delete");
    Menu_Nota01_Delete->Caption("Apagar MDFe não aprovada");
    PopupMenu1->Items().Add(Menu_Nota01_Delete);
    DBGrid3->PopupMenu(PopupMenu1);
    m_grade3 = std::make_unique<core::TGradeLigada>(DBGrid3, cdsNota01Hist);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnMDFePesquisar->OnClick = [this](TObject* s) { btnMDFePesquisarClick(s); };
    btnMDFeNovo->OnClick = [this](TObject* s) { btnMDFeNovoClick(s); };
    btnMDFeIncluirCondutor->OnClick = [this](TObject* s) { btnMDFeIncluirCondutorClick(s); };
    btnMDFeCancelar->OnClick = [this](TObject* s) { btnMDFeCancelarClick(s); };
    btnMDFeEncerramento->OnClick = [this](TObject* s) { btnMDFeEncerramentoClick(s); };
    btnMDFeImprimir->OnClick = [this](TObject* s) { btnMDFeImprimirClick(s); };
    btnMDFeSair->OnClick = [this](TObject* s) { btnMDFeSairClick(s); };
    DBGrid3->OnDblClick = [this](TObject* s) { DBGrid3DblClick(s); };
    DBGrid3->OnKeyPress = [this](TObject* s, Char& k) { DBGrid3KeyPress(s, k); };
    DBGrid3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid3KeyDown(s, k, sh); };
    DBGrid3->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid3DrawColumnCell(s, r, col, c, st);
    };
    DBGrid3->OnEnter = [this](TObject* s) { DBGrid3Enter(s); };
    DBGrid3->OnExit = [this](TObject* s) { DBGrid3Exit(s); };
    DBGrid3->OnTitleClick = [this](TColumn* c) { DBGrid3TitleClick(c); };
    PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
    Menu_Nota01_Delete->OnClick = [this](TObject* s) { Menu_Nota01_DeleteClick(s); };
}

void TFrmMenuMDFeAdm::FormCreate(TObject*)
{
    Notebook1->PageIndex(cPaginaAdministracao);
    DatasIniciais();
    core::Panel_BevelOuter({pnlAdmTopo, pnlAdmRodape}, bvNone);
    core::PainelBotoes(this, pnlAdmRodape,
                       {btnMDFeSair, btnMDFeImprimir, btnMDFeEncerramento, btnMDFeCancelar, btnMDFeIncluirCondutor,
                        btnMDFeNovo});
}

// Made at start, before the business date is answered: the first showing gives the dates their default then.
void TFrmMenuMDFeAdm::DatasIniciais()
{
    if (m_datasPostas || shell::vDataHoje < 1)
        return;
    DataIni->Date(shell::vDataHoje - 7);
    DataFim->Date(shell::vDataHoje);
    m_datasPostas = true;
}

void TFrmMenuMDFeAdm::FormShow(TObject*)
{
    DatasIniciais();
}

void TFrmMenuMDFeAdm::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    // Esc leaves the assembly page for the list, and the list as "&Sair" does.
    if (Key != VK_ESCAPE)
        return;
    Key = 0;
    if (Notebook1->PageIndex() == cPaginaMontar)
        Notebook1->PageIndex(cPaginaAdministracao);
    else
        btnMDFeSairClick(this);
}

void TFrmMenuMDFeAdm::Avisar(const std::string& pTexto)
{
    core::Msg_InformacaoForm(this, pTexto, core::cCaixaPadrao);
}

// ---------------------------------------------------------------- the list

void TFrmMenuMDFeAdm::btnMDFePesquisarClick(TObject*)
{
    TDateTime ini = 0, fim = 0;
    try {
        ini = DataIni->Date();
        fim = DataFim->Date();
    } catch (const EConvertError&) {
        Avisar("Data inválida!");
        DataIni->SetFocus();
        return;
    }
    const bool achou = m_adm->Pesquisar(ini, fim, shell::vCfg_LOJA);
    DBGrid3->Invalidate();
    if (!achou)
        Avisar(cMDFeAdmSemRegistros);
}

void TFrmMenuMDFeAdm::DBGrid3DblClick(TObject*)
{
    m_adm->AlternarChecar();
    DBGrid3->Invalidate();
}

void TFrmMenuMDFeAdm::DBGrid3KeyPress(TObject* Sender, Char& Key)
{
    if (Key == ' ') {
        Key = 0;
        DBGrid3DblClick(Sender);
    }
}

void TFrmMenuMDFeAdm::DBGrid3KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

void TFrmMenuMDFeAdm::DBGrid3DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State)
{
    if (!Column)
        return;
    TMDFeAdmLinha linha;
    const int l = DBGrid3->LinhaDesenhada();
    if (l < 0 || l == DBGrid3->Row()) {
        linha = TMDFeAdmLinha::Ler(cdsNota01Hist);
    } else {
        auto valor = [&](const char* campo) {
            return cdsNota01Hist.ValorNaLinha(l, cdsNota01Hist.FieldByName(campo).Index());
        };
        linha.NSeq = int(valor("NSeq").AsInteger());
        linha.TemXml = !Trim(valor("Xml").AsString()).empty();
        linha.TemXmlDest = !Trim(valor("XmlDest").AsString()).empty();
    }
    core::DBGrid_PintaCelulaFocada(DBGrid3, Rect, DataCol, Column, State,
                                   MDFeAdm_CorDeFundo(linha.TemXml, linha.TemXmlDest), MDFeAdm_CorDoTexto(linha.NSeq));
}

void TFrmMenuMDFeAdm::DBGrid3Enter(TObject*)
{
    DBGrid3->Invalidate();
}

void TFrmMenuMDFeAdm::DBGrid3Exit(TObject*)
{
    DBGrid3->Invalidate();
}

void TFrmMenuMDFeAdm::DBGrid3TitleClick(TColumn* Column)
{
    if (Column && Column->FieldName() != "lk_Checar")
        core::DBGrid_OrdenaPelaColuna(DBGrid3, Column);
}

// ---------------------------------------------------------------- events

void TFrmMenuMDFeAdm::MDFeEventoExecutar(dfe::TTipoEventoMDFe pTipo, const std::string& pJustificativa)
{
    m_adm->EventoExecutar(this, ACBrMDFe1, &ACBrMDFeDAMDFeRL1, pTipo, pJustificativa,
                          [this](const std::string& t) { Avisar(t); });
}

void TFrmMenuMDFeAdm::EventosExecutar(TBitBtn* pBotao, dfe::TTipoEventoMDFe pTipo, const std::string& pJustificativa,
                                      const std::string& pCondutorNome, const std::string& pCondutorCpf)
{
    TBotaoParado ocupado(pBotao);
    struct TRepinta {
        TDBGrid* g;
        ~TRepinta() { g->Invalidate(); }
    } repinta{DBGrid3};
    m_adm->EventosExecutar(this, ACBrMDFe1, &ACBrMDFeDAMDFeRL1, pTipo, pJustificativa, pCondutorNome, pCondutorCpf,
                           [this](const std::string& t) { Avisar(t); });
}

void TFrmMenuMDFeAdm::btnMDFeEncerramentoClick(TObject*)
{
    EventosExecutar(btnMDFeEncerramento, dfe::teEncerramento, "");
}

void TFrmMenuMDFeAdm::btnMDFeCancelarClick(TObject*)
{
    if (!Nota01Hist_Abrir(this, ntMDFe_Cancelar, "", ""))
        return;
    // The dialog leaves the justification in the work state; each event starts the state afresh.
    const std::string justificativa = vMDFe_Justificativa;
    EventosExecutar(btnMDFeCancelar, dfe::teCancelamento, justificativa);
}

void TFrmMenuMDFeAdm::btnMDFeIncluirCondutorClick(TObject*)
{
    std::string nome, cpf;
    const int r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeVendedoresAtivos>(
        cadastros::frmPesquisaDeVendedoresAtivos, this, core::TModalComo::SobreChamador, {},
        [&](cadastros::TfrmPesquisaDeVendedoresAtivos& p) {
            TDataSet& d = p.cdsPesquisaVendedores;
            if (!d.Active() || d.IsEmpty())
                return;
            nome = d.FieldByName("NomeVend").AsString();
            cpf = core::LimpaCpf(d.FieldByName("CpfVend").AsString());
        });
    if (r != mrOk || Trim(nome).empty())
        return;
    EventosExecutar(btnMDFeIncluirCondutor, dfe::teInclusaoCondutor, "", nome, cpf);
}

// ---------------------------------------------------------------- print

void TFrmMenuMDFeAdm::btnMDFeImprimirClick(TObject*)
{
    TBotaoParado ocupado(btnMDFeImprimir);
    m_adm->Imprimir(ACBrMDFe1, ACBrMDFeDAMDFeRL1, [this](const std::string& t) { Avisar(t); },
                    [](const TQRDocumento& d, const std::string&) { PreviaMDFe(d); });
}

// ---------------------------------------------------------------- deletion

void TFrmMenuMDFeAdm::PopupMenu1Popup(TObject*)
{
    Menu_Nota01_Delete->Visible(m_adm->ApagarDisponivel());
}

void TFrmMenuMDFeAdm::Menu_Nota01_DeleteClick(TObject*)
{
    if (!m_adm->ApagarDisponivel())
        return;
    if (!PedeCodigoAutorizacao(this, cAutorizacaoTitulo, cAutorizacaoPrompt, CodigoAutorizacaoAdm()))
        return;
    TMDFeAdmApagamento r;
    {
        TPinturaSuspensa pintura(this);
        r = m_adm->Apagar(ACBrMDFe1, &ACBrMDFeDAMDFeRL1, [this](const std::string& t) { Avisar(t); });
    }
    DBGrid3->Invalidate();
    if (!r.Mensagem.empty())
        core::Msg_InformacaoForm(this, r.Mensagem, r.Estreita ? core::cCaixaEstreita : core::cCaixaMedia);
}

// ---------------------------------------------------------------- pages

void TFrmMenuMDFeAdm::btnMDFeNovoClick(TObject*)
{
    MontarLimpar();
    Notebook1->PageIndex(cPaginaMontar);
}

void TFrmMenuMDFeAdm::btnMDFeSairClick(TObject*)
{
    Close();
}

void MenuMDFeAdm_Abrir(TForm* pChamadoPeloForm)
{
    core::Form_CriarSeNil(FrmMenuMDFeAdm, 3);
    if (FrmMenuMDFeAdm)
        core::MostraModal(pChamadoPeloForm, FrmMenuMDFeAdm, false);
}

} // namespace nfeadm
