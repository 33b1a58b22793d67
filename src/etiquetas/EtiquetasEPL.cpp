// EtiquetasEPL.cpp - the EPL2 label layouts of the older barcode-label screen.
#include "etiquetas/EtiquetasEPL.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cstdint>
#include <utility>

namespace etiquetas {

namespace {

const std::string kEtiquetasEPL_Fim = "\r\n";

std::string EtiquetasEPL_Dado(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        if (c == '\r' || c == '\n')
            r += ' ';
        else if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else
            r += c;
    }
    return r;
}

std::string EtiquetasEPL_Moeda(Currency v)
{
    return core::FormataMoeda(v);
}

// The printed price under the choice: the sale price, the promotional price or none.
bool EtiquetasEPL_Preco(const TEtiquetaAntigaDados& d, Currency& v)
{
    if (d.Preco == TEtiquetaAntigaPreco::Venda)
        v = d.PrecoVenda;
    else if (d.Preco == TEtiquetaAntigaPreco::Promocao)
        v = d.PrecoPromocao;
    else
        return false;
    return true;
}

std::string EtiquetasEPL_P(const TEtiquetaAntigaDados& d)
{
    return "P" + IntToStr(d.Quantidade) + kEtiquetasEPL_Fim;
}

// The x of "x,y,..." moved by dx.
std::string EtiquetasEPL_Desloca(const std::string& p, int dx)
{
    const size_t v = p.find(',');
    return IntToStr(StrToInt(p.substr(0, v)) + dx) + p.substr(v);
}

} // namespace

std::string EtiquetaAntiga_Codigo(const TEtiquetaAntigaDados& d)
{
    return core::TextoCopia(d.CodigoEGrade, 1, 5);
}

std::string EtiquetaAntiga_Tamanho(const TEtiquetaAntigaDados& d)
{
    return core::TextoCopia(d.CodigoEGrade, 7, 2);
}

std::string EtiquetaAntiga_Parte(const std::string& s, int inicio, int fim)
{
    return core::TextoCopia(s, inicio, fim - inicio + 1);
}

std::string EtiquetaEPL_Texto(const std::string& pParametros, const std::string& pDado)
{
    return "A" + pParametros + ",\"" + EtiquetasEPL_Dado(pDado) + "\"" + kEtiquetasEPL_Fim;
}

std::string EtiquetaEPL_Barras(const std::string& pParametros, const std::string& pDado)
{
    return "B" + pParametros + ",\"" + EtiquetasEPL_Dado(pDado) + "\"" + kEtiquetasEPL_Fim;
}

std::string EtiquetaEPL_Linha(const std::string& pLinha)
{
    return pLinha + kEtiquetasEPL_Fim;
}

std::string EtiquetaEPL_Geral(const TEtiquetaAntigaDados& d)
{
    struct Coluna {
        const char *grupo, *refe, *d1, *d2, *ean, *i25, *cod, *tam, *preco;
    };
    static const Coluna colunas[] = {
        {"190,300,3,2,1,1,N", "210,300,3,2,1,1,N", "230,300,3,3,1,1,N", "250,300,3,3,1,1,N", "270,270,3,E30,2,4,80,B",
         "290,270,3,2,2,5,60,N", "355,270,3,4,1,1,N", "360,100,3,5,1,1,N", "380,300,3,3,1,1,N"},
        {"510,300,3,2,1,1,N", "530,300,3,2,1,1,N", "550,300,3,2,1,1,N", "570,300,3,2,1,1,N", "590,270,3,E30,2,4,80,B",
         "610,270,3,2,2,5,60,N", "675,270,3,4,1,1,N", "680,100,3,5,1,1,N", "700,300,3,3,1,1,N"},
    };
    const bool temBarras = !Trim(d.CodBarras).empty();
    Currency preco;
    const bool comPreco = EtiquetasEPL_Preco(d, preco);
    std::string s = EtiquetaEPL_Linha("N");
    for (const Coluna& c : colunas) {
        s += EtiquetaEPL_Texto(c.grupo, d.Grupo);
        s += EtiquetaEPL_Texto(c.refe, d.Referencia);
        s += EtiquetaEPL_Texto(c.d1, EtiquetaAntiga_Parte(d.Descricao, 1, 17));
        s += EtiquetaEPL_Texto(c.d2, EtiquetaAntiga_Parte(d.Descricao, 18, 34));
        if (temBarras)
            s += EtiquetaEPL_Barras(c.ean, d.CodBarras);
        else {
            s += EtiquetaEPL_Barras(c.i25, d.CodigoEGrade);
            s += EtiquetaEPL_Texto(c.cod, d.GradeUnica ? EtiquetaAntiga_Codigo(d) : d.CodigoEGrade);
        }
        s += EtiquetaEPL_Texto(c.tam, EtiquetaAntiga_Tamanho(d));
        if (comPreco)
            s += EtiquetaEPL_Texto(c.preco, EtiquetasEPL_Moeda(preco));
    }
    return s + EtiquetasEPL_P(d) + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_GKQ(TEtiquetaAntigaDados d)
{
    d.Descricao += " - " + d.Referencia;
    std::string s = EtiquetaEPL_Linha("N");
    s += EtiquetaEPL_Texto("160,170,2,2,2,0,N", "GKQOT");
    s += EtiquetaEPL_Texto("500,170,2,2,2,0,N", "GKQOT");
    for (int x : {200, 550}) {
        const std::string X = IntToStr(x);
        s += EtiquetaEPL_Texto(X + ",145,2,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 16));
        s += EtiquetaEPL_Texto(X + ",125,2,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 17, 51));
        s += EtiquetaEPL_Barras(X + ",105,2,2,2,5,40,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(X + ",55,2,2,1,1,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(X + ",25,2,2,2,1,N", EtiquetasEPL_Moeda(d.PrecoVenda));
    }
    return s + EtiquetasEPL_P(d) + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_XHQ(const TEtiquetaAntigaDados& d)
{
    const std::string grupo = Trim(d.Grupo), refe = Trim(d.Referencia);
    std::string s = EtiquetaEPL_Linha("N");
    for (int dx : {0, 300, 600}) {
        auto T = [&](const char* p, const std::string& v) { s += EtiquetaEPL_Texto(EtiquetasEPL_Desloca(p, dx), v); };
        auto B = [&](const char* p, const std::string& v) { s += EtiquetaEPL_Barras(EtiquetasEPL_Desloca(p, dx), v); };
        T("220,410,2,1,1,1,N", grupo);
        T("200,385,2,1,1,2,N", refe);
        T("200,355,2,1,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 14));
        T("200,335,2,1,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 15, 43));
        B("215,290,2,2,2,5,40,N", d.CodigoEGrade);
        T("190,230,2,2,1,1,N", d.CodigoEGrade);
        T("220,190,2,1,2,0,N", "Ruva Tenso");
        T("220,130,2,1,1,1,N", refe);
        T("200,110,2,1,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 25));
        B("215,90,2,2,2,5,40,N", d.CodigoEGrade);
        T("200,40,2,1,1,1,N", d.CodigoEGrade);
        T("220,20,2,1,2,0,N", "Ruva Tenso");
    }
    return s + EtiquetasEPL_P(d) + EtiquetaEPL_Linha("N");
}

namespace {

// The two-across lines of list A and of "ZGQ": the same rows, at their own columns; ZGQ prints the price on
// label 2 only.
std::string EtiquetasEPL_DuasColunas(const TEtiquetaAntigaDados& d, int xTexto1, int xBarras1, int xTamanho1,
                                     bool precoNaPrimeira)
{
    const std::string grupo = Trim(d.Grupo), refe = Trim(d.Referencia), data = core::Data_Texto(d.DataHoje);
    std::string s;
    const int texto[2] = {xTexto1, 520}, barras[2] = {xBarras1, 560}, tamanho[2] = {xTamanho1, 660};
    for (int i = 0; i < 2; ++i) {
        const std::string T = IntToStr(texto[i]), B = IntToStr(barras[i]);
        s += EtiquetaEPL_Texto(T + ",35,0,2,1,1,N", grupo);
        s += EtiquetaEPL_Texto(T + ",55,0,2,1,1,N", refe);
        s += EtiquetaEPL_Texto(T + ",85,0,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 16));
        s += EtiquetaEPL_Texto(T + ",105,0,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 17, 51));
        s += EtiquetaEPL_Barras(B + ",130,0,2,2,5,60,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(B + ",200,0,3,1,1,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(IntToStr(tamanho[i]) + ",220,0,5,1,1,N", EtiquetaAntiga_Tamanho(d));
        if (i == 1 || precoNaPrimeira)
            s += EtiquetaEPL_Texto(T + ",250,0,3,1,1,N", EtiquetasEPL_Moeda(d.PrecoVenda));
        s += EtiquetaEPL_Texto(T + ",270,0,3,1,1,N", data);
    }
    return s + EtiquetasEPL_P(d) + EtiquetaEPL_Linha("N");
}

} // namespace

std::string EtiquetaEPL_ListaA(const TEtiquetaAntigaDados& d)
{
    return EtiquetasEPL_DuasColunas(d, 190, 230, 340, true);
}

std::string EtiquetaEPL_ZGQ(const TEtiquetaAntigaDados& d)
{
    return EtiquetasEPL_DuasColunas(d, 210, 250, 360, false);
}

std::string EtiquetaEPL_TresColunas(const TEtiquetaAntigaDados& d)
{
    std::string s;
    for (int i = 0; i < 3; ++i) {
        const std::string T = IntToStr(35 + 280 * i + (i == 2 ? 10 : 0)), B = IntToStr(65 + 290 * i);
        s += EtiquetaEPL_Texto(T + ",1,0,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 18));
        s += EtiquetaEPL_Texto(T + ",31,0,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 19, 36));
        s += EtiquetaEPL_Barras(B + ",51,0,2,2,5,60,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(B + ",119,0,3,1,1,N", d.CodigoEGrade);
        if (d.Preco != TEtiquetaAntigaPreco::NaoImprime)
            s += EtiquetaEPL_Texto(B + ",138,0,3,1,1,N", EtiquetasEPL_Moeda(d.PrecoVenda));
    }
    return s + EtiquetasEPL_P(d) + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_ListaC(const TEtiquetaAntigaDados& d)
{
    std::string s = EtiquetaEPL_Linha("N");
    for (int x : {120, 460}) {
        const std::string T = IntToStr(x), B = IntToStr(x + 40);
        s += EtiquetaEPL_Texto(T + ",05,0,2,1,1,N", Trim(d.Grupo));
        s += EtiquetaEPL_Texto(T + ",30,0,2,1,1,N", d.Referencia);
        s += EtiquetaEPL_Texto(T + ",50,0,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 17));
        s += EtiquetaEPL_Texto(T + ",70,0,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 18, 35));
        s += EtiquetaEPL_Barras(B + ",90,0,2,2,5,60,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(B + ",160,0,3,1,1,N", d.CodigoEGrade);
    }
    return s + EtiquetasEPL_P(d) + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_QEZ(const TEtiquetaAntigaDados& d, const std::string& pCor, int n)
{
    const std::string refe = "Ref.: " + Trim(d.Referencia);
    std::string s = EtiquetaEPL_Linha("N");
    s += EtiquetaEPL_Texto("190,300,3,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 23));
    s += EtiquetaEPL_Texto("210,300,3,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 24, 46));
    s += EtiquetaEPL_Texto("240,300,3,2,1,1,N", "Cor: " + Trim(pCor));
    s += EtiquetaEPL_Texto("260,300,3,2,1,1,N", refe);
    s += EtiquetaEPL_Barras("300,245,3,2,2,5,60,N", d.CodigoEGrade);
    s += EtiquetaEPL_Texto("370,250,3,2,1,2,N", d.CodigoEGrade);
    s += EtiquetaEPL_Texto("420,100,3,5,1,1,N", EtiquetaAntiga_Tamanho(d));
    s += EtiquetaEPL_Texto("460,300,3,2,1,1,N", core::Data_Texto(d.DataHoje));
    s += EtiquetaEPL_Texto("570,300,3,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 23));
    s += EtiquetaEPL_Texto("590,300,3,2,1,1,N", EtiquetaAntiga_Parte(Trim(d.Descricao), 24, 46));
    s += EtiquetaEPL_Texto("610,300,3,2,1,1,N", refe);
    s += EtiquetaEPL_Barras("630,245,3,2,2,5,45,N", d.CodigoEGrade);
    s += EtiquetaEPL_Texto("685,250,3,2,1,2,N", d.CodigoEGrade);
    if (d.Preco == TEtiquetaAntigaPreco::Venda)
        s += EtiquetaEPL_Texto("710,300,3,2,1,1,N", Trim(core::FormataCurrCasas(2, d.PrecoVenda, true)));
    else if (d.Preco == TEtiquetaAntigaPreco::Promocao)
        s += EtiquetaEPL_Texto("710,300,3,2,1,1,N", core::FormataCurrCasas(2, d.PrecoPromocao, false));
    return s + EtiquetaEPL_Linha("P" + IntToStr(n)) + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_XWPonto(const TEtiquetaAntigaDados& d)
{
    std::string s = EtiquetaEPL_Linha("N");
    s += EtiquetaEPL_Texto("350,5,0,2,1,1,N", "XW. LUNE");
    s += EtiquetaEPL_Texto("190,30,0,2,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 38));
    s += EtiquetaEPL_Texto("190,60,0,2,1,1,N", "Grupo: " + Trim(d.Grupo));
    s += EtiquetaEPL_Texto("190,90,0,2,1,1,N", "Ref.: " + Trim(d.Referencia));
    s += EtiquetaEPL_Barras("300,130,0,2,2,5,60,N", d.CodigoEGrade);
    s += EtiquetaEPL_Texto("325,210,0,2,1,1,N", d.CodigoEGrade);
    s += EtiquetaEPL_Texto("500,120,0,2,1,3,N", d.Numero);
    Currency preco;
    if (EtiquetasEPL_Preco(d, preco))
        s += EtiquetaEPL_Texto("625,75,1,2,1,1,N", EtiquetasEPL_Moeda(preco));
    return s + EtiquetaEPL_Linha("P1") + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_Quvi(const TEtiquetaAntigaDados& d, int n)
{
    const std::string tam = EtiquetaAntiga_Tamanho(d);
    std::string s = EtiquetaEPL_Linha("N") + EtiquetaEPL_Linha("R0,0") + EtiquetaEPL_Linha("N");
    s += EtiquetaEPL_Texto("670,80,1,4,2,2,N", "QUVi");
    s += EtiquetaEPL_Texto("620,1,1,1,1,1,N", "TROCA VALIDA SOMENTE C/ ES-");
    s += EtiquetaEPL_Texto("600,1,1,1,1,1,N", "TA ETIQUETA FIXA EM 15 DIAS");
    s += EtiquetaEPL_Texto("520,1,1,1,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 16));
    s += EtiquetaEPL_Texto("500,1,1,1,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 17, 51));
    s += EtiquetaEPL_Texto("480,1,1,2,1,1,N", "COR: " + d.Cor);
    s += EtiquetaEPL_Texto("460,1,1,2,1,1,N", "TAM: " + tam);
    s += EtiquetaEPL_Barras("400,50,1,2,2,5,90,N", d.CodigoEGrade);
    s += EtiquetaEPL_Texto("300,90,1,2,1,1,N", d.Referencia);
    s += EtiquetaEPL_Barras("255,50,1,2,2,5,50,N", d.CodigoEGrade);
    s += EtiquetaEPL_Texto("190,80,1,2,1,1,N", d.Referencia);
    if (d.Preco == TEtiquetaAntigaPreco::Venda)
        s += EtiquetaEPL_Texto("160,140,1,3,1,1,N", "R$ " + core::FormataCurrCasas(2, d.PrecoVenda, true));
    s += EtiquetaEPL_Texto("160,30,1,3,1,2,N", tam);
    return s + EtiquetaEPL_Linha("P" + IntToStr(n)) + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_ZofreFolha(const TEtiquetaAntigaDados& d)
{
    const std::string d1 = EtiquetaAntiga_Parte(d.Descricao, 1, 18), d2 = EtiquetaAntiga_Parte(d.Descricao, 19, 36);
    const std::string refe = "REFE " + d.Referencia, tam = core::TextoCopia(d.Numero, 2, 2);
    const std::string preco = core::FormataCurrCasas(2, d.PrecoVenda, true);
    const std::string quarto = core::FormataCurrCasas(2, Currency::DeFracao(d.PrecoVenda.Bruto(), 4), true);
    std::string s = EtiquetaEPL_Linha("N");
    for (int i = 0; i < 3; ++i) {
        const int x = i == 0 ? 1 : 280 + 290 * (i - 1);
        const std::string X = IntToStr(x);
        s += EtiquetaEPL_Texto(X + ",75,0,2,1,1,N", d1);
        s += EtiquetaEPL_Texto(X + ",95,0,2,1,1,N", d2);
        s += EtiquetaEPL_Texto(X + ",115,0,3,1,1,N", refe);
        s += EtiquetaEPL_Barras(IntToStr(i == 0 ? 3 : x) + ",140,0,2,2,5,60,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(IntToStr(i == 0 ? 30 : x + 30) + ",210,0,2,1,1,N", d.CodigoEGrade);
        s += EtiquetaEPL_Texto(IntToStr(180 + 280 * i + (i == 2 ? 10 : 0)) + ",150,0,4,1,2,C", tam);
        s += EtiquetaEPL_Texto(X + ",265,0,2,1,1,N", d1);
        s += EtiquetaEPL_Texto(X + ",285,0,2,1,1,N", d2);
        s += EtiquetaEPL_Texto(X + ",305,0,2,1,1,N", refe);
        s += EtiquetaEPL_Texto(X + ",340,0,4,1,1,C", "4 X R$ " + quarto);
        s += EtiquetaEPL_Texto(X + ",370,0,2,1,1,N", preco + "  A Vista");
    }
    return s + EtiquetaEPL_Linha("P1") + EtiquetaEPL_Linha("N");
}

std::string EtiquetaEPL_CorQEZ(TFDConnection& pConexao, const std::string& pCodigoEGrade)
{
    TFDQuery q(pConexao);
    q.SQL("select C.NOME_COR from PROD01 P join PROD01_COR C on C.COD_COR = P.COD_COR where P.CODPROD = :CODPROD");
    q.ParamByName("CODPROD").AsString(core::TextoCopia(pCodigoEGrade, 1, 5));
    q.Open();
    return q.Eof() ? std::string() : q.FieldByName("NOME_COR").AsString();
}

std::vector<TEtiquetaQZXLinha> EtiquetaQZX_Linhas(const std::string& pCodigoEGrade, int pQuantidade,
                                                  bool pGradeCompleta)
{
    static const std::pair<const char*, int> fatores[] = {
        {"026", 1}, {"027", 1}, {"028", 2}, {"029", 2}, {"030", 2}, {"031", 2}, {"032", 2},
        {"033", 2}, {"034", 2}, {"035", 6}, {"036", 8}, {"037", 6}, {"038", 4}, {"039", 2},
    };
    const int base = pQuantidade;
    const std::string codigo = core::TextoCopia(pCodigoEGrade, 1, 5);
    std::vector<TEtiquetaQZXLinha> r;
    auto acrescentar = [&](const std::string& numero, int64_t qt) {
        if (qt > 0)
            r.push_back({codigo, numero, "", int(std::min<int64_t>(qt, INT32_MAX)), false});
    };
    if (pGradeCompleta)
        for (const auto& [numero, fator] : fatores)
            acrescentar(numero, int64_t(base) * fator);
    else
        acrescentar(core::TextoCopia(pCodigoEGrade, 6, 3), base);
    return r;
}

void EtiquetaQZX_LerEstoque(TFDConnection& pConexao, std::vector<TEtiquetaQZXLinha>& pLinhas)
{
    TFDQuery q(pConexao);
    q.SQL("select CODBARRA from QTDA01 where CODPROD = :CODPROD and NUMERO = :NUMERO");
    for (TEtiquetaQZXLinha& l : pLinhas) {
        q.Close();
        q.ParamByName("CODPROD").AsString(l.CodProd);
        q.ParamByName("NUMERO").AsString(l.Numero);
        q.Open();
        l.Existe = !q.Eof();
        if (l.Existe)
            l.CodBarras = Trim(q.FieldByName("CODBARRA").AsString());
    }
    q.Close();
}

std::string EtiquetaEPL_QZX(const TEtiquetaAntigaDados& d, const std::vector<TEtiquetaQZXLinha>& pLinhas)
{
    std::vector<const TEtiquetaQZXLinha*> ordem;
    for (const TEtiquetaQZXLinha& l : pLinhas)
        ordem.push_back(&l);
    std::stable_sort(ordem.begin(), ordem.end(), [](const TEtiquetaQZXLinha* a, const TEtiquetaQZXLinha* b) {
        return a->CodProd + a->Numero < b->CodProd + b->Numero;
    });
    std::string s;
    for (const TEtiquetaQZXLinha* l : ordem) {
        if (!l->Existe)
            continue;
        const std::string chave = l->CodProd + l->Numero;
        const std::string barras = l->CodBarras.empty() ? chave : l->CodBarras;
        if (!s.empty())
            s += kEtiquetasEPL_Fim;
        s += EtiquetaEPL_Linha("N");
        s += EtiquetaEPL_Texto("130,55,0,4,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 1, 35));
        s += EtiquetaEPL_Texto("130,95,0,4,1,1,N", EtiquetaAntiga_Parte(d.Descricao, 36, 70));
        s += EtiquetaEPL_Texto("130,140,0,2,2,2,N", "REF:" + Trim(d.Referencia));
        if (barras != chave)
            s += EtiquetaEPL_Texto("130,200,0,3,1,1,N", "Cod: " + chave);
        if (barras.size() == 8 && barras == chave) {
            s += EtiquetaEPL_Barras("130,225,0,2,2,5,60,N", barras);
            s += EtiquetaEPL_Texto("130,300,0,3,1,1,N", barras);
        } else
            s += EtiquetaEPL_Barras("130,225,0,E30,2,4,59,B", barras);
        if (d.Preco != TEtiquetaAntigaPreco::NaoImprime)
            s += EtiquetaEPL_Texto("130,275,0,3,1,1,N", EtiquetasEPL_Moeda(d.PrecoVenda));
        s += EtiquetaEPL_Texto("370,260,0,5,1,1,N", core::TextoCopia(chave, 7, 2));
        s += "GG500,130,\"" + EtiquetasEPL_Dado(d.Referencia + "_00") + "\"" + kEtiquetasEPL_Fim;
        s += EtiquetaEPL_Linha("P" + IntToStr(l->Qt));
        s += EtiquetaEPL_Linha("N");
    }
    // The block's last N ends without a line break.
    if (!s.empty())
        s.resize(s.size() - kEtiquetasEPL_Fim.size());
    return s;
}

} // namespace etiquetas
