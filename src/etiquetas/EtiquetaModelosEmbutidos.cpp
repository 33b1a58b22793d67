// EtiquetaModelosEmbutidos.cpp
#include "etiquetas/EtiquetaModelosEmbutidos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "etiquetas/EtiquetaCampos.h"
#include "plataforma/sistema/SysUtils.h"
#include <array>
#include <functional>
#include <string>

namespace etiquetas {

namespace {

constexpr const char* kEmbutidosPadrao = "MODELO PROGRAMA PRE-PROGRAMADO";
// Left edges of the labels of a row: two across a 4-inch roll, three across.
constexpr std::array<int, 2> kEmbutidosDois = {0, 416};
constexpr std::array<int, 3> kEmbutidosTres = {0, 280, 560};

TEtiquetaModelo EmbutidosModelo(int pId, const char* pDescricao, int pPorLinha, const char* pConfiguracao)
{
    TEtiquetaModelo m;
    m.Id = pId;
    m.Descricao = pDescricao;
    m.QtEtqPorLinha = pPorLinha;
    m.ComandoConfiguracao = pConfiguracao;
    m.ComandoQtLinha = "P<QtEtiq>";
    m.ParcelaQt = 1;
    return m;
}

// Lays the items of one model in order. A field text has "#" where its label's number goes ("<Descricao#>" of
// label 2 is stored as "<Descricao2>"); coordinates are in dots from the current label's left edge. A mirrored
// model (text turned 180°, or the other way round from a sibling layout) is given as read upright and turned here
// inside its label's box.
class TEmbutidosMontador {
public:
    TEmbutidosMontador(TEtiquetaModelo& pModelo, int pRotacao) : m_modelo(pModelo), m_rotacao(pRotacao) {}

    TEmbutidosMontador& Espelhar(int pLargura, int pAltura)
    {
        m_largura = pLargura;
        m_altura = pAltura;
        return *this;
    }
    // The label the next items belong to, and its left edge.
    TEmbutidosMontador& Rotulo(int pNr, int pEsquerda)
    {
        m_nr = pNr;
        m_esquerda = pEsquerda;
        return *this;
    }
    // An EPL2 text command: font, horizontal and vertical multipliers; pRotacao -1 is the model's.
    TEmbutidosMontador& Texto(int x, int y, const std::string& pCampo, int pIni, int pQt, int pFonte = 2, int h = 1,
                              int v = 1, int pRotacao = -1)
    {
        Item("A" + Posicao(x, y) + "," + std::to_string(pRotacao < 0 ? m_rotacao : pRotacao) + "," +
                 std::to_string(pFonte) + "," + std::to_string(h) + "," + std::to_string(v) + ",N",
             pCampo, pIni, pQt);
        return *this;
    }
    // An EPL2 barcode command: kind ("2" interleaved 2 of 5 for code-and-grade, "<CodBarra>" for the kind of the
    // stored barcode), height, readable text under it, narrow and wide bars.
    TEmbutidosMontador& Barra(int x, int y, const std::string& pCampo, int pIni, int pQt, const std::string& pTipo,
                              int pAltura, bool pLegivel = false, int pEstreita = 2, int pLarga = 5)
    {
        Item("B" + Posicao(x, y) + "," + std::to_string(m_rotacao) + "," + pTipo + "," + std::to_string(pEstreita) +
                 "," + std::to_string(pLarga) + "," + std::to_string(pAltura) + "," + (pLegivel ? "B" : "N"),
             pCampo, pIni, pQt);
        return *this;
    }
    // A command written as it stands.
    TEmbutidosMontador& Comando(const std::string& pComando, const std::string& pCampo = "", int pIni = 1,
                                int pQt = 0)
    {
        Item(pComando, pCampo, pIni, pQt);
        return *this;
    }

private:
    std::string Posicao(int x, int y) const
    {
        if (m_largura > 0) {
            x = m_largura - x;
            y = m_altura - y;
        }
        return std::to_string(m_esquerda + x) + "," + std::to_string(y);
    }
    void Item(const std::string& pComando, std::string pCampo, int pIni, int pQt)
    {
        for (char& c : pCampo)
            if (c == '#')
                c = char('0' + m_nr);
        m_modelo.Itens.push_back({int(m_modelo.Itens.size()) + 1, m_nr, pComando, pCampo, pIni, pQt});
    }

    TEtiquetaModelo& m_modelo;
    int m_rotacao;
    int m_nr = 1, m_esquerda = 0;
    int m_largura = 0, m_altura = 0;  // 0: not mirrored
};

// The dates a model prints, written when the screen opens.
struct TEmbutidosDatas {
    std::string curta, longa;  // "dd/mm/yy", "dd/mm/yyyy"
};

TEtiquetaModelo EmbutidosZUV(const TEmbutidosDatas& d)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 1, "N\r\nR55,0");
    TEmbutidosMontador e(m, 0);
    // One label a row, printed twice side by side: every item reads label 1.
    for (const int esquerda : kEmbutidosDois)
        e.Rotulo(1, esquerda)
            .Texto(10, 5, "<Grupo#>-<Refe#>", 1, 15)
            .Texto(10, 28, "<Descricao#>", 1, 17)
            .Texto(10, 48, "<Descricao#>", 18, 17)
            .Barra(20, 70, "<Codigo#>", 1, 8, "2", 50)
            .Texto(20, 124, "<Codigo#>", 1, 8)
            .Texto(290, 70, "<Codigo#>", 7, 2, 4, 2, 2)
            .Texto(10, 150, "R$<Preco#>", 1, 8, 3)
            .Texto(250, 155, d.curta, 1, 8, 1);
    return m;
}

TEtiquetaModelo EmbutidosKQW(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 3, "N");
    TEmbutidosMontador e(m, 2);
    e.Espelhar(260, 220);
    for (int n = 1; n <= 3; ++n)
        e.Rotulo(n, kEmbutidosTres[size_t(n - 1)])
            .Texto(8, 4, "<Descricao#>", 1, 18)
            .Texto(8, 24, "<Descricao#>", 19, 18)
            .Texto(8, 44, "Rf:<Refe#>", 1, n == 1 ? 15 : 18)
            .Barra(20, 64, "<Codigo#>", 1, 8, "2", 50)
            .Texto(20, 118, "<Codigo#>", 1, 8)
            .Texto(8, 144, "Rf:<Refe#>", 1, 18)
            .Barra(20, 164, "<Codigo#>", 1, 8, "2", 30)
            .Texto(20, 198, "<Codigo#>", 1, 8)
            .Texto(200, 112, "<Codigo#>", 7, 2, 4)
            .Texto(170, 198, "<Cor#>", 1, 7);
    return m;
}

TEtiquetaModelo EmbutidosKVQ(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(
        -1, kEmbutidosPadrao, 3, "I8,A,001\r\n\r\n\r\nQ400,024\r\nq863\r\nrN\r\nS3\r\nD13\r\nZT\r\nJF\r\nO\r\nf100\r\nN");
    TEmbutidosMontador e(m, 2);
    e.Espelhar(270, 390);
    const char* avisos[] = {"PRAZO P/ TROCAS EM", "30 DIAS  E SOMENTE", "COM A EMBALAGEM"};
    constexpr std::array<int, 3> esquerda = {0, 287, 574};  // three across q863
    for (int n = 1; n <= 3; ++n) {
        e.Rotulo(n, esquerda[size_t(n - 1)])
            .Texto(10, 10, "<Descricao#>", 1, 18)
            .Texto(10, 32, "<Descricao#>", 19, 18)
            .Texto(10, 60, "COR: <Cor#>", 1, 15)
            .Texto(10, 82, "REF: <Refe#>", 1, n == 1 ? 15 : 18)
            .Texto(190, 110, "<Codigo#>", 7, 2, 4, 2, 2)
            .Barra(20, 120, "<Codigo#>", 1, 8, "2", 70)
            .Texto(20, 196, "<Codigo#>", 1, 8);
        int y = 250;
        for (const char* aviso : avisos) {
            e.Texto(10, y, core::CentralizaTexto(UpperCase(aviso), 18), 1, 18);
            y += 22;
        }
    }
    return m;
}

TEtiquetaModelo EmbutidosZHQ(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 3, "N");
    TEmbutidosMontador e(m, 0);
    for (int n = 1; n <= 3; ++n)
        e.Rotulo(n, kEmbutidosTres[size_t(n - 1)])
            .Texto(16, 1, "<Descricao#>", 1, 18)
            .Texto(16, 21, "<Descricao#>", 19, 18)
            .Texto(16, 41, "Rf:<Refe#>", 1, n == 1 ? 15 : 18)
            .Barra(30, 62, "<Codigo#>", 1, 8, "2", 50)
            .Texto(30, 116, "<Codigo#>", 1, 8)
            .Texto(200, 62, "<Codigo#>", 7, 2, 4)
            .Texto(16, 138, "<Preco#>  A Vista", 1, 8, 3);
    return m;
}

TEtiquetaModelo EmbutidosQOX(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 2, "N");
    TEmbutidosMontador e(m, 0);
    for (int n = 1; n <= 2; ++n)
        e.Rotulo(n, kEmbutidosDois[size_t(n - 1)])
            .Texto(16, 1, "<Grupo#>", 1, 18)
            .Texto(16, 21, "<Descricao#>", 1, 18)
            .Texto(16, 41, "<Descricao#>", 19, 18)
            .Barra(30, 62, "<Codigo#>", 1, 8, "2", 60)
            .Texto(30, 126, "<Codigo#>", 1, 8)
            .Texto(230, 126, "<Preco#>", 1, 8, 3);
    return m;
}

TEtiquetaModelo EmbutidosQIZ(const TEmbutidosDatas& d)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 2,
                                        "I8,A,001\r\n\r\n\r\nQ336,024\r\nq831\r\nrN\r\nS3\r\nD7\r\nZT\r\nJF\r\nO\r\n"
                                        "R80,0\r\nf100\r\nN");
    TEmbutidosMontador e(m, 2);
    // Every item reads label 1, printed twice across the row, each copy beside its product picture.
    e.Rotulo(1, 0)
        .Comando("GW344,415,38,204", "<FotoProduto#>", 1, 18)
        .Comando("GW16,415,38,204", "<FotoProduto#>", 1, 18);
    e.Espelhar(320, 330);
    for (const int esquerda : {0, 328})
        e.Rotulo(1, esquerda)
            .Texto(10, 8, "<Descricao#>", 1, 18)
            .Texto(10, 30, "<Descricao#>", 19, 18)
            .Texto(10, 56, "Ref: <Refe#>", 1, 18)
            .Texto(10, 78, "Cor:<Cor#>", 1, 18)
            .Barra(20, 104, "<Codigo#>", 1, 18, "2", 60, true)
            .Texto(190, 190, "<TamanhoNome#>", 2, 18, 4, 2, 2)
            .Texto(10, 250, "R$ <Preco#>", 1, 18, 3)
            .Texto(300, 320, "Qiz Norel", 1, 18, 1, 1, 1, 3)
            .Texto(10, 300, d.curta, 1, 18, 1);
    return m;
}

TEtiquetaModelo EmbutidosKQX(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(
        -1, kEmbutidosPadrao, 2, "I8,A,001\r\n\r\nq831\r\nrN\r\nS4\r\nD13\r\nZT\r\nJF\r\nOD\r\nR16,0\r\nf100\r\nN");
    TEmbutidosMontador e(m, 2);
    e.Espelhar(390, 200);
    for (int n = 1; n <= 2; ++n) {
        e.Rotulo(n, kEmbutidosDois[size_t(n - 1)])
            .Barra(20, 10, "<Codigo#>", 1, 8, "2", 50, true)
            .Texto(20, 88, "Refe:<Refe#>", 1, 16)
            .Texto(10, 112, "<Descricao#>", 1, 30)
            .Texto(10, 134, "<Cor#>", 1, 30)
            .Texto(260, 10, "<Codigo#>", 6, 3, 4, 2, 2)
            .Texto(200, 160, "R$ <Preco#>", 1, 8, 3);
        // One command of label 1 draws the reversed boxes of both labels.
        if (n == 1)
            e.Comando("LE203,13,168,38\r\nLE603,15,169,38");
    }
    return m;
}

TEtiquetaModelo EmbutidosZOQ1(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, "TIVO RENSA", 2, "D13\r\nN");
    TEmbutidosMontador e(m, 0);
    for (int n = 1; n <= 2; ++n)
        e.Rotulo(n, kEmbutidosDois[size_t(n - 1)])
            .Texto(16, 4, "<Descricao#>", 1, 22)
            .Texto(16, 24, "<Descricao#>", 23, 22)
            // The reference from its first character: it is never 41 characters long.
            .Texto(16, 44, "Ref: <Refe#>", 1, 20)
            .Barra(30, 66, "<Codigo#>", 1, 8, "2", 60)
            .Texto(30, 130, "<Codigo#>", 1, 8)
            .Texto(200, 130, "R$ <Preco#>", 1, 8, 3);
    return m;
}

TEtiquetaModelo EmbutidosZOQ2(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(
        -2, "ZOQUEIROS", 3, "I8,A,001\r\n\r\n\r\nq831\r\nrN\r\nS4\r\nD8\r\nZT\r\nJF\r\nOD\r\nR8,0\r\nf100\r\nN");
    TEmbutidosMontador e(m, 0);
    constexpr std::array<int, 3> esquerda = {0, 272, 543};
    for (int n = 1; n <= 3; ++n)
        e.Rotulo(n, esquerda[size_t(n - 1)])
            .Texto(16, 1, "<Descricao#>", 1, 20)
            .Texto(16, 21, "<Descricao#>", 21, 20)
            .Texto(17, 41, "<Descricao#>", 41, 20)
            .Barra(29, 64, "<CodBarra#>", 1, 13, "<CodBarra>", 80, true, 2, 4);
    return m;
}

TEtiquetaModelo EmbutidosGrande(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, "GRANDE", 1, "Q583,019\r\nq831\r\nrN\r\nS4\r\nZT\r\nJB\r\nOD\r\nN");
    TEmbutidosMontador e(m, 0);
    e.Texto(20, 20, "<Descricao#>", 1, 50, 3).Barra(150, 80, "<CodBarra#>", 1, 13, "<CodBarra>", 200, true, 4, 8);
    return m;
}

TEtiquetaModelo EmbutidosPequena(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-2, "PEQUENA 2 POR LINHA", 1, "N\r\n");
    TEmbutidosMontador e(m, 0);
    // One label a row, printed twice side by side.
    for (const int esquerda : kEmbutidosDois)
        e.Rotulo(1, esquerda)
            .Texto(16, 8, "<Descricao#>", 1, 17)
            .Texto(16, 28, "<Descricao#>", 18, 17)
            .Barra(40, 52, "<CodBarra#>", 1, 13, "<CodBarra>", 70, true, 2, 4);
    return m;
}

// The layout of KWX (turned 270°), and of KXZ as its mirror (turned 90°).
void EmbutidosDeLado(TEmbutidosMontador& e, int n)
{
    e.Rotulo(n, kEmbutidosDois[size_t(n - 1)])
        .Texto(10, 290, "<Grupo#>", 1, 20)
        .Texto(34, 290, "<Refe#>", 1, 20)
        .Texto(58, 290, "<Descricao#>", 1, 22)
        .Texto(82, 290, "<Descricao#>", 23, 22)
        .Texto(106, 290, "<Descricao#>", 45, 15)
        .Barra(140, 290, "<Codigo#>", 1, 8, "2", 60)
        .Texto(206, 290, "<Codigo#>", 1, 5)
        .Texto(206, 150, "<Codigo#>", 7, 2, 4, 2, 2)
        .Texto(270, 290, "R$ <Preco#>", 1, 8, 3);
}

TEtiquetaModelo EmbutidosKWX(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 2, "D15\r\n\r\nN");
    TEmbutidosMontador e(m, 3);
    for (int n = 1; n <= 2; ++n)
        EmbutidosDeLado(e, n);
    return m;
}

TEtiquetaModelo EmbutidosKXZ(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 2, "N");
    TEmbutidosMontador e(m, 1);
    e.Espelhar(400, 300);
    for (int n = 1; n <= 2; ++n)
        EmbutidosDeLado(e, n);
    return m;
}

TEtiquetaModelo EmbutidosWIQ(const TEmbutidosDatas&)
{
    TEtiquetaModelo m = EmbutidosModelo(
        -1, kEmbutidosPadrao, 3, "Q416,024\r\nq831\r\nrN\r\nS4\r\nD7\r\nZT\r\nJF\r\nOD\r\nR16,0\r\nN");
    TEmbutidosMontador e(m, 1);
    for (int n = 1; n <= 3; ++n)
        e.Rotulo(n, kEmbutidosTres[size_t(n - 1)])
            .Texto(250, 10, "<Descricao#>", 1, 24)
            .Texto(226, 10, "<Descricao#>", 25, 24)
            .Texto(202, 10, "ref: <Refe#>", 1, 24)
            .Barra(170, 20, "<Codigo#>", 1, 8, "2", 60, true)
            .Texto(80, 20, "R$ <Preco#>", 1, 8, 3, 1, 2);
    return m;
}

TEtiquetaModelo EmbutidosVQX(const TEmbutidosDatas&)
{
    TEtiquetaModelo m =
        EmbutidosModelo(-1, kEmbutidosPadrao, 2, "Q384,019\r\nq831\r\nrN\r\nS4\r\nZT\r\nJB\r\nOD\r\nN");
    TEmbutidosMontador e(m, 1);
    for (int n = 1; n <= 2; ++n)
        e.Rotulo(n, kEmbutidosDois[size_t(n - 1)])
            .Texto(390, 10, "<Descricao#>", 1, 20)
            .Texto(366, 10, "<Descricao#>", 21, 20)
            .Texto(342, 10, "REF:<Refe#>", 1, 17)
            .Barra(310, 20, "<Codigo#>", 1, 8, "2", 60)
            .Texto(240, 20, "<Codigo#>", 1, 8)
            .Texto(210, 20, "VS<Preco#>", 1, 8, 3);
    return m;
}

TEtiquetaModelo EmbutidosKIQ(const TEmbutidosDatas& d)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 2, "N");
    TEmbutidosMontador e(m, 0);
    for (int n = 1; n <= 2; ++n)
        e.Rotulo(n, kEmbutidosDois[size_t(n - 1)])
            .Texto(16, 4, "<Descricao#>", 1, 16)
            .Texto(16, 24, "<Descricao#>", 17, 16)
            .Barra(30, 46, "<Codigo#>", 1, 8, "2", 60)
            .Texto(30, 110, "<Codigo#>", 1, 8)
            .Texto(250, 46, "<Codigo#>", 7, 2, 4, 2, 2)
            .Texto(16, 134, "R$ <Preco#>", 1, 8, 3)
            .Texto(250, 140, d.longa, 1, 10, 1);
    return m;
}

// The three-across layout of ZKX; ZOJ writes "R$ " before the price and adds the reference.
TEtiquetaModelo EmbutidosTresColunas(bool pComReferencia)
{
    TEtiquetaModelo m = EmbutidosModelo(-1, kEmbutidosPadrao, 3, "N");
    TEmbutidosMontador e(m, 0);
    constexpr std::array<int, 3> texto = {35, 315, 605}, codigo = {65, 355, 645};
    for (int n = 1; n <= 3; ++n) {
        const int a = texto[size_t(n - 1)], b = codigo[size_t(n - 1)];
        e.Rotulo(n, 0)
            .Texto(a, 1, "<Descricao#>", 1, 18)
            .Texto(a, 31, "<Descricao#>", 19, 18)
            .Barra(b, 51, "<Codigo#>", 1, 8, "2", 60)
            .Texto(b, 119, "<Codigo#>", 1, 8, 3)
            .Texto(b, 138, pComReferencia ? "R$ <Preco#>" : "<Preco#>", 1, 8, 3);
        if (pComReferencia)
            e.Texto(a, 160, "<Refe#>", 1, 15);
    }
    return m;
}

struct TEmbutidosPerfil {
    std::vector<std::string> perfis;
    std::vector<std::function<TEtiquetaModelo(const TEmbutidosDatas&)>> modelos;
};

const std::vector<TEmbutidosPerfil>& EmbutidosPerfis()
{
    static const std::vector<TEmbutidosPerfil> perfis = {
        {{"ZUV"}, {EmbutidosZUV}},
        {{"KQW"}, {EmbutidosKQW}},
        {{"KVQ"}, {EmbutidosKVQ}},
        {{"ZHQ"}, {EmbutidosZHQ}},
        {{"QOX"}, {EmbutidosQOX}},
        {{"QIZ"}, {EmbutidosQIZ}},
        {{"KQX"}, {EmbutidosKQX}},
        {{"ZOQ"}, {EmbutidosZOQ1, EmbutidosZOQ2}},
        {{"QZV", "QW "}, {EmbutidosGrande, EmbutidosPequena}},
        {{"KWX"}, {EmbutidosKWX}},
        {{"KXZ"}, {EmbutidosKXZ}},
        {{"WIQ"}, {EmbutidosWIQ}},
        {{"VQX"}, {EmbutidosVQX}},
        {{"KIQ"}, {EmbutidosKIQ}},
        {{"ZOJ"}, {[](const TEmbutidosDatas&) { return EmbutidosTresColunas(true); }}},
        {{"ZKX"}, {[](const TEmbutidosDatas&) { return EmbutidosTresColunas(false); }}},
    };
    return perfis;
}

} // namespace

std::vector<TEtiquetaModelo> EtiquetaModelosEmbutidos(TDateTime pDataHoje)
{
    if (estado::Empresa_Perfil("ZKX") && estado::empresa.vEmpresa.find("ZOFRE") != std::string::npos)
        return {};
    const TEmbutidosDatas datas{EtiquetaCampos_DataCurta(pDataHoje), core::Data_Texto(pDataHoje)};
    std::vector<TEtiquetaModelo> r;
    for (const TEmbutidosPerfil& p : EmbutidosPerfis())
        for (const std::string& perfil : p.perfis)
            if (estado::Empresa_Perfil(perfil))
                for (const auto& modelo : p.modelos)
                    r.push_back(modelo(datas));
    return r;
}

bool EtiquetaModelosEmbutidos_OcultarPreco() { return estado::Empresa_PerfilEntre({"KQW", "KVQ"}); }

void EtiquetaModelosEmbutidos_Instalar(TVirtualTable& pModelos, TVirtualTable& pItens, TDateTime pDataHoje)
{
    EtiquetaModelos_ParaTabelas(EtiquetaModelosEmbutidos(pDataHoje), pModelos, pItens);
}

} // namespace etiquetas
