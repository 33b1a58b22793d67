// uFrmFechaValores.cpp
#include "financeiro/uFrmFechaValores.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "estado/EmpresaPerfil.h"
#include "financeiro/uFrmFundoDeCaixa.h"
#include "financeiro/uRelatFechaValores.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace financeiro {

TFrmFechaValores* FrmFechaValores = nullptr;

namespace {

constexpr const char* kFechaValoresFormato = ",0.00;- ,0.00";
constexpr TColor kCorVlrDia = TColor(0xB0E9EC);
constexpr TColor kCorVlrDif = TColor(0xDFDFFF);

const char* const kCamposMoeda[] = {"VlrDigCaixa",     "VlrDiaValor",   "VlrDiaFundoDeCaixa",
                                    "VlrDiaFundoDeCaixaTransp", "VlrDiaSangria", "VlrDiaSuprimento",
                                    "VlrDiaDespesas",  "VlrDiaVales",   "VlrDiaDeposito",
                                    "VlrDiaFrete",     "VlrDiaLiquido", "VlrDifCaixa"};

Currency TFechaValoresLinha::*const kMembrosMoeda[] = {
    &TFechaValoresLinha::VlrDigCaixa,     &TFechaValoresLinha::VlrDiaValor,
    &TFechaValoresLinha::VlrDiaFundoDeCaixa, &TFechaValoresLinha::VlrDiaFundoDeCaixaTransp,
    &TFechaValoresLinha::VlrDiaSangria,   &TFechaValoresLinha::VlrDiaSuprimento,
    &TFechaValoresLinha::VlrDiaDespesas,  &TFechaValoresLinha::VlrDiaVales,
    &TFechaValoresLinha::VlrDiaDeposito,  &TFechaValoresLinha::VlrDiaFrete,
    &TFechaValoresLinha::VlrDiaLiquido,   &TFechaValoresLinha::VlrDifCaixa};

std::string FechaValoresTexto(Currency v)
{
    return v < Currency() ? "- " + (Currency() - v).Formatar(2, true) : v.Formatar(2, true);
}

} // namespace

TFrmFechaValores::TFrmFechaValores(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFechaValores");
    Caption("Fechamento Caixa - Valores e Data");
    Position(poScreenCenter);
    ClientWidth(640);
    ClientHeight(680);
    KeyPreview(true);

    DgValores.Name("DgValores");
    DgValores.CriarComCampos({{"lkIdOrder", ftInteger},
                              {"CODG_FORMA", ftString, 10},
                              {"DOCUMENTO", ftString, 30},
                              {"lkTipo_Doc_Tp_Doc", ftInteger},
                              {"VlrDigCaixa", ftCurrency},
                              {"VlrDiaValor", ftCurrency},
                              {"VlrDiaFundoDeCaixa", ftCurrency},
                              {"VlrDiaFundoDeCaixaTransp", ftCurrency},
                              {"VlrDiaSangria", ftCurrency},
                              {"VlrDiaSuprimento", ftCurrency},
                              {"VlrDiaDespesas", ftCurrency},
                              {"VlrDiaVales", ftCurrency},
                              {"VlrDiaDeposito", ftCurrency},
                              {"VlrDiaFrete", ftCurrency},
                              {"VlrDiaLiquido", ftCurrency},
                              {"VlrDifCaixa", ftCurrency}});
    for (const char* f : {"lkIdOrder", "CODG_FORMA", "lkTipo_Doc_Tp_Doc", "VlrDiaFrete"})
        DgValores.FieldByName(f).Visible(false);
    for (const char* f : kCamposMoeda)
        DgValores.FieldByName(f).DisplayFormat(kFechaValoresFormato);
    DgValores.BeforePost = [this](TDataSet& d) { DgValoresBeforePost(d); };

    Moldura.Montar(this, {.Largura = 640, .Altura = 680, .AlturaTitulo = 26, .AlturaBotoes = 38,
                          .LegendaCentralizada = false, .LarguraLegenda = 420, .DentroDaTela = true});
    TPanel* pnlForm;
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 612, 2, 24, 22);
    btnClose->Caption("X");
    btnClose->Anchors(akTop | akRight);

    const auto botao = [this](const char* nome, const char* texto) {
        TBitBtn* b = core::Controle_Nomeado<TBitBtn>(pnlBotoes, nome, 0, 4, 120, 30);
        b->Caption(texto);
        b->Anchors(akTop | akRight);
        return b;
    };
    BtnNovaConsulta = botao("BtnNovaConsulta", "&Nova pesquisa");
    Btn_Gravar = botao("Btn_Gravar", "&Gravar/Confirmar");
    Btn_Cancelar = botao("Btn_Cancelar", "&Cancelar");
    BtnImprimir = botao("BtnImprimir", "&Imprimir");
    BtnSair = botao("BtnSair", "&Sair");

    pnlSelecao = core::Controle_Nomeado<TPanel>(pnlForm, "pnlSelecao", 0, 26, 640, 56);
    pnlSelecao->Align(alTop);
    pnlSelecao->ShowCaption(false);
    const auto rotulo = [](TWinControl* pai, const char* nome, const char* texto, int x, int y, int w) {
        return core::Controle_RotuloNomeado(pai, nome, texto, x, y, w, 16);
    };
    LblData = rotulo(pnlSelecao, "LblData", "DATA", 8, 4, 90);
    EdData = core::Controle_Nomeado<TDateEdit>(pnlSelecao, "EdData", 8, 22, 100, 24);
    lbLoja = rotulo(pnlSelecao, "lbLoja", "LOJA", 116, 4, 60);
    ComboLOJA = core::Controle_Nomeado<TComboBox>(pnlSelecao, "ComboLOJA", 116, 22, 60, 24);
    ComboLOJA->Style(csDropDownList);
    for (int i = 1; i <= 60; ++i)
        ComboLOJA->Items().Add((i < 10 ? "0" : "") + IntToStr(i));
    Label1 = rotulo(pnlSelecao, "Label1", "OPERADOR - CAIXA", 184, 4, 200);
    DBLookupComboBox1 = core::Controle_Nomeado<TDBLookupComboBox>(pnlSelecao, "DBLookupComboBox1", 184, 22, 300, 24);
    DBLookupComboBox1->Style(csDropDownList);
    DBLookupComboBox1->KeyField("OPERADOR");
    DBLookupComboBox1->ListField("NOME");
    btnAcesso = core::Controle_Nomeado<TBitBtn>(pnlSelecao, "btnAcesso", 490, 21, 90, 26);
    btnAcesso->Caption("&Acessar");

    TPanel* pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    pnlConteudo->ShowCaption(false);
    LblMsg = core::Controle_Nomeado<TLabel>(pnlConteudo, "LblMsg", 8, 2, 600, 18);
    LblMsg->Align(alTop);
    LblMsg->Font().Style(fsBold);
    LblMsg->Caption("");

    pnlTotais = core::Controle_Nomeado<TPanel>(pnlConteudo, "pnlTotais", 0, 300, 640, 86);
    pnlTotais->Align(alBottom);
    pnlTotais->ShowCaption(false);
    Label3 = rotulo(pnlTotais, "Label3", "Total", 8, 6, 40);
    const auto caixa = [this](const char* nome, int x, int y) {
        TEdit* e = core::Controle_Caixa<TEdit>(pnlTotais, nome, x, y, 100, 22, true);
        e->Alignment(taRightJustify);
        return e;
    };
    edtSomaVlrDigCaixa = caixa("edtSomaVlrDigCaixa", 190, 4);
    edtSomaVlrDiaLiquido = caixa("edtSomaVlrDiaLiquido", 291, 4);
    edtSomaVlrDifCaixa = caixa("edtSomaVlrDifCaixa", 392, 4);
    lblVlrDeposito = rotulo(pnlTotais, "lblVlrDeposito", "Depositos", 8, 34, 70);
    edtVlrDeposito = caixa("edtVlrDeposito", 80, 32);
    lblPedi01Frete = rotulo(pnlTotais, "lblPedi01Frete", "Frete", 200, 34, 50);
    edtPedi01Frete = caixa("edtPedi01Frete", 250, 32);
    LblObs = core::Controle_Nomeado<TLabel>(pnlTotais, "LblObs", 8, 58, 600, 28);
    LblObs->Caption("Atenção: Os caixas que estão abertos e com \r\noperações iguais a zero, deverão ser fechados.");
    LblObs->Font().Color(clMaroon);
    Timer1 = new TTimer(this);
    Timer1->Name("Timer1");
    Timer1->Interval(500);
    Timer1->Enabled(false);

    pnlGrid = core::Controle_Nomeado<TPanel>(pnlConteudo, "pnlGrid", 0, 20, 640, 280);
    pnlGrid->Align(alClient);
    pnlGrid->ShowCaption(false);
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(pnlGrid, "DBGrid1", 0, 0, 640, 280);
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgEditing | dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; bool soLeitura; } colunas[] = {
        {"DOCUMENTO", "Documento", 179, true},
        {"VlrDigCaixa", "Vlr. Caixa", 100, false},
        {"VlrDiaLiquido", "Comparação dia", 100, true},
        {"VlrDifCaixa", "Diferença - Caixa", 100, true},
        {"VlrDiaValor", "Vendas", 90, true},
        {"VlrDiaDespesas", "Despesas", 90, true},
        {"VlrDiaVales", "Vales", 90, true},
        {"VlrDiaFundoDeCaixa", "Fundo de caixa", 90, true},
        {"VlrDiaSangria", "Sangria", 90, true},
        {"VlrDiaSuprimento", "Suprimento", 90, true},
        {"VlrDiaDeposito", "Deposito", 90, true},
        {"VlrDiaFundoDeCaixaTransp", "Fundo de caixa transp.", 90, true},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, c.soLeitura);
    m_modelo = std::make_unique<TDataSetModel>(&DgValores);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    m_regras = std::make_unique<TFechaValoresRegras>(shell::DMMaster->IBServer);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    EdData->OnChange = [this](TObject* s) { EdDataChange(s); };
    ComboLOJA->OnChange = [this](TObject* s) { ComboLOJAChange(s); };
    btnAcesso->OnClick = [this](TObject* s) { btnAcessoClick(s); };
    Btn_Gravar->OnClick = [this](TObject* s) { Btn_GravarClick(s); };
    Btn_Cancelar->OnClick = [this](TObject* s) { Btn_CancelarClick(s); };
    BtnNovaConsulta->OnClick = [this](TObject* s) { BtnNovaConsultaClick(s); };
    BtnImprimir->OnClick = [this](TObject* s) { BtnImprimirClick(s); };
    BtnSair->OnClick = [this](TObject* s) { BtnSairClick(s); };
    btnClose->OnClick = [this](TObject* s) { BtnSairClick(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    DBGrid1->OnColEnter = [this](TObject*) { core::DBGrid_AoEntrarColuna(DBGrid1); };
    DBGrid1->OnCellClick = [this](TColumn*) { core::DBGrid_AoClicarCelula(DBGrid1); };
    DBGrid1->OnCoresCelula = [](TObject*, int, TColumn* c, TGridDrawState, TColor& fundo, TColor&) {
        if (!c)
            return;
        const std::string campo = UpperCase(c->FieldName());
        if (campo.rfind("VLRDIA", 0) == 0)
            fundo = kCorVlrDia;
        else if (campo == "VLRDIFCAIXA")
            fundo = kCorVlrDif;
    };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

TFrmFechaValores::~TFrmFechaValores()
{
    DBGrid1->Modelo(nullptr);
    if (RelatFechaValores) {
        delete RelatFechaValores;
        RelatFechaValores = nullptr;
    }
    if (FrmFechaValores == this)
        FrmFechaValores = nullptr;
}

void TFrmFechaValores::FormCreate(TObject*)
{
    LblObs->Visible(false);
    vMinWidth = 588;
    vMinHeight = Height() - 257;
    vPedirAutorizacaoFechamento = true;
    vVendasCanceladasQt = 0;
    vVendasDesconto = Currency();
    core::Form_CriarSeNil(RelatFechaValores, 3);
    LimparFechamento();
    vAcessoCaixa = true;
    vCaptionOriginal = Caption();
    core::PaineisCorFundo({pnlSelecao, pnlGrid, pnlTotais});
    if (core::BibliotecaImagens) {
        using core::TDovrNameImagem;
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnNovaConsulta, TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(Btn_Gravar, TDovrNameImagem::SALVAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(Btn_Cancelar, TDovrNameImagem::CANCELAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnImprimir, TDovrNameImagem::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnSair, TDovrNameImagem::SAIR);
    }
    for (TBitBtn* b : {BtnNovaConsulta, Btn_Gravar, Btn_Cancelar, BtnImprimir, BtnSair, btnAcesso})
        b->Flat(true);
    pnlTotais->Enabled(true);
}

void TFrmFechaValores::FormShow(TObject*)
{
    vPedirAutorizacaoFechamento = shell::vPar_FrmFechaValores_PedirSenhaDoGerente;
    Caption(vCaptionOriginal + " - Caixa");
    lblPnlCaption->Caption(Caption());
    ComboLOJA->ItemIndex(StrToIntDef(shell::vCfg_LOJA, 1) - 1);
    if (shell::Acesso_ModuloUsuario(shell::vCodUsr, "ResumodoDiaPorOperador")) {
        ComboLOJA->Enabled(false);
        lbLoja->Enabled(false);
    }
    m_carregando = true;
    EdData->Date(shell::vDataHoje);
    m_carregando = false;
    OperadoresAtualizar();
    EdData->Enabled(true);
    LblData->Enabled(true);
    Estado(false);
    if (DBLookupComboBox1->CanFocus())
        DBLookupComboBox1->SetFocus();
}

void TFrmFechaValores::FormClose(TObject*, TCloseAction&)
{
    Timer1->Enabled(false);
}

TFechaValoresSelecao TFrmFechaValores::Selecao() const
{
    TFechaValoresSelecao s;
    try {
        s.Data = EdData->Date();
    } catch (const std::exception&) {
        s.Data = 0;
    }
    s.Loja = ComboLOJA->ItemIndex() >= 0 ? ComboLOJA->Text() : "";
    const int i = DBLookupComboBox1->ItemIndex();
    if (i >= 0 && i < int(m_operadores.size())) {
        s.Operador = m_operadores[size_t(i)].Operador;
        s.OperadorNome = m_operadores[size_t(i)].Nome;
    }
    return s;
}

void TFrmFechaValores::OperadoresAtualizar()
{
    if (m_carregando)
        return;
    DBLookupComboBox1->Enabled(false);
    btnAcesso->Enabled(false);
    DBLookupComboBox1->Items().Clear();
    m_operadores.clear();
    const TFechaValoresSelecao s = Selecao();
    if (s.Data > 0 && !s.Loja.empty() &&
        FechaValores_Operadores(shell::DMMaster->IBServer, s.Data, s.Loja, m_operadores) && !m_operadores.empty()) {
        for (const auto& o : m_operadores)
            DBLookupComboBox1->Items().Add(o.Nome.empty() ? o.Operador : o.Nome);
        DBLookupComboBox1->Enabled(true);
        btnAcesso->Enabled(true);
    }
    Btn_Gravar->Enabled(!DgValores.IsEmpty());
}

void TFrmFechaValores::EdDataChange(TObject*)
{
    OperadoresAtualizar();
}

void TFrmFechaValores::ComboLOJAChange(TObject*)
{
    OperadoresAtualizar();
}

void TFrmFechaValores::LimparFechamento()
{
    m_dia = TFechaValoresDia{};
    m_totais.Zerar();
    vDigitadoCaixa = false;
    vVendasCanceladasQt = 0;
    vVendasDesconto = Currency();
    m_carregando = true;
    DgValores.EmptyTable();
    m_carregando = false;
    for (TEdit* e : {edtVlrDeposito, edtPedi01Frete})
        e->Text("");
    Totais();
}

void TFrmFechaValores::Totais()
{
    edtSomaVlrDigCaixa->Text(FechaValoresTexto(m_totais.VlrDigCaixa));
    edtSomaVlrDiaLiquido->Text(FechaValoresTexto(m_totais.VlrDiaLiquido));
    edtSomaVlrDifCaixa->Text(FechaValoresTexto(m_totais.VlrDifCaixa));
}

void TFrmFechaValores::Estado(bool pExibicao)
{
    m_exibindo = pExibicao;
    const bool digitado = pExibicao && vDigitadoCaixa;
    const bool aberto = pExibicao && !vDigitadoCaixa;
    const bool ocultar = shell::vPar_FrmFechaValores_OcutarValores;
    if (!pExibicao)
        LblMsg->Caption("");
    btnAcesso->Enabled(!pExibicao && DBLookupComboBox1->Items().Count() > 0);
    for (TWinControl* c : std::initializer_list<TWinControl*>{EdData, DBLookupComboBox1})
        c->Enabled(!pExibicao);
    ComboLOJA->Enabled(!pExibicao && !shell::Acesso_ModuloUsuario(shell::vCodUsr, "ResumodoDiaPorOperador"));
    pnlGrid->Visible(pExibicao);
    pnlTotais->Visible(pExibicao);
    LblMsg->Visible(pExibicao);
    DBGrid1->ReadOnly(!aberto);
    core::DBGrid_ColunaEditavel(DBGrid1, "VlrDigCaixa", aberto, false);
    core::DBGrid_MostraColuna(DBGrid1, "VlrDiaLiquido", digitado && !ocultar);
    core::DBGrid_MostraColuna(DBGrid1, "VlrDifCaixa", digitado && !ocultar);
    for (const char* c : {"VlrDiaValor", "VlrDiaDespesas", "VlrDiaVales", "VlrDiaFundoDeCaixa", "VlrDiaSangria",
                          "VlrDiaSuprimento", "VlrDiaDeposito", "VlrDiaFundoDeCaixaTransp"})
        core::DBGrid_MostraColuna(DBGrid1, c, false);
    edtSomaVlrDiaLiquido->Visible(digitado && !ocultar);
    edtSomaVlrDifCaixa->Visible(digitado && !ocultar);
    const bool deposito = m_dia.Deposito != Currency();
    const bool frete = m_dia.Frete != Currency();
    lblVlrDeposito->Visible(deposito);
    edtVlrDeposito->Visible(deposito);
    lblPedi01Frete->Visible(frete);
    edtPedi01Frete->Visible(frete);
    Btn_Gravar->Visible(aberto);
    Btn_Cancelar->Visible(aberto);
    BtnImprimir->Visible(digitado && !ocultar);
    BtnNovaConsulta->Visible(digitado);
    BtnSair->Visible(!aberto);
    Timer1->Enabled(aberto);
    LblObs->Visible(aberto);
    if (!aberto)
        LblObs->Font().Color(clMaroon);
    Dimensionar();
}

void TFrmFechaValores::Dimensionar()
{
    // The total boxes under their columns, each as wide as its column plus one.
    int x = 11;
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i) {
        TColumn* c = DBGrid1->Columns()[i];
        if (!c->Visible())
            continue;
        TEdit* e = c->FieldName() == "VlrDigCaixa"     ? edtSomaVlrDigCaixa
                   : c->FieldName() == "VlrDiaLiquido" ? edtSomaVlrDiaLiquido
                   : c->FieldName() == "VlrDifCaixa"   ? edtSomaVlrDifCaixa
                                                       : nullptr;
        if (e)
            e->SetBounds(x, e->Top(), c->Width() + 1, e->Height());
        x += c->Width() + 1;
    }
    Width(std::max(core::DBGrid_LarguraColunas(DBGrid1) + 45, vMinWidth));
    Height(std::min(vMinHeight, Screen->Height() - 170));
    std::vector<TControl*> botoes;
    for (TBitBtn* b : {BtnSair, BtnImprimir, Btn_Cancelar, Btn_Gravar, BtnNovaConsulta})
        if (b->Visible())
            botoes.push_back(b);
    Moldura.Aplicar({btnClose}, botoes);
    core::FormDentroDaTela(this);
}

void TFrmFechaValores::GradeCarregar()
{
    m_carregando = true;
    DgValores.EmptyTable();
    m_totais.Zerar();
    for (const auto& l : m_dia.Linhas) {
        DgValores.Append();
        DgValores.FieldByName("lkIdOrder").AsInteger(l.lkIdOrder);
        DgValores.FieldByName("CODG_FORMA").AsString(l.CODG_FORMA);
        DgValores.FieldByName("DOCUMENTO").AsString(l.DOCUMENTO);
        DgValores.FieldByName("lkTipo_Doc_Tp_Doc").AsInteger(l.lkTipo_Doc_Tp_Doc);
        for (size_t i = 0; i < std::size(kCamposMoeda); ++i)
            DgValores.FieldByName(kCamposMoeda[i]).AsCurrency(l.*kMembrosMoeda[i]);
        DgValores.Post();
        m_totais.Postar(l, nullptr);
    }
    m_carregando = false;
    DgValores.First();
    Totais();
}

TFechaValoresLinha TFrmFechaValores::LinhaAtual()
{
    TFechaValoresLinha l;
    l.lkIdOrder = DgValores.FieldByName("lkIdOrder").AsInteger();
    l.CODG_FORMA = DgValores.FieldByName("CODG_FORMA").AsString();
    l.DOCUMENTO = DgValores.FieldByName("DOCUMENTO").AsString();
    l.lkTipo_Doc_Tp_Doc = DgValores.FieldByName("lkTipo_Doc_Tp_Doc").AsInteger();
    for (size_t i = 0; i < std::size(kCamposMoeda); ++i)
        l.*kMembrosMoeda[i] = DgValores.FieldByName(kCamposMoeda[i]).AsCurrency();
    return l;
}

std::vector<TFechaValoresLinha> TFrmFechaValores::GradeLinhas()
{
    std::vector<TFechaValoresLinha> r;
    const int atual = DgValores.RecNo();
    for (DgValores.First(); !DgValores.Eof(); DgValores.Next())
        r.push_back(LinhaAtual());
    if (atual > 0)
        DgValores.RecNo(atual);
    return r;
}

void TFrmFechaValores::DgValoresBeforePost(TDataSet& d)
{
    TFechaValoresLinha l = LinhaAtual();
    std::string msg;
    if (!FechaValores_Calcular(l, msg)) {
        core::Msg_InformacaoForm(this, msg, core::cCaixaPadrao);
        DBGrid1->SelectedIndex(core::DBGrid_IndiceColuna(DBGrid1, "VlrDigCaixa"));
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        throw EAbort();
    }
    d.FieldByName("lkIdOrder").AsInteger(l.lkIdOrder);
    d.FieldByName("VlrDiaLiquido").AsCurrency(l.VlrDiaLiquido);
    d.FieldByName("VlrDifCaixa").AsCurrency(l.VlrDifCaixa);
    if (m_carregando)
        return;
    if (d.State() == dsEdit) {
        TFechaValoresLinha anterior = l;
        anterior.VlrDigCaixa = d.FieldByName("VlrDigCaixa").OldValue().AsCurrency();
        anterior.VlrDiaLiquido = d.FieldByName("VlrDiaLiquido").OldValue().AsCurrency();
        anterior.VlrDifCaixa = d.FieldByName("VlrDifCaixa").OldValue().AsCurrency();
        m_totais.Postar(l, &anterior);
    } else if (d.State() == dsInsert) {
        m_totais.Postar(l, nullptr);
    }
    Totais();
}

void TFrmFechaValores::PostarSeEditando()
{
    if (DgValores.State() == dsEdit || DgValores.State() == dsInsert)
        DgValores.Post();
}

void TFrmFechaValores::btnAcessoClick(TObject*)
{
    if (!btnAcesso->Visible())
        return;
    btnAcesso->Visible(false);
    LimparFechamento();
    Estado(false);
    const auto fim = [this] {
        Btn_Gravar->Enabled(!DgValores.IsEmpty());
        btnAcesso->Visible(true);
        BringToFront();
        if (!DgValores.IsEmpty() && DBGrid1->CanFocus())
            DBGrid1->SetFocus();
    };
    const TFechaValoresSelecao s = Selecao();
    if (s.Loja.empty()) {
        core::Msg_ErroForm(this, "Informe a Loja.", core::cCaixaPadrao);
        fim();
        if (ComboLOJA->CanFocus())
            ComboLOJA->SetFocus();
        return;
    }
    if (s.Operador.empty()) {
        core::Msg_ErroForm(this, "Informe o usuário.", core::cCaixaPadrao);
        fim();
        if (DBLookupComboBox1->CanFocus())
            DBLookupComboBox1->SetFocus();
        return;
    }
    if (vPedirAutorizacaoFechamento && !shell::Empresa_Perfil("QOX")) {
        using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
        const bool ok = TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaGerente(this, "");
        const auto* f = shell::frmCadastroDeSenhaDeNivelPersonalizado;
        const bool negado = f && f->vNegado;
        if (!ok && !negado) {
            fim();
            return;
        }
        if (!ok || !f || !f->V_GERENTE) {
            core::Msg_ErroForm(this, "É necessário que um gerente autorize o fechamento!", core::cCaixaPadrao);
            fim();
            return;
        }
    }
    if (m_regras->Carregar(this, s, m_dia) != TFechaValoresCarga::Carregado) {
        LimparFechamento();
        fim();
        return;
    }
    vDigitadoCaixa = m_dia.vDigitadoCaixa;
    vVendasCanceladasQt = m_dia.vVendasCanceladasQt;
    vVendasDesconto = m_dia.vVendasDesconto;
    GradeCarregar();
    edtVlrDeposito->Text(FechaValoresTexto(m_dia.Deposito));
    edtPedi01Frete->Text(FechaValoresTexto(m_dia.Frete));
    if (m_dia.Finalizado && !shell::Empresa_Perfil("GQX"))
        LblMsg->Caption("Esse caixa já foi finalizado, não é possível digitá-lo novamente!");
    Estado(true);
    DBGrid1->SelectedIndex(core::DBGrid_IndiceColuna(DBGrid1, "VlrDigCaixa"));
    // The drawer, for the counting.
    if (shell::vCfg_POSSUI_IF == "S")
        FundoDeCaixa_AbrirGavetaEcf(this);
    else
        fiscal::NFCePrint_AbrirGaveta(this, s.Loja);
    fim();
}

void TFrmFechaValores::Btn_GravarClick(TObject*)
{
    if (!Btn_Gravar->Visible() || !Btn_Gravar->Enabled())
        return;
    Btn_Gravar->Enabled(false);
    try {
        DBGrid1->EditorMode(false);
        PostarSeEditando();
        m_dia.Linhas = GradeLinhas();
        core::TPerguntasCaixas perguntas(this);
        const TFechaValoresGravacao r = m_regras->Gravar(perguntas, this, Selecao(), m_dia);
        if (r == TFechaValoresGravacao::Gravado) {
            vDigitadoCaixa = m_dia.vDigitadoCaixa;
            Estado(true);
        }
    } catch (...) {
        Btn_Gravar->Enabled(true);
        throw;
    }
    Btn_Gravar->Enabled(true);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TFrmFechaValores::Btn_CancelarClick(TObject*)
{
    if (DgValores.State() == dsEdit || DgValores.State() == dsInsert)
        DgValores.Cancel();
    LimparFechamento();
    Estado(false);
    if (DBLookupComboBox1->Enabled() && DBLookupComboBox1->CanFocus())
        DBLookupComboBox1->SetFocus();
}

void TFrmFechaValores::BtnNovaConsultaClick(TObject* s)
{
    Btn_CancelarClick(s);
}

void TFrmFechaValores::BtnImprimirClick(TObject*)
{
    if (!RelatFechaValores)
        core::Form_CriarSeNil(RelatFechaValores, 3);
    TRelatFechaValoresDados d;
    d.DiaTexto = EdData->Text();
    const TFechaValoresSelecao s = Selecao();
    d.Data = s.Data;
    d.Loja = s.Loja;
    d.Caixa = s.OperadorNome;
    if (!m_dia.FundoDtaProc.empty())
        d.FechadoPor = "Fechado em " + m_dia.FundoDtaProc + " por " + m_dia.FundoUsuarioNome;
    d.vVendasCanceladasQt = vVendasCanceladasQt;
    d.vVendasDesconto = vVendasDesconto;
    d.Linhas = RelatFechaValores_Linhas(GradeLinhas());
    RelatFechaValores->vFrmFechaValores = this;
    RelatFechaValores->vAcessoCaixa = vAcessoCaixa;
    RelatFechaValores->Preencher(d);
    RelatFechaValores->RelImpCompacto(this);
    RelatFechaValores->Visualizar();
}

void TFrmFechaValores::BtnSairClick(TObject*)
{
    Close();
}

void TFrmFechaValores::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (DBGrid1->Focused() && Key != VK_ESCAPE)
        return;
    if (Key == VK_ESCAPE) {
        Key = 0;
        if (DgValores.State() == dsEdit || DgValores.State() == dsInsert)
            DgValores.Cancel();
        ModalResult(mrCancel);
    }
}

void TFrmFechaValores::GeralKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    // No row is added from the last one.
    const bool ultima = DgValores.RecNo() >= DgValores.RecordCount();
    if ((Key == VK_DOWN || Key == VK_RIGHT) && ultima && !DBGrid1->EditorMode()) {
        Key = 0;
        return;
    }
    if (Key == VK_RETURN)
        core::DBGrid_TeclaEnter(DBGrid1, Key, Shift, false);
}

void TFrmFechaValores::Timer1Timer(TObject*)
{
    LblObs->Font().Color(LblObs->Font().Color() == clMaroon ? clRed : clMaroon);
}

} // namespace financeiro
