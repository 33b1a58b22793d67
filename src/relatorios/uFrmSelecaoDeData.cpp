// uFrmSelecaoDeData.cpp
#include "relatorios/uFrmSelecaoDeData.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uBuscaGenerica.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "relatorios/uRelatVendasCanceladas.h"
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <cstdlib>

namespace relatorios {

TfrmSelecaoDeData* frmSelecaoDeData = nullptr;

namespace {

const char* const cSelecaoDeDataSqlGrupos =
    " select GL.COD_GRUPOLOJA, GL.NOME_GRUPOLOJA  from LOJA01_GRUPO GL  order by GL.NOME_GRUPOLOJA ";

// The store filter of the choice: the station's store for a user kept to it, whatever the labels say.
std::vector<std::string> SelecaoDeDataLojasPermitidas(const std::vector<std::string>& pLojas)
{
    if (const auto fixa = SelecaoDeData_LojaFixa())
        return {*fixa};
    return pLojas;
}

} // namespace

// ---------------------------------------------------------------- plain routines

void SelecaoDeData_PeriodoPadrao(TDateTime pHoje, TDateTime& pDataIni, TDateTime& pDataFim)
{
    const TDateTime mes = core::Data_SubtrairMeses(1, pHoje);
    pDataIni = core::Data_PrimeiroDiaDoMes(mes);
    pDataFim = core::Data_UltimoDiaDoMes(mes);
}

std::optional<std::string> SelecaoDeData_LojaFixa()
{
    if (!shell::Acesso_Modulo("ResumodoDiaPorOperador"))
        return std::nullopt;
    return Trim(shell::vCfg_LOJA);
}

std::string SelecaoDeData_CondicaoGrupos(const std::vector<int>& pGrupos)
{
    std::string r;
    for (int g : pGrupos)
        r += (r.empty() ? "" : ", ") + std::to_string(g);
    return r.empty() ? r : "COD_GRUPOLOJA in (" + r + ")";
}

bool SelecaoDeData_AbrirCanceladas(const TSelecaoDeDataEscolha& pEscolha, TRelatVendasCanceladas& pCanceladas)
{
    pCanceladas.pDetalhePedigo = true;
    TFiltroRelatorio filtro;
    filtro.Lojas = SelecaoDeDataLojasPermitidas(pEscolha.Filtro.Lojas);
    return pCanceladas.AbrirQvendasCanceladas(pEscolha.DataIni, pEscolha.DataFim, filtro,
                                              TRelatVendasCanceladas::ppDataDaExclusao);
}

void SelecaoDeData_FecharTotalizado(TRelatVendasCanceladas& pCanceladas, TRelatVendasPorTipoDeDoc& pTipoDoc)
{
    pTipoDoc.QVendasPorTipoDeDoc.Close();
    pCanceladas.QTotalResumidoCanceladas.Close();
    // Emptied rather than closed: reopening the table would make its fields again without their display formats,
    // and the next store totals would print bare numbers.
    if (pCanceladas.cdsTotalizadoLoja.Active())
        pCanceladas.cdsTotalizadoLoja.EmptyTable();
}

void SelecaoDeData_AbrirTotalizado(const TSelecaoDeDataEscolha& pEscolha, TRelatVendasCanceladas& pCanceladas,
                                   TRelatVendasPorTipoDeDoc& pTipoDoc, TRelatResumoDiarioDespesas& pDespesas)
{
    TFiltroRelatorio filtro = pEscolha.Filtro;
    filtro.Lojas = SelecaoDeDataLojasPermitidas(filtro.Lojas);
    filtro.Operador.clear();
    filtro.TiposDoc.clear();
    const TDateTime ini = pEscolha.DataIni, fim = pEscolha.DataFim;
    SelecaoDeData_FecharTotalizado(pCanceladas, pTipoDoc);
    pCanceladas.AbrirCdsTotalizadoLoja(ini, fim, filtro);
    if (pEscolha.MostrarCancelamentos)
        pCanceladas.AbrirQTotalResumidoCanceladas(ini, fim, filtro);
    pTipoDoc.AbrirQryResumo_Novo(ini, fim, filtro.GruposLoja, filtro.Lojas, "", {});
    if (pEscolha.MostrarFundoDeCaixa)
        pTipoDoc.AbrirQryFundoDeCaixa(ini, fim, filtro.GruposLoja, filtro.Lojas, "");
    else
        pTipoDoc.vGetTotalFundoCaixa = Currency();
    pTipoDoc.vMostrarFundoDeCaixa = pEscolha.MostrarFundoDeCaixa;
    pTipoDoc.AbrirQryVales(ini, fim, filtro.GruposLoja, filtro.Lojas, "");
    pDespesas.AbrirQry(ini, fim, filtro.GruposLoja, filtro.Lojas, "");
    pTipoDoc.vRelatDespesas = &pDespesas;
}

std::vector<TQuickRep*> SelecaoDeData_Relatorios(const TSelecaoDeDataEscolha& pEscolha,
                                                 TRelatVendasCanceladas& pCanceladas,
                                                 TRelatVendasPorTipoDeDoc& pTipoDoc)
{
    pCanceladas.QRLblTitulo->Caption("Resumo mensal [Totais por loja]");
    pCanceladas.QRLblFiltro->Caption("período: " + core::Data_Texto(pEscolha.DataIni) + " à " +
                                     core::Data_Texto(pEscolha.DataFim));
    std::vector<TQuickRep*> r{pCanceladas.QuickRep3, pTipoDoc.QuickRep1, pTipoDoc.QuickRepVlLiguido};
    TIBCQuery& resumo = pCanceladas.QTotalResumidoCanceladas;
    if (resumo.Active() && !resumo.IsEmpty())
        r.push_back(pCanceladas.QuickRep2);
    return r;
}

// ---------------------------------------------------------------- the dialog

TfrmSelecaoDeData::TfrmSelecaoDeData(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSelecaoDeData");
    Caption("Relatório");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    KeyPreview(true);

    pnlFiltro = core::Controle_Nomeado<TPanel>(this, "pnlFiltro", 0, 0, 400, 200);
    pnlFiltro->Caption("");
    Notebook1 = core::Controle_Nomeado<TNotebook>(pnlFiltro, "Notebook1", 10, 10, 380, 40);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Periodo");
    TPage* periodo = Notebook1->Page(0);
    core::Controle_Rotulo(periodo, "Periodo:", 4, 10, 60);
    pData1 = core::Controle_Caixa<TDateEdit>(periodo, "pData1", 66, 6, 110, 24);
    core::Controle_Rotulo(periodo, "até", 186, 10, 30);
    pData2 = core::Controle_Caixa<TDateEdit>(periodo, "pData2", 218, 6, 110, 24);

    // A filter panel: its caption, the shown choice, the condition kept hidden, the "+" and "x" buttons.
    const auto painel = [this](const char* pNome, int pTopo, int pAltura, const char* pRotulo, const char* pEscolha,
                               const char* pCondicao, const char* pFiltrar, const char* pLimpar, TLabel*& pLblEscolha,
                               TLabel*& pLblCondicao, TSpeedButton*& pBtnFiltrar, TSpeedButton*& pBtnLimpar) {
        TPanel* p = core::Controle_Nomeado<TPanel>(pnlFiltro, pNome, 10, pTopo, 380, pAltura);
        p->Caption("");
        core::Controle_Rotulo(p, pRotulo, 4, 4, 100);
        pLblEscolha = core::Controle_RotuloNomeado(p, pEscolha, "", 108, 4, 200);
        pBtnFiltrar = core::Controle_Nomeado<TSpeedButton>(p, pFiltrar, 318, 2, 24, 22);
        pBtnLimpar = core::Controle_Nomeado<TSpeedButton>(p, pLimpar, 346, 2, 24, 22);
        pLblCondicao = core::Controle_RotuloNomeado(p, pCondicao, "", 4, 4, 10);
        pLblCondicao->Visible(false);
        return p;
    };
    pnlGrupo = painel("pnlGrupo", 52, 46, "Grupo de lojas:", "lblLojaGrupo", "lblLojaGrupos", "btnFiltroGrupo",
                      "btnLimparGrupo", lblLojaGrupo, lblLojaGrupos, btnFiltroGrupo, btnLimparGrupo);
    LblSelecaoLojaGrupos = core::Controle_RotuloNomeado(pnlGrupo, "LblSelecaoLojaGrupos", "", 4, 26, 366);
    pnlLoja = painel("pnlLoja", 100, 28, "Loja", "LblLoja", "lbllojas", "btnFiltroLoja", "btnLimparLoja", LblLoja,
                     lbllojas, btnFiltroLoja, btnLimparLoja);

    cbMostrarFundoDeCaixa = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbMostrarFundoDeCaixa", 14, 130, 300, 20);
    cbMostrarFundoDeCaixa->Caption("Mostrar fundo de caixa");
    cbMostrarCancelamentos = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbMostrarCancelamentos", 14, 152, 300, 20);
    cbMostrarCancelamentos->Caption("Mostrar vendas canceladas");

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 200, 410, 40);
    pnlBotoes->Caption("");
    imgBarra = core::Controle_NaTela<TImage>(pnlBotoes, 0, 0, 410, 4);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 0, 6, 96);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 0, 6, 96);
    btnCancelar->Cancel(true);

    // Once: no outer bevels, the bar picture, the icons, flat filter buttons.
    core::Panel_BevelOuter({pnlFiltro, pnlGrupo, pnlLoja, pnlBotoes}, bvNone);
    for (TSpeedButton* b : {btnFiltroGrupo, btnLimparGrupo, btnFiltroLoja, btnLimparLoja})
        b->Flat(true);
    btnFiltroGrupo->Caption("+");
    btnFiltroLoja->Caption("+");
    btnLimparGrupo->Caption("x");
    btnLimparLoja->Caption("x");
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
        for (TSpeedButton* b : {btnFiltroGrupo, btnFiltroLoja})
            core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(b, core::TDovrNameImagem::FiltroConsAdd);
        for (TSpeedButton* b : {btnLimparGrupo, btnLimparLoja})
            core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(b, core::TDovrNameImagem::FiltroConsLimpar);
    }

    QRCompositeReport1 = new TQRCompositeReport(this);
    QRCompositeReport1->Name("QRCompositeReport1");
    QRCompositeReport1->OnAddReports = [this](TObject* s) { QRCompositeReport1AddReports(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnFiltroGrupo->OnClick = [this](TObject* s) { btnFiltroGrupoClick(s); };
    btnLimparGrupo->OnClick = [this](TObject* s) { btnLimparGrupoClick(s); };
    btnFiltroLoja->OnClick = [this](TObject* s) { btnFiltroLojaClick(s); };
    btnLimparLoja->OnClick = [this](TObject* s) { btnLimparLojaClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TfrmSelecaoDeData::~TfrmSelecaoDeData()
{
    LiberarRelatorios();
    if (frmSelecaoDeData == this)
        frmSelecaoDeData = nullptr;
}

void TfrmSelecaoDeData::LiberarRelatorios()
{
    // The cancelled-sales list makes and frees its own report form for each run.
    if (vRelatorio != rsTotalizadoCaixa)
        return;
    if (RelatVendasPorTipoDeDoc)
        RelatVendasPorTipoDeDoc->vRelatDespesas = nullptr;
    delete RelatVendasPorTipoDeDoc;
    RelatVendasPorTipoDeDoc = nullptr;
    delete RelatResumoDiarioDespesas;
    RelatResumoDiarioDespesas = nullptr;
    delete RelatVendasCanceladas;
    RelatVendasCanceladas = nullptr;
}

void TfrmSelecaoDeData::FormShow(TObject*)
{
    if (vRelatorio == rsTotalizadoCaixa) {
        core::Form_CriarSeNil(RelatVendasCanceladas, 3);
        core::Form_CriarSeNil(RelatResumoDiarioDespesas, 3);
        core::Form_CriarSeNil(RelatVendasPorTipoDeDoc, 3);
    }
    TDateTime ini = 0, fim = 0;
    SelecaoDeData_PeriodoPadrao(shell::vDataHoje, ini, fim);
    pData1->Date(ini);
    pData2->Date(fim);
    Ajustar();
    Dispor();
    if (pData1->CanFocus())
        pData1->SetFocus();
}

void TfrmSelecaoDeData::Ajustar()
{
    Caption("");
    Notebook1->PageIndex(0);
    for (TControl* c : std::initializer_list<TControl*>{pnlGrupo, pnlLoja, cbMostrarFundoDeCaixa,
                                                        cbMostrarCancelamentos})
        c->Visible(false);
    if (vRelatorio == rsRelCanceladas) {
        Caption("Relatório de vendas canceladas");
        pnlLoja->Visible(true);
    } else if (vRelatorio == rsTotalizadoCaixa) {
        Caption("Resumo mensal - Totais por loja");
        for (TControl* c : std::initializer_list<TControl*>{pnlGrupo, pnlLoja, cbMostrarFundoDeCaixa,
                                                            cbMostrarCancelamentos})
            c->Visible(true);
    }
    if (const auto fixa = SelecaoDeData_LojaFixa()) {
        LblLoja->Caption("Loja " + *fixa);
        lbllojas->Caption("LOJA = " + core::Sql_Texto(*fixa));
        vLojas = {*fixa};
        for (TSpeedButton* b : {btnFiltroLoja, btnLimparLoja, btnFiltroGrupo, btnLimparGrupo})
            b->Enabled(false);
    }
}

void TfrmSelecaoDeData::Dispor()
{
    // The shown controls stacked under the notebook; the panel and the dialog fitted around them.
    int topo = 10;
    for (TControl* c : std::initializer_list<TControl*>{Notebook1, pnlGrupo, pnlLoja, cbMostrarFundoDeCaixa,
                                                        cbMostrarCancelamentos}) {
        bool visivel = c == Notebook1;
        if (!visivel)
            core::ObjetoVisivel(c, visivel);
        if (!visivel)
            continue;
        c->Top(topo);
        topo += c->Height() + 2;
    }
    pnlFiltro->Height(topo + 10);
    ClientWidth(pnlFiltro->Width() + 10);
    ClientHeight(pnlFiltro->Height() + pnlBotoes->Height() + 30);
    pnlBotoes->Top(ClientHeight() - pnlBotoes->Height());
    pnlBotoes->Width(ClientWidth());
    imgBarra->Width(ClientWidth());
    btnCancelar->Left(pnlBotoes->Width() - btnCancelar->Width() - 8);
    btnOK->Left(btnCancelar->Left() - btnOK->Width() - 6);
    core::CentralizaFormNoMonitor(this);
}

void TfrmSelecaoDeData::FormClose(TObject*, TCloseAction&)
{
    LiberarRelatorios();
}

void TfrmSelecaoDeData::btnFiltroGrupoClick(TObject*)
{
    cadastros::TBuscaGenericaSelecao s;
    const bool ok =
        core::Form_MostrarModalELiberar<cadastros::TFrmBuscaGenerica>(
            cadastros::FrmBuscaGenerica, this, core::TModalComo::Proprio,
            [](cadastros::TFrmBuscaGenerica& f) {
                f.ibConsulta.SQL(cSelecaoDeDataSqlGrupos);
                f.TipoCodigoString(false);
                f.TamanhoCodigo(2);
                f.Tabela("");
                f.Campo("COD_GRUPOLOJA");
                f.btnSelecionaTodos->Visible(false);
                return true;
            },
            [&s](cadastros::TFrmBuscaGenerica& f) {
                s.Selecao = f.EscreveSelecao();
                s.Tipo = f.Tipo();
                s.Descricoes = f.Selecao();
                s.Codigos = f.Codigos();
            }) == mrOk;
    if (!ok)
        return;
    lblLojaGrupos->Caption(s.Selecao);
    LblSelecaoLojaGrupos->Caption(s.Descricoes);
    lblLojaGrupo->Caption(s.Tipo);
    vGrupos.clear();
    for (const std::string& c : s.Codigos)
        vGrupos.push_back(std::atoi(Trim(c).c_str()));
    btnLimparLojaClick(btnLimparLoja);
}

void TfrmSelecaoDeData::btnLimparGrupoClick(TObject*)
{
    for (TLabel* l : {lblLojaGrupos, LblSelecaoLojaGrupos, lblLojaGrupo})
        l->Caption("");
    vGrupos.clear();
    btnLimparLojaClick(btnLimparLoja);
}

void TfrmSelecaoDeData::btnFiltroLojaClick(TObject*)
{
    const auto vazia = [](TDateEdit* d) { return Trim(core::SubstituiTexto(d->Text(), "/", "")).empty(); };
    if (vazia(pData1)) {
        core::Msg_Erro("Informe a Data Incial ", core::cCaixaPadrao);
        return;
    }
    if (vazia(pData2)) {
        core::Msg_Erro("Informe a Data Final ", core::cCaixaPadrao);
        return;
    }
    LblLoja->Caption("");
    cadastros::TLoja01Selecao s;
    if (cadastros::BuscaEmpresa_Escolher(this, s, SelecaoDeData_CondicaoGrupos(vGrupos))) {
        LblLoja->Caption(s.Tipo);
        lbllojas->Caption(s.Selecao);
        vLojas = s.Codigos;
    } else {
        // Cancelled: no store, as the emptied label shows.
        btnLimparLojaClick(btnLimparLoja);
    }
}

void TfrmSelecaoDeData::btnLimparLojaClick(TObject*)
{
    lbllojas->Caption("");
    LblLoja->Caption("");
    vLojas.clear();
}

TSelecaoDeDataEscolha TfrmSelecaoDeData::Escolha() const
{
    TSelecaoDeDataEscolha e;
    try {
        e.DataIni = pData1->Date();
        e.DataFim = pData2->Date();
    } catch (const EConvertError&) {
        e.DataIni = e.DataFim = 0;
    }
    if (!Trim(LblLoja->Caption()).empty())
        e.Filtro.Lojas = vLojas;
    if (vRelatorio == rsTotalizadoCaixa)
        e.Filtro.GruposLoja = vGrupos;
    e.Filtro.Lojas = SelecaoDeDataLojasPermitidas(e.Filtro.Lojas);
    e.MostrarFundoDeCaixa = vRelatorio == rsTotalizadoCaixa && cbMostrarFundoDeCaixa->Checked();
    e.MostrarCancelamentos = vRelatorio == rsTotalizadoCaixa && cbMostrarCancelamentos->Checked();
    return e;
}

bool TfrmSelecaoDeData::PeriodoValido()
{
    return core::Data_PeriodoEditValidar(pData1, pData2, true);
}

void TfrmSelecaoDeData::RelatorioCanceladas(const TSelecaoDeDataEscolha& pEscolha)
{
    core::Form_CriarSeNil(RelatVendasCanceladas, 3);
    if (!RelatVendasCanceladas)
        return;
    // The report of one run is freed on every way out, also when the preview raises.
    struct Liberar {
        ~Liberar()
        {
            core::Aguarde_Exibir(false);
            delete RelatVendasCanceladas;
            RelatVendasCanceladas = nullptr;
        }
    } liberar;
    core::Aguarde_Exibir(true, "Gerando relatório...");
    const bool linhas = SelecaoDeData_AbrirCanceladas(pEscolha, *RelatVendasCanceladas);
    core::Aguarde_Exibir(false);
    if (linhas)
        core::QuickRep_VisualizarModal(*RelatVendasCanceladas->QuickRep1);
    else
        core::Msg_InformacaoForm(this, kSelecaoDeDataSemDados, core::cCaixaPadrao);
}

void TfrmSelecaoDeData::RelatorioTotalizado(const TSelecaoDeDataEscolha& pEscolha)
{
    if (!RelatVendasCanceladas || !RelatVendasPorTipoDeDoc || !RelatResumoDiarioDespesas)
        return;
    struct Fechar {
        ~Fechar()
        {
            core::Aguarde_Exibir(false);
            if (RelatVendasCanceladas && RelatVendasPorTipoDeDoc)
                SelecaoDeData_FecharTotalizado(*RelatVendasCanceladas, *RelatVendasPorTipoDeDoc);
        }
    } fechar;
    core::Aguarde_Exibir(true, "Gerando relatório...");
    SelecaoDeData_AbrirTotalizado(pEscolha, *RelatVendasCanceladas, *RelatVendasPorTipoDeDoc,
                                  *RelatResumoDiarioDespesas);
    core::Aguarde_Exibir(false);
    m_composto = pEscolha;
    core::QuickRep_VisualizarComposto(*QRCompositeReport1, *RelatVendasCanceladas->QuickRep3);
}

void TfrmSelecaoDeData::QRCompositeReport1AddReports(TObject*)
{
    if (!RelatVendasCanceladas || !RelatVendasPorTipoDeDoc)
        return;
    for (TQuickRep* r : SelecaoDeData_Relatorios(m_composto, *RelatVendasCanceladas, *RelatVendasPorTipoDeDoc))
        if (r)
            QRCompositeReport1->Reports().Add(r);
}

void TfrmSelecaoDeData::btnOKClick(TObject*)
{
    if (!PeriodoValido())
        return;
    TWinControl* foco = ActiveControl();
    {
        struct Religar {
            TfrmSelecaoDeData* f;
            ~Religar() { f->btnOK->Enabled(true); }
        } religar{this};
        btnOK->Enabled(false);
        const TSelecaoDeDataEscolha e = Escolha();
        if (vRelatorio == rsTotalizadoCaixa)
            RelatorioTotalizado(e);
        else if (vRelatorio == rsRelCanceladas)
            RelatorioCanceladas(e);
    }
    // The keyboard goes back where it was before the report.
    if (foco && foco->CanFocus())
        foco->SetFocus();
}

void TfrmSelecaoDeData::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void SelecaoDeData_Abrir(TForm* pChamadoPeloForm, TRelFrmSelecaoDeDataTela pRelatorio)
{
    core::Form_MostrarModalELiberar<TfrmSelecaoDeData>(frmSelecaoDeData, pChamadoPeloForm,
                                                       core::TModalComo::SobreChamador,
                                                       [pRelatorio](TfrmSelecaoDeData& f) {
                                                           f.vRelatorio = pRelatorio;
                                                           return true;
                                                       });
}

} // namespace relatorios
