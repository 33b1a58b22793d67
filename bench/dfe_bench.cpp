// An NFC-e of a 20-item counter sale built and signed as the closing screen does it: the component's document
// filled from the sale's items and payments, its XML written (key, QR code) and signed with the store's A1
// certificate (a 2048-bit RSA key read from its PKCS#12 bytes once). Beside it the bare signature library signs
// the very bytes the component wrote: the document parsed, the same signature template (C14N, RSA-SHA1, SHA-1,
// the certificate in KeyInfo) filled in with the same key loaded once from the same PKCS#12, the result written
// out. Both signatures must be byte for byte the same; the schema check of the document runs outside the timing.
// The ratio of the two figures is printed at the end.
#include "ProgramaDeBench.h"
#include "AssinaturaDireta.h"
#include "RelatorComRazoes.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace dfe;

const char* const kSenha = "senha-do-bench";

// A line of the saved sale as the closing screen reads it.
struct ItemVenda {
    std::string codigo, descricao, ean, ncm, cest;
    double quantidade;
    double preco;
    Currency desconto;
    TCSOSNIcms csosn;
};

struct Venda {
    int numero = 815;
    TDateTime emissao = EncodeDate(2026, 12, 17) + EncodeTime(10, 1, 2);
    std::vector<ItemVenda> itens;
    Currency dinheiro, troco;
    std::string autorizacao = "123456", bandeira = "ELO";
};

Venda VendaDeVinteItens()
{
    Venda v;
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i + 1);
        v.itens.push_back({"A" + std::string(4 - n.size(), '0') + n, "PRODUTO DO BALCAO NUMERO " + n,
                           i % 4 ? "SEM GTIN" : "7891234567895", "30049099", i % 3 ? "" : "1300100",
                           double(i % 3 + 1), 1.99 + i * 1.1, Currency::DeFracao(i % 5 * 100, 1),
                           i % 2 ? csosn102 : csosn500});
    }
    v.dinheiro = Currency(50);
    v.troco = Currency(2);
    return v;
}

// The document of the sale in the component, as the closing screen fills it.
void Preencher(TComponenteNFe& c, const Venda& v)
{
    c.NotasFiscais.Clear();
    TNFe& n = c.NotasFiscais.Add().NFe;
    n.ide.natOp = "VENDA";
    n.ide.serie = 2;
    n.ide.nNF = v.numero;
    n.ide.cNF = 27182818;
    n.ide.dhEmi = v.emissao;
    n.ide.cMunFG = 3550308;
    n.ide.indFinal = cfConsumidorFinal;
    n.ide.indPres = pcPresencial;
    n.ide.indIntermed = iiOperacaoSemIntermediador;
    n.ide.verProc = "Mervan 1.0";
    n.FusoHorario = "-03:00";
    n.Emit.CNPJ = "12345678000195";
    n.Emit.xNome = "LOJA DE TESTE LTDA";
    n.Emit.enderEmit = {"RUA DAS FLORES", "100", "", "CENTRO", 3550308, "SAO PAULO", "SP", "01001000", 1058,
                        "BRASIL", ""};
    n.Emit.IE = "111222333444";
    n.Emit.CRT = crtSimplesNacional;
    for (const ItemVenda& i : v.itens) {
        TDetItem& d = n.det.emplace_back();
        d.prod.cProd = i.codigo;
        d.prod.cEAN = d.prod.cEANTrib = i.ean;
        d.prod.xProd = i.descricao;
        d.prod.NCM = i.ncm;
        d.prod.CEST = i.cest;
        d.prod.CFOP = i.csosn == csosn500 ? "5405" : "5102";
        d.prod.uCom = d.prod.uTrib = "UN";
        d.prod.qCom = d.prod.qTrib = i.quantidade;
        d.prod.vUnCom = d.prod.vUnTrib = i.preco;
        d.prod.vProd = Currency::DeDouble(i.quantidade * i.preco);
        d.prod.vDesc = i.desconto;
        d.imposto.ICMS.CSOSN = i.csosn;
        d.imposto.PIS.CST = pis99;
        d.imposto.COFINS.CST = cof99;
    }
    // The totals are the items' as the document writes them.
    NFe_Totalizar(n);
    TDetPag& dinheiro = n.pag.detPag.emplace_back();
    dinheiro.tPag = fpDinheiro;
    dinheiro.vPag = v.dinheiro;
    TDetPag& cartao = n.pag.detPag.emplace_back();
    cartao.tPag = fpCartaoCredito;
    cartao.vPag = n.total.ICMSTot.vNF - v.dinheiro + v.troco;
    cartao.ComCard = true;
    cartao.ComBandeira = true;
    cartao.tBand = bcElo;
    cartao.cAut = v.autorizacao;
    n.pag.vTroco = v.troco;
}

// The store's A1 certificate: a 2048-bit RSA key and its self-signed certificate in PKCS#12 bytes.
std::string CertificadoDaLoja()
{
    EVP_PKEY* chave = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 4660);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, chave);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("LOJA DE TESTE LTDA:12345678000195"), -1, -1, 0);
    X509_set_issuer_name(cert, X509_get_subject_name(cert));
    X509_sign(cert, chave, EVP_sha256());
    PKCS12* p12 = PKCS12_create(kSenha, "loja", chave, cert, nullptr, 0, 0, 0, 0, 0);
    unsigned char* der = nullptr;
    const int n = i2d_PKCS12(p12, &der);
    std::string bytes(reinterpret_cast<char*>(der), size_t(n));
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(chave);
    return bytes;
}

struct Cenario {
    Venda venda = VendaDeVinteItens();
    TComponenteNFe componente;
    std::string rascunho;     // the bytes the component wrote, before its signature
    xmlSecKeyPtr chave = nullptr;  // the bare library's key, from the same PKCS#12
};

void Camada(benchmark::State& estado, Cenario* c)
{
    for (auto _ : estado) {
        Preencher(c->componente, c->venda);
        c->componente.NotasFiscais.Assinar();
        benchmark::DoNotOptimize(c->componente.NotasFiscais[0].XMLAssinado.data());
    }
}

// The totals of the filled document alone, which the component makes before the QR code and the XML.
void Totais(benchmark::State& estado, Cenario* c)
{
    Preencher(c->componente, c->venda);
    TNFe& n = c->componente.NotasFiscais[0].NFe;
    for (auto _ : estado) {
        NFe_Totalizar(n);
        benchmark::DoNotOptimize(n.total.ICMSTot.vNF);
    }
}

// The component signs with the key it loaded, lent to each signature: so does the bare side, no copy per document.
void Direto(benchmark::State& estado, Cenario* c)
{
    for (auto _ : estado) {
        std::string r = AssinarDireto(c->rascunho, c->chave, false);
        benchmark::DoNotOptimize(r.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_dfe", [](const char*) {
        Cenario c;
        const std::string pfx = CertificadoDaLoja();
        TConfiguracoesNFe& cfg = c.componente.Configuracoes;
        cfg.Certificados.DadosPFX = pfx;
        cfg.Certificados.Senha = kSenha;
        cfg.Geral.ModeloDF = moNFCe;
        cfg.Geral.IdCSC = "000001";
        cfg.Geral.CSC = "CSC-DO-BENCH";
        cfg.WebServices.UF = "SP";
        cfg.WebServices.Enderecos["65/QRCode"] = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode";
        cfg.WebServices.Enderecos["65/URLChave"] = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
        cfg.Arquivos.PathSchemas = std::string(MERVAN_FONTES) + "/tests/fakes/esquemas/nfe-4.00";

        // One run of the component: its bytes before the signature for the bare library, and the schema check.
        Preencher(c.componente, c.venda);
        c.componente.NotasFiscais.Assinar();
        c.componente.NotasFiscais.Validar();
        c.rascunho = c.componente.NotasFiscais[0].XMLOriginal;
        const std::string daCamada = c.componente.NotasFiscais[0].XMLAssinado;

        Assinatura_Iniciar();
        c.chave = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(pfx.data()),
                                               static_cast<xmlSecSize>(pfx.size()), xmlSecKeyDataFormatPkcs12, kSenha,
                                               nullptr, nullptr);
        if (!c.chave)
            throw std::runtime_error("a chave não foi lida pela biblioteca");
        const std::string direta = AssinarDireto(c.rascunho, c.chave);
        if (Assinatura(direta).empty() || Assinatura(direta) != Assinatura(daCamada))
            throw std::runtime_error("as duas assinaturas diferem");
        std::printf("20-item NFC-e: %zu bytes signed, the two signatures byte-identical (%zu bytes)\n",
                    daCamada.size(), Assinatura(direta).size());

        benchmark::RegisterBenchmark("NFCe20/PreencherGerarAssinar", Camada, &c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("NFCe20/AssinaturaDireta", Direto, &c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("NFCe20/Totalizar", Totais, &c)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare signature library (same program, same run, same bytes):\n");
        relator.Razao("NFCe20/PreencherGerarAssinar", "NFCe20/AssinaturaDireta", 2);
        xmlSecKeyDestroy(c.chave);
    });
}
