// DocumentoDireto.h - the rest of an NFC-e's road done by the bare libraries, for the twins of the closing's
// benchmarks: the synchronous lot sent by libcurl to the authority with the store's PKCS#12 (a new handle per
// send, as the component's client makes), the protocol read from the answer by libxml2 and joined to the
// document, and the DANFCe's lines and QR code drawn into a PDF by the toolkit (the same resolution, page and
// fonts as the report layer's).
#pragma once
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <qrencode.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct EnvioDireto {
    std::string url, pfx, senha, ca;
};

inline size_t EnvioDireto_Receber(char* dados, size_t tamanho, size_t n, void* destino)
{
    static_cast<std::string*>(destino)->append(dados, tamanho * n);
    return tamanho * n;
}

// The SOAP 1.2 body posted to e.url for the action (its service namespace and method), with the store's PKCS#12 on
// a new handle, as the component's client posts; the answer's body.
inline std::string PostarDireto(const EnvioDireto& e, const std::string& acao, const std::string& corpo)
{
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    CURL* h = curl.get();
    std::string resposta;
    curl_blob blob{const_cast<char*>(e.pfx.data()), e.pfx.size(), CURL_BLOB_COPY};
    curl_slist* cabecalhos = curl_slist_append(
        nullptr, ("Content-Type: application/soap+xml; charset=utf-8; action=\"" + acao + "\"").c_str());
    cabecalhos = curl_slist_append(cabecalhos, "Expect:");
    curl_easy_setopt(h, CURLOPT_URL, e.url.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 30000L);
    curl_easy_setopt(h, CURLOPT_CAINFO, e.ca.c_str());
    curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "P12");
    curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &blob);
    curl_easy_setopt(h, CURLOPT_KEYPASSWD, e.senha.c_str());
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, corpo.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corpo.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, EnvioDireto_Receber);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &resposta);
    const CURLcode rc = curl_easy_perform(h);
    curl_slist_free_all(cabecalhos);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (rc != CURLE_OK || status != 200)
        throw std::runtime_error(std::string("the bare send failed: ") + curl_easy_strerror(rc));
    return resposta;
}

// The signed document in a synchronous lot of its own, posted in the SOAP 1.2 envelope; the answer's body.
inline std::string EnviarLoteDireto(const EnvioDireto& e, const std::string& lote, const std::string& assinado)
{
    const std::string ns = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4";
    size_t inicio = assinado.find("<NFe");
    if (inicio == std::string::npos)
        throw std::runtime_error("no NFe element");
    const std::string corpo =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/"
        "XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/"
        "2003/05/soap-envelope\"><soap12:Body><nfeDadosMsg xmlns=\"" + ns + "\"><enviNFe xmlns=\"http://"
        "www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>" + lote + "</idLote><indSinc>1</indSinc>" +
        assinado.substr(inicio) + "</enviNFe></nfeDadosMsg></soap12:Body></soap12:Envelope>";
    return PostarDireto(e, ns + "/nfeAutorizacaoLote", corpo);
}

// The answer's protNFe joined to the document in its nfeProc; the answer's cStat and xMotivo in motivo.
inline std::string ProtocoloDireto(const std::string& assinado, const std::string& resposta, std::string& motivo)
{
    xmlDocPtr doc = xmlReadMemory(resposta.data(), int(resposta.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc)
        throw std::runtime_error("the answer is no XML");
    xmlNodePtr prot = nullptr;
    std::vector<xmlNodePtr> pilha{xmlDocGetRootElement(doc)};
    while (!pilha.empty() && !prot) {
        xmlNodePtr n = pilha.back();
        pilha.pop_back();
        for (; n; n = n->next)
            if (n->type == XML_ELEMENT_NODE) {
                if (xmlStrcmp(n->name, BAD_CAST "protNFe") == 0) {
                    prot = n;
                    break;
                }
                if (n->children)
                    pilha.push_back(n->children);
            }
    }
    if (!prot) {
        xmlFreeDoc(doc);
        throw std::runtime_error("no protocol in the answer");
    }
    std::string cStat, xMotivo;
    for (xmlNodePtr inf = prot->children; inf; inf = inf->next)
        for (xmlNodePtr n = inf->children; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            xmlChar* t = xmlNodeGetContent(n);
            if (xmlStrcmp(n->name, BAD_CAST "cStat") == 0)
                cStat = reinterpret_cast<const char*>(t);
            else if (xmlStrcmp(n->name, BAD_CAST "xMotivo") == 0)
                xMotivo = reinterpret_cast<const char*>(t);
            xmlFree(t);
        }
    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, doc, prot, 0, 0);
    const std::string protocolo(reinterpret_cast<const char*>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    xmlFreeDoc(doc);
    motivo = cStat + " - " + xMotivo;
    const size_t inicio = assinado.find("<NFe");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"4.00\">" + assinado.substr(inicio == std::string::npos ? 0 : inicio) + protocolo + "</nfeProc>";
}

// The DANFCe as the receipt printer gets it (its lines, tags and all): drawn on a roll of largura millimetres
// into the PDF arquivo, the QR code's line as a 400-pixel code 35 mm wide.
inline void PdfDireto(const std::vector<std::string>& linhas, double largura, const std::string& arquivo)
{
    constexpr double mm = 96.0 / 25.4;  // the report layer's unit, a 96th of an inch
    const double x = 2 * mm, w = largura * mm - 4 * mm, lado = std::min(w, 35 * mm);
    double altura = 4 * mm;
    for (const std::string& l : linhas)
        altura += l.find("<qrcode>") != std::string::npos ? lado + 4 : 10.5;
    QSaveFile saida(QString::fromStdString(arquivo));
    if (!saida.open(QIODevice::WriteOnly))
        throw std::runtime_error("the bare PDF cannot be written");
    {
        QPdfWriter pdf(&saida);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QSizeF(largura, (altura + 4 * mm) / mm), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle("DANFCe");
        pdf.setCreator("Mervan");
        QPainter p(&pdf);
        const double escala = pdf.resolution() / 96.0;
        p.scale(escala, escala);
        double y = 2 * mm;
        for (std::string l : linhas) {
            if (const size_t i = l.find("<qrcode>"); i != std::string::npos) {
                const std::string texto = l.substr(i + 8, l.find("</qrcode>") - i - 8);
                QRcode* q = QRcode_encodeData(int(texto.size()), reinterpret_cast<const unsigned char*>(texto.data()),
                                              0, QR_ECLEVEL_M);
                QImage img(400, 400, QImage::Format_RGB32);
                img.fill(Qt::white);
                if (q) {
                    // Each pixel the module under its centre, a margin of four modules around.
                    const int lados = q->width + 8;
                    for (int py = 0; py < 400; ++py) {
                        const int my = int((py + 0.5) * lados / 400) - 4;
                        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(py));
                        for (int px = 0; px < 400; ++px) {
                            const int mx = int((px + 0.5) * lados / 400) - 4;
                            if (mx >= 0 && my >= 0 && mx < q->width && my < q->width && (q->data[my * q->width + mx] & 1))
                                linha[px] = qRgb(0, 0, 0);
                        }
                    }
                    QRcode_free(q);
                }
                p.drawImage(QRectF(x + (w - lado) / 2, y + 2, lado, lado), img);
                y += lado + 4;
                continue;
            }
            const bool condensado = l.find("<c>") != std::string::npos;
            for (const char* tag : {"<ce>", "</ce>", "<c>", "</c>", "<N>", "</N>"})
                for (size_t k; (k = l.find(tag)) != std::string::npos;)
                    l.erase(k, std::char_traits<char>::length(tag));
            QFont fonte("Arial");
            fonte.setPixelSize(condensado ? 8 : 9);  // 6 and 7 points in the layer's unit
            p.setFont(fonte);
            p.drawText(QRectF(x, y, w, 10.5), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(l));
            y += 10.5;
        }
    }
    if (!saida.commit())
        throw std::runtime_error("the bare PDF cannot be written");
}
