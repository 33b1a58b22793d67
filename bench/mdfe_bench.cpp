// A road cargo manifest of 500 NF-e keys built and signed as the MDF-e assembly does it: the component's manifest
// filled (issuer, route, vehicle and driver, one unloading municipality with the 500 keys), its XML written (key
// and check digit) and signed with the store's A1 certificate (a 2048-bit RSA key read from its PKCS#12 bytes
// once). Beside it the bare signature library signs the very bytes the component wrote: the same template (C14N,
// RSA-SHA1, SHA-1, the certificate in KeyInfo) over infMDFe with the same key loaded once from the same PKCS#12.
// Both signatures must be byte for byte the same; the schema check of the manifest runs outside the timing. The
// ratio of the two figures is printed at the end.
#include "AssinaturaDireta.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/dfe/ManifestoDeTeste.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteMDFe.h"
#include <benchmark/benchmark.h>
#include <xmlsec/crypto.h>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace dfe;

const char* const kSenha = "senha-do-bench";

// The component's manifest filled from the keys of the orders chosen, as the assembly fills it.
void Preencher(TComponenteMDFe& c, const std::vector<std::string>& chaves)
{
    c.Manifestos.Clear();
    ManifestoDeTeste_Preencher(c.Manifestos.Add().MDFe, chaves);
}

struct Cenario {
    std::vector<std::string> chaves = ChavesNFeDeTeste(500);
    TComponenteMDFe componente;
    std::string rascunho;          // the bytes the component wrote, before its signature
    xmlSecKeyPtr chave = nullptr;  // the bare library's key, from the same PKCS#12
};

void Camada(benchmark::State& estado, Cenario* c)
{
    for (auto _ : estado) {
        Preencher(c->componente, c->chaves);
        c->componente.Manifestos.Assinar();
        benchmark::DoNotOptimize(c->componente.Manifestos[0].XMLAssinado.data());
    }
}

// The signer's own key is lent to each signature: so does the bare side, no copy per manifest.
void Direto(benchmark::State& estado, Cenario* c)
{
    for (auto _ : estado) {
        std::string r = AssinarDireto(c->rascunho, c->chave, false, "infMDFe", cNamespaceMDFe);
        benchmark::DoNotOptimize(r.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_mdfe", [](const char* pasta) {
        Cenario c;
        const CertificadoA1Falso certificado(pasta, kSenha, "12345678000195", 86400, true);
        TConfiguracoesMDFe& cfg = c.componente.Configuracoes;
        cfg.Certificados.DadosPFX = certificado.Bytes();
        cfg.Certificados.Senha = kSenha;
        cfg.WebServices.UF = "SP";
        cfg.Arquivos.PathSchemas = std::string(MERVAN_FONTES) + "/tests/fakes/esquemas/mdfe-3.00";

        // One run of the component: its bytes before the signature for the bare library, and the schema check.
        Preencher(c.componente, c.chaves);
        c.componente.Manifestos.Assinar();
        c.componente.Manifestos.Validar();
        c.rascunho = c.componente.Manifestos[0].XMLOriginal;
        const std::string daCamada = c.componente.Manifestos[0].XMLAssinado;

        Assinatura_Iniciar();
        const std::string& pfx = certificado.Bytes();
        c.chave = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(pfx.data()),
                                               static_cast<xmlSecSize>(pfx.size()), xmlSecKeyDataFormatPkcs12, kSenha,
                                               nullptr, nullptr);
        if (!c.chave)
            throw std::runtime_error("a chave não foi lida pela biblioteca");
        const std::string direta = AssinarDireto(c.rascunho, c.chave, true, "infMDFe", cNamespaceMDFe);
        if (Assinatura(direta).empty() || Assinatura(direta) != Assinatura(daCamada))
            throw std::runtime_error("as duas assinaturas diferem");
        std::printf("MDF-e of 500 NF-e: %zu bytes signed, the two signatures byte-identical (%zu bytes)\n",
                    daCamada.size(), Assinatura(direta).size());

        benchmark::RegisterBenchmark("MDFe500/PreencherGerarAssinar", Camada, &c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("MDFe500/AssinaturaDireta", Direto, &c)->Unit(benchmark::kMicrosecond);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare signature library (same program, same run, same bytes):\n");
        relator.Razao("MDFe500/PreencherGerarAssinar", "MDFe500/AssinaturaDireta", 2);
        xmlSecKeyDestroy(c.chave);
    });
}
