#include "plataforma/dfe/MDFe.h"
#include "plataforma/dfe/TextoLayout.h"
#include "plataforma/dfe/Xml.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace dfe {

namespace {

// Children written in the layout's order; an empty optional text is left out.
struct NoMdfe {
    pugi::xml_node n;
    NoMdfe F(const char* nome) { return NoMdfe{n.append_child(nome)}; }
    NoMdfe& T(const char* nome, const std::string& v)
    {
        n.append_child(nome).text() = DFe_TextoDoLayout(v).c_str();
        return *this;
    }
    NoMdfe& O(const char* nome, const std::string& v)
    {
        if (!DFe_TextoDoLayout(v).empty())
            T(nome, v);
        return *this;
    }
    NoMdfe& A(const char* nome, const std::string& v)
    {
        n.append_attribute(nome) = v.c_str();
        return *this;
    }
};

std::string DinheiroMdfe(Currency v)
{
    std::string t = v.Formatar(2, false);
    for (char& c : t)
        if (c == ',')
            c = '.';
    return t;
}

std::string QuantidadeMdfe(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

void RodoEscreverMdfe(NoMdfe rodo, const TRodoMDFe& r)
{
    if (!r.RNTRC.empty() || !r.CIOT.empty()) {
        NoMdfe antt = rodo.F("infANTT");
        antt.O("RNTRC", r.RNTRC);
    }
    const auto& v = r.veicTracao;
    NoMdfe veic = rodo.F("veicTracao");
    veic.O("cInt", v.cInt).T("placa", v.placa).O("RENAVAM", v.RENAVAM).T("tara", std::to_string(v.tara));
    for (const TCondutorMDFe& c : v.condutor)
        veic.F("condutor").T("xNome", c.xNome).T("CPF", DFe_Digitos(c.CPF));
    veic.T("tpRod", DFe_Zeros(v.tpRod, 2)).T("tpCar", DFe_Zeros(v.tpCar, 2)).O("UF", v.UF);
}

} // namespace

std::string MDFe_Chave(const TMDFe& m)
{
    if (m.Id.size() == 48)
        return m.Id.substr(4);
    const TIdeMDFe& i = m.ide;
    std::string doc = DFe_Digitos(m.Emit.CNPJCPF);
    if (doc.empty() || doc.size() > 14)
        throw ENFe("O CNPJ do emitente do MDF-e não é válido: " + m.Emit.CNPJCPF);
    doc = std::string(14 - doc.size(), '0') + doc;
    if (i.nMDF <= 0 || i.nMDF > 999999999 || i.serie < 0 || i.serie > 999)
        throw ENFe("Número ou série do MDF-e fora do leiaute: " + std::to_string(i.nMDF) + "/" +
                   std::to_string(i.serie));
    if (i.cMDF <= 0 || i.cMDF > 99999999)
        throw ENFe("O código numérico do MDF-e não foi informado.");
    const TDataPartes d = DecodeDate(i.dhEmi);
    const std::string chave43 = DFe_Zeros(i.cUF, 2) + DFe_Zeros(d.ano % 100, 2) + DFe_Zeros(d.mes, 2) + doc + i.mod +
                                DFe_Zeros(i.serie, 3) + DFe_Zeros(i.nMDF, 9) + TipoEmissao_Texto(i.tpEmis) +
                                DFe_Zeros(i.cMDF, 8);
    return chave43 + std::to_string(Chave_Digito(chave43));
}

std::string MDFe_RodoXml(const TMDFe& m)
{
    pugi::xml_document doc;
    NoMdfe rodo{doc.append_child("rodo")};
    rodo.A("xmlns", cNamespaceMDFe);
    RodoEscreverMdfe(rodo, m.rodo);
    return Xml_Gravar(doc);
}

std::string MDFe_GerarXml(const TMDFe& m)
{
    const TIdeMDFe& i = m.ide;
    if (m.infMunDescarga.empty())
        throw ENFe("O MDF-e não tem município de descarregamento.");
    const std::string chave = MDFe_Chave(m);
    pugi::xml_document doc;
    NoMdfe raiz{doc.append_child("MDFe")};
    raiz.A("xmlns", cNamespaceMDFe);
    NoMdfe inf = raiz.F("infMDFe");
    inf.A("versao", cVersaoMDFe).A("Id", "MDFe" + chave);
    const std::string fuso = NFe_FusoLocal(i.dhEmi);
    NoMdfe ide = inf.F("ide");
    ide.T("cUF", DFe_Zeros(i.cUF, 2))
        .T("tpAmb", TipoAmbiente_Texto(i.tpAmb))
        .T("tpEmit", std::to_string(int(i.tpEmit) + 1))
        .T("mod", i.mod)
        .T("serie", std::to_string(i.serie))
        .T("nMDF", std::to_string(i.nMDF))
        .T("cMDF", DFe_Zeros(i.cMDF, 8))
        .T("cDV", chave.substr(43))
        .T("modal", std::to_string(int(i.modal) + 1))
        .T("dhEmi", NFe_DataHora(i.dhEmi, fuso))
        .T("tpEmis", TipoEmissao_Texto(i.tpEmis))
        .T("procEmi", ProcessoEmissao_Texto(i.procEmi))
        .T("verProc", i.verProc)
        .T("UFIni", i.UFIni)
        .T("UFFim", i.UFFim);
    for (const auto& c : i.infMunCarrega)
        ide.F("infMunCarrega").T("cMunCarrega", DFe_Zeros(c.cMunCarrega, 7)).T("xMunCarrega", c.xMunCarrega);
    for (const std::string& uf : i.infPercurso)
        ide.F("infPercurso").T("UFPer", uf);

    const TEmitMDFe& e = m.Emit;
    NoMdfe emissor = inf.F("emit");
    const std::string doc14 = DFe_Digitos(e.CNPJCPF);
    emissor.T(doc14.size() == 11 ? "CPF" : "CNPJ", doc14).O("IE", DFe_Digitos(e.IE)).T("xNome", e.xNome).O("xFant", e.xFant);
    const auto& a = e.enderEmit;
    NoMdfe end = emissor.F("enderEmit");
    end.T("xLgr", a.xLgr).T("nro", a.nro).O("xCpl", a.xCpl).T("xBairro", a.xBairro).T("cMun", DFe_Zeros(a.cMun, 7))
        .T("xMun", a.xMun);
    if (a.CEP > 0)
        end.T("CEP", DFe_Zeros(a.CEP, 8));
    end.T("UF", a.UF).O("fone", DFe_Digitos(a.fone)).O("email", a.email.substr(0, a.email.find(';')));

    NoMdfe modal = inf.F("infModal");
    modal.A("versaoModal", cVersaoMDFe);
    RodoEscreverMdfe(modal.F("rodo"), m.rodo);

    NoMdfe docs = inf.F("infDoc");
    for (const TMunDescarga& d : m.infMunDescarga) {
        NoMdfe mun = docs.F("infMunDescarga");
        mun.T("cMunDescarga", DFe_Zeros(d.cMunDescarga, 7)).T("xMunDescarga", d.xMunDescarga);
        for (const TInfNFeMDFe& n : d.infNFe)
            mun.F("infNFe").T("chNFe", n.chNFe).O("SegCodBarra", n.SegCodBarra);
    }
    NoMdfe tot = inf.F("tot");
    if (m.tot.qCTe > 0)
        tot.T("qCTe", std::to_string(m.tot.qCTe));
    if (m.tot.qNFe > 0)
        tot.T("qNFe", std::to_string(m.tot.qNFe));
    tot.T("vCarga", DinheiroMdfe(m.tot.vCarga)).T("cUnid", DFe_Zeros(m.tot.cUnid, 2)).T("qCarga", QuantidadeMdfe(m.tot.qCarga));
    if (!DFe_TextoDoLayout(m.infCpl).empty())
        inf.F("infAdic").T("infCpl", m.infCpl);
    if (!m.qrCodMDFe.empty())
        raiz.F("infMDFeSupl").n.append_child("qrCodMDFe").text() = m.qrCodMDFe.c_str();
    return Xml_Gravar(doc);
}

TProtMDFe MDFe_ProtocoloLer(const pugi::xml_node& protMDFe)
{
    const pugi::xml_node inf = Xml_Filho(protMDFe, "infProt");
    TProtMDFe p;
    p.tpAmb = Xml_Texto(inf, "tpAmb");
    p.verAplic = Xml_Texto(inf, "verAplic");
    p.chMDFe = Xml_Texto(inf, "chMDFe");
    p.dhRecbto = Xml_Texto(inf, "dhRecbto");
    p.nProt = Xml_Texto(inf, "nProt");
    p.digVal = Xml_Texto(inf, "digVal");
    const std::string c = Xml_Texto(inf, "cStat");
    if (!c.empty() && DFe_Inteiro(c) == 0 && c != "0")
        throw ENFe("O código do protocolo do MDF-e não é um número: " + c);
    p.cStat = DFe_Inteiro(c);
    p.xMotivo = Xml_Texto(inf, "xMotivo");
    return p;
}

TMDFe MDFe_LerXml(const std::string& xml)
{
    pugi::xml_document doc;
    // pugixml never reads a DTD nor an external entity: the text is all there is.
    if (!doc.load_buffer(xml.data(), xml.size()))
        throw ENFe("O XML do MDF-e não é válido.");
    pugi::xml_node raiz = doc.document_element();
    pugi::xml_node mdfe = std::strcmp(Xml_NomeLocal(raiz), "MDFe") == 0 ? raiz : Xml_Filho(raiz, "MDFe");
    const pugi::xml_node inf = Xml_Filho(mdfe, "infMDFe");
    if (!inf)
        throw ENFe("O texto não é um MDF-e.");
    TMDFe m;
    m.Id = inf.attribute("Id").value();
    const pugi::xml_node ide = Xml_Filho(inf, "ide");
    m.ide.cUF = DFe_Inteiro(Xml_Texto(ide, "cUF"));
    TipoAmbiente_DeTexto(Xml_Texto(ide, "tpAmb"), m.ide.tpAmb);
    m.ide.tpEmit = TTipoEmitenteMDFe(std::max(0, DFe_Inteiro(Xml_Texto(ide, "tpEmit")) - 1));
    m.ide.mod = Xml_Texto(ide, "mod");
    m.ide.serie = DFe_Inteiro(Xml_Texto(ide, "serie"));
    m.ide.nMDF = DFe_Inteiro(Xml_Texto(ide, "nMDF"));
    m.ide.cMDF = DFe_Inteiro(Xml_Texto(ide, "cMDF"));
    m.ide.modal = TModalMDFe(std::max(0, DFe_Inteiro(Xml_Texto(ide, "modal")) - 1));
    TipoEmissao_DeTexto(Xml_Texto(ide, "tpEmis"), m.ide.tpEmis);
    m.ide.verProc = Xml_Texto(ide, "verProc");
    m.ide.UFIni = Xml_Texto(ide, "UFIni");
    m.ide.UFFim = Xml_Texto(ide, "UFFim");
    for (pugi::xml_node n = ide.first_child(); n; n = n.next_sibling()) {
        if (std::strcmp(Xml_NomeLocal(n), "infMunCarrega") == 0)
            m.ide.infMunCarrega.push_back({DFe_Inteiro(Xml_Texto(n, "cMunCarrega")), Xml_Texto(n, "xMunCarrega")});
        else if (std::strcmp(Xml_NomeLocal(n), "infPercurso") == 0)
            m.ide.infPercurso.push_back(Xml_Texto(n, "UFPer"));
    }
    const std::string dh = Xml_Texto(ide, "dhEmi");
    if (dh.size() >= 19)
        m.ide.dhEmi = EncodeDate(DFe_Inteiro(dh.substr(0, 4)), DFe_Inteiro(dh.substr(5, 2)), DFe_Inteiro(dh.substr(8, 2))) +
                      EncodeTime(DFe_Inteiro(dh.substr(11, 2)), DFe_Inteiro(dh.substr(14, 2)), DFe_Inteiro(dh.substr(17, 2)));
    const pugi::xml_node emissor = Xml_Filho(inf, "emit");
    m.Emit.CNPJCPF = Xml_Texto(emissor, "CNPJ").empty() ? Xml_Texto(emissor, "CPF") : Xml_Texto(emissor, "CNPJ");
    m.Emit.IE = Xml_Texto(emissor, "IE");
    m.Emit.xNome = Xml_Texto(emissor, "xNome");
    m.Emit.xFant = Xml_Texto(emissor, "xFant");
    const pugi::xml_node end = Xml_Filho(emissor, "enderEmit");
    m.Emit.enderEmit = {Xml_Texto(end, "xLgr"), Xml_Texto(end, "nro"), Xml_Texto(end, "xCpl"),
                        Xml_Texto(end, "xBairro"), DFe_Inteiro(Xml_Texto(end, "cMun")), Xml_Texto(end, "xMun"),
                        DFe_Inteiro(Xml_Texto(end, "CEP")), Xml_Texto(end, "UF"), Xml_Texto(end, "fone"),
                        Xml_Texto(end, "email")};
    const pugi::xml_node rodo = Xml_Filho(Xml_Filho(inf, "infModal"), "rodo");
    m.rodo.RNTRC = Xml_Texto(Xml_Filho(rodo, "infANTT"), "RNTRC");
    const pugi::xml_node veic = Xml_Filho(rodo, "veicTracao");
    auto& v = m.rodo.veicTracao;
    v.cInt = Xml_Texto(veic, "cInt");
    v.placa = Xml_Texto(veic, "placa");
    v.RENAVAM = Xml_Texto(veic, "RENAVAM");
    v.tara = DFe_Inteiro(Xml_Texto(veic, "tara"));
    v.tpRod = DFe_Inteiro(Xml_Texto(veic, "tpRod"));
    v.tpCar = DFe_Inteiro(Xml_Texto(veic, "tpCar"));
    v.UF = Xml_Texto(veic, "UF");
    for (pugi::xml_node n = veic.first_child(); n; n = n.next_sibling())
        if (std::strcmp(Xml_NomeLocal(n), "condutor") == 0)
            v.condutor.push_back({Xml_Texto(n, "xNome"), Xml_Texto(n, "CPF")});
    for (pugi::xml_node d = Xml_Filho(inf, "infDoc").first_child(); d; d = d.next_sibling()) {
        if (std::strcmp(Xml_NomeLocal(d), "infMunDescarga") != 0)
            continue;
        TMunDescarga mun{DFe_Inteiro(Xml_Texto(d, "cMunDescarga")), Xml_Texto(d, "xMunDescarga"), {}};
        for (pugi::xml_node n = d.first_child(); n; n = n.next_sibling())
            if (std::strcmp(Xml_NomeLocal(n), "infNFe") == 0)
                mun.infNFe.push_back({Xml_Texto(n, "chNFe"), Xml_Texto(n, "SegCodBarra")});
        m.infMunDescarga.push_back(std::move(mun));
    }
    const pugi::xml_node tot = Xml_Filho(inf, "tot");
    m.tot.qCTe = DFe_Inteiro(Xml_Texto(tot, "qCTe"));
    m.tot.qNFe = DFe_Inteiro(Xml_Texto(tot, "qNFe"));
    std::string vCarga = Xml_Texto(tot, "vCarga");
    for (char& c : vCarga)
        if (c == '.')
            c = ',';
    m.tot.vCarga = Currency::Ler(vCarga);
    m.tot.cUnid = DFe_Inteiro(Xml_Texto(tot, "cUnid"));
    m.tot.qCarga = std::atof(Xml_Texto(tot, "qCarga").c_str());
    m.infCpl = Xml_Texto(Xml_Filho(inf, "infAdic"), "infCpl");
    m.qrCodMDFe = Xml_Texto(Xml_Filho(mdfe, "infMDFeSupl"), "qrCodMDFe");
    if (const pugi::xml_node prot = Xml_Filho(raiz, "protMDFe"))
        m.procMDFe = MDFe_ProtocoloLer(prot);
    return m;
}

std::string MDFe_ElementoMDFe(const std::string& xml)
{
    const size_t i = xml.find("<MDFe");
    const size_t f = xml.find("</MDFe>");
    return i == std::string::npos || f == std::string::npos ? "" : xml.substr(i, f + 7 - i);
}

std::string MDFe_ProcXml(const std::string& mdfeAssinado, const std::string& protMDFe)
{
    return std::string("<mdfeProc xmlns=\"") + cNamespaceMDFe + "\" versao=\"" + cVersaoMDFe + "\">" + mdfeAssinado +
           protMDFe + "</mdfeProc>";
}

} // namespace dfe
