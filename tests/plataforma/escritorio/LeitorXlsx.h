// LeitorXlsx.h - just enough of an .xlsx reader for the tests: what the first sheet shows (cells with their
// value, formula, number format, font and edges), row heights, column widths and the pictures laid over it.
#pragma once
#include "DocxDeTeste.h"
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// The type stays as the file has it while the value is already resolved: for a shared text tipo is
// "s" and valor the text itself, so a text "00457" can be told from a number.
struct CelulaXlsx {
    std::string tipo;      // "s" shared text, "str" formula text, "" number
    std::string valor;     // the text of a text cell, else the <v> as written
    std::string formula;   // without "="
    std::string formato;   // number format code, "General" when none
    bool negrito = false, italico = false;
    std::string esquerda, topo, baixo, direita;  // edge styles: "", "hair", "thin", "medium", "thick"
};

// The file counts cells from 0 and the reader adds 1. There are 12700 EMU to the point and 9525 to
// the pixel at 96 dpi, so an offset of 2 points reads 25400.
struct ImagemXlsx {
    int coluna = 0, linha = 0;          // 1-based cell of the top-left corner
    long deslocX = 0, deslocY = 0;      // EMU inside that cell
    long largura = 0, altura = 0;       // EMU
};

struct PlanilhaXlsx {
    std::map<std::string, CelulaXlsx> celulas;  // by address, "B3"
    std::map<int, double> alturas;              // custom row heights
    std::map<int, double> larguras;             // custom column widths
    std::vector<ImagemXlsx> imagens;

    // Throws for a cell that is not in the file, where the map's own operator[] would add an empty
    // one and hide the mistake. The reference lives as long as the sheet.
    const CelulaXlsx& operator[](const std::string& endereco) const
    {
        const auto i = celulas.find(endereco);
        if (i == celulas.end())
            throw std::runtime_error("no cell " + endereco);
        return i->second;
    }
    bool Tem(const std::string& endereco) const { return celulas.count(endereco) > 0; }
};

// Loads shared texts and styles before the rows, because a cell holds just indexes into both. The
// result owns copies of what it reports, so the XML documents can go when this returns.
inline PlanilhaXlsx Xlsx_Ler(const std::string& arquivo)
{
    // False for a missing or empty entry as well as for XML that does not parse. The sheet is
    // required; the other parts may be absent.
    auto xml = [&](const std::string& nome, pugi::xml_document& d) {
        const std::string t = docx_teste::Entrada(arquivo, nome);
        return !t.empty() && d.load_buffer(t.data(), t.size());
    };
    PlanilhaXlsx p;
    pugi::xml_document folha, textos, estilos, desenho;
    if (!xml("xl/worksheets/sheet1.xml", folha))
        throw std::runtime_error("no first sheet in " + arquivo);  // also: not a ZIP
    // The position in this list is the index the cells use, so an entry is pushed for every si,
    // even one with no direct t.
    std::vector<std::string> compartilhados;
    if (xml("xl/sharedStrings.xml", textos))
        for (pugi::xml_node si : textos.child("sst").children("si"))
            compartilhados.push_back(si.child("t").text().get());

    // Formats 0 and 14 are built in, so a file need not list them in numFmts. Another id that is
    // not listed reads as "".
    std::map<int, std::string> formatos = {{0, "General"}, {14, "mm-dd-yy"}};
    std::vector<std::pair<bool, bool>> fontes;
    std::vector<std::vector<std::string>> bordas;
    std::vector<std::vector<int>> xfs;
    if (xml("xl/styles.xml", estilos)) {
        pugi::xml_node s = estilos.child("styleSheet");
        for (pugi::xml_node f : s.child("numFmts").children("numFmt"))
            formatos[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
        for (pugi::xml_node f : s.child("fonts").children("font"))
            fontes.emplace_back(bool(f.child("b")), bool(f.child("i")));
        // Left, top, bottom, right: the cells below unpack the four in this order. An edge without
        // a style gives "".
        for (pugi::xml_node b : s.child("borders").children("border"))
            bordas.push_back({b.child("left").attribute("style").value(), b.child("top").attribute("style").value(),
                              b.child("bottom").attribute("style").value(),
                              b.child("right").attribute("style").value()});
        // Format, font and border ids, in that order; a cell's s attribute is a position in this
        // list.
        for (pugi::xml_node x : s.child("cellXfs").children("xf"))
            xfs.push_back({x.attribute("numFmtId").as_int(), x.attribute("fontId").as_int(),
                           x.attribute("borderId").as_int()});
    }

    pugi::xml_node ws = folha.child("worksheet");
    // One col element can span several columns: min 2 and max 4 give three entries of the same
    // width.
    for (pugi::xml_node col : ws.child("cols").children("col"))
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
            p.larguras[c] = col.attribute("width").as_double();
    for (pugi::xml_node row : ws.child("sheetData").children("row")) {
        // A row without customHeight gets no entry, so alturas.at() throws for it.
        if (row.attribute("customHeight"))
            p.alturas[row.attribute("r").as_int()] = row.attribute("ht").as_double();
        for (pugi::xml_node c : row.children("c")) {
            CelulaXlsx x;
            x.tipo = c.attribute("t").value();
            x.valor = c.child("v").text().get();
            // The v of a shared text is its index; at() throws if the table is shorter than that.
            if (x.tipo == "s")
                x.valor = compartilhados.at(size_t(std::stoi(x.valor)));
            else if (x.tipo == "inlineStr")
                x.valor = c.child("is").child("t").text().get();
            x.formula = c.child("f").text().get();
            // A cell without s gets 0, the first xf. With no styles part the list is empty and the
            // cell stays plain "General".
            const size_t estilo = size_t(c.attribute("s").as_int());
            x.formato = "General";
            if (estilo < xfs.size()) {
                x.formato = formatos[xfs[estilo][0]];
                if (size_t(xfs[estilo][1]) < fontes.size())
                    std::tie(x.negrito, x.italico) = fontes[size_t(xfs[estilo][1])];
                if (size_t(xfs[estilo][2]) < bordas.size()) {
                    const auto& b = bordas[size_t(xfs[estilo][2])];
                    x.esquerda = b[0], x.topo = b[1], x.baixo = b[2], x.direita = b[3];
                }
            }
            p.celulas[c.attribute("r").value()] = x;
        }
    }

    if (xml("xl/drawings/drawing1.xml", desenho))
        for (pugi::xml_node a : desenho.first_child().children()) {
            // pugixml compares names as plain text, prefix included, so the file must use the
            // prefixes xdr and a.
            pugi::xml_node de = a.child("xdr:from");
            // The size comes from the picture's own transform, not from the cells its anchor
            // spans.
            pugi::xml_node ext = a.child("xdr:pic").child("xdr:spPr").child("a:xfrm").child("a:ext");
            ImagemXlsx im;
            im.coluna = de.child("xdr:col").text().as_int() + 1;
            im.linha = de.child("xdr:row").text().as_int() + 1;
            im.deslocX = de.child("xdr:colOff").text().as_llong();
            im.deslocY = de.child("xdr:rowOff").text().as_llong();
            im.largura = ext.attribute("cx").as_llong();
            im.altura = ext.attribute("cy").as_llong();
            p.imagens.push_back(im);
        }
    return p;
}
