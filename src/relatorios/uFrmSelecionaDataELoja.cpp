// uFrmSelecionaDataELoja.cpp
#include "relatorios/uFrmSelecionaDataELoja.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/uBibliotecaImagens.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "relatorios/uRelatVendasCanceladas.h"
#include "relatorios/uRelatVendasPorCondPagto.h"
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "relatorios/uRelatVendasPorVendedor.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace relatorios {

TfrmSelecionaDataELoja* frmSelecionaDataELoja = nullptr;

namespace {

bool SelDataLojaComLinhas(const TDataSet& pDados)
{
    return pDados.Active() && !pDados.IsEmpty();
}

} // namespace

TfrmSelecionaDataELoja::TfrmSelecionaDataELoja(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSelecionaDataELoja");
    Caption("Selecione a data e a loja");
    Position(poScreenCenter);
    ClientWidth(560);
    ClientHeight(420);

    pnlTopo = core::Controle_Nomeado<TPanel>(this, "pnlTopo", 0, 0, 330, 380);
    pnlTopo->Caption("");
    imgBarra = core::Controle_NaTela<TImage>(pnlTopo, 0, 0, 330, 4);
    lblData = core::Controle_Rotulo(pnlTopo, "Data", 10, 10, 120);
    Data1 = core::Controle_Caixa<TDateEdit>(pnlTopo, "Data1", 10, 30, 110, 24);
    RGLoja = core::Controle_Nomeado<TRadioGroup>(pnlTopo, "RGLoja", 10, 62, 200, 60);
    RGLoja->Caption("Loja");
    RGLoja->Items().Add("Todas as lojas");
    RGLoja->Items().Add("Selecione uma loja");
    lbLoja = core::Controle_Rotulo(pnlTopo, "Loja", 220, 70, 60);
    ComboLOJA = core::Controle_Nomeado<TComboBox>(pnlTopo, "ComboLOJA", 220, 90, 70, 24);
    ComboLOJA->Style(csDropDownList);
    for (int i = 1; i <= 60; ++i)
        ComboLOJA->Items().Add((i < 10 ? "0" : "") + IntToStr(i));

    pnlOperador = core::Controle_Nomeado<TPanel>(pnlTopo, "pnlOperador", 10, 126, 310, 92);
    pnlOperador->Caption("");
    rgOperador = core::Controle_Nomeado<TRadioGroup>(pnlOperador, "rgOperador", 0, 0, 310, 50);
    rgOperador->Caption("Operador");
    rgOperador->Items().Add("Todos");
    rgOperador->Items().Add("Selecionar");
    rgOperador->Columns(2);
    cbOperador = core::Controle_Nomeado<TDBLookupComboBox>(pnlOperador, "cbOperador", 0, 58, 310, 24);
    cbOperador->Style(csDropDownList);
    cbOperador->KeyField("CODIGO");
    cbOperador->ListField("NOME");

    const struct {
        TCheckBox** caixa;
        const char* nome;
        const char* texto;
        int y;
    } caixas[] = {{&cbDetalheDasVendas, "cbDetalheDasVendas", "Imprimir detalhe das vendas ?", 224},
                  {&cbSomenteComDesconto, "cbSomenteComDesconto", "Somente com  desconto", 248},
                  {&cb_Imp80colTotal, "cb_Imp80colTotal", "Somente totais por vendedor (imp. 40 colunas)", 272},
                  {&cb_ImpResumoMovimento, "cb_ImpResumoMovimento", "Somente Resumo do Movimento", 296},
                  {&CbDetalharContasRecebidas, "CbDetalharContasRecebidas", "Detalhar contas recebidas", 320}};
    for (const auto& c : caixas) {
        *c.caixa = core::Controle_Nomeado<TCheckBox>(pnlTopo, c.nome, 10, c.y, 310, 20);
        (*c.caixa)->Caption(c.texto);
    }
    FrameTipoDocumento1 = core::Controle_NaTela<cadastros::TFrameTipoDocumento>(this, 334, 4, 220, 372);
    MemoSql = core::Controle_Nomeado<TMemo>(this, "MemoSql", 0, 0, 10, 10);
    MemoSql->Visible(false);

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 380, 560, 40);
    pnlBotoes->Caption("");
    pnlBotoes->Align(alBottom);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 354, 6, 96);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 456, 6, 96);
    btnCancelar->Cancel(true);
    core::Panel_BevelOuter({pnlTopo, pnlOperador, pnlBotoes}, bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    QryUsuario.CriarComCampos({{"CODIGO", ftInteger}, {"NOME", ftString, 80}});

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RGLoja->OnClick = [this](TObject* s) { RGLojaClick(s); };
    rgOperador->OnClick = [this](TObject* s) { rgOperadorClick(s); };
    cbDetalheDasVendas->OnClick = [this](TObject* s) { cbDetalheDasVendasClick(s); };
    cbSomenteComDesconto->OnClick = [this](TObject*) { HabilitarOpcoes(); };
    cb_Imp80colTotal->OnClick = [this](TObject* s) { cb_Imp80colTotalClick(s); };
    cb_ImpResumoMovimento->OnClick = [this](TObject* s) { cb_ImpResumoMovimentoClick(s); };
    CbDetalharContasRecebidas->OnClick = [this](TObject*) { HabilitarOpcoes(); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TfrmSelecionaDataELoja::~TfrmSelecionaDataELoja()
{
    FormDestroy(this);
    if (frmSelecionaDataELoja == this)
        frmSelecionaDataELoja = nullptr;
}

void TfrmSelecionaDataELoja::FormCreate(TObject*)
{
    if (RelatResumoDiarioDespesas)
        return;
    core::Form_CriarSeNil(RelatVendasPorTipoDeDoc, 3);
    core::Form_CriarSeNil(RelatVendasPorVendedor, 3);
    core::Form_CriarSeNil(RelatVendasCanceladas, 3);
    core::Form_CriarSeNil(RelatVendasPorCondPagto, 3);
    RelatResumoDiarioDespesas = new TRelatResumoDiarioDespesas(this);
    if (RelatVendasPorTipoDeDoc) {
        RelatVendasPorTipoDeDoc->FormCreate();
        RelatVendasPorTipoDeDoc->vRelatDespesas = RelatResumoDiarioDespesas;
        RelatVendasPorTipoDeDoc->QuickRep1_FontGrande();
    }
    if (RelatVendasPorVendedor)
        RelatVendasPorVendedor->FormCreate();
    QrCompReportFechaCaixa = new TQRCompositeReport(this);
    QrCompReportFechaCaixa->Name("QrCompReportFechaCaixa");
    QrCompReportFechaCaixa->OnAddReports = [this](TObject* s) { QrCompReportFechaCaixaAddReports(s); };
    QRComposite_ResumoMovimento = new TQRCompositeReport(this);
    QRComposite_ResumoMovimento->Name("QRComposite_ResumoMovimento");
    QRComposite_ResumoMovimento->OnAddReports = [this](TObject* s) { QRComposite_ResumoMovimentoAddReports(s); };
}

void TfrmSelecionaDataELoja::FormDestroy(TObject*)
{
    const auto liberar = [](auto*& pForm) {
        if (pForm) {
            pForm->Release();
            pForm = nullptr;
        }
    };
    if (RelatVendasPorTipoDeDoc)
        RelatVendasPorTipoDeDoc->vRelatDespesas = nullptr;
    liberar(RelatVendasPorTipoDeDoc);
    liberar(RelatVendasPorVendedor);
    liberar(RelatVendasCanceladas);
    liberar(RelatVendasPorCondPagto);
    // A child of this screen: it goes with it.
    RelatResumoDiarioDespesas = nullptr;
}

void TfrmSelecionaDataELoja::FormShow(TObject*)
{
    FormCreate(this);
    CbDetalharContasRecebidas->Checked(false);
    CbDetalharContasRecebidas->Visible(false);
    Data1->Date(shell::vDataHoje);
    Data1->Enabled(shell::vPar_RelResumoDoDiaPermiteSelData);

    RGLoja->ItemIndex(0);
    RGLoja->Enabled(true);
    RGLojaClick(RGLoja);
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        RGLoja->ItemIndex(1);
        RGLojaClick(RGLoja);
        RGLoja->Enabled(false);
        ComboLOJA->ItemIndex(core::StrParaInteiroPadrao(Trim(shell::vCfg_LOJA), 0) - 1);
        ComboLOJA->Enabled(false);
        lbLoja->Enabled(false);
    }

    cb_Imp80colTotal->Visible(false);
    pnlOperador->Visible(false);
    FrameTipoDocumento1->Visible(false);
    if (vRelatorioCaixaTipo == kResumoDoDiaTipo) {
        cb_Imp80colTotal->Visible(true);
        CbDetalharContasRecebidas->Visible(true);
        FrameTipoDocumento1->Visible(true);
        pnlOperador->Visible(true);
        rgOperador->ItemIndex(0);
        PreencherOperadores();
        rgOperadorClick(rgOperador);
    }
    HabilitarOpcoes();

    FrameTipoDocumento1->setInicializar(true);
    FrameTipoDocumento1->setMostrarVER_VENDA(true);
    FrameTipoDocumento1->setMostrarATIVO(true);
    FrameTipoDocumento1->setAliasNoRetorno("");
    FrameTipoDocumento1->setCampoNoRetorno("tipodoc");
    FrameTipoDocumento1->setPreencherDocumentos(true);
    TWinControl* primeiro = Data1->Enabled() ? static_cast<TWinControl*>(Data1) : RGLoja;
    if (primeiro->CanFocus())
        primeiro->SetFocus();
}

void TfrmSelecionaDataELoja::FormClose(TObject*, TCloseAction&)
{
    FecharConsultas();
}

void TfrmSelecionaDataELoja::PreencherOperadores()
{
    QryUsuario.EmptyTable();
    cbOperador->Items().Clear();
    vOperadores.clear();
    if (shell::DMMaster) {
        TIBCQuery q(shell::DMMaster->IBServer);
        if (core::Sql_Abrir(q,
                            "select u.CODIGO, u.CODIGO || ' - ' || u.NOME as NOME\r\nfrom USUARIO u\r\n"
                            "where (u.STATUS = 'A')\r\norder by u.CODIGO",
                            true)) {
            for (q.First(); !q.Eof(); q.Next()) {
                QryUsuario.Append();
                QryUsuario.FieldByName("CODIGO").AsInteger(q.FieldByName("CODIGO").AsInteger());
                QryUsuario.FieldByName("NOME").AsString(q.FieldByName("NOME").AsString());
                QryUsuario.Post();
                cbOperador->Items().Add(q.FieldByName("NOME").AsString());
                vOperadores.push_back(Trim(q.FieldByName("CODIGO").AsString()));
            }
            q.Close();
        }
    }
    cbOperador->ItemIndex(-1);
    cbOperador->Text("Selecione o Operador");
}

void TfrmSelecionaDataELoja::RGLojaClick(TObject*)
{
    const bool uma = RGLoja->ItemIndex() == 1;
    ComboLOJA->Enabled(uma);
    lbLoja->Enabled(uma);
    if (!uma)
        ComboLOJA->ItemIndex(-1);
}

void TfrmSelecionaDataELoja::rgOperadorClick(TObject*)
{
    cbOperador->Enabled(rgOperador->ItemIndex() == 1);
}

void TfrmSelecionaDataELoja::cbDetalheDasVendasClick(TObject*)
{
    cb_Imp80colTotal->Checked(false);
    cb_ImpResumoMovimento->Checked(false);
    HabilitarOpcoes();
}

void TfrmSelecionaDataELoja::cb_Imp80colTotalClick(TObject*)
{
    HabilitarOpcoes();
}

void TfrmSelecionaDataELoja::cb_ImpResumoMovimentoClick(TObject*)
{
    HabilitarOpcoes();
}

void TfrmSelecionaDataELoja::HabilitarOpcoes()
{
    cbSomenteComDesconto->Enabled(cbDetalheDasVendas->Checked());
    if (!cbSomenteComDesconto->Enabled())
        cbSomenteComDesconto->Checked(false);
    CbDetalharContasRecebidas->Enabled(!cb_Imp80colTotal->Checked());
    if (!CbDetalharContasRecebidas->Enabled())
        CbDetalharContasRecebidas->Checked(false);
}

void TfrmSelecionaDataELoja::HabilitarBotoes(bool pHabilitar)
{
    Enabled(pHabilitar);
    btnOK->Enabled(pHabilitar);
    btnCancelar->Enabled(pHabilitar);
    if (pHabilitar && Application)
        Application->ProcessMessages();
}

std::string TfrmSelecionaDataELoja::OperadorTexto() const
{
    if (rgOperador->ItemIndex() != 1 || cbOperador->ItemIndex() < 0)
        return "";
    return cbOperador->Items()[cbOperador->ItemIndex()];
}

TResumoDoDiaEscolha TfrmSelecionaDataELoja::Escolha() const
{
    TResumoDoDiaEscolha e;
    try {
        e.Dia = Data1->Date();
    } catch (const EConvertError&) {
        e.Dia = 0;
    }
    if (RGLoja->ItemIndex() == 1 && ComboLOJA->ItemIndex() >= 0)
        e.Loja = ComboLOJA->Items()[ComboLOJA->ItemIndex()];
    const int operador = cbOperador->ItemIndex();
    if (rgOperador->ItemIndex() == 1 && operador >= 0 && operador < int(vOperadores.size()))
        e.Operador = vOperadores[size_t(operador)];
    if (FrameTipoDocumento1->Visible())
        e.TiposDoc = FrameTipoDocumento1->Codigos();
    e.Detalhe = cbDetalheDasVendas->Checked();
    e.SomenteComDesconto = e.Detalhe && cbSomenteComDesconto->Checked();
    return e;
}

bool TfrmSelecionaDataELoja::ValidarFiltros()
{
    const auto recusar = [this](const std::string& pTexto, TWinControl* pFoco) {
        core::Msg_InformacaoForm(this, pTexto, core::cCaixaPadrao);
        HabilitarBotoes(true);
        if (pFoco && pFoco->CanFocus())
            pFoco->SetFocus();
        return false;
    };
    if (!core::Data_EditValidar(Data1, true, true)) {
        HabilitarBotoes(true);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return false;
    }
    const std::string janela = ResumoDoDia_JanelaDeData(Data1->Date(), shell::vDataHoje, Date());
    if (!janela.empty())
        return recusar(janela, Data1);
    if (RGLoja->ItemIndex() == 1 && ComboLOJA->ItemIndex() < 0)
        return recusar("Você deve selecionar uma loja", ComboLOJA);
    if (rgOperador->ItemIndex() == 1 && cbOperador->ItemIndex() < 0)
        return recusar("Você deve selecionar um operador", cbOperador);
    return true;
}

bool TfrmSelecionaDataELoja::TemFormas()
{
    if (!FrameTipoDocumento1->Codigos().empty())
        return true;
    core::Msg_InformacaoForm(this, kResumoDoDiaSemFormas, core::cCaixaPadrao);
    // The screen is disabled while OK runs: the list gets the focus once it is enabled again.
    m_foco = FrameTipoDocumento1->lbxTiposDePagto;
    if (m_foco->CanFocus())
        m_foco->SetFocus();
    return false;
}

std::string TfrmSelecionaDataELoja::FiltroDescricao()
{
    if (!TemFormas())
        return "";
    const TResumoDoDiaEscolha e = Escolha();
    std::vector<std::string> descricoes;
    if (shell::DMMaster) {
        core::TSqlParametros par;
        TIBCQuery q(shell::DMMaster->IBServer);
        if (core::Sql_Abrir(q,
                            "select CODIGO, DESCRICAO from TIPO_DOC where (1=1) " +
                                Filtro_E("CODIGO", "CODIGO", e.TiposDoc, par),
                            par, true))
            for (q.First(); !q.Eof(); q.Next())
                descricoes.push_back(q.FieldByName("DESCRICAO").AsString());
    }
    return relatorios::FiltroDescricao(e.Loja, OperadorTexto(), descricoes);
}

void TfrmSelecionaDataELoja::Imprimir80Colunas()
{
    if (!TemFormas())
        return;
    Imprimir80Colunas(Escolha(), OperadorTexto());
}

bool TfrmSelecionaDataELoja::Imprimir80Colunas(const TResumoDoDiaEscolha& pEscolha, const std::string& pOperadorTexto)
{
    TResumoDoDiaTexto t;
    if (!ResumoDoDia_Ler(this, pEscolha, pOperadorTexto, t)) {
        core::Msg_InformacaoForm(this, kResumoDoDiaSemInformacoes, core::cCaixaPadrao);
        return false;
    }
    const std::vector<std::string> linhas = ResumoDoDia_Linhas(this, t);
    if (ResumoDoDia_Destino() == TResumoDoDiaDestino::Recibo) {
        do {
            if (!ResumoDoDia_Enviar(this, linhas))
                return false;
        } while (!core::Msg_Confirmacao(this, kResumoDoDiaImpresso, core::cCaixaMedia));
    } else if (!ResumoDoDia_Enviar(this, linhas)) {
        return false;
    }
    core::Msg_InformacaoForm(this, kResumoDoDiaEnviado, core::cCaixaPadrao);
    return true;
}

TResumoDoDiaComLinhas TfrmSelecionaDataELoja::ComLinhas() const
{
    TResumoDoDiaComLinhas c;
    if (TRelatVendasPorTipoDeDoc* d = RelatVendasPorTipoDeDoc) {
        c.Movimento = SelDataLojaComLinhas(d->QVendasPorTipoDeDoc);
        c.Bandeira = SelDataLojaComLinhas(d->cdsVendaPorBandeiraCartao);
        c.Adquirente = SelDataLojaComLinhas(d->cdsVendaDeCartaoPorAdquirente);
        c.CartaoPorCond = SelDataLojaComLinhas(d->CdsVendasPorTipoDeDoc_CartPorCond);
        c.FundoDeCaixa = SelDataLojaComLinhas(d->QFundoDeCaixa);
        c.Sangria = SelDataLojaComLinhas(d->QSangria);
        c.Vales = SelDataLojaComLinhas(d->QVales);
        c.Recebidos = SelDataLojaComLinhas(d->CdsRece01_Recebido);
        c.Depositos = SelDataLojaComLinhas(d->CdsDeposito);
        c.Devolucoes = SelDataLojaComLinhas(d->CdsPedi01_Tipo5);
    }
    if (RelatResumoDiarioDespesas)
        c.Despesas = SelDataLojaComLinhas(RelatResumoDiarioDespesas->QryResumoDiarioDespesa);
    if (RelatVendasPorCondPagto)
        c.CondPagto = SelDataLojaComLinhas(RelatVendasPorCondPagto->QVendasPorCondPagto);
    if (RelatVendasCanceladas) {
        c.Canceladas = SelDataLojaComLinhas(RelatVendasCanceladas->QvendasCanceladas);
        c.CanceladasResumo = SelDataLojaComLinhas(RelatVendasCanceladas->QTotalResumidoCanceladas);
    }
    return c;
}

void TfrmSelecionaDataELoja::AdicionarPaginas(TQRCompositeReport& pComposto, bool pSoMovimento)
{
    vPaginas = ResumoDoDia_Paginas(pSoMovimento, ComLinhas(), estado::Empresa_Perfil("ZUV"),
                                   shell::vPar_ResumoDoDiaMostraCtaPagas, CbDetalharContasRecebidas->Checked());
    if (!RelatVendasPorTipoDeDoc || !RelatVendasPorVendedor || !RelatVendasCanceladas || !RelatVendasPorCondPagto)
        return;
    TRelatVendasPorTipoDeDoc& d = *RelatVendasPorTipoDeDoc;
    using P = TResumoDoDiaPagina;
    for (P p : vPaginas) {
        TQuickRep* r = nullptr;
        switch (p) {
        case P::VendedorDetalhe: r = RelatVendasPorVendedor->QuickRep1; break;
        case P::VendedorTotais: r = RelatVendasPorVendedor->QuickRep_VendTotais; break;
        case P::Movimento: r = d.QuickRep1; break;
        case P::Bandeira: r = d.qrVendaPorBandeira; break;
        case P::Adquirente: r = d.QuickRep2; break;
        case P::Despesas:
            RelatResumoDiarioDespesas->PageHeaderBand1->Enabled(false);
            r = RelatResumoDiarioDespesas->QuickRep1;
            break;
        case P::FundoDeCaixa: r = d.QrFundoDeCaixa; break;
        case P::Sangria: r = d.QrSangria; break;
        case P::Vales: r = d.QuickRepVales; break;
        case P::Recebidos: r = d.QuickRepRece01_Recebido; break;
        case P::Depositos: r = d.QuickRep5; break;
        case P::Devolucoes: r = d.QuickRep6; break;
        case P::Saldo: r = d.QuickRepVlLiguido; break;
        case P::CondPagto: r = RelatVendasPorCondPagto->QuickRep1; break;
        case P::Canceladas:
            RelatVendasCanceladas->pDetalhePedigo = cbDetalheDasVendas->Checked();
            r = RelatVendasCanceladas->QuickRep1;
            break;
        case P::CanceladasResumo: r = RelatVendasCanceladas->QuickRep2; break;
        case P::CartaoPorCond: r = d.QuickRep4; break;
        }
        if (r)
            pComposto.Reports().Add(r);
    }
}

void TfrmSelecionaDataELoja::QrCompReportFechaCaixaAddReports(TObject*)
{
    AdicionarPaginas(*QrCompReportFechaCaixa, false);
}

void TfrmSelecionaDataELoja::QRComposite_ResumoMovimentoAddReports(TObject*)
{
    AdicionarPaginas(*QRComposite_ResumoMovimento, true);
}

void TfrmSelecionaDataELoja::FecharConsultas()
{
    if (RelatVendasPorTipoDeDoc)
        RelatVendasPorTipoDeDoc->QVendasPorTipoDeDoc.Close();
    if (RelatVendasPorVendedor) {
        RelatVendasPorVendedor->QVendasPorVendedor_Totais.Close();
        RelatVendasPorVendedor->QVendasPorVendedor.Close();
    }
    if (RelatVendasPorCondPagto)
        for (TIBCQuery* q : {&RelatVendasPorCondPagto->QVendasPorCondPagto, &RelatVendasPorCondPagto->QTotalDeSaida,
                             &RelatVendasPorCondPagto->QTotalDeEntradaPorTroca})
            q->Close();
    if (RelatVendasCanceladas)
        RelatVendasCanceladas->QvendasCanceladas.Close();
}

void TfrmSelecionaDataELoja::GerarRelatorio()
{
    if (!TemFormas())
        return;
    FormCreate(this);
    if (!RelatVendasPorTipoDeDoc || !RelatVendasPorVendedor || !RelatVendasCanceladas || !RelatVendasPorCondPagto ||
        !shell::DMMaster)
        return;
    struct Cursor {
        Cursor() { Screen->Cursor(crHourGlass); }
        ~Cursor() { Screen->Cursor(crDefault); }
    } cursor;
    if (cb_Imp80colTotal->Checked()) {
        Imprimir80Colunas();
        return;
    }
    const TResumoDoDiaEscolha e = Escolha();
    const std::vector<std::string> lojas = e.Loja.empty() ? std::vector<std::string>{} : std::vector<std::string>{e.Loja};
    TFiltroRelatorio filtro;
    filtro.Lojas = lojas;
    filtro.Operador = e.Operador;
    filtro.TiposDoc = e.TiposDoc;
    const bool soMovimento = cb_ImpResumoMovimento->Checked();
    TRelatVendasPorTipoDeDoc& d = *RelatVendasPorTipoDeDoc;
    TRelatVendasPorVendedor& v = *RelatVendasPorVendedor;
    TIBCQuery& trabalho = shell::DMMaster->Qry_Consulta;

    d.vMovi01Mostrar = cbDetalheDasVendas->Checked();
    d.AbrirQryResumo_Old(e.Dia, e.Dia, lojas, e.Operador, e.TiposDoc);
    d.AbrirQryFundoDeCaixa(e.Dia, e.Dia, {}, lojas, e.Operador);
    d.AbrirQrySangriaSuprimento(e.Dia, e.Dia, {}, lojas, e.Operador);
    d.AbrirQryVales(e.Dia, e.Dia, {}, lojas, e.Operador);
    d.AbrirRece01_Recebido(trabalho, e.Dia, e.Dia, {}, lojas, e.Operador);
    d.AbrirDeposito(trabalho, e.Dia, e.Dia, {}, lojas, e.Operador);
    d.AbrirDevolucaoCliente(trabalho, e.Dia, e.Dia, {}, lojas, e.Operador);
    v.vDataResumo = e.Dia;
    v.vDetalheDasVendas = e.Detalhe;
    if (soMovimento) {
        v.AbrirQVendasPorVendedor_Totais(e.Dia, e.Dia, {}, lojas, e.Operador, e.TiposDoc);
        RelatResumoDiarioDespesas->AbrirQry(e.Dia, e.Dia, {}, lojas, e.Operador);
        RelatVendasCanceladas->AbrirQTotalResumidoCanceladas(e.Dia, e.Dia, filtro);
        if (v.QRLblFiltro)
            v.QRLblFiltro->Caption(FiltroDescricao());
        core::QuickRep_VisualizarComposto(*QRComposite_ResumoMovimento, *d.QuickRep1);
        BringToFront();
        MemoSql->Clear();
    } else {
        v.tbDetalhes.Close();
        core::TSqlParametros par;
        const std::string sql = SqlVendasPorVendedor(lojas, e.Operador, e.TiposDoc, e.Dia, e.Dia, e.Detalhe,
                                                     e.SomenteComDesconto, par);
        MemoSql->Lines().Text(sql);
        v.AbrirQVendasPorVendedor(sql, par);
        if (e.Detalhe)
            v.AbrirTbDetalhes();
        const TRelatVendasPorCondPagtoSql c = RelatVendasPorCondPagto_Comandos(e.Dia, lojas, e.Operador);
        core::Sql_Abrir(RelatVendasPorCondPagto->QTotalDeSaida, c.TotalDeSaida, c.ParametrosTotais, true);
        core::Sql_Abrir(RelatVendasPorCondPagto->QTotalDeEntradaPorTroca, c.TotalDeEntradaPorTroca,
                        c.ParametrosTotais, true);
        core::Sql_Abrir(RelatVendasPorCondPagto->QVendasPorCondPagto, c.VendasPorCondPagto, c.ParametrosVendas,
                        true);
        RelatVendasCanceladas->AbrirQvendasCanceladas(e.Dia, e.Dia, filtro, TRelatVendasCanceladas::ppDataDaVenda);
        RelatResumoDiarioDespesas->AbrirQry(e.Dia, e.Dia, {}, lojas, e.Operador);
        if (v.QRLblFiltro1)
            v.QRLblFiltro1->Caption(FiltroDescricao());
        core::QuickRep_VisualizarComposto(*QrCompReportFechaCaixa, *d.QuickRep1);
    }
    FecharConsultas();
}

void TfrmSelecionaDataELoja::btnOKClick(TObject*)
{
    HabilitarBotoes(false);
    m_foco = nullptr;
    {
        struct Religar {
            TfrmSelecionaDataELoja* f;
            ~Religar() { f->HabilitarBotoes(true); }
        } religar{this};
        if (!ValidarFiltros())
            return;
        if (vRelatorioCaixaTipo == kResumoDoDiaTipo)
            GerarRelatorio();
    }
    if (m_foco && m_foco->CanFocus())
        m_foco->SetFocus();
}

void TfrmSelecionaDataELoja::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

} // namespace relatorios
