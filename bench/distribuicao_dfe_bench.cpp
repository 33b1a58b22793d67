// A distribution answer of 1,000 supplier documents (summaries, gzip in base64 inside the SOAP answer) read by the
// DF-e layer into each document's summary, beside the same reading through bare pugixml, OpenSSL's base64 and
// zlib; and the 1,000 documents registered by the follow-up program's download ('#' order and NOTA01 row, the
// number drawn inside each transaction) beside the same statements through the bare client interface. The
// ratios are printed at the end.
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnlineDistribuicao.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/dfe/DistribuicaoDFe.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uDmMasterFireDAC.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <openssl/evp.h>
#include <pugixml.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

constexpr int kDocumentos = 1000;
// Statements of one registration: the earlier order of the key, the number, the order, its NOTA01 row.
constexpr int kComandos = 4;

void Executar(Firebird::ThrowStatusWrapper& status, ComandoDireto& c, Firebird::ITransaction* tr,
              const std::vector<std::string>& valores)
{
    c.Textos(status, valores);
    c.cmd->execute(&status, tr, c.entrada, c.msgEntrada.data(), c.saida, c.msgSaida.data());
}

// The first column of the output row, a VARCHAR.
std::string PrimeiraColuna(Firebird::ThrowStatusWrapper& status, ComandoDireto& c)
{
    const unsigned char* p = c.msgSaida.data() + c.saida->getOffset(&status, 0);
    uint16_t n;
    std::memcpy(&n, p, sizeof n);
    return std::string(reinterpret_cast<const char*>(p + sizeof n), n);
}

std::string Chave(int lote, int i)
{
    char numero[16];
    std::snprintf(numero, sizeof numero, "%03d%06d", lote % 1000, i);
    const std::string k = std::string("352603") + "99888777000166" + "55001" + numero + "1" + "00000001";
    return k + std::to_string(dfe::Chave_Digito(k));
}

std::string Resumo(const std::string& chave, int i)
{
    return "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>" + chave +
           "</chNFe><CNPJ>99888777000166</CNPJ><xNome>FORNECEDOR DE MEDICAMENTOS " + std::to_string(i) +
           " LTDA</xNome><IE>111222333444</IE><dhEmi>2026-03-13T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>" +
           std::to_string(100 + i) + ".50</vNF><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><dhRecbto>"
           "2026-03-13T10:00:00-03:00</dhRecbto><nProt>135260000000042</nProt><cSitNFe>1</cSitNFe></resNFe>";
}

// The distribution's answer (the message the SOAP exchange hands over) with the 1,000 summaries.
std::string Resposta()
{
    std::string lote;
    for (int i = 1; i <= kDocumentos; ++i) {
        char nsu[16];
        std::snprintf(nsu, sizeof nsu, "%015d", i);
        lote += std::string("<docZip NSU=\"") + nsu + "\" schema=\"resNFe_v1.01.xsd\">" + AutoridadeFiscalFalsa::DocZip(Resumo(Chave(0, i), i)) +
                "</docZip>";
    }
    return "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/"
           "nfe\" versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1.4.0</verAplic><cStat>138</cStat><xMotivo>Documento "
           "localizado</xMotivo><dhResp>2026-03-14T09:00:00-03:00</dhResp><ultNSU>000000000001000</ultNSU><maxNSU>"
           "000000000001000</maxNSU><loteDistDFeInt>" + lote + "</loteDistDFeInt></retDistDFeInt>";
}

void LerCamada(benchmark::State& st, const std::string* resposta)
{
    for (auto _ : st) {
        const dfe::TRetDistDFeInt r = dfe::RetDistDFeInt_Ler(*resposta);
        size_t n = 0;
        for (const dfe::TDocZip& d : r.docZip)
            n += d.Resumo().chNFe.size();
        if (n != 44u * kDocumentos)
            st.SkipWithError("summaries not read");
        benchmark::DoNotOptimize(n);
    }
}

// The first descendant element of that local name.
pugi::xml_node Procurar(pugi::xml_node n, const char* nome)
{
    return n.find_node([nome](pugi::xml_node x) {
        const char* c = x.name();
        const char* dois = std::strchr(c, ':');
        return x.type() == pugi::node_element && std::strcmp(dois ? dois + 1 : c, nome) == 0;
    });
}

void LerDireto(benchmark::State& st, const std::string* resposta)
{
    std::string gz, xml;
    for (auto _ : st) {
        pugi::xml_document doc;
        doc.load_buffer(resposta->data(), resposta->size());
        const pugi::xml_node lote = Procurar(doc, "loteDistDFeInt");
        size_t n = 0;
        for (pugi::xml_node d = lote.first_child(); d; d = d.next_sibling()) {
            const char* b64 = d.text().get();
            const size_t tamanho = std::strlen(b64);
            gz.resize(tamanho / 4 * 3 + 3);
            int bytes = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(gz.data()),
                                        reinterpret_cast<const unsigned char*>(b64), int(tamanho));
            bytes -= tamanho > 1 && b64[tamanho - 1] == '=' ? (b64[tamanho - 2] == '=' ? 2 : 1) : 0;
            z_stream z{};
            inflateInit2(&z, 16 + MAX_WBITS);
            xml.resize(16384);
            z.next_in = reinterpret_cast<Bytef*>(gz.data());
            z.avail_in = uInt(bytes);
            z.next_out = reinterpret_cast<Bytef*>(xml.data());
            z.avail_out = uInt(xml.size());
            inflate(&z, Z_FINISH);
            xml.resize(z.total_out);
            inflateEnd(&z);
            pugi::xml_document r;
            r.load_buffer(xml.data(), xml.size());
            const pugi::xml_node res = r.document_element();
            std::string campos[7];
            int k = 0;
            for (const char* c : {"chNFe", "CNPJ", "xNome", "IE", "vNF", "dhRecbto", "cSitNFe"})
                campos[k++] = res.child(c).text().get();
            // The total and the receipt as values, as the layer gives them.
            const double vNF = std::strtod(campos[4].c_str(), nullptr);
            int a = 0, m = 0, dia = 0, h = 0, mi = 0, se = 0;
            std::sscanf(campos[5].c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &a, &m, &dia, &h, &mi, &se);
            n += campos[0].size();
            benchmark::DoNotOptimize(campos);
            benchmark::DoNotOptimize(vNF + a + m + dia + h + mi + se);
        }
        if (n != 44u * kDocumentos)
            st.SkipWithError("summaries not read");
    }
}

// The pause between registrations is the program's wait, not its work: the clock of the run only moves.
RelogioDeTeste relogio(EncodeDate(2026, 3, 14) + EncodeTime(9, 0, 0));

void RegistrarCamada(benchmark::State& st)
{
    Relogio::Definir(&relogio);
    TFDConnection& conexao = shell::DmMasterFireDAC->ConexaoPrincipal;
    acompanhamento::TDistribuicaoDFeLoja loja(conexao, "01", nullptr);
    // Held open as the download's run holds it.
    core::SqlFD_ConexaoUsar(conexao);
    int lote = 100;
    for (auto _ : st) {
        ++lote;
        for (int i = 1; i <= kDocumentos; ++i) {
            acompanhamento::TNotaCons n;
            n.Chave = Chave(lote, i);
            n.Situacao = "1";
            n.Loja = "01";
            n.Numero = acompanhamento::ChaveDFe_Numero(n.Chave);
            n.Serie = "001";
            n.NSU = std::to_string(i);
            n.Nome = "FORNECEDOR DE MEDICAMENTOS LTDA";
            n.CnpjCpf = "99888777000166";
            n.IE = "111222333444";
            n.Valor = Currency(100 + i);
            n.dhRecbto = EncodeDate(2026, 3, 13) + EncodeTime(10, 0, 0);
            if (!loja.Documento_Registrar(n, "")) {
                st.SkipWithError("not registered");
                break;
            }
        }
    }
    core::SqlFD_ConexaoLiberar(conexao);
    Relogio::Definir(nullptr);
}

void RegistrarDireto(benchmark::State& st, const std::string* arquivo)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        ComandoDireto anterior(status, anexo, tr,
                               "select first 1 PEDIDO from PEDI01 where TIPO = '#' and LOJA = " + v(2) +
                                   " and NFE_CHAVE = " + v(44) + " order by PEDIDO");
        ComandoDireto numero(status, anexo, tr, "select NOVO_PEDIDO from GER_NUMERO(" + v(20) + ")");
        ComandoDireto pedido(status, anexo, tr,
                             "update or insert into PEDI01 (PEDIDO, LOJA, TIPO, BANCO, NF, NUMNOTA, DATA, CPF, "
                             "NFE_CHAVE, ENTR_CONTATO, OBS, OBSP1, OBSP4, VL_FATU) values (" + v(10) + ", " + v(2) +
                                 ", '#', " + v(4) + ", " + v(30) + ", " + v(10) + ", date '2026-03-13', " + v(11) +
                                 ", " + v(44) + ", " + v(60) + ", " + v(100) + ", " + v(80) + ", " + v(80) + ", " +
                                 v(20) + ") matching (PEDIDO)");
        ComandoDireto nota(status, anexo, tr,
                           "update or insert into NOTA01 (PEDIDO, NUMERO, DATA, CHAVE, XMLDEST) values (" + v(10) +
                               ", " + v(9) + ", date '2026-03-13', " + v(44) + ", null) matching (PEDIDO)");
        tr->commit(&status);
        const std::string chaveDoDia = core::Pedido_ChaveDoDia("01", EncodeDate(2026, 3, 14));
        int lote = 500;
        for (auto _ : st) {
            ++lote;
            for (int i = 1; i <= kDocumentos; ++i) {
                tr = anexo->startTransaction(&status, sizeof kTpbEscrita, kTpbEscrita);
                const std::string chave = Chave(lote, i);
                anterior.Textos(status, {"01", chave});
                anterior.Linhas(status, tr, 1);
                numero.Textos(status, {chaveDoDia});
                IResultSet* rs = numero.cmd->openCursor(&status, tr, numero.entrada, numero.msgEntrada.data(),
                                                        numero.saida, 0);
                rs->fetchNext(&status, numero.msgSaida.data());
                rs->close(&status);
                const std::string novo = PrimeiraColuna(status, numero);
                char nf[16];
                std::snprintf(nf, sizeof nf, "%06d", acompanhamento::ChaveDFe_Numero(chave));
                Executar(status, pedido, tr, {novo, "01", "1", nf, "001", "10:00:00", chave, std::to_string(i),
                                              "FORNECEDOR DE MEDICAMENTOS LTDA", "99888777000166", "111222333444",
                                              std::to_string(100 + i)});
                Executar(status, nota, tr, {novo, nf, chave});
                tr->commit(&status);
            }
        }
        for (ComandoDireto* c : {&anterior, &numero, &pedido, &nota})
            c->Liberar(status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_distribuicao_dfe", [](const char* pasta) {
        static std::string resposta, arquivo;
        resposta = Resposta();
        arquivo = Bench_BancoCriar(pasta);
        Bench_SemEscritaForcada(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        Bench_Modulos modulos;

        benchmark::RegisterBenchmark("Distribuicao_1000/RetDistDFeInt_Ler", LerCamada, &resposta)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Distribuicao_1000/Direta", LerDireto, &resposta)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Registro_1000/Documento_Registrar", RegistrarCamada)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark("Registro_1000/Direta", RegistrarDireto, &arquivo)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare libraries (same program, same run, same work):\n");
        relator.Razao("Distribuicao_1000/RetDistDFeInt_Ler", "Distribuicao_1000/Direta", 1.5);
        relator.Razao("Registro_1000/Documento_Registrar/iterations:3", "Registro_1000/Direta/iterations:3", 2,
                      kComandos * kDocumentos);
    });
}
