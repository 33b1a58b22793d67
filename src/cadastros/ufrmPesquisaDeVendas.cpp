// ufrmPesquisaDeVendas.cpp
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cctype>

namespace cadastros {

TfrmPesquisaDeVendas* frmPesquisaDeVendas = nullptr;

namespace {

const char* const cSqlBase =
    "select p.Pedido, p.Data, p.cpf as hora, p.codforn, c.nome, p.loja, p.numnota,\r\n"
    "  case when (coalesce(p.NF, '') <> '') then p.NF\r\n"
    "       when (coalesce(n.Numero, '') <> '') then n.Numero\r\n"
    "       else '' end as NF,\r\n"
    "  n.Modelo, p.PedidoImp, p.vendedor, v.NomeVend as lkVend01Nome, p.pcomissao, p.vl_fatu, p.tipo, p.obsp1,\r\n"
    "  p.Obsp3, p.Condicao, p.Tpg,\r\n"
    "  coalesce(p.bruto,    0) as Bruto,\r\n"
    // The freight is counted in the discount column, as the other order screens show it.
    "  (coalesce(p.desconto, 0) + coalesce(p.Frete, 0)) as Desconto,\r\n"
    "  coalesce(p.Frete     , 0) as Frete\r\n"
    "from pedi01 p\r\n"
    "left join Nota01 n on (n.Pedido =p.Pedido ) and (n.Motivo is null)\r\n"
    "inner join clie01 c on p.codforn = c.codclie\r\n"
    "inner join Vend01 v on v.Vendedor = p.Vendedor\r\n"
    " WHERE  (1=1)\r\n";

// A grouped sale shows in place of the sales it groups: those carry its number in PedidoOrigem.
const char* const cVendaSemGrupo = "((p.tipo = '1') and (coalesce(p.PedidoOrigem, '') = ''))";

std::string TiposDaTela(const TPesquisaDeVendasFiltro& f)
{
    const std::string& t = f.TipoTela;
    if (t == shell::TipoTela_Encomenda)
        return "   and (p.tipo = 'B') and (p.CodAces <> 'L')\r\n";
    if (t == shell::TipoTela_LocacaoReserva)
        return "   and (p.tipo = 'B') and (p.CodAces = 'L')\r\n";
    if (t == shell::TipoTela_LocacaoLocacao)
        return "   and (p.tipo = '1') and (p.CodAces = 'L')\r\n";
    if (t == shell::TipoTela_Troca)
        return "   and (p.tipo = '5')\r\n";
    const std::string venda = f.Pedi01TipoH ? std::string(cVendaSemGrupo) : std::string("(p.tipo = '1')");
    const std::string grupo = f.Pedi01TipoH ? " or (p.tipo = 'H')" : "";
    if (t == shell::TipoTela_Venda)
        return "   and (" + venda + grupo + ")\r\n";
    return "   and (" + venda + " or (p.tipo = '5')" + grupo + ")\r\n";
}

// Orders marked read stay hidden from users without the right; a cancellation search hides them only among
// counter orders, any other search everywhere but among rental reservations.
bool OcultaLidas(const TPesquisaDeVendasFiltro& f)
{
    if (f.VerLidas)
        return false;
    if (f.VendaExcluirUsar)
        return f.TipoTela == shell::TipoTela_Encomenda;
    return f.TipoTela != shell::TipoTela_LocacaoReserva;
}

bool SoDigitos(const std::string& s)
{
    return !s.empty() && s.size() <= 18 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

std::string PesquisaDeVendas_Validar(const TPesquisaDeVendasFiltro& f)
{
    if (f.Chave == pvPedido) {
        if (Trim(f.Texto).empty())
            return "É necessário preencher o pedido!";
        return {};
    }
    if (std::trunc(f.DataIni) > std::trunc(f.DataFim))
        return "Data inicial maior que data final";
    return {};
}

std::string PesquisaDeVendas_Sql(const TPesquisaDeVendasFiltro& f, core::TSqlParametros& p)
{
    std::string sql = cSqlBase;
    sql += TiposDaTela(f);
    if (f.OcultarPedImp)
        sql += "   and not exists(select po.pedido from pedi01 po where (po.Tipo in ('1','2','3', '5', '6', '7')) "
               "and (po.PedidoOrigem=p.pedido) )\r\n";
    if (!f.OcultarPedido.empty())
    {
        p.push_back({"OCULTAR", TValor(f.OcultarPedido)});
        sql += "   and (p.Pedido <> " + Clie01_ParametroTexto("OCULTAR", f.OcultarPedido) + ")\r\n";
    }
    if (!f.Loja.empty())
        sql += "   and (" + Sql_IgualTexto("p.loja", "LOJA", f.Loja, p) + ")\r\n";
    const std::string& texto = f.Texto;
    const bool periodo = f.Chave == pvCliente || (f.Chave == pvPedido && texto.find('%') != std::string::npos);
    if (periodo) {
        sql += "   and (p.data between :DATAINI and :DATAFIM)\r\n";
        p.push_back({"DATAINI", TValor::Data(std::trunc(f.DataIni))});
        p.push_back({"DATAFIM", TValor::Data(std::trunc(f.DataFim))});
    }
    switch (f.Chave) {
    case pvCliente:
        sql += "   and (" + Sql_LikeCondicao("c.nome", "NOME", texto, "", "%", p) + ")\r\n";
        break;
    case pvCupomFiscal:
        {
            // The ticket number is kept in six digits; a text that is no number is looked for as typed.
            const std::string t = Trim(texto);
            const std::string numero = SoDigitos(t) ? core::Str_ZerosAEsquerda(std::to_string(std::stoll(t)), 6) : t;
            sql += "   and (" + Sql_IgualTexto("p.numnota", "NUMNOTA", numero, p) + ")\r\n";
        }
        break;
    case pvPedido:
        {
            const int n = core::TextoTamanho(texto);
            if (n == 10)
                sql += "   and (" + Sql_IgualTexto("p.pedido", "PEDIDO", texto, p) + ")\r\n";
            else if (n >= 1 && n <= 9)
                sql += "   and (" + Sql_LikeCondicao("p.pedido", "PEDIDO", texto, "%", "%", p) + ")\r\n";
        }
        break;
    }
    if (OcultaLidas(f))
        sql += "     and ((TPVENDA <> 'X') or (TPVENDA is null))\r\n";
    return sql + "ORDER BY p.data desc, p.pedido, c.nome ";
}

void PesquisaDeVendas_CriarTabela(TClientDataSet& t)
{
    t.CriarComCampos({{"PEDIDO", ftString, 10},   {"DATA", ftDateTime},        {"HORA", ftString, 11},
                      {"Modelo", ftString, 3},    {"PEDIDOIMP", ftString, 8},  {"NF", ftString, 6},
                      {"VENDEDOR", ftString, 4},  {"lkVend01Nome", ftString, 60}, {"CODFORN", ftString, 6},
                      {"NOME", ftString, 50},     {"BRUTO", ftCurrency},       {"DESCONTO", ftCurrency},
                      {"Frete", ftCurrency},      {"LIGUIDO", ftCurrency},     {"LOJA", ftString, 2},
                      {"OBSP1", ftString, 100},   {"OBSP3", ftString, 80},     {"NUMNOTA", ftString, 6},
                      {"PCOMISSAO", ftFloat},     {"VL_FATU", ftCurrency},     {"TIPO", ftString, 1},
                      {"CONDICAO", ftString, 2},  {"TPG", ftString, 2}});
    const struct { const char* campo; const char* titulo; } titulos[] = {
        {"PEDIDO", "Pedido"},   {"DATA", "Data Mov."},      {"HORA", "Hora"},         {"NF", "Doc. Fiscal"},
        {"lkVend01Nome", "Vendedor"}, {"NOME", "Cliente"},  {"BRUTO", "Vl. Bruto"},   {"DESCONTO", "Desconto"},
        {"LIGUIDO", "Vl. Liquido"}, {"LOJA", "Loja"},       {"OBSP1", "Observação"},  {"NUMNOTA", "Nº do Boleto"},
    };
    for (const auto& c : titulos)
        t.FieldByName(c.campo).DisplayLabel(c.titulo);
    for (const char* campo : {"BRUTO", "DESCONTO", "Frete", "LIGUIDO"})
        t.FieldByName(campo).DisplayFormat(",0.00");
    t.BeforePost = [](TDataSet& d) {
        d.FieldByName("LIGUIDO").AsCurrency(d.FieldByName("BRUTO").AsCurrency() + d.FieldByName("Frete").AsCurrency() -
                                            d.FieldByName("DESCONTO").AsCurrency());
    };
}

bool PesquisaDeVendas_Executar(TIBCQuery& pConsulta, const TPesquisaDeVendasFiltro& pFiltro, TClientDataSet& pTabela)
{
    core::TSqlParametros parametros;
    const std::string sql = PesquisaDeVendas_Sql(pFiltro, parametros);
    pTabela.EmptyTable();
    pTabela.IndexFieldNames("");
    if (!pConsulta.Connection() && shell::DMMaster)
        pConsulta.Connection(&shell::DMMaster->IBServer);
    const bool abriu = core::Sql_Abrir(pConsulta, sql, parametros, true);
    if (abriu) {
        // Each row passes the table's BeforePost, which works out the net value.
        for (pConsulta.First(); !pConsulta.Eof(); pConsulta.Next()) {
            pTabela.Append();
            for (int i = 0; i < pConsulta.FieldCount(); ++i) {
                TField& origem = pConsulta.Fields(i);
                if (TField* destino = pTabela.FindField(origem.FieldName()))
                    destino->Value(origem.Value());
            }
            pTabela.Post();
        }
    }
    pConsulta.Close();
    pTabela.First();
    return abriu;
}

bool PesquisaDeVendas_Exportar(TDBGrid* pGrid, const std::string& pTitulo, TDateTime pDataIni, TDateTime pDataFim)
{
    if (!core::Excel_Abre())
        return false;
    const std::string periodo = "Período de : " + core::Data_Texto(pDataIni) + " até " +
                                core::Data_Texto(pDataFim);
    if (!core::Excel_EscreveCelula(1, 1, pTitulo, 0) || !core::Excel_EscreveCelula(2, 1, periodo, 3) ||
        !core::Excel_ExportaDBGrid(4, 1, pGrid, false, false))
        return false;
    return core::Excel_Mostra(true);
}

TfrmPesquisaDeVendas::TfrmPesquisaDeVendas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPesquisaDeVendas");
    Caption("Pesquisa de Pedidos");
    Position(poScreenCenter);
    KeyPreview(true);
    cdsPedi01.Name("cdsPedi01");
    m_consulta.Name("QPedi01");
    PesquisaDeVendas_CriarTabela(cdsPedi01);

    Moldura.Montar(this, {.Largura = 939, .Altura = 443, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 913, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");

    pnlPesquisa = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 939, 58);
    pnlPesquisa->Name("pnlPesquisa");
    pnlPesquisa->Caption("");
    pnlPesquisa->Align(alTop);
    lblProcura = core::Controle_NaTela<TLabel>(pnlPesquisa, 8, 6, 100, 16);
    lblProcura->Caption("Procurar por:");
    Procura = core::Controle_NaTela<TEdit>(pnlPesquisa, 8, 24, 230, 24);
    Procura->Name("Procura");
    Procura->CharCase(ecUpperCase);
    lblProcura->FocusControl(Procura);
    lblOpcoes = core::Controle_NaTela<TLabel>(pnlPesquisa, 246, 6, 60, 16);
    lblOpcoes->Caption("Chave");
    cbxOpcoes = core::Controle_NaTela<TComboBox>(pnlPesquisa, 246, 24, 110, 24);
    cbxOpcoes->Name("cbxOpcoes");
    cbxOpcoes->Style(csDropDownList);
    for (const char* item : {"Pedido", "Cliente", "Cupom Fiscal"})
        cbxOpcoes->Items().Add(item);
    cbxOpcoes->ItemIndex(pvCliente);
    lblPeriodo = core::Controle_NaTela<TLabel>(pnlPesquisa, 364, 6, 80, 16);
    lblPeriodo->Caption("Período de:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 364, 24, 100, 24);
    Data1->Name("Data1");
    lblAte = core::Controle_NaTela<TLabel>(pnlPesquisa, 468, 28, 28, 16);
    lblAte->Caption(" até ");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 498, 24, 100, 24);
    Data2->Name("Data2");
    RGLoja = core::Controle_NaTela<TRadioGroup>(pnlPesquisa, 606, 2, 150, 52);
    RGLoja->Name("RGLoja");
    RGLoja->Items().Add("Todas as lojas");
    RGLoja->Items().Add("Selecione uma loja");
    lblLoja = core::Controle_NaTela<TLabel>(pnlPesquisa, 762, 6, 40, 16);
    lblLoja->Caption("Loja");
    ComboLOJA = core::Controle_NaTela<TComboBox>(pnlPesquisa, 762, 24, 56, 24);
    ComboLOJA->Name("ComboLOJA");
    ComboLOJA->Style(csDropDownList);
    ComboLOJA->Items().Add("");
    for (int i = 1; i <= cQtda01Lojas; ++i)
        ComboLOJA->Items().Add(core::Str_ZerosAEsquerda(std::to_string(i), 2));
    lblLoja->FocusControl(ComboLOJA);
    btnPesquisar = core::Controle_NaTela<TBitBtn>(pnlPesquisa, 826, 18, 100, 30);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("&Pesquisar");
    btnPesquisar->Hint("CONSULTA");
    btnCancelaSemPedido = core::Controle_NaTela<TBitBtn>(pnlPesquisa, 826, 18, 100, 30);
    btnCancelaSemPedido->Name("btnCancelaSemPedido");
    btnCancelaSemPedido->Caption("Cancela sem Pedido");
    btnCancelaSemPedido->Visible(false);

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"PEDIDO", "Pedido", 75},     {"DATA", "Data Mov.", 70},    {"HORA", "Hora", 45},
        {"NF", "Doc. Fiscal", 70},    {"lkVend01Nome", "Vendedor", 110}, {"NOME", "Cliente", 180},
        {"BRUTO", "Vl. Bruto", 75},   {"DESCONTO", "Desconto", 70}, {"Frete", "Frete", 60},
        {"LIGUIDO", "Vl. Liquido", 75}, {"LOJA", "Loja", 32},       {"OBSP1", "Observação", 150},
        {"NUMNOTA", "Nº do Boleto", 80},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsPedi01);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    Memo1 = core::Controle_NaTela<TMemo>(pnlGrid, 8, 8, 200, 60);
    Memo1->Name("Memo1");
    Memo1->Visible(false);

    btnSair = core::Controle_NaTela<TBitBtn>(pnlBotoes, 841, 3, 90, 31);
    btnSair->Name("btnSair");
    btnSair->Caption("&Sair");
    btnSair->Cancel(true);
    btnExportar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 690, 3, 145, 31);
    btnExportar->Name("btnExportar");
    btnExportar->Caption("&Exportar p/ Excel");
    const std::pair<TSpeedButton**, const char*> navegador[] = {
        {&btnPrimeiro, "|<"}, {&btnAnterior, "<"}, {&btnProximo, ">"}, {&btnUltimo, ">|"}};
    int x = 8;
    for (const auto& [botao, texto] : navegador) {
        *botao = core::Controle_NaTela<TSpeedButton>(pnlBotoes, x, 5, 30, 27);
        (*botao)->Caption(texto);
        x += 32;
    }

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnClose->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnExportar->OnClick = [this](TObject* s) { btnExportarClick(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    cbxOpcoes->OnChange = [this](TObject* s) { cbxOpcoesChange(s); };
    RGLoja->OnClick = [this](TObject* s) { RGLojaClick(s); };
    Procura->OnKeyPress = [this](TObject* s, Char& k) { ProcuraKeyPress(s, k); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    // Key preview is off while the grid has the focus: Enter there chooses the row.
    DBGrid1->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid1->OnExit = [this](TObject*) { KeyPreview(true); };
    btnPrimeiro->OnClick = [this](TObject*) { cdsPedi01.First(); };
    btnAnterior->OnClick = [this](TObject*) { cdsPedi01.Prior(); };
    btnProximo->OnClick = [this](TObject*) { cdsPedi01.Next(); };
    btnUltimo->OnClick = [this](TObject*) { cdsPedi01.Last(); };
}

TfrmPesquisaDeVendas::~TfrmPesquisaDeVendas()
{
    FormDestroy(this);
    DBGrid1->Modelo(nullptr);
    if (frmPesquisaDeVendas == this)
        frmPesquisaDeVendas = nullptr;
}

void TfrmPesquisaDeVendas::FormCreate(TObject*)
{
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlGrid, core::MsgDlgATop);
    vChamadoPeloForm = nullptr;
    vAtualisarPesquisa = vOcultarPedImp = vPedi01TipoH = vPedi01TipoB = vVerTodasLojas = false;
    vVendaExcluirUsar = vMultiSelect = false;
    vOcultarPedido.clear();
    vLojaDefault = shell::vCfg_LOJA;
    core::AlinhaObjetos({pnlGrid, DBGrid1}, alClient);
    core::Panel_BevelOuter({pnlPesquisa, pnlGrid, pnlBotoes}, bvNone);
    core::FormataTituloGrid(DBGrid1);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnExportar, core::TDovrNameImagem::EXCEL);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
    }
    for (TBitBtn* b : {btnPesquisar, btnExportar, btnSair})
        b->Flat(true);
    for (TSpeedButton* b : {btnClose, btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        b->Flat(true);
    if (shell::vLojaMod_FrmRestaurante)
        core::DBGrid_TituloColuna(DBGrid1, "NUMNOTA", "Comanda/Mesa");
}

void TfrmPesquisaDeVendas::FormDestroy(TObject*)
{
    delete vMsgScreenDialogs;
    vMsgScreenDialogs = nullptr;
}

void TfrmPesquisaDeVendas::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    if (!cdsPedi01.IsEmpty()) {
        // A kept instance: the former result, searched again on request.
        if (vAtualisarPesquisa) {
            const std::string pedido = cdsPedi01.FieldByName("PEDIDO").AsString();
            btnPesquisarClick(btnPesquisar);
            cdsPedi01.Locate("PEDIDO", TValor(pedido), {});
        }
        if (!cdsPedi01.IsEmpty() && DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        else if (Procura->CanFocus())
            Procura->SetFocus();
        return;
    }
    vHeightMax = Screen->Height() - 80;
    vWidthMax = Screen->Width() - 20;
    Height(vHeightMax >= 300 ? vHeightMax : Height());
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, vWidthMax));
    if (vChamadoPeloForm)
        core::CentralizaFormSobreForm(vChamadoPeloForm, this);
    else
        core::CentralizaFormNaTela(this);
    Moldura.Aplicar({btnClose}, {btnSair, btnExportar});
    Data1->Date(shell::vDataHoje);
    Data2->Date(shell::vDataHoje);
    if (Trim(vLojaDefault).empty())
        vLojaDefault = shell::vCfg_LOJA;
    const bool lojaTravada = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    RGLoja->Enabled(!lojaTravada);
    ComboLOJA->Enabled(!lojaTravada);
    {
        // Choosing the item fires the click, which would search: the store is set without it.
        auto clique = std::move(RGLoja->OnClick);
        RGLoja->OnClick = nullptr;
        RGLoja->ItemIndex(1);
        RGLoja->OnClick = std::move(clique);
    }
    ComboLOJA->ItemIndex(std::max(0, ComboLOJA->Items().IndexOf(core::Str_ZerosAEsquerda(Trim(vLojaDefault), 2))));
    LojaMostrar();
    DBGrid1->Options(vMultiSelect ? DBGrid1->Options() | dgMultiSelect : DBGrid1->Options() & ~dgMultiSelect);
    cbxOpcoesChange(cbxOpcoes);
    if (shell::vLojaMod_FrmRestaurante) {
        btnPesquisarClick(btnPesquisar);
        vMsgScreenDialogs->Close();
    }
    if (!cdsPedi01.IsEmpty() && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TfrmPesquisaDeVendas::FormClose(TObject*, TCloseAction&)
{
    // In multi-select mode the current row counts as chosen when nothing else is.
    if (vMultiSelect && !cdsPedi01.IsEmpty() && DBGrid1->SelectedRows().empty())
        DBGrid1->SelecionarLinha(DBGrid1->Row(), true);
    vVendaExcluirUsar = false;
    vMultiSelect = false;
    vMsgScreenDialogs->Close();
}

void TfrmPesquisaDeVendas::FormKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        if (TWinControl* ativo = ActiveControl())
            ativo->PressionarTecla(VK_TAB);
    }
}

void TfrmPesquisaDeVendas::ProcuraKeyPress(TObject*, Char& Key)
{
    vMsgScreenDialogs->Close();
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        btnPesquisarClick(btnPesquisar);
    }
}

void TfrmPesquisaDeVendas::cbxOpcoesChange(TObject*)
{
    Procura->Clear();
    const int chave = cbxOpcoes->ItemIndex();
    Procura->MaxLength(chave == pvPedido ? 10 : chave == pvCupomFiscal ? 11 : 0);
    if (Procura->CanFocus())
        Procura->SetFocus();
}

void TfrmPesquisaDeVendas::LojaMostrar()
{
    const bool uma = RGLoja->ItemIndex() == 1;
    ComboLOJA->Visible(uma);
    lblLoja->Visible(uma);
}

void TfrmPesquisaDeVendas::RGLojaClick(TObject*)
{
    LojaMostrar();
    btnPesquisarClick(btnPesquisar);
    vMsgScreenDialogs->Close();
}

TPesquisaDeVendasFiltro TfrmPesquisaDeVendas::Filtro() const
{
    TPesquisaDeVendasFiltro f;
    f.TipoTela = shell::vPesquisa_TipoTela;
    f.Chave = cbxOpcoes->ItemIndex() < 0 ? pvCliente : cbxOpcoes->ItemIndex();
    f.Texto = Procura->Text();
    f.DataIni = Data1->Date();
    f.DataFim = Data2->Date();
    if (RGLoja->ItemIndex() == 1)
        f.Loja = ComboLOJA->Text();
    f.OcultarPedido = vOcultarPedido;
    f.OcultarPedImp = vOcultarPedImp;
    f.Pedi01TipoH = vPedi01TipoH;
    f.VendaExcluirUsar = vVendaExcluirUsar;
    f.VerLidas = shell::Acesso_Modulo("frmVendasAbrirEncomendasAposLida");
    return f;
}

void TfrmPesquisaDeVendas::btnPesquisarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    TPesquisaDeVendasFiltro f;
    try {
        f = Filtro();
    } catch (const EConvertError&) {
        vMsgScreenDialogs->Show(core::msddtError, "Data inválida!");
        return;
    }
    const std::string erro = PesquisaDeVendas_Validar(f);
    if (!erro.empty()) {
        vMsgScreenDialogs->Show(core::msddtError, erro);
        if (f.Chave == pvPedido) {
            if (Procura->CanFocus())
                Procura->SetFocus();
        } else if (!Data1->Focused() && Data2->CanFocus()) {
            Data2->SetFocus();
        }
        return;
    }
    core::TSqlParametros parametros;
    Memo1->Lines().Text(PesquisaDeVendas_Sql(f, parametros));
    m_modelo->DataSet(nullptr);
    PesquisaDeVendas_Executar(m_consulta, f, cdsPedi01);
    m_modelo->DataSet(&cdsPedi01);
    vPesqDataIni = f.DataIni;
    vPesqDataFim = f.DataFim;
    if (cdsPedi01.IsEmpty()) {
        vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
        if (Visible() && Procura->CanFocus())
            Procura->SetFocus();
    } else if (Visible() && DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

void TfrmPesquisaDeVendas::btnExportarClick(TObject*)
{
    if (cdsPedi01.IsEmpty()) {
        core::Msg_Informacao("Não existe informação selecionada.", core::cCaixaPadrao);
        return;
    }
    const int linha = DBGrid1->Row();
    PesquisaDeVendas_Exportar(DBGrid1, Caption(), vPesqDataIni, vPesqDataFim);
    DBGrid1->Row(linha);
    Application->ProcessMessages();
}

void TfrmPesquisaDeVendas::btnSairClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmPesquisaDeVendas::DBGrid1DblClick(TObject*)
{
    if (!cdsPedi01.IsEmpty())
        ModalResult(mrOk);
}

void TfrmPesquisaDeVendas::DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    } else if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
    } else if (Key == VK_RETURN) {
        Key = 0;
        DBGrid1DblClick(Sender);
    }
}

void TfrmPesquisaDeVendas::DBGrid1TitleClick(TColumn* Column)
{
    core::DBGrid_OrdenaPelaColuna(DBGrid1, Column);
}

std::vector<std::string> TfrmPesquisaDeVendas::PedidosSelecionados()
{
    std::vector<std::string> pedidos;
    const int coluna = cdsPedi01.FieldByName("PEDIDO").Index();
    for (int linha : DBGrid1->SelectedRows())
        if (linha < cdsPedi01.RecordCount())
            pedidos.push_back(cdsPedi01.ValorNaLinha(linha, coluna).AsString());
    return pedidos;
}

} // namespace cadastros
