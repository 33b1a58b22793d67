#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/TextoLayout.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/sistema/Relogio.h"
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace dfe {

namespace {

constexpr const char* cVersaoEventoNFe = "1.00";
// The conditions of use the layout fixes for every correction letter.
constexpr const char* cCondUsoCCe =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    "pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
    "aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
    "cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

size_t Caracteres(const std::string& t)
{
    size_t n = 0;
    for (unsigned char c : t)
        n += (c & 0xC0) != 0x80;
    return n;
}

// A free text of the layout: line breaks and tabs as blanks, no blank at either end, its length checked.
std::string Texto(const std::string& t, size_t minimo, size_t maximo, const char* nome)
{
    // In the layout's characters before it is measured: an ellipsis goes as three.
    const std::string r = DFe_TextoDoLayout(t);
    const size_t n = Caracteres(r);
    if (n < minimo || n > maximo)
        throw ENFe(std::string("O texto da ") + nome + " deve ter de " + std::to_string(minimo) + " a " +
                   std::to_string(maximo) + " caracteres (tem " + std::to_string(n) + ").");
    return r;
}

std::string Digitos(const std::string& t)
{
    std::string r;
    for (char c : t)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

bool SoDigitosEvento(const std::string& t)
{
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

std::string ZerosEvento(long v, size_t n)
{
    std::string t = std::to_string(v);
    return t.size() >= n ? t : std::string(n - t.size(), '0') + t;
}

// Checked against its schema when the component asks for it.
void Validar(const TComponenteNFe& c, const std::string& esquema, const std::string& xml)
{
    const auto& cfg = c.Configuracoes;
    if (!cfg.Geral.ValidarEsquema || cfg.Arquivos.PathSchemas.empty())
        return;
    const std::string achados = Esquema_Validar(cfg.Arquivos.PathSchemas + "/" + esquema, xml);
    if (!achados.empty())
        throw ENFe("A mensagem não confere com o schema " + esquema + ":\n" + achados);
}

} // namespace

std::string Evento_Esquema(int pTpEvento)
{
    return pTpEvento == cEventoCartaCorrecao ? "envCCe_v1.00.xsd" : "envEventoCancNFe_v1.00.xsd";
}

std::string Evento_Xml(const TInfEvento& e, TpcnTipoAmbiente pAmbiente)
{
    if (e.chNFe.size() != 44 || !SoDigitosEvento(e.chNFe))
        throw ENFe("A chave de acesso do evento não é válida: " + e.chNFe);
    if (e.tpEvento != cEventoCancelamento && e.tpEvento != cEventoCartaCorrecao)
        throw ENFe("Tipo de evento não suportado: " + std::to_string(e.tpEvento));
    if (e.nSeqEvento < 1 || e.nSeqEvento > 20)
        throw ENFe("O número de sequência do evento deve ser de 1 a 20: " + std::to_string(e.nSeqEvento));
    const std::string cnpj = e.CNPJ.empty() ? e.chNFe.substr(6, 14) : e.CNPJ;
    const std::string digitos = Digitos(cnpj);
    if (digitos.size() != 14)
        throw ENFe("O CNPJ do autor do evento não é válido: " + cnpj);
    const bool cce = e.tpEvento == cEventoCartaCorrecao;
    if (!cce && ((e.nProt.size() != 15 && e.nProt.size() != 17) || !SoDigitosEvento(e.nProt)))
        throw ENFe("O protocolo de autorização da nota não é válido: " + e.nProt);
    const std::string texto = cce ? Texto(e.xCorrecao, 15, 1000, "correção") : Texto(e.xJust, 15, 255, "justificativa");

    pugi::xml_document doc;
    pugi::xml_node ev = doc.append_child("evento");
    ev.append_attribute("xmlns") = cNamespaceNFe;
    ev.append_attribute("versao") = cVersaoEventoNFe;
    pugi::xml_node inf = ev.append_child("infEvento");
    const std::string id = "ID" + std::to_string(e.tpEvento) + e.chNFe + ZerosEvento(e.nSeqEvento, 2);
    inf.append_attribute("Id") = id.c_str();
    inf.append_child("cOrgao").text() = e.chNFe.substr(0, 2).c_str();
    inf.append_child("tpAmb").text() = TipoAmbiente_Texto(pAmbiente).c_str();
    inf.append_child("CNPJ").text() = digitos.c_str();
    inf.append_child("chNFe").text() = e.chNFe.c_str();
    const TDateTime dh = e.dhEvento != 0 ? e.dhEvento : Now();
    inf.append_child("dhEvento").text() = NFe_DataHora(dh, NFe_FusoLocal(dh)).c_str();
    inf.append_child("tpEvento").text() = std::to_string(e.tpEvento).c_str();
    inf.append_child("nSeqEvento").text() = std::to_string(e.nSeqEvento).c_str();
    inf.append_child("verEvento").text() = cVersaoEventoNFe;
    pugi::xml_node det = inf.append_child("detEvento");
    det.append_attribute("versao") = cVersaoEventoNFe;
    if (cce) {
        det.append_child("descEvento").text() = "Carta de Correcao";
        det.append_child("xCorrecao").text() = texto.c_str();
        det.append_child("xCondUso").text() = cCondUsoCCe;
    } else {
        det.append_child("descEvento").text() = "Cancelamento";
        det.append_child("nProt").text() = e.nProt.c_str();
        det.append_child("xJust").text() = texto.c_str();
    }
    return Xml_Gravar(doc);
}

std::string EnvEvento_Xml(const std::string& pIdLote, const std::vector<std::string>& pEventos)
{
    if (!SoDigitosEvento(pIdLote) || pIdLote.size() > 15)
        throw ENFe("O número do lote deve ter de 1 a 15 dígitos: " + pIdLote);
    std::string r = std::string("<envEvento xmlns=\"") + cNamespaceNFe + "\" versao=\"" + cVersaoEventoNFe +
                    "\"><idLote>" + pIdLote + "</idLote>";
    for (const std::string& e : pEventos)
        r += e;
    return r + "</envEvento>";
}

TRetEnvEvento RetEnvEvento_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = ServicoNFe_Raiz(doc, pXml, "retEnvEvento");
    TRetEnvEvento a;
    ServicoNFe_CabecalhoLer(r, a);
    a.idLote = Xml_Texto(r, "idLote");
    a.cOrgao = Xml_Texto(r, "cOrgao");
    for (pugi::xml_node n = r.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element || std::strcmp(Xml_NomeLocal(n), "retEvento") != 0)
            continue;
        const pugi::xml_node inf = Xml_Filho(n, "infEvento");
        TRetEvento e;
        ServicoNFe_CabecalhoLer(inf, e);
        e.cOrgao = Xml_Texto(inf, "cOrgao");
        e.chNFe = Xml_Texto(inf, "chNFe");
        e.xEvento = Xml_Texto(inf, "xEvento");
        e.dhRegEvento = Xml_Texto(inf, "dhRegEvento");
        e.nProt = Xml_Texto(inf, "nProt");
        const std::string tp = Xml_Texto(inf, "tpEvento"), seq = Xml_Texto(inf, "nSeqEvento");
        e.tpEvento = SoDigitosEvento(tp) && tp.size() <= 6 ? std::stoi(tp) : 0;
        e.nSeqEvento = SoDigitosEvento(seq) && seq.size() <= 2 ? std::stoi(seq) : 0;
        e.XML = Xml_SemPrefixo(n);
        a.retEvento.push_back(std::move(e));
    }
    return a;
}

std::string ProcEventoNFe_Xml(const std::string& pEventoAssinado, const std::string& pRetEvento)
{
    return std::string("<procEventoNFe xmlns=\"") + cNamespaceNFe + "\" versao=\"" + cVersaoEventoNFe + "\">" +
           pEventoAssinado + pRetEvento + "</procEventoNFe>";
}

std::string InutNFe_Xml(const TInutNFe& p)
{
    const std::string cnpj = Digitos(p.CNPJ);
    if (cnpj.size() != 14)
        throw ENFe("O CNPJ da inutilização não é válido: " + p.CNPJ);
    if (p.cUF <= 0 || p.cUF > 99)
        throw ENFe("A UF da inutilização não foi informada.");
    if (p.mod != 55 && p.mod != 65)
        throw ENFe("O modelo da inutilização deve ser 55 ou 65: " + std::to_string(p.mod));
    if (p.serie < 0 || p.serie > 999)
        throw ENFe("A série da inutilização deve ser de 0 a 999: " + std::to_string(p.serie));
    if (p.nNFIni < 1 || p.nNFFin > 999999999 || p.nNFFin < p.nNFIni)
        throw ENFe("A faixa a inutilizar não é válida: " + std::to_string(p.nNFIni) + " a " +
                   std::to_string(p.nNFFin));
    const std::string just = Texto(p.xJust, 15, 255, "justificativa");
    const std::string ano = ZerosEvento(p.ano % 100, 2), uf = ZerosEvento(p.cUF, 2);
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("inutNFe");
    r.append_attribute("xmlns") = cNamespaceNFe;
    r.append_attribute("versao") = cVersaoNFe;
    pugi::xml_node inf = r.append_child("infInut");
    const std::string id = "ID" + uf + ano + cnpj + ZerosEvento(p.mod, 2) + ZerosEvento(p.serie, 3) + ZerosEvento(p.nNFIni, 9) +
                           ZerosEvento(p.nNFFin, 9);
    inf.append_attribute("Id") = id.c_str();
    inf.append_child("tpAmb").text() = TipoAmbiente_Texto(p.tpAmb).c_str();
    inf.append_child("xServ").text() = "INUTILIZAR";
    inf.append_child("cUF").text() = uf.c_str();
    inf.append_child("ano").text() = ano.c_str();
    inf.append_child("CNPJ").text() = cnpj.c_str();
    inf.append_child("mod").text() = std::to_string(p.mod).c_str();
    inf.append_child("serie").text() = std::to_string(p.serie).c_str();
    inf.append_child("nNFIni").text() = std::to_string(p.nNFIni).c_str();
    inf.append_child("nNFFin").text() = std::to_string(p.nNFFin).c_str();
    inf.append_child("xJust").text() = just.c_str();
    return Xml_Gravar(doc);
}

TRetInutNFe RetInutNFe_Ler(const std::string& pXml)
{
    pugi::xml_document doc;
    const pugi::xml_node r = ServicoNFe_Raiz(doc, pXml, "retInutNFe");
    const pugi::xml_node inf = Xml_Filho(r, "infInut");
    TRetInutNFe a;
    ServicoNFe_CabecalhoLer(inf, a);
    a.ano = Xml_Texto(inf, "ano");
    a.CNPJ = Xml_Texto(inf, "CNPJ");
    a.mod = Xml_Texto(inf, "mod");
    a.serie = Xml_Texto(inf, "serie");
    a.nNFIni = Xml_Texto(inf, "nNFIni");
    a.nNFFin = Xml_Texto(inf, "nNFFin");
    a.nProt = Xml_Texto(inf, "nProt");
    return a;
}

bool TNFeEnvEvento::Executar()
{
    TEventosNFe& eventos = m_dono.EventoNFe;
    if (eventos.Count() == 0)
        throw ENFe("Nenhum evento foi informado para o envio.");
    const TConfiguracoesNFe& cfg = m_dono.Configuracoes;
    std::vector<std::string> assinados;
    for (TInfEvento& e : eventos.Evento) {
        e.XMLAssinado = m_dono.Assinador().Assinar(Evento_Xml(e, cfg.WebServices.Ambiente), "infEvento");
        assinados.push_back(e.XMLAssinado);
    }
    EnvioWS = EnvEvento_Xml(idLote, assinados);
    Validar(m_dono, Evento_Esquema(eventos.Evento[0].tpEvento), EnvioWS);
    RetWS = ServicoNFe_Enviar(m_dono.Servico(cServicoRecepcaoEvento), EnvioWS);
    static_cast<TRetEnvEvento&>(*this) = RetEnvEvento_Ler(RetWS);
    for (TInfEvento& e : eventos.Evento) {
        e.Retorno = TRetornoNFe{};
        for (const TRetEvento& r : retEvento)
            if (r.chNFe == e.chNFe && (r.tpEvento == 0 || r.tpEvento == e.tpEvento))
                e.Retorno = r;
    }
    return cStat == 128;
}

std::string TNFeEnvEvento::ProcEvento(int i) const
{
    const auto& eventos = m_dono.EventoNFe.Evento;
    if (i < 0 || size_t(i) >= eventos.size())
        return "";
    for (const TRetEvento& r : retEvento)
        if (r.chNFe == eventos[size_t(i)].chNFe)
            return ProcEventoNFe_Xml(eventos[size_t(i)].XMLAssinado, r.XML);
    return "";
}

bool TNFeInutilizacao::Executar()
{
    const TConfiguracoesNFe& cfg = m_dono.Configuracoes;
    TInutNFe p;
    p.tpAmb = cfg.WebServices.Ambiente;
    p.cUF = UF_Codigo(cfg.WebServices.UF);
    p.ano = Ano;
    p.CNPJ = CNPJ;
    p.mod = Modelo;
    p.serie = Serie;
    p.nNFIni = NumeroInicial;
    p.nNFFin = NumeroFinal;
    p.xJust = Justificativa;
    XML.clear();
    EnvioWS = m_dono.Assinador().Assinar(InutNFe_Xml(p), "infInut");
    Validar(m_dono, "inutNFe_v4.00.xsd", EnvioWS);
    RetWS = ServicoNFe_Enviar(m_dono.Servico(cServicoInutilizacao), EnvioWS);
    static_cast<TRetInutNFe&>(*this) = RetInutNFe_Ler(RetWS);
    pugi::xml_document doc;
    doc.load_buffer(RetWS.data(), RetWS.size());
    XML = std::string("<procInutNFe xmlns=\"") + cNamespaceNFe + "\" versao=\"" + cVersaoNFe + "\">" + EnvioWS +
          Xml_SemPrefixo(doc.document_element()) + "</procInutNFe>";
    return true;
}

} // namespace dfe
