// EtiquetaLista.cpp
#include "etiquetas/EtiquetaLista.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include <cmath>
#include <cstdio>

namespace etiquetas {

namespace {

// The product's active price tables, each "table/name/price", by table, joined with ";".
const char* const EtiquetaLista_TabList =
    "(select list(x.Item, ';') from (select lpad(t.Id, 2, '0') || '/' || coalesce(t.Nome, '') || '/' || i.Preco "
    "as Item from Prod01_TabPrecoItem i join Prod01_TabPreco t on t.Id = i.IdTab where i.CodProd = p.CodProd "
    "and i.Ativo = 'A' and t.Ativo = 'A' order by t.Id) x) as lkTabList";

std::string EtiquetaLista_Sql(const std::string& pCondicao)
{
    return std::string("select ") + EtiquetaLista_TabList +
           ", p.codprod, q.numero, q.codbarra, p.descr, p.grupo, p.refe, p.Embal, p.promocao, p.iniprom, "
           "p.fimprom, coalesce(p.Credito, p.Venda) as Venda, p.MdVenda, p.MdMedio, p.cod_cor, "
           "c.Nome_Cor as lkProd01_Cor_Nome_Cor, p.CodForn, f.Nome as lkForn01_Nome, g.Titulo as lkGrup01_Titulo, "
           "p.Cod_Marca, m.Descr as lkProd01_Marca_Descr, p.ColecaoId, co.Descr as lkProd01_Colecao_Descr, "
           "cast(null as blob sub_type text) as FotoProduto\r\n"
           "from PROD01 p\r\n"
           "join QTDA01 q on q.CodProd = p.CodProd\r\n"
           "join Forn01 f on f.CodForn = p.CodForn\r\n"
           "join grup01 g on g.Grupo = p.Grupo\r\n"
           "left join prod01_cor c on c.Cod_Cor = p.Cod_Cor\r\n"
           "left join prod01_marca m on m.Cod_Marca = p.Cod_Marca\r\n"
           "left join Prod01_Colecao co on co.Id = p.ColecaoId\r\n"
           "WHERE " +
           pCondicao + "\r\norder by q.numero";
}

TDateTime EtiquetaLista_Data(TDataSet& q, const char* campo)
{
    return q.FieldByName(campo).IsNull() ? 0 : q.FieldByName(campo).AsDateTime();
}

bool EtiquetaLista_Abrir(TIBCConnection& pBanco, const std::string& pCondicao, const core::TSqlParametros& pParam,
                         std::vector<TEtiquetaProduto>& pLinhas)
{
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, EtiquetaLista_Sql(pCondicao), pParam, true))
        return false;
    auto t = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    for (; !q.Eof(); q.Next()) {
        TEtiquetaProdutoTela tela;
        tela.Numero = t("NUMERO");  // every row keeps its own grade
        Etiqueta_ProdutoParaTela(nullptr, q, tela);
        TEtiquetaProduto p;
        p.Codigo = tela.Codigo;
        p.Numero = tela.Numero;
        p.CodBarra = t("CODBARRA");
        p.Descricao = tela.Descricao;
        p.Refe = tela.Refe;
        p.Embal = tela.MedidasEmbalagem;
        p.Fornecedor = tela.Fornecedor;
        p.Grupo = tela.Grupo;
        p.GrupoTitulo = tela.GrupoTitulo;
        p.Cor = tela.Cor;
        p.Marca = tela.Marca;
        p.Colecao = tela.Colecao;
        p.TabList = tela.TabList;
        p.Venda = q.FieldByName("VENDA").AsCurrency();
        p.Promocao = q.FieldByName("PROMOCAO").AsCurrency();
        p.MdMedio = q.FieldByName("MDMEDIO").AsCurrency();
        p.IniProm = EtiquetaLista_Data(q, "INIPROM");
        p.FimProm = EtiquetaLista_Data(q, "FIMPROM");
        pLinhas.push_back(p);
    }
    return true;
}

std::string EtiquetaLista_DataCurta(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%02d", p.dia, p.mes, p.ano % 100);
    return b;
}

// A quantity as the quantity edit would hold it: whole numbers without decimals, others with ",".
std::string EtiquetaLista_QuantTexto(TDataSet& q, const char* campo)
{
    return q.FieldByName(campo).IsNull() ? "" : core::CurrParaTexto(q.FieldByName(campo).AsCurrency());
}

} // namespace

void EtiquetaLista_CriarCampos(TVirtualTable& pLista)
{
    pLista.CriarComCampos({{"lkCodigo", ftString, 25},         {"CODIGO", ftString, 20},
                           {"NUMERO", ftString, 3},            {"NumeroNome", ftString, 6},
                           {"CODBARRA", ftString, 19},         {"DESCRICAO", ftString, 80},
                           {"REFE", ftString, 50},             {"lkForn01_Nome", ftString, 80},
                           {"Grupo", ftString, 3},             {"lkGrup01_Titulo", ftString, 50},
                           {"COR", ftString, 50},              {"Marca", ftString, 60},
                           {"Colecao", ftString, 40},          {"MedidasEmbalagem", ftString, 30},
                           {"QUANT", ftInteger},               {"PRECO", ftCurrency},
                           {"PrecoPromocaional", ftCurrency},  {"PrecoAtacado", ftCurrency},
                           {"lkTabList", ftString, 999},       {"Pedido", ftString, 10},
                           {"PartCod", ftString, 6},           {"PartNome", ftString, 80},
                           {"PartCep", ftString, 8},           {"PartCidade", ftString, 60},
                           {"PartUf", ftString, 2},            {"PartBairro", ftString, 40},
                           {"PartEnde", ftString, 100},        {"FotoProduto", ftBlob}});
    // The fields are looked up once here, not by name at every post; a list given other fields since looks
    // them up again.
    const int lkCodigo = pLista.FieldByName("lkCodigo").Index(), codigo = pLista.FieldByName("CODIGO").Index(),
              numero = pLista.FieldByName("NUMERO").Index();
    pLista.BeforePost = [lkCodigo, codigo, numero](TDataSet& d) {
        const auto campo = [&d](int i, const char* nome) -> TField& {
            return i < d.FieldCount() && d.Fields(i).FieldName() == nome ? d.Fields(i) : d.FieldByName(nome);
        };
        campo(lkCodigo, "lkCodigo").AsString(campo(codigo, "CODIGO").AsString() + campo(numero, "NUMERO").AsString());
    };
}

bool EtiquetaLista_Somar(TVirtualTable& pLista, const std::string& pCodigo, const std::string& pNumero, int pQuant)
{
    // The list's own lookup finds the row at once however long the list is (it keeps its index as rows are
    // added). A field never filled reads as empty text, so an empty value also matches a null one: the row
    // merged is the first in the list's order that reads the same.
    const auto valores = [](const std::string& v) {
        return v.empty() ? std::vector<TValor>{TValor(v), TValor()} : std::vector<TValor>{TValor(v)};
    };
    int registro = 0;
    for (const TValor& codigo : valores(pCodigo))
        for (const TValor& numero : valores(pNumero))
            if (pLista.Locate("CODIGO;NUMERO", TValores{codigo, numero}) &&
                (registro == 0 || pLista.RecNo() < registro))
                registro = pLista.RecNo();
    if (registro == 0)
        return false;
    if (pLista.RecNo() != registro)
        pLista.RecNo(registro);
    pLista.Edit();
    TField& quant = pLista.FieldByName("QUANT");
    quant.AsInteger(quant.AsInteger() + pQuant);
    pLista.Post();
    return true;
}

std::string NomeDaGrade(const std::string& pNumero)
{
    if (!shell::Empresa_Perfil("KWZ"))
        return pNumero;
    static const std::pair<const char*, const char*> nomes[] = {{"100", "PP"}, {"200", "P"}, {"300", "M"},
                                                                {"400", "G"},   {"500", "GG"}, {"600", "UNICO"}};
    for (const auto& [n, nome] : nomes)
        if (pNumero == n)
            return nome;
    return pNumero;
}

bool EtiquetaProduto_Localizar(TIBCConnection& pBanco, const std::string& pTexto, std::vector<TEtiquetaProduto>& pLinhas,
                               bool& pPorCodBarra)
{
    pLinhas.clear();
    pPorCodBarra = false;
    const std::string texto = Trim(pTexto);
    const int n = core::TextoTamanho(texto);
    // A text longer than its column matches nothing: it is not asked, since the bound value would not fit.
    if (n > 8) {
        const core::TSqlParametros barra = {{"CODBARRA", texto}};
        if (n <= 20 && !EtiquetaLista_Abrir(pBanco, " (q.CodBarra=:CODBARRA) ", barra, pLinhas))
            return false;
        if (pLinhas.empty() && n <= 40 &&
            !EtiquetaLista_Abrir(pBanco,
                                 " exists (select 1 from DEVI01 d where d.CODPROD = q.CodProd and d.CODCLIE = q.Numero "
                                 "and d.DEFEITO = :CODBARRA) ",
                                 barra, pLinhas))
            return false;
        pPorCodBarra = !pLinhas.empty();
        if (pPorCodBarra)
            return true;
    }
    if (n < 6)
        return EtiquetaLista_Abrir(pBanco, "(p.codprod=:CODPROD)", {{"CODPROD", core::ZerosEsquerda(texto, 5)}},
                                   pLinhas);
    const std::string codigo = core::ZerosEsquerda(Trim(core::TextoCopia(texto, 1, n - 3)), 5);
    const std::string numero = core::ZerosEsquerda(Trim(core::TextoCopia(texto, n - 2, 3)), 3);
    if (core::TextoTamanho(codigo) > 5)
        return true;
    return EtiquetaLista_Abrir(pBanco, "(p.codprod=:CODPROD) and (q.numero=:NUMERO)",
                               {{"CODPROD", codigo}, {"NUMERO", numero}}, pLinhas);
}

TEtiquetaPrecos EtiquetaProduto_Precos(const TEtiquetaProduto& pProduto, TDateTime pHoje)
{
    TEtiquetaPrecos r;
    r.Venda = pProduto.Venda;
    r.Promocao = pProduto.Venda;
    const int hoje = int(std::floor(pHoje));
    const bool temIni = pProduto.IniProm != 0, temFim = pProduto.FimProm != 0;
    r.PromocaoEmVigor = pProduto.Promocao > Currency() && (!temIni || int(std::floor(pProduto.IniProm)) <= hoje) &&
                        temFim && int(std::floor(pProduto.FimProm)) >= hoje;
    if (r.PromocaoEmVigor && temIni) {
        r.Promocao = pProduto.Promocao;
        r.RotuloPromocao = "Promoção de:\n\r" + EtiquetaLista_DataCurta(pProduto.IniProm) + " a " +
                           EtiquetaLista_DataCurta(pProduto.FimProm);
    }
    r.Atacado = pProduto.MdMedio > Currency() ? pProduto.MdMedio : pProduto.Venda;
    return r;
}

std::vector<std::string> EtiquetaProduto_CodigosDeBarra(TIBCConnection& pBanco, const std::string& pCodigo,
                                                        const std::string& pNumero)
{
    std::vector<std::string> r;
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q,
                         " select 'Qtda01' as Tabela, q.CodBarra from qtda01 q where q.codprod=:CODPROD and "
                         "q.numero=:NUMERO\r\n union all\r\n select 'Devi01' as Tabela, d.defeito as codbarra from "
                         "devi01 d where d.codprod=:CODPROD_2 and d.codclie=:NUMERO_2",
                         {{"CODPROD", pCodigo}, {"NUMERO", pNumero}, {"CODPROD_2", pCodigo}, {"NUMERO_2", pNumero}},
                         true))
        return r;
    for (; !q.Eof(); q.Next()) {
        const std::string b = Trim(q.FieldByName("CODBARRA").AsString());
        if (!b.empty())
            r.push_back(b);
    }
    return r;
}

void EtiquetaProduto_Adicionar(TVirtualTable& pLista, const TEtiquetaLinhaProduto& pLinha, int pQuant)
{
    const TEtiquetaProduto& p = pLinha.Produto;
    if (EtiquetaLista_Somar(pLista, p.Codigo, p.Numero, pQuant))
        return;
    pLista.Append();
    const std::pair<const char*, std::string> campos[] = {
        {"CODIGO", p.Codigo},        {"NUMERO", p.Numero},          {"NumeroNome", NomeDaGrade(p.Numero)},
        {"CODBARRA", pLinha.CodBarra}, {"DESCRICAO", p.Descricao},   {"REFE", p.Refe},
        {"lkForn01_Nome", p.Fornecedor}, {"Grupo", p.Grupo},         {"lkGrup01_Titulo", p.GrupoTitulo},
        {"Marca", p.Marca},          {"Colecao", p.Colecao},        {"COR", p.Cor},
        {"MedidasEmbalagem", p.Embal}, {"lkTabList", p.TabList}};
    for (const auto& [c, v] : campos)
        pLista.FieldByName(c).AsString(v);
    pLista.FieldByName("PRECO").AsCurrency(pLinha.Preco);
    pLista.FieldByName("PrecoPromocaional").AsCurrency(pLinha.PrecoPromocao);
    pLista.FieldByName("PrecoAtacado").AsCurrency(pLinha.PrecoAtacado);
    pLista.FieldByName("QUANT").AsInteger(pQuant);
    pLista.Post();
}

bool EtiquetaProduto_TemEntrada(TIBCConnection& pBanco, const std::string& pCodigo, const std::string& pNumero)
{
    TIBCQuery q(pBanco);
    return core::Sql_Abrir(q,
                           "Select Count(*) as QtPed from Movi01 m\r\nwhere (m.CodProd=:CODPROD) and (m.Numero=:NUMERO)"
                           " and ((m.Tipo in ('2', '5')) or ((m.Tipo='A') and (m.QtdadeSol > 0)))",
                           {{"CODPROD", pCodigo}, {"NUMERO", pNumero}}, true) &&
           !q.Eof() && q.FieldByName("QTPED").AsInteger() > 0;
}

namespace {

struct TEtiquetaListaDocumento {
    const char* Tipo;
    const char* Quant;
    TEtiquetaDocumentoMensagens Mensagens;
};

const TEtiquetaListaDocumento& EtiquetaLista_Documento(TEtiquetaDocumento pDocumento)
{
    static const TEtiquetaListaDocumento docs[] = {
        {"2", "qtdade",
         {"Não foi selecionada nenhuma compra!", "Não foi encontrado uma compra com esse numero!",
          "Não foi encontrado itens para essa compra com esse numero!"}},
        {"9", "qtdadesol",
         {"Não foi selecionada nenhum \"pedido de compra\"!",
          "Não foi encontrado um \"pedido de compra\" com esse numero!",
          "Não foi encontrado itens para esse \"pedido de compra\" com esse numero!"}},
        {"3", "qtdade",
         {"Não foi selecionada nenhum \"Transferência\"!", "Não foi encontrado um \"Transferência\" com esse numero!",
          "Não foi encontrado itens para essa \"Transferência\" com esse numero!"}},
        {"6", "qtdade",
         {"Não foi selecionada nenhuma \"Devolução para fábrica\"!",
          "Não foi encontrado uma \"Devolução para fábrica\" com esse numero!",
          "Não foi encontrado itens para essa \"Devolução para fábrica\" com esse numero!"}}};
    return docs[int(pDocumento)];
}

} // namespace

TEtiquetaDocumentoMensagens EtiquetaDocumento_Mensagens(TEtiquetaDocumento pDocumento)
{
    return EtiquetaLista_Documento(pDocumento).Mensagens;
}

std::vector<TEtiquetaDocumentoItem> EtiquetaDocumento_Itens(TIBCConnection& pBanco, TEtiquetaDocumento pDocumento,
                                                            const std::string& pNumero, std::string& pMensagem)
{
    const TEtiquetaListaDocumento& doc = EtiquetaLista_Documento(pDocumento);
    std::vector<TEtiquetaDocumentoItem> r;
    const std::string numero = Trim(pNumero);
    if (numero.empty()) {
        pMensagem = doc.Mensagens.SemNumero;
        return r;
    }
    // a number longer than the column names no document (and would not fit the bound value)
    if (core::TextoTamanho(numero) > 10) {
        pMensagem = doc.Mensagens.SemDocumento;
        return r;
    }
    TIBCQuery q(pBanco);
    const core::TSqlParametros param = {{"TIPO", std::string(doc.Tipo)}, {"PEDIDO", numero}};
    if (!core::Sql_Abrir(q, " select p.pedido, p.tipo from pedi01 p where (p.tipo=:TIPO) and (p.pedido=:PEDIDO)", param,
                         true) ||
        q.Eof()) {
        pMensagem = doc.Mensagens.SemDocumento;
        return r;
    }
    if (!core::Sql_Abrir(q,
                         std::string(" select m.pedido, m.tipo, m.codprod, m.numero, m.") + doc.Quant +
                             " as Quant\r\nfrom movi01 m where (m.Tipo=:TIPO) and (m.pedido=:PEDIDO)",
                         param, true) ||
        q.Eof()) {
        pMensagem = doc.Mensagens.SemItens;
        return r;
    }
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName("CODPROD").AsString(), q.FieldByName("NUMERO").AsString(),
                     EtiquetaLista_QuantTexto(q, "QUANT")});
    pMensagem.clear();
    return r;
}

} // namespace etiquetas
