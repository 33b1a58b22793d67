/*
 * Turns an invoice into printable pages: an A4 form, a small label or a consumer receipt on a
 * paper roll, chosen by Danfe_Documento. On A4 each block function draws at a given height and
 * returns the height below it, so the blocks chain, and DanfeA4 runs that chain once on scrap
 * pages to learn how many items fit before it draws the real ones. The receipt is first built by
 * Danfce as a neutral list of lines, which DanfceRolo draws and Danfce_Linhas turns into tagged
 * text for a printer. The correction letter stands apart: it reads its facts from the event's XML
 * and measures its own text.
 */
#include "plataforma/dfe/Danfe.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/sistema/Currency.h"
#include <QImage>
#include <pugixml.hpp>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace dfe {

namespace {

constexpr double cMm = QR_UNIDADES_POR_MM;

std::string Dois(int v)
{
    char b[12];
    // The buffer holds the longest int, 11 characters with its sign, and the terminator.
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string DataTexto(TDateTime d)
{
    // Zero means that no date was given and prints as nothing, so the form shows an empty field.
    if (d == 0)
        return "";
    const TDataPartes p = DecodeDate(d);
    return Dois(p.dia) + "/" + Dois(p.mes) + "/" + std::to_string(p.ano);
}

// Unlike DataTexto this has no test for zero, and an unset time would print as midnight. The
// callers test first.
std::string HoraTexto(TDateTime d)
{
    const THoraPartes h = DecodeTime(d);
    return Dois(h.hora) + ":" + Dois(h.minuto) + ":" + Dois(h.segundo);
}

std::string DataHoraTexto(TDateTime d) { return d == 0 ? "" : DataTexto(d) + " " + HoraTexto(d); }

// "2026-12-17T10:00:00-03:00" as "17/12/2026 10:00:00".
std::string DataHoraDoLeiaute(const std::string& t)
{
    // Works by fixed positions and leaves the UTC offset out. Anything shorter than 19 characters,
    // an empty text included, is handed back unchanged.
    if (t.size() < 19)
        return t;
    return t.substr(8, 2) + "/" + t.substr(5, 2) + "/" + t.substr(0, 4) + " " + t.substr(11, 8);
}

// Puts the digits in the places of '#' and copies the other characters of the mask: "01310100"
// with "#####-###" gives "01310-100". It stops when the digits run out, so "01310" gets no
// trailing hyphen and an empty text stays empty. Digits beyond the mask are appended and not lost.
std::string Mascara(const std::string& digitos, const std::string& mascara)
{
    std::string r;
    size_t i = 0;
    for (char m : mascara) {
        if (i >= digitos.size())
            break;
        r += m == '#' ? digitos[i++] : m;
    }
    return r + digitos.substr(std::min(i, digitos.size()));
}

// The CNPJ wins when both are filled. A number of unexpected length is printed without a mask, so
// that it is not grouped wrongly.
std::string Documento(const std::string& cnpj, const std::string& cpf)
{
    if (!cnpj.empty())
        return cnpj.size() == 14 ? Mascara(cnpj, "##.###.###/####-##") : cnpj;
    return cpf.size() == 11 ? Mascara(cpf, "###.###.###-##") : cpf;
}

std::string ValorDanfe(Currency v) { return v.Formatar(2); }
// Decimals outside 0 to 4 are brought to the nearest limit, so a setting of 6 prints 4 of them.
std::string Numero(double v, int casas) { return Currency::DeDouble(v).Formatar(std::clamp(casas, 0, 4)); }

// The goods' origin comes first. The two Simples Nacional regimes go on with the CSOSN, the other
// regimes with the CST, so the column's content depends on the issuer and not on the item alone.
std::string CodigoImposto(const TNFe& nfe, const TDetItem& d)
{
    const std::string origem = OrigemMercadoria_Texto(d.imposto.ICMS.orig);
    if (nfe.Emit.CRT == crtSimplesNacional || nfe.Emit.CRT == crtSimplesExcessoReceita)
        return origem + CSOSNIcms_Texto(d.imposto.ICMS.CSOSN);
    return origem + CSTIcms_Texto(d.imposto.ICMS.CST);
}

// One page being laid out.
class TPaginaDanfe {
public:
    // Holds a reference to the page, so the page must stay where it is while this object is in
    // use. Adding a page to the same document may move it.
    explicit TPaginaDanfe(TQRPagina& p) : m_p(p) {}

    void Texto(double x, double y, double w, double h, const std::string& t, int tamanho = 7, bool negrito = false,
               TAlignment a = taLeftJustify)
    {
        TQRItem i;
        i.Tipo = qiTexto;
        i.Area = QRectF(x, y, w, h);
        i.Texto = t;
        // One face throughout, emphasis by size: the PDF embeds a single font and stays small.
        i.Tamanho = negrito ? tamanho + 1 : tamanho;
        i.Alinhamento = a;
        m_p.Itens.push_back(std::move(i));
    }
    void Retangulo(double x, double y, double w, double h)
    {
        TQRItem i;
        i.Tipo = qiRetangulo;
        i.Area = QRectF(x, y, w, h);
        m_p.Itens.push_back(std::move(i));
    }
    void Linha(double x, double y, double w)
    {
        TQRItem i;
        i.Tipo = qiLinha;
        i.Area = QRectF(x, y, w, 0);
        m_p.Itens.push_back(std::move(i));
    }
    void Imagem(double x, double y, double w, double h, QImage img)
    {
        TQRItem i;
        i.Tipo = qiImagem;
        i.Area = QRectF(x, y, w, h);
        i.Imagem = std::move(img);
        m_p.Itens.push_back(std::move(i));
    }
    // A framed field: its caption small at the top, the value under it.
    void Campo(double x, double y, double w, double h, const std::string& titulo, const std::string& valor,
               TAlignment a = taLeftJustify, int tamanho = 8, bool negrito = false)
    {
        // The value's box starts 10 below the top and is 11 lower than the frame. In the usual
        // height of 24 it has 13.
        Retangulo(x, y, w, h);
        Texto(x + 2, y + 1, w - 4, 9, titulo, 5);
        Texto(x + 2, y + 10, w - 4, h - 11, valor, tamanho, negrito, a);
    }
    // Lines cut at blanks to about the width (in characters of the size).
    double Paragrafo(double x, double y, double w, double altura, const std::string& t, int tamanho)
    {
        // A letter is taken to be 0.62 of the size wide on average: a width of 200 at size 6 gives
        // 200 / 3.72, thus 53 per line. The minimum of 10 keeps a very narrow column from
        // producing empty pieces, which would never use up the text.
        const size_t porLinha = size_t(std::max(10.0, w / (tamanho * 0.62)));
        std::string resto = t;
        double yy = y;
        // A line is begun only if it fits whole in the height. What is left over after the last
        // one is not printed.
        while (!resto.empty() && yy + tamanho * 1.4 <= y + altura) {
            std::string linha = resto.substr(0, porLinha);
            if (resto.size() > porLinha) {
                const size_t b = linha.rfind(' ');
                // A blank in the first half of the line is ignored, since cutting there would
                // leave the line mostly empty. With 53 per line the blank must lie beyond position
                // 26, otherwise the word is cut at the limit.
                if (b != std::string::npos && b > porLinha / 2)
                    linha.resize(b);
            }
            Texto(x, yy, w, tamanho * 1.4, linha, tamanho);
            // Moves on by the length really printed, after the cut. The blanks at the new start
            // are then dropped so that the next line begins with a word.
            resto = resto.substr(std::min(resto.size(), linha.size()));
            while (!resto.empty() && resto[0] == ' ')
                resto.erase(0, 1);
            yy += tamanho * 1.4;
        }
        return yy;
    }

private:
    TQRPagina& m_p;
};

// Gives a null image for an empty name and for a file that cannot be loaded. The callers test
// isNull and leave the picture out.
QImage Figura(const std::string& arquivo)
{
    QImage img;
    if (!arquivo.empty())
        img.load(QString::fromStdString(arquivo));
    return img;
}

// ---------------------------------------------------------------- DANFE on A4

constexpr double cX = 20, cLargura = 210 * cMm - 40;

// Draws the receipt stub, the issuer, the key and the protocol, and returns the height where the
// next block starts: 254, or 270 with the test environment's notice. That height must not depend
// on folha or folhas, because DanfeA4 measures with 1 of 1 before it knows the number of sheets.
double Cabecalho(TPaginaDanfe& pg, const TNFe& nfe, const TDanfeOpcoes& op, int folha, int folhas)
{
    const std::string chave = NFe_Chave(nfe);
    double y = 20;
    // Receipt stub.
    pg.Campo(cX, y, cLargura - 150, 40, "RECEBEMOS DE " + nfe.Emit.xNome +
                                             " OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADA AO LADO",
             "DATA DE RECEBIMENTO / IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", taLeftJustify, 6);
    pg.Retangulo(cX + cLargura - 150, y, 150, 40);
    pg.Texto(cX + cLargura - 150, y + 1, 150, 14, "NF-e", 9, true, taCenter);
    pg.Texto(cX + cLargura - 150, y + 14, 150, 12, "Nº " + Danfe_Numero(nfe.ide.nNF), 8, false, taCenter);
    // Pads the series to three digits by printing the tens and the last digit apart: 7 gives "00"
    // and "7", 123 gives "12" and "3".
    pg.Texto(cX + cLargura - 150, y + 26, 150, 12, "SÉRIE " + Dois(nfe.ide.serie / 10) + std::to_string(nfe.ide.serie % 10),
             8, true, taCenter);
    y += 50;

    // Issuer, DANFE box, key.
    const double wEmit = 300, wDanfe = 110, wChave = cLargura - wEmit - wDanfe;
    // Issuer, title and key stand in three boxes of equal height. The first two have fixed widths
    // and the key takes the rest, so widening one of them narrows the barcode.
    pg.Retangulo(cX, y, wEmit, 130);
    double xNome = cX + 4;
    // The logo takes the left 88 of the issuer's box and the texts are centred in what remains.
    // Without a logo they use the whole box.
    if (const QImage logo = Figura(op.Logo); !logo.isNull()) {
        pg.Imagem(cX + 4, y + 20, 80, 80, logo);
        xNome = cX + 88;
    }
    const auto& e = nfe.Emit.enderEmit;
    pg.Texto(xNome, y + 10, cX + wEmit - xNome - 4, 16, nfe.Emit.xNome, 10, true, taCenter);
    pg.Texto(xNome, y + 40, cX + wEmit - xNome - 4, 12, e.xLgr + ", " + e.nro + (e.xCpl.empty() ? "" : " " + e.xCpl), 7,
             false, taCenter);
    pg.Texto(xNome, y + 52, cX + wEmit - xNome - 4, 12, e.xBairro + " - " + Mascara(e.CEP, "#####-###"), 7, false,
             taCenter);
    pg.Texto(xNome, y + 64, cX + wEmit - xNome - 4, 12, e.xMun + " - " + e.UF + (e.fone.empty() ? "" : " Fone: " + e.fone),
             7, false, taCenter);

    const double xd = cX + wEmit;
    pg.Retangulo(xd, y, wDanfe, 130);
    pg.Texto(xd, y + 4, wDanfe, 16, "DANFE", 12, true, taCenter);
    pg.Texto(xd, y + 20, wDanfe, 10, "Documento Auxiliar da", 6, false, taCenter);
    pg.Texto(xd, y + 29, wDanfe, 10, "Nota Fiscal Eletrônica", 6, false, taCenter);
    pg.Texto(xd + 8, y + 44, 60, 10, "0 - ENTRADA", 6);
    pg.Texto(xd + 8, y + 54, 60, 10, "1 - SAÍDA", 6);
    pg.Retangulo(xd + 72, y + 42, 22, 22);
    pg.Texto(xd + 72, y + 44, 22, 18, nfe.ide.tpNF == tnSaida ? "1" : "0", 10, false, taCenter);
    pg.Texto(xd, y + 72, wDanfe, 12, "Nº " + Danfe_Numero(nfe.ide.nNF), 8, false, taCenter);
    pg.Texto(xd, y + 86, wDanfe, 12, "SÉRIE " + std::to_string(nfe.ide.serie), 8, true, taCenter);
    pg.Texto(xd, y + 100, wDanfe, 12, "FOLHA " + std::to_string(folha) + "/" + std::to_string(folhas), 8, false,
             taCenter);

    const double xc = xd + wDanfe;
    pg.Retangulo(xc, y, wChave, 130);
    // Drawn only for a complete key. Code 128-C packs digits in pairs, and 44 digits make 22 of
    // them. The image is made at three times the size of its box, 120 for a height of 40, to keep
    // the bars sharp in print.
    if (chave.size() == 44)
        pg.Imagem(xc + 10, y + 6, wChave - 20, 40, CodigoBarras_Code128C(chave, int((wChave - 20) * 3), 120));
    pg.Campo(xc, y + 52, wChave, 26, "CHAVE DE ACESSO", Danfe_ChaveFormatada(chave), taCenter, 8);
    pg.Texto(xc + 4, y + 84, wChave - 8, 12, "Consulta de autenticidade no portal nacional da NF-e", 7, false, taCenter);
    pg.Texto(xc + 4, y + 96, wChave - 8, 12, "www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora", 7,
             false, taCenter);
    y += 130;

    const std::string protocolo = nfe.procNFe.nProt.empty()
                                      ? ""
                                      : nfe.procNFe.nProt + " " + DataHoraDoLeiaute(nfe.procNFe.dhRecbto);
    pg.Campo(cX, y, wEmit + wDanfe, 24, "NATUREZA DA OPERAÇÃO", nfe.ide.natOp);
    pg.Campo(xc, y, wChave, 24, "PROTOCOLO DE AUTORIZAÇÃO DE USO", protocolo, taCenter);
    y += 24;
    const double t3 = cLargura / 3;
    pg.Campo(cX, y, t3, 24, "INSCRIÇÃO ESTADUAL", nfe.Emit.IE);
    pg.Campo(cX + t3, y, t3, 24, "INSC. ESTADUAL DO SUBST. TRIBUTÁRIO", nfe.Emit.IEST);
    pg.Campo(cX + 2 * t3, y, t3, 24, "CNPJ", Documento(nfe.Emit.CNPJ, nfe.Emit.CPF));
    y += 30;
    // The notice makes the heading 16 higher. The measuring pass runs through this same branch, so
    // the item count per page allows for it.
    if (nfe.ide.tpAmb == taHomologacao) {
        pg.Texto(cX, y, cLargura, 14, "NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", 9, true, taCenter);
        y += 16;
    }
    return y;
}

double Destinatario(TPaginaDanfe& pg, const TNFe& nfe, double y)
{
    const TDest& d = nfe.dest;
    const auto& e = d.enderDest;
    pg.Texto(cX, y, cLargura, 10, "DESTINATÁRIO / REMETENTE", 6, true);
    y += 10;
    // The third width is the remainder of the first two, so the row ends exactly at the right
    // edge. The rows below divide w1 again, by 0.7 and 0.3 and then by 0.5, 0.3 and 0.2, to keep
    // the other two columns aligned.
    const double w1 = cLargura * 0.6, w2 = cLargura * 0.25, w3 = cLargura - w1 - w2;
    pg.Campo(cX, y, w1, 24, "NOME / RAZÃO SOCIAL", d.xNome);
    pg.Campo(cX + w1, y, w2, 24, "CNPJ / CPF", Documento(d.CNPJ, d.CPF));
    pg.Campo(cX + w1 + w2, y, w3, 24, "DATA DA EMISSÃO", DataTexto(nfe.ide.dhEmi));
    y += 24;
    pg.Campo(cX, y, w1 * 0.7, 24, "ENDEREÇO", e.xLgr + (e.nro.empty() ? "" : ", " + e.nro));
    pg.Campo(cX + w1 * 0.7, y, w1 * 0.3, 24, "BAIRRO / DISTRITO", e.xBairro);
    pg.Campo(cX + w1, y, w2, 24, "CEP", Mascara(e.CEP, "#####-###"));
    pg.Campo(cX + w1 + w2, y, w3, 24, "DATA DA SAÍDA/ENTRADA", DataTexto(nfe.ide.dhSaiEnt));
    y += 24;
    pg.Campo(cX, y, w1 * 0.5, 24, "MUNICÍPIO", e.xMun);
    pg.Campo(cX + w1 * 0.5, y, w1 * 0.3, 24, "FONE / FAX", e.fone);
    pg.Campo(cX + w1 * 0.8, y, w1 * 0.2, 24, "UF", e.UF);
    pg.Campo(cX + w1, y, w2, 24, "INSCRIÇÃO ESTADUAL", d.IE);
    // HoraTexto does not test for an unset time, so it is done here. The date above needs no such
    // test.
    pg.Campo(cX + w1 + w2, y, w3, 24, "HORA DA SAÍDA/ENTRADA", nfe.ide.dhSaiEnt ? HoraTexto(nfe.ide.dhSaiEnt) : "");
    return y + 30;
}

double Impostos(TPaginaDanfe& pg, const TNFe& nfe, double y)
{
    const TICMSTot& t = nfe.total.ICMSTot;
    pg.Texto(cX, y, cLargura, 10, "CÁLCULO DO IMPOSTO", 6, true);
    y += 10;
    const double w = cLargura / 6;
    // The order in both tables is the order on paper, from left to right. Each has six entries,
    // the number used by the column width and by both loops, so a further value means changing all
    // of these.
    const std::pair<const char*, Currency> linha1[] = {{"BASE DE CÁLC. DO ICMS", t.vBC},
                                                       {"VALOR DO ICMS", t.vICMS},
                                                       {"BASE DE CÁLC. ICMS S.T.", t.vBCST},
                                                       {"VALOR DO ICMS SUBST.", t.vST},
                                                       {"V. APROX. DOS TRIBUTOS", t.vTotTrib},
                                                       {"V. TOTAL PRODUTOS", t.vProd}};
    const std::pair<const char*, Currency> linha2[] = {{"VALOR DO FRETE", t.vFrete},
                                                       {"VALOR DO SEGURO", t.vSeg},
                                                       {"DESCONTO", t.vDesc},
                                                       {"OUTRAS DESPESAS", t.vOutro},
                                                       {"VALOR TOTAL IPI", t.vIPI},
                                                       {"V. TOTAL DA NOTA", t.vNF}};
    for (int i = 0; i < 6; ++i)
        pg.Campo(cX + i * w, y, w, 24, linha1[i].first, ValorDanfe(linha1[i].second), taRightJustify);
    y += 24;
    for (int i = 0; i < 6; ++i)
        pg.Campo(cX + i * w, y, w, 24, linha2[i].first, ValorDanfe(linha2[i].second), taRightJustify);
    return y + 30;
}

double Transporte(TPaginaDanfe& pg, const TNFe& nfe, double y)
{
    const TTransp& tr = nfe.transp;
    pg.Texto(cX, y, cLargura, 10, "TRANSPORTADOR / VOLUMES TRANSPORTADOS", 6, true);
    y += 10;
    // Indexed by the position in the enumeration and not by the digit in the text: position 5
    // prints "9-Sem Transporte". The clamp below keeps an unexpected value inside the table.
    static const char* fretes[] = {"0-Por conta do Emit", "1-Por conta do Dest", "2-Por conta de Terceiros",
                                   "3-Próprio por conta do Rem", "4-Próprio por conta do Dest", "9-Sem Transporte"};
    const int f = std::clamp(int(tr.modFrete), 0, 5);
    const double w = cLargura / 6;
    pg.Campo(cX, y, 3 * w, 24, "NOME / RAZÃO SOCIAL", tr.transporta.xNome);
    pg.Campo(cX + 3 * w, y, w, 24, "FRETE POR CONTA", fretes[f], taLeftJustify, 6);
    pg.Campo(cX + 4 * w, y, w, 24, "PLACA DO VEÍCULO", tr.veicTransp.placa);
    pg.Campo(cX + 5 * w, y, w, 24, "CNPJ / CPF", Documento(tr.transporta.CNPJ, tr.transporta.CPF));
    y += 24;
    double qVol = 0, pesoB = 0, pesoL = 0;
    std::string esp, marca;
    // Several volumes share one row: quantities and weights are added up, so 10 and 5 print as 15.
    // Kind and brand cannot be added and come together from the first volume that names a kind.
    for (const TVol& v : tr.vol) {
        qVol += v.qVol;
        pesoB += v.pesoB;
        pesoL += v.pesoL;
        if (esp.empty())
            esp = v.esp, marca = v.marca;
    }
    // Without volumes the field stays blank, which differs from a printed zero. The two weights
    // follow the same rule.
    pg.Campo(cX, y, w, 24, "QUANTIDADE", tr.vol.empty() ? "" : Numero(qVol, 0), taRightJustify);
    pg.Campo(cX + w, y, w, 24, "ESPÉCIE", esp);
    pg.Campo(cX + 2 * w, y, w, 24, "MARCA", marca);
    pg.Campo(cX + 3 * w, y, w, 24, "ENDEREÇO", tr.transporta.xEnder, taLeftJustify, 6);
    pg.Campo(cX + 4 * w, y, w, 24, "PESO BRUTO", tr.vol.empty() ? "" : Numero(pesoB, 3), taRightJustify);
    pg.Campo(cX + 5 * w, y, w, 24, "PESO LÍQUIDO", tr.vol.empty() ? "" : Numero(pesoL, 3), taRightJustify);
    return y + 30;
}

struct TColuna {
    const char* titulo;
    double largura;  // share of the width
    TAlignment alinhamento;
};
// The fourteen shares add up to 1, so the table fills the width exactly. Widening one column means
// taking the same share from others.
const TColuna cColunas[] = {
    {"CÓDIGO", 0.08, taLeftJustify},  {"DESCRIÇÃO DO PRODUTO / SERVIÇO", 0.25, taLeftJustify},
    {"NCM/SH", 0.06, taCenter},       {"CST", 0.04, taCenter},
    {"CFOP", 0.04, taCenter},         {"UN", 0.04, taCenter},
    {"QUANT.", 0.07, taRightJustify}, {"V.UNITÁRIO", 0.08, taRightJustify},
    {"V.TOTAL", 0.08, taRightJustify}, {"BC ICMS", 0.07, taRightJustify},
    {"V.ICMS", 0.06, taRightJustify}, {"V.IPI", 0.05, taRightJustify},
    {"%ICMS", 0.04, taRightJustify},  {"%IPI", 0.04, taRightJustify},
};

// The values must come in the order of cColunas and be as many, because ItemNaPagina pairs the two
// by index. IPI amount and rate stay blank for an item without that tax.
std::vector<std::string> Colunas(const TNFe& nfe, const TDetItem& d, const TDanfeOpcoes& op)
{
    const TProd& p = d.prod;
    const TICMS& i = d.imposto.ICMS;
    return {p.cProd,
            p.xProd,
            p.NCM,
            CodigoImposto(nfe, d),
            p.CFOP,
            p.uCom,
            Numero(p.qCom, op.CasasDecimais_qCom),
            Numero(p.vUnCom, op.CasasDecimais_vUnCom),
            ValorDanfe(p.vProd),
            ValorDanfe(i.vBC),
            ValorDanfe(i.vICMS),
            d.imposto.ComIPI ? ValorDanfe(d.imposto.IPI.vIPI) : "",
            Numero(i.pICMS, 2),
            d.imposto.ComIPI ? Numero(d.imposto.IPI.pIPI, 2) : ""};
}

// Takes 24 in all, 10 for the title and 14 for the captions. It is repeated on each sheet.
double CabecalhoDosItens(TPaginaDanfe& pg, double y)
{
    pg.Texto(cX, y, cLargura, 10, "DADOS DOS PRODUTOS / SERVIÇOS", 6, true);
    y += 10;
    double x = cX;
    for (const TColuna& c : cColunas) {
        pg.Retangulo(x, y, c.largura * cLargura, 14);
        pg.Texto(x + 1, y + 2, c.largura * cLargura - 2, 10, c.titulo, 5, true, taCenter);
        x += c.largura * cLargura;
    }
    return y + 14;
}

// The height of one item row and the strip kept at the foot of each sheet. Both enter the count of
// items per page, so a larger foot leaves fewer rows.
constexpr double cLinhaItem = 12, cRodape = 120;

void ItemNaPagina(TPaginaDanfe& pg, const TNFe& nfe, const TDetItem& d, const TDanfeOpcoes& op, double y)
{
    double x = cX;
    const std::vector<std::string> v = Colunas(nfe, d, op);
    // Each value takes width and alignment from the column of the same index. More values than
    // columns would read past the end of cColunas.
    for (size_t k = 0; k < v.size(); ++k) {
        const TColuna& c = cColunas[k];
        pg.Texto(x + 1, y, c.largura * cLargura - 2, cLinhaItem, v[k], 6, false, c.alinhamento);
        x += c.largura * cLargura;
    }
}

void DadosAdicionais(TPaginaDanfe& pg, const TNFe& nfe, double y)
{
    pg.Texto(cX, y, cLargura, 10, "DADOS ADICIONAIS", 6, true);
    y += 10;
    // Fills the space down to 20 above the paper's edge. Called with fimItens + 4, it gives 120 -
    // 4 - 10 = 106.
    const double h = 297 * cMm - 20 - y;
    // The frame is drawn with an empty value, since Campo writes a single line. Paragrafo then
    // sets the real text inside it.
    pg.Campo(cX, y, cLargura * 0.65, h, "INFORMAÇÕES COMPLEMENTARES", "");
    std::string texto = nfe.infAdic.infCpl;
    for (const TObsCont& o : nfe.infAdic.obsCont)
        texto += (texto.empty() ? "" : "; ") + o.xCampo + ": " + o.xTexto;
    // The text for the tax authority goes in front of the issuer's own, so it is the last to
    // suffer when the box is full. Separators appear only between parts that exist.
    if (!nfe.infAdic.infAdFisco.empty())
        texto = nfe.infAdic.infAdFisco + (texto.empty() ? "" : "; " + texto);
    // The box leaves 94 for the text, and lines of size 6 take 8.4 each, so 11 lines are printed
    // at most.
    pg.Paragrafo(cX + 2, y + 10, cLargura * 0.65 - 4, h - 12, texto, 6);
    pg.Campo(cX + cLargura * 0.65, y, cLargura * 0.35, h, "RESERVADO AO FISCO", "");
}

TQRDocumento DanfeA4(const TNFe& nfe, const TDanfeOpcoes& op)
{
    TQRDocumento doc;
    doc.Titulo = "DANFE " + std::to_string(nfe.ide.nNF);
    const QImage marca = Figura(op.MarcaDagua);
    // The item area ends here on each sheet, whatever stands above it.
    const double fimItens = 297 * cMm - 20 - cRodape;
    // Items per page: the first page carries every block, the others the header and the items only.
    size_t item = 0;
    std::vector<std::pair<size_t, size_t>> faixas;
    {
        // These pages are thrown away and serve only to find out where the items start. Measuring
        // with the real drawing functions keeps the count right when a block changes its height.
        TQRPagina rascunho;
        TPaginaDanfe pg(rascunho);
        // The calls run from the inside out, which is the order on paper: heading, recipient,
        // taxes, transport, item captions. The items then start at 494, or at 510 with the test
        // notice.
        double y = CabecalhoDosItens(pg, Transporte(pg, nfe, Impostos(pg, nfe, Destinatario(pg, nfe, Cabecalho(pg, nfe, op, 1, 1)))));
        const size_t primeira = size_t(std::max(1.0, std::floor((fimItens - y) / cLinhaItem)));
        TQRPagina r2;
        TPaginaDanfe pg2(r2);
        // Further sheets have no recipient, taxes or transport, so their items start 216 higher,
        // which is room for 18 more rows.
        const double y2 = CabecalhoDosItens(pg2, Cabecalho(pg2, nfe, op, 1, 1));
        // The minimum of one item per sheet makes the loop below advance in each round.
        const size_t demais = size_t(std::max(1.0, std::floor((fimItens - y2) / cLinhaItem)));
        // Ranges run from the first item to one past the last. This one is added even for an
        // invoice without items, so there is always a sheet.
        faixas.push_back({0, std::min(nfe.det.size(), primeira)});
        item = faixas.back().second;
        while (item < nfe.det.size()) {
            // With 10 items on the first sheet, 28 on the others and 45 in all, the ranges are 0
            // to 10, 10 to 38 and 38 to 45.
            faixas.push_back({item, std::min(nfe.det.size(), item + demais)});
            item = faixas.back().second;
        }
    }
    const int folhas = int(faixas.size());
    for (int f = 0; f < folhas; ++f) {
        // The reference is used within this round alone, since the next emplace_back may move the
        // pages.
        TQRPagina& pagina = doc.Paginas.emplace_back();
        TPaginaDanfe pg(pagina);
        // The watermark is added first and so comes before the texts and frames in the page's
        // list.
        if (!marca.isNull())
            pg.Imagem(cX + cLargura / 4, 297 * cMm / 3, cLargura / 2, cLargura / 2, marca);
        double y = Cabecalho(pg, nfe, op, f + 1, folhas);
        // The first sheet needs the same blocks as the first measurement, and the others the same
        // as the second. A block added to one side alone would push the items into the foot.
        if (f == 0)
            y = Transporte(pg, nfe, Impostos(pg, nfe, Destinatario(pg, nfe, y)));
        y = CabecalhoDosItens(pg, y);
        // The frame reaches down to the foot even when few items fill it.
        pg.Retangulo(cX, y, cLargura, fimItens - y);
        for (size_t i = faixas[size_t(f)].first; i < faixas[size_t(f)].second; ++i, y += cLinhaItem)
            ItemNaPagina(pg, nfe, nfe.det[i], op, y);
        DadosAdicionais(pg, nfe, fimItens + 4);
    }
    return doc;
}

// ---------------------------------------------------------------- label layout

TQRDocumento DanfeEtiqueta(const TNFe& nfe, const TDanfeOpcoes& op)
{
    TQRDocumento doc;
    // In millimetres. The width in w and the height used for the watermark repeat these two
    // numbers and must change with them.
    doc.Papel = {100, 150};
    doc.Titulo = "DANFE " + std::to_string(nfe.ide.nNF);
    TPaginaDanfe pg(doc.Paginas.emplace_back());
    const double x = 10, w = 100 * cMm - 20;
    double y = 10;
    // Prints one line and moves y down by 1.6 times the size, so a line of size 8 takes 12.8. The
    // order of the calls below is therefore the order on the label.
    auto linha = [&](const std::string& t, int tam = 8, bool negrito = false, TAlignment a = taCenter) {
        pg.Texto(x, y, w, tam * 1.6, t, tam, negrito, a);
        y += tam * 1.6;
    };
    if (const QImage marca = Figura(op.MarcaDagua); !marca.isNull())
        pg.Imagem(x + w / 4, 150 * cMm / 3, w / 2, w / 2, marca);
    linha("DANFE SIMPLIFICADO - ETIQUETA", 10, true);
    linha(nfe.Emit.xNome, 8, true);
    linha("CNPJ: " + Documento(nfe.Emit.CNPJ, nfe.Emit.CPF) + " IE: " + nfe.Emit.IE, 7);
    const std::string chave = NFe_Chave(nfe);
    // Without a complete key the barcode is left out and the lines below move up into its place.
    if (chave.size() == 44) {
        pg.Imagem(x, y + 2, w, 40, CodigoBarras_Code128C(chave, int(w * 3), 120));
        y += 46;
    }
    linha("CHAVE DE ACESSO", 7, true);
    linha(Danfe_ChaveFormatada(chave), 7);
    linha("PROTOCOLO DE AUTORIZAÇÃO: " + nfe.procNFe.nProt + " " + DataHoraDoLeiaute(nfe.procNFe.dhRecbto), 7);
    linha(std::string(nfe.ide.tpNF == tnSaida ? "1 - SAÍDA" : "0 - ENTRADA") + "   Nº " + Danfe_Numero(nfe.ide.nNF) +
              "   SÉRIE " + std::to_string(nfe.ide.serie),
          8, true);
    linha("EMISSÃO: " + DataHoraTexto(nfe.ide.dhEmi), 7);
    y += 6;
    linha("DESTINATÁRIO", 8, true);
    linha(nfe.dest.xNome, 7);
    linha("CNPJ/CPF: " + Documento(nfe.dest.CNPJ, nfe.dest.CPF) + " UF: " + nfe.dest.enderDest.UF, 7);
    y += 6;
    linha("VALOR TOTAL DA NOTA: R$ " + ValorDanfe(nfe.total.ICMSTot.vNF), 9, true);
    if (nfe.ide.tpAmb == taHomologacao)
        linha("SEM VALOR FISCAL", 9, true);
    return doc;
}

// ---------------------------------------------------------------- DANFCe

// One line of the DANFCe: its text and how it prints.
struct TLinhaDanfce {
    // For the QR code's entry this is the content to encode and not a text to print.
    std::string texto;
    std::string valor;  // right-aligned at the end of the line
    bool negrito = false, centro = false, condensado = false;
    bool qrcode = false;       // the QR code in place of a line
    // The roll uses this flag only with QRCodeLateral set. In other cases the line prints across
    // the full width.
    bool aoLadoDoQr = false;   // beside the QR code when it prints beside the text
};

// Returns exactly n positions, cutting a longer text and filling a shorter one with blanks:
// "Troco" in 8 gets three blanks. Lengths are in bytes.
std::string Ajustar(const std::string& t, size_t n, bool direita = false)
{
    if (t.size() >= n)
        return t.substr(0, n);
    return direita ? std::string(n - t.size(), ' ') + t : t + std::string(n - t.size(), ' ');
}

// The text's lines cut at its blanks to the width in characters: a line break, or the ";" that stands for one in
// the layout's fields, starts a new line; only a word longer than the width is cut.
std::vector<std::string> LinhasDoTexto(const std::string& texto, size_t largura)
{
    // The width must be at least 1, or the loop that cuts long words would never end. Both callers
    // of Danfce, which hands the width on, give 20 or more. Lengths are those of QString, where an
    // accented letter counts as one.
    const qsizetype n = qsizetype(largura);
    std::vector<std::string> r;
    for (const QString& trecho : QString::fromStdString(texto).split(QRegularExpression("[;\\r\\n]"))) {
        QString linha;
        // Runs of blanks shrink to one, and an empty piece, as between two semicolons, yields no
        // line.
        for (QString p : trecho.split(' ', Qt::SkipEmptyParts)) {
            // A rule of dashes drawn for a wider line is the width's rule.
            if (p.size() > n && p.count(p[0]) == p.size() && QStringLiteral("-=_*").contains(p[0]))
                p.truncate(n);
            // The 1 is the blank between the words. In a width of 20, a line of 12 takes a word of
            // 7 but not one of 8.
            if (!linha.isEmpty() && linha.size() + 1 + p.size() > n) {
                r.push_back(linha.toStdString());
                linha.clear();
            }
            // A word too long for the width has just forced the open line out, so its pieces
            // follow in the right order. The remainder starts the next line and may be joined by
            // further words.
            for (; p.size() > n; p.remove(0, n))
                r.push_back(p.left(n).toStdString());
            linha += (linha.isEmpty() ? "" : " ") + p;
        }
        if (!linha.isEmpty())
            r.push_back(linha.toStdString());
    }
    return r;
}

// "Rótulo ...... valor" in the width.
std::string Par(const std::string& rotulo, const std::string& valor, size_t largura)
{
    // The label gets what the value leaves free: in 48 columns "5,00" leaves 44. A value that
    // fills the width still keeps one position for the label and is never cut, so the line may
    // then grow longer than the width.
    const size_t n = largura > valor.size() + 1 ? largura - valor.size() : 1;
    return Ajustar(rotulo, n) + valor;
}

// Decides what the receipt says and in which order, but not how it is drawn. The width matters
// here for the rules of dashes and for wrapping the additional information. The other lines are
// fitted by whoever prints them.
std::vector<TLinhaDanfce> Danfce(const TNFe& nfe, const TDanfeOpcoes& op, size_t largura)
{
    std::vector<TLinhaDanfce> r;
    auto add = [&](std::string t, bool negrito = false, bool centro = false, bool condensado = false) {
        // Filled by position, so the order of the fields in TLinhaDanfce is part of this code. The
        // same goes for the QR code's entry further down.
        r.push_back({std::move(t), "", negrito, centro, condensado, false, false});
    };
    // "Label ...... value".
    auto par = [&](std::string rotulo, std::string valor, bool negrito = false, bool condensado = false) {
        r.push_back({std::move(rotulo), std::move(valor), negrito, false, condensado, false, false});
    };
    const auto& e = nfe.Emit.enderEmit;
    add(nfe.Emit.xNome, true, true);
    add("CNPJ: " + Documento(nfe.Emit.CNPJ, nfe.Emit.CPF) + " IE: " + nfe.Emit.IE, false, true, true);
    add(e.xLgr + ", " + e.nro + " " + e.xBairro + " " + e.xMun + "-" + e.UF, false, true, true);
    // A line of nothing but dashes is a rule. DanfceRolo recognises it by its content and draws a
    // stroke in its place.
    add(std::string(largura, '-'));
    add("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", true, true, true);
    add(std::string(largura, '-'));
    add("#   Código  Descrição  Qtde Un  Vl Unit  Vl Total", true, false, true);
    int n = 0;
    for (const TDetItem& d : nfe.det) {
        ++n;
        const TProd& p = d.prod;
        // Numbers the item with three digits, so the seventh is "007". Amount and price follow on
        // a line of their own, because the description may need the whole width.
        add(Dois(n / 10) + std::to_string(n % 10) + " " + p.cProd + " " + p.xProd, false, false, true);
        par("   " + Numero(p.qCom, op.CasasDecimais_qCom) + " " + p.uCom + " x " +
                Numero(p.vUnCom, op.CasasDecimais_vUnCom),
            ValorDanfe(p.vProd), false, true);
    }
    const TICMSTot& t = nfe.total.ICMSTot;
    add(std::string(largura, '-'));
    par("Qtde. total de itens", std::to_string(n));
    par("Valor total R$", ValorDanfe(t.vProd));
    // Discount and surcharges appear only when they are not zero. The amount to pay is taken from
    // the invoice's total and is not worked out from these lines.
    if (t.vDesc != Currency())
        par("Desconto R$", ValorDanfe(t.vDesc));
    if (t.vOutro + t.vFrete + t.vSeg != Currency())
        par("Acréscimos R$", ValorDanfe(t.vOutro + t.vFrete + t.vSeg));
    par("Valor a Pagar R$", ValorDanfe(t.vNF), true);
    par("FORMA PAGAMENTO", "VALOR PAGO R$", false, true);
    for (const TDetPag& p : nfe.pag.detPag)
        par(FormaPagamento_Descricao(p.tPag), ValorDanfe(p.vPag), false, true);
    // A text given in the options goes before the change recorded in the invoice. When neither is
    // present the line is left out.
    const std::string troco = !op.Troco.empty() ? op.Troco : nfe.pag.vTroco != Currency() ? ValorDanfe(nfe.pag.vTroco) : "";
    if (!troco.empty())
        par("Troco R$", troco, false, true);
    add(std::string(largura, '-'));
    if (nfe.ide.tpEmis == teOffLine)
        add("EMITIDA EM CONTINGÊNCIA", true, true);
    if (nfe.ide.tpAmb == taHomologacao)
        add("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", true, true, true);
    add("Consulte pela Chave de Acesso em", true, true, true);
    add(nfe.infNFeSupl.urlChave, false, true, true);
    add(Danfe_ChaveFormatada(NFe_Chave(nfe)), false, true, true);
    add(std::string(largura, '-'));
    // Remembers where the consumer's block begins. The lines from here up to the QR code are
    // marked afterwards in one go, so a line added in between joins the block by itself.
    const size_t lateral = r.size();
    const TDest& d = nfe.dest;
    if (d.CNPJ.empty() && d.CPF.empty() && d.idEstrangeiro.empty())
        add("CONSUMIDOR NÃO IDENTIFICADO", true, true, true);
    else
        add(std::string("CONSUMIDOR ") + (d.CNPJ.empty() ? "CPF" : "CNPJ") + ": " + Documento(d.CNPJ, d.CPF) + " " +
                d.xNome,
            true, true, true);
    add("NFC-e nº " + Danfe_Numero(nfe.ide.nNF) + " Série " + std::to_string(nfe.ide.serie) + " " +
            DataHoraTexto(nfe.ide.dhEmi),
        true, true, true);
    if (!nfe.procNFe.nProt.empty()) {
        add("Protocolo de autorização: " + nfe.procNFe.nProt, false, true, true);
        add("Data de autorização " + DataHoraDoLeiaute(nfe.procNFe.dhRecbto), false, true, true);
    }
    for (size_t i = lateral; i < r.size(); ++i)
        r[i].aoLadoDoQr = true;
    // Comes after the block that may stand beside it, so the roll has to look ahead for its
    // content.
    if (!nfe.infNFeSupl.qrCode.empty())
        r.push_back({nfe.infNFeSupl.qrCode, "", false, true, false, true, false});
    // Added after the marking, so this text is never placed beside the QR code.
    for (const std::string& l : LinhasDoTexto(nfe.infAdic.infCpl, largura))
        add(l, false, false, true);
    if (!op.Sistema.empty())
        add(op.Sistema, false, true, true);
    return r;
}

// A roll has no fixed length. The page is filled on its own first, and the paper's height is set
// from the last y at the end.
TQRDocumento DanfceRolo(const TNFe& nfe, const TDanfeOpcoes& op)
{
    const double largura = op.RoloLarguraMm * cMm;
    const double x = op.MargemEsquerdaMm * cMm, w = largura - x - op.MargemDireitaMm * cMm;
    // Uses the letter width of Paragrafo at size 7: 200 / 4.34 gives 46 columns. The minimum of 20
    // keeps the wrapping workable on a very narrow roll.
    const size_t colunas = size_t(std::max(20.0, w / (7 * 0.62)));
    const std::vector<TLinhaDanfce> linhas = Danfce(nfe, op, colunas);
    TQRDocumento doc;
    doc.Titulo = "DANFCe " + std::to_string(nfe.ide.nNF);
    TQRPagina pagina;
    TPaginaDanfe pg(pagina);
    double y = op.MargemSuperiorMm * cMm;
    // The QR code is 35 mm wide, or as wide as the printable strip when that is narrower.
    const double lado = std::min(w, 35 * cMm);
    if (const QImage logo = Figura(op.Logo); !logo.isNull()) {
        pg.Imagem(x, y, 40, 40, logo);
        y += 44;
    }
    // Fetched in advance, because the lines beside the code come before its own entry in the list.
    std::string qr;
    for (const TLinhaDanfce& l : linhas)
        if (l.qrcode)
            qr = l.texto;
    // Negative while no code has been drawn at the side. Afterwards it holds the top of the code,
    // and so also tells the loop that the side layout is in use.
    double qrTopo = -1;
    for (const TLinhaDanfce& l : linhas) {
        if (l.qrcode) {
            // The code already stands beside the text and must not be printed twice.
            if (qrTopo >= 0)
                continue;
            pg.Imagem(x + (w - lado) / 2, y + 2, lado, lado, CodigoBarras_QrCodeLado(l.texto, 400));
            y += lado + 4;
            continue;
        }
        // Beside the QR code: the code on the left, these lines on its right.
        if (l.aoLadoDoQr && op.QRCodeLateral && !qr.empty() && qrTopo < 0) {
            // Reached by the first line of the block only, since qrTopo is no longer negative
            // after it.
            qrTopo = y;
            pg.Imagem(x, y, lado, lado, CodigoBarras_QrCodeLado(qr, 400));
        }
        const int tamanho = l.condensado ? 6 : 7;
        if (!l.texto.empty() && l.texto.find_first_not_of('-') == std::string::npos) {
            pg.Linha(x, y + 4, w);
            y += 8;
            continue;
        }
        // The marked lines are narrowed only once a code really stands on the left. Without one
        // they take the normal way below.
        const bool aoLado = qrTopo >= 0 && l.aoLadoDoQr;
        const double xl = aoLado ? x + lado + 4 : x;
        // These lines come from Danfce without a value at the right, so printing the text alone is
        // enough.
        if (aoLado) {
            // Cut at blanks to the narrower column.
            y = pg.Paragrafo(xl, y, x + w - xl, 200, l.texto, tamanho);
            continue;
        }
        pg.Texto(xl, y, x + w - xl, tamanho * 1.5, l.texto, tamanho, false, l.centro ? taCenter : taLeftJustify);
        if (!l.valor.empty())
            pg.Texto(xl, y, x + w - xl, tamanho * 1.5, l.valor, tamanho, false, taRightJustify);
        y += tamanho * 1.5;
    }
    // The text beside the code may be shorter than the code, and the paper has to reach below
    // both.
    if (qrTopo >= 0)
        y = std::max(y, qrTopo + lado + 4);
    // The paper is given in millimetres while y counts in page units, hence the division by cMm.
    doc.Papel = {op.RoloLarguraMm, (y + op.MargemInferiorMm * cMm) / cMm};
    doc.Paginas.push_back(std::move(pagina));
    return doc;
}

} // namespace

// Groups of four: a key of 44 digits becomes 11 groups with 10 blanks, 54 characters in all. A
// shorter last group is kept, and an empty key gives an empty text.
std::string Danfe_ChaveFormatada(const std::string& chave)
{
    std::string r;
    for (size_t i = 0; i < chave.size(); i += 4)
        r += (r.empty() ? "" : " ") + chave.substr(i, 4);
    return r;
}

std::string Danfe_Numero(int nNF)
{
    char b[16];
    // Nine digits in three groups: 1234 becomes "000.001.234". Negative numbers count as zero, and
    // the number is expected to have at most nine digits.
    std::snprintf(b, sizeof b, "%09d", std::max(0, nNF));
    const std::string s = b;
    return s.substr(0, 3) + "." + s.substr(3, 3) + "." + s.substr(6, 3);
}

TQRDocumento Danfe_Documento(const TNFe& nfe, const TDanfeOpcoes& op)
{
    // The model decides first, so the label option has no effect on a consumer receipt.
    if (nfe.ide.modelo == moNFCe)
        return DanfceRolo(nfe, op);
    return op.Etiqueta ? DanfeEtiqueta(nfe, op) : DanfeA4(nfe, op);
}

std::vector<std::string> Danfce_Linhas(const TNFe& nfe, const TDanfeOpcoes& op, int pColunas)
{
    std::vector<std::string> r;
    // The minimum of 20 is applied here and again for Par below. Both must agree, or the rules and
    // the value lines would end in different columns.
    for (const TLinhaDanfce& l : Danfce(nfe, op, size_t(std::max(20, pColunas)))) {
        if (l.qrcode) {
            r.push_back("<ce><qrcode>" + l.texto + "</qrcode></ce>");
            continue;
        }
        // The line is brought to its width before the tags are put around it, so the tags do not
        // count as columns.
        std::string t = l.valor.empty() ? l.texto : Par(l.texto, l.valor, size_t(std::max(20, pColunas)));
        if (l.condensado)
            t = "<c>" + t + "</c>";
        if (l.negrito)
            t = "<N>" + t + "</N>";
        if (l.centro)
            t = "<ce>" + t + "</ce>";
        r.push_back(t);
    }
    return r;
}

// ---------------------------------------------------------------- correction letter

namespace {

// The text of the first element of that local name under the node, at any depth.
std::string TextoDoElemento(const pugi::xml_node& no, const char* nome)
{
    // Walks the tree in document order and takes the first match, so with a repeated name the
    // earlier element wins. The part up to a colon is skipped, which lets "ns:chNFe" match
    // "chNFe". A missing element gives an empty text.
    const pugi::xml_node e = no.find_node([nome](const pugi::xml_node& n) {
        const char* local = std::strchr(n.name(), ':');
        return std::strcmp(local ? local + 1 : n.name(), nome) == 0;
    });
    return e ? e.text().as_string() : "";
}

} // namespace

TQRDocumento Danfe_CartaCorrecaoDocumento(const TNFe& nfe, const std::string& xmlEvento)
{
    pugi::xml_document doc;
    // Refuses text that is not XML as well as other kinds of event. The event code 110110 marks a
    // correction letter.
    if (!doc.load_string(xmlEvento.c_str()) || TextoDoElemento(doc, "tpEvento") != "110110")
        throw ENFe("O XML não é de uma carta de correção.");
    TQRDocumento d;
    d.Titulo = "Carta de Correção Eletrônica";
    d.Paginas.emplace_back();
    // The reference can be kept because no second page is added; the whole letter goes on this
    // one.
    TQRPagina& pg = d.Paginas.back();
    // Margins of 15 mm on both sides of 210 mm leave 180 mm.
    const double esquerda = 15 * QR_UNIDADES_POR_MM, largura = 180 * QR_UNIDADES_POR_MM;
    double y = 15 * QR_UNIDADES_POR_MM;
    auto linha = [&](const std::string& texto, int tamanho, bool negrito, TAlignment alinhamento = taLeftJustify) {
        TQRItem i;
        i.Texto = texto;
        i.Tamanho = tamanho;
        // Bold is a real font style here, whereas TPaginaDanfe shows emphasis by size. The line's
        // height is therefore measured with the style and not taken as a multiple of the size.
        if (negrito)
            i.Estilo = TFontStyles() << fsBold;
        i.Alinhamento = alinhamento;
        const double altura = QR_AlturaDaLinha(i.Fonte, tamanho, i.Estilo);
        i.Area = QRectF(esquerda, y, largura, altura);
        pg.Itens.push_back(i);
        y += altura + 2;
    };
    // Prints the label above its value. An empty value shows as a dash, so that the gap is seen to
    // be intended.
    auto campo = [&](const std::string& rotulo, const std::string& valor) {
        linha(rotulo, 7, true);
        linha(valor.empty() ? "-" : valor, 10, false);
    };
    linha("CARTA DE CORREÇÃO ELETRÔNICA", 14, true, taCenter);
    linha("Não possui valor fiscal, simples representação do evento indicado abaixo.", 8, false, taCenter);
    y += 8;
    campo("EMITENTE", nfe.Emit.xNome + "  CNPJ/CPF: " + (nfe.Emit.CNPJ.empty() ? nfe.Emit.CPF : nfe.Emit.CNPJ));
    campo("DESTINATÁRIO", nfe.dest.xNome + "  CNPJ/CPF: " + (nfe.dest.CNPJ.empty() ? nfe.dest.CPF : nfe.dest.CNPJ));
    campo("NF-e", "Nº " + Danfe_Numero(nfe.ide.nNF) + "  Série " + std::to_string(nfe.ide.serie));
    // Taken from the event and not from the invoice, so the print shows the key to which the
    // letter was issued.
    campo("CHAVE DE ACESSO", Danfe_ChaveFormatada(TextoDoElemento(doc, "chNFe")));
    campo("SEQUÊNCIA DO EVENTO", TextoDoElemento(doc, "nSeqEvento"));
    campo("DATA DO EVENTO", TextoDoElemento(doc, "dhEvento"));
    campo("PROTOCOLO", TextoDoElemento(doc, "nProt") + "  " + TextoDoElemento(doc, "dhRegEvento"));
    campo("SITUAÇÃO", TextoDoElemento(doc, "cStat") + " - " + TextoDoElemento(doc, "xMotivo"));
    y += 8;
    linha("CORREÇÃO", 7, true);
    // The correction in lines that fit the page's width.
    std::string resto = TextoDoElemento(doc, "xCorrecao");
    while (!resto.empty()) {
        size_t corte = resto.size();
        // Shortens the line until it fits, measured at size 10, the size in which it is printed
        // below. If "peso bruto 120 kg" is too wide it tries "peso bruto 120" and then "peso
        // bruto".
        while (corte > 0 && QR_LarguraDoTexto(resto.substr(0, corte), "Arial", 10, TFontStyles()) > largura) {
            // The search starts before the current cut, so each round finds an earlier blank and
            // the loop ends. Without a usable blank the cut moves back by one position at a time.
            const size_t espaco = resto.rfind(' ', corte - 1);
            corte = espaco == std::string::npos || espaco == 0 ? corte - 1 : espaco;
        }
        // Even if nothing fits, one position is used up, otherwise the outer loop would never
        // finish.
        if (corte == 0)
            corte = 1;
        linha(resto.substr(0, corte), 10, false);
        resto.erase(0, corte);
        while (!resto.empty() && resto[0] == ' ')
            resto.erase(0, 1);
    }
    y += 8;
    linha("CONDIÇÕES DE USO", 7, true);
    linha(TextoDoElemento(doc, "xCondUso"), 7, false);
    return d;
}

} // namespace dfe
