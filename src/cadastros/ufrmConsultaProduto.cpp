// ufrmConsultaProduto.cpp
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <algorithm>

namespace cadastros {

// Searches products by a chosen field, brand and stock, shows the variants and photo of the
// current product and returns the chosen variant in vCODPROD and vNUMERO. The free functions build
// the two statements and translate bar codes; btnPesquisarClick runs the product statement and
// stores the variant one in QTDA01. From then on moving through PROD01 reopens QTDA01 for the
// current product through GradeAbrir. The flag vDesligado stops that link during a search, and a
// guard object restores it at the end. Column visibility depends on shell parameters and access
// rights.
TfrmConsultaProduto* frmConsultaProduto = nullptr;

namespace {

// This table and the next are indexed by the search key, so entries must be added or moved in both
// together and in the order of the key constants.
const char* const cOpcoesConsultaProduto[] = {"Descrição",        "Referência", "Código",    "Aproximada(Ref)",
                               "Aproximada(Desc)", "Cod Barra",  "Fornecedor"};
// "Cod Barra" points to p.codprod because the bar code is turned into a product code before the
// statement is built. The same entries supply the order by.
const char* const cCamposConsultaProduto[] = {"p.descr", "p.refe", "p.codprod", "p.refe", "p.descr", "p.codprod", "f.Nome"};

// Takes and returns SQL text: the rounding happens in the database, not here.
std::string S(const std::string& pExpressao)
{
    return Qtda01EstoqueQtCasas_Arredondar(pExpressao);
}

// The stock column of the station's store, read through the rounding wrapper; "0" without a valid store.
std::string EstoqueDaLoja(const std::string& pAlias, int pLoja)
{
    const std::string& coluna = Qtda01_ColunaLoja(pLoja);
    // In the stock filters the "0" yields "0 > 0", so without a valid store no row passes.
    return coluna.empty() ? std::string("0") : S(pAlias + "." + coluna);
}

// A test by prefix and without regard to case, so it covers the columns per store as well as TOTAL
// and DISPONIVELTOTAL. A new column with one of these prefixes would be hidden along with them.
bool ColunaDeEstoque(const std::string& pCampo)
{
    const std::string c = UpperCase(pCampo);
    return c.starts_with("LOJA") || c.starts_with("DISPONIVEL") || c.starts_with("TOTAL");
}

// A field that is empty or not in the grid is passed over, so callers need not check the store
// number first. A null title or a width of 0 leaves the column's own.
void MostrarColuna(TDBGrid* pGrade, const std::string& pCampo, const char* pTitulo = nullptr, int pLargura = 0)
{
    const int i = pGrade->Columns().IndexOf(pCampo);
    if (pCampo.empty() || i < 0)
        return;
    TColumn* c = pGrade->Columns()[i];
    c->Visible(true);
    if (pTitulo)
        c->Title().Caption(pTitulo);
    if (pLargura)
        c->Width(pLargura);
}

} // namespace

std::string ConsultaProduto_SqlProdutos(const TConsultaProdutoBusca& pBusca, core::TSqlParametros& pParametros)
{
    // An index outside the keys would read past the field table; -1 is treated as cpDescricao.
    const int chave = std::clamp(pBusca.Chave, int(cpDescricao), int(cpFornecedor));
    const bool fornecedor = chave == cpFornecedor;
    std::string sql =
        "select p.CodForn, f.Nome as lkForn01Nome, p.codprod, p.descr, p.Un, p.Ncm, pf.foto, p.comissao, "
        "p.sit_trib, p.ProdIcm, p.Icmi, p.Icm_Recucao, p.venda, p.refe, p.CUSTO, p.EMBAL, p.PromoId, p.PROMOCAO, "
        "p.INIPROM, p.FIMPROM, p.DESCONTO, p.L09, c.nome_cor as lk_Cor, pa.descr as lk_colecao";
    // DTECA is in the result either way, as null when the stock place is not in use, so the grid
    // column always finds its field.
    sql += pBusca.LocalEstoque ? ", p.DTECA" : ", null as DTECA";
    // Left joins keep a product that has no colour, photo or collection.
    sql += ", p.ControlarLote\r\n"
           "from prod01 p\r\n"
           "     left join prod01_cor c on (c.cod_cor = p.cod_cor)\r\n"
           "     left join prod01_foto pf on (pf.codprod = p.codprod)\r\n"
           "     left join prod01_artigo pa on (p.cod_artigo = pa.cod_artigo)\r\n";
    // The supplier search tests columns of f, so a product without a supplier cannot match and the
    // join may be inner; for the other keys it must stay in the list.
    sql += std::string(fornecedor ? "     inner" : "     left") + " join Forn01 f on (f.CodForn=p.CodForn)\r\n";
    // The constant condition lets each later one start with "and", whichever of them are present.
    sql += "where (1=1)\r\n  and not(p.CodProd in ( 'VALES' ) )\r\n";
    // No brands selected means no brand filter, not an empty result.
    if (!pBusca.Marcas.empty())
        sql += "  and (" + Prod01Marca_Condicao("p.COD_MARCA", pBusca.Marcas, pParametros) + ")\r\n";
    const std::string& t = pBusca.Texto;
    switch (chave) {
    case cpDescricao:
    case cpReferencia:
        // A prefix search: "AB" finds "ABC" but not "CAB".
        sql += "  and " + Sql_LikeCondicao(cCamposConsultaProduto[chave], "PESQUISA", t, "", "%", pParametros) + "\r\n";
        break;
    case cpAproximadaRef:
    case cpAproximadaDesc:
        // The text may stand anywhere: "AB" finds "ABC" and "CAB".
        sql += "  and " + Sql_LikeCondicao(cCamposConsultaProduto[chave], "PESQUISA", t, "%", "%", pParametros) + "\r\n";
        break;
    case cpCodigo:
    case cpCodBarra:
        // Product codes are compared at 5 digits, so "123" is searched as "00123".
        sql += "  and " + Sql_IgualTexto("p.codprod", "PESQUISA", core::ZerosEsquerda(t, 5), pParametros) + "\r\n";
        break;
    case cpFornecedor:
        // The second condition binds the same text under its own name, PESQUISA2, because PESQUISA
        // is already taken by the first.
        sql += "  and (" + Sql_LikeCondicao("f.Nome", "PESQUISA", t, "", "%", pParametros) + " or " +
               Sql_LikeCondicao("f.Fantasia", "PESQUISA2", t, "", "%", pParametros) + ")\r\n";
        break;
    }
    // A product without a status is listed as an active one: "not(DTECE in (...))" would leave it out.
    sql += "  and not(coalesce(p.DTECE, 'A') in ('I', 'E'))\r\n"
           "  and (coalesce(p.DTEC2, 'N')<>'S')\r\n";
    // Exists instead of a join, so a product with several variants in stock is still listed once;
    // one variant above zero is enough.
    if (!pBusca.SemEstoque)
        sql += "  and exists(select 1 from Qtda01 q where (q.CodProd = p.CodProd) and (" +
               EstoqueDaLoja("q", pBusca.Loja) + " > 0))\r\n";
    return sql + "order by " + cCamposConsultaProduto[chave];
}

// Both forms of the statement return the same column names, so the grid needs no change when
// consignment is switched on or off.
std::string ConsultaProduto_SqlGrade(bool pSemEstoque, bool pConsignados, int pLoja)
{
    std::string sql;
    if (pConsignados) {
        // Sums the consigned quantities of one product per variant and turns the stores from rows
        // into columns.
        sql = "with TblMovi01 as (\r\n  select m.CodProd, m.Numero";
        for (int n = 1; n <= cQtda01Lojas; ++n) {
            const std::string dois = core::IntParaStrZeros(n, 2);
            // A row counts in the column of its own store and adds 0.00 to the others; for n = 3
            // the test reads "m.Loja=03".
            sql += ",\r\n    coalesce(sum(case when (m.Loja=" + dois + ") then m.QtdadeSol else 0.00 end), 0) as " +
                   Qtda01_ColunaCosignado(n);
        }
        // PCodProd stands here and again in the outer where. Restricting it here as well keeps the
        // sum to the items of the one product.
        sql += ",\r\n    coalesce(sum(m.QtdadeSol), 0) as CosignadoTotal\r\n"
               "  from Pedi01 p\r\n"
               "       inner join movi01 m on (p.Pedido=m.Pedido) and (m.Tipo='K')\r\n"
               "  where (p.Tipo='K') and ( (p.CodAces<>'F') or (p.CodAces is null) ) and (m.CodProd=:PCodProd)\r\n"
               "  group by m.CodProd, m.Numero)\r\n";
    }
    sql += "select q.CodProd, q.Numero, q.CodBarra";
    // Stock 10 with 3 consigned gives 10, 3 and 7 for the store. Without consignment the three
    // columns are 10, 0.00 and 10.
    for (int n = 1; n <= cQtda01Lojas; ++n) {
        const std::string loja = S("q." + Qtda01_ColunaLoja(n));
        const std::string cosignado = pConsignados ? S("coalesce(tm." + Qtda01_ColunaCosignado(n) + ", 0)") : "0.00";
        sql += ",\r\n  " + loja + " as " + Qtda01_ColunaLoja(n) + ", " + cosignado + " as " +
               Qtda01_ColunaCosignado(n) + ", " +
               (pConsignados ? "(" + loja + " - " + cosignado + ")" : loja) + " as " + Qtda01_ColunaDisponivel(n);
    }
    // The left join keeps variants with nothing consigned; their null sums become 0 through
    // coalesce, since a null would make the difference null too.
    if (pConsignados)
        sql += ",\r\n  " + S("q.Total") + " as Total, " + S("coalesce(tm.CosignadoTotal, 0)") +
               " as CosignadoTotal, (" + S("q.Total") + " - " + S("coalesce(tm.CosignadoTotal, 0)") +
               ") as DisponivelTotal\r\n"
               "from Qtda01 q\r\n"
               "     left join TblMovi01 tm on (tm.CodProd=q.CodProd) and (tm.Numero=q.Numero)\r\n";
    else
        sql += ",\r\n  q.Total, 0.00 as CosignadoTotal, q.Total as DisponivelTotal\r\nfrom Qtda01 q\r\n";
    sql += "where q.CodProd=:PCodProd\r\n";
    // The same store and rounding as in the product list, so the variants shown are those that let
    // the product through.
    if (!pSemEstoque)
        sql += "  and (" + EstoqueDaLoja("q", pLoja) + " > 0)\r\n";
    return sql + "order by q.Numero";
}

// Tries the variants first and then the DEFEITO codes of DEVI01; a query that fails counts as one
// that finds nothing.
std::string ConsultaProduto_CodProdDoCodBarra(TIBCConnection& pConexao, const std::string& pCodBarra)
{
    TIBCQuery q(pConexao);
    core::TSqlParametros p;
    const std::string cond = Sql_IgualTexto("CODBARRA", "VCodBarra", pCodBarra, p);
    if (core::Sql_Abrir(q, "select CODBARRA, CODPROD, NUMERO from QTDA01 where " + cond, p) && !q.IsEmpty())
        return q.FieldByName("CODPROD").AsString();
    // The first statement's parameter must go before the second is built, since the same list is
    // bound again.
    p.clear();
    const std::string condDevi = Sql_IgualTexto("DEFEITO", "VCodbarra", pCodBarra, p);
    if (core::Sql_Abrir(q, "select CODCLIE, CODPROD, DEFEITO from DEVI01 where " + condDevi, p) && !q.IsEmpty())
        return q.FieldByName("CODPROD").AsString();
    // An unknown code comes back as it was, so the caller goes on to search it as a product code.
    return pCodBarra;
}

void ConsultaProduto_ColunasEstoque(TDBGrid* pGrade, bool pGradeConsEstoqLoja, bool pExibirEstoque, bool pConsignados,
                                    int pLoja, const std::string& pLojaDeposito, TDataSet* pLojas)
{
    // Hides all stock columns first, so the result depends on the arguments alone and not on an
    // earlier call.
    for (int i = 0; i < pGrade->Columns().Count(); ++i)
        if (ColunaDeEstoque(pGrade->Columns()[i]->FieldName()))
            pGrade->Columns()[i]->Visible(false);
    // Without consignment the available quantity equals the stock, so its column would only repeat
    // it.
    const auto disponivel = [&](int n) {
        if (pConsignados)
            MostrarColuna(pGrade, Qtda01_ColunaDisponivel(n));
    };
    // The two parameters exclude each other. With both on or both off neither branch runs, and no
    // stock column is shown.
    if (pGradeConsEstoqLoja && !pExibirEstoque) {
        MostrarColuna(pGrade, Qtda01_ColunaLoja(pLoja));
        disponivel(pLoja);
        if (!Trim(pLojaDeposito).empty())
            MostrarColuna(pGrade, Qtda01_ColunaLoja(Qtda01_NumeroLoja(pLojaDeposito)), "Deposito", 60);
    } else if (pExibirEstoque && !pGradeConsEstoqLoja) {
        // One column for each store in the dataset. The walk moves that dataset's cursor and
        // leaves it at the end.
        if (pLojas && pLojas->Active())
            for (pLojas->First(); !pLojas->Eof(); pLojas->Next()) {
                const int n = Qtda01_NumeroLoja(pLojas->FieldByName("CODLOJA").AsString());
                MostrarColuna(pGrade, Qtda01_ColunaLoja(n));
                disponivel(n);
            }
        MostrarColuna(pGrade, "TOTAL");
        if (pConsignados)
            MostrarColuna(pGrade, "DISPONIVELTOTAL");
    }
}

TfrmConsultaProduto::TfrmConsultaProduto(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmConsultaProduto", .Titulo = "Consulta de produtos", .Largura = 1019, .Altura = 590,
                 .NomeBotoes = "PnlRodape", .NomePesquisa = "PnlPesquisa", .AlturaPesquisa = 76,
                 .Chaves = {{cOpcoesConsultaProduto[0]}, {cOpcoesConsultaProduto[1]}, {cOpcoesConsultaProduto[2]}, {cOpcoesConsultaProduto[3]}, {cOpcoesConsultaProduto[4]}, {cOpcoesConsultaProduto[5]},
                            {cOpcoesConsultaProduto[6]}},
                 .ChaveInicial = cpReferencia, .RotuloChaves = "Campo:", .RotuloTexto = "Procurar por:",
                 .LarguraChaves = 130, .Pesquisar = "&Pesquisar", .NomeGrade = "GrideProdutos",
                 .NomePainelGrade = "Panel4",
                 .Colunas = {{"CODPROD", "Código", 50}, {"REFE", "Referência", 100}, {"DESCR", "Descrição", 280},
                             {"LKFORN01NOME", "Fornecedor", 150}, {"VENDA", "Preço", 70}, {"CUSTO", "Custo", 70},
                             {"PRODICM", "ICMS", 45}, {"EMBAL", "Emb.", 60}, {"LK_COR", "Cor", 80},
                             {"LK_COLECAO", "Coleção", 90}, {"COMISSAO", "% Comissão", 70},
                             {"DTECA", "Local do estoque", 110}, {"lkEstoqueDeposito", "Deposito", 60}},
                 .Faixa = true, .Navegador = true})
{
    KeyPreview(true);
    PROD01.Name("PROD01");
    QTDA01.Name("QTDA01");
    PesquisaMontar(*this, "Retornar os produtos sem estoque ou estoque &negativo");

    // Bottom-aligned panels stack from the bottom up: the variants first, their title strip above them.
    Panel6 = core::Controle_NaTela<TPanel>(Panel4, 0, 322, 1019, 180);
    Panel6->Name("Panel6");
    Panel6->Caption("");
    Panel6->Align(alBottom);
    Panel5 = core::Controle_NaTela<TPanel>(Panel4, 0, 300, 1019, 22);
    Panel5->Name("Panel5");
    Panel5->Caption("");
    Panel5->Align(alBottom);
    Label3 = core::Controle_NaTela<TLabel>(Panel5, 480, 3, 60, 16);
    Label3->Name("Label3");
    Label3->Caption("Grade");
    Label3->Font().Color(clRed);
    Label3->Font().Style(fsBold);
    Pnl_Prod01_Foto = core::Controle_NaTela<TPanel>(Panel6, 839, 0, 180, 180);
    Pnl_Prod01_Foto->Name("Pnl_Prod01_Foto");
    Pnl_Prod01_Foto->Caption("");
    Pnl_Prod01_Foto->Align(alRight);
    ImgProd01_Foto = core::Controle_NaTela<TImage>(Pnl_Prod01_Foto, 0, 0, 180, 180);
    ImgProd01_Foto->Name("ImgProd01_Foto");
    ImgProd01_Foto->Align(alClient);
    ImgProd01_Foto->Stretch(true);
    ImgProd01_Foto->Proportional(true);
    std::vector<core::TPesquisaColuna> grade = {{"CODPROD", "Código", 50}, {"NUMERO", "Número", 50},
                                                {"CODBARRA", "Cód. barras", 110}, {"TOTAL", "Estoque", 60},
                                                {"DISPONIVELTOTAL", "Disponível", 60}};
    // Columns for all possible stores are made here; FormCreate then shows those that the
    // parameters allow.
    for (int n = 1; n <= cQtda01Lojas; ++n) {
        grade.push_back({Qtda01_ColunaLoja(n), "Loja" + std::to_string(n), 50});
        grade.push_back({Qtda01_ColunaDisponivel(n), "Disp" + std::to_string(n), 50});
    }
    Grade = core::Pesquisa_Grade(Panel6, "Grade", grade);
    // Ties the lower grid to QTDA01, whose rows change with the product.
    m_grade = std::make_unique<core::TGradeLigada>(Grade, QTDA01);

    // This is the link between product and variants. It stays quiet while vDesligado is set, or
    // the cursor movements of a search would each query the variants and load a photo.
    PROD01.AfterScroll = [this](TDataSet&) {
        if (vDesligado)
            return;
        GradeAbrir();
        FotoMostrar();
    };
    // The first product also needs its variants and photo, without waiting for the user to move.
    PROD01.AfterOpen = PROD01.AfterScroll;
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { GeralKeyPress(s, k); };
    AoPesquisar = [this] { btnPesquisarClick(btnPesquisar); };
    btn_FiltroProd01Marca->OnClick = [this](TObject* s) { btn_FiltroProd01MarcaClick(s); };
    btn_FiltroProd01MarcaApagar->OnClick = [this](TObject* s) { btn_FiltroProd01MarcaApagarClick(s); };
    // Enter on a product goes on to its variants; a variant is the choice.
    AoEscolher = [this] {
        // Choosing a product does not close the form: the result needs a variant, which
        // GradeDblClick takes from the lower grid.
        if (Grade->CanFocus())
            Grade->SetFocus();
    };
    Grade->OnDblClick = [this](TObject* s) { GradeDblClick(s); };
    core::DBGrid_TeclasDeEscolha(Grade, [this](TObject* s) { GradeDblClick(s); });
    Grade->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(Grade, c); };
    // Gift cards of the profile ZUV: red while in stock, green once sold out.
    Grade->OnCoresCelula = [this](TObject*, int linha, TColumn*, TGridDrawState, TColor&, TColor& fonte) {
        // The product is checked on the cursor of PROD01, since the lower grid shows variants of
        // that one product; linha is the variant being drawn.
        if (!shell::Empresa_Perfil("ZUV") || !PROD01.Active() || PROD01.IsEmpty() ||
            !PROD01.FieldByName("DESCR").AsString().starts_with("CARTAO") || linha < 0)
            return;
        // Read by row, because the cursor of QTDA01 stands on one variant while all the visible
        // ones are painted.
        const double total = QTDA01.ValorNaLinha(linha, QTDA01.FieldByName("TOTAL").Index()).AsFloat();
        fonte = total > 0 ? clRed : TColor(RGB(0, 128, 0));
    };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TfrmConsultaProduto::~TfrmConsultaProduto()
{
    // The handlers use the form and its controls, so they are taken off before the members are
    // destroyed and a dataset can raise an event on the way down.
    PROD01.AfterScroll = nullptr;
    PROD01.AfterOpen = nullptr;
    if (frmConsultaProduto == this)
        frmConsultaProduto = nullptr;
}

void TfrmConsultaProduto::FormCreate(TObject*)
{
    vChamadoPeloForm = nullptr;
    for (TPanel* p : {PnlProd01_Marca, Panel5, Panel6})
        p->BevelOuter(bvNone);
    // Some profiles start on another search field; the rest keep the initial key given to the base
    // class.
    if (shell::Empresa_Perfil("QOX"))
        cbxOpcoes->ItemIndex(cpDescricao);
    else if (shell::Empresa_Perfil("KZQ") ||
             (shell::Empresa_Perfil("ZK ") && shell::vEmpresa.find("QUELD") != std::string::npos))
        cbxOpcoes->ItemIndex(cpReferencia);
    else if (shell::Empresa_PerfilEntre({"WJQ", "KWQ", "WHQ"}))
        cbxOpcoes->ItemIndex(cpAproximadaRef);
    Pnl_Prod01_Foto->Visible(shell::vPar_Prod01CadastrarFoto);
    const bool exibirEstoque = shell::vLojaPar_EXIBIR_ESTOQUE;
    // With both parameters on, ConsultaProduto_ColunasEstoque shows no stock column; the message
    // tells the user why.
    if (shell::vPar_GradeConsEstoqLoja && exibirEstoque)
        core::Msg_InformacaoForm(this,
                                 "Existe um conflito de parâmetros, \r\nforam selecionados os parâmetros \"Exibir "
                                 "estoque da loja nas consultas da loja\"\r\ne o \"Exibir estoque da loja nas "
                                 "consultas, no Parâmetro de Empresa\",\r\no recurso ficará indisponível!",
                                 core::cCaixaPadrao);
    // Stays empty when the parameter table is closed or has no row, and then no deposit column is
    // shown.
    std::string deposito;
    if (shell::DMMaster && shell::DMMaster->PARAM01.Active() && !shell::DMMaster->PARAM01.IsEmpty())
        deposito = shell::DMMaster->PARAM01.FieldByName("LOJA").AsString();
    ConsultaProduto_ColunasEstoque(Grade, shell::vPar_GradeConsEstoqLoja, exibirEstoque, shell::vConsignacaoAtiva,
                                   shell::vCfg_LojaNum, deposito, shell::DMMaster ? &shell::DMMaster->Loja01 : nullptr);
    // FormShow applies these two flags and FormClose puts them back, so a change to them lasts for
    // one showing.
    vQryMostrarVenda = true;
    vQryMostrarCusto = false;
}

void TfrmConsultaProduto::ColunasDoProduto()
{
    const std::string& loja = shell::vCfg_LOJA;
    core::DBGrid_MostraColuna(GrideProdutos, "COMISSAO",
                              shell::Acesso_ModuloLoja("frmConsultaProduto_MostraComissaoProd", loja));
    core::DBGrid_MostraColuna(GrideProdutos, "LK_COR", shell::Acesso_ModuloLoja("frmConsultaProduto_MostraCor", loja));
    core::DBGrid_MostraColuna(GrideProdutos, "VENDA", vQryMostrarVenda);
    core::DBGrid_MostraColuna(GrideProdutos, "CUSTO", vQryMostrarCusto);
    core::DBGrid_MostraColuna(GrideProdutos, "PRODICM", shell::vCfg_EXIBIR_ICMS);
    core::DBGrid_MostraColuna(GrideProdutos, "EMBAL", shell::vCfg_EXIBIR_EMBALAGEM);
    core::DBGrid_MostraColuna(GrideProdutos, "DTECA", shell::vPar_Prod01LocalEstoque);
    core::DBGrid_MostraColuna(Grade, "CODBARRA",
                              shell::Acesso_ModuloLoja("frmConsultaProduto_MostraCodBarras", loja));
}

// Takes the wider of the two grids, the lower one with its photo. With columns of 900 and 700 and
// a photo of 180 the candidates are 960 and 940, so 960 is used if the screen allows it.
void TfrmConsultaProduto::Dimensionar()
{
    vHeightMax = Screen->Height() - 2;
    vWidthMax = Screen->Width() - 2;
    if (Application->MainForm() && Application->MainForm() != this)
        ClientHeight(std::min(vHeightMax, Application->MainForm()->Height() - 2));
    const int foto = Pnl_Prod01_Foto->Visible() ? Pnl_Prod01_Foto->Width() : 0;
    const int largura = std::max(core::DBGrid_LarguraColunas(GrideProdutos) + 60,
                                 core::DBGrid_LarguraColunas(Grade) + foto + 60);
    ClientWidth(std::min(largura, vWidthMax));
    // Placed last, once the panel has its new width: 960 with a label of 60 puts it at 450. The
    // lower bound keeps it from starting left of the panel.
    Label3->Left(std::max(0, (Panel5->Width() - Label3->Width()) / 2));
}

void TfrmConsultaProduto::FormShow(TObject*)
{
    // Skipped when products from an earlier search are still loaded; their rows and column setup
    // then stay as they are.
    if (!PROD01.Active() || PROD01.IsEmpty()) {
        // With no product this only closes QTDA01, since GradeAbrir returns right after the close.
        if (QTDA01.Active())
            GradeAbrir();
        ColunasDoProduto();
        if (cbxOpcoes->Text().empty())
            cbxOpcoes->ItemIndex(cpReferencia);
    }
    AplicarMoldura();
    Dimensionar();
    core::CentralizaFormNaTela(this);
    // The text starts empty at each showing even if the old rows remain.
    edPesquisa->Text("");
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
}

void TfrmConsultaProduto::FormClose(TObject*, TCloseAction&)
{
    vQryMostrarVenda = true;
    vQryMostrarCusto = false;
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
}

// Closing comes before the tests, so variants of an earlier product never stay on screen when
// there is no current one. The SQL is empty until the first search, and nothing is opened before
// then.
void TfrmConsultaProduto::GradeAbrir()
{
    QTDA01.Close();
    if (!PROD01.Active() || PROD01.IsEmpty() || QTDA01.SQL().empty())
        return;
    // The stored statement is run again as it is; just the product code bound to it changes.
    core::Sql_Abrir(QTDA01, QTDA01.SQL(), {{"PCODPROD", TValor(PROD01.FieldByName("CODPROD").AsString())}}, true);
}

void TfrmConsultaProduto::FotoMostrar()
{
    // Cleared first, so a product without a photo does not show the previous one's.
    core::LimpaImagem(ImgProd01_Foto);
    if (shell::vPar_Prod01CadastrarFoto && !vDesligado && PROD01.Active() && !PROD01.IsEmpty())
        core::FotoNoControle(PROD01, "FOTO", ImgProd01_Foto, false, false);
}

// The order matters: the link is turned off, the products are opened, the variant statement is
// stored, and the guard then loads variants and photo once for the row the cursor ended on.
void TfrmConsultaProduto::btnPesquisarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    if (!TextoPreenchido())
        return;
    vDesligado = true;
    // Runs at each return below. The flag must be reset first, because FotoMostrar leaves the
    // image blank while it is set.
    struct Religar {
        TfrmConsultaProduto& f;
        ~Religar()
        {
            f.vDesligado = false;
            f.GradeAbrir();
            f.FotoMostrar();
        }
    } religar{*this};
    TIBCConnection* conexao = shell::DMMaster ? &shell::DMMaster->IBServer : nullptr;
    if (!conexao)
        return;
    PROD01.Connection(conexao);
    QTDA01.Connection(conexao);
    TConsultaProdutoBusca b;
    b.Chave = cbxOpcoes->ItemIndex();
    b.Texto = edPesquisa->Text();
    // Done before the statement is built, which compares bar code searches with p.codprod.
    if (b.Chave == cpCodBarra)
        b.Texto = ConsultaProduto_CodProdDoCodBarra(*conexao, b.Texto);
    b.Marcas = Codigos();
    b.SemEstoque = Check_SemEstoq->Checked();
    b.LocalEstoque = shell::vPar_Prod01LocalEstoque;
    b.Loja = shell::vCfg_LojaNum;
    core::TSqlParametros parametros;
    const std::string sql = ConsultaProduto_SqlProdutos(b, parametros);
    // A failed search is closed and so ends in the same message as one that finds nothing.
    if (!core::Sql_Abrir(PROD01, sql, parametros, true))
        PROD01.Close();
    // The test of Active ends the loop at once after a failure, when there are no fields to
    // format.
    for (int i = 0; PROD01.Active() && i < PROD01.FieldCount(); ++i)
        if (SameText(PROD01.Fields(i).FieldName(), "VENDA") || SameText(PROD01.Fields(i).FieldName(), "CUSTO") ||
            SameText(PROD01.Fields(i).FieldName(), "COMISSAO"))
            PROD01.Fields(i).DisplayFormat(",0.00");
    // The variants' statement is replaced with the products': it is read again for each product from now on.
    QTDA01.Close();
    // Uses the same stock option and store as the product statement, so the two lists agree even
    // if the check box is changed later; a change takes effect at the next search.
    QTDA01.SQL(ConsultaProduto_SqlGrade(b.SemEstoque, shell::vConsignacaoAtiva, b.Loja));
    if (PROD01.Active() && !PROD01.IsEmpty()) {
        PROD01.First();
        if (GrideProdutos->CanFocus())
            GrideProdutos->SetFocus();
    } else {
        vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
        if (edPesquisa->CanFocus())
            edPesquisa->SetFocus();
    }
}

void TfrmConsultaProduto::btn_FiltroProd01MarcaClick(TObject*)
{
    EscolherMarcas();
}

void TfrmConsultaProduto::btn_FiltroProd01MarcaApagarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    LimparMarcas();
}

// The two fields are the form's result and are set before mrOk. With no variant on screen nothing
// happens and the form stays open.
void TfrmConsultaProduto::GradeDblClick(TObject*)
{
    if (!QTDA01.Active() || QTDA01.IsEmpty())
        return;
    vCODPROD = QTDA01.FieldByName("CODPROD").AsString();
    vNUMERO = QTDA01.FieldByName("NUMERO").AsString();
    ModalResult(mrOk);
}

void TfrmConsultaProduto::GeralKeyDown(TObject*, Word& Key, TShiftState)
{
    // vCODPROD and vNUMERO are not cleared, so after Esc they may hold an earlier choice; the
    // modal result decides.
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    }
}

void TfrmConsultaProduto::GeralKeyPress(TObject*, Char& Key)
{
    // Any other key takes down the message of the last search, since the user has gone on working.
    if (Key != core::TECLA_ENTER) {
        vMsgScreenDialogs->Close();
        return;
    }
    TWinControl* ativo = ActiveControl();
    // The key is passed on here, so Enter can still choose a row or start the search.
    if (!ativo || ativo == GrideProdutos || ativo == Grade || ativo == edPesquisa)
        return;  // the grids' and the search text's own Enter
    // Elsewhere Enter moves on like Tab; the key is used up first, so the control does not act on
    // it as well.
    Key = core::TECLA_NULA;
    ativo->PressionarTecla(VK_TAB);
}

void TfrmConsultaProduto::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmConsultaProduto::btnCloseClick(TObject*)
{
    Close();
}

} // namespace cadastros
