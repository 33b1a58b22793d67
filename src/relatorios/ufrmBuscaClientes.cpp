// ufrmBuscaClientes.cpp
#include "relatorios/ufrmBuscaClientes.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "relatorios/BuscaMarcavel.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"

namespace relatorios {

TfrmBuscaClientes* frmBuscaClientes = nullptr;

namespace {

struct TColunaCliente {
    const char* Coluna;
    int Tamanho;  // from this length on the text is compared whole; 0: never
};
constexpr TColunaCliente cColunasCliente[] = {{"CodClie", 6}, {"Nome", 0},  {"Fantasia", 40}, {"Cgc", 18}, {"Cpf", 11},
                                     {"Cida", 50},   {"Nome", 0},  {"Tele", 11},     {"Nome", 0}};

} // namespace

TBuscaClientesSelecao BuscaClientes_Resultado(TDataSet& pLista)
{
    TBuscaClientesSelecao r;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        const std::string codigo = pLista.FieldByName("CODCLIE").AsString();
        if (r.Codigos.empty())
            r.Tipo = codigo + " " + pLista.FieldByName("NOME").AsString();
        r.Codigos.push_back(codigo);
    }
    pLista.First();
    r.Selecao = Busca_CondicaoIgual("", "CODCLIE", r.Codigos);
    if (r.Codigos.size() > 1)
        r.Tipo = "VÁRIOS";
    return r;
}

std::string BuscaClientes_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                   core::TSqlParametros& pParametros)
{
    return Busca_Condicao(pCampo, "CLIENTE", pCodigos, pParametros);
}

std::string BuscaClientes_Codigo(const std::string& pTexto)
{
    int numero = 0;
    if (!TryStrToInt(Trim(pTexto), numero))
        numero = 0;
    return numero < 0 ? "-" + core::IntParaStrZeros(-int64_t(numero), 5) : core::IntParaStrZeros(numero, 6);
}

std::string BuscaClientes_Sql(const std::string& pQryInicial, TBuscaClientesChave pChave, const std::string& pTexto,
                              core::TSqlParametros& pParametros)
{
    const TColunaCliente& c = cColunasCliente[pChave];
    const std::string texto = pChave == bcCodigo ? BuscaClientes_Codigo(pTexto) : pTexto;
    std::string condicao;
    if (c.Tamanho == 0 || core::TextoTamanho(texto) < c.Tamanho)
        condicao = cadastros::Sql_LikeCondicao(c.Coluna, "PARAM", texto, pChave == bcAproximada ? "%" : "", "%",
                                               pParametros);
    else
        condicao = cadastros::Sql_IgualTexto(c.Coluna, "PARAM", core::TextoCopia(texto, 1, c.Tamanho), pParametros);
    return pQryInicial + " WHERE (1=1)  and " + condicao + "\r\n ORDER BY " + c.Coluna;
}

TfrmBuscaClientes::TfrmBuscaClientes(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmBuscaClientes",
                         .Titulo = "Seleção de Vários Clientes",
                         .Largura = 620,
                         .Altura = 500,
                         .Posicao = poDesktopCenter,
                         .AlturaPesquisa = 50,
                         .Chaves = {{"Código"}, {"Razão social"}, {"Fantasia"}, {"CNPJ"}, {"CPF"}, {"Cidade"},
                                    {"Aproximada"}, {"Telefone"}, {""}},
                         .ChaveInicial = bcRazaoSocial,
                         .LarguraChaves = 110,
                         .LarguraTexto = 300,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"lk_Checar", "  ", 16},
                                     {"CODCLIE", "Código", 60},
                                     {"NOME", "Nome", 300},
                                     {"FANTASIA", "Fantasia", 200}},
                         .Multiselecao = true,
                         .Faixa = true,
                         .Ok = "&OK"})
{
    QryClie01.Name("QryClie01");
    QryClie01.SQL("select c.CodClie, c.Nome, c.Tele, c.Inscr, c.Cgc, c.Fantasia, c.Cpf, c.Uf, c.Cida, c.CpfCli\r\n"
                  "from clie01 c\r\n");
    vQryInicial_QryClie01 = QryClie01.SQL();
    cdsClie01.Name("cdsClie01");
    cdsClie01.CriarComCampos({{"Checar", ftBoolean},
                              {"lk_Checar", ftString, 1},
                              {"CODCLIE", ftString, 6},
                              {"NOME", ftString, 80},
                              {"FANTASIA", ftString, 40}});
    cdsClie01.BeforePost = [](TDataSet& ds) { core::Multiselecao_Marca(ds); };
    LblRegistros = core::Controle_NaTela<TLabel>(pnlPesquisa, 540, 20, 74, 16);
    LblRegistros->Name("LblRegistros");
    LblRegistros->Caption("");
    if (cbMarcarTodas)
        cbMarcarTodas->Visible(false);  // customers are ticked one by one

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { Pesquisar(ChaveEscolhida(), edPesquisa->Text(), true); };
    AoConfirmar = [this] { return Confirmar(); };
    edPesquisa->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edPesquisaKeyUp(s, k, sh); };
    DBGrid1->OnEnter = [this](TObject*) { vCdsClie01_Locate.clear(); };
    DBGrid1->OnExit = [this](TObject*) {
        vCdsClie01_Locate = cdsClie01.IsEmpty() ? "" : cdsClie01.FieldByName("CODCLIE").AsString();
        DBGrid1->Repaint();
    };
    // Without the focus the customer found by typing stands out in bold.
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        const int linha = DBGrid1->LinhaDesenhada();
        if (DBGrid1->Focused() || vCdsClie01_Locate.empty() || linha < 0 ||
            cdsClie01.ValorNaLinha(linha, cdsClie01.FieldByName("CODCLIE").Index()).AsString() != vCdsClie01_Locate)
            return;
        DBGrid1->Canvas().Font().Style(fsBold);
        DBGrid1->DefaultDrawColumnCell(r, col, c, st);
        DBGrid1->Canvas().Font().Style({});
    };
}

TfrmBuscaClientes::~TfrmBuscaClientes()
{
    cdsClie01.BeforePost = nullptr;
    if (frmBuscaClientes == this)
        frmBuscaClientes = nullptr;
}

void TfrmBuscaClientes::FormShow(TObject*)
{
    AplicarMoldura();
    FecharAviso();
    cdsClie01.EmptyTable();
    Pesquisar(bcCodigo, "-1", false);  // finds none: the list starts empty
    cbxOpcoes->ItemIndex(shell::vEmpresa.starts_with("ZOJA") ? bcTelefone : bcRazaoSocial);
    MudarChave();
}

void TfrmBuscaClientes::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
    QryClie01.Close();
}

TBuscaClientesChave TfrmBuscaClientes::ChaveEscolhida() const
{
    const int i = cbxOpcoes->ItemIndex();
    return i < bcCodigo || i > bcVazia ? bcVazia : TBuscaClientesChave(i);
}

bool TfrmBuscaClientes::Pesquisar(TBuscaClientesChave pChave, const std::string& pTexto, bool pFocarGrid)
{
    FecharAviso();
    if (!QryClie01.Connection() && shell::DMMaster)
        QryClie01.Connection(&shell::DMMaster->IBServer);
    core::TSqlParametros p;
    const std::string sql = BuscaClientes_Sql(vQryInicial_QryClie01, pChave, pTexto, p);
    Lista.Preencher([&](TDataSet&) {
        cdsClie01.EmptyTable();
        if (QryClie01.Connection() && core::Sql_Abrir(QryClie01, sql, p, true)) {
            for (QryClie01.First(); !QryClie01.Eof(); QryClie01.Next()) {
                cdsClie01.Append();
                cdsClie01.FieldByName("Checar").AsBoolean(false);
                for (const char* campo : {"CODCLIE", "NOME", "FANTASIA"})
                    cdsClie01.FieldByName(campo).Value(QryClie01.FieldByName(campo).Value());
                cdsClie01.Post();
            }
        }
        QryClie01.Close();
        cdsClie01.First();
    });
    LblRegistros->Caption("Reg. " + core::FormataFloatCasas(0, cdsClie01.RecordCount(), true));
    vCdsClie01_TrouxeTudo = pTexto.empty();
    return Listou(false, pFocarGrid);
}

void TfrmBuscaClientes::Localizar(const std::string& pTexto)
{
    vCdsClie01_Locate.clear();
    const char* coluna = cbxOpcoes->ItemIndex() == bcFantasia ? "FANTASIA" : "NOME";
    if (!pTexto.empty() && cdsClie01.Locate(coluna, TValor(pTexto), loPartialKey))
        vCdsClie01_Locate = cdsClie01.FieldByName("CODCLIE").AsString();
    DBGrid1->Repaint();
}

void TfrmBuscaClientes::edPesquisaKeyUp(TObject*, Word& Key, TShiftState)
{
    const int chave = cbxOpcoes->ItemIndex();
    if (chave != bcRazaoSocial && chave != bcFantasia)
        return;
    const std::string texto = edPesquisa->Text();
    if (vCdsClie01_TrouxeTudo || core::TextoTamanho(texto) > 1)
        Localizar(texto);
    else if (texto.empty()) {
        if (Key != VK_RETURN)
            cdsClie01.EmptyTable();
    } else
        Pesquisar(ChaveEscolhida(), texto, false);
}

bool TfrmBuscaClientes::Confirmar()
{
    // Nothing ticked is an answer too: no customer filter.
    TBuscaClientesSelecao r = Lista.SemGrade([](TDataSet& d) { return BuscaClientes_Resultado(d); });
    str_selecao = std::move(r.Selecao);
    v_tipo = std::move(r.Tipo);
    vCodigos = std::move(r.Codigos);
    return true;
}

} // namespace relatorios
