// EtiquetasArgox.cpp - the older barcode-label screen's PPLA / DPL and ZPL layouts.
#include "etiquetas/EtiquetasArgox.h"
#include "core/biblioteca.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"

namespace etiquetas {

namespace {

std::string EtiquetasArgox_SemQuebras(const std::string& s, const char* tambem)
{
    std::string r = s;
    for (char& c : r)
        if (c == '\r' || c == '\n' || (tambem && std::string(tambem).find(c) != std::string::npos))
            c = ' ';
    return r;
}

// " " followed by the price with two decimals and thousands grouping.
std::string EtiquetasArgox_Preco(Currency v)
{
    return " " + core::FormataCurrCasas(2, v, true);
}

// What each record of a three-across layout prints and at which of the label's columns.
enum class EtiquetasArgox_Coluna { Texto, Barras, Preco, Numero };
struct EtiquetasArgox_Campo {
    const char* inicio;  // the header's first 11 characters: rotation, font, sizes and row
    EtiquetasArgox_Coluna coluna;
    std::string dado;
};

// The columns of labels 1 to 3, by kind of record.
const char* const kEtiquetasArgox_Colunas[4][3] = {
    {"0015", "0160", "0305"},
    {"0030", "0175", "0320"},
    {"0125", "0270", "0415"},
    {"0072", "0217", "0362"},
};

std::string EtiquetasArgox_TresColunas(const std::vector<EtiquetasArgox_Campo>& pCampos)
{
    std::string s;
    for (int etiqueta = 0; etiqueta < 3; ++etiqueta)
        for (const EtiquetasArgox_Campo& c : pCampos) {
            std::string inicio = c.inicio;
            // Label 3's middle price sits two rows higher.
            if (etiqueta == 2 && c.coluna == EtiquetasArgox_Coluna::Preco && inicio.substr(7) == "0047")
                inicio = inicio.substr(0, 7) + "0045";
            s += EtiquetaArgox_Registro(inicio + kEtiquetasArgox_Colunas[int(c.coluna)][etiqueta], c.dado);
        }
    return s;
}

} // namespace

std::string EtiquetaArgox_Inicio()
{
    return EtiquetaEPL_Linha(std::string("\x02") + "L");
}

std::string EtiquetaArgox_Registro(const std::string& pCabecalho, const std::string& pDado)
{
    return EtiquetaEPL_Linha(pCabecalho + EtiquetasArgox_SemQuebras(pDado, nullptr));
}

TEtiquetaArgoxLayout EtiquetaArgox_Layout()
{
    if (estado::Empresa_Perfil("KWQ"))
        return TEtiquetaArgoxLayout::KWQ;
    if (EtiquetaArgox_PorTerco())
        return TEtiquetaArgoxLayout::Zivra;
    return TEtiquetaArgoxLayout::Geral;
}

bool EtiquetaArgox_PorTerco()
{
    return estado::empresa.vEmpresa.rfind("ZIVRA", 0) == 0 || estado::Empresa_Perfil("VQZ");
}

std::string EtiquetaArgox_Imprime(const TEtiquetaAntigaDados& d)
{
    const int quantidade = EtiquetaArgox_PorTerco() ? EtiquetaAntiga_Dividir(d.Quantidade, 3) : d.Quantidade;
    std::string s = EtiquetaArgox_Inicio();
    switch (EtiquetaArgox_Layout()) {
    case TEtiquetaArgoxLayout::KWQ:
        s += EtiquetaArgox_KWQ(d);
        break;
    case TEtiquetaArgoxLayout::Zivra:
        s += EtiquetaArgox_Zivra(d);
        break;
    case TEtiquetaArgoxLayout::Geral:
        s += EtiquetaArgox_Geral(d);
        break;
    }
    s += EtiquetaEPL_Linha("Q" + core::Str_ZerosAEsquerda(IntToStr(quantidade), 4));
    return s + EtiquetaEPL_Linha("E");
}

std::string EtiquetaArgox_Geral(const TEtiquetaAntigaDados& d)
{
    std::string s;
    auto par = [&](const char* inicio, const std::string& dado) {
        s += EtiquetaArgox_Registro(std::string(inicio) + "0010", dado);
        s += EtiquetaArgox_Registro(std::string(inicio) + "0165", dado);
    };
    par("10110000140", d.Grupo);
    par("10110000130", d.Referencia);
    par("10110000110", EtiquetaAntiga_Parte(d.Descricao, 1, 16));
    par("10110000100", EtiquetaAntiga_Parte(d.Descricao, 17, 51));
    s += EtiquetaEPL_Linha("H10") + EtiquetaEPL_Linha("D11");
    s += EtiquetaArgox_Registro("1D5203000550030", d.CodigoEGrade);
    s += EtiquetaArgox_Registro("1D5203000550185", d.CodigoEGrade);
    s += EtiquetaEPL_Linha("14110000035009001") + EtiquetaEPL_Linha("14110000035024501");
    par("12110000030", core::FormataMoeda(d.PrecoVenda));
    par("12110000015", core::Data_Texto(d.DataHoje));
    return s;
}

std::string EtiquetaArgox_Zivra(const TEtiquetaAntigaDados& d)
{
    using C = EtiquetasArgox_Coluna;
    const std::string minusc = LowerCase(d.Descricao);
    const std::string d1 = EtiquetaAntiga_Parte(minusc, 1, 18), d2 = EtiquetaAntiga_Parte(minusc, 19, 36);
    std::string s = EtiquetaArgox_Inicio() + EtiquetaEPL_Linha("D11") + EtiquetaEPL_Linha("H12");
    s += EtiquetasArgox_TresColunas({
        {"1D520100007", C::Barras, d.CodigoEGrade},
        {"11110000025", C::Texto, d2},
        {"11110000031", C::Texto, d1},
        {"1D520100052", C::Barras, d.CodigoEGrade},
        {"11110000070", C::Texto, d2},
        {"11110000080", C::Texto, d1},
        {"12110000096", C::Texto, d.Referencia},
        {"12110000096", C::Numero, " Nr." + d.Numero},
        {"1D520200113", C::Barras, d.CodigoEGrade},
        {"12110000148", C::Texto, d2},
        {"12110000158", C::Texto, d1},
    });
    if (d.Preco == TEtiquetaAntigaPreco::Venda) {
        const std::string preco = EtiquetasArgox_Preco(d.PrecoVenda);
        for (int etiqueta = 0; etiqueta < 3; ++etiqueta)
            for (const char* linha : {"0002", "0047", "0095"}) {
                const std::string l = etiqueta == 2 && std::string(linha) == "0047" ? "0045" : linha;
                s += EtiquetaArgox_Registro("4211000" + l + kEtiquetasArgox_Colunas[2][etiqueta], preco);
            }
    }
    return s;
}

std::string EtiquetaArgox_KWQ(const TEtiquetaAntigaDados& d)
{
    using C = EtiquetasArgox_Coluna;
    const std::string minusc = LowerCase(d.Descricao), codigo = EtiquetaAntiga_Codigo(d);
    const std::string d1 = EtiquetaAntiga_Parte(minusc, 1, 18), d2 = EtiquetaAntiga_Parte(minusc, 19, 36);
    const std::string preco = EtiquetasArgox_Preco(d.PrecoVenda);
    return EtiquetasArgox_TresColunas({
        {"1D520100004", C::Barras, codigo},
        {"11110000022", C::Texto, d2},
        {"11110000029", C::Texto, d1},
        {"42110000002", C::Preco, preco},
        {"1D520100049", C::Barras, codigo},
        {"11110000067", C::Texto, d2},
        {"11110000077", C::Texto, d1},
        {"42110000047", C::Preco, preco},
        {"12110000093", C::Texto, d.Referencia},
        {"12110000093", C::Numero, " Nr." + d.Numero},
        {"42110000095", C::Preco, preco},
        {"1D520200110", C::Barras, codigo},
        {"12110000145", C::Texto, d2},
        {"12110000155", C::Texto, d1},
    });
}

std::string EtiquetaArgox_ZWJ(const TEtiquetaAntigaDados& d)
{
    const std::string maiusc = UpperCase(d.Descricao);
    const std::string d1 = EtiquetaAntiga_Parte(maiusc, 1, 18), d2 = EtiquetaAntiga_Parte(maiusc, 19, 36);
    const std::string preco = EtiquetasArgox_Preco(d.PrecoVenda), numero = " Nr." + d.Numero;
    std::string s = EtiquetaArgox_Inicio() + EtiquetaEPL_Linha("D11") + EtiquetaEPL_Linha("H12");
    // Label 2 sits 175 dots right of label 1, but for its price, 170.
    for (int dx : {0, 175}) {
        auto coluna = [dx](int x) { return core::IntParaStrZeros(x + dx, 4); };
        s += EtiquetaArgox_Registro("12110000045" + coluna(25), d.Referencia);
        s += EtiquetaArgox_Registro("12110000045" + coluna(82), numero);
        s += EtiquetaArgox_Registro("42110000065" + core::IntParaStrZeros(dx ? 315 : 145, 4), preco);
        s += EtiquetaArgox_Registro("1D520200065" + coluna(40), d.CodigoEGrade);
        s += EtiquetaArgox_Registro("12110000100" + coluna(25), d2);
        s += EtiquetaArgox_Registro("12110000110" + coluna(25), d1);
    }
    return s + EtiquetaEPL_Linha("E");
}

std::string EtiquetaZPL_Fornecedor(TFDConnection& pConexao, const std::string& pCodigoEGrade)
{
    TFDQuery q(pConexao);
    q.SQL("select F.NOME from PROD01 P join FORN01 F on F.CODFORN = P.CODFORN where P.CODPROD = :CODPROD");
    q.ParamByName("CODPROD").AsString(core::TextoCopia(pCodigoEGrade, 1, 5));
    q.Open();
    return q.Eof() ? std::string() : q.FieldByName("NOME").AsString();
}

std::string EtiquetaZPL_XW(const TEtiquetaAntigaDados& d, const std::string& pFornecedor)
{
    auto campo = [](const std::string& v) { return "^FD" + EtiquetasArgox_SemQuebras(v, "^~") + "^FS"; };
    // Only "Preço Venda" prints the sale price: both other choices print the promotional one.
    const Currency preco = d.Preco == TEtiquetaAntigaPreco::Venda ? d.PrecoVenda : d.PrecoPromocao;
    std::string s;
    for (const std::string& l : {
             std::string("^XA"), std::string("^FO215,45"), std::string("^A0,22,22"), std::string("^FDXW. LUNE^FS"),
             std::string("^FO50,70"), std::string("^A0,20,20"), campo(EtiquetaAntiga_Parte(d.Descricao, 1, 38)),
             std::string("^FO50,100"), std::string("^A0,20,20"), campo("GRUPO : " + Trim(d.Grupo)),
             std::string("^FO50,130"), std::string("^A0,20,20"),
             campo("REF.: " + Trim(d.Referencia) + "     --     " + core::TextoCopia(Trim(pFornecedor), 1, 3)),
             std::string("^FO70,160^BY2"), std::string("^BCN,60,Y,N,N"), campo(d.CodigoEGrade),
             std::string("^FO360,170"), std::string("^A0,28,28"), campo(d.Numero),
             std::string("^FO450,80"), std::string("^A0R,24,24"), campo(core::FormataMoeda(preco)),
             std::string("^XZ")})
        s += EtiquetaEPL_Linha(l);
    return s;
}

} // namespace etiquetas
