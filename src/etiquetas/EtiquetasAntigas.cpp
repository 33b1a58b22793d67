// EtiquetasAntigas.cpp - the older barcode-label screen's layouts as the bytes of the label stream.
#include "etiquetas/EtiquetasAntigas.h"
#include "core/bibliotecaTexto.h"
#include "etiquetas/EtiquetasArgox.h"
#include "etiquetas/EtiquetasEPL.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/uDmMasterFireDAC.h"
#include <algorithm>
#include <string>

namespace etiquetas {

namespace {

// A layout written once per label: a count beyond what a Q line holds would only fill the memory.
constexpr int kEtiquetasAntigas_Maximo = 9999;

std::string EtiquetasAntigas_Repetir(const std::string& pUma, int n)
{
    if (n > kEtiquetasAntigas_Maximo)
        throw Exception("Quantidade de etiquetas acima de " + std::to_string(kEtiquetasAntigas_Maximo) + ": " +
                        std::to_string(n) + ".");
    std::string s;
    s.reserve(pUma.size() * size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        s += pUma;
    return s;
}

std::string EtiquetasAntigas_Texto(TFDConnection& pConexao, TEtiquetaAntigaLayout pLayout,
                                   const TEtiquetaAntigaDados& d)
{
    using L = TEtiquetaAntigaLayout;
    switch (pLayout) {
    case L::Argox:
        return EtiquetaArgox_Imprime(d);
    case L::Zofre: {
        // Code-and-grade is made here from the code edit and the grade number.
        TEtiquetaAntigaDados z = d;
        z.CodigoEGrade = core::TextoCopia(d.CodProd, 1, 5) + d.Numero;
        return EtiquetasAntigas_Repetir(EtiquetaEPL_ZofreFolha(z), EtiquetaAntiga_Dividir(d.Quantidade, 3));
    }
    case L::Quvi:
        return EtiquetaEPL_Quvi(d, d.Quantidade);
    case L::QZX: {
        auto linhas = EtiquetaQZX_Linhas(d.CodigoEGrade, d.Quantidade, d.GradeCompleta);
        EtiquetaQZX_LerEstoque(pConexao, linhas);
        return EtiquetaEPL_QZX(d, linhas);
    }
    case L::ZWJ:
        return EtiquetasAntigas_Repetir(EtiquetaArgox_ZWJ(d), d.Quantidade);
    case L::XWPonto:
        return EtiquetasAntigas_Repetir(EtiquetaEPL_XWPonto(d), d.Quantidade);
    case L::XWEspaco:
        return d.Quantidade > 0
                   ? EtiquetasAntigas_Repetir(
                         EtiquetaZPL_XW(d, EtiquetaZPL_Fornecedor(pConexao, d.CodigoEGrade)), d.Quantidade)
                   : std::string();
    case L::QEZ:
        return EtiquetaEPL_QEZ(d, EtiquetaEPL_CorQEZ(pConexao, d.CodigoEGrade), d.Quantidade);
    case L::GKQ:
        return EtiquetaEPL_GKQ(d);
    case L::XHQ:
        return EtiquetaEPL_XHQ(d);
    case L::ListaA:
        return EtiquetaEPL_ListaA(d);
    case L::ZGQ:
        return EtiquetaEPL_ZGQ(d);
    case L::TresAcross:
        return EtiquetaEPL_TresColunas(d);
    case L::ListaC:
        return EtiquetaEPL_ListaC(d);
    case L::Geral:
        return EtiquetaEPL_Geral(d);
    }
    return std::string();
}

} // namespace

std::string EtiquetasAntigas_Montar(TFDConnection& pConexao, TEtiquetaAntigaLayout pLayout,
                                    const TEtiquetaAntigaDados& d)
{
    return Utf8ParaCp1252(EtiquetasAntigas_Texto(pConexao, pLayout, d));
}

std::string EtiquetasAntigas_Layout(TEtiquetaAntigaLayout pLayout, const TEtiquetaAntigaDados& d)
{
    return EtiquetasAntigas_Montar(shell::DmMasterFireDAC->ConexaoPrincipal, pLayout, d);
}

} // namespace etiquetas
