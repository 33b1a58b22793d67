/*
 * Lays out the printed manifest and the print of one of its events as pages of positioned texts,
 * frames and images. Both public functions create a TFolhaDamdfe over their document, draw the
 * shared heading with CabecalhoDamdfe and then add rows from top to bottom. The sheet keeps one
 * vertical cursor that each row moves down, and it opens a new page when a row would cross the
 * bottom margin. Since the rows do this themselves, lists of any length simply run on.
 */
#include "plataforma/dfe/Damdfe.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include <QImage>
#include <cstdio>

namespace dfe {

namespace {

constexpr double cMmDamdfe = QR_UNIDADES_POR_MM;

// The report laid out as framed bands, one under the other, a new page when the next does not fit.
class TFolhaDamdfe {
public:
    // The paper has to be turned before the width is computed, since the rows divide that width.
    // Landscape leaves 297 - 2 * 8 = 281 mm between the margins. The first page is opened here, so
    // Pagina() has a page to return from the start.
    TFolhaDamdfe(TQRDocumento& d, bool paisagem) : m_d(d)
    {
        if (paisagem)
            m_d.Papel = TQRPapel{297, 210};
        m_largura = m_d.Papel.LarguraUnidades() - 2 * m_margem;
        Nova();
    }
    double Largura() const { return m_largura; }
    double X() const { return m_margem; }
    // Returned by reference so that a caller can move the cursor itself. The reference stays good
    // across page changes, because Nova resets this same member.
    double& Y() { return m_y; }
    // Room for h more on this page, else a new page.
    void Reservar(double h)
    {
        // A block that ends exactly on the bottom margin still stays on the page.
        if (m_y + h > m_d.Papel.AlturaUnidades() - m_margem)
            Nova();
    }
    void Texto(double x, double y, double w, double h, const std::string& t, int tamanho = 8,
               TAlignment a = taLeftJustify)
    {
        TQRItem i;
        i.Area = QRectF(x, y, w, h);
        i.Texto = t;
        i.Tamanho = tamanho;
        i.Alinhamento = a;
        Pagina().Itens.push_back(std::move(i));
    }
    void Moldura(double x, double y, double w, double h)
    {
        TQRItem i;
        i.Tipo = qiRetangulo;
        i.Area = QRectF(x, y, w, h);
        Pagina().Itens.push_back(std::move(i));
    }
    void Imagem(double x, double y, double w, double h, QImage img)
    {
        TQRItem i;
        i.Tipo = qiImagem;
        i.Area = QRectF(x, y, w, h);
        i.Imagem = std::move(img);
        Pagina().Itens.push_back(std::move(i));
    }
    // Fields side by side in one framed row: caption small on top, value under it.
    void Linha(const std::vector<std::pair<std::string, std::string>>& campos, double h = 24)
    {
        Reservar(h);
        // The fields share the width equally: four fields on a landscape page get 281 / 4 = 70.25
        // mm each. The row is reserved once as a whole, so its cells never split between two
        // pages.
        const double w = m_largura / double(campos.size());
        double x = m_margem;
        for (const auto& [titulo, valor] : campos) {
            Moldura(x, m_y, w, h);
            Texto(x + 2, m_y + 1, w - 4, 9, titulo, 6);
            Texto(x + 2, m_y + 10, w - 4, h - 11, valor, 8);
            x += w;
        }
        m_y += h;
    }
    void Titulo(const std::string& t)
    {
        Reservar(16);
        Texto(m_margem, m_y + 2, m_largura, 12, t, 8);
        m_y += 16;
    }

private:
    // Looked up again for each item, because adding a page can move the pages in memory and leave
    // a kept reference dangling.
    TQRPagina& Pagina() { return m_d.Paginas.back(); }
    void Nova()
    {
        m_d.Paginas.emplace_back();
        m_y = m_margem;
    }

    TQRDocumento& m_d;
    double m_margem = 8 * cMmDamdfe;
    double m_largura = 0;
    double m_y = 0;
};

std::string DataHoraDamdfe(TDateTime d)
{
    // Zero stands for a date that was not filled in and prints as nothing.
    if (d == 0)
        return "";
    const TDataPartes p = DecodeDate(d);
    const THoraPartes h = DecodeTime(d);
    char b[32];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d %02d:%02d:%02d", p.dia, p.mes, p.ano, h.hora, h.minuto, h.segundo);
    return b;
}

// "2026-12-17T10:00:00-03:00" as "17/12/2026 10:00:00".
std::string DataHoraLeiauteDamdfe(const std::string& t)
{
    // Picks the parts by their fixed positions and drops the UTC offset. A text shorter than the
    // 19 characters of date and time is returned as it came, which also covers an empty one.
    if (t.size() < 19)
        return t;
    return t.substr(8, 2) + "/" + t.substr(5, 2) + "/" + t.substr(0, 4) + " " + t.substr(11, 8);
}

// Expects a fresh page: the first frame of 70 is drawn without Reservar. Here y is the sheet's own
// cursor, so the two additions below decide where the first row of the caller starts.
void CabecalhoDamdfe(TFolhaDamdfe& f, const TMDFe& m, const TDamdfeOpcoes& op, const std::string& titulo)
{
    const double x = f.X(), w = f.Largura();
    double& y = f.Y();
    f.Moldura(x, y, w, 70);
    double xt = x + 4;
    if (!op.Logo.empty()) {
        const QImage logo(QString::fromStdString(op.Logo));
        // A picture that cannot be loaded counts as no logo, and the issuer's texts then start at
        // the left edge instead of 66 further right.
        if (!logo.isNull()) {
            f.Imagem(x + 4, y + 4, 62, 62, logo);
            xt += 66;
        }
    }
    const auto& e = m.Emit;
    f.Texto(xt, y + 4, w / 2, 12, e.xNome, 10);
    f.Texto(xt, y + 18, w / 2, 10, "CNPJ/CPF: " + e.CNPJCPF + "   IE: " + e.IE, 7);
    f.Texto(xt, y + 29, w / 2, 10,
            e.enderEmit.xLgr + ", " + e.enderEmit.nro + " - " + e.enderEmit.xBairro, 7);
    f.Texto(xt, y + 40, w / 2, 10, e.enderEmit.xMun + " - " + e.enderEmit.UF, 7);
    f.Texto(x + w / 2, y + 4, w / 2 - 4, 14, titulo, 11, taRightJustify);
    f.Texto(x + w / 2, y + 20, w / 2 - 4, 10, "Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais", 6,
            taRightJustify);
    y += 70;
    const std::string chave = MDFe_Chave(m);
    f.Reservar(52);
    f.Moldura(x, y, w, 52);
    f.Imagem(x + 4, y + 4, w - 8, 30, CodigoBarras_Code128C(chave, int(w - 8), 30));
    f.Texto(x + 4, y + 36, w - 8, 12, "CHAVE DE ACESSO: " + Danfe_ChaveFormatada(chave), 8, taCenter);
    y += 52;
}

} // namespace

TQRDocumento Damdfe_Documento(const TMDFe& m, const TDamdfeOpcoes& op)
{
    TQRDocumento d;
    d.Titulo = "DAMDFE";
    TFolhaDamdfe f(d, op.Paisagem);
    CabecalhoDamdfe(f, m, op, "DAMDFE");
    const auto& i = m.ide;
    // The protocol and its time are joined only when there is a protocol. An empty result makes
    // the row below print SEM VALOR FISCAL in its place.
    const std::string protocolo =
        m.procMDFe.nProt.empty() ? "" : m.procMDFe.nProt + " " + DataHoraLeiauteDamdfe(m.procMDFe.dhRecbto);
    f.Linha({{"MODELO", i.mod}, {"SÉRIE", std::to_string(i.serie)}, {"NÚMERO", std::to_string(i.nMDF)},
             {"EMISSÃO", DataHoraDamdfe(i.dhEmi)}, {"UF CARREG.", i.UFIni}, {"UF DESCARR.", i.UFFim}});
    f.Linha({{"PROTOCOLO DE AUTORIZAÇÃO", protocolo.empty() ? "SEM VALOR FISCAL" : protocolo}});
    std::string percurso;
    // The separator goes in front of each state but the first: PR and SC give "PR / SC".
    for (const std::string& uf : i.infPercurso)
        percurso += (percurso.empty() ? "" : " / ") + uf;
    f.Linha({{"PERCURSO", percurso}, {"QTD. NF-e", std::to_string(m.tot.qNFe)},
             {"QTD. CT-e", std::to_string(m.tot.qCTe)}});
    f.Titulo("MODAL RODOVIÁRIO DE CARGA");
    const auto& v = m.rodo.veicTracao;
    f.Linha({{"PLACA", v.placa}, {"RENAVAM", v.RENAVAM}, {"TARA (KG)", std::to_string(v.tara)}, {"UF", v.UF}});
    for (const TCondutorMDFe& c : v.condutor)
        f.Linha({{"CONDUTOR", c.xNome}, {"CPF", c.CPF}});
    f.Titulo("DOCUMENTOS VINCULADOS");
    // Each unloading town gets its own row, followed by one lower row of 20 per invoice key. Linha
    // reserves each of them, so a long list breaks between keys.
    for (const TMunDescarga& mun : m.infMunDescarga) {
        f.Linha({{"MUNICÍPIO DE DESCARREGAMENTO", std::to_string(mun.cMunDescarga) + " - " + mun.xMunDescarga}});
        for (const TInfNFeMDFe& n : mun.infNFe)
            f.Linha({{"NF-e", Danfe_ChaveFormatada(n.chNFe)}}, 20);
    }
    if (!m.infCpl.empty())
        f.Linha({{"OBSERVAÇÕES", m.infCpl}}, 36);
    return d;
}

TQRDocumento Damdfe_EventoDocumento(const TMDFe& m, const TEventoMDFe& e, const TRetEventoMDFe& r,
                                    const TDamdfeOpcoes& op)
{
    TQRDocumento d;
    d.Titulo = "Evento do MDF-e";
    TFolhaDamdfe f(d, op.Paisagem);
    // Any kind other than cancellation and closing is labelled as the inclusion of a driver. The
    // choice of the last row below falls back in the same way, so a new kind needs a branch in
    // both places.
    const std::string descricao = e.tpEvento == teCancelamento   ? "CANCELAMENTO"
                                  : e.tpEvento == teEncerramento ? "ENCERRAMENTO"
                                                                 : "INCLUSÃO DE CONDUTOR";
    CabecalhoDamdfe(f, m, op, "EVENTO DO MDF-e");
    f.Linha({{"EVENTO", descricao}, {"CÓDIGO", std::to_string(TipoEventoMDFe_Codigo(e.tpEvento))},
             {"SEQUÊNCIA", std::to_string(e.nSeqEvento)}, {"DATA DO EVENTO", DataHoraDamdfe(e.dhEvento)}});
    f.Linha({{"SITUAÇÃO", std::to_string(r.cStat) + " - " + r.xMotivo}, {"PROTOCOLO", r.nProt},
             {"REGISTRO", DataHoraLeiauteDamdfe(r.dhRegEvento)}});
    if (e.tpEvento == teCancelamento)
        f.Linha({{"JUSTIFICATIVA", e.detEvento.xJust}}, 36);
    else if (e.tpEvento == teEncerramento)
        f.Linha({{"DATA DO ENCERRAMENTO", DataHoraDamdfe(e.detEvento.dtEnc).substr(0, 10)},
                 {"UF", std::to_string(e.detEvento.cUF)}, {"MUNICÍPIO", std::to_string(e.detEvento.cMun)}});
    else
        f.Linha({{"CONDUTOR", e.detEvento.xNome}, {"CPF", e.detEvento.CPF}});
    return d;
}

} // namespace dfe
