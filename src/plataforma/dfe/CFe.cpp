// CFe.cpp
#include "plataforma/dfe/CFe.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/dfe/TextoLayout.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

namespace dfe {

namespace {

std::string CfeDec(double v, int casas)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", casas, v);
    return b;
}
// Money in the layout: "1234.56" (pCasas decimals).
std::string CfeDin(Currency v, int casas = 2) { return CfeDec(v.ToDouble(), casas); }

Currency CfeLerDin(const std::string& t)
{
    if (t.empty())
        return Currency();
    std::string s = t;
    std::replace(s.begin(), s.end(), '.', ',');
    try {
        return Currency::Ler(s);
    } catch (const std::exception&) {
        throw ECFe("Valor inválido no CF-e: \"" + t + "\"");
    }
}
double CfeLerDec(const std::string& t) { return t.empty() ? 0 : std::strtod(t.c_str(), nullptr); }
int CfeLerInt(const std::string& t) { return t.empty() ? 0 : std::atoi(t.c_str()); }

std::string CfeZeros(long long v, int n)
{
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", n, std::max(0LL, v));
    return b;
}

std::string CfeDataLeiaute(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    return CfeZeros(p.ano, 4) + CfeZeros(p.mes, 2) + CfeZeros(p.dia, 2);
}
std::string CfeHoraLeiaute(TDateTime d)
{
    const THoraPartes h = DecodeTime(d);
    return CfeZeros(h.hora, 2) + CfeZeros(h.minuto, 2) + CfeZeros(h.segundo, 2);
}
TDateTime CfeLerDataHora(const std::string& data, const std::string& hora)
{
    if (data.size() != 8)
        return 0;
    const int a = CfeLerInt(data.substr(0, 4)), m = CfeLerInt(data.substr(4, 2)), d = CfeLerInt(data.substr(6, 2));
    if (!IsValidDate(a, m, d))
        return 0;
    TDateTime r = EncodeDate(a, m, d);
    if (hora.size() == 6) {
        const int hh = CfeLerInt(hora.substr(0, 2)), mm = CfeLerInt(hora.substr(2, 2)), ss = CfeLerInt(hora.substr(4, 2));
        if (hh < 24 && mm < 60 && ss < 60)
            r += EncodeTime(hh, mm, ss);
    }
    return r;
}

// Every field goes out in the layout's characters.
void CfeFilho(pugi::xml_node pai, const char* nome, const std::string& valor)
{
    pai.append_child(nome).text().set(DFe_TextoDoLayout(valor).c_str());
}
// A signature's base64 as the signer gave it: not a text of the layout.
void CfeFilhoBase64(pugi::xml_node pai, const char* nome, const std::string& valor)
{
    pai.append_child(nome).text().set(valor.c_str());
}
void CfeFilhoSe(pugi::xml_node pai, const char* nome, const std::string& valor)
{
    const std::string t = DFe_TextoDoLayout(valor);
    if (!t.empty())
        pai.append_child(nome).text().set(t.c_str());
}
std::string CfeTxt(const pugi::xml_node& pai, const char* nome) { return pai.child(nome).text().as_string(); }

std::string CfeVersao(double v) { return CfeDec(v, 2); }

void CfeGerarEmit(pugi::xml_node em, const TCFeEmit& e, bool app)
{
    CfeFilho(em, "CNPJ", e.CNPJ);
    if (!app) {
        CfeFilho(em, "xNome", e.xNome);
        CfeFilhoSe(em, "xFant", e.xFant);
        auto end = em.append_child("enderEmit");
        CfeFilho(end, "xLgr", e.enderEmit.xLgr);
        CfeFilho(end, "nro", e.enderEmit.nro);
        CfeFilhoSe(end, "xCpl", e.enderEmit.xCpl);
        CfeFilho(end, "xBairro", e.enderEmit.xBairro);
        CfeFilho(end, "xMun", e.enderEmit.xMun);
        CfeFilho(end, "CEP", e.enderEmit.CEP);
    }
    CfeFilho(em, "IE", e.IE);
    CfeFilhoSe(em, "IM", e.IM);
    if (!app)
        CfeFilho(em, "cRegTrib", std::to_string(int(e.cRegTrib)));
    if (e.cRegTribISSQN != RTISSNenhum)
        CfeFilho(em, "cRegTribISSQN", std::to_string(int(e.cRegTribISSQN)));
    CfeFilho(em, "indRatISSQN", e.indRatISSQN == irSim ? "S" : "N");
}
void CfeLerEmit(const pugi::xml_node& em, TCFeEmit& e)
{
    e.CNPJ = CfeTxt(em, "CNPJ");
    e.xNome = CfeTxt(em, "xNome");
    e.xFant = CfeTxt(em, "xFant");
    const auto end = em.child("enderEmit");
    e.enderEmit = {CfeTxt(end, "xLgr"), CfeTxt(end, "nro"), CfeTxt(end, "xCpl"), CfeTxt(end, "xBairro"), CfeTxt(end, "xMun"),
                   CfeTxt(end, "CEP")};
    e.IE = CfeTxt(em, "IE");
    e.IM = CfeTxt(em, "IM");
    if (!CfeTxt(em, "cRegTrib").empty())
        e.cRegTrib = CfeLerInt(CfeTxt(em, "cRegTrib")) == 1 ? RTSimplesNacional : RTRegimeNormal;
    e.cRegTribISSQN = TpcnRegTribISSQN(std::clamp(CfeLerInt(CfeTxt(em, "cRegTribISSQN")), 0, 6));
    e.indRatISSQN = CfeTxt(em, "indRatISSQN") == "S" ? irSim : irNao;
}
void CfeGerarDest(pugi::xml_node dest, const TCFeDest& d)
{
    if (d.CNPJCPF.size() == 14)
        CfeFilho(dest, "CNPJ", d.CNPJCPF);
    else if (!d.CNPJCPF.empty())
        CfeFilho(dest, "CPF", d.CNPJCPF);
    CfeFilhoSe(dest, "xNome", d.xNome);
}
void CfeLerDest(const pugi::xml_node& dest, TCFeDest& d)
{
    d.CNPJCPF = !CfeTxt(dest, "CNPJ").empty() ? CfeTxt(dest, "CNPJ") : CfeTxt(dest, "CPF");
    d.xNome = CfeTxt(dest, "xNome");
}

bool CfeTributado(const std::string& cst) { return cst == "00" || cst == "20" || cst == "90"; }

void CfeGerarImposto(pugi::xml_node imp, const TCFeImposto& i, bool app)
{
    if (i.vItem12741 != Currency())
        CfeFilho(imp, "vItem12741", CfeDin(i.vItem12741));
    auto icms = imp.append_child("ICMS");
    if (!i.ICMS_CSOSN.empty()) {
        const bool sn900 = i.ICMS_CSOSN == "900";
        auto g = icms.append_child(sn900 ? "ICMSSN900" : "ICMSSN102");
        CfeFilho(g, "Orig", std::to_string(i.ICMS_Orig));
        CfeFilho(g, "CSOSN", i.ICMS_CSOSN);
        if (sn900) {
            CfeFilho(g, "pICMS", CfeDec(i.ICMS_pICMS, 2));
            if (!app)
                CfeFilho(g, "vICMS", CfeDin(i.ICMS_vICMS));
        }
    } else if (CfeTributado(i.ICMS_CST)) {
        auto g = icms.append_child("ICMS00");
        CfeFilho(g, "Orig", std::to_string(i.ICMS_Orig));
        CfeFilho(g, "CST", i.ICMS_CST);
        CfeFilho(g, "pICMS", CfeDec(i.ICMS_pICMS, 2));
        if (!app)
            CfeFilho(g, "vICMS", CfeDin(i.ICMS_vICMS));
    } else {
        auto g = icms.append_child("ICMS40");
        CfeFilho(g, "Orig", std::to_string(i.ICMS_Orig));
        CfeFilho(g, "CST", i.ICMS_CST.empty() ? "40" : i.ICMS_CST);
    }
    auto contribuicao = [&](const char* nome, const std::string& cst, Currency vBC, double p) {
        auto grupo = imp.append_child(nome);
        const std::string n = nome;
        if (cst == "01" || cst == "02") {
            auto g = grupo.append_child((n + "Aliq").c_str());
            CfeFilho(g, "CST", cst);
            CfeFilho(g, "vBC", CfeDin(vBC));
            CfeFilho(g, ("p" + n).c_str(), CfeDec(p, 4));
        } else if (cst >= "04" && cst <= "09") {
            CfeFilho(grupo.append_child((n + "NT").c_str()), "CST", cst);
        } else if (cst == "49") {
            CfeFilho(grupo.append_child((n + "SN").c_str()), "CST", cst);
        } else {
            auto g = grupo.append_child((n + "Outr").c_str());
            CfeFilho(g, "CST", cst);
            CfeFilho(g, "vBC", CfeDin(vBC));
            CfeFilho(g, ("p" + n).c_str(), CfeDec(p, 4));
        }
    };
    contribuicao("PIS", i.PIS_CST, i.PIS_vBC, i.PIS_pPIS);
    contribuicao("COFINS", i.COFINS_CST, i.COFINS_vBC, i.COFINS_pCOFINS);
}
void CfeLerImposto(const pugi::xml_node& imp, TCFeImposto& i)
{
    i.vItem12741 = CfeLerDin(CfeTxt(imp, "vItem12741"));
    const auto g = imp.child("ICMS").first_child();
    i.ICMS_Orig = CfeLerInt(CfeTxt(g, "Orig"));
    i.ICMS_CST = CfeTxt(g, "CST");
    i.ICMS_CSOSN = CfeTxt(g, "CSOSN");
    i.ICMS_pICMS = CfeLerDec(CfeTxt(g, "pICMS"));
    i.ICMS_vICMS = CfeLerDin(CfeTxt(g, "vICMS"));
    const auto pis = imp.child("PIS").first_child();
    i.PIS_CST = CfeTxt(pis, "CST");
    i.PIS_vBC = CfeLerDin(CfeTxt(pis, "vBC"));
    i.PIS_pPIS = CfeLerDec(CfeTxt(pis, "pPIS"));
    const auto cofins = imp.child("COFINS").first_child();
    i.COFINS_CST = CfeTxt(cofins, "CST");
    i.COFINS_vBC = CfeLerDin(CfeTxt(cofins, "vBC"));
    i.COFINS_pCOFINS = CfeLerDec(CfeTxt(cofins, "pCOFINS"));
}

std::string CfeGravar(const pugi::xml_document& doc, bool identar, int tamanho)
{
    std::ostringstream s;
    if (identar)
        doc.save(s, std::string(size_t(std::max(0, tamanho)), ' ').c_str(), pugi::format_indent | pugi::format_no_declaration);
    else
        doc.save(s, "", pugi::format_raw | pugi::format_no_declaration);
    return s.str();
}

void CfeCarregar(const std::string& xml, pugi::xml_document& doc)
{
    if (!doc.load_string(xml.c_str()))
        throw ECFe("O texto não é um XML de CF-e");
}

void CfeGerarAssinatura(pugi::xml_node pai, const std::string& valor)
{
    if (valor.empty())
        return;
    auto s = pai.append_child("Signature");
    s.append_attribute("xmlns") = "http://www.w3.org/2000/09/xmldsig#";
    CfeFilhoBase64(s, "SignatureValue", valor);
}

} // namespace

std::string CFe_CodigoMPTexto(TpcnCodigoMP c) { return CfeZeros(int(c), 2); }

TpcnCodigoMP CFe_CodigoMPDoTexto(const std::string& t)
{
    switch (CfeLerInt(t)) {
    case 1: return mpDinheiro;
    case 2: return mpCheque;
    case 3: return mpCartaodeCredito;
    case 4: return mpCartaodeDebito;
    case 5: return mpCreditoLoja;
    case 10: return mpValeAlimentacao;
    case 11: return mpValeRefeicao;
    case 12: return mpValePresente;
    case 13: return mpValeCombustivel;
    default: return mpOutros;
    }
}

std::string CFe_CodigoMPDescricao(TpcnCodigoMP c)
{
    switch (c) {
    case mpDinheiro: return "Dinheiro";
    case mpCheque: return "Cheque";
    case mpCartaodeCredito: return "Cartão de Crédito";
    case mpCartaodeDebito: return "Cartão de Débito";
    case mpCreditoLoja: return "Crédito Loja";
    case mpValeAlimentacao: return "Vale Alimentação";
    case mpValeRefeicao: return "Vale Refeição";
    case mpValePresente: return "Vale Presente";
    case mpValeCombustivel: return "Vale Combustível";
    default: return "Outros";
    }
}

std::string CFe_Chave(const TCFe& cfe) { return cfe.Id.rfind("CFe", 0) == 0 ? cfe.Id.substr(3) : cfe.Id; }

namespace {

// The ide group: the unit's fields only in the whole document; the environment only in the sale.
void CfeIdeEscrever(pugi::xml_node ide, const TCFeIde& i, bool app, bool comTpAmb)
{
    if (!app) {
        CfeFilho(ide, "cUF", CfeZeros(i.cUF, 2));
        CfeFilho(ide, "cNF", CfeZeros(i.cNF, 6));
        CfeFilho(ide, "mod", std::to_string(i.mod));
        CfeFilho(ide, "nserieSAT", CfeZeros(i.nserieSAT, 9));
        CfeFilho(ide, "nCFe", CfeZeros(i.nCFe, 6));
        CfeFilho(ide, "dEmi", CfeDataLeiaute(i.dEmi));
        CfeFilho(ide, "hEmi", CfeHoraLeiaute(i.dEmi));
        CfeFilho(ide, "cDV", std::to_string(i.cDV));
        if (comTpAmb)
            CfeFilho(ide, "tpAmb", std::to_string(int(i.tpAmb)));
    }
    CfeFilho(ide, "CNPJ", i.CNPJ);
    CfeFilhoBase64(ide, "signAC", i.signAC);
    if (!app)
        CfeFilhoBase64(ide, "assinaturaQRCODE", i.assinaturaQRCODE);
    CfeFilho(ide, "numeroCaixa", CfeZeros(i.numeroCaixa, 3));
}

// The ide group read back; the environment only in the sale.
void CfeIdeLer(const pugi::xml_node& ide, TCFeIde& i, bool comTpAmb)
{
    i.cUF = CfeLerInt(CfeTxt(ide, "cUF"));
    i.cNF = CfeLerInt(CfeTxt(ide, "cNF"));
    i.mod = CfeTxt(ide, "mod").empty() ? 59 : CfeLerInt(CfeTxt(ide, "mod"));
    i.nserieSAT = CfeLerInt(CfeTxt(ide, "nserieSAT"));
    i.nCFe = CfeLerInt(CfeTxt(ide, "nCFe"));
    i.dEmi = CfeLerDataHora(CfeTxt(ide, "dEmi"), CfeTxt(ide, "hEmi"));
    i.cDV = CfeLerInt(CfeTxt(ide, "cDV"));
    if (comTpAmb)
        i.tpAmb = CfeLerInt(CfeTxt(ide, "tpAmb")) == 2 ? taSatHomologacao : taSatProducao;
    i.CNPJ = CfeTxt(ide, "CNPJ");
    i.signAC = CfeTxt(ide, "signAC");
    i.assinaturaQRCODE = CfeTxt(ide, "assinaturaQRCODE");
    i.numeroCaixa = CfeLerInt(CfeTxt(ide, "numeroCaixa"));
}

} // namespace

std::string CFe_GerarXml(const TCFe& cfe, bool app, bool pIdentar, int pTamanhoIdentacao)
{
    pugi::xml_document doc;
    auto inf = doc.append_child("CFe").append_child("infCFe");
    if (!app) {
        inf.append_attribute("Id") = cfe.Id.c_str();
        inf.append_attribute("versao") = CfeVersao(cfe.versaoDadosEnt).c_str();
    }
    inf.append_attribute("versaoDadosEnt") = CfeVersao(cfe.versaoDadosEnt).c_str();
    if (!app)
        inf.append_attribute("versaoSB") = cfe.versaoSB.c_str();
    CfeIdeEscrever(inf.append_child("ide"), cfe.ide, app, true);
    CfeGerarEmit(inf.append_child("emit"), cfe.Emit, app);
    CfeGerarDest(inf.append_child("dest"), cfe.Dest);
    for (const TCFeDet& d : cfe.Det) {
        auto det = inf.append_child("det");
        det.append_attribute("nItem") = d.nItem;
        auto prod = det.append_child("prod");
        const TCFeProd& p = d.prod;
        CfeFilho(prod, "cProd", p.cProd);
        CfeFilhoSe(prod, "cEAN", p.cEAN);
        CfeFilho(prod, "xProd", p.xProd);
        CfeFilhoSe(prod, "NCM", p.NCM);
        CfeFilho(prod, "CFOP", p.CFOP);
        CfeFilho(prod, "uCom", p.uCom);
        CfeFilho(prod, "qCom", CfeDec(p.qCom, 4));
        // Two decimals unless the price has a third (the layout takes up to three).
        CfeFilho(prod, "vUnCom", CfeDin(p.vUnCom, p.vUnCom.Bruto() % 100 != 0 ? 3 : 2));
        if (!app)
            CfeFilho(prod, "vProd", CfeDin(p.vProd));
        CfeFilho(prod, "indRegra", p.indRegra);
        if (p.vDesc != Currency())
            CfeFilho(prod, "vDesc", CfeDin(p.vDesc));
        if (p.vOutro != Currency())
            CfeFilho(prod, "vOutro", CfeDin(p.vOutro));
        if (!app) {
            CfeFilho(prod, "vItem", CfeDin(p.vItem));
            if (p.vRatDesc != Currency())
                CfeFilho(prod, "vRatDesc", CfeDin(p.vRatDesc));
            if (p.vRatAcr != Currency())
                CfeFilho(prod, "vRatAcr", CfeDin(p.vRatAcr));
        }
        CfeGerarImposto(det.append_child("imposto"), d.imposto, app);
        CfeFilhoSe(det, "infAdProd", d.infAdProd);
    }
    auto total = inf.append_child("total");
    const TCFeTotal& t = cfe.Total;
    if (!app) {
        auto icms = total.append_child("ICMSTot");
        CfeFilho(icms, "vICMS", CfeDin(t.vICMS));
        CfeFilho(icms, "vProd", CfeDin(t.vProd));
        CfeFilho(icms, "vDesc", CfeDin(t.vDesc));
        CfeFilho(icms, "vPIS", CfeDin(t.vPIS));
        CfeFilho(icms, "vCOFINS", CfeDin(t.vCOFINS));
        CfeFilho(icms, "vPISST", "0.00");
        CfeFilho(icms, "vCOFINSST", "0.00");
        CfeFilho(icms, "vOutro", CfeDin(t.vOutro));
        CfeFilho(total, "vCFe", CfeDin(t.vCFe));
    }
    if (t.vDescSubtot != Currency() || t.vAcresSubtot != Currency()) {
        auto da = total.append_child("DescAcrEntr");
        if (t.vDescSubtot != Currency())
            CfeFilho(da, "vDescSubtot", CfeDin(t.vDescSubtot));
        else
            CfeFilho(da, "vAcresSubtot", CfeDin(t.vAcresSubtot));
    }
    if (t.vCFeLei12741 != Currency())
        CfeFilho(total, "vCFeLei12741", CfeDin(t.vCFeLei12741));
    auto pgto = inf.append_child("pgto");
    for (const TCFeMP& mp : cfe.Pagto.MP) {
        auto m = pgto.append_child("MP");
        CfeFilho(m, "cMP", CFe_CodigoMPTexto(mp.cMP));
        CfeFilho(m, "vMP", CfeDin(mp.vMP));
        CfeFilhoSe(m, "cAdmC", mp.cAdmC);
    }
    if (!app)
        CfeFilho(pgto, "vTroco", CfeDin(cfe.Pagto.vTroco));
    auto adic = inf.append_child("infAdic");
    CfeFilhoSe(adic, "infCpl", cfe.infCpl);
    if (!app)
        CfeGerarAssinatura(doc.child("CFe"), cfe.SignatureValue);
    return CfeGravar(doc, pIdentar, pTamanhoIdentacao);
}

void CFe_LerXml(const std::string& xml, TCFe& cfe)
{
    pugi::xml_document doc;
    CfeCarregar(xml, doc);
    const auto inf = doc.child("CFe").child("infCFe");
    if (!inf)
        throw ECFe("O XML não é de um CF-e (infCFe ausente)");
    cfe.Clear();
    cfe.Id = inf.attribute("Id").as_string();
    cfe.versaoDadosEnt = CfeLerDec(inf.attribute("versaoDadosEnt").as_string());
    if (cfe.versaoDadosEnt == 0)
        cfe.versaoDadosEnt = CfeLerDec(inf.attribute("versao").as_string());
    cfe.versaoSB = inf.attribute("versaoSB").as_string();
    CfeIdeLer(inf.child("ide"), cfe.ide, true);
    CfeLerEmit(inf.child("emit"), cfe.Emit);
    CfeLerDest(inf.child("dest"), cfe.Dest);
    for (const auto det : inf.children("det")) {
        TCFeDet d;
        d.nItem = det.attribute("nItem").as_int();
        const auto prod = det.child("prod");
        TCFeProd& p = d.prod;
        p.cProd = CfeTxt(prod, "cProd");
        p.cEAN = CfeTxt(prod, "cEAN");
        p.xProd = CfeTxt(prod, "xProd");
        p.NCM = CfeTxt(prod, "NCM");
        p.CFOP = CfeTxt(prod, "CFOP");
        p.uCom = CfeTxt(prod, "uCom");
        p.qCom = CfeLerDec(CfeTxt(prod, "qCom"));
        p.vUnCom = CfeLerDin(CfeTxt(prod, "vUnCom"));
        p.vProd = CfeLerDin(CfeTxt(prod, "vProd"));
        p.indRegra = CfeTxt(prod, "indRegra");
        p.vDesc = CfeLerDin(CfeTxt(prod, "vDesc"));
        p.vOutro = CfeLerDin(CfeTxt(prod, "vOutro"));
        p.vItem = CfeLerDin(CfeTxt(prod, "vItem"));
        p.vRatDesc = CfeLerDin(CfeTxt(prod, "vRatDesc"));
        p.vRatAcr = CfeLerDin(CfeTxt(prod, "vRatAcr"));
        CfeLerImposto(det.child("imposto"), d.imposto);
        d.infAdProd = CfeTxt(det, "infAdProd");
        cfe.Det.push_back(std::move(d));
    }
    const auto total = inf.child("total");
    const auto icms = total.child("ICMSTot");
    TCFeTotal& t = cfe.Total;
    t.vICMS = CfeLerDin(CfeTxt(icms, "vICMS"));
    t.vProd = CfeLerDin(CfeTxt(icms, "vProd"));
    t.vDesc = CfeLerDin(CfeTxt(icms, "vDesc"));
    t.vPIS = CfeLerDin(CfeTxt(icms, "vPIS"));
    t.vCOFINS = CfeLerDin(CfeTxt(icms, "vCOFINS"));
    t.vOutro = CfeLerDin(CfeTxt(icms, "vOutro"));
    t.vCFe = CfeLerDin(CfeTxt(total, "vCFe"));
    t.vDescSubtot = CfeLerDin(CfeTxt(total.child("DescAcrEntr"), "vDescSubtot"));
    t.vAcresSubtot = CfeLerDin(CfeTxt(total.child("DescAcrEntr"), "vAcresSubtot"));
    t.vCFeLei12741 = CfeLerDin(CfeTxt(total, "vCFeLei12741"));
    const auto pgto = inf.child("pgto");
    for (const auto mp : pgto.children("MP"))
        cfe.Pagto.MP.push_back({CFe_CodigoMPDoTexto(CfeTxt(mp, "cMP")), CfeLerDin(CfeTxt(mp, "vMP")), CfeTxt(mp, "cAdmC")});
    cfe.Pagto.vTroco = CfeLerDin(CfeTxt(pgto, "vTroco"));
    cfe.infCpl = CfeTxt(inf.child("infAdic"), "infCpl");
    cfe.SignatureValue = Xml_Texto(Xml_Procurar(doc.child("CFe"), "Signature"), "SignatureValue");
}

std::string CFeCanc_GerarXml(const TCFeCanc& c, bool app)
{
    pugi::xml_document doc;
    auto inf = doc.append_child("CFeCanc").append_child("infCFe");
    if (!app) {
        inf.append_attribute("Id") = c.Id.c_str();
        inf.append_attribute("versao") = CfeVersao(c.versao).c_str();
    }
    inf.append_attribute("chCanc") = c.chCanc.c_str();
    if (!app) {
        CfeFilho(inf, "dEmi", CfeDataLeiaute(c.dEmi));
        CfeFilho(inf, "hEmi", CfeHoraLeiaute(c.dEmi));
    }
    CfeIdeEscrever(inf.append_child("ide"), c.ide, app, false);
    auto em = inf.append_child("emit");
    if (!app) {
        CfeFilho(em, "CNPJ", c.Emit.CNPJ);
        CfeFilho(em, "xNome", c.Emit.xNome);
        CfeFilho(em, "IE", c.Emit.IE);
    }
    CfeGerarDest(inf.append_child("dest"), c.Dest);
    auto total = inf.append_child("total");
    if (!app)
        CfeFilho(total, "vCFe", CfeDin(c.vCFe));
    auto adic = inf.append_child("infAdic");
    CfeFilhoSe(adic, "infCpl", c.infCpl);
    if (!app)
        CfeGerarAssinatura(doc.child("CFeCanc"), c.SignatureValue);
    return CfeGravar(doc, false, 0);
}

void CFeCanc_LerXml(const std::string& xml, TCFeCanc& c)
{
    pugi::xml_document doc;
    CfeCarregar(xml, doc);
    const auto inf = doc.child("CFeCanc").child("infCFe");
    if (!inf)
        throw ECFe("O XML não é de um cancelamento de CF-e (infCFe ausente)");
    c.Clear();
    c.Id = inf.attribute("Id").as_string();
    c.chCanc = inf.attribute("chCanc").as_string();
    c.versao = CfeLerDec(inf.attribute("versao").as_string());
    c.dEmi = CfeLerDataHora(CfeTxt(inf, "dEmi"), CfeTxt(inf, "hEmi"));
    CfeIdeLer(inf.child("ide"), c.ide, false);
    CfeLerEmit(inf.child("emit"), c.Emit);
    CfeLerDest(inf.child("dest"), c.Dest);
    c.vCFe = CfeLerDin(CfeTxt(inf.child("total"), "vCFe"));
    c.infCpl = CfeTxt(inf.child("infAdic"), "infCpl");
    c.SignatureValue = Xml_Texto(Xml_Procurar(doc.child("CFeCanc"), "Signature"), "SignatureValue");
}

TCFeCanc CFe_ParaCancelamento(const TCFe& cfe)
{
    TCFeCanc c;
    c.chCanc = cfe.Id;
    c.versao = cfe.versaoDadosEnt;
    c.dEmi = cfe.ide.dEmi;
    c.ide.CNPJ = cfe.ide.CNPJ;
    c.ide.signAC = cfe.ide.signAC;
    c.ide.numeroCaixa = cfe.ide.numeroCaixa;
    c.Emit = cfe.Emit;
    c.Dest = cfe.Dest;
    c.vCFe = cfe.Total.vCFe;
    return c;
}

std::string CFe_QRCode(const std::string& chave, TDateTime dEmi, Currency vCFe, const std::string& cnpjcpf,
                       const std::string& assinaturaQRCODE)
{
    return chave + "|" + CfeDataLeiaute(dEmi) + CfeHoraLeiaute(dEmi) + "|" + CfeDin(vCFe) + "|" + cnpjcpf + "|" +
           assinaturaQRCODE;
}

// ---------------------------------------------------------------- the extract

namespace {

enum CfeTLinhaTipo { CfeltTexto, CfeltTraco, CfeltQr, CfeltBarras };
struct CfeTLinhaExtrato {
    std::string texto, valor;
    bool negrito = false, centro = false, condensado = false;
    CfeTLinhaTipo tipo = CfeltTexto;
};

std::string CfeDataHoraExtrato(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    const THoraPartes h = DecodeTime(d);
    return CfeZeros(p.dia, 2) + "/" + CfeZeros(p.mes, 2) + "/" + CfeZeros(p.ano, 4) + " - " + CfeZeros(h.hora, 2) + ":" +
           CfeZeros(h.minuto, 2) + ":" + CfeZeros(h.segundo, 2);
}
std::string CfeDocumento(const std::string& d)
{
    auto m = [&](const char* mascara) {
        std::string r;
        size_t k = 0;
        for (const char* c = mascara; *c; ++c)
            r += *c == '#' ? (k < d.size() ? d[k++] : ' ') : *c;
        return r;
    };
    return d.size() == 14 ? m("##.###.###/####-##") : d.size() == 11 ? m("###.###.###-##") : d;
}
std::string CfeBr(Currency v) { return v.Formatar(2); }
std::string CfeQuantidade(double q)
{
    std::string s = Currency::DeDouble(q).Formatar(4, false);
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == ',')
        s.pop_back();
    return s;
}

void CfeRodape(std::vector<CfeTLinhaExtrato>& r, const std::string& chave, TDateTime dEmi, int nserieSAT,
            const std::string& qr, const TCFeExtratoOpcoes& op)
{
    r.push_back({"SAT No. " + Danfe_Numero(nserieSAT), "", true, true});
    r.push_back({CfeDataHoraExtrato(dEmi), "", false, true});
    r.push_back({Danfe_ChaveFormatada(chave), "", false, true, true});
    r.push_back({chave, "", false, true, false, CfeltBarras});
    if (op.ImprimeQRCode)
        r.push_back({qr, "", false, true, false, CfeltQr});
}

std::vector<CfeTLinhaExtrato> CfeExtrato(const TCFe& cfe, const TCFeCanc* canc, const TCFeExtratoOpcoes& op)
{
    std::vector<CfeTLinhaExtrato> r;
    auto add = [&](std::string t, bool negrito = false, bool centro = false, bool condensado = false) {
        r.push_back({std::move(t), "", negrito, centro, condensado});
    };
    auto par = [&](std::string rotulo, std::string valor, bool negrito = false) {
        r.push_back({std::move(rotulo), std::move(valor), negrito});
    };
    auto traco = [&] { r.push_back({"", "", false, false, false, CfeltTraco}); };
    const TCFeEmit& e = cfe.Emit;
    add(e.xNome, true, true);
    if (!e.xFant.empty() && e.xFant != e.xNome)
        add(e.xFant, false, true, true);
    const TCFeEndereco& a = e.enderEmit;
    if (!a.xLgr.empty())
        add(a.xLgr + ", " + a.nro + (a.xCpl.empty() ? "" : " " + a.xCpl) + " " + a.xBairro + " - " + a.xMun, false,
            true, true);
    add("CNPJ: " + CfeDocumento(e.CNPJ) + " IE: " + e.IE + (e.IM.empty() ? "" : " IM: " + e.IM), false, true, true);
    traco();
    const int numero = canc ? canc->ide.nCFe : cfe.ide.nCFe;
    add("Extrato No. " + CfeZeros(numero, 6), true, true);
    add("CUPOM FISCAL ELETRÔNICO - SAT" + std::string(canc ? " CANCELAMENTO" : ""), true, true);
    if (cfe.ide.tpAmb == taSatHomologacao) {
        add("= T E S T E =", true, true);
        add(">>>> SEM VALOR FISCAL <<<<", false, true, true);
    }
    traco();
    if (canc) {
        add("DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO", true, true, true);
        add("CPF/CNPJ do Consumidor: " + (cfe.Dest.CNPJCPF.empty() ? std::string("-") : CfeDocumento(cfe.Dest.CNPJCPF)),
            false, false, true);
        par("TOTAL R$", CfeBr(cfe.Total.vCFe), true);
        const std::string chave = CFe_Chave(cfe);
        CfeRodape(r, chave, cfe.ide.dEmi, cfe.ide.nserieSAT,
               CFe_QRCode(chave, cfe.ide.dEmi, cfe.Total.vCFe, cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE), op);
        traco();
        add("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO", true, true, true);
        const std::string chCanc = canc->Id.rfind("CFe", 0) == 0 ? canc->Id.substr(3) : canc->Id;
        CfeRodape(r, chCanc, canc->ide.dEmi, canc->ide.nserieSAT,
               CFe_QRCode(chCanc, canc->ide.dEmi, canc->vCFe, canc->Dest.CNPJCPF, canc->ide.assinaturaQRCODE), op);
    } else {
        if (!cfe.Dest.CNPJCPF.empty())
            add("CPF/CNPJ do Consumidor: " + CfeDocumento(cfe.Dest.CNPJCPF) +
                    (cfe.Dest.xNome.empty() ? "" : " " + cfe.Dest.xNome),
                false, false, true);
        add("#|COD|DESC|QTD|UN|VL UN R$|VL ITEM R$", true, false, true);
        for (const TCFeDet& d : cfe.Det) {
            const TCFeProd& p = d.prod;
            const std::string qtd = CfeQuantidade(p.qCom) + " " + p.uCom + " X " + CfeBr(p.vUnCom);
            const Currency vProd = p.vProd != Currency() ? p.vProd : Currency::DeDouble(p.qCom) * p.vUnCom;
            if (op.ImprimeEmUmaLinha) {
                par(CfeZeros(d.nItem, 3) + " " + p.cProd + " " + p.xProd + " " + qtd, CfeBr(vProd));
            } else {
                add(CfeZeros(d.nItem, 3) + " " + p.cProd + " " + p.xProd, false, false, true);
                par("    " + qtd, CfeBr(vProd));
            }
            if (p.vDesc != Currency())
                par("    desconto sobre item", "-" + CfeBr(p.vDesc));
            if (p.vOutro != Currency())
                par("    acréscimo sobre item", "+" + CfeBr(p.vOutro));
        }
        traco();
        const TCFeTotal& t = cfe.Total;
        if (t.vDesc != Currency())
            par("Total bruto de itens", CfeBr(t.vProd));
        if (t.vDesc != Currency())
            par("Total de descontos sobre item", "-" + CfeBr(t.vDesc));
        if (t.vOutro != Currency())
            par("Total de acréscimos sobre item", "+" + CfeBr(t.vOutro));
        if (t.vDescSubtot != Currency())
            par("Desconto sobre subtotal", "-" + CfeBr(t.vDescSubtot));
        if (t.vAcresSubtot != Currency())
            par("Acréscimo sobre subtotal", "+" + CfeBr(t.vAcresSubtot));
        par("TOTAL R$", CfeBr(t.vCFe), true);
        for (const TCFeMP& mp : cfe.Pagto.MP)
            par(CFe_CodigoMPDescricao(mp.cMP), CfeBr(mp.vMP));
        par("Troco R$", CfeBr(cfe.Pagto.vTroco));
        traco();
        if (!cfe.infCpl.empty() || t.vCFeLei12741 != Currency()) {
            add("OBSERVAÇÕES DO CONTRIBUINTE", true, false, true);
            std::string linha;
            std::istringstream s(cfe.infCpl);
            while (std::getline(s, linha)) {
                if (!linha.empty() && linha.back() == '\r')
                    linha.pop_back();
                add(linha, false, false, true);
            }
            if (t.vCFeLei12741 != Currency())
                par("Valor aproximado dos tributos deste cupom R$", CfeBr(t.vCFeLei12741));
            traco();
        }
        const std::string chave = CFe_Chave(cfe);
        CfeRodape(r, chave, cfe.ide.dEmi, cfe.ide.nserieSAT,
               CFe_QRCode(chave, cfe.ide.dEmi, cfe.Total.vCFe, cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE), op);
    }
    if (!op.Sistema.empty())
        add(op.Sistema, false, true, true);
    if (!op.Site.empty())
        add(op.Site, false, true, true);
    if (!op.SegundaVia.empty())
        add(op.SegundaVia, true, true);
    return r;
}

std::string CfeAjustar(const std::string& t, size_t n)
{
    // Widths count characters, not the bytes of their UTF-8 form.
    size_t chars = 0;
    for (unsigned char c : t)
        chars += (c & 0xC0) != 0x80;
    return chars >= n ? t : t + std::string(n - chars, ' ');
}

} // namespace

std::vector<std::string> CFe_ExtratoLinhas(const TCFe& cfe, const TCFeCanc* pCanc, const TCFeExtratoOpcoes& op,
                                           int pColunas)
{
    const int colunas = std::max(20, pColunas);
    std::vector<std::string> r;
    for (const CfeTLinhaExtrato& l : CfeExtrato(cfe, pCanc, op)) {
        switch (l.tipo) {
        case CfeltTraco: r.push_back(std::string(size_t(colunas), '-')); continue;
        case CfeltQr: r.push_back("<ce><qrcode>" + l.texto + "</qrcode></ce>"); continue;
        case CfeltBarras: r.push_back("<ce><code128c>" + l.texto + "</code128c></ce>"); continue;
        default: break;
        }
        std::string t = l.texto;
        if (!l.valor.empty()) {
            size_t chars = 0;
            for (unsigned char c : l.valor)
                chars += (c & 0xC0) != 0x80;
            const size_t n = size_t(colunas) > chars + 1 ? size_t(colunas) - chars : 1;
            t = CfeAjustar(t, n) + l.valor;
        }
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

TQRDocumento CFe_ExtratoDocumento(const TCFe& cfe, const TCFeCanc* pCanc, const TCFeExtratoOpcoes& op)
{
    const double mm = QR_UNIDADES_POR_MM;
    const double x = op.MargemEsquerda * mm, w = (op.LarguraMm - op.MargemEsquerda - op.MargemDireita) * mm;
    TQRDocumento doc;
    doc.Titulo = "Extrato CF-e " + std::to_string(pCanc ? pCanc->ide.nCFe : cfe.ide.nCFe);
    TQRPagina pagina;
    double y = op.MargemSuperior * mm;
    auto texto = [&](double xi, double wi, const std::string& t, int tamanho, bool negrito, TAlignment al) {
        TQRItem i;
        i.Tipo = qiTexto;
        i.Area = QRectF(xi, y, wi, tamanho * 1.6);
        i.Texto = t;
        i.Tamanho = tamanho;
        if (negrito)
            i.Estilo << fsBold;
        i.Alinhamento = al;
        pagina.Itens.push_back(i);
    };
    auto imagem = [&](double xi, double lado, double altura, const QImage& img) {
        TQRItem i;
        i.Tipo = qiImagem;
        i.Area = QRectF(xi, y, lado, altura);
        i.Imagem = img;
        pagina.Itens.push_back(i);
    };
    if (!op.Logo.empty()) {
        const QImage logo(QString::fromStdString(op.Logo));
        if (!logo.isNull()) {
            imagem(x, 40, 40, logo);
            if (!op.LogoLateral)
                y += 44;
        }
    }
    const double lado = std::min(w, 35 * mm);
    for (const CfeTLinhaExtrato& l : CfeExtrato(cfe, pCanc, op)) {
        const int tamanho = l.condensado ? 6 : 7;
        switch (l.tipo) {
        case CfeltTraco: {
            TQRItem i;
            i.Tipo = qiLinha;
            i.Area = QRectF(x, y + 4, w, 0);
            pagina.Itens.push_back(i);
            y += 8;
            continue;
        }
        case CfeltQr:
            imagem(x + (w - lado) / 2, lado, lado, CodigoBarras_QrCodeLado(l.texto, 400));
            y += lado + 4;
            continue;
        case CfeltBarras:
            imagem(x, w, 30, CodigoBarras_Code128C(l.texto, 800, 60));
            y += 34;
            continue;
        default: break;
        }
        texto(x, w, l.texto, tamanho, l.negrito, l.centro ? taCenter : taLeftJustify);
        if (!l.valor.empty())
            texto(x, w, l.valor, tamanho, l.negrito, taRightJustify);
        y += tamanho * 1.6;
    }
    doc.Papel = {op.LarguraMm, (y + op.MargemInferior * mm) / mm};
    doc.Paginas.push_back(std::move(pagina));
    return doc;
}

} // namespace dfe
