// uFrmPedi01Conf.cpp
#include "estoque/uFrmPedi01Conf.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "estoque/uPedi01ConfDados.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cmath>

namespace estoque {

TFrmPedi01Conf* FrmPedi01Conf = nullptr;
std::vector<std::string> vPedi01Conf_PedidosGravados;

namespace {

TIBCConnection* Conexao()
{
    return core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
}

std::string Total(double v)
{
    // ",0.00;- ,0.00": negatives with a blank after the sign.
    return (v < 0 ? "- " : "") + Currency::DeDouble(std::fabs(v)).Formatar(2);
}

} // namespace

TFrmPedi01Conf::TFrmPedi01Conf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmPedi01Conf");
    Caption("Conferência de Mercadorias");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    Width(900);
    Height(560);
    KeyPreview(false);

    PnlTitulo = core::Controle_Nomeado<TPanel>(this, "PnlTitulo", 0, 0, 900, 30);
    PnlTitulo->Align(alTop);
    lblTitulo = core::Controle_NaTela<TLabel>(PnlTitulo, 8, 6, 400, 20);
    lblTitulo->Caption("Conferência de Mercadorias");
    PnlExplicacao = core::Controle_Nomeado<TPanel>(this, "PnlExplicacao", 0, 30, 900, 24);
    PnlExplicacao->Align(alTop);
    lblExplicacao = core::Controle_NaTela<TLabel>(PnlExplicacao, 8, 4, 500, 18);
    lblExplicacao->Caption("Essa tela foi desenvolvida para conferir os itens lançados");

    PnlProduto = core::Controle_Nomeado<TPanel>(this, "PnlProduto", 0, 54, 900, 56);
    PnlProduto->Align(alTop);
    lblProduto = core::Controle_NaTela<TLabel>(PnlProduto, 8, 4, 200, 18);
    lblProduto->Caption("Produto / Código de barras");
    edProduto = core::Controle_Nomeado<TEdit>(PnlProduto, "edProduto", 8, 24, 260, 26);
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    lblLocateRefe = core::Controle_NaTela<TLabel>(PnlProduto, 300, 4, 200, 18);
    lblLocateRefe->Caption("Localizar referência");
    edtLocateRefe = core::Controle_Nomeado<TEdit>(PnlProduto, "edtLocateRefe", 300, 24, 200, 26);
    edtLocateRefe->CharCase(ecUpperCase);

    PnlBotoes = core::Controle_Nomeado<TPanel>(this, "PnlBotoes", 0, 510, 900, 50);
    PnlBotoes->Align(alBottom);
    BtnLimpar = core::Controle_Nomeado<TBitBtn>(PnlBotoes, "BtnLimpar", 8, 10, 100, 30);
    BtnLimpar->Caption("&Limpar");
    BtnOk = core::Controle_Nomeado<TBitBtn>(PnlBotoes, "BtnOk", 680, 10, 100, 30);
    BtnOk->Caption("&OK");
    BtnCancelar = core::Controle_Nomeado<TBitBtn>(PnlBotoes, "BtnCancelar", 790, 10, 100, 30);
    BtnCancelar->Caption("&Cancelar");

    PnlLegenda = core::Controle_Nomeado<TPanel>(this, "PnlLegenda", 0, 480, 900, 30);
    PnlLegenda->Align(alBottom);
    const struct { TShape** forma; TLabel** rotulo; TColor cor; const char* texto; } legendas[] = {
        {&shpNaoAtendida, &lblNaoAtendida, cPedi01Conf_CorNaoAtendida, "Não atendida"},
        {&shpAtendidaParcialmente, &lblAtendidaParcialmente, cPedi01Conf_CorAtendidaParcialmente,
         "Atendida parcialmente"},
        {&shpAtendida, &lblAtendida, cPedi01Conf_CorAtendida, "Atendida"},
        {&shpAcima, &lblAcima, cPedi01Conf_CorAcima, "Qt. conferido acima Qt."},
    };
    int x = 8;
    for (const auto& l : legendas) {
        *l.forma = core::Controle_NaTela<TShape>(PnlLegenda, x, 7, 16, 16);
        (*l.forma)->Brush().Color(l.cor);
        *l.rotulo = core::Controle_NaTela<TLabel>(PnlLegenda, x + 22, 7, 170, 18);
        (*l.rotulo)->Caption(l.texto);
        x += 200;
    }

    PnlTotais = core::Controle_Nomeado<TPanel>(this, "PnlTotais", 0, 446, 900, 34);
    PnlTotais->Align(alBottom);
    const struct { TLabel** rotulo; TEdit** campo; const char* texto; } totais[] = {
        {&lblTotQtdade, &edTotQtdade, "Qt."},
        {&lblTotQtdadeConf, &edTotQtdadeConf, "Qt. Conferido"},
        {&lblTotDiferenca, &edTotDiferenca, "Diferença"},
    };
    x = 380;
    for (const auto& t : totais) {
        *t.rotulo = core::Controle_NaTela<TLabel>(PnlTotais, x, 8, 80, 18);
        (*t.rotulo)->Caption(t.texto);
        *t.campo = core::Controle_NaTela<TEdit>(PnlTotais, x + 82, 4, 86, 24);
        (*t.campo)->ReadOnly(true);
        (*t.campo)->Enabled(false);
        x += 172;
    }

    PnlGrade = core::Controle_Nomeado<TPanel>(this, "PnlGrade", 0, 110, 900, 336);
    PnlGrade->Align(alClient);
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(PnlGrade, "DBGrid1", 0, 0, 900, 336);
    DBGrid1->Align(alClient);
    const struct { const char* campo; int largura; } colunas[] = {
        {"lkCodigo", 70},        {"lkProd01_Descr", 220}, {"lkProd01_Refe", 100},
        {"lkProd01_Custo", 80},  {"lkProd01_Venda", 80},  {"Qtdade", 60},
        {"QtdadeConf", 90},      {"lkUsuarioConf_CodUsr", 60}, {"lkUsuarioConf_Nome", 120},
        {"lkUsuarioConf_Data", 80}, {"BtnCodBarraRelAdd", 24},
    };
    TVirtualTable& d = m_regras.cdsMovi01Conf;
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, d.FieldByName(c.campo).DisplayLabel(), c.largura, false);
    for (int i = 0; i < d.FieldCount(); ++i)
        d.Fields(i).ReadOnly(d.Fields(i).FieldName() != "QtdadeConf");
    m_modelo = std::make_unique<TDataSetModel>(&d);
    DBGrid1->Modelo(m_modelo.get());
    core::DBGrid_MostraColuna(DBGrid1, "lkUsuarioConf_CodUsr", false);

    pEdProdutoColor = edProduto->Color();
    pEdProdutoColorFont = edProduto->Font().Color();

    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    edProduto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edProdutoKeyDown(s, k, sh); };
    edtLocateRefe->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edtLocateRefeKeyUp(s, k, sh); };
    BtnOk->OnClick = [this](TObject* s) { BtnOkClick(s); };
    BtnCancelar->OnClick = [this](TObject* s) { BtnCancelarClick(s); };
    BtnLimpar->OnClick = [this](TObject* s) { BtnLimparClick(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnCoresCelula = [this](TObject* s, int r, TColumn* c, TGridDrawState st, TColor& f, TColor& t) {
        DBGrid1DrawColumnCell(s, r, c, st, f, t);
    };
    vPedi01Conf_PedidosGravados.clear();
}

TFrmPedi01Conf::~TFrmPedi01Conf()
{
    DBGrid1->Modelo(nullptr);
    if (FrmPedi01Conf == this)
        FrmPedi01Conf = nullptr;
}

void TFrmPedi01Conf::FormShow(TObject*)
{
    m_regras.vTipoConf = vTipoConf;
    const bool tp2 = vTipoConf == Tp2;
    if (tp2 && estado::Empresa_Perfil("WJQ"))
        core::DBGrid_MostraColuna(DBGrid1, "lkProd01_Venda", false);
    core::DBGrid_MostraColuna(DBGrid1, "BtnCodBarraRelAdd", tp2);
    core::DBGrid_MostraColuna(DBGrid1, "lkUsuarioConf_Nome", vTipoConf == Tp1);
    core::DBGrid_MostraColuna(DBGrid1, "lkUsuarioConf_Data", vTipoConf == Tp1);
    core::DBGrid_MostraColuna(DBGrid1, "lkUsuarioConf_CodUsr", false);
    vHeightMax = Height();
    if (vChamadoPeloForm && vChamadoPeloForm->Height() - 2 > vHeightMax)
        vHeightMax = vChamadoPeloForm->Height() - 2;
    edtLocateRefe->Text("");
    CarregarConferencia();
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TFrmPedi01Conf::CarregarConferencia()
{
    TIBCConnection* c = Conexao();
    bool carregou = false;
    try {
        carregou = c && Pedi01Conf_Carregar(*c, vListPedidos, m_regras);
    } catch (const EPedi01Conf& e) {
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaPadrao);
        return;
    }
    TotaisMostrar();
    if (carregou && m_regras.cdsMovi01Conf.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não foi encontrados itens para o pedido!", core::cCaixaPadrao);
        // Nothing to count: closes as it opened, without the question of an incomplete count.
        ModalResult(mrCancel);
    }
}

void TFrmPedi01Conf::TotaisMostrar()
{
    edTotQtdade->Text(Total(m_regras.TotalQtdade()));
    edTotQtdadeConf->Text(Total(m_regras.TotalQtdadeConf()));
    edTotDiferenca->Text(Total(m_regras.TotalDiferenca()));
}

void TFrmPedi01Conf::ProdutoCores()
{
    edProduto->Color(m_regras.pF5Press ? clYellow : pEdProdutoColor);
    edProduto->Font().Color(m_regras.pF5Press ? clRed : pEdProdutoColorFont);
}

void TFrmPedi01Conf::edProdutoKeyPress(TObject*, Char& Key)
{
    if (Key > 127) {  // accented letters and symbols beyond ASCII are not part of any code
        Key = 0;
        return;
    }
    if (!TPedi01ConfRegras::TeclaAceita(char(Key))) {
        Key = 0;
        return;
    }
    if (Key == '*') {
        m_regras.QuantidadeDefinir(edProduto->Text());
        edProduto->Text("");
        Key = 0;
    } else if (Key == VK_RETURN) {
        Key = 0;
    }
}

void TFrmPedi01Conf::ContarTexto()
{
    const std::string texto = Trim(edProduto->Text());
    if (texto.empty())
        return;
    TIBCConnection* c = Conexao();
    const TPedi01ConfPerfil perfil{shell::vEmpresa, estado::empresa.vEmpresaIni, shell::vPar_GRADE_UNICA};
    auto buscar = [c](const std::string& codigo) {
        return c ? Pedi01Conf_BuscarCodBarra(*c, codigo) : std::vector<TPedi01ConfCodigo>{};
    };
    edProduto->Text("");
    m_regras.cdsMovi01Conf.DisableControls();
    try {
        m_regras.Contar(texto, perfil, buscar);
    } catch (const EPedi01Conf& e) {
        m_regras.cdsMovi01Conf.EnableControls();
        TotaisMostrar();
        ProdutoCores();
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaPadrao);
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    m_regras.cdsMovi01Conf.EnableControls();
    TotaisMostrar();
    ProdutoCores();
}

void TFrmPedi01Conf::edProdutoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F5) {
        m_regras.F5Alternar();
        ProdutoCores();
        Key = 0;
        if (!Trim(edProduto->Text()).empty())
            ContarTexto();
        return;
    }
    if (Key == VK_RETURN) {
        Key = 0;
        ContarTexto();
        if (edProduto->CanFocus())
            edProduto->SetFocus();
    }
}

void TFrmPedi01Conf::edtLocateRefeKeyUp(TObject*, Word&, TShiftState)
{
    m_regras.cdsMovi01Conf.DisableControls();
    m_regras.LocalizarRefe(edtLocateRefe->Text());
    m_regras.cdsMovi01Conf.EnableControls();
}

bool TFrmPedi01Conf::ConferenciaIncompleta(bool pMensagem)
{
    if (!m_regras.ConferenciaIncompleta())
        return false;
    if (!pMensagem)
        return true;
    return !core::Msg_Confirmacao(
        this, "A quantidade conferida,\r\nesta menor que a quantidade do pedido,\r\ndeseja continuar assim mesmo?",
        core::cCaixaMedia);
}

bool TFrmPedi01Conf::VerificarDiferencas(bool pMensagem)
{
    const TPedi01ConfDecisao d = m_regras.VerificarDiferencas(pMensagem);
    if (d.estado == TPedi01ConfDecisao::Pergunta)
        return core::Msg_Confirmacao(this, d.mensagem, {d.largura, 220});
    if (d.estado == TPedi01ConfDecisao::Fica && !d.mensagem.empty())
        core::Msg_InformacaoForm(this, d.mensagem, {d.largura, 220});
    return d.estado == TPedi01ConfDecisao::Segue;
}

void TFrmPedi01Conf::BtnOkClick(TObject*)
{
    TDataSet& d = m_regras.cdsMovi01Conf;
    try {
        if (d.State() == dsEdit)
            d.Post();
    } catch (const EPedi01Conf& e) {
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaEstreita);
        return;
    }
    if (Pedi01Conf_TipoVerificaDiferencas(vTipoConf) ? !VerificarDiferencas(true) : ConferenciaIncompleta(true))
        return;
    if (vTipoConf == Tp3Confirma || vTipoConf == Tp3ConfirmaPreTransf) {
        ModalResult(mrOk);
        return;
    }
    vPedi01Conf_PedidosGravados.clear();
    TIBCConnection* c = Conexao();
    if (!c)
        return;
    TPedi01ConfSessao s;
    s.CodUsr = shell::vCodUsr;
    s.DataHoje = shell::vDataHoje;
    s.Agora = Now();
    s.ModoPrograma = shell::vModoPrograma;
    s.Versao = shell::vVersao;
    s.ConfTransf = shell::vPar_CONF_TRANSF;
    Enabled(false);
    TPedi01ConfGravacao g;
    try {
        g = Pedi01Conf_Gravar(*c, vListPedidos, m_regras, s);
    } catch (...) {
        Enabled(true);
        throw;
    }
    Enabled(true);
    if (!g.Gravado)
        return;
    vPedi01Conf_PedidosGravados = g.Pedidos;
    core::Msg_InformacaoForm(this, g.Mensagem,
                             vTipoConf == Tp3ImportarPreTransf ? core::cCaixaEstreita : core::cCaixaPequena);
    ModalResult(mrOk);
}

void TFrmPedi01Conf::BtnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmPedi01Conf::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = true;
    if (vTipoConf == Tp3Confirma || ModalResult() == mrOk || m_regras.cdsMovi01Conf.IsEmpty())
        return;
    if (ConferenciaIncompleta(false) && !core::Msg_Confirmacao(this, "Deseja sair sem concluir!", core::cCaixaMedia)) {
        CanClose = false;
        return;
    }
    m_regras.Esvaziar();
}

void TFrmPedi01Conf::BtnLimparClick(TObject*)
{
    if (!core::Msg_Confirmacao(this, "Você tem certeza que deseja apagar toda conferência?", core::cCaixaMedia))
        return;
    m_regras.Limpar();
    TotaisMostrar();
    ProdutoCores();
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TFrmPedi01Conf::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    TDataSet& d = m_regras.cdsMovi01Conf;
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    if (Key == VK_RETURN && !DBGrid1->EditorMode()) {
        Key = 0;
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    if ((Key == VK_TAB || Key == VK_DOWN) && (d.State() == dsInsert || d.RecNo() >= d.RecordCount())) {
        Key = 0;
        return;
    }
    core::DBGrid_TeclaEnter(DBGrid1, Key, Shift, false);
}

void TFrmPedi01Conf::DBGrid1CellClick(TColumn* Column)
{
    if (!Column || Column->FieldName() != "BtnCodBarraRelAdd" || vTipoConf != Tp2 || m_regras.cdsMovi01Conf.IsEmpty())
        return;
    // The related barcodes of the line's product come with their own screen.
    DBGrid1->Enabled(false);
    core::Msg_EmConstrucao();
    DBGrid1->Enabled(true);
    DBGrid1->SelectedIndex(0);
}

void TFrmPedi01Conf::DBGrid1DrawColumnCell(TObject*, int Row, TColumn* Column, TGridDrawState, TColor& Fundo,
                                           TColor& Fonte)
{
    TDataSet& d = m_regras.cdsMovi01Conf;
    Fonte = clBlack;
    if (d.IsEmpty() || Row < 0) {
        Fundo = cPedi01Conf_CorAtendida;
        return;
    }
    auto valor = [&](const char* campo) { return d.ValorNaLinha(Row, d.FieldByName(campo).Index()); };
    Fundo = m_regras.CorDaLinha(valor("Qtdade").AsFloat(), valor("QtdadeConf").AsFloat(), valor("Pedido").AsString(),
                                Column && Column->FieldName() == "QtdadeConf");
}

bool Pedi01Conf_Abrir(TForm* pChamadoPeloForm, const std::vector<std::string>& pListPedidos, TFrmPedi01Conf_Tipo pTipo)
{
    TIBCConnection* c = Conexao();
    if (!c || !Pedi01Conf_TabelaExiste(*c)) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "A tabela \"Conf. de itens do pedido\" não existe,\r\ninformar equipe de suporte!",
                                 core::cCaixaPadrao);
        return false;
    }
    if (pListPedidos.empty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "O numero do pedido não foi preenchido!", core::cCaixaPadrao);
        return false;
    }
    if (pTipo == TpNda) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Tipo de operação a ser confirmada não foi preenchido corretamente!",
                                 core::cCaixaPadrao);
        return false;
    }
    const int r = core::Form_MostrarModalELiberar<TFrmPedi01Conf>(
        FrmPedi01Conf, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [&](TFrmPedi01Conf& f) {
            f.setListPedidos(pListPedidos);
            f.setTipoConf(pTipo);
            f.setChamadoPeloForm(pChamadoPeloForm);
            return true;
        });
    return r == mrOk;
}

bool Pedi01Conf_AbrirPedido(TForm* pChamadoPeloForm, const std::string& pPedido, TFrmPedi01Conf_Tipo pTipo)
{
    return Pedi01Conf_Abrir(pChamadoPeloForm, {pPedido}, pTipo);
}

} // namespace estoque
