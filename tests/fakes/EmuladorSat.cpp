// EmuladorSat.cpp - a SAT unit as a shared library of the standard function names, for the tests.
//
// It answers in the unit's pipe-separated form (the session number echoed first), checks the fields the data
// layout requires of a sale and of a cancellation, signs nothing real (made-up but well-formed signature and QR
// data) and keeps its state in a file under the work root ($MERVAN_HOME/EmuladorSat/estado.txt, or the file of
// MERVAN_SAT_EMULADOR), so that a restart continues the CF-e numbers and finds the CF-e it issued or cancelled.
// A test drives it through EmuladorSat_Definir (or by writing that file): "estado" 0 to 4 (the operation state, 1
// to 4 block the unit), "lan" CONECTADO or NAO_CONECTADO, "bateria" ALTO, MEDIO or BAIXO, "codigoAtivacao" (the
// code it accepts; empty: any), "recusa" (the answer after the session number of the next command, once, e.g.
// "06010|1999|Rejeição: ...|||"), "xNome" (the issuer's name the unit was activated with).
#include <pugixml.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TCfeGuardado {
    std::string chave;
    char situacao = 'V';  // V issued, C cancelled, X the cancellation itself
    std::string xml;
};

struct TEstado {
    std::map<std::string, std::string> valores;
    std::vector<TCfeGuardado> cfes;
    std::vector<std::pair<int, std::string>> sessoes;  // session, return code
    std::vector<std::string> log;

    std::string Valor(const std::string& n, const std::string& padrao = "") const
    {
        const auto it = valores.find(n);
        return it == valores.end() ? padrao : it->second;
    }
};

const char cAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string B64(const std::string& d)
{
    std::string r;
    size_t i = 0;
    for (; i + 2 < d.size(); i += 3) {
        const unsigned v = (unsigned char)d[i] << 16 | (unsigned char)d[i + 1] << 8 | (unsigned char)d[i + 2];
        r += cAlfabeto[v >> 18 & 63];
        r += cAlfabeto[v >> 12 & 63];
        r += cAlfabeto[v >> 6 & 63];
        r += cAlfabeto[v & 63];
    }
    if (i + 1 == d.size()) {
        const unsigned v = (unsigned char)d[i] << 16;
        r += cAlfabeto[v >> 18 & 63];
        r += cAlfabeto[v >> 12 & 63];
        r += "==";
    } else if (i + 2 == d.size()) {
        const unsigned v = (unsigned char)d[i] << 16 | (unsigned char)d[i + 1] << 8;
        r += cAlfabeto[v >> 18 & 63];
        r += cAlfabeto[v >> 12 & 63];
        r += cAlfabeto[v >> 6 & 63];
        r += '=';
    }
    return r;
}

std::string DeB64(const std::string& t)
{
    std::string r;
    unsigned v = 0;
    int n = 0;
    for (char c : t) {
        const char* p = std::strchr(cAlfabeto, c);
        if (!p || !c)
            continue;
        v = v << 6 | unsigned(p - cAlfabeto);
        if (++n == 4) {
            r += char(v >> 16 & 255);
            r += char(v >> 8 & 255);
            r += char(v & 255);
            v = 0;
            n = 0;
        }
    }
    if (n == 3) {
        r += char(v >> 10 & 255);
        r += char(v >> 2 & 255);
    } else if (n == 2) {
        r += char(v >> 4 & 255);
    }
    return r;
}

std::string Arquivo()
{
    if (const char* a = std::getenv("MERVAN_SAT_EMULADOR"); a && *a)
        return a;
    const char* raiz = std::getenv("MERVAN_HOME");
    return std::string(raiz && *raiz ? raiz : "/tmp") + "/EmuladorSat/estado.txt";
}

TEstado Ler()
{
    TEstado e;
    std::ifstream f(Arquivo());
    std::string l;
    while (std::getline(f, l)) {
        const size_t i = l.find('=');
        if (i == std::string::npos)
            continue;
        const std::string n = l.substr(0, i), v = l.substr(i + 1);
        if (n == "cfe" && v.size() > 47)
            e.cfes.push_back({v.substr(0, 44), v[45], DeB64(v.substr(47))});
        else if (n == "sessao")
            e.sessoes.emplace_back(std::atoi(v.c_str()), v.substr(v.find(';') + 1));
        else if (n == "log")
            e.log.push_back(v);
        else
            e.valores[n] = v;
    }
    return e;
}

void Gravar(const TEstado& e)
{
    const std::filesystem::path p = Arquivo();
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::trunc);
    for (const auto& [n, v] : e.valores)
        f << n << "=" << v << "\n";
    for (const TCfeGuardado& c : e.cfes)
        f << "cfe=" << c.chave << ";" << c.situacao << ";" << B64(c.xml) << "\n";
    const size_t ini = e.sessoes.size() > 100 ? e.sessoes.size() - 100 : 0;
    for (size_t i = ini; i < e.sessoes.size(); ++i)
        f << "sessao=" << e.sessoes[i].first << ";" << e.sessoes[i].second << "\n";
    const size_t iniLog = e.log.size() > 200 ? e.log.size() - 200 : 0;
    for (size_t i = iniLog; i < e.log.size(); ++i)
        f << "log=" << e.log[i] << "\n";
}

std::string Zeros(long long v, int n)
{
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", n, v < 0 ? 0 : v);
    return b;
}

std::tm Agora()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
std::string Data(const std::tm& t) { return Zeros(t.tm_year + 1900, 4) + Zeros(t.tm_mon + 1, 2) + Zeros(t.tm_mday, 2); }
std::string Hora(const std::tm& t) { return Zeros(t.tm_hour, 2) + Zeros(t.tm_min, 2) + Zeros(t.tm_sec, 2); }

bool Digitos(const std::string& t, size_t n)
{
    return t.size() == n && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool Decimal(const std::string& t)
{
    if (t.empty())
        return false;
    char* fim = nullptr;
    std::strtod(t.c_str(), &fim);
    return fim && !*fim;
}

// Cents of a decimal text.
long long Centavos(const std::string& t) { return std::llround(std::strtod(t.c_str(), nullptr) * 100); }
std::string Valor(long long c)
{
    return std::string(c < 0 ? "-" : "") + std::to_string(std::llabs(c) / 100) + "." + Zeros(std::llabs(c) % 100, 2);
}

int Digito(const std::string& k)
{
    int soma = 0, peso = 2;
    for (auto it = k.rbegin(); it != k.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// A made-up signature: well-formed base 64 of 256 bytes drawn from the text.
std::string Assinar(const std::string& texto)
{
    unsigned long long h = 1469598103934665603ULL;
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        for (char c : texto)
            h = (h ^ (unsigned char)c) * 1099511628211ULL;
        h ^= unsigned(i);
        bytes += char(h >> 24 & 255);
    }
    return B64(bytes);
}

std::string Xml(const pugi::xml_document& d)
{
    std::ostringstream s;
    d.save(s, "", pugi::format_raw | pugi::format_no_declaration);
    return s.str();
}

std::string Texto(const pugi::xml_node& n, const char* filho) { return n.child(filho).text().as_string(); }

void Antes(pugi::xml_node pai, const pugi::xml_node& ref, const char* nome, const std::string& v)
{
    (ref ? pai.insert_child_before(nome, ref) : pai.append_child(nome)).text().set(v.c_str());
}
void Depois(pugi::xml_node pai, const pugi::xml_node& ref, const char* nome, const std::string& v)
{
    (ref ? pai.insert_child_after(nome, ref) : pai.append_child(nome)).text().set(v.c_str());
}

void Assinatura(pugi::xml_node raiz, const std::string& id)
{
    auto s = raiz.append_child("Signature");
    s.append_attribute("xmlns") = "http://www.w3.org/2000/09/xmldsig#";
    auto si = s.append_child("SignedInfo");
    si.append_child("CanonicalizationMethod").append_attribute("Algorithm") = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
    si.append_child("SignatureMethod").append_attribute("Algorithm") = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
    auto ref = si.append_child("Reference");
    ref.append_attribute("URI") = ("#" + id).c_str();
    ref.append_child("DigestValue").text().set(Assinar(id).substr(0, 44).c_str());
    s.append_child("SignatureValue").text().set(Assinar(id + "assinatura").c_str());
    s.append_child("KeyInfo").append_child("X509Data").append_child("X509Certificate").text().set(
        Assinar("certificado").c_str());
}

// The refusal text of a blocked unit for a command's code family (6000, 7000 ...).
std::string Bloqueio(int estado, int familia)
{
    static const char* const textos[] = {"", "SAT bloqueado pela SEFAZ", "SAT bloqueado pelo contribuinte",
                                         "SAT bloqueado por falta de comunicação", "SAT bloqueado para desativação"};
    static const int deslocamentos[] = {0, 7, 6, 8, 9};
    return Zeros(familia + deslocamentos[estado], 5) + "|0000|" + textos[estado] + "|||";
}

thread_local std::string g_resposta;

const char* Responder(TEstado& e, int sessao, const std::string& comando, const std::string& corpo)
{
    g_resposta = std::to_string(sessao) + "|" + corpo;
    const size_t a = corpo.find('|');
    e.sessoes.emplace_back(sessao, corpo.substr(0, a));
    const std::tm t = Agora();
    e.log.push_back(Data(t) + Hora(t) + " " + comando + " sessao " + std::to_string(sessao) + " retorno " +
                    corpo.substr(0, a));
    Gravar(e);
    return g_resposta.c_str();
}

// Common checks: the scripted refusal, the activation code, the blocked unit. Empty when the command may run.
std::string Conferir(TEstado& e, const char* codigo, int familia, bool bloqueia)
{
    if (const std::string r = e.Valor("recusa"); !r.empty()) {
        e.valores.erase("recusa");
        return r;
    }
    const std::string esperado = e.Valor("codigoAtivacao");
    if (!codigo || !*codigo || (!esperado.empty() && esperado != codigo))
        return Zeros(familia + 1, 5) + "|0000|Código de ativação inválido.|||";
    const int estado = std::atoi(e.Valor("estado", "0").c_str());
    if (bloqueia && estado >= 1 && estado <= 4)
        return Bloqueio(estado, familia);
    return "";
}

std::string Rejeicao(int codigo, const std::string& texto)
{
    return "06010|" + std::to_string(codigo) + "|Rejeição: " + texto + "|||";
}

// The sale as the application sent it, checked and completed; an empty text when refused (the refusal in erro).
std::string Emitir(TEstado& e, const char* dados, std::string& erro, std::string& chave, long long& total,
                   std::string& doc, std::string& qr)
{
    pugi::xml_document d;
    if (!dados || !d.load_string(dados)) {
        erro = Rejeicao(1999, "XML mal formado");
        return "";
    }
    auto inf = d.child("CFe").child("infCFe");
    if (!inf) {
        erro = Rejeicao(1999, "grupo infCFe ausente");
        return "";
    }
    const std::string versao = inf.attribute("versaoDadosEnt").as_string();
    if (versao != "0.07" && versao != "0.08") {
        erro = Rejeicao(1238, "versão do leiaute \"" + versao + "\" não suportada");
        return "";
    }
    auto ide = inf.child("ide");
    if (!Digitos(Texto(ide, "CNPJ"), 14)) {
        erro = Rejeicao(1221, "CNPJ da software house inválido");
        return "";
    }
    if (Texto(ide, "signAC").empty()) {
        erro = Rejeicao(1222, "assinatura do aplicativo comercial ausente");
        return "";
    }
    if (!Digitos(Texto(ide, "numeroCaixa"), 3)) {
        erro = Rejeicao(1223, "número do caixa inválido");
        return "";
    }
    auto em = inf.child("emit");
    if (!Digitos(Texto(em, "CNPJ"), 14)) {
        erro = Rejeicao(1226, "CNPJ do emitente inválido");
        return "";
    }
    const std::string ie = Texto(em, "IE");
    if (ie.size() < 2 || ie.size() > 14) {
        erro = Rejeicao(1227, "IE do emitente inválida");
        return "";
    }
    const std::string rat = Texto(em, "indRatISSQN");
    if (rat != "S" && rat != "N") {
        erro = Rejeicao(1228, "indicador de rateio do ISSQN inválido");
        return "";
    }
    const auto dest = inf.child("dest");
    if (!dest) {
        erro = Rejeicao(1230, "grupo dest ausente");
        return "";
    }
    if (dest.child("CNPJ") && !Digitos(Texto(dest, "CNPJ"), 14)) {
        erro = Rejeicao(1234, "CNPJ do destinatário inválido");
        return "";
    }
    if (dest.child("CPF") && !Digitos(Texto(dest, "CPF"), 11)) {
        erro = Rejeicao(1235, "CPF do destinatário inválido");
        return "";
    }
    long long vProdTotal = 0, vDescTotal = 0, vOutroTotal = 0, vIcmsTotal = 0, vItens = 0;
    int itens = 0;
    for (auto det : inf.children("det")) {
        ++itens;
        auto prod = det.child("prod");
        const std::string item = "item " + std::to_string(itens) + ": ";
        if (det.attribute("nItem").as_int() != itens) {
            erro = Rejeicao(1240, item + "nItem fora de ordem");
            return "";
        }
        if (Texto(prod, "cProd").empty() || Texto(prod, "xProd").empty() || Texto(prod, "uCom").empty()) {
            erro = Rejeicao(1241, item + "código, descrição e unidade são obrigatórios");
            return "";
        }
        if (!Digitos(Texto(prod, "CFOP"), 4)) {
            erro = Rejeicao(1242, item + "CFOP inválido");
            return "";
        }
        const std::string regra = Texto(prod, "indRegra");
        if (!Decimal(Texto(prod, "qCom")) || !Decimal(Texto(prod, "vUnCom")) || (regra != "A" && regra != "T")) {
            erro = Rejeicao(1243, item + "quantidade, valor unitário ou regra de cálculo inválidos");
            return "";
        }
        auto imp = det.child("imposto");
        if (!imp.child("ICMS").first_child() || !imp.child("PIS").first_child() || !imp.child("COFINS").first_child()) {
            erro = Rejeicao(1244, item + "grupos de ICMS, PIS e COFINS são obrigatórios");
            return "";
        }
        const double bruto = std::strtod(Texto(prod, "qCom").c_str(), nullptr) *
                             std::strtod(Texto(prod, "vUnCom").c_str(), nullptr) * 100;
        const long long vProd = regra == "T" ? (long long)(bruto + 1e-6) : std::llround(bruto);
        const long long vDesc = Centavos(Texto(prod, "vDesc")), vOutro = Centavos(Texto(prod, "vOutro"));
        const long long vItem = vProd - vDesc + vOutro;
        Depois(prod, prod.child("vUnCom"), "vProd", Valor(vProd));
        Depois(prod, prod.child("vOutro") ? prod.child("vOutro") : prod.child("vDesc") ? prod.child("vDesc") : prod.child("indRegra"),
               "vItem", Valor(vItem));
        auto icms = imp.child("ICMS").first_child();
        if (icms.child("pICMS")) {
            const long long v = std::llround(vItem * std::strtod(Texto(icms, "pICMS").c_str(), nullptr) / 100);
            icms.append_child("vICMS").text().set(Valor(v).c_str());
            vIcmsTotal += v;
        }
        vProdTotal += vProd;
        vDescTotal += vDesc;
        vOutroTotal += vOutro;
        vItens += vItem;
    }
    if (itens == 0) {
        erro = Rejeicao(1245, "nenhum item no CF-e");
        return "";
    }
    auto tot = inf.child("total");
    if (!tot)
        tot = inf.insert_child_after("total", inf.last_child());
    const auto da = tot.child("DescAcrEntr");
    total = vItens - Centavos(Texto(da, "vDescSubtot")) + Centavos(Texto(da, "vAcresSubtot"));
    auto icmsTot = tot.prepend_child("ICMSTot");
    for (const auto& [n, v] : std::vector<std::pair<const char*, long long>>{
             {"vICMS", vIcmsTotal}, {"vProd", vProdTotal}, {"vDesc", vDescTotal}, {"vPIS", 0}, {"vCOFINS", 0},
             {"vPISST", 0}, {"vCOFINSST", 0}, {"vOutro", vOutroTotal}})
        icmsTot.append_child(n).text().set(Valor(v).c_str());
    Depois(tot, icmsTot, "vCFe", Valor(total));
    auto pgto = inf.child("pgto");
    long long pago = 0;
    int meios = 0;
    for (auto mp : pgto.children("MP")) {
        ++meios;
        static const char* const codigos[] = {"01", "02", "03", "04", "05", "10", "11", "12", "13", "99"};
        if (std::none_of(std::begin(codigos), std::end(codigos), [&](const char* c) { return Texto(mp, "cMP") == c; }) ||
            !Decimal(Texto(mp, "vMP"))) {
            erro = Rejeicao(1250, "meio de pagamento inválido");
            return "";
        }
        pago += Centavos(Texto(mp, "vMP"));
    }
    if (meios == 0 || pago < total) {
        erro = Rejeicao(1251, "valor dos pagamentos menor que o total do CF-e");
        return "";
    }
    pgto.append_child("vTroco").text().set(Valor(pago - total).c_str());

    // Numbers and key.
    const int nCFe = std::atoi(e.Valor("proximoCFe", "1").c_str());
    e.valores["proximoCFe"] = std::to_string(nCFe + 1);
    const int serie = std::atoi(e.Valor("serie", "900004019").c_str());
    const std::tm t = Agora();
    const int cNF = int((std::chrono::steady_clock::now().time_since_epoch().count() / 1000) % 900000) + 100000;
    const std::string k43 = "35" + Zeros(t.tm_year % 100, 2) + Zeros(t.tm_mon + 1, 2) + Texto(em, "CNPJ") + "59" +
                            Zeros(serie, 9) + Zeros(nCFe, 6) + Zeros(cNF, 6);
    const int dv = Digito(k43);
    chave = k43 + std::to_string(dv);
    qr = Assinar(chave + "qrcode");
    inf.append_attribute("versaoSB") = "010300";
    inf.prepend_attribute("versao") = versao.c_str();
    inf.prepend_attribute("Id") = ("CFe" + chave).c_str();
    const auto cnpjSw = ide.child("CNPJ");
    for (const auto& [n, v] : std::vector<std::pair<const char*, std::string>>{
             {"cUF", "35"}, {"cNF", Zeros(cNF, 6)}, {"mod", "59"}, {"nserieSAT", Zeros(serie, 9)},
             {"nCFe", Zeros(nCFe, 6)}, {"dEmi", Data(t)}, {"hEmi", Hora(t)}, {"cDV", std::to_string(dv)},
             {"tpAmb", "2"}})
        Antes(ide, cnpjSw, n, v);
    Depois(ide, ide.child("signAC"), "assinaturaQRCODE", qr);
    const auto cnpjEm = em.child("CNPJ");
    auto end = em.insert_child_after("enderEmit", cnpjEm);
    Depois(em, cnpjEm, "xNome", e.Valor("xNome", "EMITENTE DO EMULADOR SAT LTDA"));
    for (const auto& [n, v] : std::vector<std::pair<const char*, std::string>>{
             {"xLgr", "RUA DO EMULADOR"}, {"nro", "100"}, {"xBairro", "CENTRO"}, {"xMun", "SAO PAULO"},
             {"CEP", "01001000"}})
        end.append_child(n).text().set(v.c_str());
    Depois(em, em.child("IM") ? em.child("IM") : em.child("IE"), "cRegTrib", "1");
    Assinatura(d.child("CFe"), "CFe" + chave);
    doc = Xml(d);
    return doc;
}

} // namespace

extern "C" {

// Sets one value of the emulator's state (see the head of this file); an empty value removes it.
__attribute__((visibility("default"))) void EmuladorSat_Definir(const char* nome, const char* valor)
{
    TEstado e = Ler();
    if (!valor || !*valor)
        e.valores.erase(nome);
    else
        e.valores[nome] = valor;
    Gravar(e);
}

__attribute__((visibility("default"))) const char* EnviarDadosVenda(int numeroSessao, const char* codigoDeAtivacao,
                                                                     const char* dadosVenda)
{
    TEstado e = Ler();
    if (const std::string r = Conferir(e, codigoDeAtivacao, 6000, true); !r.empty())
        return Responder(e, numeroSessao, "EnviarDadosVenda", r);
    std::string erro, chave, doc, qr;
    long long total = 0;
    if (Emitir(e, dadosVenda, erro, chave, total, doc, qr).empty())
        return Responder(e, numeroSessao, "EnviarDadosVenda", erro);
    e.cfes.push_back({chave, 'V', doc});
    e.valores["ultimaChave"] = chave;
    const std::tm t = Agora();
    e.valores["dhCFe"] = Data(t) + Hora(t);
    pugi::xml_document d;
    d.load_string(doc.c_str());
    const auto dest = d.child("CFe").child("infCFe").child("dest");
    const std::string cpfcnpj = dest.child("CNPJ") ? Texto(dest, "CNPJ") : Texto(dest, "CPF");
    return Responder(e, numeroSessao, "EnviarDadosVenda",
                     "06000|0000|Emitido com sucesso + conteúdo notas.|||" + B64(doc) + "|" + Data(t) + Hora(t) +
                         "|CFe" + chave + "|" + Valor(total) + "|" + cpfcnpj + "|" + qr);
}

__attribute__((visibility("default"))) const char* CancelarUltimaVenda(int numeroSessao, const char* codigoDeAtivacao,
                                                                        const char* chave, const char* dadosCancelamento)
{
    TEstado e = Ler();
    if (const std::string r = Conferir(e, codigoDeAtivacao, 7000, true); !r.empty())
        return Responder(e, numeroSessao, "CancelarUltimaVenda", r);
    std::string k = chave ? chave : "";
    if (k.rfind("CFe", 0) == 0)
        k = k.substr(3);
    auto recusar = [&](const std::string& c, const std::string& m) {
        return Responder(e, numeroSessao, "CancelarUltimaVenda", "07" + c + "|0000|" + m + "|||");
    };
    pugi::xml_document d;
    if (!dadosCancelamento || !d.load_string(dadosCancelamento))
        return recusar("010", "Rejeição: XML mal formado");
    auto inf = d.child("CFeCanc").child("infCFe");
    std::string ch = inf.attribute("chCanc").as_string();
    if (!inf || ch != "CFe" + k)
        return recusar("010", "Rejeição: chave do CF-e a cancelar não confere");
    auto ide = inf.child("ide");
    if (!Digitos(Texto(ide, "CNPJ"), 14) || Texto(ide, "signAC").empty() || !Digitos(Texto(ide, "numeroCaixa"), 3))
        return recusar("010", "Rejeição: identificação do aplicativo comercial inválida");
    auto it = std::find_if(e.cfes.begin(), e.cfes.end(), [&](const TCfeGuardado& c) { return c.chave == k; });
    if (it == e.cfes.end() || e.Valor("ultimaChave") != k || it->situacao != 'V')
        return recusar("007", "Rejeição: o CF-e informado não é o último emitido ou já foi cancelado");
    pugi::xml_document venda;
    venda.load_string(it->xml.c_str());
    const auto vinf = venda.child("CFe").child("infCFe");
    const int nCFe = std::atoi(e.Valor("proximoCFe", "1").c_str());
    e.valores["proximoCFe"] = std::to_string(nCFe + 1);
    const int serie = std::atoi(e.Valor("serie", "900004019").c_str());
    const std::tm t = Agora();
    const std::string cnpj = Texto(vinf.child("emit"), "CNPJ");
    const std::string k43 = "35" + Zeros(t.tm_year % 100, 2) + Zeros(t.tm_mon + 1, 2) + cnpj + "59" + Zeros(serie, 9) +
                            Zeros(nCFe, 6) + Zeros(std::atoi(Texto(vinf.child("ide"), "cNF").c_str()), 6);
    const int dv = Digito(k43);
    const std::string nova = k43 + std::to_string(dv);
    const std::string qr = Assinar(nova + "qrcode");
    inf.prepend_attribute("versao") = vinf.attribute("versao").as_string();
    inf.prepend_attribute("Id") = ("CFe" + nova).c_str();
    Antes(inf, ide, "dEmi", Texto(vinf.child("ide"), "dEmi"));
    Antes(inf, ide, "hEmi", Texto(vinf.child("ide"), "hEmi"));
    const auto cnpjSw = ide.child("CNPJ");
    for (const auto& [n, v] : std::vector<std::pair<const char*, std::string>>{
             {"cUF", "35"}, {"cNF", Texto(vinf.child("ide"), "cNF")}, {"mod", "59"}, {"nserieSAT", Zeros(serie, 9)},
             {"nCFe", Zeros(nCFe, 6)}, {"dEmi", Data(t)}, {"hEmi", Hora(t)}, {"cDV", std::to_string(dv)}})
        Antes(ide, cnpjSw, n, v);
    Depois(ide, ide.child("signAC"), "assinaturaQRCODE", qr);
    auto em = inf.child("emit");
    if (!em)
        em = inf.insert_child_after("emit", ide);
    em.remove_children();
    for (const char* n : {"CNPJ", "xNome", "IE"})
        em.append_child(n).text().set(Texto(vinf.child("emit"), n).c_str());
    auto tot = inf.child("total");
    if (!tot)
        tot = inf.append_child("total");
    tot.remove_children();
    const std::string vCFe = Texto(vinf.child("total"), "vCFe");
    tot.append_child("vCFe").text().set(vCFe.c_str());
    Assinatura(d.child("CFeCanc"), "CFe" + nova);
    const std::string doc = Xml(d);
    it->situacao = 'C';
    e.cfes.push_back({nova, 'X', doc});
    e.valores.erase("ultimaChave");
    const auto dest = vinf.child("dest");
    const std::string cpfcnpj = dest.child("CNPJ") ? Texto(dest, "CNPJ") : Texto(dest, "CPF");
    return Responder(e, numeroSessao, "CancelarUltimaVenda",
                     "07000|0000|Cancelamento autorizado.|||" + B64(doc) + "|" + Data(t) + Hora(t) + "|CFe" + nova +
                         "|" + vCFe + "|" + cpfcnpj + "|" + qr);
}

__attribute__((visibility("default"))) const char* ConsultarSAT(int numeroSessao)
{
    TEstado e = Ler();
    if (const std::string r = e.Valor("recusa"); !r.empty()) {
        e.valores.erase("recusa");
        return Responder(e, numeroSessao, "ConsultarSAT", r);
    }
    return Responder(e, numeroSessao, "ConsultarSAT", "08000|SAT em operação.|||");
}

__attribute__((visibility("default"))) const char* ConsultarStatusOperacional(int numeroSessao,
                                                                               const char* codigoDeAtivacao)
{
    TEstado e = Ler();
    if (const std::string r = Conferir(e, codigoDeAtivacao, 10000, false); !r.empty())
        return Responder(e, numeroSessao, "ConsultarStatusOperacional", r);
    const std::tm t = Agora();
    std::string primeira, ultima;
    for (const TCfeGuardado& c : e.cfes)
        if (c.situacao != 'X') {
            if (primeira.empty())
                primeira = c.chave;
            ultima = c.chave;
        }
    const std::vector<std::string> campos = {
        Zeros(std::atoi(e.Valor("serie", "900004019").c_str()), 9), "DHCP", "192.168.0.50", "00:1A:2B:3C:4D:5E",
        "255.255.255.0", "192.168.0.1", "8.8.8.8", "8.8.4.4", e.Valor("lan", "CONECTADO"),
        e.Valor("bateria", "ALTO"), "2 GB", std::to_string(e.cfes.size() * 4) + " KB", Data(t) + Hora(t), "01.03.00",
        "0.08", ultima, primeira, ultima, e.Valor("dhCFe", Data(t) + Hora(t)), Data(t) + Hora(t), "20250101",
        "20300101", e.Valor("estado", "0")};
    std::string corpo = "10000|0000|Resposta com Sucesso.|||";
    for (size_t i = 0; i < campos.size(); ++i)
        corpo += (i ? "|" : "") + campos[i];
    return Responder(e, numeroSessao, "ConsultarStatusOperacional", corpo);
}

__attribute__((visibility("default"))) const char* ConsultarNumeroSessao(int numeroSessao,
                                                                          const char* codigoDeAtivacao,
                                                                          int cNumeroDeSessao)
{
    TEstado e = Ler();
    if (const std::string r = Conferir(e, codigoDeAtivacao, 11000, false); !r.empty())
        return Responder(e, numeroSessao, "ConsultarNumeroSessao", r);
    for (auto it = e.sessoes.rbegin(); it != e.sessoes.rend(); ++it)
        if (it->first == cNumeroDeSessao)
            return Responder(e, numeroSessao, "ConsultarNumeroSessao",
                             "11000|0000|Sessão " + std::to_string(cNumeroDeSessao) + " respondida com " + it->second +
                                 ".|||");
    return Responder(e, numeroSessao, "ConsultarNumeroSessao", "11003|0000|Sessão não existe.|||");
}

__attribute__((visibility("default"))) const char* ConfigurarInterfaceDeRede(int numeroSessao,
                                                                              const char* codigoDeAtivacao,
                                                                              const char* dadosConfiguracao)
{
    TEstado e = Ler();
    if (const std::string r = Conferir(e, codigoDeAtivacao, 12000, false); !r.empty())
        return Responder(e, numeroSessao, "ConfigurarInterfaceDeRede", r);
    pugi::xml_document d;
    const auto cfg = dadosConfiguracao && d.load_string(dadosConfiguracao) ? d.child("config") : pugi::xml_node();
    const std::string inter = Texto(cfg, "tipoInter"), lan = Texto(cfg, "tipoLan");
    if (!cfg || (inter != "ETHE" && inter != "WIFI") || (lan != "DHCP" && lan != "PPPoE" && lan != "IPFIX"))
        return Responder(e, numeroSessao, "ConfigurarInterfaceDeRede",
                         "12003|Erro na interpretação do arquivo de configuração.|||");
    e.valores["rede"] = inter + "/" + lan;
    return Responder(e, numeroSessao, "ConfigurarInterfaceDeRede", "12000|Rede Configurada.|||");
}

__attribute__((visibility("default"))) const char* AtualizarSoftwareSAT(int numeroSessao, const char* codigoDeAtivacao)
{
    TEstado e = Ler();
    if (const std::string r = Conferir(e, codigoDeAtivacao, 14000, false); !r.empty())
        return Responder(e, numeroSessao, "AtualizarSoftwareSAT", r);
    return Responder(e, numeroSessao, "AtualizarSoftwareSAT", "14000|Software Atualizado com Sucesso.|||");
}

__attribute__((visibility("default"))) const char* ExtrairLogs(int numeroSessao, const char* codigoDeAtivacao)
{
    TEstado e = Ler();
    if (const std::string r = Conferir(e, codigoDeAtivacao, 15000, false); !r.empty())
        return Responder(e, numeroSessao, "ExtrairLogs", r);
    std::string texto;
    for (const std::string& l : e.log)
        texto += l + "\r\n";
    return Responder(e, numeroSessao, "ExtrairLogs", "15000|Transferência completa.|||" + B64(texto));
}

} // extern "C"
