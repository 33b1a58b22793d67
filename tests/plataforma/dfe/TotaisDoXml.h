// TotaisDoXml.h - the authority's sum rules checked on a document's XML as it was written, read with XPath and
// nothing of the program's model: every total of ICMSTot, ISSQNtot and IBSCBSTot is the sum of what the items
// write, vNF is made of those totals, vNFTot of vNF with IBS and CBS, each vItem of its item's own parts (IBS and
// CBS not added for a document issued in 2025 or 2026), the items add up to vNFTot (or vNF without it), and the
// payments less the change come to vNF to the cent (but where the authority does not ask: adjustment and return
// documents, and a payment of no value, tPag 90).
#pragma once
#include <cmath>
#include <cstdint>
#include <pugixml.hpp>
#include <string>

namespace totais_do_xml {

// In cents: the texts carry two decimals, a sum of doubles does not.
inline int64_t Centavos(double v) { return std::llround(v * 100); }

inline int64_t Soma(const pugi::xml_node& no, const std::string& caminho)
{
    return Centavos(pugi::xpath_query(("sum(" + caminho + ")").c_str()).evaluate_number(no));
}

inline std::string Texto(int64_t c)
{
    const int64_t a = c < 0 ? -c : c;
    const std::string f = std::to_string(a % 100);
    return (c < 0 ? "-" : "") + std::to_string(a / 100) + "." + (f.size() < 2 ? "0" : "") + f;
}

// The payments less the change against vNF of an infNFe, to the cent; empty where they agree or the authority
// does not ask.
inline std::string Pagamentos(const pugi::xml_node& inf)
{
    const std::string fin = inf.child("ide").child_value("finNFe");
    if (fin == "3" || fin == "4" || inf.select_node("pag/detPag[tPag='90']"))
        return "";
    const int64_t pago = Soma(inf, "pag/detPag/vPag") - Soma(inf, "pag/vTroco"), vNF = Soma(inf, "total/ICMSTot/vNF");
    return pago == vNF ? "" : "pagamentos menos troco: " + Texto(pago) + " na nota, " + Texto(vNF) + " esperado\n";
}

// Empty when every rule holds; otherwise one line per rule broken, with both figures.
inline std::string Conferir(const std::string& xml)
{
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str()))
        return "XML ilegível";
    pugi::xml_node inf = doc.select_node("//infNFe").node();
    if (!inf)
        return "sem infNFe";
    std::string r;
    const auto igual = [&](const std::string& regra, int64_t nota, int64_t esperado) {
        if (nota != esperado)
            r += regra + ": " + Texto(nota) + " na nota, " + Texto(esperado) + " esperado\n";
    };
    const std::string mercadoria = "det[not(imposto/ISSQN)]", servico = "det[imposto/ISSQN]";
    const struct {
        const char* total;
        std::string itens;
    } icms[] = {
        {"vBC", mercadoria + "/imposto/ICMS/*/vBC"},
        {"vICMS", mercadoria + "/imposto/ICMS/*/vICMS"},
        {"vICMSDeson", mercadoria + "/imposto/ICMS/*/vICMSDeson"},
        {"vFCPUFDest", "det/imposto/ICMSUFDest/vFCPUFDest"},
        {"vICMSUFDest", "det/imposto/ICMSUFDest/vICMSUFDest"},
        {"vICMSUFRemet", "det/imposto/ICMSUFDest/vICMSUFRemet"},
        {"vFCP", mercadoria + "/imposto/ICMS/*/vFCP"},
        {"vBCST", mercadoria + "/imposto/ICMS/*/vBCST"},
        {"vST", mercadoria + "/imposto/ICMS/*/vICMSST"},
        {"vFCPST", mercadoria + "/imposto/ICMS/*/vFCPST"},
        {"vFCPSTRet", mercadoria + "/imposto/ICMS/*/vFCPSTRet"},
        {"vProd", mercadoria + "/prod[indTot='1']/vProd"},
        {"vFrete", "det/prod/vFrete"},
        {"vSeg", "det/prod/vSeg"},
        {"vDesc", "det/prod/vDesc"},
        {"vII", "det/imposto/II/vII"},
        {"vIPI", "det/imposto/IPI/IPITrib/vIPI"},
        {"vIPIDevol", "det/impostoDevol/IPI/vIPIDevol"},
        {"vPIS", mercadoria + "/imposto/PIS/*/vPIS"},
        {"vCOFINS", mercadoria + "/imposto/COFINS/*/vCOFINS"},
        {"vOutro", "det/prod/vOutro"},
        {"vTotTrib", "det/imposto/vTotTrib"},
    };
    for (const auto& c : icms)
        igual(std::string("ICMSTot/") + c.total, Soma(inf, std::string("total/ICMSTot/") + c.total), Soma(inf, c.itens));

    const bool comServico = bool(inf.select_node(servico.c_str()));
    if (bool(inf.select_node("total/ISSQNtot")) != comServico)
        r += comServico ? "item de serviço sem ISSQNtot\n" : "ISSQNtot sem item de serviço\n";
    igual("ISSQNtot/vServ", Soma(inf, "total/ISSQNtot/vServ"), Soma(inf, servico + "/prod[indTot='1']/vProd"));
    igual("ISSQNtot/vBC", Soma(inf, "total/ISSQNtot/vBC"), Soma(inf, "det/imposto/ISSQN/vBC"));
    igual("ISSQNtot/vISS", Soma(inf, "total/ISSQNtot/vISS"), Soma(inf, "det/imposto/ISSQN/vISSQN"));
    igual("ISSQNtot/vPIS", Soma(inf, "total/ISSQNtot/vPIS"), Soma(inf, servico + "/imposto/PIS/*/vPIS"));

    const bool comIbsCbs = bool(inf.select_node("det/imposto/IBSCBS"));
    if (bool(inf.select_node("total/IBSCBSTot")) != comIbsCbs)
        r += comIbsCbs ? "item com IBSCBS sem IBSCBSTot\n" : "IBSCBSTot sem item com IBSCBS\n";
    if (bool(inf.select_node("total/vNFTot")) != comIbsCbs)
        r += comIbsCbs ? "IBSCBSTot sem vNFTot\n" : "vNFTot sem IBSCBSTot\n";
    const std::string g = "det/imposto/IBSCBS/gIBSCBS/";
    igual("IBSCBSTot/vBCIBSCBS", Soma(inf, "total/IBSCBSTot/vBCIBSCBS"), Soma(inf, g + "vBC"));
    igual("IBSCBSTot/vIBSUF", Soma(inf, "total/IBSCBSTot/gIBS/gIBSUF/vIBSUF"), Soma(inf, g + "gIBSUF/vIBSUF"));
    igual("IBSCBSTot/vIBSMun", Soma(inf, "total/IBSCBSTot/gIBS/gIBSMun/vIBSMun"), Soma(inf, g + "gIBSMun/vIBSMun"));
    igual("IBSCBSTot/vIBS", Soma(inf, "total/IBSCBSTot/gIBS/vIBS"), Soma(inf, g + "vIBS"));
    igual("IBSCBSTot/vCBS", Soma(inf, "total/IBSCBSTot/gCBS/vCBS"), Soma(inf, g + "gCBS/vCBS"));

    // vNF of the layout: products and services, ST and FCP-ST, freight, insurance, other expenses, II, IPI and
    // returned IPI, less the discounts.
    const auto t = [&](const char* nome) { return Soma(inf, std::string("total/ICMSTot/") + nome); };
    const int64_t vNF = t("vNF");
    igual("vNF", vNF,
          t("vProd") - t("vDesc") + t("vST") + t("vFCPST") + t("vFrete") + t("vSeg") + t("vOutro") + t("vII") +
              t("vIPI") + t("vIPIDevol") + Soma(inf, "total/ISSQNtot/vServ"));
    // The years the two are not charged: they stay out of vItem and vNFTot.
    const std::string ano = inf.child("ide").child_value("dhEmi");
    const bool comIbsCbsNoTotal = ano.compare(0, 4, "2025") != 0 && ano.compare(0, 4, "2026") != 0;
    const auto ibsCbs = [&](const pugi::xml_node& no, const std::string& vIBS, const std::string& vCBS) {
        return comIbsCbsNoTotal ? Soma(no, vIBS) + Soma(no, vCBS) : 0;
    };
    const int64_t vNFTot = Soma(inf, "total/vNFTot");
    if (comIbsCbs)
        igual("vNFTot", vNFTot, vNF + ibsCbs(inf, "total/IBSCBSTot/gIBS/vIBS", "total/IBSCBSTot/gCBS/vCBS"));

    // vItem: all items or none; each its own parts; together the document's total.
    const size_t itens = inf.select_nodes("det").size(), comVItem = inf.select_nodes("det/vItem").size();
    if (comVItem != 0 && comVItem != itens)
        r += std::to_string(comVItem) + " de " + std::to_string(itens) + " itens com vItem\n";
    if (comVItem != 0) {
        int n = 0;
        for (const pugi::xpath_node& d : inf.select_nodes("det")) {
            ++n;
            const pugi::xml_node det = d.node();
            igual("vItem do item " + std::to_string(n), Soma(det, "vItem"),
                  Soma(det, "prod[indTot='1']/vProd") - Soma(det, "prod/vDesc") + Soma(det, "prod/vFrete") +
                      Soma(det, "prod/vSeg") + Soma(det, "prod/vOutro") + Soma(det, "imposto/ICMS/*/vICMSST") +
                      Soma(det, "imposto/ICMS/*/vFCPST") + Soma(det, "imposto/II/vII") +
                      Soma(det, "imposto/IPI/IPITrib/vIPI") + Soma(det, "impostoDevol/IPI/vIPIDevol") +
                      ibsCbs(det, "imposto/IBSCBS/gIBSCBS/vIBS", "imposto/IBSCBS/gIBSCBS/gCBS/vCBS"));
        }
        igual(comIbsCbs ? "soma dos vItem e vNFTot" : "soma dos vItem e vNF", Soma(inf, "det/vItem"),
              comIbsCbs ? vNFTot : vNF);
    }
    r += Pagamentos(inf);
    return r;
}

} // namespace totais_do_xml
